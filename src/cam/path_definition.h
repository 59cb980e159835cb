// Path definition without the view: every step of the machining-path command as a function of the
// click, typed point or dialog answer it receives. The interactive command shows the prompts, dialogs and
// arrow and calls these; batch callers (zantor-cli) call them with the clicks they were given. The row
// being defined is doc.pathCount; a path counts once it is committed.
#pragma once

#include <cstdint>
#include <optional>

#include "model/document.h"

namespace zantor {

/// State of the command while it runs.
struct PathDefinition {
  int32_t pathStep = 0;      // 0 idle, 1 waiting for a threading point, 3 for a cut-in point, 4 direction shown
  int32_t pathDirState = 0;  // 1: the first element starts at the cut-in point; 2: it ends there
  int32_t firstElement = 0;  // slot of the highlighted first element, 0 when none
};

enum class CutInResult {
  NotOnEndPoint,  // no entity ends there: "请选择图段起末点,如果不是请打断." was shown, still at step 3
  Closed,         // two end points meet there (or a full circle was cut into)
  Open,           // a free end: the path follows an open outline
};

/// The command's start, once the operator agreed to clear existing paths: removes work/tumcans.txt and
/// the cut-back position; unless a definition is under way, clears the paths, prompts for the threading
/// point and waits for it (step 1).
void StartPathDefinition(Document& doc, PathDefinition& state);

/// A threading point clicked at step 1: traces the contours for the first path and stores the point.
/// Returns the row being defined, or -1 when 99 paths exist (after the message). Then waits at step 3.
int32_t PathThreadingPoint(Document& doc, PathDefinition& state, Point t);

/// A cut-in point clicked at step 3. A click within 0.05 of a full circle's circumference cuts in on the
/// circle: its start and end move to the click projected onto it and it runs counter-clockwise. Otherwise
/// the click snaps to the nearest end point within kCutInTolerance and the end points there are counted;
/// a single one makes an open path whose contour is found (and reversed when it ends there) from that
/// end point. Stores the cut-in point.
CutInResult PathCutInPoint(Document& doc, PathDefinition& state, Point click);

/// What one field of the cut-in point dialog ("切入点参数") gives back when accepted as shown: the value
/// printed with "%.5lf" after moving it 0.0000045 away from zero, read back.
double CutInDialogValue(double value);
/// The dialog accepted ("确定") with these values: a value below 0.0009 in magnitude becomes 0; they
/// replace the threading and cut-in points of the row.
void AcceptCutInDialog(Document& doc, Point thread, Point cutIn);

/// The compensation dialog closed: amount in micrometres and side (0 left, 1 right) of the row.
void SetPathCompensation(Document& doc, double amountUm, int32_t side);

/// Shows the running direction (end of step 3): the first entity, in slot order, with an end point at the
/// cut-in point becomes the first element and its far end the direction point; waits at step 4.
/// Returns the first element's slot, or -1 when no entity ends at the cut-in point.
int32_t ShowPathDirection(Document& doc, PathDefinition& state);

/// A right click at step 4: the other entity at the cut-in point becomes the first element (a full
/// circle instead turns round).
void SwapPathDirection(Document& doc, PathDefinition& state);

/// A left click at step 4: the path is committed; the next click is the next path's threading point.
void CommitPath(Document& doc, PathDefinition& state);

/// A point typed at step 1: stores it like a click. True when it lies on an entity end point, so that the
/// open-outline definition (cam/open_outline.h) takes over; otherwise waits for a typed cut-in point.
/// -1 in `row` when 99 paths exist.
bool PathTypedThreadingPoint(Document& doc, PathDefinition& state, Point t, int32_t& row);

/// A cut-in point typed at step 3: stored as typed, with the compensation chosen in the dialog.
void PathTypedCutInPoint(Document& doc, PathDefinition& state, Point c, double amountUm, int32_t side);

/// A point typed at step 4: it becomes the direction point, the path is committed, the command ends with
/// an undo snapshot and the message "加工路径定义完毕，请用加工预览检查!".
void PathTypedDirectionPoint(Document& doc, PathDefinition& state, Point d);

/// The compensation offered by the dialog: work/offset.txt, or 100 when it cannot be read.
int32_t ReadOfferedCompensation(const Document& doc);
/// The amount confirmed in the dialog, written back to work/offset.txt with "%d".
bool WriteOfferedCompensation(const Document& doc, int32_t amountUm);

/// One path as a batch gives it: the clicks and the dialog answers.
struct PathClicks {
  Point thread;
  Point cutIn;
  std::optional<Point> direction;  // none: the first element the scan finds
  double offsetUm = 0.0;
  int32_t side = 1;
};

/// Defines one path as the command does from these clicks: threading point, cut-in point with the
/// dialog accepted as shown, the compensation, then a left click, after a right click when the other
/// element at the cut-in point leads nearer to `direction` (a circle keeps its direction). Starts the
/// command when it is idle. Returns the committed row, or -1 after the command's message.
int32_t DefinePathFromClicks(Document& doc, PathDefinition& state, const PathClicks& clicks);

}  // namespace zantor
