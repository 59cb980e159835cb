#include "cam/correspondence.h"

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

// Splits the contour of the entity table that starts at `start` (updated when the start element moves or
// is split behind the start point) at each fraction of its length. False when the table is full.
bool SplitAtFractions(Document& doc, int32_t& start, Point at, const std::vector<double>& fractions) {
  for (double fraction : fractions) {
    const std::vector<ElementRecord> table = EntityElements(doc);
    const std::vector<RunningElement> walk = WalkContour(table, start, at);
    const double target = fraction * WalkLength(table, walk);
    double walked = 0.0;
    for (const RunningElement& r : walk) {
      const ElementRecord e = table[r.slot];
      const double length = EntityLength(e);
      if (walked + length <= target - kMatchVertexSlack) {
        walked += length;
        continue;
      }
      const double l = target - walked;
      if (l > kMatchVertexSlack && length - l > kMatchVertexSlack) {
        const double f = r.reversed ? 1.0 - l / length : l / length;
        ElementRecord rest = PieceBetween(e, f, 1.0);
        const ElementRecord kept = PieceBetween(e, 0.0, f);
        const bool startBehind = r.slot == start && r.reversed;  // the start point is on the piece split off
        int32_t followed = r.slot;
        const int32_t added = AddPiece(doc, rest, followed);
        if (added < 0) return false;
        doc.entities[followed].geom = kept.geom;
        if (startBehind) start = added;
        else if (start == r.slot) start = followed;
      }
      break;
    }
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
  std::vector<uint8_t> seen(table.size(), 0);
  RunningElement current{start, !Near(table[start].Start(), at) && Near(table[start].End(), at)};
  const int32_t top = std::min<int32_t>(kMaxEntitySlot, static_cast<int32_t>(table.size()) - 1);
  while (true) {
    walk.push_back(current);
    seen[current.slot] = 1;
    const ElementRecord& e = table[current.slot];
    const Point end = current.reversed ? e.Start() : e.End();
    RunningElement next{0, false};
    for (int32_t slot = 1; slot <= top && next.slot == 0; ++slot) {
      if (slot == current.slot || table[slot].kind == EntityKind::Empty) continue;
      if (Near(table[slot].Start(), end)) next = {slot, false};
      else if (Near(table[slot].End(), end)) next = {slot, true};
    }
    if (next.slot == 0 || next.slot == start || seen[next.slot]) break;
    current = next;
  }
  return walk;
}

}  // namespace zantor
