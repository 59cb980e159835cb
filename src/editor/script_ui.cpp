// The scripted Ui: output lines "prompt: ", "echo: ", "message: CAPTION: TEXT -> BUTTON" and
// "dialog: CAPTION -> ok|cancel", "file: PATH|cancel", "print: view".
#include "editor/script_ui.h"

#include <algorithm>

#include "controller/transfer_commands.h"
#include "editor/dialog_forms.h"
#include "controller/send_to_controller.h"
#include "editor/file_menu_commands.h"
#include "files/import_commands.h"

namespace zantor {
namespace {

// Implements ScriptUi by printing one line per prompt, echo, message box, dialog or file choice,
// and by feeding each box or dialog the next entry from its own queue. Message answers, dialog
// answers and file choices sit in separate deques consumed front first, so each queue must be
// filled in the order its boxes will appear. Echoes pass through heldEcho_ and shownEcho_, so a
// repeated echo after the same prompt prints once; other output first flushes the pending echo to
// keep lines in order. Any box left unanswered, or any answer that fails, sets the unanswered
// flag.
struct ButtonName {
  const char* text;
  MessageAnswer answer;
};

// Two texts lead to Yes, two to No, two to Ok and one to Cancel; lookup is by exact text.
constexpr ButtonName kButtonNames[] = {
    {"是", MessageAnswer::Yes},    {"保存", MessageAnswer::Yes},  {"否", MessageAnswer::No},
    {"不保存", MessageAnswer::No}, {"确定", MessageAnswer::Ok},   {"确认", MessageAnswer::Ok},
    {"取消", MessageAnswer::Cancel},
};

bool HasNoAndYes(MessageButtons buttons) {
  return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
}

// The script's answer as one of the box's buttons: "确定" presses "是" of a yes/no box and "是" the OK
// button of an OK box.
MessageAnswer Fit(MessageAnswer answer, MessageButtons buttons) {
  // Ok on a yes/no box becomes Yes, and Yes on any other box becomes Ok.
  if (HasNoAndYes(buttons) && answer == MessageAnswer::Ok) return MessageAnswer::Yes;
  if (!HasNoAndYes(buttons) && answer == MessageAnswer::Yes) return MessageAnswer::Ok;
  // An OK-only box takes Ok whatever was queued, so a queued No or Cancel is used up on it.
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  // A yes/no box has no cancel button, so Cancel becomes No there, and No on an OK/cancel box
  // becomes Cancel; a Cancel on a yes/no/cancel box passes every test and stays Cancel.
  if (buttons == MessageButtons::YesNo && answer == MessageAnswer::Cancel) return MessageAnswer::No;
  if (buttons == MessageButtons::OkCancel && answer == MessageAnswer::No) return MessageAnswer::Cancel;
  return answer;
}

// The button that changes nothing.
MessageAnswer Harmless(MessageButtons buttons) {
  // On a yes/no box, No is the harmless press; the default covers every other kind, such as
  // OK/cancel and yes/no/cancel.
  switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
  }
}

const char* NameOf(MessageAnswer answer, MessageButtons buttons) {
  switch (answer) {
    case MessageAnswer::Ok: return "确定";
    case MessageAnswer::Cancel: return "取消";
    // On a yes/no/cancel box, the printed name adds a label in brackets.
    case MessageAnswer::Yes: return buttons == MessageButtons::YesNoCancel ? "是(保存)" : "是";
    case MessageAnswer::No: return buttons == MessageButtons::YesNoCancel ? "否(不保存)" : "否";
  }
  return "";
}

}  // namespace

void ScriptUi::PrintPrompt(const std::string& text) {
  // Prints a pending echo before the prompt, then forgets the shown echo, so the next echo is
  // printed even if it repeats the old text.
  FlushEcho();
  out_ << "prompt: " << text << '\n';
  shownEcho_.reset();
}

void ScriptUi::Echo(const std::string& text) {
  // Only the newest echo is kept; while echoes are held, earlier ones are overwritten without
  // being printed.
  heldEcho_ = text;
  if (!holdEchoes_) FlushEcho();
}

// An echo replaces what follows the prompt: one that shows what is already there is not printed.
void ScriptUi::FlushEcho() {
  // For example, after a prompt, echo "L" prints, a second "L" is skipped, and "LI" prints.
  if (heldEcho_ && heldEcho_ != shownEcho_) out_ << "echo: " << *heldEcho_ << '\n';
  if (heldEcho_) shownEcho_ = std::move(heldEcho_);
  heldEcho_.reset();
}

void ScriptUi::HoldEchoes(bool hold) {
  // Release flushes before clearing the flag, so the last held echo is printed.
  if (!hold) FlushEcho();
  holdEchoes_ = hold;
}

bool ScriptUi::QueueAnswer(const std::string& button) {
  const auto* name = std::find_if(std::begin(kButtonNames), std::end(kButtonNames),
                                  [&](const ButtonName& b) { return button == b.text; });
  // An unknown text queues nothing.
  if (name == std::end(kButtonNames)) return false;
  answers_.push_back(name->answer);
  return true;
}

