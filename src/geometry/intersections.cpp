// Line/line, line/circle and circle/circle intersections with the kernel's tolerances.
#include "geometry/intersections.h"

#include <cmath>

#include "geometry/tolerances.h"

namespace zantor {

// Intersects lines held as triples a x + b y = c, circles, and elements looked up by slot. A
// circle pair is reduced to its radical line, which is then cut with one of the circles. The slot
// overloads check the slot range before reading doc.entities. IntersectLines solves the pair by
// Cramer's rule. A determinant that is not strictly above the length-scaled limit, NaN included,
// gives none.
std::optional<Point> IntersectLines(const LineTriple& l1, const LineTriple& l2) {
  const double det = l1.a * l2.b - l2.a * l1.b;
  // det = |n1| * |n2| * sin(angle between the lines), so the test does not depend on the lengths.
  const double limit = kParallelSine * std::sqrt(l1.a * l1.a + l1.b * l1.b) * std::sqrt(l2.a * l2.a + l2.b * l2.b);
  if (!(std::fabs(det) > limit)) return std::nullopt;
  return Point{(l2.b * l1.c - l1.b * l2.c) / det, (l1.a * l2.c - l2.a * l1.c) / det};
}

// Each lambda result is the perpendicular bisector of p and p3, 2(p3 - p)·X = |p3|^2 - |p|^2.
// Example: p1 (0,0), p2 (2,0), p3 (0,2) give y = 1 and -4x + 4y = 0, so the centre is (1,1).
// Collinear points give parallel bisectors and so none.
std::optional<Point> Circumcentre(Point p1, Point p2, Point p3) {
  auto bisector = [p3](Point p) {
    return LineTriple{2.0 * (p3.x - p.x), 2.0 * (p3.y - p.y), (p3.y - p.y) * (p3.y + p.y) + (p3.x - p.x) * (p3.x + p.x)};
  };
  return IntersectLines(bisector(p1), bisector(p2));
}

double PointLineDistance(const LineTriple& line, Point p) {
  const double normSquared = line.a * line.a + line.b * line.b;
  if (normSquared < kNegligible) return 0.0;
  return std::fabs(line.a * p.x + line.b * p.y - line.c) / std::sqrt(normSquared);
}

double PointLineDistance(const Document& doc, int32_t lineSlot, Point p) {
  // A slot outside the table gives 0, the same value as a point lying on the line.
  if (lineSlot < 0 || lineSlot >= kEntitySlots) return 0.0;
  return PointLineDistance(LineTripleOf(doc.entities[lineSlot]), p);
}

Intersection IntersectLineCircle(const LineTriple& line, const CircleTriple& circle) {
  const double normSquared = line.a * line.a + line.b * line.b;
  if (!(normSquared > 0.0)) return {};
  // Foot of the perpendicular from the centre.
  const double k = (line.c - line.a * circle.cx - line.b * circle.cy) / normSquared;
  const Point foot{circle.cx + k * line.a, circle.cy + k * line.b};
  const double dx = foot.x - circle.cx;
  const double dy = foot.y - circle.cy;
  // h is r^2 minus the squared distance of the centre from the line: positive when the line
  // crosses the circle, slightly negative on a near miss.
  const double h = circle.r * circle.r - (dx * dx + dy * dy);
  // A near miss down to -r * kTangentMissFactor still counts as touching. The negated test also
  // rejects NaN.
  if (!(h >= -circle.r * kTangentMissFactor)) return {};
  if (h < kTangency) return {1, {foot, foot}};
  // Half chord along (b, -a), which runs from the segment's end towards its start.
  const double s = std::sqrt(h / normSquared);
  const Point towardStart{foot.x + s * line.b, foot.y - s * line.a};
  return {2, {2.0 * foot - towardStart, towardStart}};
}

Intersection IntersectCircles(const CircleTriple& c1, const CircleTriple& c2) {
  const double dx = c2.cx - c1.cx;
  const double dy = c2.cy - c1.cy;
  // Uses the summed absolute coordinate differences, so centres closer than the tolerance count as
  // concentric.
  if (!(std::fabs(dx) + std::fabs(dy) >= kConcentricTolerance)) return {};
  // This is the difference of the two circle equations, 2dx x + 2dy y = r1^2 - r2^2 + |c2|^2 -
  // |c1|^2.
  LineTriple radical{2.0 * dx, 2.0 * dy,
                     (c1.r + c2.r) * (c1.r - c2.r) + (c2.cx + c1.cx) * dx + (c2.cy + c1.cy) * dy};
  const double absA = std::fabs(radical.a);
  const double absB = std::fabs(radical.b);
  double scale = 1.0;
  // Divides by the larger coefficient only while it is below its scale limit. This changes the
  // numbers, not the line.
  if (absB < absA && absA < kRadicalLineScaleX) scale = radical.a;
  else if (absA <= absB && absB < kRadicalLineScaleY) scale = radical.b;
  radical = {radical.a / scale, radical.b / scale, radical.c / scale};
  // The comparison is strict, so equal radii cut against c1.
  return IntersectLineCircle(radical, c2.r > c1.r ? c2 : c1);
}

Intersection IntersectEntities(const ElementRecord& e1, const ElementRecord& e2) {
  const bool line1 = e1.kind == EntityKind::Line;
  const bool line2 = e2.kind == EntityKind::Line;
  const bool arc1 = IsArc(e1.kind);
  const bool arc2 = IsArc(e2.kind);
  if (line1 && line2) {
    const std::optional<Point> p = IntersectLines(LineTripleOf(e1), LineTripleOf(e2));
    if (!p) return {};
    // Crossing lines give one point, stored in both slots.
    return {1, {*p, *p}};
  }
  if (line1 && arc2) return IntersectLineCircle(LineTripleOf(e1), CircleTripleOf(e2));
  if (arc1 && line2) return IntersectLineCircle(LineTripleOf(e2), CircleTripleOf(e1));
  if (arc1 && arc2) return IntersectCircles(CircleTripleOf(e1), CircleTripleOf(e2));
  // Any other pairing of kinds, such as an empty element, gives 0 points.
  return {};
}

Intersection IntersectEntities(const Document& doc, int32_t slot1, int32_t slot2) {
  if (slot1 < 0 || slot1 >= kEntitySlots || slot2 < 0 || slot2 >= kEntitySlots) return {};
  return IntersectEntities(doc.entities[slot1].Element(), doc.entities[slot2].Element());
}

}  // namespace zantor
