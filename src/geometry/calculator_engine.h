// The pocket calculator of the side panel "计算器" as plain logic: the panel forwards its button
// presses to PressKey and shows Display() and MemoryIndicator().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zantor {

enum class CalculatorKey : uint8_t {
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Point, ChangeSign,
  Add, Subtract, Multiply, Divide, Power, Equals,
  Percent, Reciprocal, Ln, Log, Factorial, Pi, Sqrt, Square, Cube, Sin, Cos, Tan, Cot,
  MemoryAdd, MemoryRecall, MemoryClear, MemoryStore,
  Backspace, ClearEntry,
};

/// The button caption of a key ("7", "x^y", "退格", ...).
std::string_view CalculatorCaption(CalculatorKey key);
/// The key whose button carries caption, or nullopt.
std::optional<CalculatorKey> CalculatorKeyForCaption(std::string_view caption);

/// Removes trailing "0" characters after a decimal point, and the point when nothing follows it:
/// "2.500000" becomes "2.5", "3.000000" becomes "3"; a text without a point is returned unchanged.
std::string TrimZeros(std::string_view text);

class CalculatorEngine {
 public:
  void PressKey(CalculatorKey key);
  /// The text of the display.
  const std::string& Display() const { return displayText; }
  /// "M" while the memory holds a value, else empty.
  std::string_view MemoryIndicator() const { return memoryText.empty() ? "" : "M"; }

 private:
  enum class Operation : uint8_t { None, Add, Subtract, Multiply, Divide, Power };

  double DisplayValue() const;
  void ShowEntry();
  void TypeCharacter(char c);
  void ChangeSign();
  void Backspace();
  void BeginOperation(Operation operation);
  double FinishOperation();
  double FactorialOrUnchanged() const;
  void StoreDisplayInMemory();
  /// Shows a result: the entry is emptied and typing ends.
  void ShowText(std::string text);
  void ShowResult(double value);

  std::string displayText;
  std::string entryText;                // the number being typed
  std::string memoryText;               // empty: no memory
  std::optional<double> firstOperand;   // left operand of the pending operation
  Operation pendingOperation = Operation::None;
  bool typing = true;                   // digits are being entered
};

}  // namespace zantor
