/*
 * Rescales every occupied content slot about the origin by one factor, replacing each entity's
 * geometry in turn, then finishes the edit once after all slots are done.
 */
#include "geometry/unit_conversion.h"

#include "geometry/edit_finish.h"
#include "geometry/element_store.h"
#include "geometry/transforms_selection.h"

namespace zantor {
namespace {

void ScaleDrawing(Document& doc, double factor) {
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    if (!doc.entities[slot].Occupied()) continue;
    ElementRecord e = doc.entities[slot].Element();
    // The origin stays fixed: a point at (25.4, 0) goes to (1, 0) when converting metric to
    // imperial.
    ScaleElement(e, Point{0.0, 0.0}, factor);
    ReplaceGeometry(doc, slot, e);
  }
  FinishEdit(doc);
}

}  // namespace

void ConvertMetricToImperial(Document& doc) { ScaleDrawing(doc, 1.0 / kMillimetresPerInch); }

void ConvertImperialToMetric(Document& doc) { ScaleDrawing(doc, kMillimetresPerInch); }

}  // namespace zantor
