// The Ui of zantor-cli: message boxes and output lines go to stderr, every question is answered with
// its first button and every dialog is cancelled.
#pragma once

#include "platform/ui.h"

namespace zantor::cli {

class StderrUi : public SilentUi {
 public:
  void Echo(const std::string& text) override;
  MessageAnswer MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                           MessageIcon icon) override;
};

}  // namespace zantor::cli
