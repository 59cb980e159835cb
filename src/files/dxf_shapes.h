// The shapes a DXF drawing is turned into before anything is stored, and the placement of block
// content: every entity is mapped into the drawing by an affine map (insert position, scale, rotation,
// mirror, units), and each shape keeps its own form under it (an arc under an unequal scale becomes an
// elliptical arc).
#pragma once

#include <variant>
#include <vector>

#include "model/point.h"

namespace zantor {

/// The affine map p -> origin + ux * p.x + uy * p.y.
struct Placement {
  Point origin{0.0, 0.0};
  Point ux{1.0, 0.0};
  Point uy{0.0, 1.0};

  static Placement Translation(Point offset) { return {offset, {1.0, 0.0}, {0.0, 1.0}}; }
  static Placement Scaling(double sx, double sy) { return {{0.0, 0.0}, {sx, 0.0}, {0.0, sy}}; }
  /// Counter-clockwise by angle (radians).
  static Placement Rotation(double angle);

  Point Apply(Point p) const { return origin + ux * p.x + uy * p.y; }
  Point ApplyVector(Point v) const { return ux * v.x + uy * v.y; }
  /// Negative when the map mirrors.
  double Determinant() const { return Cross(ux, uy); }
  /// This map followed by outer.
  Placement Then(const Placement& outer) const;
  /// The scale factor when the map keeps circles circles (rotation, equal scale, perhaps a mirror);
  /// 0 when it does not.
  double SimilarityScale() const;
};

struct DxfLine {
  Point start, end;
};
/// sweep > 0 runs counter-clockwise, < 0 clockwise; |sweep| = 2 pi is a full circle. Angles in radians.
struct DxfArc {
  Point centre;
  double radius = 0.0;
  double startAngle = 0.0;
  double sweep = 0.0;
};
/// Points centre + R(rotation) (a cos t, b sin t) for t from t0 up to t1, with a >= b > 0.
struct DxfEllipse {
  Point centre;
  double a = 0.0, b = 0.0;
  double rotation = 0.0;
  double t0 = 0.0, t1 = 0.0;
};
/// Points along a spline, to be fitted with arcs.
struct DxfCurve {
  std::vector<Point> points;
};
using DxfShape = std::variant<DxfLine, DxfArc, DxfEllipse, DxfCurve>;

/// Each adds the placed shape to out (nothing for a degenerate shape).
void PlaceLine(Point start, Point end, const Placement& placement, std::vector<DxfShape>& out);
/// An arc of the block frame (see DxfArc).
void PlaceArc(Point centre, double radius, double startAngle, double sweep, const Placement& placement,
              std::vector<DxfShape>& out);
/// The curve centre + cos t * major + sin t * minor for t from t0 to t1 (either order); major and minor
/// are conjugate semi-diameters.
void PlaceEllipse(Point centre, Point major, Point minor, double t0, double t1, const Placement& placement,
                  std::vector<DxfShape>& out);
void PlaceCurve(std::vector<Point> points, const Placement& placement, std::vector<DxfShape>& out);
/// A polyline segment from p1 to p2: the arc of bulge = tan(included angle / 4), positive counter-clockwise,
/// or the straight line when the bulge is 0.
void PlaceBulgeSegment(Point p1, Point p2, double bulge, const Placement& placement, std::vector<DxfShape>& out);

}  // namespace zantor
