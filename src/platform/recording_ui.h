// A Ui that records everything shown and answers from a script: for tests and batch runs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace zantor {

class RecordingUi : public Ui {
 public:
  struct Message {
    std::string caption;
    std::string text;
    MessageButtons buttons;
  };
  using DialogScript = std::function<bool(DialogRequest&)>;

  void PrintPrompt(const std::string& text) override { prompts.push_back(text); }
  void Echo(const std::string& text) override { echoes.push_back(text); }
  MessageAnswer MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                           MessageIcon icon) override;
  bool RunDialog(DialogRequest& request) override;
  void SetStatusText(int pane, const std::string& text) override;
  void Repaint() override { ++repaints; }

  /// Queues the answer of the next message box; without one a box is answered Ok or Yes.
  void AnswerNextMessage(MessageAnswer answer) { messageAnswers.push_back(answer); }
  /// Queues the handling of the next dialog; without one a dialog is cancelled.
  void AnswerNextDialog(DialogScript script) { dialogScripts.push_back(std::move(script)); }

  bool SawMessage(const std::string& text) const;
  bool SawEcho(const std::string& text) const;

  std::vector<std::string> prompts;
  std::vector<std::string> echoes;
  std::vector<Message> messages;
  std::vector<std::string> statusTexts = std::vector<std::string>(10);
  int repaints = 0;
  int dialogsShown = 0;

 private:
  std::deque<MessageAnswer> messageAnswers;
  std::deque<DialogScript> dialogScripts;
};

}  // namespace zantor
