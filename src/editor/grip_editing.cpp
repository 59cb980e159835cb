// Grip editing. A press that snaps while an entity is highlighted grabs the grip named by the kind of
// the snapped point; the next press completes the edit. Circle and arc edits that would leave a radius
// at or below the minimum arc radius are refused and the entity stays as it was.
#include "editor/grip_editing.h"

#include <cmath>

#include "editor/command_state.h"
#include "editor/command_table.h"
#include "geometry/angles.h"
#include "geometry/cross_points.h"
#include "geometry/entity_transforms.h"
#include "files/undo_history.h"
#include "model/edit_snapshot.h"

namespace zantor {
namespace {

constexpr double kGripMoveMinimum = 0.0001;  // a line end moved by less (|dx| + |dy|) stays where it was

// Projects towards onto the circle along its direction from the centre: centre (0,0), r 2, towards
// (3,3) gives about (1.414,1.414).
Point OnCircle(Point centre, double r, Point towards) {
  const double a = Angle(centre, towards);
  return {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
}

// Always writes a counterclockwise arc, so callers holding a clockwise arc pass its end points
// swapped.
void SetArc(EntityRecord& e, Point centre, double r, Point start, Point end) {
  e.kind = EntityKind::ArcCcw;
  e.geom = {centre.x, centre.y, r, start.x, start.y, end.x, end.y};
}

// Crossing points, snapshot, reset; the entity stays highlighted on its property page.
void FinishGripEdit(Editor& editor, int32_t slot, int32_t page) {
  // ResetCommand clears the feedback, so the highlight is set again only after it, leaving the
  // edited entity highlighted.
  editor.doc.refreshCrossPoints = true;
  ComputeCrossPoints(editor.doc);
  WriteSnapshot(editor.doc);
  ResetCommand(editor);
  ShowProperties(editor, page, slot);
  editor.feedback.highlightOn = 1;
  editor.feedback.highlightSlot = slot;
}

void FinishArcEdit(Editor& editor, int32_t slot, const char* prompt) {
  const EntityRecord& e = editor.doc.entities[slot];
  editor.command.inputBuffer.clear();
  if (prompt) PrintPrompt(editor, prompt);
  // Equal start and end mean a full circle, which gets the circle page.
  FinishGripEdit(editor, slot, e.Start() == e.End() ? kPageCircle : kPageArc);
}

// Strictly above: a radius equal to minArcRadius is refused.
bool RadiusAllowed(const Editor& editor, double r) { return r > editor.doc.settings.minArcRadius; }

void CompleteGripEdit(Editor& editor, Point n) {
  const int32_t slot = editor.feedback.highlightSlot;
  EntityRecord& e = editor.doc.entities[slot];
  const GripState g = editor.grip;
  switch (g.gripState) {
    case kGripLineStart:
    case kGripLineEnd: {
      // A move of at most kGripMoveMinimum leaves the line untouched: fixed (0,0) and n
      // (0.00005,0.00004) sum to 0.00009, yet the edit still finishes and writes a snapshot.
      if (std::fabs(g.gripFixed.x - n.x) + std::fabs(g.gripFixed.y - n.y) > kGripMoveMinimum) {
        // The start grip keeps the old end as gripFixed and makes it the new start, so the line
        // runs from it to n and its direction flips; the end grip keeps the old start as start.
        const Point start = g.gripState == kGripLineStart ? g.gripFixed : n;
        const Point end = g.gripState == kGripLineStart ? n : g.gripFixed;
        e.kind = EntityKind::Line;
        e.geom[kXs] = start.x;
        e.geom[kYs] = start.y;
        e.geom[kXe] = end.x;
        e.geom[kYe] = end.y;
        RecomputeLineTriple(editor.doc, slot);
      }
      FinishGripEdit(editor, slot, kPageLine);
      return;
    }
    case kGripCircleRadius: {
      const double r = Distance(g.gripCentre, n);
      const bool allowed = RadiusAllowed(editor, r);
      if (allowed) {
        // A circle is stored as an arc whose start and end are both its leftmost point: centre
        // (5,5) with r 2 gives (3,5).
        const Point p{g.gripCentre.x - r, g.gripCentre.y};
        SetArc(e, g.gripCentre, r, p, p);
      }
      // A refused radius leaves the entity as it was and prints no prompt, but the crossing
      // points, snapshot and reset still happen.
      FinishArcEdit(editor, slot, allowed ? "圆修改完成" : nullptr);
      return;
    }
    case kGripArcStart:
    case kGripArcEnd: {
      // The new point is projected onto the old circle, so the centre and radius stay and only the
      // angle of that end changes.
      const Point start = g.gripState == kGripArcStart ? n : g.gripStart;
      const Point end = g.gripState == kGripArcEnd ? n : g.gripEnd;
      SetArc(e, g.gripCentre, g.gripRadius, OnCircle(g.gripCentre, g.gripRadius, start),
             OnCircle(g.gripCentre, g.gripRadius, end));
      FinishArcEdit(editor, slot, "圆弧修改完成");
      return;
    }
    case kGripArcRadius: {
      const double r = Distance(g.gripCentre, n);
      const bool allowed = RadiusAllowed(editor, r);
      // Each end keeps its angle and is carried out to the new radius.
      if (allowed) SetArc(e, g.gripCentre, r, OnCircle(g.gripCentre, r, g.gripStart), OnCircle(g.gripCentre, r, g.gripEnd));
      FinishArcEdit(editor, slot, allowed ? "圆弧修改完成" : nullptr);
      return;
    }
    default:
      return;
  }
}

// The translate command continues at its second point with the highlighted entity as its object.
void GrabCentre(Editor& editor, int32_t slot, Point press) {
  // The selection becomes the highlighted entity alone, and the move command is entered at its
  // second-point step with the press as base point.
  editor.doc.selectionList.assign(1, slot);
  EnterCommand(editor, kMoveCommand, kMoveSecondPointStep);
  editor.command.basePoint = press;
  PrintPrompt(editor, "指定新的中心点(X,Y)(或位移(D)):");
  Feedback& f = editor.feedback;
  f.rubberLineOn = true;
  f.rubberFrom = f.rubberTo = press;
}

void GrabLineGrip(Editor& editor, const EntityRecord& e, int32_t kind) {
  GripState& g = editor.grip;
  // Any other snap kind on a line grabs nothing, although GrabGrip still sets highlightOn to 2.
  if (kind != kSnapStart && kind != kSnapEnd) return;
  g.gripState = kind == kSnapStart ? kGripLineStart : kGripLineEnd;
  g.gripFixed = kind == kSnapStart ? e.End() : e.Start();
  Feedback& f = editor.feedback;
  f.rubberLineOn = true;
  f.rubberFrom = f.rubberTo = g.gripFixed;
  editor.command.inputBuffer.clear();
  PrintPrompt(editor, "直线修改");
}

void GrabArcGrip(Editor& editor, EntityRecord& e, int32_t kind, Point press) {
  GripState& g = editor.grip;
  Feedback& f = editor.feedback;
  g.gripCentre = e.Centre();
  g.gripRadius = e.Radius();
  const bool ccw = e.kind == EntityKind::ArcCcw;
  switch (kind) {
    case kSnapQuadrant:
      g.gripState = kGripCircleRadius;
      f.rubberCircleOn = true;
      f.rubberCentre = g.gripCentre;
      f.rubberRadius = g.gripRadius;
      editor.command.inputBuffer.clear();
      PrintPrompt(editor, "请输入半径:");
      return;
    case kSnapStart:  // the start moves; for a clockwise arc the grabbed point stays
      g.gripState = kGripArcStart;
      g.gripEnd = ccw ? e.End() : e.Start();
      break;
    case kSnapEnd:
      g.gripState = kGripArcEnd;
      // As with the start grip, on a clockwise arc the grabbed point stays and the opposite end
      // moves.
      g.gripStart = ccw ? e.Start() : e.End();
      break;
    case kSnapArcMiddle:
      // A clockwise arc is rewritten counterclockwise at once, before the second press, so
      // gripStart and gripEnd are taken in counterclockwise order.
      if (!ccw) {
        const Point start = e.Start();
        SetArc(e, g.gripCentre, g.gripRadius, e.End(), start);
      }
      g.gripState = kGripArcRadius;
      g.gripStart = e.Start();
      g.gripEnd = e.End();
      return;
    default:
      return;
  }
  // Mode 2 draws centre, first point and current point; GripMove fills them from the press so the
  // rubber arc shows at once.
  f.rubberArcMode = 2;
  GripMove(editor, press);
}

void GrabGrip(Editor& editor, Point press) {
  const int32_t slot = editor.feedback.highlightSlot;
  EntityRecord& e = editor.doc.entities[slot];
  const int32_t kind = editor.snap.snapKind;
  // A middle or centre snap hands any entity to the move command rather than a grip.
  if (kind == kSnapMiddleOrCentre) GrabCentre(editor, slot, press);
  else if (e.kind == EntityKind::Line) GrabLineGrip(editor, e, kind);
  else if (IsArc(e.kind)) GrabArcGrip(editor, e, kind, press);
  // Set to 2 even when no grip state was set, so the next press in IdlePress drops the highlight.
  editor.feedback.highlightOn = 2;
}

void SelectAt(Editor& editor, Point point) {
  Feedback& f = editor.feedback;
  f.selectCorner1 = f.selectCorner2 = point;
  f.selectBoxOn = true;
  editor.command.dragSelectArmed = 1;
  const int32_t slot = editor.command.pickedSlot;
  // The select box and drag selection are armed for every press; only slots from 1 up to below
  // kSelectionWorkSlot are highlighted.
  if (slot < 1 || slot >= kSelectionWorkSlot) return;
  const EntityRecord& e = editor.doc.entities[slot];
  f.highlightOn = 1;
  f.highlightSlot = slot;
  const int32_t page = e.kind == EntityKind::Line ? kPageLine : e.Start() == e.End() ? kPageCircle : kPageArc;
  ShowProperties(editor, page, slot);
}

}  // namespace

void IdlePress(Editor& editor, Point point) {
  Feedback& f = editor.feedback;
  const bool highlightValid = f.highlightSlot >= 1 && f.highlightSlot < kEntitySlots;
  // The order matters: a pending grip completes first; a highlight at 2 with no grip ends it with
  // crossing points and a snapshot; no highlight selects; a highlight at 1 grabs only when a snap
  // mark is shown.
  if (editor.grip.gripState != kGripNone && highlightValid) {
    CompleteGripEdit(editor, point);
  } else if (f.highlightOn == 2) {
    f.highlightOn = 0;
    ComputeCrossPoints(editor.doc);
    WriteSnapshot(editor.doc);
  } else if (f.highlightOn == 0) {
    SelectAt(editor, point);
  } else if (f.snapMarkOn && highlightValid) {
    GrabGrip(editor, point);
  }
}

void GripMove(Editor& editor, Point point) {
  const GripState& g = editor.grip;
  Feedback& f = editor.feedback;
  switch (g.gripState) {
    case kGripCircleRadius:
      f.rubberRadius = Distance(g.gripCentre, point);
      break;
    case kGripArcStart:
      // The start grip's moving point is projected onto the circle here, while the end grip passes
      // the raw point.
      f.rubberArcPoints = {g.gripCentre, OnCircle(g.gripCentre, g.gripRadius, point), g.gripEnd};
      break;
    case kGripArcEnd:
      f.rubberArcPoints = {g.gripCentre, g.gripStart, point};
      break;
    default:
      break;
  }
}

}  // namespace zantor
