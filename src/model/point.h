// A point or vector of the drawing plane, in millimetres.
#pragma once

#include <cmath>

namespace zantor {

struct Point {
  double x = 0.0;
  double y = 0.0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Point operator*(double k, Point a) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Point a, Point b) = default;
};

inline double Length(Point v) { return std::hypot(v.x, v.y); }
inline double Distance(Point a, Point b) { return Length(b - a); }
constexpr double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
/// z of the cross product: positive when b lies counter-clockwise of a.
constexpr double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

}  // namespace zantor
