// The command window text. Lines are separated by "\r\n" as the window stores them.
#include "editor/command_window.h"

namespace zantor {

size_t CommandWindowText::LineCount() const {
  size_t lines = text_.empty() ? 0 : 1;
  for (size_t at = text_.find("\r\n"); at != std::string::npos; at = text_.find("\r\n", at + 2)) ++lines;
  return lines;
}

void CommandWindowText::PrintPrompt(const std::string& prompt) {
  if (LineCount() > kMaxLines) text_.assign(1, ' ');
  if (!text_.empty()) text_ += "\r\n";
  text_.append(prompt).append("  ");
  promptEnd_ = text_.size();
}

void CommandWindowText::Echo(const std::string& text) {
  text_.resize(promptEnd_);
  text_ += text;
}

}  // namespace zantor
