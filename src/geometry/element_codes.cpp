/*
 * Element codes are resolved to slots either by a scan of slots 1..9790, or by a map built in one
 * pass whose per-label arrays give lines and arcs separate slots. Codes whose label falls outside
 * the arrays fall back to the scan.
 */
#include "geometry/element_codes.h"

namespace zantor {
namespace {

constexpr int32_t kLastCodedSlot = 9790;

bool CarriesCode(const EntityRecord& e, int32_t code) {
  if (!e.Occupied()) return false;
  // Codes at or above the offset match only arcs, by label plus offset. Any lower code matches
  // only lines, by label.
  if (code > kArcElementCodeOffset - 1) return IsArc(e.kind) && e.label + kArcElementCodeOffset == code;
  return e.kind == EntityKind::Line && e.label == code;
}

}  // namespace

int32_t SlotOfElementCode(const Document& doc, int32_t code) {
  for (int32_t slot = 1; slot <= kLastCodedSlot; ++slot)
    if (CarriesCode(doc.entities[slot], code)) return slot;
  return -1;
}

ElementCodeMap::ElementCodeMap(const Document& doc)
    : doc_(doc), lineSlots_(kLabelNumbers, 0), arcSlots_(kLabelNumbers, 0) {
  // A later, lower slot overwrites the entry, so a duplicated label maps to its lowest slot, as in
  // the scan.
  for (int32_t slot = kLastCodedSlot; slot >= 1; --slot) {  // downwards, so the lowest slot stays
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied() || e.label < 0 || e.label >= kLabelNumbers) continue;
    (e.kind == EntityKind::Line ? lineSlots_ : arcSlots_)[e.label] = slot;
  }
}

int32_t ElementCodeMap::SlotOf(int32_t code) const {
  const bool arc = code > kArcElementCodeOffset - 1;
  const int32_t label = arc ? code - kArcElementCodeOffset : code;
  // Negative labels and labels past kLabelNumbers have no array entry, so they are looked up by
  // the scan.
  if (label < 0 || label >= kLabelNumbers) return SlotOfElementCode(doc_, code);  // a label off the series
  const int32_t slot = (arc ? arcSlots_ : lineSlots_)[label];
  // An entry of 0 means no slot, and it is reported as -1, like the scan.
  return slot > 0 ? slot : -1;
}

}  // namespace zantor