void ScriptUi::QueueFile(std::optional<std::filesystem::path> path, bool first) {
  // first pushes to the front; open and save use it so their path is taken before older queued
  // files.
  if (first)
    files_.push_front(std::move(path));
  else
    files_.push_back(std::move(path));
}

MessageAnswer ScriptUi::MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                                   MessageIcon) {
  FlushEcho();
  // Starts from the harmless button; only a queued answer replaces it, fitted to this box's
  // buttons.
  MessageAnswer answer = Harmless(buttons);
  const bool answered = !answers_.empty();
  if (answered) {
    answer = Fit(answers_.front(), buttons);
    answers_.pop_front();
  } else {
    // The box still gets an answer, but RunScript will return kScriptUnanswered.
    unanswered_ = true;
  }
  out_ << "message: " << caption << ": " << text << " -> " << NameOf(answer, buttons)
       << (answered ? "" : " (not answered)") << '\n';
  return answer;
}

bool ScriptUi::RunDialog(DialogRequest& request) {
  FlushEcho();
  // Request kinds are tested in turn: a text-editor request and a controller start are printed and
  // count as done, while transfer progress, a controller window and printing return false.
  if (auto* editor = dynamic_cast<OpenInTextEditorRequest*>(&request)) {
    out_ << "editor: " << editor->path.string() << '\n';
    return true;
  }
  if (auto* progress = dynamic_cast<TransferProgressRequest*>(&request)) {
    out_ << "transfer: " << progress->job->Total() << " symbols\n";  // the caller waits for the end
    return false;
  }
  // A script starts no program and has no windows to look at: the launch is printed instead.
  if (dynamic_cast<ControllerWindowRequest*>(&request)) return false;
  if (auto* start = dynamic_cast<StartControllerRequest*>(&request)) {
    out_ << "controller: " << start->program.string() << " (in " << start->workingDir.string() << ")\n";
    return true;
  }
  if (dynamic_cast<PrintRequest*>(&request)) {
    out_ << "print: view\n";  // reported only: a script has no printer
    return false;
  }
  // A file dialog takes the next queued choice; a queued cancel returns false without marking the
  // script unanswered, unlike an empty queue.
  if (IsFileDialog(request)) {
    if (files_.empty()) {
      unanswered_ = true;
      out_ << "file: cancel (not answered)\n";
      return false;
    }
    const std::optional<std::filesystem::path> path = files_.front();
    files_.pop_front();
    out_ << "file: " << (path ? path->string() : "cancel") << '\n';
    if (!path) return false;
    ChooseFile(request, *path);
    return true;
  }
  // Any other request needs a form from FormOf; without one the caption is "?" and the dialog
  // counts as unanswered.
  std::optional<DialogForm> form = FormOf(request);
  const std::string caption = form ? form->caption : "?";
  if (!form || dialogs_.empty()) {
    unanswered_ = true;
    out_ << "dialog: " << caption << " -> cancel (not answered)\n";
    return false;
  }
  const DialogAnswer answer = dialogs_.front();
  dialogs_.pop_front();
  // The dialog answer is used up even if Fill refuses it.
  const bool accepted = Fill(*form, answer);
  out_ << "dialog: " << caption << " -> " << (accepted ? "ok" : "cancel") << '\n';
  return accepted;
}

// Types into the edits and presses the buttons of the answer, then closes the dialog.
bool ScriptUi::Fill(DialogForm& form, const DialogAnswer& answer) {
  // Items are applied in script order. The first one whose button or field is missing, or whose
  // value the field refuses, stops the fill and marks the script unanswered; earlier presses and
  // values stay applied.
  for (const DialogAnswer::Item& item : answer.items) {
    if (item.button) {
      auto button = std::find_if(form.buttons.begin(), form.buttons.end(),
                                 [&](const DialogButton& b) { return SameLabel(b.text, item.label); });
      if (button == form.buttons.end()) {
        out_ << "dialog: " << form.caption << " has no button " << item.label << '\n';
        unanswered_ = true;
        return false;
      }
      button->press();
      continue;
    }
    auto field = std::find_if(form.fields.begin(), form.fields.end(),
                              [&](const DialogField& f) { return SameLabel(f.label, item.label); });
    if (field == form.fields.end() || !field->set(item.value)) {
      out_ << "dialog: " << form.caption << " refuses " << item.label << "=" << item.value << '\n';
      unanswered_ = true;
      return false;
    }
  }
  // A cancel answer returns false after its items were applied and does not count as unanswered.
  if (!answer.ok) return false;
  // accept may refuse the filled values, which leaves the dialog counted as unanswered.
  if (form.accept && !form.accept()) {
    out_ << "dialog: " << form.caption << " stays open\n";
    unanswered_ = true;
    return false;
  }
  return true;
}

}  // namespace zantor
