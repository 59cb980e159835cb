// Entity and point table operations. Content lives in slots 1..kMaxEntitySlot; the working slots above
// it are written directly by the operations that use them and are never chosen by a store.
#include "model/entity_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zantor {
namespace {

// Measured as |dx| + |dy|: end points (0, 0) and (0.00005, 0.00005) sum to 0.0001 and are refused.
constexpr double kDegenerateLineManhattan = 0.0001;  // |dx| + |dy| at or below this is no line
// Compared as Euclidean length, so a line stored with dx = dy = 0.00006 (sum 0.00012, length about
// 0.000085) passes AddLine but is dropped by compaction.
constexpr double kZeroLengthLine = 0.0001;           // compaction drops lines shorter than this
constexpr double kMinRefsCircleRadius = 0.001;       // AddCircleWithRefs ignores the radius setting
const char kTableFullMessage[] = "图段太多!";

// Lines have their own label series; both arc directions share the arc series.
std::array<int32_t, kLabelNumbers>& SeriesOf(Document& doc, EntityKind kind) {
  return kind == EntityKind::Line ? doc.lineLabelUsed : doc.arcLabelUsed;
}

int32_t& FloorOf(Document& doc, EntityKind kind) {
  return kind == EntityKind::Line ? doc.lineLabelFloor : doc.arcLabelFloor;
}

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The lowest free number of the series. When every number is taken, a number that no occupied slot of
// that kind carries (labels of deleted zero-length lines stay marked); -1 when there is none either.
int32_t AllocateLabel(Document& doc, EntityKind kind) {
  auto& used = SeriesOf(doc, kind);
  int32_t& cursor = kind == EntityKind::Line ? doc.lineLabelCursor : doc.arcLabelCursor;
  int32_t& floor = FloorOf(doc, kind);
  // Scans upward from the floor; the clamp keeps a floor past the top from indexing out of range,
  // and the number found becomes the new floor because every number below it is taken.
  for (int32_t n = std::clamp(floor, 0, kHighestLabel + 1); n <= kHighestLabel; ++n) {
    if (!used[n]) {
      cursor = n;
      used[n] = 1;
      floor = n + 1;
      return n;
    }
  }
  // The series is full: the floor is pinned past the top so later calls go straight to this
  // fallback until an erase or a reset lowers it.
  floor = kHighestLabel + 1;
  std::vector<bool> carried(kHighestLabel + 1, false);
  for (int32_t s = 1; s < kEntitySlots; ++s) {
    const EntityRecord& e = doc.entities[s];
    // The kind test groups ArcCcw and ArcCw together, matching the series they share.
    if (e.Occupied() && (e.kind == EntityKind::Line) == (kind == EntityKind::Line) && e.label >= 0 &&
        e.label <= kHighestLabel)
      carried[e.label] = true;
  }
  // The lowest number no occupied slot of the series carries; used[n] is already 1 here, so it is
  // left as is.
  for (int32_t n = 0; n <= kHighestLabel; ++n) {
    if (!carried[n]) {
      cursor = n;
      return n;
    }
  }
  return -1;
}

// Clears all four reference codes, then fills them from the given slots in order; slots beyond the
// fourth are ignored.
void FillRefs(const Document& doc, EntityRecord& e, std::span<const int32_t> refSlots) {
  e.refs = {};
  for (size_t i = 0; i < refSlots.size() && i < e.refs.size(); ++i) e.refs[i] = ReferenceCode(doc, refSlots[i]);
}

// Shows the table-full message and returns false, so callers can report failure in one expression.
bool TableFull(Document& doc) {
  doc.ui->MessageBox("", kTableFullMessage);
  return false;
}

// Prepares nextSlot for a store: checks the range and opens the slot.
bool PrepareStore(Document& doc) {
  // A nextSlot below 1 fails without a message; one past the content range shows the table-full
  // message.
  if (doc.nextSlot < 1) return false;
  if (doc.nextSlot > kMaxEntitySlot) return TableFull(doc);
  return OpenSlot(doc);
}

// Writes the moving fields of a new entity at nextSlot and advances it.
int32_t Commit(Document& doc, EntityKind kind, const std::array<double, 7>& geom, int32_t origin,
               std::span<const int32_t> refSlots, int32_t flagB) {
  // The label is taken before any field is written, so a failed allocation leaves nextSlot
  // unchanged; spare1 and spare2 are never written here and stay with the slot.
  const int32_t label = AllocateLabel(doc, kind);
  if (label < 0) return TableFull(doc), -1;
  const int32_t slot = doc.nextSlot;
  EntityRecord& e = doc.entities[slot];
  e.kind = kind;
  e.geom = geom;
  e.label = label;
  e.origin = origin;
  FillRefs(doc, e, refSlots);
  e.flagA = 0;
  e.flagB = flagB;
  ++doc.nextSlot;
  // Only marks the crossing points stale while refreshing is on; nothing is recomputed here.
  if (doc.refreshCrossPoints) doc.crossPointsStale = true;
  return slot;
}

// Coefficients of a*x + b*y = c through both points: (0, 0) to (2, 1) gives a = 1, b = -2, c = 0,
// and (2, 1) satisfies 2 - 2 = 0.
std::array<double, 7> LineGeom(double xs, double ys, double xe, double ye) {
  return {ye - ys, xs - xe, xs * ye - ys * xe, xs, ys, xe, ye};
}

// A full circle starts and ends at its leftmost point: centre (1, 2) with radius 3 puts both ends
// at (-2, 2).
std::array<double, 7> CircleGeom(double cx, double cy, double r) {
  return {cx, cy, r, cx - r, cy, cx - r, cy};
}

// Squared lengths, so the check of every line on every repaint needs no square root.
bool IsZeroLengthLine(const EntityRecord& e) {
  const Point d = e.End() - e.Start();
  return Dot(d, d) < kZeroLengthLine * kZeroLengthLine;
}

int32_t CircleFlagB(int32_t origin) { return origin == 16 ? 1 : 0; }

}  // namespace

