// GeneratePath and the steps it shares with multi-pass generation: place the cut-in point on the outline,
// choose the first element, follow the outline, then offset and join it for a single pass.
#include "cam/generate_path.h"

#include <algorithm>
#include <optional>

#include "geometry/cam_tolerances.h"
#include "cam/compensation.h"
#include "cam/contour_check.h"
#include "geometry/contour_tracing.h"
#include "geometry/element_codes.h"
#include "cam/end_point_queries.h"
#include "geometry/entity_pieces.h"
#include "cam/next_element.h"
#include "cam/path_clearance.h"
#include "cam/pass_generation.h"
#include "cam/work_table.h"
#include "geometry/entity_measures.h"
#include "geometry/intersections.h"
#include "geometry/reversal.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int32_t kCutInLastSlot = kScanTopSlot;  // cut-in look-ups stop below the axes
const char kCaptionWarning[] = "警告";
const char kDuplicateElements[] = "图形中存在相同图素,请检查.";
const char kBadCutIn[] = "入切点错误，请重新定义加工路径";

void CopyPathPoints(Document& doc, int32_t from, int32_t to) {
  doc.pathThreadX[to] = doc.pathThreadX[from];
  doc.pathThreadY[to] = doc.pathThreadY[from];
  doc.pathCutInX[to] = doc.pathCutInX[from];
  doc.pathCutInY[to] = doc.pathCutInY[from];
  doc.pathDirX[to] = doc.pathDirX[from];
  doc.pathDirY[to] = doc.pathDirY[from];
  doc.pathDirX2[to] = doc.pathDirX2[from];
  doc.pathDirY2[to] = doc.pathDirY2[from];
}

Point CutIn(const Document& doc) { return {doc.pathCutInX[kScratchPathRow], doc.pathCutInY[kScratchPathRow]}; }

void SetCutIn(Document& doc, Point p) {
  doc.pathCutInX[kScratchPathRow] = p.x;
  doc.pathCutInY[kScratchPathRow] = p.y;
}

bool FailBadCutIn(Document& doc) {
  doc.pathCount = 0;
  doc.ui->MessageBox(kCaptionWarning, kBadCutIn);
  return false;
}

// Overlapping elements: paths cleared, the element shown, then the contour check with its report.
bool FailDuplicate(Document& doc, EndPointLookup& lookup, int32_t slot) {
  doc.pathCount = 0;
  doc.badElements = {slot};
  doc.ui->MessageBox(kCaptionWarning, kDuplicateElements);
  CheckContours(doc);
  lookup.EntitiesChanged();
  return false;
}

// Splits the entity at x (a point on it) so that an entity ends there, and returns where the cut-in point
// goes: x, or the start of an arc that starts too close to x to be split.
std::optional<Point> SplitAtCutIn(Document& doc, int32_t slot, Point x) {
  const EntityRecord e = doc.entities[slot];
  if (e.kind == EntityKind::Line && Distance(e.Start(), e.End()) <= kShortLineNoSplit) {
    doc.entities[slot].geom[kXe] = x.x;
    doc.entities[slot].geom[kYe] = x.y;
    return x;
  }
  const double startNear = e.kind == EntityKind::Line ? kSamePointDistance : kArcSplitStart;
  if (!(Distance(e.Start(), x) > startNear)) return e.kind == EntityKind::Line ? x : e.Start();
  if (!(Distance(x, e.End()) < kSamePointDistance)) {  // a shorter remainder is not kept
    ElementRecord rest = e.Element();
    rest.geom[kXs] = x.x;
    rest.geom[kYs] = x.y;
    if (AddPiece(doc, rest, slot) < 0) return std::nullopt;
  }
  doc.entities[slot].geom[kXe] = x.x;
  doc.entities[slot].geom[kYe] = x.y;
  return x;
}

// The cut-in point lies off the outline: the line through the threading point and the cut-in point meets
// the entities; the crossing nearest the cut-in point becomes the cut-in point, its entity split there.
bool ProjectCutIn(Document& doc, EndPointLookup& lookup) {
  const Point thread{doc.pathThreadX[kScratchPathRow], doc.pathThreadY[kScratchPathRow]};
  const Point cutIn = CutIn(doc);
  const ElementRecord leadIn = LineElement(thread, cutIn);
  int32_t bestSlot = 0;
  Point best;
  double bestDistance = 0.0;
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied()) continue;
    const Intersection crossing = IntersectEntities(leadIn, e.Element());
    for (int32_t k = 0; k < crossing.count; ++k) {
      const Point x = crossing.points[k];
      const double d = Distance(x, cutIn);
      if (PointOnEntity(e.Element(), x) && (bestSlot == 0 || d < bestDistance)) {
        bestSlot = slot;
        best = x;
        bestDistance = d;
      }
    }
  }
  if (bestSlot == 0) return FailBadCutIn(doc);
  const std::optional<Point> placed = SplitAtCutIn(doc, bestSlot, best);
  lookup.EntitiesChanged();
  if (!placed) {  // the drawing could not take the split piece; the paths stay defined
    doc.ui->MessageBox(kCaptionWarning, kBadCutIn);
    return false;
  }
  SetCutIn(doc, *placed);
  return true;
}

