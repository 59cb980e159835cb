// The fit makes one piece per three consecutive points, each piece overlapping the next by one point
// interval, and then joins neighbours so that the chain runs from the first point to the last without
// a gap.
#include "geometry/curve_fitting.h"

#include <optional>

#include "geometry/circle_constructions.h"
#include "geometry/element_store.h"
#include "geometry/entity_measures.h"
#include "geometry/entity_transforms.h"
#include "geometry/tangent_lines.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

constexpr int32_t kFittedArcOrigin = 4;   // the three-point circle's construction code
constexpr int32_t kFittedLineOrigin = 1;
// A common tangent joins two fitted arcs only when it is longer than this.
constexpr double kMinJoiningTangent = 0.5;

// The curve still ends at its last point: when thinning drops it, it takes the place of the last point
// kept (of the second point when only the first was kept).
void Thin(std::vector<Point>& points) {
  if (points.size() < 2) return;
  const Point last = points.back();
  size_t kept = 1;
  for (size_t i = 1; i < points.size(); ++i)
    if (!(Distance(points[i], points[kept - 1]) < kCurveThinningDistance)) points[kept++] = points[i];
  if (!(points[kept - 1] == last)) {
    if (kept == 1) ++kept;
    points[kept - 1] = last;
  }
  points.resize(kept);
}

bool TableFull(const Document& doc) { return doc.nextSlot > kMaxEntitySlot; }

// The arc from p1 to p3 through p2, or the line from p1 to p3 when the points are collinear. The slot,
// or -1 when the table refuses it.
int32_t StorePiece(Document& doc, Point p1, Point p2, Point p3) {
  const std::optional<CounterClockwiseArc> arc = ArcThroughThreePoints(p1, p2, p3);
  if (!arc) return AddLine(doc, p1.x, p1.y, p3.x, p3.y, kFittedLineOrigin);
  const int32_t slot = AddCircle(doc, arc->circle.cx, arc->circle.cy, arc->circle.r, kFittedArcOrigin);
  if (slot < 0) return -1;
  EntityRecord& e = doc.entities[slot];
  e.kind = arc->start == p1 ? EntityKind::ArcCcw : EntityKind::ArcCw;
  SetGeomPoint(e, kXs, p1);
  SetGeomPoint(e, kXe, p3);
  return slot;
}

void MoveStart(Document& doc, int32_t slot, Point p) {
  SetGeomPoint(doc.entities[slot], kXs, p);
  RecomputeLineTriple(doc, slot);
}

// The common tangent that leads from arc a on to arc b: touching both, longer than kMinJoiningTangent
// and running away from a's start.
std::optional<Segment> JoiningTangent(const ElementRecord& a, const ElementRecord& b) {
  for (const Segment& t : CommonTangents(CircleTripleOf(a), CircleTripleOf(b))) {
    if (PointOnEntity(a, t.start) && PointOnEntity(b, t.end) && Distance(t.start, t.end) > kMinJoiningTangent &&
        Distance(t.end, a.Start()) > Distance(t.start, a.Start()))
      return t;
  }
  return std::nullopt;
}

// Joins piece b on to piece a; appends a joining tangent's slot to the chain when one is stored.
void JoinPieces(Document& doc, int32_t a, int32_t b, std::vector<int32_t>& chain) {
  const ElementRecord ea = doc.entities[a].Element();
  const ElementRecord eb = doc.entities[b].Element();
  if (IsArc(ea.kind) && IsArc(eb.kind)) {
    if (const std::optional<Segment> t = JoiningTangent(ea, eb)) {
      const int32_t line = AddLine(doc, t->start.x, t->start.y, t->end.x, t->end.y, kFittedLineOrigin);
      if (line > 0) {
        SetGeomPoint(doc.entities[a], kXe, t->start);
        MoveStart(doc, b, t->end);
        chain.push_back(line);
        return;
      }
    }
  }
  MoveStart(doc, b, ea.End());
}

}  // namespace

std::vector<int32_t> FitPointsToArcs(Document& doc, std::vector<Point> points) {
  Thin(points);
  if (points.size() < 3) return {};
  const bool refresh = doc.refreshCrossPoints;
  doc.refreshCrossPoints = false;
  std::vector<int32_t> pieces;
  for (size_t i = 0; i + 2 < points.size(); ++i) {
    const int32_t slot = StorePiece(doc, points[i], points[i + 1], points[i + 2]);
    if (slot > 0) pieces.push_back(slot);
    else if (TableFull(doc)) break;  // the table has said "图段太多!"
  }
  std::vector<int32_t> chain;
  for (size_t p = 0; p < pieces.size(); ++p) {
    if (p > 0) JoinPieces(doc, pieces[p - 1], pieces[p], chain);
    chain.push_back(pieces[p]);
  }
  doc.refreshCrossPoints = refresh;
  doc.crossPointsStale = true;
  return chain;
}

}  // namespace zantor
