// Trimming at cut points: the piece of one entity between the cut points around a click, and the
// automatic removal of overhangs and dangling entities.
#pragma once

#include <cstdint>
#include <optional>

#include "model/document.h"

namespace zantor {

enum class TrimOutcome {
  Refused,    // nothing changed: an empty slot, a click on no piece, or no room for the second piece
  Deleted,    // the entity had no cut point (or a closed arc had one) and is gone
  Shortened,  // an end piece was cut off, or a closed arc lost the piece around the click
  Split,      // a middle piece was cut out; the far piece is a new entity at the end of the table
};

/// The trim command's operation: removes from the entity in `slot` the piece between the cut points
/// (CollectCutPoints) around `click`. Finishes the edit (crossing points, snapshot) unless Refused.
TrimOutcome Trim(Document& doc, int32_t slot, Point click);

/// The part of the entity in `slot` that Trim at `click` would remove, in the entity's running
/// direction: the whole entity when it would be deleted, none when the trim would be refused.
std::optional<ElementRecord> TrimmedPiece(const Document& doc, int32_t slot, Point click);

/// Cuts every line and open arc back to its first and last cut point and deletes those with fewer than
/// two cut points; full circles stay. Then merges overlaps and finishes the edit. Returns the number
/// of entities deleted.
int32_t AutoTrim(Document& doc);

}  // namespace zantor
