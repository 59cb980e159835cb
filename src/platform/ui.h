// The port through which the core and the editor talk to the operator. The desktop program implements
// it with widgets; tests and the command-line tool implement it with a scripted recorder.
#pragma once

#include <string>

namespace zantor {

enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MessageIcon { None, Information, Warning, Question, Error };
enum class MessageAnswer { Ok, Cancel, Yes, No };

/// A dialog is a plain struct of its fields; concrete dialogs derive from this and the Ui fills them in.
struct DialogRequest {
  virtual ~DialogRequest() = default;
};

class Ui {
 public:
  virtual ~Ui() = default;

  /// A prompt line in the command window (the question of the current step).
  virtual void PrintPrompt(const std::string& text) = 0;
  /// An output line in the command window (results, progress, "取消!").
  virtual void Echo(const std::string& text) = 0;
  /// A task-modal message box; returns the button pressed.
  virtual MessageAnswer MessageBox(const std::string& caption, const std::string& text,
                                   MessageButtons buttons = MessageButtons::Ok,
                                   MessageIcon icon = MessageIcon::None) = 0;
  /// Shows a modal dialog for the request, which it edits in place; true when accepted.
  virtual bool RunDialog(DialogRequest& request) = 0;
  /// Text of one status-bar pane (0-based).
  virtual void SetStatusText(int pane, const std::string& text) = 0;
  /// Asks for the view to be painted again.
  virtual void Repaint() = 0;
};

/// A Ui that shows nothing and answers every question with its first button.
class SilentUi : public Ui {
 public:
  void PrintPrompt(const std::string&) override {}
  void Echo(const std::string&) override {}
  MessageAnswer MessageBox(const std::string&, const std::string&, MessageButtons buttons,
                           MessageIcon) override {
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                 : MessageAnswer::Yes;
  }
  bool RunDialog(DialogRequest&) override { return false; }
  void SetStatusText(int, const std::string&) override {}
  void Repaint() override {}
};

}  // namespace zantor
