/*
 * Keeps the work table one contiguous list from index 1. Clearing walks the list to its first
 * empty entry. Writing copies elements in from a start index, then empties whatever followed them.
 */
#include "cam/work_table.h"

namespace zantor {

void ClearWorkTable(Document& doc) {
  for (int32_t i = 1; i <= kWorkCapacity && doc.work[i].kind != EntityKind::Empty; ++i)
    doc.work[i].kind = EntityKind::Empty;
  for (int32_t i : kWorkWriterIndexes) doc.work[i].kind = EntityKind::Empty;
}

int32_t FirstFreeWorkIndex(const Document& doc) {
  int32_t i = 1;
  while (i <= kWorkCapacity && doc.work[i].kind != EntityKind::Empty) ++i;
  return i;
}

void ShowPathTooLong(Document& doc) { doc.ui->MessageBox("提示", "加工路径图段太多,无法生成!"); }

bool WriteWork(Document& doc, int32_t first, std::span<const CompensatedElement> elements) {
  // The last index written is first - 1 + size, widened to 64 bits before the comparison: first
  // 9780 with 7 elements ends at 9786 and fits, while 8 elements would be refused.
  if (first < 1 || first - 1 + static_cast<int64_t>(elements.size()) > kWorkCapacity) {
    ShowPathTooLong(doc);
    return false;
  }
  int32_t i = first;
  for (const CompensatedElement& c : elements) doc.work[i++] = c.element;
  for (; i <= kWorkCapacity && doc.work[i].kind != EntityKind::Empty; ++i) doc.work[i].kind = EntityKind::Empty;
  return true;
}

}  // namespace zantor
