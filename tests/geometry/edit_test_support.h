// Small drawings in, tables out: builders and comparisons for the editing-operation tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/element_store.h"
#include "geometry_test_support.h"
#include "model/document.h"

namespace zantor::test {

inline ElementRecord Line(Point start, Point end) { return LineElement(start, end); }
inline ElementRecord Ccw(Point centre, double r, double startDegrees, double endDegrees) {
  return ArcElement(EntityKind::ArcCcw, centre, r, startDegrees, endDegrees);
}
inline ElementRecord Cw(Point centre, double r, double startDegrees, double endDegrees) {
  return ArcElement(EntityKind::ArcCw, centre, r, startDegrees, endDegrees);
}

/// Stores the elements in order from slot 1 on.
inline void Draw(Document& doc, std::initializer_list<ElementRecord> elements) {
  for (const ElementRecord& e : elements) ASSERT_GT(AppendElement(doc, e), 0);
}

/// The occupied slots 1..9786 in slot order.
/// The 10 x 5 rectangle from (0, 0), counter-clockwise from its bottom side, in slots 1 to 4.
inline void DrawRectangle(Document& doc) {
  Draw(doc, {Line({0, 0}, {10, 0}), Line({10, 0}, {10, 5}), Line({10, 5}, {0, 5}), Line({0, 5}, {0, 0})});
}

inline std::vector<ElementRecord> Entities(const Document& doc) {
  std::vector<ElementRecord> list;
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot)
    if (doc.entities[slot].Occupied()) list.push_back(doc.entities[slot].Element());
  return list;
}

inline std::string Describe(const ElementRecord& e) {
  std::ostringstream out;
  const char* kinds[] = {"empty", "line", "ccw", "cw"};
  out << kinds[static_cast<int>(e.kind)] << " (" << e.Start().x << ", " << e.Start().y << ") -> (" << e.End().x
      << ", " << e.End().y << ")";
  if (IsArc(e.kind)) out << " about (" << e.Centre().x << ", " << e.Centre().y << ") r " << e.Radius();
  return out.str();
}

inline std::string Describe(const std::vector<ElementRecord>& list) {
  std::string text;
  for (const ElementRecord& e : list) text += "\n  " + Describe(e);
  return text;
}

inline bool Same(const ElementRecord& a, const ElementRecord& b, double tolerance = 1e-6) {
  if (a.kind != b.kind) return false;
  const int first = IsArc(a.kind) ? 0 : 3;
  for (int i = first; i < 7; ++i)
    if (std::fabs(a.geom[i] - b.geom[i]) > tolerance) return false;
  return true;
}

/// The drawing holds exactly these entities in this slot order (kind, ends, centre and radius).
inline void ExpectDrawing(const Document& doc, const std::vector<ElementRecord>& expected, double tolerance = 1e-6) {
  const std::vector<ElementRecord> actual = Entities(doc);
  bool same = actual.size() == expected.size();
  for (size_t i = 0; same && i < actual.size(); ++i) same = Same(actual[i], expected[i], tolerance);
  EXPECT_TRUE(same) << "drawing:" << Describe(actual) << "\nexpected:" << Describe(expected);
}

}  // namespace zantor::test