// The far point of an element at the cut-in point: its start unless that is at the cut-in point.
Point FarPoint(const EntityRecord& e, Point cutIn) {
  return Distance(e.Start(), cutIn) >= kCutInTolerance ? e.Start() : e.End();
}

// Of two elements at the cut-in point, the one leading towards the direction point (the second on a tie).
int32_t ChooseFirst(const Document& doc, int32_t a, int32_t b, Point cutIn) {
  const Point dir{doc.pathDirX[kScratchPathRow], doc.pathDirY[kScratchPathRow]};
  auto score = [&](int32_t slot) {
    const Point far = FarPoint(doc.entities[slot], cutIn);
    return Distance(far, cutIn) - Distance(far, dir);
  };
  return score(a) > score(b) ? a : b;
}

// The contour holding the first element (or, when it is a new piece, another element of the outline)
// is rewritten in cutting order; a table holding none of them is left alone.
void RewriteContour(Document& doc, const std::vector<int32_t>& slots) {
  std::vector<int32_t> codes;
  codes.reserve(slots.size());
  for (int32_t slot : slots) codes.push_back(ElementCode(doc, slot));
  auto holds = [&](int32_t code) {
    return std::find_if(doc.contours.begin(), doc.contours.end(), [code](const std::vector<int32_t>& c) {
      return std::find(c.begin(), c.end(), code) != c.end();
    });
  };
  auto contour = holds(codes.front());
  for (size_t k = 1; contour == doc.contours.end() && k < codes.size(); ++k) contour = holds(codes[k]);
  if (contour != doc.contours.end()) *contour = std::move(codes);
}

// Offsets of a single pass: d for every element, or the amount of the last special segment it matches,
// both taken to the path's side.
std::vector<OutlineElement> SinglePassElements(const Document& doc, const PathOutline& outline, double sideSign,
                                               double d) {
  struct Special {
    Point start, end;
    double offset;
  };
  std::vector<Special> specials;
  if (!doc.specialCodes.empty()) {
    const ElementCodeMap codes(doc);
    for (size_t k = 0; k < doc.specialCodes.size() && k < doc.specialOffsetUm.size(); ++k) {
      const int32_t slot = codes.SlotOf(doc.specialCodes[k]);
      if (slot < 1) continue;
      const EntityRecord& s = doc.entities[slot];
      specials.push_back({s.Start(), s.End(), sideSign * doc.specialOffsetUm[k] / 1000.0});
    }
  }
  std::vector<OutlineElement> elements;
  elements.reserve(outline.slots.size());
  for (int32_t slot : outline.slots) {
    const EntityRecord& e = doc.entities[slot];
    double offset = d;
    for (const Special& s : specials) {
      const bool forward = Distance(e.Start(), s.start) + Distance(e.End(), s.end) < kSpecialSegmentMatch;
      const bool backward = Distance(e.Start(), s.end) + Distance(e.End(), s.start) < kSpecialSegmentMatch;
      if (forward || backward) offset = s.offset;
    }
    elements.push_back({e.Element(), slot, offset});
  }
  return elements;
}

int32_t GenerateSinglePass(Document& doc, int32_t p, const PathOutline& outline) {
  const double sideSign = doc.pathOffsetSide[p] == 0 ? -1.0 : 1.0;
  const double d = sideSign * doc.pathOffsetUm[p] / 1000.0;
  const std::vector<OutlineElement> elements = SinglePassElements(doc, outline, sideSign, d);
  const std::vector<CompensatedElement> path = CompensateOutline(doc, elements, outline.closed, JoinRule::Generation);
  if (path.empty() || !CheckClearance(doc, elements, path) || !WriteWork(doc, FirstFreeWorkIndex(doc), path))
    return -1;
  // The row keeps the cut-in point on the outline: at a sharp corner the compensated start lies too far
  // from the corner to be snapped back, and generating again would cut in somewhere else.
  CopyPathPoints(doc, kScratchPathRow, p);
  return 1;
}

}  // namespace

