/*
 * Stores a piece as a new line or arc at doc.nextSlot and keeps a caller's tracked slot pointing
 * at its entity.
 */
#include "geometry/entity_pieces.h"

#include "model/entity_table.h"

namespace zantor {

int32_t AddPiece(Document& doc, const ElementRecord& piece, int32_t& followed) {
  const int32_t at = doc.nextSlot;
  const bool movesUp = at >= 1 && at <= kMaxEntitySlot && doc.entities[at].Occupied();
  const auto& g = piece.geom;
  int32_t added = -1;
  if (piece.kind == EntityKind::Line) {
    added = AddLine(doc, g[kXs], g[kYs], g[kXe], g[kYe], 1);
  } else if (IsArc(piece.kind)) {
    added = AddArc(doc, g[kCx], g[kCy], g[kR], g[kXs], g[kYs], g[kXe], g[kYe]);
    if (added > 0) doc.entities[added].kind = piece.kind;
  }
  // Example: nextSlot 35 is occupied and followed is 40, so the entity moved up and followed
  // becomes 41.
  if (added > 0 && movesUp && followed >= at) ++followed;
  return added;
}

}  // namespace zantor
