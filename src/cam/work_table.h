// The work table: the compensated path of the current pass, elements from index 1 in cutting order, a
// kind of Empty ending the list. Everything written here keeps the list contiguous: after its end every
// index up to kWorkCapacity is empty, so emptying it only walks the list.
#pragma once

#include <cstdint>
#include <span>

#include "cam/compensation.h"

namespace zantor {

/// Generation fills at most this many elements (indexes 1 to 9786).
constexpr int32_t kWorkCapacity = 9786;
/// High indexes the writers use for their connecting lines; emptied with the list.
constexpr int32_t kWorkWriterIndexes[] = {9788, 9799, 9800};

/// Empties the list from index 1 and the writers' indexes.
void ClearWorkTable(Document& doc);

/// First empty index from 1; kWorkCapacity + 1 when indexes 1 to kWorkCapacity are all taken.
int32_t FirstFreeWorkIndex(const Document& doc);

/// The message of every generation step that runs out of room in the work or pass tables.
void ShowPathTooLong(Document& doc);

/// Writes the elements from `first` on and ends the list after them (emptying what followed). False, after ShowPathTooLong and
/// with nothing written, when they would go past kWorkCapacity.
bool WriteWork(Document& doc, int32_t first, std::span<const CompensatedElement> elements);

}  // namespace zantor