bool FindPathOutline(Document& doc, EndPointLookup& lookup, PathOutline& outline) {
  outline = {};
  if (const auto snap = NearestEndPoint(doc, lookup, CutIn(doc), kCutInSnapRadius, kCutInLastSlot))
    SetCutIn(doc, snap->point);
  else if (!ProjectCutIn(doc, lookup))
    return false;
  const Point cutIn = CutIn(doc);
  const std::vector<EndPointHit> ends = EndPointsAt(doc, lookup, cutIn, kCutInTolerance, kCutInLastSlot);
  if (ends.size() > 2) return FailDuplicate(doc, lookup, ends[2].slot);
  if (ends.empty()) return FailBadCutIn(doc);
  doc.pathEntryKind = ends.size() == 2 ? 1 : 2;
  const int32_t first = ends.size() == 2 ? ChooseFirst(doc, ends[0].slot, ends[1].slot, cutIn) : ends[0].slot;
  if (Distance(doc.entities[first].End(), cutIn) < kCutInTolerance) ReverseEntity(doc, first);

  std::vector<uint8_t> taken(kEntitySlots, 0);
  outline.slots.push_back(first);
  taken[first] = 1;
  for (int32_t next = NextElement(doc, lookup, first); next != -1; next = NextElement(doc, lookup, next)) {
    if (next == first) {
      outline.closed = true;
      break;
    }
    if (taken[next]) return FailDuplicate(doc, lookup, next);
    if (static_cast<int32_t>(outline.slots.size()) == kWorkCapacity) {
      ShowPathTooLong(doc);
      return false;
    }
    taken[next] = 1;
    outline.slots.push_back(next);
  }
  RewriteContour(doc, outline.slots);
  return true;
}

bool TracePathOutline(Document& doc, int32_t p, EndPointLookup& lookup, PathOutline& outline) {
  if (p < 0 || p >= kMaxPaths) return false;
  doc.currentOffsetSide = doc.pathOffsetSide[p];
  if (doc.cutBackSlot != 0) doc.punchDieMode = 1;
  if (doc.pathCount == 1 && doc.pathOpen[p] == 0 && doc.punchDieMode == 1 && doc.cutBackSlot == 0) {
    doc.ui->MessageBox("提示!", "没有定义反切位置!");
    return false;
  }
  CopyPathPoints(doc, p, kScratchPathRow);
  return FindPathOutline(doc, lookup, outline);
}

int32_t GenerateAlongOutline(Document& doc, int32_t p, const PathOutline& outline, EndPointLookup& lookup) {
  if (doc.punchDieMode != 0) return GeneratePasses(doc, p, outline, lookup);
  return GenerateSinglePass(doc, p, outline);
}

int32_t GeneratePath(Document& doc, int32_t p, EndPointLookup& lookup) {
  if (p < 0 || p >= kMaxPaths) return -1;
  GenerationRun run(doc);
  PathOutline outline;
  if (!TracePathOutline(doc, p, lookup, outline)) return -1;
  return GenerateAlongOutline(doc, p, outline, lookup);
}

int32_t GeneratePath(Document& doc, int32_t p) {
  GenerationRun run(doc);
  IndexLookup lookup(doc);
  return GeneratePath(doc, p, lookup);
}

int32_t OffsetWholeContour(Document& doc, int32_t c, double amountUm) {
  if (c < 0 || c >= static_cast<int32_t>(doc.contours.size())) return -1;
  const ElementCodeMap codes(doc);
  std::vector<int32_t> slots;
  for (int32_t code : doc.contours[c])
    if (const int32_t slot = codes.SlotOf(code); slot > 0) slots.push_back(slot);
  if (slots.empty()) return -1;
  if (static_cast<int32_t>(slots.size()) > kWorkCapacity) {
    ShowPathTooLong(doc);
    return -1;
  }
  auto touches = [&](Point p, const EntityRecord& e) {
    return WithinManhattan(p, e.Start(), kOrientTolerance) || WithinManhattan(p, e.End(), kOrientTolerance);
  };
  for (size_t j = 0; j + 1 < slots.size(); ++j) {
    if (touches(doc.entities[slots[j]].Start(), doc.entities[slots[j + 1]])) ReverseEntity(doc, slots[j]);
    if (touches(doc.entities[slots[j + 1]].End(), doc.entities[slots[j]])) ReverseEntity(doc, slots[j + 1]);
  }
  const double d = (doc.currentOffsetSide == 0 ? -1.0 : 1.0) * amountUm / 1000.0;
  std::vector<OutlineElement> elements;
  for (int32_t slot : slots) elements.push_back({doc.entities[slot].Element(), slot, d});
  const bool closed = slots.size() > 1 &&
                      Distance(doc.entities[slots.back()].End(), doc.entities[slots.front()].Start()) < kChainTolerance;
  const std::vector<CompensatedElement> path = CompensateOutline(doc, elements, closed, JoinRule::WholeContour);
  if (path.empty() || !WriteWork(doc, 1, path)) return -1;
  return 1;
}

}  // namespace zantor
