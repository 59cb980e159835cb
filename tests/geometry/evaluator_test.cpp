// Values and rejected texts of the expression evaluator: precedence, unary minus, functions, degrees,
// minutes and seconds, the token limit, and reading that stops at the end of the text.
#include "geometry/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/expression_tokens.h"

namespace zantor {
namespace {

constexpr double kTypedPi = 3.14159265359;

struct ValueCase {
  const char* text;
  double value;
};

TEST(EvaluatorTest, Values) {
  const ValueCase cases[] = {
      // precedence and order
      {"1+2*3", 7}, {"(1+2)*3", 9}, {"1-2*3", -5}, {"2-3+4", 3},
      {"10-2-3", 5}, {"8/2/2", 2}, {"6/2*3", 9}, {"2*(3+(4-1)*2)", 18}, {"((((1))))", 1},
      // unary minus
      {"-(2+3)", -5}, {"--3", 3}, {"2*-3", -6}, {"8/-2*2", -8}, {"1--1", 2}, {"3 - -2", 5},
      {"-(-(-1))", -1}, {"-sin(PI/2)*2", -2},
      // numbers, blanks, the constant
      {".5", 0.5}, {"5.", 5}, {"1.5.5", 1.5}, {" 1 + 2 ", 3}, {"\t2*\t3", 6}, {"PI", kTypedPi},
      {"0.1+0.2", 0.1 + 0.2},
      // degrees'minutes'seconds
      {"30'30", 30.5}, {"10'30'36", 10.51}, {"10'60", 11}, {"1'2'3'4", 1 + 2.0 / 60 + 3.0 / 3600},
      {"30'", 30}, {"-10'30", -10.5}, {"45'30*2", 91},
      // functions, nested
      {"sqrt(16)", 4}, {"sqrt(sqrt(16))", 2}, {"exp(0)", 1}, {"exp(1)", std::exp(1.0)},
      {"atan(1)*4", 4 * std::atan(1.0)}, {"acos(1)", 0}, {"asin(1)", std::asin(1.0)},
      {"cos(0)", 1}, {"sin(asin(0.5))", std::sin(std::asin(0.5))}, {"sqrt(2*sqrt(4))", 2},
      {"tan(PI/4)", std::tan(kTypedPi / 4)},
      // the variable
      {"t", 0}, {"tan(t)", 0}, {"t+1", 1},
      // a number below the doubles' range is 0
      {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000001", 0},
  };
  for (const auto& c : cases) {
    const EvalResult result = Evaluate(c.text);
    EXPECT_FALSE(result.evalError) << c.text;
    EXPECT_DOUBLE_EQ(result.value, c.value) << c.text;
  }
}

TEST(EvaluatorTest, TypedPiIsTheRoundedConstant) {
  const EvalResult result = Evaluate("tan(PI/4)");
  EXPECT_EQ(result.value, std::tan(3.14159265359 / 4));
  EXPECT_NEAR(result.value, 1.0000000000001035, 1e-16);
  EXPECT_NE(result.value, 1.0);
}

TEST(EvaluatorTest, VariableTakesTheCallersValue) {
  EXPECT_DOUBLE_EQ(Evaluate("t*2", 1.5).value, 3);
  EXPECT_DOUBLE_EQ(Evaluate("tan(t)", 0.5).value, std::tan(0.5));
  EXPECT_TRUE(Evaluate("t", INFINITY).evalError);
}

TEST(EvaluatorTest, EmptyAndBlankTextsAreZero) {
  for (const char* text : {"", " ", "     ", "\t "}) {
    const EvalResult result = Evaluate(text);
    EXPECT_FALSE(result.evalError) << '"' << text << '"';
    EXPECT_EQ(result.value, 0) << '"' << text << '"';
  }
}

TEST(EvaluatorTest, RejectedTexts) {
  const std::string hugeNumber(400, '9');
  const std::vector<std::string> texts = {
      // names outside the language, and case
      "ln(2)", "log(100)", "1e3", "2^3", "SIN(1)", "pi", "Pi", "P", "PX", "x", "#", "1,5", "'",
      // names recognised by their first letters only
      "s(1)", "si(1)", "sqr(4)", "c(1)", "co(1)", "a(1)", "as(1)", "ab(1)", "ex(1)", "e", "e(1)",
      "e(1 2)", "sine(1)",
      // two values in a row
      "2 3", "2PI", "2(3)", "sqrt(4)sqrt(4)", "t t", "tt", "(1)(2)",
      // operators without operands, or two in a row
      "3+", "5/", "3++2", "3**2", "+3", "3*+2", "+", "-", "*", "--",
      // functions without a parenthesised argument
      "sin 1", "sin1", "tan", "sqrt", "sqrt-1",
      // parentheses
      "(1+2", "1+2)", ")", ")1", "())", "()", "sin()", "((1)", "(", "1)(2",
      // results that are not finite, anywhere in the expression
      "1/0", "-1/0", "0/0", "sqrt(-1)", "asin(2)", "acos(-2)", "exp(1000)", "1/(1/0)",
      "PI/(PI-PI)", hugeNumber, hugeNumber + "*0",
  };
  for (const auto& text : texts) {
    const EvalResult result = Evaluate(text);
    EXPECT_TRUE(result.evalError) << text;
    EXPECT_EQ(result.value, 0) << text;
  }
}

std::string RepeatedSum(std::size_t ones) {
  std::string text = "1";
  for (std::size_t i = 1; i < ones; ++i) text += "+1";
  return text;
}

TEST(EvaluatorTest, TokenLimit) {
  // n ones make 2n - 1 tokens.
  const EvalResult longest = Evaluate(RepeatedSum((kMaxExpressionTokens + 1) / 2));
  EXPECT_FALSE(longest.evalError);
  EXPECT_EQ(longest.value, 100);
  EXPECT_TRUE(Evaluate(RepeatedSum((kMaxExpressionTokens + 1) / 2 + 1)).evalError);
  // blanks are not tokens
  EXPECT_FALSE(Evaluate(std::string(1000, ' ') + "7").evalError);
}

TEST(EvaluatorTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  const auto nested = [](std::size_t levels, const std::string& open) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) text += open;
    text += "1";
    return text + std::string(levels, ')');
  };
  EXPECT_EQ(Evaluate(nested(99, "(")).value, 1);
  EXPECT_EQ(Evaluate(nested(66, "-(")).value, 1);
  EXPECT_TRUE(Evaluate(nested(100000, "(")).evalError);
  EXPECT_TRUE(Evaluate(nested(100000, "sqrt(")).evalError);
  EXPECT_TRUE(Evaluate(std::string(100000, '-') + "1").evalError);
}

struct PrefixCase {
  const char* buffer;
  std::size_t length;  // only this many characters belong to the text
  bool evalError;
  double value;
};

TEST(EvaluatorTest, ReadingStopsAtTheEndOfTheText) {
  const PrefixCase cases[] = {
      {"PI", 1, true, 0},        {"sin(1)", 2, true, 0},  {"sqrt(4)", 3, true, 0},
      {"asin(1)", 3, true, 0},   {"exp(1)", 2, true, 0},  {"tan(1)", 1, false, 0},
      {"tan(1)", 2, true, 0},    {"10'30", 3, false, 10}, {"1.5", 2, false, 1},
      {"12", 1, false, 1},       {"(1)", 2, true, 0},     {"1+2", 2, true, 0},
  };
  for (const auto& c : cases) {
    // An exact-size copy, so a sanitizer build catches any read beyond it.
    const std::vector<char> bytes(c.buffer, c.buffer + c.length);
    const EvalResult result = Evaluate(std::string_view(bytes.data(), bytes.size()));
    EXPECT_EQ(result.evalError, c.evalError) << c.buffer << " / " << c.length;
    EXPECT_EQ(result.value, c.value) << c.buffer << " / " << c.length;
  }
}

}  // namespace
}  // namespace zantor
