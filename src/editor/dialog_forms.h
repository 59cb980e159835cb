// The dialogs of the program as forms that a script can fill in: the caption, the edits by their labels,
// the other buttons by their texts and the button that closes the dialog with OK. File dialogs take a
// path instead.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace zantor {

struct DialogField {
  std::string label;                               // as the dialog shows it, without the trailing colon
  std::function<bool(const std::string&)> set;     // false when the edit does not take the text
};

struct DialogButton {
  std::string text;
  std::function<void()> press;
};

struct DialogForm {
  std::string caption;
  std::string okText = "确定";
  std::vector<DialogField> fields;
  std::vector<DialogButton> buttons;
  std::function<bool()> accept;  // the check of the OK button: false keeps the dialog open; null passes
};

/// A field that takes any text into `text` as typed; the dialog's own check judges it later.
DialogField TextField(std::string label, std::string& text);

/// The form of a dialog request; none for a file dialog or a request without a form.
std::optional<DialogForm> FormOf(DialogRequest& request);

/// Compares labels as the operator types them: blanks and a trailing colon (":" or "：") do not count.
bool SameLabel(std::string_view shown, std::string_view typed);

/// True for the open, import and save-as dialogs.
bool IsFileDialog(const DialogRequest& request);
/// Chooses `path` in a file dialog as the operator would: an open dialog previews it first, a save-as
/// dialog takes the file type from its ending.
void ChooseFile(DialogRequest& request, const std::filesystem::path& path);

}  // namespace zantor
