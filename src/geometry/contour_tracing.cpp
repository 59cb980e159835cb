// Tracing works on adjacency lists found through the end-point index, then grows each chain exactly as
// the slot-by-slot scan does: from the current last element, the lowest touching slot after the scan
// position, whole scans repeated until one appends nothing.
#include "geometry/contour_tracing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/cam_tolerances.h"
#include "geometry/element_codes.h"
#include "geometry/entity_pieces.h"
#include "geometry/angles.h"
#include "geometry/reversal.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int32_t kTraceTopSlot = 9781;  // the program's temporary entities live above it
const char kTooManyContours[] = "轮廓太多!";

int32_t HighestTracedSlot(const Document& doc) {
  int32_t n = kTraceTopSlot;
  while (n >= 1 && !doc.entities[n].Occupied()) --n;
  return n;
}

// Occupied slots 1..n other than `slot` that touch it, ascending.
void TouchingSlots(const Document& doc, EndPointLookup& lookup, int32_t slot, int32_t n,
                   std::vector<int32_t>& out) {
  out.clear();
  for (Point p : {doc.entities[slot].Start(), doc.entities[slot].End()}) {
    for (int32_t other : lookup.Near(p, kMaxTouchTolerance))
      if (other != slot && other <= n && EntitiesTouch(doc, slot, other) == 1) out.push_back(other);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

// The chain of contour `first` grown from its last element: the lowest unused touching slot at or after
// the scan position, until a whole scan appends nothing.
std::vector<int32_t> GrowChain(int32_t first, const std::vector<std::vector<int32_t>>& touching,
                               std::vector<uint8_t>& used, std::vector<int32_t>& freeNeighbours) {
  std::vector<int32_t> chain{first};
  auto take = [&](int32_t slot) {
    used[slot] = 1;
    for (int32_t other : touching[slot]) --freeNeighbours[other];
  };
  take(first);
  int32_t position = 1;
  bool appendedThisScan = false;
  while (true) {
    const auto& candidates = touching[chain.back()];
    auto next = std::find_if(candidates.begin(), candidates.end(),
                             [&](int32_t s) { return s >= position && !used[s]; });
    if (next != candidates.end()) {
      chain.push_back(*next);
      take(*next);
      position = *next + 1;
      appendedThisScan = true;
    } else if (appendedThisScan) {
      position = 1;
      appendedThisScan = false;
    } else {
      return chain;
    }
  }
}

// Point on the arc's circle at the given angle.
Point OnCircle(const EntityRecord& arc, double angle) {
  return {arc.geom[kCx] + arc.Radius() * std::cos(angle), arc.geom[kCy] + arc.Radius() * std::sin(angle)};
}

// True when the next store opens its slot by moving entities up (nextSlot is not above the content).
bool StoreMovesSlots(const Document& doc) {
  return doc.nextSlot >= 1 && doc.nextSlot <= kMaxEntitySlot && doc.entities[doc.nextSlot].Occupied();
}

// Splits the element at its middle: the first half is added to the drawing as a new line (a new arc
// takes the second half) and the stored element keeps the rest. False when nothing could be added;
// `slot` follows the element if it moved.
bool SplitAtMiddle(Document& doc, int32_t& slot) {
  const EntityRecord e = doc.entities[slot];
  ElementRecord piece = e.Element();
  Point middle;
  if (e.kind == EntityKind::Line) {
    middle = 0.5 * (e.Start() + e.End());
    piece.geom[kXe] = middle.x;
    piece.geom[kYe] = middle.y;
  } else if (Distance(e.Start(), e.End()) > kSamePointDistance) {
    double startAngle = Angle(e.Centre(), e.Start());
    double endAngle = Angle(e.Centre(), e.End());
    if (e.kind == EntityKind::ArcCcw && endAngle < startAngle) endAngle += kTwoPi;
    if (e.kind == EntityKind::ArcCw && endAngle > startAngle) startAngle += kTwoPi;
    middle = OnCircle(e, 0.5 * (startAngle + endAngle));
    piece.geom[kXs] = middle.x;
    piece.geom[kYs] = middle.y;
  } else {
    return false;  // a full circle stays whole
  }
  if (AddPiece(doc, piece, slot) < 0) return false;
  EntityRecord& stored = doc.entities[slot];
  const int32_t moved = e.kind == EntityKind::Line ? kXs : kXe;
  stored.geom[moved] = middle.x;
  stored.geom[moved + 1] = middle.y;
  return true;
}

bool NearEither(Point p, const EntityRecord& e, double tolerance) {
  return Distance(p, e.Start()) < tolerance || Distance(p, e.End()) < tolerance;
}

void OrientClosed(Document& doc, const std::vector<int32_t>& slots) {
  const auto& ent = doc.entities;
  const size_t size = slots.size();
  if (NearEither(ent[slots[0]].End(), ent[slots[size - 1]], kOrientTolerance)) ReverseEntity(doc, slots[0]);
  for (size_t k = 1; k < size; ++k) {
    const EntityRecord& previous = ent[slots[k - 1]];
    const EntityRecord& next = ent[slots[k + 1 < size ? k + 1 : 0]];
    if (NearEither(ent[slots[k]].End(), previous, kOrientClosedTolerance)) ReverseEntity(doc, slots[k]);
    if (NearEither(ent[slots[k]].Start(), next, kOrientClosedTolerance)) ReverseEntity(doc, slots[k]);
    if (k + 1 == size && !NearEither(ent[slots[k]].End(), ent[slots[0]], kOrientClosedTolerance) &&
        Distance(ent[slots[k]].End(), previous.End()) < kOrientClosedTolerance)
      ReverseEntity(doc, slots[k]);
  }
}

void OrientOpen(Document& doc, const std::vector<int32_t>& slots) {
  const auto& ent = doc.entities;
  for (size_t j = 0; j + 1 < slots.size(); ++j) {
    if (NearEither(ent[slots[j]].Start(), ent[slots[j + 1]], kOrientTolerance)) ReverseEntity(doc, slots[j]);
    if (!(Distance(ent[slots[j + 1]].Start(), ent[slots[j]].End()) < kOrientTolerance))
      ReverseEntity(doc, slots[j + 1]);
  }
}

}  // namespace

double TouchTolerance(const EntityRecord& e) {
  struct Band {
    double radiusAbove;
    double tolerance;
  };
  static constexpr Band kArcBands[] = {{60000, kMaxTouchTolerance}, {50000, 0.006}, {40000, 0.005},
                                       {30000, 0.004},              {20000, 0.003}, {10000, 0.002}};
  if (e.kind == EntityKind::Line) return 0.001;
  for (const Band& band : kArcBands)
    if (e.Radius() > band.radiusAbove) return band.tolerance;
  return 0.001;
}

bool WithinManhattan(Point p, Point q, double tolerance) {
  return std::fabs(p.x - q.x) + std::fabs(p.y - q.y) < tolerance;
}

int32_t EntitiesTouch(const Document& doc, int32_t a, int32_t b) {
  if (a < 1 || b < 1 || a > kHighestSlot || b > kHighestSlot) return -1;
  const EntityRecord& ea = doc.entities[a];
  const EntityRecord& eb = doc.entities[b];
  const double tolerance = std::max(TouchTolerance(ea), TouchTolerance(eb));
  for (Point pa : {ea.Start(), ea.End()})
    for (Point pb : {eb.Start(), eb.End()})
      if (WithinManhattan(pa, pb, tolerance)) return 1;
  return -1;
}

int32_t TraceContours(Document& doc, EndPointLookup& lookup) {
  doc.contours.clear();
  const int32_t n = HighestTracedSlot(doc);
  std::vector<std::vector<int32_t>> touching(n + 1);
  std::vector<int32_t> freeNeighbours(n + 1, 0);
  std::vector<uint8_t> used(n + 1, 0);
  for (int32_t slot = 1; slot <= n; ++slot) {
    if (!doc.entities[slot].Occupied()) {
      used[slot] = 1;
      continue;
    }
    TouchingSlots(doc, lookup, slot, n, touching[slot]);
    freeNeighbours[slot] = static_cast<int32_t>(touching[slot].size());
  }
  while (true) {
    int32_t start = 0, loopStart = 0;
    for (int32_t slot = 1; slot <= n && start == 0; ++slot) {
      if (used[slot]) continue;
      if (freeNeighbours[slot] < 2) start = slot;
      else if (loopStart == 0) loopStart = slot;
    }
    if (start == 0) start = loopStart;
    if (start == 0) break;
    std::vector<int32_t> chain = GrowChain(start, touching, used, freeNeighbours);
    for (int32_t& slot : chain) slot = ElementCode(doc, slot);
    doc.contours.push_back(std::move(chain));
    if (static_cast<int32_t>(doc.contours.size()) == kContourCapacity) {
      doc.ui->MessageBox("提示", kTooManyContours);
      break;
    }
  }
  return static_cast<int32_t>(doc.contours.size());
}

int32_t TraceContours(Document& doc) {
  IndexLookup lookup(doc);
  return TraceContours(doc, lookup);
}

int32_t SplitShortContours(Document& doc) {
  int32_t count = TraceContours(doc);
  bool split = false;
  const ElementCodeMap codes(doc);
  bool slotsMoved = false;  // a store that moves entities up outdates the map
  for (const auto& contour : doc.contours) {
    if (contour.empty() || contour.size() >= 3) continue;
    int32_t slot = slotsMoved ? SlotOfElementCode(doc, contour[0]) : codes.SlotOf(contour[0]);
    if (slot < 1) continue;
    for (size_t pieces = contour.size(); pieces < 3; ++pieces) {
      slotsMoved = slotsMoved || StoreMovesSlots(doc);
      if (!SplitAtMiddle(doc, slot)) break;
      split = true;
    }
  }
  if (split) {
    MarkEndPointsChanged(doc);
    count = TraceContours(doc);
  }
  return count;
}

void OrientContours(Document& doc) {
  ElementCodeMap codes(doc);
  for (const auto& contour : doc.contours) {
    std::vector<int32_t> slots;
    for (int32_t code : contour)
      if (const int32_t slot = codes.SlotOf(code); slot > 0) slots.push_back(slot);
    if (slots.size() < 2) continue;
    if (slots.size() > 2 && EntitiesTouch(doc, slots.front(), slots.back()) == 1)
      OrientClosed(doc, slots);
    else
      OrientOpen(doc, slots);
  }
}

}  // namespace zantor
