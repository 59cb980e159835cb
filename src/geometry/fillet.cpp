/*
 * Rounds corners between touching entities. PlaceFillet checks the slots and radius, orients the
 * corner, and takes a centre and two touching points from the fillet_centre routines. It stores
 * the arc with both parents as references and trims the parents afterwards. Fillet and FilletAll
 * wrap it and finish the edit, with FilletAll doing so once for the whole sweep.
 */
#include "geometry/fillet.h"

#include <array>
#include <cmath>
#include <optional>

#include "geometry/contour_tracing.h"
#include "geometry/corner.h"
#include "geometry/edit_finish.h"
#include "geometry/element_store.h"
#include "geometry/fillet_centre.h"
#include "geometry/reversal.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

int32_t FilletOrigin(const OrientedCorner& c) {
  const int lines = (c.into.kind == EntityKind::Line) + (c.outOf.kind == EntityKind::Line);
  // Example: a line entering an arc counts one line, giving origin 11.
  return lines == 2 ? 10 : lines == 1 ? 11 : 12;
}

}  // namespace

int32_t PlaceFillet(Document& doc, int32_t a, int32_t b, double r) {
  // The negated comparison refuses a NaN radius, and isfinite refuses an infinite one.
  if (!(r > doc.settings.minArcRadius) || !std::isfinite(r)) return -1;
  if (a < 1 || b < 1 || a > kScanTopSlot || b > kScanTopSlot || a == b) return -1;
  if (!doc.entities[a].Occupied() || !doc.entities[b].Occupied()) return -1;
  OrientedCorner corner = OrientCorner(doc, a, b);
  const auto candidates = FilletCandidates(corner.into, corner.outOf, r);
  const std::optional<FilletPlacement> placement = ChooseFilletCentre(corner.into, corner.outOf, r, candidates);
  if (!placement) return -1;

  RecomputeNextSlot(doc);  // the arc goes after the highest occupied slot, so a and b stay where they are
  const std::array<int32_t, 2> parents{corner.intoSlot, corner.outOfSlot};
  const int32_t arc = AddCircleWithRefs(doc, placement->centre.x, placement->centre.y, r, FilletOrigin(corner), parents);
  if (arc < 0) return -1;
  EntityRecord& record = doc.entities[arc];
  SetGeomPoint(record, kXs, placement->onFirst);
  SetGeomPoint(record, kXe, placement->onSecond);
  // The touching points are in place before the direction is set, so the short way is measured
  // between them.
  SetMinorArcDirection(doc, arc);

  // The entering entity now ends, and the leaving entity starts, at the arc's touching points.
  SetGeomPoint(corner.into, kXe, placement->onFirst);
  SetGeomPoint(corner.outOf, kXs, placement->onSecond);
  StoreCorner(doc, corner);
  return arc;
}

int32_t Fillet(Document& doc, int32_t a, int32_t b, double r) {
  const int32_t arc = PlaceFillet(doc, a, b, r);
  if (arc > 0) FinishEdit(doc);
  return arc;
}

int32_t FilletAll(Document& doc, double r) {
  int32_t made = 0;
  for (int32_t i = 1; i <= kScanTopSlot; ++i) {
    // The occupied test on i sits in the inner loop's condition, so an empty i skips all its
    // partners.
    for (int32_t j = i + 1; j <= kScanTopSlot && doc.entities[i].Occupied(); ++j) {
      if (!doc.entities[j].Occupied() || EntitiesTouch(doc, i, j) != 1) continue;
      // Two entities that already meet tangentially have no corner to round.
      if (MeetTangentially(OrientCorner(doc, i, j))) continue;
      if (PlaceFillet(doc, i, j, r) > 0) ++made;
    }
  }
  // This runs even when no fillet was made.
  FinishEdit(doc);
  return made;
}

}  // namespace zantor
