// The Ui of a scripted editor: every prompt, output line, message box and dialog is printed as it
// happens, and the answers come from the script (queued before the action that needs them). A box or
// dialog without an answer is answered with the button that changes nothing and remembered.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editor/dialog_forms.h"
#include "platform/ui.h"

namespace zantor {

/// The handling of the next dialog: its edits and buttons in the order written, then OK or cancel.
struct DialogAnswer {
  struct Item {
    bool button = false;
    std::string label;  // an edit's label, or a button's text
    std::string value;
  };
  std::vector<Item> items;
  bool ok = false;
};

class ScriptUi : public Ui {
 public:
  explicit ScriptUi(std::ostream& out) : out_(out) {}

  void PrintPrompt(const std::string& text) override;
  void Echo(const std::string& text) override;
  MessageAnswer MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                           MessageIcon icon) override;
  bool RunDialog(DialogRequest& request) override;
  void SetStatusText(int, const std::string&) override {}
  void Repaint() override { repaintAsked_ = true; }

  /// The answer to the next message box: a button text such as "是", "否", "确定", "取消", "保存".
  /// False when the text names no button.
  bool QueueAnswer(const std::string& button);
  void QueueDialog(DialogAnswer answer) { dialogs_.push_back(std::move(answer)); }
  /// The next file dialog chooses `path`; none cancels it. `first` puts it before the queued ones.
  void QueueFile(std::optional<std::filesystem::path> path, bool first = false);

  /// While held, output lines replace each other as the command window shows them, and only the last
  /// one is printed when released (typing echoes the buffer after every character).
  void HoldEchoes(bool hold);

  /// A box or dialog came that the script did not answer, or its answer was refused.
  bool Unanswered() const { return unanswered_; }
  /// Whether a repaint was asked for since the last call.
  bool TakeRepaint() { return std::exchange(repaintAsked_, false); }

 private:
  void FlushEcho();
  bool Fill(DialogForm& form, const DialogAnswer& answer);

  std::ostream& out_;
  std::deque<MessageAnswer> answers_;
  std::deque<DialogAnswer> dialogs_;
  std::deque<std::optional<std::filesystem::path>> files_;
  bool holdEchoes_ = false;
  std::optional<std::string> heldEcho_;
  std::optional<std::string> shownEcho_;  // what follows the current prompt
  bool unanswered_ = false;
  bool repaintAsked_ = false;
};

}  // namespace zantor
