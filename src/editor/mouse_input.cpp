// Mouse handlers. A press is picked and snapped first and then goes to the first of: a view mode, path
// or contour definition, window selection, the running command, the delete command, the idle branch.
#include "editor/mouse_input.h"

#include <cstdio>

#include "editor/command_state.h"
#include "editor/grip_editing.h"
#include "editor/picking.h"
#include "editor/selection_commands.h"
#include "editor/snapping.h"
#include "editor/view_commands.h"
#include "geometry/window_selection.h"

namespace zantor {
namespace {

constexpr double kDragSelectMinimum = 1.0;  // mm between the corners of an idle drag that selects
constexpr int32_t kMouseReadoutPane = 0;
constexpr int32_t kLastNumberedCommand = 40;  // above this a drag still selects while the command runs

void DispatchPress(Editor& editor, ScreenPoint pixel, Point point) {
  CommandState& c = editor.command;
  const std::shared_ptr<CommandSession> session = c.session;  // alive even if the step resets
  if (ViewModePress(editor, pixel, point)) return;
  // A session may claim the press ahead of an active window selection; otherwise the window
  // selection comes before the session.
  if (session && session->TakesPressBeforeWindowSelection()) session->Press(editor);
  else if (c.windowSelectMode != 0) WindowSelectionPress(editor, point);
  else if (session) session->Press(editor);
  else if (c.commandNumber != 0) return;
  else if (c.deleteMode) DeletePress(editor, pixel);
  else IdlePress(editor, point);
}

void ShowMousePosition(Editor& editor, Point p) {
  char text[512];
  // Each coordinate is padded to ten characters with five decimals, so 3.5 shows as "   3.50000";
  // snprintf cuts a long path to fit the 512-byte buffer.
  std::snprintf(text, sizeof text, "%10.5f  %10.5f        %s", p.x, p.y, editor.doc.currentPath.c_str());
  editor.doc.ui->SetStatusText(kMouseReadoutPane, text);
}

}  // namespace

void OnLeftPress(Editor& editor, ScreenPoint pixel) {
  CommandState& c = editor.command;
  if (!c.drawingReady) return;
  const std::optional<Point> world = ScreenToWorld(editor.view, pixel);
  // A pixel that does not map to the drawing reuses the last clicked point.
  Point point = world.value_or(c.lastPoint);
  // Picking runs on the raw point first, so pickedSlot reflects the click itself.
  PickEntity(editor, point);
  if (editor.snap.snapOn) {
    point = SnapClick(editor, pixel, point);
    // When a snap mark is shown but the raw click picked nothing, picking is tried again at the
    // snapped point.
    if (editor.feedback.snapMarkOn && c.pickedSlot == -1) PickEntity(editor, point);
  }
  // Both fields take the final point before dispatch, because sessions read the click from input.
  c.lastPoint = c.input = point;
  DispatchPress(editor, pixel, point);
  editor.doc.ui->Repaint();
}

void OnMouseMove(Editor& editor, ScreenPoint pixel) {
  if (!editor.command.drawingReady) return;
  ViewState& v = editor.view;
  const std::optional<Point> world = ScreenToWorld(v, pixel);
  // A move that does not map to the drawing changes nothing, not even the readout.
  if (!world) return;
  Point point = *world;
  if (editor.snap.snapOn) point = SnapHover(editor, pixel, point);
  ShowMousePosition(editor, point);
  v.lastMouseX = pixel.x;
  v.lastMouseY = pixel.y;
  // Any move during a right press marks the press as a pan, so its release will not cancel the
  // command.
  if (v.rightDragPanning) v.rightDragMoved = true;
  ViewModeMove(editor, pixel, point);

  Feedback& f = editor.feedback;
  // The shared feedback follows the cursor first; GripMove and the session's Move may then adjust
  // it, as the line session levels rubberTo for horizontal lines.
  if (f.rubberLineOn) f.rubberTo = point;
  if (f.selectBoxOn) f.selectCorner2 = point;
  GripMove(editor, point);
  if (const std::shared_ptr<CommandSession> session = editor.command.session) session->Move(editor);
  editor.doc.ui->Repaint();
}

void OnLeftRelease(Editor& editor, ScreenPoint pixel) {
  CommandState& c = editor.command;
  // Only a release that ends an armed drag selection does anything.
  if (!c.dragSelectArmed) return;
  c.dragSelectArmed = 0;
  Feedback& f = editor.feedback;
  f.selectBoxOn = false;
  // While a command numbered 1 to 40 runs, the box closes without selecting; with no command (0)
  // or above 40, it selects.
  if (c.commandNumber != 0 && c.commandNumber <= kLastNumberedCommand) return;
  const std::optional<Point> world = ScreenToWorld(editor.view, pixel);
  if (!world) return;
  f.selectCorner2 = *world;
  // Corners 1 mm apart or less count as a click: (0,0) to (0.6,0.6) is about 0.85 mm and selects
  // nothing.
  if (Distance(f.selectCorner1, f.selectCorner2) > kDragSelectMinimum)
    SelectInWindow(editor.doc, f.selectCorner1, f.selectCorner2);
  editor.doc.ui->Repaint();
}

void OnRightPress(Editor& editor, ScreenPoint pixel) {
  ViewState& v = editor.view;
  v.rightDragPanning = 1;
  v.rightDragMoved = false;
  v.dragPosition = pixel;
}

void OnRightRelease(Editor& editor, ScreenPoint) {
  ViewState& v = editor.view;
  const bool panned = v.rightDragPanning && v.rightDragMoved;
  v.rightDragPanning = 0;
  v.rightDragMoved = false;
  // A right press that moved is a pan, and its release only keeps the view window.
  if (panned) KeepViewWindow(editor);
  if (panned || !editor.command.drawingReady) return;

  CommandState& c = editor.command;
  c.previewOn = false;
  const bool modeWasActive = v.viewModeActive != 0;
  // A right click first ends any active view mode, and in that case it goes no further.
  EndViewModes(editor);
  if (modeWasActive) {
    editor.doc.ui->Repaint();
    return;
  }
  const std::shared_ptr<CommandSession> session = c.session;
  // Shown candidates are emptied before the session sees the right button, unless the session
  // keeps them.
  if (editor.candidates.shown && !(session && session->KeepsCandidatesOnRightButton())) EmptyCandidateSlots(editor);
  // A session that returns true has handled the right button itself.
  if (session && session->RightButton(editor)) {
    editor.doc.ui->Repaint();
    return;
  }
  // In delete mode with a window selection, the right button deletes the selection; in every other
  // case it cancels the command and shows the drawing's property page.
  if (c.deleteMode && c.windowSelectMode != 0) {
    DeleteSelection(editor);
  } else {
    CancelCommand(editor);
    ShowProperties(editor, kPageDrawing);
  }
  editor.doc.ui->Repaint();
}

}  // namespace zantor
