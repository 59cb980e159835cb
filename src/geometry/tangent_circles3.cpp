// The circle (centre P, radius R) touching three objects. With a sign s per object, a line asks
// s * (signed distance of P) = R and a circle asks |P - c| = |R + s * r|, squared
// x^2 + y^2 - R^2 - 2 c.P - 2 s r R + |c|^2 - r^2 = 0. All circle equations share the quadratic part,
// so the lines' equations and the differences of the circle equations are linear in u = (x, y, R):
// three lines give a 3x3 system; otherwise two linear equations leave a line u0 + t d in (x, y, R),
// and the first circle's equation along it is a quadratic in t. Coordinates are taken relative to the
// first circle's centre to keep the squares small. No coefficient is used as a fixed pivot, so lines
// such as y = x and y = -x + 2 need no special case.
#include "geometry/tangent_circles3.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerances.h"

namespace zantor {
namespace {

struct Vec3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot3(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross3(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm3(Vec3 a) { return std::sqrt(Dot3(a, a)); }
// The quadratic form x^2 + y^2 - R^2 shared by the circle equations.
double Form(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y - a.z * b.z; }

// One object with coordinates relative to the working origin; a line with a unit normal.
struct Tangency {
  bool line = false;
  LineTriple unit;
  CircleTriple circle;
};

// n . u = rhs
struct LinearEquation {
  Vec3 n;
  double rhs = 0.0;
};

Tangency MakeTangency(const ElementRecord& e, Point origin) {
  Tangency t;
  t.line = e.kind == EntityKind::Line;
  if (t.line) {
    const LineTriple l = LineTripleOf(e);
    const double norm = std::hypot(l.a, l.b);
    t.unit = {l.a / norm, l.b / norm, (l.c - l.a * origin.x - l.b * origin.y) / norm};
  } else {
    t.circle = {e.geom[kCx] - origin.x, e.geom[kCy] - origin.y, e.geom[kR]};
  }
  return t;
}

// s * (a x + b y - c) = R
LinearEquation LineEquation(const LineTriple& unit, double s) { return {{s * unit.a, s * unit.b, -1.0}, s * unit.c}; }

// Circle j's equation minus circle i's.
LinearEquation CircleDifference(const CircleTriple& ci, double si, const CircleTriple& cj, double sj) {
  const double ki = ci.cx * ci.cx + ci.cy * ci.cy - ci.r * ci.r;
  const double kj = cj.cx * cj.cx + cj.cy * cj.cy - cj.r * cj.r;
  return {{2.0 * (cj.cx - ci.cx), 2.0 * (cj.cy - ci.cy), 2.0 * (sj * cj.r - si * ci.r)}, kj - ki};
}

using Candidates = SolutionList<Vec3, 2>;

// Solutions (x, y, R) of one sign pattern, before any check.
Candidates SolvePattern(const Tangency (&objects)[3], const double (&signs)[3]) {
  SolutionList<LinearEquation, 3> equations;
  int first = -1;  // the first circle
  for (int i = 0; i < 3; ++i) {
    if (objects[i].line) {
      equations.Add(LineEquation(objects[i].unit, signs[i]));
    } else if (first < 0) {
      first = i;
    } else {
      equations.Add(CircleDifference(objects[first].circle, signs[first], objects[i].circle, signs[i]));
    }
  }
  std::array<LinearEquation, 3>& rows = equations.items;
  Candidates out;
  if (first < 0) {  // three lines: Cramer's rule
    const Vec3 a = rows[0].n, b = rows[1].n, c = rows[2].n;
    const double det = Dot3(a, Cross3(b, c));
    if (!(std::fabs(det) >= kNegligible)) return out;
    const Vec3 r{rows[0].rhs, rows[1].rhs, rows[2].rhs};
    const Vec3 columnX{a.x, b.x, c.x}, columnY{a.y, b.y, c.y}, columnR{a.z, b.z, c.z};
    out.Add({Dot3(r, Cross3(columnY, columnR)) / det, Dot3(columnX, Cross3(r, columnR)) / det,
             Dot3(columnX, Cross3(columnY, r)) / det});
    return out;
  }
  for (int i = 0; i < 2; ++i) {
    const double norm = Norm3(rows[i].n);
    if (!(norm >= kNegligible)) return out;
    rows[i] = {(1.0 / norm) * rows[i].n, rows[i].rhs / norm};
  }
  Vec3 d = Cross3(rows[0].n, rows[1].n);
  const double sine = Norm3(d);
  if (!(sine >= kNegligible)) return out;
  d = (1.0 / sine) * d;
  // The point of the solution line nearest the origin: u0 = alpha n1 + beta n2.
  const double cosine = Dot3(rows[0].n, rows[1].n);
  const double alpha = (rows[0].rhs - cosine * rows[1].rhs) / (sine * sine);
  const double beta = (rows[1].rhs - cosine * rows[0].rhs) / (sine * sine);
  const Vec3 u0 = alpha * rows[0].n + beta * rows[1].n;
  // First circle (c, r, s): Form(u, u) - 2 c.(x, y) - 2 s r R + |c|^2 - r^2 = 0.
  const CircleTriple& c = objects[first].circle;
  const Vec3 g{-c.cx, -c.cy, -signs[first] * c.r};
  const double qa = Form(d, d);
  const double qb = 2.0 * (Form(u0, d) + Dot3(g, d));
  const double qc = Form(u0, u0) + 2.0 * Dot3(g, u0) + c.cx * c.cx + c.cy * c.cy - c.r * c.r;
  if (std::fabs(qa) < kNegligible) {
    if (std::fabs(qb) >= kNegligible) out.Add(u0 + (-qc / qb) * d);
    return out;
  }
  // A slightly negative discriminant is a touching pair; the check of every object judges it.
  const double root = std::sqrt(std::max(qb * qb - 4.0 * qa * qc, 0.0));
  out.Add(u0 + ((-qb - root) / (2.0 * qa)) * d);
  out.Add(u0 + ((-qb + root) / (2.0 * qa)) * d);
  if (out[1].z < out[0].z) std::swap(out.items[0], out.items[1]);  // smaller radius first
  return out;
}

bool Touches(const Tangency& object, double s, Vec3 u) {
  if (object.line) {
    const double signedDistance = object.unit.a * u.x + object.unit.b * u.y - object.unit.c;
    return std::fabs(s * signedDistance - u.z) < kSamePointDistance;
  }
  const double distance = std::hypot(u.x - object.circle.cx, u.y - object.circle.cy);
  return std::fabs(distance - std::fabs(u.z + s * object.circle.r)) < kSamePointDistance;
}

bool TouchesAll(const Tangency (&objects)[3], const double (&signs)[3], Vec3 u) {
  for (int i = 0; i < 3; ++i)
    if (!Touches(objects[i], signs[i], u)) return false;
  return true;
}

bool SameCircle(const CircleTriple& a, const CircleTriple& b) {
  return std::fabs(a.cx - b.cx) + std::fabs(a.cy - b.cy) + std::fabs(a.r - b.r) < kSameCircleManhattan;
}

}  // namespace

SolutionList<CircleTriple, 16> TangentCircles3(const ElementRecord& e1, const ElementRecord& e2,
                                               const ElementRecord& e3) {
  const ElementRecord* sorted[3] = {&e1, &e2, &e3};
  std::stable_partition(std::begin(sorted), std::end(sorted),
                        [](const ElementRecord* e) { return e->kind == EntityKind::Line; });
  const auto firstCircle = std::find_if(std::begin(sorted), std::end(sorted),
                                        [](const ElementRecord* e) { return e->kind != EntityKind::Line; });
  const Point origin = firstCircle == std::end(sorted) ? Point{} : (*firstCircle)->Centre();
  const Tangency objects[3] = {MakeTangency(*sorted[0], origin), MakeTangency(*sorted[1], origin),
                               MakeTangency(*sorted[2], origin)};
  SolutionList<CircleTriple, 16> out;
  for (int pattern = 0; pattern < 8; ++pattern) {
    const double signs[3] = {pattern & 4 ? -1.0 : 1.0, pattern & 2 ? -1.0 : 1.0, pattern & 1 ? -1.0 : 1.0};
    for (const Vec3& u : SolvePattern(objects, signs)) {
      if (!(u.z > 0.0) || !TouchesAll(objects, signs, u)) continue;
      const CircleTriple circle{u.x + origin.x, u.y + origin.y, u.z};
      if (std::none_of(out.begin(), out.end(), [&](const CircleTriple& c) { return SameCircle(c, circle); }))
        out.Add(circle);
    }
  }
  return out;
}

}  // namespace zantor
