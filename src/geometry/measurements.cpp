/*
 * Formats the query results as text with five decimals through FixedText. Directions from Angle,
 * in radians, are converted to degrees. The cut-area report traces the contour holding a slot,
 * maps its member codes to slots, and multiplies the summed entity lengths by the height.
 */
#include "geometry/measurements.h"

#include <cmath>
#include <numbers>

#include "geometry/element_codes.h"
#include "geometry/angles.h"
#include "geometry/entity_measures.h"
#include "geometry/intersections.h"
#include "geometry/traced_contour.h"
#include "geometry/primitives.h"
#include "platform/fixed_text.h"

namespace zantor {
namespace {

// Equals 180 / pi.
constexpr double kDegreesPerRadian = 57.29577951308232;
// Slack of the quadrant limits of the point-to-point angles, in degrees.
constexpr double kQuadrantSlack = 0.001;
// Unit normals whose components differ by less than this belong to parallel lines.
constexpr double kParallelNormalTolerance = 0.001;

std::string Fixed5(double value) { return FixedText(value, 5); }

}  // namespace

std::string PointDistanceReport(Point first, Point second) {
  const Point d = second - first;
  const double v = Angle(first, second) * kDegreesPerRadian;
  std::string text = "X:" + Fixed5(d.x) + "    Y:" + Fixed5(d.y) + "   长度:" + Fixed5(Length(d)) + "    角度:" + Fixed5(v);
  // Example: v = 30 appends 60.00000, the angle left to the vertical.
  if (v < 90.0 + kQuadrantSlack) return text + "  " + Fixed5(90.0 - v);
  double w = 360.0 - v;
  // Example: v = 200 is not below 180.001 but is below 270.001, so w = 70 and the last number is
  // 20.
  if (v < 180.0 + kQuadrantSlack) w = 180.0 - v;
  else if (v < 270.0 + kQuadrantSlack) w = 270.0 - v;
  return text + "  " + Fixed5(w) + "  " + Fixed5(90.0 - w);
}

std::string LineAngleReport(const ElementRecord& first, const ElementRecord& second) {
  const LineTriple t1 = LineTripleOf(first), t2 = LineTripleOf(second);
  const double n1 = std::hypot(t1.a, t1.b), n2 = std::hypot(t2.a, t2.b);
  // Compares unit normals, so triples of any scale describing the same line direction print 0.
  if (std::fabs(t1.a / n1 - t2.a / n2) < kParallelNormalTolerance &&
      std::fabs(t1.b / n1 - t2.b / n2) < kParallelNormalTolerance)
    return "角度:0";
  double delta = std::fabs(Angle(second.Start(), second.End()) - Angle(first.Start(), first.End()));
  // Folds the difference of directions: 10° and 350° give 340°, reduced to 160°, printed with 20°.
  if (delta > std::numbers::pi) delta -= std::numbers::pi;
  delta *= kDegreesPerRadian;
  return "角度:" + Fixed5(delta) + "   " + Fixed5(180.0 - delta);
}

std::string PointLineDistanceReport(Point p, const ElementRecord& line) {
  return "距离:" + Fixed5(PointLineDistance(LineTripleOf(line), p));
}

std::string CutAreaReport(Document& doc, int32_t slot, double height) {
  const int32_t contour = TraceContourOf(doc, slot);
  // A slot in no contour gives an empty string, not a zero area.
  if (contour < 0) return {};
  const ElementCodeMap codes(doc);
  double length = 0.0;
  // Contours hold member codes, not slots, hence the ElementCodeMap lookup. The product is rounded
  // to whole square millimetres.
  for (int32_t member : doc.contours[contour]) length += EntityLength(doc, codes.SlotOf(member));
  return "总面积:" + FixedText(length * height, 0) + "平方毫米";
}

}  // namespace zantor
