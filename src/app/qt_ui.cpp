/*
 * Carries out the program's UI requests with Qt widgets. ShowMessageBox builds a QMessageBox from
 * the button set that ButtonsOf picks for the request. It relabels those buttons from a table
 * keyed by the exact question text, runs the box modally and maps the clicked button back to a
 * MessageAnswer. QtUi forwards prompts, echoes, status texts and repaints to the widgets given to
 * Attach, and skips each one whose target is null. A plain Ok message raised while the view is
 * painting is shown later, from the event loop.
 */
#include "app/qt_ui.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <map>
#include <vector>

#include "app/command_window.h"
#include "app/czantor_view.h"
#include "app/dialogs.h"

namespace zantor {
namespace {

// The order of a choice list matters: the first choice becomes the default button, and the last
// becomes the escape button and the fallback answer.
struct ButtonChoice {
  MessageAnswer answer;
  const char* caption;
  QMessageBox::ButtonRole role;
};

/// Questions whose buttons carry captions of their own instead of the usual "是" and "否".
const std::map<std::string, std::vector<const char*>>& OwnButtonCaptions() {
  // The captions are listed in the same order as the buttons of ButtonsOf. They replace them only
  // when the counts match, so the three-caption entry relabels the Yes, No and Cancel of
  // YesNoCancel.
  static const std::map<std::string, std::vector<const char*>> captions = {
      {"您要保存当前文件吗?", {"保存", "不保存", "取消"}},
      {"跳步删除吗？", {"确认", "取消"}},
  };
  return captions;
}

std::vector<ButtonChoice> ButtonsOf(MessageButtons buttons) {
  using A = MessageAnswer;
  using R = QMessageBox::ButtonRole;
  switch (buttons) {
    case MessageButtons::Ok: return {{A::Ok, "确定", R::AcceptRole}};
    case MessageButtons::OkCancel: return {{A::Ok, "确定", R::AcceptRole}, {A::Cancel, "取消", R::RejectRole}};
    case MessageButtons::YesNo: return {{A::Yes, "是(&Y)", R::YesRole}, {A::No, "否(&N)", R::NoRole}};
    case MessageButtons::YesNoCancel:
      return {{A::Yes, "是(&Y)", R::YesRole}, {A::No, "否(&N)", R::NoRole}, {A::Cancel, "取消", R::RejectRole}};
  }
  return {};
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Error: return QMessageBox::Critical;
  }
  // Fallback for a value outside the listed enumerators.
  return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer ShowMessageBox(QWidget* parent, const std::string& caption, const std::string& text,
                             MessageButtons buttons, MessageIcon icon) {
  QMessageBox box(parent);
  // Application-modal blocks input to every window of the program, which also covers the
  // parentless box shown at start-up.
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(ToQString(caption));
  box.setText(ToQString(text));
  box.setIcon(IconOf(icon));
  std::vector<ButtonChoice> choices = ButtonsOf(buttons);
  // The lookup needs the whole text to match. For example, YesNoCancel with a three-caption
  // question gives three choices and three captions, so every caption is replaced; the same
  // question with OkCancel keeps the usual captions.
  const auto own = OwnButtonCaptions().find(text);
  if (own != OwnButtonCaptions().end() && own->second.size() == choices.size())
    for (size_t k = 0; k < choices.size(); ++k) choices[k].caption = own->second[k];
  std::vector<QAbstractButton*> added;
  for (const ButtonChoice& choice : choices) added.push_back(box.addButton(QString::fromUtf8(choice.caption), choice.role));
  // A button added with a caption and a role is a QPushButton, so the cast holds; Enter picks the
  // first button and Esc the last.
  box.setDefaultButton(static_cast<QPushButton*>(added.front()));
  box.setEscapeButton(added.back());
  box.exec();
  // If no added button matches, the answer of the last choice is returned, which is the same
  // answer Esc gives.
  for (size_t k = 0; k < added.size(); ++k)
    if (box.clickedButton() == added[k]) return choices[k].answer;
  return choices.back().answer;
}

// Until this runs, every forward below does nothing and RunDialog returns false.
void QtUi::Attach(const Targets& targets, Editor& editor) {
  targets_ = targets;
  editor_ = &editor;
}

void QtUi::PrintPrompt(const std::string& text) {
  if (targets_.commands) targets_.commands->PrintPrompt(text);
}

void QtUi::Echo(const std::string& text) {
  if (targets_.commands) targets_.commands->Echo(text);
}

MessageAnswer QtUi::MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                               MessageIcon icon) {
  // Only Ok-only boxes are deferred, because their answer is known in advance; boxes that need a
  // real answer are shown at once, even during a paint.
  if (buttons == MessageButtons::Ok && targets_.view && targets_.view->Painting()) {
    // A message of the paint itself (a preview repaint that cannot generate) waits until the paint is
    // over: a modal box inside the paint event would paint the view again from within.
    QTimer::singleShot(0, targets_.window, [window = targets_.window, caption, text, icon] {
      ShowMessageBox(window, caption, text, MessageButtons::Ok, icon);
    });
    return MessageAnswer::Ok;
  }
  return ShowMessageBox(targets_.window, caption, text, buttons, icon);
}

bool QtUi::RunDialog(DialogRequest& request) {
  // Returns false while no editor is attached, otherwise the dialog's own result.
  return editor_ && RunRequestDialog(targets_.window, *editor_, request);
}

void QtUi::SetStatusText(int pane, const std::string& text) {
  // Pane indexes outside 0 to 9 and panes with no label are ignored.
  if (pane >= 0 && pane < kStatusPaneCount && targets_.panes[pane]) targets_.panes[pane]->setText(ToQString(text));
}

void QtUi::Repaint() {
  // update() only schedules a repaint; the view paints later, from the event loop.
  if (targets_.view) targets_.view->update();
}

}  // namespace zantor
