// Recursive-descent evaluation over the token list:
//   expression = term {("+" | "-") term}
//   term       = factor {("*" | "/") factor}
//   factor     = {"-"} (value | "(" expression ")" | function "(" expression ")")
// Every step yields nullopt on an error, which ends the evaluation. Each nesting level takes at least
// two tokens, so the token limit bounds the recursion to about a hundred levels.
#include "geometry/evaluator.h"

#include <cmath>
#include <optional>
#include <span>

#include "geometry/expression_tokens.h"

namespace zantor {
namespace {

std::optional<double> Finite(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

double ApplyFunction(TokenCode function, double x) {
  switch (function) {
    case TokenCode::Sin: return std::sin(x);
    case TokenCode::Cos: return std::cos(x);
    case TokenCode::Tan: return std::tan(x);
    case TokenCode::Asin: return std::asin(x);
    case TokenCode::Acos: return std::acos(x);
    case TokenCode::Atan: return std::atan(x);
    case TokenCode::Sqrt: return std::sqrt(x);
    case TokenCode::Exp: return std::exp(x);
    default: return NAN;
  }
}

double ApplyBinary(TokenCode operation, double left, double right) {
  switch (operation) {
    case TokenCode::Plus: return left + right;
    case TokenCode::Minus: return left - right;
    case TokenCode::Times: return left * right;
    case TokenCode::Divide: return left / right;
    default: return NAN;
  }
}

bool IsFunction(TokenCode code) { return code >= TokenCode::Sin; }

class ExpressionParser {
 public:
  explicit ExpressionParser(std::span<const ExpressionToken> tokens) : tokens(tokens) {}

  /// Value of the whole token list; nullopt unless every token is used and the value is finite.
  std::optional<double> Whole() {
    const auto value = Expression();
    if (!value || next != tokens.size()) return std::nullopt;
    return Finite(*value);
  }

 private:
  bool Accept(TokenCode code) {
    if (next == tokens.size() || tokens[next].code != code) return false;
    ++next;
    return true;
  }

  std::optional<double> Expression() {
    return Level(&ExpressionParser::Term, TokenCode::Plus, TokenCode::Minus);
  }
  std::optional<double> Term() {
    return Level(&ExpressionParser::Factor, TokenCode::Times, TokenCode::Divide);
  }

  /// operand {(first | second) operand}, applied from left to right.
  std::optional<double> Level(std::optional<double> (ExpressionParser::*operand)(), TokenCode first,
                              TokenCode second) {
    auto value = (this->*operand)();
    while (value && next < tokens.size()) {
      const TokenCode operation = tokens[next].code;
      if (operation != first && operation != second) break;
      ++next;
      const auto right = (this->*operand)();
      value = right ? Finite(ApplyBinary(operation, *value, *right)) : std::nullopt;
    }
    return value;
  }

  std::optional<double> Factor() {
    bool negate = false;
    while (Accept(TokenCode::Minus)) negate = !negate;
    const auto value = Operand();
    if (!value) return std::nullopt;
    return negate ? -*value : *value;
  }

  /// A value, a parenthesised expression, or a function applied to one.
  std::optional<double> Operand() {
    if (next == tokens.size()) return std::nullopt;
    const ExpressionToken token = tokens[next];
    if (token.code == TokenCode::Value) {
      ++next;
      return token.value;
    }
    if (IsFunction(token.code)) {
      ++next;
      const auto argument = Parenthesised();
      return argument ? Finite(ApplyFunction(token.code, *argument)) : std::nullopt;
    }
    return Parenthesised();
  }

  std::optional<double> Parenthesised() {
    if (!Accept(TokenCode::Open)) return std::nullopt;
    const auto value = Expression();
    if (!value || !Accept(TokenCode::Close)) return std::nullopt;
    return value;
  }

  std::span<const ExpressionToken> tokens;
  std::size_t next = 0;
};

}  // namespace

EvalResult Evaluate(std::string_view text, double t) {
  const auto tokens = ReadExpressionTokens(text, t);
  if (!tokens) return {0.0, true};
  if (tokens->empty()) return {0.0, false};
  const auto value = ExpressionParser(*tokens).Whole();
  if (!value) return {0.0, true};
  return {*value, false};
}

}  // namespace zantor
