#include "cam/correspondence.h"

#include <algorithm>
#include <memory>

#include "cam/upper_lower.h"
#include "geometry/element_fractions.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_pieces.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

bool Near(Point p, Point q) { return Distance(p, q) < kSamePointDistance; }

// A vertex this close (along the contour) to a place to split is used instead.
constexpr double kMatchVertexSlack = 0.01;
// Contours shorter than this have no fractions to match.
constexpr double kShortestMatchedContour = 0.001;

double WalkLength(const std::vector<ElementRecord>& table, const std::vector<RunningElement>& walk) {
  double length = 0.0;
  for (const RunningElement& r : walk) length += EntityLength(table[r.slot]);
  return length;
}

// Fractions of the contour length at which the walk's vertices lie, the start and end excluded.
std::vector<double> VertexFractions(const std::vector<ElementRecord>& table, const std::vector<RunningElement>& walk) {
  const double total = WalkLength(table, walk);
  std::vector<double> fractions;
  double walked = 0.0;
  for (size_t k = 0; k + 1 < walk.size(); ++k) {
    walked += EntityLength(table[walk[k].slot]);
    fractions.push_back(walked / total);
  }
  return fractions;
}

// Splits the contour of the entity table that starts at `start` (updated when the start element is split
// behind the start point) at each of the ascending fractions of its length, in one walk. A place within
// kMatchVertexSlack of a vertex or of another place is not split. False when the table is full.
bool SplitAtFractions(Document& doc, int32_t& start, Point at, const std::vector<double>& fractions) {
  RecomputeNextSlot(doc);  // pieces go after the drawing, so that no slot of the walk moves
  const std::vector<ElementRecord> table = EntityElements(doc);
  const std::vector<RunningElement> walk = WalkContour(table, start, at);
  const double total = WalkLength(table, walk);
  size_t next = 0;
  double walked = 0.0;
  for (const RunningElement& r : walk) {
    const ElementRecord e = table[r.slot];
    const double length = EntityLength(e);
    std::vector<double> cuts;  // fractions of e in its stored direction
    for (; next < fractions.size() && fractions[next] * total < walked + length + kMatchVertexSlack; ++next) {
      const double l = fractions[next] * total - walked;
      if (l > kMatchVertexSlack && length - l > kMatchVertexSlack) cuts.push_back(r.reversed ? 1.0 - l / length : l / length);
    }
    walked += length;
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(),
                           [length](double a, double b) { return (b - a) * length <= kMatchVertexSlack; }),
               cuts.end());
    if (cuts.empty()) continue;
    int32_t followed = r.slot;
    int32_t last = r.slot;
    for (size_t k = 0; k < cuts.size(); ++k) {
      last = AddPiece(doc, PieceBetween(e, cuts[k], k + 1 < cuts.size() ? cuts[k + 1] : 1.0), followed);
      if (last < 0) return false;
    }
    doc.entities[followed].geom = PieceBetween(e, 0.0, cuts.front()).geom;
    if (r.slot == start) start = r.reversed ? last : followed;  // a reversed start runs from its far end
  }
  return true;
}

// MatchCorrespondence with the lower contour in the entity table.
bool MatchLowerAndUpper(Document& doc) {
  const Point lowerAt{doc.lowerStartX, doc.lowerStartY}, upperAt{doc.upperStartX, doc.upperStartY};
  const std::vector<RunningElement> lowerWalk = WalkContour(EntityElements(doc), doc.lowerStartSlot, lowerAt);
  const std::vector<RunningElement> upperWalk = WalkContour(doc.inactive, doc.upperStartSlot, upperAt);
  if (lowerWalk.empty() || upperWalk.empty() || !(WalkLength(EntityElements(doc), lowerWalk) > kShortestMatchedContour) ||
      !(WalkLength(doc.inactive, upperWalk) > kShortestMatchedContour)) {
    doc.ui->MessageBox("提示", kNoCorrespondenceStart);
    return false;
  }
  const std::vector<double> upperVertices = VertexFractions(doc.inactive, upperWalk);
  const std::vector<double> lowerVertices = VertexFractions(EntityElements(doc), lowerWalk);
  if (!SplitAtFractions(doc, doc.lowerStartSlot, lowerAt, upperVertices)) return false;
  SwapContours(doc);
  const bool split = SplitAtFractions(doc, doc.upperStartSlot, upperAt, lowerVertices);
  SwapContours(doc);
  if (!split) return false;
  doc.upperPairing = static_cast<int32_t>(UpperPairing::ByWalk);
  doc.upperSourceKey = UpperSourceKey(doc, UpperPairing::ByWalk, 0);
  return true;
}

}  // namespace

