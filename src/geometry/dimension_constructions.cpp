// Dimension rows and their texts.
#include "geometry/dimension_constructions.h"

#include <cmath>
#include <cstdio>

#include "geometry/angles.h"

namespace zantor {
namespace {

// Longer output is cut to 63 characters by snprintf, so the returned text fits the buffer.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Points are copied in the order given, into entries 0, 1, 2 of x and y. Entries not given stay 0.
DimensionAnnotation Make(DimensionKind kind, std::initializer_list<Point> points, std::string text) {
  DimensionAnnotation d;
  d.kind = kind;
  size_t i = 0;
  for (const Point p : points) {
    d.x[i] = p.x;
    d.y[i] = p.y;
    ++i;
  }
  d.text = std::move(text);
  return d;
}

}  // namespace

DimensionAnnotation EnteredValueDimension(Point from, Point textAt, double value) {
  return Make(DimensionKind::EnteredValue, {from, textAt}, Format("a%.3f", value));
}

DimensionAnnotation RadiusDimension(const CircleTriple& circle, int32_t slot, Point textAt) {
  const Point centre{circle.cx, circle.cy};
  // The direction from the centre to the text picks the circle's point. For example, centre (0,0),
  // r 2 and text at (0,5) give angle pi/2 and point (0,2).
  const double angle = Angle(centre, textAt);
  const Point nearest = centre + circle.r * Point{std::cos(angle), std::sin(angle)};
  DimensionAnnotation d = Make(DimensionKind::Radius, {nearest, textAt}, Format("R%.3f", circle.r));
  // Only the radius kind records the circle's slot. Every other kind keeps entity 0.
  d.entity = slot;
  return d;
}

DimensionAnnotation DistanceDimension(Point p1, Point p2, Point lineAt) {
  return Make(DimensionKind::Distance, {p1, p2, lineAt}, Format("%.3f", Distance(p1, p2)));
}

DimensionAnnotation HorizontalDimension(Point p1, Point p2, Point lineAt) {
  // Only the x difference is shown, and lineAt fixes where the dimension line and text are drawn.
  return Make(DimensionKind::Horizontal, {p1, p2, lineAt}, Format("%.3f", std::fabs(p2.x - p1.x)));
}

DimensionAnnotation VerticalDimension(Point p1, Point p2, Point lineAt) {
  // The y extent is taken the same way. For example, p1 (1,4) and p2 (3,1) show "3.000".
  return Make(DimensionKind::Vertical, {p1, p2, lineAt}, Format("%.3f", std::fabs(p2.y - p1.y)));
}

}  // namespace zantor
