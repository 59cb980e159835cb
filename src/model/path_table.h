// Operations on the path, pass and dimension tables.
#pragma once

#include <cstdint>
#include <string>

#include "model/document.h"

namespace zantor {

/// The clear-paths command: forgets every path and the pass plan (the cut-off offset stays).
void ClearPaths(Document& doc);

/// The row of the next path, or -1 (with a message) when the 99 rows are all defined.
int32_t ReserveNextPathRow(Document& doc);

/// Appends a dimension; -1 (with a message) when the table is full or the text does not fit.
int32_t AddDimension(Document& doc, int32_t kind, const std::array<double, 4>& xs,
                     const std::array<double, 4>& ys, const std::string& text, int32_t entity = 0);

}  // namespace zantor
