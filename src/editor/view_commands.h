// Commands and gestures that change the view: fit, show all, wheel and key zoom, drag zoom, pan,
// window zoom, resizing, the axes slots and the display switches.
#pragma once

#include <cstdint>

#include "editor/editor.h"

namespace zantor {

/// Copies the window the view frames into the document's saved view window.
void KeepViewWindow(Editor& editor);
/// Frames the document's saved view window, as after loading an undo snapshot.
void FitSavedViewWindow(Editor& editor);
/// Frames the view extent in the client area (80 % of it); the scale is held to 0.001 .. 1000.
void FitView(Editor& editor);
/// Frames every entity and numbered point (and the origin while the axes are shown).
void ShowAll(Editor& editor);
/// Mouse wheel: a negative delta enlarges by 1.2, any other reduces by 0.8, about the view origin.
void OnMouseWheel(Editor& editor, int32_t delta);
/// Page Down (1.2) and Page Up (0.8): zoom keeping the point under the last mouse position in place.
void ZoomAtMouse(Editor& editor, double factor);
/// Stores the new client rectangle and fits the view.
void OnSize(Editor& editor, const ClientRect& client);
/// Writes the axes into slots 9787 (y axis) and 9788 (x axis) across the window, or empties them.
void RebuildAxes(Editor& editor);

void ToggleAxes(Editor& editor);
void ToggleLabels(Editor& editor);
void ToggleCrossPoints(Editor& editor);
void ToggleWindowZoom(Editor& editor);
void ToggleDragZoom(Editor& editor);
void TogglePan(Editor& editor);
/// Switches the three view modes off.
void EndViewModes(Editor& editor);

/// A left press while a view mode is armed or dragging; false when no view mode is on.
bool ViewModePress(Editor& editor, ScreenPoint pixel, Point point);
/// Mouse movement of a dragging view mode and of a right-button pan.
void ViewModeMove(Editor& editor, ScreenPoint pixel, Point point);
/// One step of a pan drag to the pixel: the point under the previous drag position follows the mouse.
void PanTo(Editor& editor, ScreenPoint pixel);

}  // namespace zantor
