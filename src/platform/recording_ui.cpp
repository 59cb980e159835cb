/*
 * Stands in for the operator: each call is appended to a public vector that tests inspect
 * afterwards, and answers come from queues filled beforehand and used first in, first out.
 */
#include "platform/recording_ui.h"

#include <algorithm>

namespace zantor {

MessageAnswer RecordingUi::MessageBox(const std::string& caption, const std::string& text,
                                      MessageButtons buttons, MessageIcon) {
  messages.push_back({caption, text, buttons});
  if (!messageAnswers.empty()) {
    MessageAnswer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  }
  // An empty answer queue falls back to SilentUi's rule: Ok for Ok and OkCancel boxes, Yes for the
  // Yes/No boxes.
  return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                               : MessageAnswer::Yes;
}

bool RecordingUi::RunDialog(DialogRequest& request) {
  ++dialogsShown;
  if (dialogScripts.empty()) return false;
  DialogScript script = std::move(dialogScripts.front());
  dialogScripts.pop_front();
  return script(request);
}

void RecordingUi::SetStatusText(int pane, const std::string& text) {
  // Panes beyond the ten preset ones grow the vector: pane 12 resizes it to 13, leaving panes 10
  // and 11 empty.
  if (pane >= static_cast<int>(statusTexts.size())) statusTexts.resize(pane + 1);
  statusTexts[pane] = text;
}

bool RecordingUi::SawMessage(const std::string& text) const {
  return std::any_of(messages.begin(), messages.end(), [&](const Message& m) { return m.text == text; });
}

bool RecordingUi::SawEcho(const std::string& text) const {
  return std::find(echoes.begin(), echoes.end(), text) != echoes.end();
}

}  // namespace zantor
