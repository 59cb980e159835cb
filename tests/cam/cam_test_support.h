// Builders of outlines and paths for the machining tests, and a reader of the work table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <vector>

#include "cam/path_definition.h"
#include "model/entity_table.h"

namespace zantor::test {

inline Point AtAngle(Point centre, double r, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
}

/// Stores an arc of the given kind from the point at fromDegrees to the point at toDegrees.
inline int32_t StoreArc(Document& doc, EntityKind kind, Point centre, double r, double fromDegrees, double toDegrees) {
  const Point s = AtAngle(centre, r, fromDegrees), e = AtAngle(centre, r, toDegrees);
  const int32_t slot = AddArc(doc, centre.x, centre.y, r, s.x, s.y, e.x, e.y);
  if (slot > 0) doc.entities[slot].kind = kind;
  return slot;
}

/// Stores lines through the points in order (closed back to the first when asked).
inline void StorePolyline(Document& doc, std::initializer_list<Point> points, bool closed) {
  const std::vector<Point> p(points);
  for (size_t k = 0; k + 1 < p.size(); ++k) AddLine(doc, p[k].x, p[k].y, p[k + 1].x, p[k + 1].y);
  if (closed) AddLine(doc, p.back().x, p.back().y, p.front().x, p.front().y);
}

/// The 10 x 10 square with its lower left corner at the origin, counter-clockwise from the origin.
inline void StoreSquare(Document& doc, double size = 10.0) {
  StorePolyline(doc, {{0, 0}, {size, 0}, {size, size}, {0, size}}, true);
}

/// Defines one path from clicks in the command whose state is given; the committed row or -1.
inline int32_t DefinePath(Document& doc, PathDefinition& state, Point thread, Point cutIn,
                          std::optional<Point> direction, double offsetUm, int32_t side) {
  return DefinePathFromClicks(doc, state, {thread, cutIn, direction, offsetUm, side});
}

/// A committed path row set directly, as a loaded drawing holds it.
inline void SetPathRow(Document& doc, int32_t p, Point thread, Point cutIn, Point dir, double offsetUm, int32_t side) {
  doc.pathThreadX[p] = thread.x;
  doc.pathThreadY[p] = thread.y;
  doc.pathCutInX[p] = cutIn.x;
  doc.pathCutInY[p] = cutIn.y;
  doc.pathDirX[p] = doc.pathDirX2[p] = dir.x;
  doc.pathDirY[p] = doc.pathDirY2[p] = dir.y;
  doc.pathOffsetUm[p] = offsetUm;
  doc.pathOffsetSide[p] = side;
  doc.pathCount = std::max(doc.pathCount, p + 1);
}

/// Elements 1.. of the work table up to the first empty one.
inline std::vector<ElementRecord> WorkList(const Document& doc) {
  std::vector<ElementRecord> list;
  for (size_t i = 1; i < doc.work.size() && doc.work[i].kind != EntityKind::Empty; ++i) list.push_back(doc.work[i]);
  return list;
}

inline void ExpectNear(Point actual, Point expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

/// A line element from a to b for comparisons.
struct ExpectedLine {
  Point from, to;
};

inline void ExpectLines(const std::vector<ElementRecord>& actual, const std::vector<ExpectedLine>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(actual[k].kind, EntityKind::Line);
    ExpectNear(actual[k].Start(), expected[k].from);
    ExpectNear(actual[k].End(), expected[k].to);
  }
}

}  // namespace zantor::test
