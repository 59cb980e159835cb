// The Ui port on widgets: prompts and echoes in the command window, task-modal message boxes with the
// captions and buttons the commands ask for, dialogs for the dialog requests, status panes, repaint.
#pragma once

#include <QLabel>
#include <array>
#include <string_view>

#include "platform/ui.h"

namespace zantor {

class CommandWindow;
class CZANTORView;
struct Editor;

constexpr int kStatusPaneCount = 10;

class QtUi : public Ui {
 public:
  struct Targets {
    QWidget* window = nullptr;
    CommandWindow* commands = nullptr;
    CZANTORView* view = nullptr;
    std::array<QLabel*, kStatusPaneCount> panes{};
  };

  void Attach(const Targets& targets, Editor& editor);

  void PrintPrompt(const std::string& text) override;
  void Echo(const std::string& text) override;
  MessageAnswer MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                           MessageIcon icon) override;
  bool RunDialog(DialogRequest& request) override;
  void SetStatusText(int pane, const std::string& text) override;
  void Repaint() override;

 private:
  Targets targets_;
  Editor* editor_ = nullptr;
};

/// A task-modal message box over `parent`; the buttons carry the captions the question asks for.
MessageAnswer ShowMessageBox(QWidget* parent, const std::string& caption, const std::string& text,
                             MessageButtons buttons, MessageIcon icon);

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zantor
