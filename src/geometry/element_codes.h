// From element codes (a line's label, an arc's label + 10000) back to entity slots.
#pragma once

#include <cstdint>
#include <vector>

#include "model/document.h"

namespace zantor {

/// The lowest slot from 1 to 9790 whose element code is `code`: a code above 9999 names an arc or full
/// circle, any other a line. -1 when no entity carries it.
int32_t SlotOfElementCode(const Document& doc, int32_t code);

/// SlotOfElementCode for many codes: one pass over the table, then constant time per code. Valid until
/// the entity table changes.
class ElementCodeMap {
 public:
  explicit ElementCodeMap(const Document& doc);
  int32_t SlotOf(int32_t code) const;

 private:
  const Document& doc_;
  std::vector<int32_t> lineSlots_;  // by label; 0 = none
  std::vector<int32_t> arcSlots_;
};

}  // namespace zantor
