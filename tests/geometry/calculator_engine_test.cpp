// Key sequences of the pocket calculator and what its display and memory indicator show after them.
#include "geometry/calculator_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zantor {
namespace {

// Drives CalculatorEngine with key captions and checks the display text and memory indicator
// afterwards. Press maps each caption through CalculatorKeyForCaption onto a fresh engine, so no
// state passes between cases, and ExpectSequences compares both strings for each case. Results
// show with six decimals and trailing zeros trimmed, trigonometric keys take degrees, and the
// indicator reads M while a memory is held. A case that omits the indicator expects it empty.
struct KeyCase {
  const char* name;
  std::vector<const char*> captions;
  const char* display;
  const char* indicator = "";
};

CalculatorEngine Press(const std::vector<const char*>& captions) {
  CalculatorEngine engine;
  for (const char* caption : captions) {
    // An unknown caption fails the test but is skipped, so the remaining keys still run.
    const auto key = CalculatorKeyForCaption(caption);
    EXPECT_TRUE(key.has_value()) << caption;
    if (key) engine.PressKey(*key);
  }
  return engine;
}

void ExpectSequences(const std::vector<KeyCase>& cases) {
  for (const auto& c : cases) {
    const CalculatorEngine engine = Press(c.captions);
    EXPECT_EQ(engine.Display(), c.display) << c.name;
    EXPECT_EQ(engine.MemoryIndicator(), c.indicator) << c.name;
  }
}

TEST(CalculatorEngineTest, OpensEmpty) {
  const CalculatorEngine engine;
  EXPECT_EQ(engine.Display(), "");
  EXPECT_EQ(engine.MemoryIndicator(), "");
}

TEST(CalculatorEngineTest, TypingAndOperations) {
  // Pressing = with no pending operation shows 0. CE drops both the display and the pending
  // operation, so 1 + 2 CE 3 = ends at 0. Trimming only removes zeros after a point, which is why
  // 200 + 300 shows 500.
  ExpectSequences({
      {"digits", {"1", "2", "3"}, "123"},
      {"point", {".", "5", "+", "1", "="}, "1.5"},
      {"operator keeps the display", {"2", "+"}, "2"},
      {"chained operator shows the result", {"2", "+", "3", "*"}, "5"},
      {"chain finishes", {"2", "+", "3", "*", "4", "="}, "20"},
      {"result continues", {"2", "+", "3", "=", "*", "4", "="}, "20"},
      {"equals without operation", {"5", "="}, "0"},
      {"digit after a result starts a number", {"2", "x^2", "3"}, "3"},
      {"subtract", {"3", "-", "5", "="}, "-2"},
      {"divide", {"1", "/", "4", "="}, "0.25"},
      {"power", {"2", "x^y", "1", "0", "="}, "1024"},
      {"six decimals", {"2", "/", "3", "="}, "0.666667"},
      {"trailing zeros of whole numbers stay", {"2", "0", "0", "+", "3", "0", "0", "="}, "500"},
      {"sign", {"5", "+/-"}, "-5"},
      {"sign twice", {"5", "+/-", "+/-"}, "5"},
      {"sign of the second operand", {"3", "+", "5", "+/-", "="}, "-2"},
      {"backspace while typing", {"1", "2", "3", "退格"}, "12"},
      {"backspace after a result does nothing", {"2", "x^2", "退格"}, "4"},
      {"backspace on an empty display", {"退格"}, ""},
      {"CE clears display and operation", {"1", "+", "2", "CE"}, ""},
      {"CE drops the pending operation", {"1", "+", "2", "CE", "3", "="}, "0"},
  });
}

TEST(CalculatorEngineTest, Functions) {
  // The pi key shows a long literal, yet a result computed from it is rounded to six decimals. n!
  // uses the whole part and leaves the value unchanged below 1 or above 100, so 5.5 gives 120 and
  // 120 stays 120.
  ExpectSequences({
      {"percent", {"5", "0", "%"}, "0.5"},
      {"reciprocal", {"4", "1/x"}, "0.25"},
      {"ln", {"1", "ln"}, "0"},
      {"log", {"1", "0", "0", "log"}, "2"},
      {"sqrt", {"2", "sqrt"}, "1.414214"},
      {"square", {"1", "0", "x^2"}, "100"},
      {"cube", {"3", "x^3"}, "27"},
      {"sin of degrees", {"3", "0", "sin"}, "0.5"},
      {"cos of degrees", {"6", "0", "cos"}, "0.5"},
      {"tan of degrees", {"4", "5", "tan"}, "1"},
      {"cot of degrees", {"4", "5", "cot"}, "1"},
      {"pi text", {"pi"}, "3.1415926535897932384626433832795"},
      {"pi in a calculation", {"pi", "*", "2", "="}, "6.283185"},
      {"factorial", {"5", "n!"}, "120"},
      {"factorial of the whole part", {"5", ".", "5", "n!"}, "120"},
      {"factorial 10", {"1", "0", "n!"}, "3628800"},
      {"factorial above 100 leaves the value", {"1", "2", "0", "n!"}, "120"},
      {"factorial of 0 leaves the value", {"0", "n!"}, "0"},
      {"factorial below 1 leaves the value", {".", "5", "0", "n!"}, "0.5"},
  });
}

TEST(CalculatorEngineTest, FactorialOf100) {
  // 100! is near 9.3e157, so it is compared as a double and must print without a decimal point.
  double product = 1;
  for (int i = 2; i <= 100; ++i) product *= i;
  const CalculatorEngine engine = Press({"1", "0", "0", "n!"});
  EXPECT_DOUBLE_EQ(std::stod(engine.Display()), product);
  EXPECT_EQ(engine.Display().find('.'), std::string::npos);
}

TEST(CalculatorEngineTest, NonFiniteResults) {
  // Non-finite values show as inf, -inf or nan and carry through later operations.
  ExpectSequences({
      {"reciprocal of 0", {"0", "1/x"}, "inf"},
      {"ln of 0", {"0", "ln"}, "-inf"},
      {"sqrt of a negative", {"1", "+/-", "sqrt"}, "nan"},
      {"division by 0", {"1", "/", "0", "="}, "inf"},
      {"infinity carries on", {"0", "1/x", "+", "1", "="}, "inf"},
      {"factorial of infinity leaves it", {"0", "1/x", "n!"}, "inf"},
  });
}

TEST(CalculatorEngineTest, Memory) {
  // M+ and MS both store the display, while CE and MC empty the memory and clear the indicator. MR
  // with no memory shows 0.
  ExpectSequences({
      {"M+ stores the display", {"7", "M+"}, "7", "M"},
      {"MR shows the memory", {"7", "M+", "2", "+", "MR", "="}, "9", "M"},
      {"MR without memory", {"MR"}, "0"},
      {"MC empties", {"7", "M+", "MC", "MR"}, "0"},
      {"CE empties the memory", {"7", "M+", "CE", "MR"}, "0"},
      {"MS stores the display", {"7", "MS", "3", "MR"}, "7", "M"},
      {"MS after M+ keeps a memory", {"7", "M+", "9", "MS", "MR"}, "9", "M"},
      {"digits after MR start a number", {"7", "M+", "3", "MR", "4"}, "4", "M"},
  });
}

TEST(CalculatorEngineTest, TrimZeros) {
  // Trailing zeros and a bare point go, so 3.000000 becomes 3; strings without a point, such as
  // 100, inf or an empty one, come back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"2.500000", "2.5"}, {"3.000000", "3"}, {"10.000000", "10"}, {"0.000000", "0"},
      {"-0.500000", "-0.5"}, {"100", "100"}, {"inf", "inf"}, {"", ""},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(TrimZeros(text), trimmed) << text;
}

TEST(CalculatorEngineTest, EveryKeyHasACaption) {
  // Each key from value 0 through ClearEntry must round-trip from its caption, and an unknown
  // caption gives no key.
  for (int i = 0; i <= static_cast<int>(CalculatorKey::ClearEntry); ++i) {
    const auto key = static_cast<CalculatorKey>(i);
    EXPECT_EQ(CalculatorKeyForCaption(CalculatorCaption(key)), key) << CalculatorCaption(key);
  }
  EXPECT_FALSE(CalculatorKeyForCaption("x^4").has_value());
}

}  // namespace
}  // namespace zantor
