/*
 * Turns Qt's mouse, wheel, key and resize events into calls on the editor's input functions, and
 * paints by building a Scene from the editor and rendering it into the member picture, which is
 * then drawn at the widget's origin. Key presses with Control or Alt go to the base widget, so the
 * main window's accelerators still see them. All other keys pass through HandleKey, which the
 * command window also calls. Each handler that can change what is shown calls update(), except
 * mouse moves, which request no repaint here.
 */
#include "app/czantor_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "app/scene_painter.h"
#include "editor/mouse_input.h"
#include "editor/scene_builder.h"
#include "editor/typed_input.h"
#include "editor/view_commands.h"

namespace zantor {
namespace {

// Truncates toward zero, so (12.7, 3.2) becomes (12, 3).
ScreenPoint PixelOf(const QPointF& position) {
  return {static_cast<int32_t>(position.x()), static_cast<int32_t>(position.y())};
}


}  // namespace

// Only the keys listed get their own editor key. Other letters, digits and the unlisted function
// keys all become Other, which OnKeyDown still receives.
EditorKey EditorKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_F2: return EditorKey::F2;
    case Qt::Key_F3: return EditorKey::F3;
    case Qt::Key_F4: return EditorKey::F4;
    case Qt::Key_F5: return EditorKey::F5;
    case Qt::Key_F7: return EditorKey::F7;
    case Qt::Key_F8: return EditorKey::F8;
    case Qt::Key_F9: return EditorKey::F9;
    case Qt::Key_F11: return EditorKey::F11;
    case Qt::Key_QuoteLeft: return EditorKey::Grave;
    case Qt::Key_PageUp: return EditorKey::PageUp;
    case Qt::Key_PageDown: return EditorKey::PageDown;
    case Qt::Key_Delete: return EditorKey::Delete;
    case Qt::Key_V: return EditorKey::V;
    default: return EditorKey::Other;
  }
}

CZANTORView::CZANTORView(Editor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers the whole client area
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setMinimumSize(200, 150);
}

void CZANTORView::HandleKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  // Such combinations reach neither OnKeyDown nor OnChar.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return;  // menu accelerators
  OnKeyDown(editor_, EditorKeyOf(qtKey));
  // Like the window system's character messages, the character of a key follows its key press.
  if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
    // Enter, Backspace and Escape are sent as the editor's own character codes, not as the text Qt
    // reports for them.
    OnChar(editor_, kEnter);
  } else if (qtKey == Qt::Key_Backspace) {
    OnChar(editor_, kBackspace);
  } else if (qtKey == Qt::Key_Escape) {
    OnChar(editor_, kEscape);
  } else {
    // toUcs4 yields whole code points, so characters outside the basic plane are not split into
    // surrogate halves. Control codes below 0x20 and DEL are dropped.
    for (const char32_t ch : text.toUcs4())
      if (ch >= 0x20 && ch != 0x7f) OnChar(editor_, ch);
  }
  update();
}

void CZANTORView::paintEvent(QPaintEvent*) {
  // Read before BuildScene runs, so this reflects the state on entry to this paint.
  const bool firstPaint = !editor_.view.firstPaintDone;
  // Painting() is true only while the scene is built, not while it is rendered or while the
  // painted handler runs.
  painting_ = true;
  const Scene scene = BuildScene(editor_);
  painting_ = false;
  RenderScene(scene, picture_);
  QPainter(this).drawImage(0, 0, picture_);
  if (painted_) painted_();
  // On the first paint a second repaint is queued, and it runs once control returns to the event
  // loop.
  if (firstPaint) QTimer::singleShot(0, this, qOverload<>(&QWidget::update));  // the first paint is empty
}

void CZANTORView::resizeEvent(QResizeEvent*) { OnSize(editor_, ClientRect{0, 0, width(), height()}); }

void CZANTORView::mousePressEvent(QMouseEvent* event) {
  // Any button takes the keyboard focus, so later keys arrive in keyPressEvent here. Middle and
  // other buttons reach no editor handler but still repaint.
  setFocus(Qt::MouseFocusReason);
  const ScreenPoint pixel = PixelOf(event->position());
  if (event->button() == Qt::LeftButton) OnLeftPress(editor_, pixel);
  else if (event->button() == Qt::RightButton) OnRightPress(editor_, pixel);
  update();
}

void CZANTORView::mouseReleaseEvent(QMouseEvent* event) {
  const ScreenPoint pixel = PixelOf(event->position());
  if (event->button() == Qt::LeftButton) OnLeftRelease(editor_, pixel);
  else if (event->button() == Qt::RightButton) OnRightRelease(editor_, pixel);
  update();
}

void CZANTORView::mouseMoveEvent(QMouseEvent* event) {
  const ScreenPoint pixel = PixelOf(event->position());
  // No update() follows, so a bare move repaints nothing by itself.
  OnMouseMove(editor_, pixel);
}

void CZANTORView::wheelEvent(QWheelEvent* event) {
  // Only vertical movement counts. angleDelta is in eighths of a degree, so a usual notch gives
  // 120, and a purely horizontal scroll gives 0 and is ignored without a repaint.
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  OnMouseWheel(editor_, delta);
  update();
}

void CZANTORView::keyPressEvent(QKeyEvent* event) {
  // The base class ignores the event, so it propagates to the parent widgets.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  HandleKey(event->key(), event->modifiers(), event->text());
}

}  // namespace zantor
