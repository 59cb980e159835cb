// Storing an importer's items into the entity table, stopping once the table is full.
#pragma once

#include "model/capacities.h"
#include "model/document.h"

namespace zantor {

/// Calls store(doc, item) for each item in order. The store that meets the full table shows the
/// table's message; the items after it are left out, so the message is shown once.
template <typename Items, typename Store>
void StoreUntilFull(Document& doc, const Items& items, Store store) {
  for (const auto& item : items) {
    const bool wasFull = doc.nextSlot > kMaxEntitySlot;
    store(doc, item);
    if (wasFull) return;
  }
}

}  // namespace zantor
