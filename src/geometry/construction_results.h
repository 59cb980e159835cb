// Results of the drawing constructions: a short fixed-capacity list of solutions (the candidates a
// construction offers, in its order), segments and the three-point arc. Plain values; the store step
// (construction_store.h) writes them into the entity table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "geometry/intersections.h"
#include "geometry/primitives.h"

namespace zantor {

/// Up to N solutions in the order a construction finds them; further ones are dropped.
template <typename T, std::size_t N>
struct SolutionList {
  int32_t count = 0;
  std::array<T, N> items{};

  void Add(const T& item) {
    if (count < static_cast<int32_t>(N)) items[count++] = item;
  }
  const T& operator[](int32_t i) const { return items[i]; }
  const T* begin() const { return items.data(); }
  const T* end() const { return items.data() + count; }
  operator std::span<const T>() const { return {items.data(), static_cast<std::size_t>(count)}; }
};

/// Appends the points of an intersection (a touching point once).
template <std::size_t N>
void AddPoints(SolutionList<Point, N>& list, const Intersection& found) {
  for (int32_t i = 0; i < found.count; ++i) list.Add(found.points[i]);
}

/// A line segment from start to end.
struct Segment {
  Point start;
  Point end;
};

/// A counter-clockwise arc of the circle from start to end.
struct CounterClockwiseArc {
  CircleTriple circle;
  Point start;
  Point end;
};

}  // namespace zantor
