// Placing DXF shapes into the drawing.
#include "files/dxf_shapes.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace zantor {
namespace {

constexpr double kSimilarityTolerance = 1e-9;  // relative; axes of equal length at right angles
constexpr double kFlatEllipse = 1e-9;          // b / a below this: the ellipse has collapsed to a segment
constexpr double kStraightBulge = 1e-9;        // bulges below this are straight (sagitta < 1e-9 chord)

}  // namespace

Placement Placement::Rotation(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {{0.0, 0.0}, {c, s}, {-s, c}};
}

Placement Placement::Then(const Placement& outer) const {
  return {outer.Apply(origin), outer.ApplyVector(ux), outer.ApplyVector(uy)};
}

double Placement::SimilarityScale() const {
  const double lx = Length(ux), ly = Length(uy);
  const double scale = std::max(lx, ly);
  if (!(scale > 0.0)) return 0.0;
  const bool similar = std::fabs(lx - ly) <= kSimilarityTolerance * scale &&
                       std::fabs(Dot(ux, uy)) <= kSimilarityTolerance * scale * scale;
  return similar ? scale : 0.0;
}

void PlaceLine(Point start, Point end, const Placement& placement, std::vector<DxfShape>& out) {
  out.push_back(DxfLine{placement.Apply(start), placement.Apply(end)});
}

void PlaceArc(Point centre, double radius, double startAngle, double sweep, const Placement& placement,
              std::vector<DxfShape>& out) {
  if (!(radius > 0.0) || sweep == 0.0) return;
  const double scale = placement.SimilarityScale();
  if (scale == 0.0) {
    PlaceEllipse(centre, {radius, 0.0}, {0.0, radius}, startAngle, startAngle + sweep, placement, out);
    return;
  }
  const Point start = placement.ApplyVector({std::cos(startAngle), std::sin(startAngle)});
  out.push_back(DxfArc{placement.Apply(centre), radius * scale, std::atan2(start.y, start.x),
                       placement.Determinant() < 0.0 ? -sweep : sweep});
}

// The placed conjugate semi-diameters M and m are the columns of a 2x2 matrix A, and the curve is
// centre + A (cos t, sin t). A mirror (det A < 0) is undone by turning m round and running t backwards;
// then A = R(phi) diag(a, b) R(theta) (closed-form 2x2 singular value decomposition), so the curve is the
// ellipse of semi-axes a, b rotated by phi, at parameter t + theta.
void PlaceEllipse(Point centre, Point major, Point minor, double t0, double t1, const Placement& placement,
                  std::vector<DxfShape>& out) {
  if (t1 < t0) std::swap(t0, t1);
  const Point m1 = placement.ApplyVector(major);
  Point m2 = placement.ApplyVector(minor);
  if (Cross(m1, m2) < 0.0) {
    m2 = m2 * -1.0;
    std::tie(t0, t1) = std::pair(-t1, -t0);
  }
  const double e = (m1.x + m2.y) / 2, f = (m1.x - m2.y) / 2;
  const double g = (m1.y + m2.x) / 2, h = (m1.y - m2.x) / 2;
  const double q = std::hypot(e, h), r = std::hypot(f, g);
  const double a = q + r, b = q - r;
  if (!(b > kFlatEllipse * a)) return;
  const double angleFG = std::atan2(g, f), angleEH = std::atan2(h, e);
  const double theta = (angleEH - angleFG) / 2, phi = (angleEH + angleFG) / 2;
  out.push_back(DxfEllipse{placement.Apply(centre), a, b, phi, t0 + theta, t1 + theta});
}

void PlaceCurve(std::vector<Point> points, const Placement& placement, std::vector<DxfShape>& out) {
  for (Point& p : points) p = placement.Apply(p);
  out.push_back(DxfCurve{std::move(points)});
}

void PlaceBulgeSegment(Point p1, Point p2, double bulge, const Placement& placement, std::vector<DxfShape>& out) {
  const double chord = Distance(p1, p2);
  if (std::fabs(bulge) < kStraightBulge || !(chord > 0.0)) {
    PlaceLine(p1, p2, placement, out);
    return;
  }
  const Point d = p2 - p1;
  const Point leftNormal{-d.y / chord, d.x / chord};
  const double half = chord / 2;
  // The centre lies on the chord's bisector, (1 - b^2) / (2b) half chords to the left.
  const Point centre = (p1 + p2) * 0.5 + leftNormal * (half * (1 - bulge * bulge) / (2 * bulge));
  const double radius = half * (1 + bulge * bulge) / (2 * std::fabs(bulge));
  const Point fromCentre = p1 - centre;
  PlaceArc(centre, radius, std::atan2(fromCentre.y, fromCentre.x), 4 * std::atan(bulge), placement, out);
}

}  // namespace zantor
