// The evaluator behind every typed number: coordinates and values on the command line and the boxes
// of the path copy dialogs.
#pragma once

#include <string_view>

namespace zantor {

struct EvalResult {
  double value = 0.0;      // 0 whenever evalError is set
  bool evalError = false;  // the text is not a valid expression, or its value is not finite
};

/// Value of an expression of + - * /, parentheses, unary minus, sin cos tan asin acos atan sqrt exp
/// (radians), the constant PI, the variable t and degrees'minutes'seconds numbers. An empty or blank
/// text is 0 without error. A division by zero or an argument outside a function's domain anywhere in
/// the expression is an error, so the value is always finite.
EvalResult Evaluate(std::string_view text, double t = 0.0);

}  // namespace zantor
