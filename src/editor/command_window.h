// The text of the command window: prompts on their own lines, each followed by two blanks, and the
// echo that replaces whatever follows the current prompt. The desktop window shows Text().
#pragma once

#include <cstddef>
#include <string>

namespace zantor {

class CommandWindowText {
 public:
  static constexpr size_t kMaxLines = 499;  // beyond this the text starts again from a single blank

  void PrintPrompt(const std::string& prompt);
  void Echo(const std::string& text);
  const std::string& Text() const { return text_; }
  size_t LineCount() const;

 private:
  std::string text_;
  size_t promptEnd_ = 0;  // just after the last prompt
};

}  // namespace zantor
