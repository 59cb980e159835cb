// What every importer fuzz target checks after a read: the next slot within the table, and every
// stored entity with finite geometry and, for arcs, a positive radius; the numbered points within
// their rows and finite; the drawing, saved and read again, giving the same bytes once more.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

#include "files/drawing_file.h"
#include "files/undo_history.h"
#include "model/document.h"

namespace zantor::fuzz {

inline void CheckEntityTable(const Document& doc) {
  if (doc.nextSlot < 1 || doc.nextSlot > kMaxEntitySlot + 1) std::abort();
  for (const EntityRecord& e : doc.entities) {
    if (!e.Occupied()) continue;
    for (double v : e.geom)
      if (!std::isfinite(v)) std::abort();
    if (IsArc(e.kind) && !(e.Radius() > 0.0)) std::abort();
  }
}

inline void CheckPointTable(const Document& doc) {
  if (doc.pointCount < 0 || doc.pointCount > kPointRows) std::abort();
  for (int32_t row = 0; row < kPointRows; ++row) {
    if (doc.pointLabel[row] == 0) continue;
    if (!std::isfinite(doc.pointXY[row].x) || !std::isfinite(doc.pointXY[row].y)) std::abort();
  }
}

inline void CheckDrawingRoundTrip(const Document& doc) {
  const std::string saved = EncodeDrawing(doc);
  if (CheckDrawingBytes(saved)) std::abort();
  const auto again = NewDocument();
  StoreDrawingBytes(*again, saved);
  if (EncodeDrawing(*again) != saved) std::abort();
}

}  // namespace zantor::fuzz
