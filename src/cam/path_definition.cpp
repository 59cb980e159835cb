/*
 * Walks through defining one cutting path at a time, writing each answer into the document's path
 * arrays at row pathCount: a threading point, a cut-in point on an end point or on a full circle,
 * the compensation, and the first element, which sets the direction. state.pathStep records the
 * progress (1 awaits a threading point, 3 a cut-in, 4 a direction, 0 idle). CommitPath or
 * PathTypedDirectionPoint finish a row by incrementing pathCount, so every later write goes to the
 * next row. DefinePathFromClicks runs the clicked steps in order from one bundle of inputs.
 */
#include "cam/path_definition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "geometry/cam_tolerances.h"
#include "geometry/contour_tracing.h"
#include "geometry/element_codes.h"
#include "cam/end_point_queries.h"
#include "geometry/angles.h"
#include "geometry/reversal.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"
#include "model/path_table.h"
#include "model/edit_snapshot.h"
#include "platform/atomic_file.h"
#include "platform/whole_file.h"

namespace zantor {
namespace {

// Cut-in lookups search slots up to kScanTopSlot.
constexpr int32_t kCutInLastSlot = kScanTopSlot;
constexpr int32_t kDefaultOfferedCompensationUm = 100;
// 1.2345649 plus the nudge prints as 1.23457 rather than 1.23456.
constexpr double kDialogNudge = 0.0000045;   // the dialog's rounding of shown values
// A typed 0.0005 is stored as 0, while 0.001 is kept.
constexpr double kDialogZero = 0.0009;       // accepted values smaller than this become 0
const char kPromptThreadingPoint[] = "请输入穿丝点坐标:";
const char kPromptCutIn[] = "请输入轮廓上的入切点(如果切点在直线或圆弧上,先打断):";
const char kPromptTypedCutIn[] = "请输入轮廓上的入切点:";
const char kPromptDirection[] =
    "请定义加工方向(箭头方向为走丝方向,绿色线为加工第一段，点击左键确定方向,右键换另一方向）：";
const char kPromptTypedDirection[] = "请定义加工方向(点击鼠标左键确定)：";

// The row being defined is always pathCount, the next unused one.
int32_t Row(const Document& doc) { return doc.pathCount; }

Point CutInOf(const Document& doc) { return {doc.pathCutInX[Row(doc)], doc.pathCutInY[Row(doc)]}; }

void SetDirectionPoint(Document& doc, Point d) {
  const int32_t p = Row(doc);
  doc.pathDirX[p] = doc.pathDirX2[p] = d.x;
  doc.pathDirY[p] = doc.pathDirY2[p] = d.y;
}

bool IsFullCircle(const EntityRecord& e) {
  return IsArc(e.kind) && Distance(e.Start(), e.End()) < kSamePointDistance;
}

// A click near a full circle (stored start and end exactly equal) cuts in on it: the circle now starts
// and ends at the projected click and runs counter-clockwise. Returns the projected point.
std::optional<Point> CutInOnCircle(Document& doc, Point click) {
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    EntityRecord& e = doc.entities[slot];
    // Exact equality is required here, unlike IsFullCircle; only the first such circle in slot
    // order is taken.
    if (!IsArc(e.kind) || !(e.Start() == e.End())) continue;
    // The click must lie within kCircleCutInBand of the rim, measured along the radius.
    if (!(std::fabs(Distance(click, e.Centre()) - e.Radius()) < kCircleCutInBand)) continue;
    const double angle = Angle(e.Centre(), click);
    const Point q{e.geom[kCx] + e.Radius() * std::cos(angle), e.geom[kCy] + e.Radius() * std::sin(angle)};
    e.geom[kXs] = e.geom[kXe] = q.x;
    e.geom[kYs] = e.geom[kYe] = q.y;
    e.kind = EntityKind::ArcCcw;
    MarkEndPointsChanged(doc);
    return q;
  }
  return std::nullopt;
}

// The open path's contour is the one that begins or ends with the entity ending at the cut-in point;
// one that ends there is reversed so that it begins there.
void FindOpenContour(Document& doc, int32_t slot) {
  // Contours hold element codes, not slots.
  const int32_t code = ElementCode(doc, slot);
  for (size_t c = 0; c < doc.contours.size(); ++c) {
    auto& contour = doc.contours[c];
    if (contour.empty()) continue;
    // A contour that ends at this entity is reversed in place, in its order and in each entity's
    // direction, so the test below finds it starting there.
    if (contour.back() == code && contour.front() != code) {
      std::reverse(contour.begin(), contour.end());
      const ElementCodeMap codes(doc);
      for (int32_t each : contour)
        if (const int32_t s = codes.SlotOf(each); s > 0) ReverseEntity(doc, s);
    }
    if (contour.front() == code) {
      // Only the first match is recorded; with no match pathContour keeps its earlier value.
      doc.pathContour[Row(doc)] = static_cast<int32_t>(c);
      return;
    }
  }
}

// The other entity at the cut-in point that starts there (wantStart) or ends there.
int32_t OtherEntityAtCutIn(Document& doc, int32_t current, bool wantStart) {
  IndexLookup lookup(doc);
  for (const EndPointHit& hit : EndPointsAt(doc, lookup, CutInOf(doc), kCutInTolerance, kCutInLastSlot))
    if (hit.slot != current && hit.atEnd != wantStart) return hit.slot;
  return -1;
}

double ZeroSmall(double v) { return std::fabs(v) < kDialogZero ? 0.0 : v; }

// How far an element's far point leads towards d, as generation scores it.
double LeadTowards(const EntityRecord& e, Point cutIn, Point d) {
  // The score is how much nearer the far point is to d than to the cut-in. With the cut-in at
  // (0,0) and d at (20,0), a far point (10,0) scores 10 - 10 = 0 and (-10,0) scores 10 - 30 = -20.
  const Point far = Distance(e.Start(), cutIn) >= kCutInTolerance ? e.Start() : e.End();
  return Distance(far, cutIn) - Distance(far, d);
}

// Step 1 without its prompt: traces the contours for the first path and stores the threading point.
int32_t StoreThreadingPoint(Document& doc, PathDefinition& state, Point t) {
  // With no row reserved, nothing is stored.
  const int32_t p = ReserveNextPathRow(doc);
  if (p < 0) return -1;
  // Contours are split and oriented only before the first path; later paths reuse them with any
  // reversals already made.
  if (doc.pathCount == 0) {
    SplitShortContours(doc);
    OrientContours(doc);
  }
  doc.pathThreadX[p] = t.x;
  doc.pathThreadY[p] = t.y;
  // Every row starts closed; PathCutInPoint marks it open when a single entity ends at the cut-in.
  doc.pathOpen[p] = 0;
  state.pathStep = 3;
  return p;
}

}  // namespace

