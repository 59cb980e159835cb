// Button handling of the pocket calculator. Results are shown as printf's "%lf" gives them, shortened
// by TrimZeros; trigonometric keys take degrees. Non-finite results show as "inf", "-inf" or "nan".
#include "geometry/calculator_engine.h"

#include <array>
#include <charconv>
#include <cmath>

#include "geometry/decimal_text.h"

namespace zantor {
namespace {

// Sin, Cos, Tan and Cot multiply the displayed degrees by this.
constexpr double kRadiansPerDegree = 3.141592653589793 / 180;
// Pi shows this text rather than a formatted double, so the display carries more digits than the
// six decimals of ShowResult.
constexpr std::string_view kPiText = "3.1415926535897932384626433832795";
// Larger whole numbers are left unchanged by n!; 100! is about 9.3e157 and still fits a double.
constexpr int kLargestFactorial = 100;

// Captions in the order of CalculatorKey.
constexpr std::array<std::string_view, 37> kCaptions = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    ".", "+/-",
    "+", "-", "*", "/", "x^y", "=",
    "%", "1/x", "ln", "log", "n!", "pi", "sqrt", "x^2", "x^3", "sin", "cos", "tan", "cot",
    "M+", "MR", "MC", "MS",
    "退格", "CE",
};
// Ties the caption table to the enum, so the index of each caption equals its key's value.
static_assert(kCaptions.size() == static_cast<std::size_t>(CalculatorKey::ClearEntry) + 1);

/// The value as "%lf" prints it (six decimals) in the C locale; NaN without a sign.
std::string FormatFixed(double value) {
  if (std::isnan(value)) return "nan";
  std::array<char, 400> buffer;  // the longest is -DBL_MAX: 309 digits, point and 6 decimals
  // Fixed format with precision 6 gives "%lf" output: 2.5 becomes "2.500000", which TrimZeros
  // shortens to "2.5". Infinities come out as "inf" or "-inf".
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::fixed, 6).ptr;
  return std::string(buffer.data(), end);
}

/// The whole number at the start of text, as atoi reads it, or nullopt when there is none or it
/// does not fit an int.
std::optional<int> ReadWholeNumber(std::string_view text) {
  int value = 0;
  // Characters after the leading digits are ignored, so "5.7" reads as 5. A value outside int's
  // range gives an error and so nullopt.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

// n below 2 skips the loop and gives 1.
double Factorial(int n) {
  double product = 1.0;
  for (int i = 2; i <= n; ++i) product *= i;
  return product;
}

}  // namespace

std::string_view CalculatorCaption(CalculatorKey key) {
  return kCaptions[static_cast<std::size_t>(key)];
}

std::optional<CalculatorKey> CalculatorKeyForCaption(std::string_view caption) {
  for (std::size_t i = 0; i < kCaptions.size(); ++i) {
    // The captions are all distinct, so the first match is the only one.
    if (kCaptions[i] == caption) return static_cast<CalculatorKey>(i);
  }
  return std::nullopt;
}

