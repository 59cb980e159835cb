// Tokenizer of typed expressions. Names are case-sensitive and recognised by their letters alone, so
// whatever follows a name starts the next token ("sin2" is sin followed by 2).
#include "geometry/expression_tokens.h"

#include <array>
#include <cmath>

#include "geometry/decimal_text.h"

namespace zantor {
namespace {

// The constant is this rounded value, not the double nearest pi: typed drawings depend on it.
constexpr double kTypedPi = 3.14159265359;

struct NamedToken {
  std::string_view name;
  ExpressionToken token;
};

constexpr std::array<NamedToken, 9> kNames = {{
    {"PI", {TokenCode::Value, kTypedPi}},
    {"sin", {TokenCode::Sin}},
    {"sqrt", {TokenCode::Sqrt}},
    {"cos", {TokenCode::Cos}},
    {"tan", {TokenCode::Tan}},
    {"asin", {TokenCode::Asin}},
    {"acos", {TokenCode::Acos}},
    {"atan", {TokenCode::Atan}},
    {"exp", {TokenCode::Exp}},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberChar(char c) { return IsDigit(c) || c == '.' || c == '\''; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<TokenCode> OperatorCode(char c) {
  switch (c) {
    case '(': return TokenCode::Open;
    case ')': return TokenCode::Close;
    case '+': return TokenCode::Plus;
    case '-': return TokenCode::Minus;
    case '*': return TokenCode::Times;
    case '/': return TokenCode::Divide;
    default: return std::nullopt;
  }
}

/// Value of a number token "D'M'S" = D + M/60 + S/3600; parts after a third apostrophe are ignored.
double DegreesMinutesSeconds(std::string_view number) {
  constexpr std::array<double, 3> kPartUnit = {1.0, 60.0, 3600.0};
  double value = 0.0;
  for (const double unit : kPartUnit) {
    const std::size_t apostrophe = number.find('\'');
    value += ReadDecimalPrefix(number.substr(0, apostrophe)) / unit;
    if (apostrophe == std::string_view::npos) break;
    number.remove_prefix(apostrophe + 1);
  }
  return value;
}

/// The token at the start of rest and its length in characters, or nullopt when there is none.
std::optional<std::pair<ExpressionToken, std::size_t>> ReadToken(std::string_view rest, double t) {
  for (const auto& named : kNames) {
    if (rest.starts_with(named.name)) return std::pair{named.token, named.name.size()};
  }
  const char first = rest.front();
  if (first == 't') return std::pair{ExpressionToken{TokenCode::Value, t}, std::size_t{1}};
  if (const auto code = OperatorCode(first)) return std::pair{ExpressionToken{*code}, std::size_t{1}};
  if (!IsDigit(first) && first != '.') return std::nullopt;
  std::size_t length = 1;
  while (length < rest.size() && IsNumberChar(rest[length])) ++length;
  const double value = DegreesMinutesSeconds(rest.substr(0, length));
  if (!std::isfinite(value)) return std::nullopt;
  return std::pair{ExpressionToken{TokenCode::Value, value}, length};
}

}  // namespace

std::optional<std::vector<ExpressionToken>> ReadExpressionTokens(std::string_view text, double t) {
  std::vector<ExpressionToken> tokens;
  while (!text.empty()) {
    if (IsBlank(text.front())) {
      text.remove_prefix(1);
      continue;
    }
    const auto token = ReadToken(text, t);
    if (!token || tokens.size() == kMaxExpressionTokens) return std::nullopt;
    tokens.push_back(token->first);
    text.remove_prefix(token->second);
  }
  return tokens;
}

}  // namespace zantor