void StartPathDefinition(Document& doc, PathDefinition& state) {
  std::error_code ignored;
  // The file is removed on every call, errors ignored, even while a definition is in progress.
  std::filesystem::remove(doc.programDir / "work" / "tumcans.txt", ignored);
  doc.cutBackSlot = 0;
  // A definition in progress keeps its paths; only from step 0 are the paths cleared and the state
  // reset.
  if (state.pathStep != 0) return;
  ClearPathsAndSay(doc);
  state = {};
  doc.ui->PrintPrompt(kPromptThreadingPoint);
  state.pathStep = 1;
}

int32_t PathThreadingPoint(Document& doc, PathDefinition& state, Point t) {
  const int32_t p = StoreThreadingPoint(doc, state, t);
  if (p >= 0) doc.ui->PrintPrompt(kPromptCutIn);
  return p;
}

CutInResult PathCutInPoint(Document& doc, PathDefinition& state, Point click) {
  const int32_t p = Row(doc);
  Point cutIn = click;
  // A full circle counts as closed, because its start and end meet at the cut-in.
  size_t count = 2;
  if (const auto onCircle = CutInOnCircle(doc, click)) {
    cutIn = *onCircle;
  } else {
    IndexLookup lookup(doc);
    // The cut-in snaps to the nearest end point within kCutInTolerance.
    if (const auto snap = NearestEndPoint(doc, lookup, click, kCutInTolerance, kCutInLastSlot)) cutIn = snap->point;
    const std::vector<EndPointHit> ends = EndPointsAt(doc, lookup, cutIn, kCutInTolerance, kCutInLastSlot);
    count = ends.size();
    // Nothing is stored, and step 3 stays so another cut-in can be tried.
    if (count == 0) {
      doc.ui->MessageBox("提示", "请选择图段起末点,如果不是请打断.");
      state.pathStep = 3;
      return CutInResult::NotOnEndPoint;
    }
    if (count == 1) {
      doc.pathOpen[p] = 1;
      FindOpenContour(doc, ends[0].slot);
    }
  }
  doc.pathCutInX[p] = cutIn.x;
  doc.pathCutInY[p] = cutIn.y;
  // Two or more entities meeting at the point make a closed path.
  return count == 1 ? CutInResult::Open : CutInResult::Closed;
}