int32_t AddLine(Document& doc, double xs, double ys, double xe, double ye, int32_t origin,
                std::span<const int32_t> refSlots) {
  if (!AllFinite({xs, ys, xe, ye})) return -1;
  const double limit = doc.settings.maxArcRadius;
  // Each coordinate is capped from above by the maximum arc radius setting.
  if (xs > limit || ys > limit || xe > limit || ye > limit) return -1;
  if (std::fabs(xs - xe) + std::fabs(ys - ye) <= kDegenerateLineManhattan) return -1;
  if (!PrepareStore(doc)) return -1;
  return Commit(doc, EntityKind::Line, LineGeom(xs, ys, xe, ye), origin, refSlots, origin == 13 ? 1 : 0);
}

// Stores the given ends as a counter-clockwise arc with construction code 0 and no references;
// only the radius is checked against the minimum setting.
int32_t AddArc(Document& doc, double cx, double cy, double r, double xs, double ys, double xe, double ye) {
  if (!AllFinite({cx, cy, r, xs, ys, xe, ye})) return -1;
  if (!(r > doc.settings.minArcRadius)) return -1;
  if (!PrepareStore(doc)) return -1;
  return Commit(doc, EntityKind::ArcCcw, {cx, cy, r, xs, ys, xe, ye}, 0, {}, 0);
}

int32_t AddCircle(Document& doc, double cx, double cy, double r, int32_t origin,
                  std::span<const int32_t> refSlots) {
  if (!AllFinite({cx, cy, r})) return -1;
  if (!(r > doc.settings.minArcRadius)) return -1;
  if (!PrepareStore(doc)) return -1;
  return Commit(doc, EntityKind::ArcCcw, CircleGeom(cx, cy, r), origin, refSlots, CircleFlagB(origin));
}

int32_t AddCircleWithRefs(Document& doc, double cx, double cy, double r, int32_t origin,
                          std::span<const int32_t> refSlots) {
  if (!AllFinite({cx, cy, r})) return -1;
  if (!(r > kMinRefsCircleRadius)) return -1;
  if (!PrepareStore(doc)) return -1;
  // The caller's setting is restored even when Commit fails, and this store leaves
  // crossPointsStale as it was.
  const bool refresh = doc.refreshCrossPoints;
  doc.refreshCrossPoints = false;  // this store does not refresh the crossing points
  const int32_t slot = Commit(doc, EntityKind::ArcCcw, CircleGeom(cx, cy, r), origin, refSlots, 0);
  doc.refreshCrossPoints = refresh;
  return slot;
}

