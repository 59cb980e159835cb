/*
 * Shows the command line as a read-only text view that mirrors `model_`. `PrintPrompt` adds a
 * prompt and stores in `promptEnd_` the position where typed input begins. `Echo` then rewrites
 * everything after that position, so it depends on the last `PrintPrompt`. Key presses without
 * Ctrl or Alt go to `view_` rather than editing the widget.
 */
#include "app/command_window.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>

#include "app/czantor_view.h"
#include "app/qt_ui.h"

namespace zantor {

CommandWindow::CommandWindow(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setUndoRedoEnabled(false);
}

void CommandWindow::PrintPrompt(const std::string& prompt) {
  const size_t linesBefore = model_.LineCount();
  model_.PrintPrompt(prompt);
  QTextCursor cursor(document());
  if (linesBefore == 0 || model_.LineCount() != linesBefore + 1) {
    // The first prompt, or a full window that started again from a single blank.
    setPlainText(ToQString(model_.Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  } else {
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(ToQString(prompt + "  "));
  }
  cursor.movePosition(QTextCursor::End);
  promptEnd_ = cursor.position();
  ScrollToEnd();
}

void CommandWindow::Echo(const std::string& text) {
  model_.Echo(text);
  QTextCursor cursor(document());
  cursor.setPosition(promptEnd_);
  // Selecting from `promptEnd_` to the end lets `insertText` replace the previous echo instead of
  // appending to it.
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.insertText(ToQString(text));
  ScrollToEnd();
}

void CommandWindow::ScrollToEnd() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

void CommandWindow::keyPressEvent(QKeyEvent* event) {
  // With no view set, every key keeps the widget's default handling.
  if (!view_ || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QTextEdit::keyPressEvent(event);  // copying the text, menu accelerators
    return;
  }
  view_->HandleKey(event->key(), event->modifiers(), event->text());
}

}  // namespace zantor
