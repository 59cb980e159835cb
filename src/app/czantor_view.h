// The drawing view: forwards the mouse, the wheel and the keyboard to the editor and paints the
// editor's Scene into an off-screen picture that is copied to the window in one blit.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "editor/editor.h"
#include "editor/keyboard_input.h"

namespace zantor {

class CZANTORView : public QWidget {
 public:
  CZANTORView(Editor& editor, QWidget* parent = nullptr);

  /// Feeds one key press to the editor as the view's key and character handlers do; the command window
  /// sends its keys here too.
  void HandleKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

  Editor& EditorCore() { return editor_; }
  /// Called after every paint (the commands that ran before it may have changed the property page).
  void SetPaintedHandler(std::function<void()> handler) { painted_ = std::move(handler); }
  /// True while a paint builds the scene (the machining preview generates its paths then).
  bool Painting() const { return painting_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Editor& editor_;
  QImage picture_;
  std::function<void()> painted_;
  bool painting_ = false;
};

/// The editor key of a Qt key, or EditorKey::Other.
EditorKey EditorKeyOf(int qtKey);

}  // namespace zantor
