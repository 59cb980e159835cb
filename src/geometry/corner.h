// The corner between two entities that meet end to end, as the fillet and chamfer commands pick and
// orient it.
#pragma once

#include <cstdint>
#include <optional>

#include "model/document.h"

namespace zantor {

/// Two entities that meet at a corner, by slot.
struct CornerPick {
  int32_t first = 0;
  int32_t second = 0;
};

/// The entity with an end point nearest the click (closer than 9999), and among the entities that touch
/// it (EntitiesTouch) the one with an end point nearest the click. None when either is missing.
std::optional<CornerPick> PickCorner(const Document& doc, Point click);

/// A corner with its elements turned so that `into` runs into the corner (its end) and `outOf` runs out
/// of it (its start); the slots follow the elements.
struct OrientedCorner {
  ElementRecord into;
  ElementRecord outOf;
  int32_t intoSlot = 0;
  int32_t outOfSlot = 0;
};

/// Turns b when a's end meets b's end, and again when a's start meets b's start (kSamePointDistance);
/// then swaps the roles when a's start lies nearer b's end than a's end lies to b's start.
OrientedCorner OrientCorner(const Document& doc, int32_t a, int32_t b);

/// True when the oriented elements continue each other smoothly: their running directions at the
/// corner differ by less than kSmoothJoinAngle.
bool MeetTangentially(const OrientedCorner& corner);

/// Writes the oriented elements back into their slots (line triples recomputed).
void StoreCorner(Document& doc, OrientedCorner corner);

}  // namespace zantor