std::string TrimZeros(std::string_view text) {
  if (text.find('.') == std::string_view::npos) return std::string(text);
  // Example: in "2.500000" the last non-'0' is '5', leaving "2.5". "3.000000" becomes "3." and
  // then "3"; "0.000000" ends as "0".
  text = text.substr(0, text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.remove_suffix(1);
  return std::string(text);
}

void CalculatorEngine::PressKey(CalculatorKey key) {
  // Digit0 to Digit9 have the values 0 to 9, so the key value gives the digit character.
  if (key <= CalculatorKey::Digit9) return TypeCharacter(static_cast<char>('0' + static_cast<int>(key)));
  // Read once before the switch; only the one-operand keys use it.
  const double x = DisplayValue();
  switch (key) {
    case CalculatorKey::Point: return TypeCharacter('.');
    case CalculatorKey::ChangeSign: return ChangeSign();
    case CalculatorKey::Add: return BeginOperation(Operation::Add);
    case CalculatorKey::Subtract: return BeginOperation(Operation::Subtract);
    case CalculatorKey::Multiply: return BeginOperation(Operation::Multiply);
    case CalculatorKey::Divide: return BeginOperation(Operation::Divide);
    case CalculatorKey::Power: return BeginOperation(Operation::Power);
    case CalculatorKey::Equals: return ShowResult(FinishOperation());
    case CalculatorKey::Percent: return ShowResult(x / 100);
    case CalculatorKey::Reciprocal: return ShowResult(1 / x);
    case CalculatorKey::Ln: return ShowResult(std::log(x));
    case CalculatorKey::Log: return ShowResult(std::log10(x));
    case CalculatorKey::Factorial: return ShowResult(FactorialOrUnchanged());
    case CalculatorKey::Pi: return ShowText(std::string(kPiText));
    case CalculatorKey::Sqrt: return ShowResult(std::sqrt(x));
    case CalculatorKey::Square: return ShowResult(x * x);
    case CalculatorKey::Cube: return ShowResult(x * x * x);
    case CalculatorKey::Sin: return ShowResult(std::sin(x * kRadiansPerDegree));
    case CalculatorKey::Cos: return ShowResult(std::cos(x * kRadiansPerDegree));
    case CalculatorKey::Tan: return ShowResult(std::tan(x * kRadiansPerDegree));
    case CalculatorKey::Cot: return ShowResult(1 / std::tan(x * kRadiansPerDegree));
    case CalculatorKey::MemoryAdd:
    case CalculatorKey::MemoryStore: return StoreDisplayInMemory();
    case CalculatorKey::MemoryRecall: return ShowText(memoryText.empty() ? "0" : memoryText);
    case CalculatorKey::MemoryClear:
      memoryText.clear();
      typing = false;
      return;
    case CalculatorKey::Backspace: return Backspace();
    // Replaces the whole state with a default engine: empty display, no memory, no pending
    // operation, typing on.
    case CalculatorKey::ClearEntry: *this = CalculatorEngine(); return;
    default: return;
  }
}

double CalculatorEngine::DisplayValue() const { return ReadDecimalPrefix(displayText); }

void CalculatorEngine::ShowEntry() { displayText = entryText; }

void CalculatorEngine::TypeCharacter(char c) {
  // The entry text grows, not the display text. ShowText empties the entry, so a digit typed after
  // a result starts a new number.
  entryText += c;
  ShowEntry();
  typing = true;
}

void CalculatorEngine::ChangeSign() {
  // Works on the shown text, so a result can be negated too: "2.5" becomes "-2.5" and back.
  entryText = displayText;
  if (entryText.starts_with('-')) {
    entryText.erase(0, 1);
  } else {
    entryText.insert(0, 1, '-');
  }
  ShowEntry();
}

void CalculatorEngine::Backspace() {
  // After a result typing is off, and the key does nothing.
  if (!typing) return;
  entryText = displayText;
  if (!entryText.empty()) entryText.pop_back();
  ShowEntry();
}

void CalculatorEngine::BeginOperation(Operation operation) {
  // Chains operations. For 2 + 3 *, the pending 2 + 3 is finished at '*' and shown as "5", and 5
  // becomes the new first operand.
  if (firstOperand) ShowResult(FinishOperation());
  firstOperand = DisplayValue();
  // The display keeps showing the first operand until the next digit replaces it with the new
  // entry.
  entryText.clear();
  pendingOperation = operation;
}

double CalculatorEngine::FinishOperation() {
  const double first = firstOperand.value_or(0.0);
  const double second = DisplayValue();
  const Operation operation = pendingOperation;
  // The operation is taken and cleared before it is computed, so a second Equals does not repeat
  // it.
  firstOperand.reset();
  pendingOperation = Operation::None;
  switch (operation) {
    case Operation::Add: return first + second;
    case Operation::Subtract: return first - second;
    case Operation::Multiply: return first * second;
    case Operation::Divide: return first / second;
    case Operation::Power: return std::pow(first, second);
    case Operation::None: return 0.0;
  }
  return 0.0;
}

double CalculatorEngine::FactorialOrUnchanged() const {
  // The whole number at the start of the display is used: "5" and "5.5" both give 120. 0,
  // negatives and numbers over 100 leave the display value as it is.
  const auto n = ReadWholeNumber(displayText);
  if (n && *n >= 1 && *n <= kLargestFactorial) return Factorial(*n);
  return DisplayValue();
}

void CalculatorEngine::StoreDisplayInMemory() {
  // Memory holds the display text itself, and MemoryRecall shows it back unchanged.
  memoryText = displayText;
  entryText.clear();
  typing = false;
}

void CalculatorEngine::ShowText(std::string text) {
  displayText = std::move(text);
  entryText.clear();
  typing = false;
}

void CalculatorEngine::ShowResult(double value) { ShowText(TrimZeros(FormatFixed(value))); }

}  // namespace zantor
