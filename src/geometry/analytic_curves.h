// The analytic curves of the drawing menu (ellipse, Archimedean spiral, cycloid, involute): sampled
// and fitted with FitPointsToArcs. Angles typed by the operator are degrees; the curve parameter t is
// in radians.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/document.h"

namespace zantor {

enum class CurveType : int32_t { Ellipse = 0, Spiral = 1, Cycloid = 2, Involute = 3 };

/// Most sample steps of one curve.
constexpr int32_t kMaxCurveSteps = 9801;

/// Sample steps of a curve with size parameters a, b over t0..t1: m * |t1 - t0| / (2 pi) truncated,
/// m = 4 * floor(sqrt(a^2 + b^2)) but at least 4; at least 3. Above kMaxCurveSteps for a curve too large
/// (and for values that are not finite).
double CurveSteps(double a, double b, double t0, double t1);

/// The point of the curve at t before rotation and placement: ellipse (a cos t, b sin t), spiral
/// (a t cos t, a t sin t), cycloid (a (t - sin t), a (1 - cos t)), involute (a (cos t + t sin t),
/// a (sin t - t cos t)).
Point CurvePoint(CurveType type, double a, double b, double t);

/// Samples the curve at CurveSteps + 1 evenly spaced t from t0 to t1, fits the points, rotates the
/// result about the origin by psi (radians) and moves it by (cx, cy); rebuilds the crossing points.
/// Returns the chain's slots in running order, or none after the message box "曲线太大!" ("提示!")
/// when the curve needs more than kMaxCurveSteps steps. Writes no snapshot.
std::optional<std::vector<int32_t>> MakeCurve(Document& doc, double cx, double cy, double a, double b, double psi,
                                              double t0, double t1, CurveType type);

enum class CurveOutcome {
  Drawn,
  Refused,   // the values describe no curve; nothing drawn
  TooLarge,  // "曲线太大!" was shown; nothing drawn
};

/// "椭圆": semi-axes a and b (both above 0.01, else Refused) from parameter angle startDegrees to
/// endDegrees about centre. Writes a snapshot when drawn.
CurveOutcome DrawEllipse(Document& doc, Point centre, double a, double b, double startDegrees, double endDegrees);

/// "螺线": the Archimedean spiral about the origin from radius r0 in direction startDegrees to radius
/// r1 in direction endDegrees. Refused when the angles or the radius rate are (nearly) equal.
CurveOutcome DrawSpiral(Document& doc, double r0, double r1, double startDegrees, double endDegrees);

/// "摆线": the cycloid of rolling radius r over the rolling angles, at the origin.
CurveOutcome DrawCycloid(Document& doc, double r, double startDegrees, double endDegrees);

/// "渐开线": the involute of the base circle of radius r about the origin over the angles.
CurveOutcome DrawInvolute(Document& doc, double r, double startDegrees, double endDegrees);

}  // namespace zantor
