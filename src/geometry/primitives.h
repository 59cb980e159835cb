// Plain values the kernel computes with: line and circle triples, boxes, and the slot range that the
// slot-taking routines accept.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/capacities.h"
#include "model/entity.h"
#include "model/point.h"

namespace zantor {

/// The line a*x + b*y = c. (a, b) is a normal; (b, -a) runs from the end towards the start of the
/// segment the triple was made from.
struct LineTriple {
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
};

/// Centre and radius of a circle.
struct CircleTriple {
  double cx = 0.0;
  double cy = 0.0;
  double r = 0.0;
};

/// Axis-aligned box; a single point has xmin == xmax and ymin == ymax.
struct Box {
  double xmin = 0.0;
  double ymin = 0.0;
  double xmax = 0.0;
  double ymax = 0.0;

  static constexpr Box Around(Point p) { return {p.x, p.y, p.x, p.y}; }
  constexpr void Add(Point p) {
    xmin = std::min(xmin, p.x);
    ymin = std::min(ymin, p.y);
    xmax = std::max(xmax, p.x);
    ymax = std::max(ymax, p.y);
  }
  constexpr Box Widened(double margin) const { return {xmin - margin, ymin - margin, xmax + margin, ymax + margin}; }
  constexpr bool Overlaps(const Box& o) const {
    return xmin <= o.xmax && o.xmin <= xmax && ymin <= o.ymax && o.ymin <= ymax;
  }
  /// Strictly inside: a point on the border is outside.
  constexpr bool StrictlyContains(Point p) const { return xmin < p.x && p.x < xmax && ymin < p.y && p.y < ymax; }
};

/// The triple of the line from p1 to p2: a = y2 - y1, b = x1 - x2, c = x1*y2 - y1*x2.
constexpr LineTriple LineThrough(Point p1, Point p2) {
  return {p2.y - p1.y, p1.x - p2.x, p1.x * p2.y - p1.y * p2.x};
}

/// The leading three reals of a record read as a line or as a circle.
constexpr LineTriple LineTripleOf(const ElementRecord& e) { return {e.geom[kA], e.geom[kB], e.geom[kC]}; }
constexpr CircleTriple CircleTripleOf(const ElementRecord& e) { return {e.geom[kCx], e.geom[kCy], e.geom[kR]}; }
constexpr LineTriple LineTripleOf(const EntityRecord& e) { return {e.geom[kA], e.geom[kB], e.geom[kC]}; }
constexpr CircleTriple CircleTripleOf(const EntityRecord& e) { return {e.geom[kCx], e.geom[kCy], e.geom[kR]}; }

/// A line element from start to end with its triple filled in.
constexpr ElementRecord LineElement(Point start, Point end) {
  const LineTriple t = LineThrough(start, end);
  return {EntityKind::Line, {t.a, t.b, t.c, start.x, start.y, end.x, end.y}};
}

/// Slots 0..9799: the slot-taking measures and reversal give their "no" result for any other slot.
constexpr bool IsKernelSlot(int32_t slot) { return slot >= 0 && slot < kHighestSlot; }

}  // namespace zantor
