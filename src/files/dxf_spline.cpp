// Evaluating DXF splines. Control points: the rational B-spline of the file's knots and weights,
// evaluated with de Boor's algorithm. Fit points only: the C2 cubic through them over chord-length
// parameters, with the file's end tangents, or end tangents estimated from five points (Akima) when the
// file gives none.
#include "files/dxf_spline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/curve_fitting.h"

namespace zantor {
namespace {

constexpr int kMaxDegree = 11;              // the highest degree CAD programs write
constexpr double kSampleSpacing = 1.0;      // mm between samples along the control polygon or chord
constexpr int kMinSpanSamples = 8;          // samples in every knot span or fit-point interval
constexpr double kMaxSamples = kPointBufferCapacity;  // the point buffer of curve fitting

struct SplineData {
  int degree = 3;
  std::vector<Point> control, fit;
  std::vector<double> knots, weights;
  Point startTangent, endTangent;
  bool hasStartTangent = false, hasEndTangent = false;
};

SplineData ReadSplineData(const DxfEntity& e) {
  SplineData s;
  s.degree = e.Int(71, 3);
  for (const DxfPair& pair : e.pairs) {
    const double v = DxfReal(pair.value);
    switch (pair.code) {
      case 10: s.control.push_back({v, 0.0}); break;
      case 20: if (!s.control.empty()) s.control.back().y = v; break;
      case 11: s.fit.push_back({v, 0.0}); break;
      case 21: if (!s.fit.empty()) s.fit.back().y = v; break;
      case 40: s.knots.push_back(v); break;
      case 41: s.weights.push_back(v); break;
      case 12: s.startTangent.x = v, s.hasStartTangent = true; break;
      case 22: s.startTangent.y = v; break;
      case 13: s.endTangent.x = v, s.hasEndTangent = true; break;
      case 23: s.endTangent.y = v; break;
      default: break;
    }
  }
  return s;
}

// Sample counts per piece from the length each piece spans, at least kMinSpanSamples each and
// kMaxSamples in all.
std::vector<int> SampleCounts(const std::vector<double>& lengths) {
  auto wantedFor = [](double length) {
    const double count = std::max<double>(kMinSpanSamples, std::ceil(length / kSampleSpacing));
    return std::isfinite(count) ? std::min(count, kMaxSamples) : kMaxSamples;
  };
  double wanted = 0.0;
  for (double length : lengths) wanted += wantedFor(length);
  const double shrink = wanted > kMaxSamples ? kMaxSamples / wanted : 1.0;
  std::vector<int> counts;
  for (double length : lengths) counts.push_back(std::max(2, int(wantedFor(length) * shrink)));
  return counts;
}

// --- Control points --------------------------------------------------------------------------------

bool KnotsUsable(const SplineData& s) {
  const size_t n = s.control.size(), p = size_t(s.degree);
  if (s.degree < 1 || s.degree > kMaxDegree || n < p + 1 || s.knots.size() != n + p + 1) return false;
  for (size_t i = 1; i < s.knots.size(); ++i)
    if (!(s.knots[i] >= s.knots[i - 1])) return false;
  return s.knots[n] > s.knots[p];
}

struct Homogeneous {
  double x, y, w;
};

// The point at parameter t of the polynomial piece of span k (knots[k] <= t <= knots[k + 1]).
Point DeBoor(const SplineData& s, const std::vector<double>& weights, size_t k, double t) {
  const size_t p = size_t(s.degree);
  std::array<Homogeneous, kMaxDegree + 1> d;
  for (size_t j = 0; j <= p; ++j) {
    const size_t i = k - p + j;
    d[j] = {s.control[i].x * weights[i], s.control[i].y * weights[i], weights[i]};
  }
  for (size_t r = 1; r <= p; ++r) {
    for (size_t j = p; j >= r; --j) {
      const size_t i = k - p + j;
      const double span = s.knots[i + p - r + 1] - s.knots[i];
      const double alpha = span > 0.0 ? (t - s.knots[i]) / span : 0.0;
      d[j] = {(1 - alpha) * d[j - 1].x + alpha * d[j].x, (1 - alpha) * d[j - 1].y + alpha * d[j].y,
              (1 - alpha) * d[j - 1].w + alpha * d[j].w};
    }
  }
  return {d[p].x / d[p].w, d[p].y / d[p].w};
}

// Whether the curve may have a corner at knots[k]: an interior knot repeated degree times or more.
bool CornerKnot(const SplineData& s, size_t k) {
  const size_t p = size_t(s.degree), n = s.control.size();
  if (k <= p || k >= n) return false;
  size_t repeats = 0;
  for (size_t i = 0; i < s.knots.size(); ++i) repeats += s.knots[i] == s.knots[k];
  return repeats >= p;
}

std::vector<std::vector<Point>> SampleNurbs(const SplineData& s) {
  const size_t n = s.control.size(), p = size_t(s.degree);
  std::vector<double> weights = s.weights;
  const bool weightsUsable = weights.size() == n && std::all_of(weights.begin(), weights.end(),
                                                                [](double w) { return w > 0.0; });
  if (!weightsUsable) weights.assign(n, 1.0);

  std::vector<size_t> spans;
  std::vector<double> lengths;
  for (size_t k = p; k < n; ++k) {
    if (!(s.knots[k + 1] > s.knots[k])) continue;
    double length = 0.0;
    for (size_t i = k - p; i < k; ++i) length += Distance(s.control[i], s.control[i + 1]);
    spans.push_back(k);
    lengths.push_back(length);
  }
  const std::vector<int> counts = SampleCounts(lengths);
  std::vector<std::vector<Point>> pieces(1);
  for (size_t i = 0; i < spans.size(); ++i) {
    const size_t k = spans[i];
    const double t0 = s.knots[k], step = (s.knots[k + 1] - t0) / counts[i];
    const Point first = DeBoor(s, weights, k, t0);
    if (i > 0 && CornerKnot(s, k)) {  // the corner ends this piece and starts the next
      pieces.back().push_back(first);
      pieces.emplace_back();
    }
    pieces.back().push_back(first);
    for (int j = 1; j < counts[i]; ++j) pieces.back().push_back(DeBoor(s, weights, k, t0 + j * step));
  }
  pieces.back().push_back(DeBoor(s, weights, spans.back(), s.knots[spans.back() + 1]));
  return pieces;
}

// --- Fit points ------------------------------------------------------------------------------------

Point Unit(Point v) {
  const double length = Length(v);
  return length > 0.0 ? v * (1.0 / length) : Point{};
}

// End tangent directions by the five-point (Akima) estimate, from the differences of the fit points
// extended by two virtual differences at each end.
std::pair<Point, Point> EstimatedEndTangents(const std::vector<Point>& f) {
  const size_t n = f.size();
  auto q = [&](size_t k) { return f[k] - f[k - 1]; };  // k = 1 .. n - 1
  const Point q0 = 2 * q(1) - q(2), qBefore = 2 * q0 - q(1);
  const Point qn = 2 * q(n - 1) - q(n - 2), qAfter = 2 * qn - q(n - 1);
  auto blend = [](Point before, Point a, Point b, Point after) {
    const double v1 = std::fabs(Cross(before, a)), v2 = std::fabs(Cross(b, after));
    const double alpha = v1 + v2 > 0.0 ? v1 / (v1 + v2) : 0.5;
    return (1 - alpha) * a + alpha * b;
  };
  return {blend(qBefore, q0, q(1), q(2)), blend(q(n - 2), q(n - 1), qn, qAfter)};
}

std::vector<Point> SampleFitPoints(const SplineData& s) {
  std::vector<Point> f;
  for (Point p : s.fit)
    if (f.empty() || !(p == f.back())) f.push_back(p);
  if (f.size() < 3) return f;
  const size_t m = f.size() - 1;
  std::vector<double> h(m);
  for (size_t i = 0; i < m; ++i) h[i] = Distance(f[i], f[i + 1]);

  auto [d0, dm] = EstimatedEndTangents(f);
  if (s.hasStartTangent && s.hasEndTangent && Length(s.startTangent) > 0.0 && Length(s.endTangent) > 0.0)
    d0 = s.startTangent, dm = s.endTangent;
  d0 = Unit(d0), dm = Unit(dm);  // the parameter is chord length, so the derivatives are unit vectors

  // Second derivatives M of the clamped cubic spline: a tridiagonal system, solved by elimination.
  std::vector<double> diag(m + 1), upper(m + 1);
  std::vector<Point> rhs(m + 1);
  auto slope = [&](size_t i) { return (f[i + 1] - f[i]) * (1.0 / h[i]); };
  diag[0] = 2 * h[0], upper[0] = h[0], rhs[0] = 6 * (slope(0) - d0);
  for (size_t i = 1; i < m; ++i) diag[i] = 2 * (h[i - 1] + h[i]), upper[i] = h[i], rhs[i] = 6 * (slope(i) - slope(i - 1));
  diag[m] = 2 * h[m - 1], rhs[m] = 6 * (dm - slope(m - 1));
  for (size_t i = 1; i <= m; ++i) {
    const double factor = h[i - 1] / diag[i - 1];  // the lower diagonal entry of row i is h[i - 1]
    diag[i] -= factor * upper[i - 1];
    rhs[i] = rhs[i] - factor * rhs[i - 1];
  }
  std::vector<Point> second(m + 1);
  second[m] = rhs[m] * (1.0 / diag[m]);
  for (size_t i = m; i-- > 0;) second[i] = (rhs[i] - upper[i] * second[i + 1]) * (1.0 / diag[i]);

  const std::vector<int> counts = SampleCounts(h);
  std::vector<Point> points;
  for (size_t i = 0; i < m; ++i) {
    for (int j = 0; j < counts[i]; ++j) {
      const double b = double(j) / counts[i] * h[i], a = h[i] - b;  // distances to the interval's ends
      points.push_back(second[i] * (a * a * a / (6 * h[i])) + second[i + 1] * (b * b * b / (6 * h[i])) +
                       (f[i] * (1.0 / h[i]) - second[i] * (h[i] / 6)) * a +
                       (f[i + 1] * (1.0 / h[i]) - second[i + 1] * (h[i] / 6)) * b);
    }
  }
  points.push_back(f[m]);
  return points;
}

}  // namespace

std::vector<std::vector<Point>> SampleSpline(const DxfEntity& spline) {
  const SplineData s = ReadSplineData(spline);
  std::vector<std::vector<Point>> pieces;
  if (KnotsUsable(s)) pieces = SampleNurbs(s);
  else if (s.fit.size() >= 2) pieces = {SampleFitPoints(s)};
  for (std::vector<Point>& points : pieces)
    std::erase_if(points, [](Point p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  return pieces;
}

}  // namespace zantor
