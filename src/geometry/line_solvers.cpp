// Parallels, bisectors and tangents at an angle, computed on slope angles and line triples.
#include "geometry/line_solvers.h"

#include <cmath>
#include <numbers>

#include "geometry/tolerances.h"

namespace zantor {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = kPi / 2.0;

bool NearVertical(double angle) { return std::fabs(std::fabs(angle) - kHalfPi) < kSlopeTolerance; }

}  // namespace

double SlopeAngle(const LineTriple& line) {
  return std::fabs(line.b) < kSlopeTolerance ? kHalfPi : std::atan(-line.a / line.b);
}

LineTriple LineAtSlope(Point p, double angle) {
  if (NearVertical(angle)) return {1.0, 0.0, p.x};
  const double k = std::tan(angle);
  return {-k, 1.0, p.y - k * p.x};
}

SolutionList<LineTriple, 2> ParallelLines(const LineTriple& line, double d) {
  SolutionList<LineTriple, 2> out;
  if (std::fabs(line.b) < kSlopeTolerance) {
    if (std::fabs(line.a) < kSlopeTolerance) return out;
    out.Add({line.a, 0.0, line.c + line.a * d});
    out.Add({line.a, 0.0, line.c - line.a * d});
    return out;
  }
  // b * d / cos(atan(-a/b)) written without the division: the shift keeps the sign of b.
  const double shift = std::copysign(d * std::hypot(line.a, line.b), line.b);
  out.Add({line.a, line.b, line.c + shift});
  out.Add({line.a, line.b, line.c - shift});
  return out;
}

SolutionList<LineTriple, 2> AngleBisectors(const LineTriple& l1, const LineTriple& l2, Point p) {
  const double m = (SlopeAngle(l1) + SlopeAngle(l2)) / 2.0;
  const double t = m > 0.0 ? m - kHalfPi : m + kHalfPi;
  SolutionList<LineTriple, 2> out;
  out.Add(LineAtSlope(p, m));
  out.Add(LineAtSlope(p, t));
  return out;
}

SolutionList<LineTriple, 2> TangentLinesAtAngle(const CircleTriple& circle, const LineTriple& reference, double angle) {
  double f = SlopeAngle(reference);
  if (f < 0.0) f += kPi;
  // The tangent direction taken into [-pi/2, pi/2]; any number of half turns (a typed 300 degrees).
  const double g = std::remainder(f + angle, kPi);
  SolutionList<LineTriple, 2> out;
  if (NearVertical(g)) {
    out.Add({1.0, 0.0, circle.cx - circle.r});
    out.Add({1.0, 0.0, circle.cx + circle.r});
    return out;
  }
  const double k = std::tan(g);
  const double base = circle.cy - k * circle.cx;
  const double shift = circle.r / std::cos(g);
  out.Add({-k, 1.0, base + shift});
  out.Add({-k, 1.0, base - shift});
  return out;
}

}  // namespace zantor
