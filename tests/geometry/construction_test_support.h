// Comparisons of points, segments and circles for the construction tests, tables of solution cases,
// and checks that a circle touches a line or a circle.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/construction_results.h"

namespace zantor::test {

constexpr double kNear = 1e-6;

inline void ExpectPoint(Point actual, Point expected, const std::string& what, double tolerance = kNear) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

inline void ExpectSegment(const Segment& actual, const Segment& expected, const std::string& what,
                          double tolerance = kNear) {
  ExpectPoint(actual.start, expected.start, what + " start", tolerance);
  ExpectPoint(actual.end, expected.end, what + " end", tolerance);
}

inline void ExpectCircle(const CircleTriple& actual, const CircleTriple& expected, const std::string& what,
                         double tolerance = kNear) {
  EXPECT_NEAR(actual.cx, expected.cx, tolerance) << what;
  EXPECT_NEAR(actual.cy, expected.cy, tolerance) << what;
  EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
}

inline void ExpectSame(Point a, Point e, const std::string& what, double tolerance) {
  ExpectPoint(a, e, what, tolerance);
}
inline void ExpectSame(const Segment& a, const Segment& e, const std::string& what, double tolerance) {
  ExpectSegment(a, e, what, tolerance);
}
inline void ExpectSame(const CircleTriple& a, const CircleTriple& e, const std::string& what, double tolerance) {
  ExpectCircle(a, e, what, tolerance);
}

/// The solutions as a vector, for tables of cases.
template <typename T, std::size_t N>
std::vector<T> Found(const SolutionList<T, N>& list) {
  return {list.begin(), list.end()};
}

/// A construction's solutions and the ones expected, in order.
template <typename T>
struct SolutionCase {
  const char* name;
  std::vector<T> found;
  std::vector<T> expected;
};

template <typename T>
void ExpectSolutions(const SolutionCase<T>& c, double tolerance = kNear) {
  ASSERT_EQ(c.found.size(), c.expected.size()) << c.name;
  for (size_t i = 0; i < c.found.size(); ++i)
    ExpectSame(c.found[i], c.expected[i], std::string(c.name) + " #" + std::to_string(i), tolerance);
}

/// The circle touches the line: its centre lies r from it.
inline bool TouchesLine(const CircleTriple& c, const LineTriple& line, double tolerance = kNear) {
  return std::fabs(PointLineDistance(line, {c.cx, c.cy}) - c.r) < tolerance;
}

/// The circles touch, from outside or inside.
inline bool TouchesCircle(const CircleTriple& c, const CircleTriple& other, double tolerance = kNear) {
  const double d = Distance({c.cx, c.cy}, {other.cx, other.cy});
  return std::fabs(d - (c.r + other.r)) < tolerance || std::fabs(d - std::fabs(c.r - other.r)) < tolerance;
}

}  // namespace zantor::test
