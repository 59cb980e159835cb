// The tokens of a typed arithmetic expression: values, operators, parentheses and function names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zantor {

/// An expression of more tokens than this is refused.
constexpr std::size_t kMaxExpressionTokens = 200;

enum class TokenCode : uint8_t {
  Value, Open, Close, Plus, Minus, Times, Divide,
  Sin, Cos, Tan, Asin, Acos, Atan, Sqrt, Exp,
};

struct ExpressionToken {
  TokenCode code = TokenCode::Value;
  double value = 0.0;  // only for TokenCode::Value
};

/// Splits text into tokens, skipping blanks; "t" stands for the value t. Numbers may be written as
/// degrees'minutes'seconds. nullopt when a character or name is not part of the language, a number
/// is too large for a double, or there are more than kMaxExpressionTokens tokens.
std::optional<std::vector<ExpressionToken>> ReadExpressionTokens(std::string_view text, double t);

}  // namespace zantor
