/*
 * Finds the entity that carries an outline on from the end of entity e. The search runs in a fixed
 * order. It first looks for an entity that already starts at that end: e - 1 and e + 1 are tried
 * first when e lies between 2 and kNeighbourFirstLimit - 1, then the lookup's candidates in the
 * order Near returns them. Only when none is found does it look for one that ends there, and it
 * reverses that entity in the document. The two-argument overload builds a fresh IndexLookup on
 * every call.
 */
#include "cam/next_element.h"

#include "geometry/cam_tolerances.h"
#include "geometry/reversal.h"

namespace zantor {
namespace {

constexpr int32_t kLastFollowedSlot = kHighestSlot - 1;  // 9799
constexpr int32_t kNeighbourFirstLimit = kVerticalAxisSlot;  // e - 1 and e + 1 are tried first below this

bool StartsAt(const Document& doc, int32_t slot, Point p) {
  const EntityRecord& e = doc.entities[slot];
  return e.Occupied() && Closer(e.Start(), p, kChainTolerance);
}

// Reverses the slot when it ends at p; true when it then starts there.
bool TurnToStartAt(Document& doc, int32_t slot, Point p) {
  const EntityRecord& e = doc.entities[slot];
  if (!e.Occupied() || !Closer(e.End(), p, kChainTolerance)) return false;
  ReverseEntity(doc, slot);
  return StartsAt(doc, slot, p);
}

}  // namespace

int32_t NextElement(Document& doc, EndPointLookup& lookup, int32_t e) {
  // Slot 0, negatives, anything above kLastFollowedSlot and empty slots all give -1 before any
  // lookup.
  if (e < 1 || e > kLastFollowedSlot || !doc.entities[e].Occupied()) return -1;
  const Point end = doc.entities[e].End();
  const bool neighboursFirst = e > 1 && e < kNeighbourFirstLimit;
  if (neighboursFirst) {
    if (StartsAt(doc, e - 1, end)) return e - 1;
    if (StartsAt(doc, e + 1, end)) return e + 1;
  }
  const std::vector<int32_t>& slots = lookup.Near(end, kChainTolerance);
  for (int32_t slot : slots)
    if (slot != e && slot <= kLastFollowedSlot && StartsAt(doc, slot, end)) return slot;
  // Reversing is the last resort, so an entity that already starts at the end point wins even when
  // its slot is farther away.
  if (neighboursFirst) {
    if (TurnToStartAt(doc, e - 1, end)) return e - 1;
    if (TurnToStartAt(doc, e + 1, end)) return e + 1;
  }
  for (int32_t slot : slots)
    if (slot != e && slot <= kLastFollowedSlot && TurnToStartAt(doc, slot, end)) return slot;
  return -1;
}

int32_t NextElement(Document& doc, int32_t e) {
  // Each call builds its own lookup, so a loop that follows a whole chain should pass one lookup
  // to the other overload.
  IndexLookup lookup(doc);
  return NextElement(doc, lookup, e);
}

}  // namespace zantor
