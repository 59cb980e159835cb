// What every importer fuzz target checks after a read: the next slot within the table, and every
// stored entity with finite geometry and, for arcs, a positive radius.
#pragma once

#include <cmath>
#include <cstdlib>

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

}  // namespace zantor::fuzz
