// Fillets: a tangent arc of radius R put into the corner between two entities that meet end to end.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// The prompt after a fillet that could not be placed.
inline constexpr const char kFilletFailedPrompt[] = "无法插入如此大小的过渡圆，请选择过渡位置:";

/// Puts a fillet of radius r into the corner of the entities in slots a and b (oriented by
/// OrientCorner, centre by FilletCandidates and ChooseFilletCentre): the arc is stored with origin 10
/// (two lines), 11 (a line and an arc) or 12 (two arcs), a and b as its references, running the short
/// way from its touching point on the entity entering the corner to the one on the entity leaving it;
/// only then are the two entities cut back to the touching points. Returns the arc's slot, or -1 with
/// nothing changed when r is not above the minimum arc radius, no candidate qualifies or the table
/// refuses the arc. Writes no snapshot.
int32_t PlaceFillet(Document& doc, int32_t a, int32_t b, double r);

/// The fillet command's operation: PlaceFillet, then the crossing points and a snapshot on success.
int32_t Fillet(Document& doc, int32_t a, int32_t b, double r);

/// PlaceFillet on every pair of occupied slots i < j (1..9786) that touch (EntitiesTouch) and do not
/// already meet tangentially; pairs that fail are skipped. Finishes the edit; returns the fillets made.
int32_t FilletAll(Document& doc, double r);

}  // namespace zantor