// This gives the number the dialog shows: 2.000004 plus the nudge is 2.0000085, which prints as
// 2.00001.
double CutInDialogValue(double value) {
  const double shown = value > 0 ? value + kDialogNudge : value < 0 ? value - kDialogNudge : value;
  char text[400];
  std::snprintf(text, sizeof text, "%.5lf", shown);
  return std::strtod(text, nullptr);
}

void AcceptCutInDialog(Document& doc, Point thread, Point cutIn) {
  const int32_t p = Row(doc);
  doc.pathThreadX[p] = ZeroSmall(thread.x);
  doc.pathThreadY[p] = ZeroSmall(thread.y);
  doc.pathCutInX[p] = ZeroSmall(cutIn.x);
  doc.pathCutInY[p] = ZeroSmall(cutIn.y);
}

void SetPathCompensation(Document& doc, double amountUm, int32_t side) {
  const int32_t p = Row(doc);
  // The side is also kept for the whole document as the current side.
  doc.currentOffsetSide = side;
  doc.pathOffsetUm[p] = amountUm;
  doc.pathOffsetSide[p] = side;
}

int32_t ShowPathDirection(Document& doc, PathDefinition& state) {
  doc.ui->PrintPrompt(kPromptDirection);
  IndexLookup lookup(doc);
  const std::vector<EndPointHit> ends = EndPointsAt(doc, lookup, CutInOf(doc), kCutInTolerance, kCutInLastSlot);
  // When no entity touches the cut-in, the step and the first element stay as they were.
  if (ends.empty()) return -1;
  const EntityRecord& first = doc.entities[ends[0].slot];
  // For an entity that ends at the cut-in, state 2 points at its start; otherwise state 1 points
  // at its end.
  state.pathDirState = ends[0].atEnd ? 2 : 1;
  state.firstElement = ends[0].slot;
  SetDirectionPoint(doc, ends[0].atEnd ? first.Start() : first.End());
  doc.ui->Repaint();
  state.pathStep = 4;
  return state.firstElement;
}

void SwapPathDirection(Document& doc, PathDefinition& state) {
  if (state.firstElement < 1) return;
  EntityRecord& current = doc.entities[state.firstElement];
  // A full circle has no other entity to switch to, so a swap flips it between counter-clockwise
  // and clockwise.
  if (IsFullCircle(current)) {
    current.kind = current.kind == EntityKind::ArcCcw ? EntityKind::ArcCw : EntityKind::ArcCcw;
  } else {
    // State 2 looks for an entity that starts at the cut-in, state 1 for one that ends there, so
    // each swap alternates the two states.
    const bool wantStart = state.pathDirState == 2;
    const int32_t other = OtherEntityAtCutIn(doc, state.firstElement, wantStart);
    // With no other entity, nothing changes and nothing is repainted.
    if (other < 0) return;
    const EntityRecord& e = doc.entities[other];
    state.pathDirState = wantStart ? 1 : 2;
    state.firstElement = other;
    SetDirectionPoint(doc, wantStart ? e.End() : e.Start());
  }
  doc.ui->Repaint();
}