const char kNoCorrespondenceStart[] = "没有指定对应起点!";

bool MatchCorrespondence(Document& doc) {
  // Matched on a copy, so that a table that fills up leaves both contours as they were.
  auto copy = std::make_unique<Document>(doc);
  copy->snapshotWriter = nullptr;
  bool matched = false;
  {
    LowerContourInEditor lower(*copy);
    matched = MatchLowerAndUpper(*copy);
  }
  if (matched) {
    copy->snapshotWriter = doc.snapshotWriter;
    doc = std::move(*copy);
  }
  return matched;
}

std::vector<ElementRecord> EntityElements(const Document& doc) {
  std::vector<ElementRecord> table(kEntitySlots);
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) table[slot] = doc.entities[slot].Element();
  return table;
}

bool StartPointValid(const std::vector<ElementRecord>& table, int32_t slot, Point at) {
  if (slot < 1 || slot > kMaxEntitySlot || slot >= static_cast<int32_t>(table.size())) return false;
  const ElementRecord& e = table[slot];
  return e.kind != EntityKind::Empty && (Near(e.Start(), at) || Near(e.End(), at));
}

std::vector<RunningElement> WalkContour(const std::vector<ElementRecord>& table, int32_t start, Point at) {
  std::vector<RunningElement> walk;
  if (!StartPointValid(table, start, at)) return walk;
  // Every end point by x, so that the elements at a point are found without scanning the table.
  struct End {
    double x;
    int32_t slot;
    bool isEnd;
  };
  std::vector<End> ends;
  const int32_t top = std::min<int32_t>(kMaxEntitySlot, static_cast<int32_t>(table.size()) - 1);
  for (int32_t slot = 1; slot <= top; ++slot) {
    if (table[slot].kind == EntityKind::Empty) continue;
    ends.push_back({table[slot].Start().x, slot, false});
    ends.push_back({table[slot].End().x, slot, true});
  }
  std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.x < b.x; });
  // The lowest slot other than `current` with an end point at p; its start point wins over its end.
  auto follower = [&](Point p, int32_t current) {
    RunningElement best{0, false};
    auto it = std::lower_bound(ends.begin(), ends.end(), p.x - kSamePointDistance,
                               [](const End& e, double x) { return e.x < x; });
    for (; it != ends.end() && it->x <= p.x + kSamePointDistance; ++it) {
      if (it->slot == current) continue;
      const ElementRecord& e = table[it->slot];
      if (!Near(it->isEnd ? e.End() : e.Start(), p)) continue;
      const bool reversed = it->isEnd && !Near(e.Start(), p);
      if (best.slot == 0 || it->slot < best.slot || (it->slot == best.slot && !reversed)) best = {it->slot, reversed};
    }
    return best;
  };
  std::vector<uint8_t> seen(table.size(), 0);
  RunningElement current{start, !Near(table[start].Start(), at) && Near(table[start].End(), at)};
  while (true) {
    walk.push_back(current);
    seen[current.slot] = 1;
    const ElementRecord& e = table[current.slot];
    const RunningElement next = follower(current.reversed ? e.Start() : e.End(), current.slot);
    if (next.slot == 0 || next.slot == start || seen[next.slot]) break;
    current = next;
  }
  return walk;
}

}  // namespace zantor
