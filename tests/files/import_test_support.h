// What the importer tests share: a document to import into, and what they compare: counts of the kinds
// of entity, total length and bounding box.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "geometry/angles.h"
#include "geometry/entity_measures.h"
#include "geometry/primitives.h"
#include "geometry/tolerances.h"
#include "files/load_file.h"
#include "model/document.h"
#include "support/test_support.h"

namespace zantor::test {

/// A fresh document for importing texts written to files of its folder.
class ImportFixture : public ::testing::Test, public DocFixture {
 protected:
  /// Writes the text to a file of that name in the fixture's folder and loads it.
  LoadStatus Import(std::string_view text, const char* name) {
    const std::filesystem::path path = dir / name;
    WriteFileBytes(path, text);
    return LoadFile(*doc, path);
  }
  const EntityRecord& Slot(int32_t slot) const { return doc->entities[slot]; }
};

struct DrawingSummary {
  int32_t lines = 0, ccwArcs = 0, cwArcs = 0, circles = 0;
  double length = 0.0;
  Box box;
};

/// Counts and measures the occupied slots. The box of an arc comes from points 0.01 degree apart along
/// it, close to its true extremes within 2e-8 of its radius.
inline DrawingSummary Summarise(const Document& doc) {
  DrawingSummary s;
  std::optional<Box> box;
  auto add = [&](Point p) {
    if (!box) box = Box::Around(p);
    box->Add(p);
  };
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied()) continue;
    s.length += EntityLength(e.Element());
    add(e.Start());
    add(e.End());
    if (e.kind == EntityKind::Line) {
      ++s.lines;
      continue;
    }
    const bool full = Distance(e.Start(), e.End()) < kFullCircleEndDistance;
    (full ? s.circles : e.kind == EntityKind::ArcCcw ? s.ccwArcs : s.cwArcs) += 1;
    const double sweep = ArcSweep(e.Element());
    const double from = Angle(e.Centre(), e.kind == EntityKind::ArcCcw ? e.Start() : e.End());
    const int steps = int(std::ceil(sweep / (kTwoPi / 36000)));
    for (int i = 0; i <= steps; ++i) {
      const double a = from + sweep * i / steps;
      add({e.geom[kCx] + e.Radius() * std::cos(a), e.geom[kCy] + e.Radius() * std::sin(a)});
    }
  }
  if (box) s.box = *box;
  return s;
}

}  // namespace zantor::test