// Makes room at nextSlot: an empty slot is used as is, otherwise the occupied records from there
// upward each move up by one.
bool OpenSlot(Document& doc) {
  const int32_t at = doc.nextSlot;
  if (at < 1 || at > kMaxEntitySlot) return false;
  if (!doc.entities[at].Occupied()) return true;
  // The last content slot must be free, or the shift would push an entity past the content range.
  if (doc.entities[kMaxEntitySlot].Occupied()) return TableFull(doc);
  int32_t top = kMaxEntitySlot - 1;
  while (top > at && !doc.entities[top].Occupied()) --top;
  // Copies from the top down so no record is overwritten before it moves: with nextSlot 5 and
  // slots 5..7 occupied, 7 goes to 8, then 6 to 7, then 5 to 6.
  for (int32_t s = top; s >= at; --s) CopyEntity(doc, s + 1, s);
  // Only the kind is cleared; the stale fields stay until Commit rewrites them.
  doc.entities[at].kind = EntityKind::Empty;
  return true;
}

// Copies every field except spare1 and spare2, which stay with the slot number; the source is left
// unchanged.
void CopyEntity(Document& doc, int32_t destination, int32_t source) {
  EntityRecord& to = doc.entities[destination];
  const EntityRecord& from = doc.entities[source];
  to.kind = from.kind;
  to.geom = from.geom;
  to.label = from.label;
  to.origin = from.origin;
  to.refs = from.refs;
  to.flagA = from.flagA;
  to.flagB = from.flagB;
}

// Frees the label and lowers the floor to it so the next allocation finds it; an empty slot is
// skipped, so erasing twice frees nothing twice.
void EraseEntity(Document& doc, int32_t slot) {
  EntityRecord& e = doc.entities[slot];
  if (!e.Occupied()) return;
  if (e.label >= 0 && e.label < kLabelNumbers) {
    SeriesOf(doc, e.kind)[e.label] = 0;
    FloorOf(doc, e.kind) = std::min(FloorOf(doc, e.kind), e.label);
  }
  e.kind = EntityKind::Empty;
}

void DeleteEntities(Document& doc, std::span<const int32_t> slots, std::span<const int32_t> pointRows) {
  for (int32_t slot : slots)
    if (slot >= 1 && slot < kEntitySlots) EraseEntity(doc, slot);
  // Highest row first, so closing a gap never shifts a row that is still to be deleted.
  std::vector<int32_t> rows(pointRows.begin(), pointRows.end());
  std::sort(rows.begin(), rows.end(), std::greater<>());
  // Duplicate rows are dropped, since deleting a row twice would remove its shifted neighbour
  // instead.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (int32_t row : rows) DeletePoint(doc, row);
  // Compaction moves records down, so slot numbers held from before this call may no longer name
  // the same entities.
  CompactEntities(doc);
  if (doc.refreshCrossPoints) doc.crossPointsStale = true;
}

void CompactEntities(Document& doc) {
  // Skipped while an imported program is shown, whose stops are kept as empty slots.
  if (doc.programImportShown) return;
  int32_t write = 1;
  // Moves occupied records down over gaps in their order: occupied slots 1, 3 and 4 become 1, 2
  // and 3, and nextSlot becomes 4.
  for (int32_t read = 1; read <= kScanTopSlot; ++read) {
    EntityRecord& e = doc.entities[read];
    if (e.kind == EntityKind::Line && IsZeroLengthLine(e))
      e.kind = EntityKind::Empty;  // its label stays marked in use
    if (!e.Occupied()) continue;
    if (read != write) {
      CopyEntity(doc, write, read);
      // The vacated slot is emptied without freeing its label, which moved with the record.
      e.kind = EntityKind::Empty;
    }
    ++write;
  }
  RecomputeNextSlot(doc);
}

void ResetLabelFloors(Document& doc) {
  doc.lineLabelFloor = 0;
  doc.arcLabelFloor = 0;
}

// One past the highest occupied slot at or below kScanTopSlot, so gaps below it are not reused; 1
// when nothing is occupied.
void RecomputeNextSlot(Document& doc) {
  int32_t slot = kScanTopSlot;
  while (slot >= 1 && !doc.entities[slot].Occupied()) --slot;
  doc.nextSlot = slot + 1;
}

