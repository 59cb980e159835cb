/*
 * Samples analytic curves, fits the samples to a chain of entities, places the chain and records
 * an undo snapshot. Each Draw function checks its values and converts degrees to radians before
 * calling MakeCurve. Finish turns the result into an outcome and writes the snapshot only when a
 * chain was made. MakeCurve switches crossing-point refresh off while the fitted pieces are
 * rotated and moved. It then restores the caller's flag and rebuilds the crossing points once.
 */
#include "geometry/analytic_curves.h"

#include <cmath>
#include <numbers>

#include "geometry/cross_points.h"
#include "geometry/curve_fitting.h"
#include "geometry/entity_transforms.h"
#include "model/edit_snapshot.h"

namespace zantor {
namespace {

// Samples per turn of the parameter are at least this, so a curve smaller than 1 mm is still sampled
// as densely as a 1 mm one.
constexpr double kMinSamplesPerTurn = 4.0;
// Semi-axes of an ellipse must exceed this.
constexpr double kMinSemiAxis = 0.01;
// The spiral needs its angles and its radius rate (mm per radian) to differ from 0 by this.
constexpr double kMinSpiralChange = 0.0001;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

CurveOutcome Finish(Document& doc, const std::optional<std::vector<int32_t>>& drawn) {
  if (!drawn) return CurveOutcome::TooLarge;
  WriteSnapshot(doc);
  return CurveOutcome::Drawn;
}

CurveOutcome DrawAtOrigin(Document& doc, double r, double startDegrees, double endDegrees, CurveType type) {
  return Finish(doc, MakeCurve(doc, 0, 0, r, 0, 0, startDegrees * kRadiansPerDegree, endDegrees * kRadiansPerDegree,
                               type));
}

}  // namespace

// Example: a = 10, b = 0 over half a turn gives floor(10) = 10, then 40 per turn, then 40 * pi /
// (2 pi) = 20 steps. For a = 0.3, floor gives 0, so the minimum of 4 applies. A NaN argument
// passes through std::max and becomes the too-large value.
double CurveSteps(double a, double b, double t0, double t1) {
  const double perTurn = std::max(4.0 * std::floor(std::sqrt(a * a + b * b)), kMinSamplesPerTurn);
  const double steps = std::trunc(perTurn * std::fabs(t1 - t0) / (2.0 * std::numbers::pi));
  if (!std::isfinite(steps)) return kMaxCurveSteps + 1.0;
  return std::max(steps, 3.0);
}

Point CurvePoint(CurveType type, double a, double b, double t) {
  switch (type) {
    case CurveType::Ellipse: return {a * std::cos(t), b * std::sin(t)};
    case CurveType::Spiral: return {a * t * std::cos(t), a * t * std::sin(t)};
    case CurveType::Cycloid: return {a * (t - std::sin(t)), a * (1.0 - std::cos(t))};
    case CurveType::Involute: break;
  }
  return {a * (std::cos(t) + t * std::sin(t)), a * (std::sin(t) - t * std::cos(t))};
}

std::optional<std::vector<int32_t>> MakeCurve(Document& doc, double cx, double cy, double a, double b, double psi,
                                              double t0, double t1, CurveType type) {
  const double steps = CurveSteps(a, b, t0, t1);
  // The negated comparison also refuses a NaN step count.
  if (!(steps <= kMaxCurveSteps)) {
    doc.ui->MessageBox("提示!", "曲线太大!");
    return std::nullopt;
  }
  const int32_t n = static_cast<int32_t>(steps);
  std::vector<Point> points;
  points.reserve(n + 1);
  // The last sample takes t1 itself, so rounding in t0 + n * (t1 - t0) / n cannot leave the
  // curve's end point off.
  for (int32_t i = 0; i <= n; ++i) points.push_back(CurvePoint(type, a, b, i == n ? t1 : t0 + i * (t1 - t0) / n));

  // The caller's flag is kept and cleared while the pieces are fitted and moved; it is restored
  // before the single ComputeCrossPoints.
  const bool refresh = doc.refreshCrossPoints;
  doc.refreshCrossPoints = false;
  std::vector<int32_t> chain = FitPointsToArcs(doc, std::move(points));
  for (int32_t slot : chain) {
    // Rotating about the origin before translating turns the curve about its own parameter origin,
    // and only then moves that origin to (cx, cy).
    RotateEntity(doc, slot, {0, 0}, psi);
    TranslateEntity(doc, slot, cx, cy);
  }
  doc.refreshCrossPoints = refresh;
  ComputeCrossPoints(doc);
  return chain;
}

CurveOutcome DrawEllipse(Document& doc, Point centre, double a, double b, double startDegrees, double endDegrees) {
  // The negated comparisons refuse NaN semi-axes as well.
  if (!(a > kMinSemiAxis) || !(b > kMinSemiAxis)) return CurveOutcome::Refused;
  return Finish(doc, MakeCurve(doc, centre.x, centre.y, a, b, 0, startDegrees * kRadiansPerDegree,
                               endDegrees * kRadiansPerDegree, CurveType::Ellipse));
}

CurveOutcome DrawSpiral(Document& doc, double r0, double r1, double startDegrees, double endDegrees) {
  const double theta0 = startDegrees * kRadiansPerDegree, theta1 = endDegrees * kRadiansPerDegree;
  if (!(std::fabs(theta1 - theta0) >= kMinSpiralChange)) return CurveOutcome::Refused;
  // With a = k the radius at t is k * t, so t from r0 / k to r1 / k runs the radius from r0 to r1.
  // psi = theta0 - r0 / k turns the start direction onto theta0, and the end lands on theta0 + (r1
  // - r0) / k = theta1. Example: r0 = 10, r1 = 20, 0 to 360 degrees gives k ≈ 1.59 and t from 2 pi
  // to 4 pi. With b = r1 the step count is 80.
  const double k = (r1 - r0) / (theta1 - theta0);
  if (!(std::fabs(k) >= kMinSpiralChange)) return CurveOutcome::Refused;
  return Finish(doc, MakeCurve(doc, 0, 0, k, r1, theta0 - r0 / k, r0 / k, r1 / k, CurveType::Spiral));
}

CurveOutcome DrawCycloid(Document& doc, double r, double startDegrees, double endDegrees) {
  // b is 0 here, so the step count depends only on r and the angle span.
  return DrawAtOrigin(doc, r, startDegrees, endDegrees, CurveType::Cycloid);
}

CurveOutcome DrawInvolute(Document& doc, double r, double startDegrees, double endDegrees) {
  return DrawAtOrigin(doc, r, startDegrees, endDegrees, CurveType::Involute);
}

}  // namespace zantor
