// Segments cut from constructed line triples and lines from a point, a direction and a length.
#include "geometry/line_constructions.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/line_solvers.h"
#include "geometry/tangent_lines.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// Turns points, angles and line triples into finite segments for the drawing commands. Triples
// from ParallelLines, AngleBisectors and TangentLinesAtAngle are infinite. Each is cut in one of
// three ways: at the feet of the perpendiculars from the reference's ends, centred on a crossing
// or touching point, or run from the touching point to the reference line. Direction gives the
// unit vector at an angle in radians.
Point Direction(double angle) { return {std::cos(angle), std::sin(angle)}; }

// Unit direction of the line, pointing up, or right for a level line.
Point UpwardDirection(const LineTriple& line) {
  // For a x + b y = c the normal is (a, b), so (b, -a) runs along the line. Dividing by hypot
  // makes it unit length.
  Point u = Point{line.b, -line.a} * (1.0 / std::hypot(line.a, line.b));
  // Example: y = x as (1, -1, 0) gives (-1, -1)/√2, which points down and is flipped to (1, 1)/√2.
  if (u.y < 0.0 || (u.y == 0.0 && u.x < 0.0)) u = -1.0 * u;
  return u;
}

// Foot of the perpendicular from p onto the line.
Point Foot(const LineTriple& line, Point p) {
  // k is chosen so that p + k (a, b) lies on the line.
  const double k = (line.c - line.a * p.x - line.b * p.y) / (line.a * line.a + line.b * line.b);
  return {p.x + k * line.a, p.y + k * line.b};
}

Segment Centred(Point middle, Point direction, double halfLength) {
  return {middle - halfLength * direction, middle + halfLength * direction};
}

}  // namespace

Segment HorizontalLine(Point start, Point end) { return {start, {end.x, start.y}}; }

Segment VerticalLine(Point start, Point end) { return {start, {start.x, end.y}}; }

Segment LineAtAngle(Point start, double angle, double length) { return {start, start + length * Direction(angle)}; }

Segment LineAcrossDirection(Point reference, double angle, double distance, double length) {
  const Point middle = reference + distance * Direction(angle);
  // Turning by pi/2 makes the segment perpendicular to the offset direction. It starts halfLength
  // before M on the clockwise side.
  return Centred(middle, Direction(angle + std::numbers::pi / 2.0), length / 2.0);
}

Segment LineAtAngleToLine(Point start, const ElementRecord& reference, double angle, double length) {
  const Point run = reference.End() - reference.Start();
  // The angle is added to the reference's start-to-end direction, so reversing the reference turns
  // the result by pi.
  return LineAtAngle(start, angle + std::atan2(run.y, run.x), length);
}

SolutionList<Segment, 2> ParallelSegments(const ElementRecord& reference, double d) {
  const LineTriple line = LineTripleOf(reference);
  const Point s = reference.Start();
  const Point e = reference.End();
  SolutionList<Segment, 2> out;
  const SolutionList<LineTriple, 2> parallels = ParallelLines(line, d);
  // A degenerate reference gets no parallels and so no segments.
  if (parallels.count == 0) return out;
  // A near-vertical reference shifts its ends by -d, then +d in x rather than projecting them onto
  // the triples.
  if (std::fabs(line.b) < kVerticalLineTolerance) {
    for (const double shift : {-d, d}) out.Add({{s.x + shift, s.y}, {e.x + shift, e.y}});
    return out;
  }
  for (const LineTriple& parallel : parallels) out.Add({Foot(parallel, s), Foot(parallel, e)});
  return out;
}

SolutionList<Segment, 2> BisectorSegments(const ElementRecord& l1, const ElementRecord& l2) {
  SolutionList<Segment, 2> out;
  const std::optional<Point> crossing = IntersectLines(LineTripleOf(l1), LineTripleOf(l2));
  if (!crossing) return out;
  // h is a quarter of l2's length, so each bisector segment is half as long as l2.
  const double h = Distance(l2.Start(), l2.End()) / 4.0;
  for (const LineTriple& bisector : AngleBisectors(LineTripleOf(l1), LineTripleOf(l2), *crossing))
    out.Add(Centred(*crossing, UpwardDirection(bisector), h));
  return out;
}

SolutionList<Segment, 2> TangentSegmentsAtAngle(const CircleTriple& circle, const LineTriple& reference, double angle) {
  SolutionList<Segment, 2> out;
  for (const LineTriple& tangent : TangentLinesAtAngle(circle, reference, angle)) {
    const Intersection touching = IntersectLineCircle(tangent, circle);
    // A tangent that IntersectLineCircle reports as missing is skipped, so fewer than two segments
    // can come back.
    if (touching.count == 0) continue;
    const Point t = touching.points[0];
    // Only a tangent parallel to the reference has no crossing; it falls back to a segment 2r long
    // centred on its touching point.
    if (const std::optional<Point> foot = IntersectLines(tangent, reference))
      out.Add({t, *foot});
    else
      out.Add(Centred(t, UpwardDirection(tangent), circle.r));
  }
  return out;
}

SolutionList<Segment, 2> TangentSegmentsFromPoint(Point p, const CircleTriple& circle) {
  SolutionList<Segment, 2> out;
  // One segment per touching point: none from inside the circle, as many as TangentPointsFromPoint
  // returns otherwise.
  for (const Point t : TangentPointsFromPoint(p, circle)) out.Add({p, t});
  return out;
}

}  // namespace zantor