// Relabels only when two occupied slots up to 9780 share an element code; a line and an arc both
// labelled 5 give 5 and 10005 and do not count. Then each occupied slot's label becomes its slot
// number, unique in its series.
void RenumberLabels(Document& doc) {
  constexpr int32_t kTop = 9780;
  std::vector<int32_t> codes;
  for (int32_t s = 1; s <= kTop; ++s)
    if (doc.entities[s].Occupied()) codes.push_back(ElementCode(doc, s));
  std::sort(codes.begin(), codes.end());
  if (std::adjacent_find(codes.begin(), codes.end()) == codes.end()) return;
  std::fill(doc.lineLabelUsed.begin(), doc.lineLabelUsed.begin() + kTop + 1, 0);
  std::fill(doc.arcLabelUsed.begin(), doc.arcLabelUsed.begin() + kTop + 1, 0);
  ResetLabelFloors(doc);
  for (int32_t s = 1; s <= kTop; ++s) {
    EntityRecord& e = doc.entities[s];
    if (!e.Occupied()) continue;
    e.label = s;
    SeriesOf(doc, e.kind)[s] = 1;
  }
}

// -1 for an empty slot; arcs are offset by 10000, so line label 7 gives 7 and arc label 7 gives
// 10007.
int32_t ElementCode(const Document& doc, int32_t slot) {
  const EntityRecord& e = doc.entities[slot];
  if (!e.Occupied()) return -1;
  return e.kind == EntityKind::Line ? e.label : e.label + kArcElementCodeOffset;
}

// Slots out of range give 0; any slot that is not a line, an empty one included, gets its label
// plus 1000, so arc label 7 gives 1007.
int32_t ReferenceCode(const Document& doc, int32_t slot) {
  if (slot < 0 || slot >= kEntitySlots) return 0;
  const EntityRecord& e = doc.entities[slot];
  return e.kind == EntityKind::Line ? e.label : e.label + kArcReferenceCodeOffset;
}

// Returns kPointRows on failure: coordinates that are not finite, or no free row.
int32_t AddPoint(Document& doc, double x, double y) {
  if (!AllFinite({x, y})) return kPointRows;
  int32_t row = 0;
  while (row < kPointRows && doc.pointLabel[row] != 0) ++row;
  if (row == kPointRows) return kPointRows;
  doc.pointXY[row] = {x, y};
  if (row == doc.pointCount) ++doc.pointCount;
  // The largest number in 1..pointCount that no row carries.
  for (int32_t number = doc.pointCount; number >= 1; --number) {
    if (std::find(doc.pointLabel.begin(), doc.pointLabel.begin() + doc.pointCount, number) ==
        doc.pointLabel.begin() + doc.pointCount) {
      doc.pointLabel[row] = number;
      break;
    }
  }
  return row;
}

// Shifts later rows down by one, keeping their order and labels, and clears the freed last row; -1
// for a row outside 0..pointCount-1.
int32_t DeletePoint(Document& doc, int32_t row) {
  if (row < 0 || row >= doc.pointCount) return -1;
  for (int32_t r = row; r + 1 < doc.pointCount; ++r) {
    doc.pointXY[r] = doc.pointXY[r + 1];
    doc.pointLabel[r] = doc.pointLabel[r + 1];
  }
  doc.pointLabel[doc.pointCount - 1] = 0;
  --doc.pointCount;
  return 1;
}

// Returns the tables to a fresh drawing's counters; only kinds are cleared, so stale geometry
// stays in empty slots. Settings, the undo history, taper and upper-contour data and the
// generation tables are not touched.
void ClearDocument(Document& doc) {
  for (EntityRecord& e : doc.entities) e.kind = EntityKind::Empty;
  doc.lineLabelUsed.fill(0);
  doc.arcLabelUsed.fill(0);
  // Line label 0 is reserved again, as in a fresh Document.
  doc.lineLabelUsed[0] = 1;
  doc.lineLabelCursor = 0;
  doc.arcLabelCursor = 0;
  ResetLabelFloors(doc);
  doc.pointLabel.fill(0);
  doc.pointCount = 0;
  doc.nextSlot = 1;
  doc.crossPoints.clear();
  doc.crossPointsStale = false;

  doc.contours.clear();
  doc.pathCount = 0;
  doc.passCount = 0;
  doc.passSpareA = 0;
  doc.passSpareB = 0;
  std::fill_n(doc.passOffsetUm.begin(), kPassCount, 0);  // the cut-off offset stays
  doc.punchDieMode = 0;
  doc.cutBackSlot = 0;
  doc.dimCount = 0;
  doc.pausePointCount = 0;
  doc.viewWindow = {-20.0, -20.0, 20.0, 20.0};
  doc.programImportShown = 0;
  doc.contourView = 0;
}

}  // namespace zantor
