/*
 * Writes echoed lines, and message boxes as "caption: text", to stderr; the answer to a message
 * box is left to SilentUi.
 */
#include "cli/stderr_ui.h"

#include <cstdio>

namespace zantor::cli {

void StderrUi::Echo(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

MessageAnswer StderrUi::MessageBox(const std::string& caption, const std::string& text,
                                   MessageButtons buttons, MessageIcon icon) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  return SilentUi::MessageBox(caption, text, buttons, icon);
}

}  // namespace zantor::cli
