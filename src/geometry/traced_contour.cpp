/*
 * Finds the traced contour that holds a picked entity: every contour is traced afresh, then each
 * contour's element codes are searched for that entity's code.
 */
#include "geometry/traced_contour.h"

#include <algorithm>

#include "geometry/contour_tracing.h"
#include "model/entity_table.h"

namespace zantor {

int32_t TraceContourOf(Document& doc, int32_t slot) {
  if (slot < 1 || slot > kScanTopSlot || !doc.entities[slot].Occupied()) return -1;
  TraceContours(doc);
  const int32_t code = ElementCode(doc, slot);
  for (size_t c = 0; c < doc.contours.size(); ++c)
    if (std::find(doc.contours[c].begin(), doc.contours[c].end(), code) != doc.contours[c].end())
      return static_cast<int32_t>(c);
  return -1;
}

}  // namespace zantor