void CommitPath(Document& doc, PathDefinition& state) {
  // Once pathCount is incremented, every write through Row goes to the next row.
  ++doc.pathCount;
  state.pathStep = 1;
  doc.ui->PrintPrompt("加工路径定义完成,请用加工预览检查.(如果是跳步模请输入下一步的穿丝点):");
  doc.ui->Repaint();
}

bool PathTypedThreadingPoint(Document& doc, PathDefinition& state, Point t, int32_t& row) {
  row = StoreThreadingPoint(doc, state, t);
  if (row < 0) return false;
  IndexLookup lookup(doc);
  // A point within kTypedOpenOutlinePoint of an end point returns true without the cut-in prompt;
  // row is set either way.
  if (NearestEndPoint(doc, lookup, t, kTypedOpenOutlinePoint, kHighestSlot - 1)) return true;
  doc.ui->PrintPrompt(kPromptTypedCutIn);
  return false;
}

void PathTypedCutInPoint(Document& doc, PathDefinition& state, Point c, double amountUm, int32_t side) {
  doc.pathCutInX[Row(doc)] = c.x;
  doc.pathCutInY[Row(doc)] = c.y;
  SetPathCompensation(doc, amountUm, side);
  doc.ui->PrintPrompt(kPromptTypedDirection);
  state.pathStep = 4;
}

void PathTypedDirectionPoint(Document& doc, PathDefinition& state, Point d) {
  SetDirectionPoint(doc, d);
  ++doc.pathCount;
  state.pathStep = 0;
  // Only the typed path writes an undo snapshot and goes back to step 0.
  WriteSnapshot(doc);
  doc.ui->MessageBox("提示", "加工路径定义完毕，请用加工预览检查!");
}

int32_t ReadOfferedCompensation(const Document& doc) {
  const auto text = ReadWholeFile(doc.programDir / "work" / "offset.txt");
  // A missing or empty file, or a first token that does not start with digits, gives 100; "12x"
  // reads 12.
  if (!text) return kDefaultOfferedCompensationUm;
  std::istringstream in(*text);
  std::string token;
  int32_t amount = 0;
  if (!(in >> token)) return kDefaultOfferedCompensationUm;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), amount);
  return error == std::errc() ? amount : kDefaultOfferedCompensationUm;
}

bool WriteOfferedCompensation(const Document& doc, int32_t amountUm) {
  return WriteFileAtomically(doc.programDir / "work" / "offset.txt", std::to_string(amountUm));
}

int32_t DefinePathFromClicks(Document& doc, PathDefinition& state, const PathClicks& clicks) {
  // An idle state clears earlier paths first; a definition in progress adds this path as the next
  // row.
  if (state.pathStep == 0) StartPathDefinition(doc, state);
  const int32_t row = PathThreadingPoint(doc, state, clicks.thread);
  // On either failure the threading point is already stored, and pathCount is unchanged.
  if (row < 0 || PathCutInPoint(doc, state, clicks.cutIn) == CutInResult::NotOnEndPoint) return -1;
  const Point thread{doc.pathThreadX[row], doc.pathThreadY[row]};
  const Point cutIn = CutInOf(doc);
  // The points go through the dialog's rounding and zeroing as if its values had been accepted
  // unchanged.
  AcceptCutInDialog(doc, {CutInDialogValue(thread.x), CutInDialogValue(thread.y)},
                    {CutInDialogValue(cutIn.x), CutInDialogValue(cutIn.y)});
  SetPathCompensation(doc, clicks.offsetUm, clicks.side);
  if (ShowPathDirection(doc, state) < 0) return -1;
  const EntityRecord& first = doc.entities[state.firstElement];
  // The other entity at the cut-in replaces the first element only if its far point leads further
  // towards the direction point; equal scores keep the first.
  if (clicks.direction && !IsFullCircle(first)) {
    const int32_t other = OtherEntityAtCutIn(doc, state.firstElement, state.pathDirState == 2);
    if (other > 0 && LeadTowards(doc.entities[other], cutIn, *clicks.direction) >
                         LeadTowards(first, cutIn, *clicks.direction))
      SwapPathDirection(doc, state);
  }
  CommitPath(doc, state);
  return row;
}

}  // namespace zantor
