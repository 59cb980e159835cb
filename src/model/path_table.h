// Operations on the path, pass and dimension tables.
#pragma once

#include <cstdint>
#include <string>

#include "model/document.h"

namespace zantor {

/// Forgets every path and the pass plan (the cut-off offset stays), silently. True when there was a
/// path, a pass plan or a special segment to forget.
bool ClearPaths(Document& doc);
/// ClearPaths, saying so in the command window on lines of their own ("清除加工路径." and "完成") when
/// there was something to forget, or always when `always`.
void ClearPathsAndSay(Document& doc, bool always = false);

/// The row of the next path, or -1 (with a message) when the 99 rows are all defined.
int32_t ReserveNextPathRow(Document& doc);

/// Appends a dimension; -1 (with a message) when the table is full or the text does not fit.
int32_t AddDimension(Document& doc, int32_t kind, const std::array<double, 4>& xs,
                     const std::array<double, 4>& ys, const std::string& text, int32_t entity = 0);

}  // namespace zantor
