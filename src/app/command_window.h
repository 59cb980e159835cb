// The command window at the bottom of the main window: a read-only rich-text control that shows the
// prompts and echoes, and passes every key typed into it on to the view, so the command line works
// whichever of the two has the focus.
#pragma once

#include <QTextEdit>
#include <string>

#include "editor/command_window.h"

namespace zantor {

class CZANTORView;

class CommandWindow : public QTextEdit {
 public:
  explicit CommandWindow(QWidget* parent = nullptr);

  void SetView(CZANTORView* view) { view_ = view; }
  void PrintPrompt(const std::string& prompt);
  void Echo(const std::string& text);
  /// The text as the command line holds it (prompts joined by CR LF).
  const std::string& Text() const { return model_.Text(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ScrollToEnd();

  CZANTORView* view_ = nullptr;
  CommandWindowText model_;
  int promptEnd_ = 0;  // position in the control just after the last prompt
};

}  // namespace zantor
