/*
 * Clears the path and pass plan, hands out the next free path row, and appends dimension rows,
 * refusing with a message box when a table is full or a text is too long.
 */
#include "model/path_table.h"

#include <algorithm>
#include <cmath>

#include "platform/text_codec.h"

namespace zantor {

bool ClearPaths(Document& doc) {
  // Taken before the resets below, so the result reports what existed before clearing.
  const bool somethingDefined = doc.pathCount > 0 || doc.passCount > 0 || doc.punchDieMode != 0 ||
                                !doc.specialCodes.empty();
  doc.pathCount = 0;
  std::fill(doc.pathOpen.begin(), doc.pathOpen.begin() + 100, 0);
  doc.passCount = 0;
  doc.passSpareA = 0;
  doc.passSpareB = 0;
  std::fill_n(doc.passOffsetUm.begin(), kPassCount, 0);  // the cut-off offset stays
  doc.punchDieMode = 0;
  doc.programImportShown = 0;
  doc.specialCodes.clear();
  doc.specialOffsetUm.clear();
  return somethingDefined;
}

void ClearPathsAndSay(Document& doc, bool always) {
  // Prints only when something was actually cleared, unless the caller forces it.
  if (!ClearPaths(doc) && !always) return;
  doc.ui->PrintPrompt("清除加工路径.");
  doc.ui->PrintPrompt("完成");
}

int32_t ReserveNextPathRow(Document& doc) {
  if (doc.pathCount >= kMaxPaths) {
    doc.ui->MessageBox("提示", "加工路径已满(最多99条),不能再定义.");
    return -1;
  }
  // Only reports the row; pathCount is not advanced here.
  return doc.pathCount;
}

int32_t AddDimension(Document& doc, int32_t kind, const std::array<double, 4>& xs,
                     const std::array<double, 4>& ys, const std::string& text, int32_t entity) {
  if (doc.dimCount >= kDimensionRows) {
    doc.ui->MessageBox("提示", "标注已满(最多200个),不能再标注.");
    return -1;
  }
  // The length limit is checked on the GBK bytes, but the UTF-8 text is what gets stored; a failed
  // conversion is also rejected.
  const auto gbk = Utf8ToGbk(text);
  if (!gbk || gbk->size() >= static_cast<size_t>(kDimTextBytes)) {
    doc.ui->MessageBox("提示", "标注文字太长.");
    return -1;
  }
  // Non-finite coordinates are refused without any message.
  if (!std::all_of(xs.begin(), xs.end(), [](double v) { return std::isfinite(v); }) ||
      !std::all_of(ys.begin(), ys.end(), [](double v) { return std::isfinite(v); }))
    return -1;
  // Advanced only after every check passes, so a rejected call leaves the table unchanged.
  const int32_t row = doc.dimCount++;
  doc.dimKind[row] = kind;
  doc.dimX[row] = xs;
  doc.dimY[row] = ys;
  doc.dimText[row] = text;
  doc.dimEntity[row] = entity;
  return row;
}

}  // namespace zantor
