// Multi-pass generation: the outline found by GeneratePath offset once per pass, connected, given its
// clear-corner excursions and copied into the pass table, with the punch tab located in every pass.
#include "cam/pass_generation.h"

#include <algorithm>
#include <optional>

#include "cam/compensation.h"
#include "cam/pass_clear_corners.h"
#include "cam/path_clearance.h"
#include "cam/work_table.h"

namespace zantor {
namespace {

// The cut-back position is the start of the element it names when it lies this close to it.
constexpr double kCutBackTolerance = 0.001;

/// The outline element (after the first) that starts at the cut-back position, the highest slot of
/// several; 0 when none does.
int32_t CutBackSlot(const Document& doc, const PathOutline& outline) {
  const Point at{doc.cutBackX, doc.cutBackY};
  int32_t found = 0;
  for (size_t k = 1; k < outline.slots.size(); ++k)
    if (Distance(doc.entities[outline.slots[k]].Start(), at) < kCutBackTolerance)
      found = std::max(found, outline.slots[k]);
  return found;
}

/// Index (from 1) of the first element of the path that was offset from `slot`; 0 when none was.
int32_t IndexOfSlot(const std::vector<CompensatedElement>& path, int32_t slot) {
  const auto it = std::find_if(path.begin(), path.end(), [slot](const CompensatedElement& c) { return c.slot == slot; });
  return it == path.end() ? 0 : static_cast<int32_t>(it - path.begin()) + 1;
}

/// Refuses a pass count outside 1 to 10; otherwise empties the pass table for a new generation.
bool StartPassTable(Document& doc) {
  if (doc.passCount < 1 || doc.passCount > kPassCount) {
    doc.ui->MessageBox("提示", "切割次数错误!");
    return false;
  }
  for (auto& pass : doc.passes) pass.clear();
  doc.passCutBackIndex.fill(0);
  return true;
}

/// Row k of the pass table becomes the work table's list (index 0 unused).
void CopyWorkToPass(Document& doc, int32_t k) {
  const int32_t end = FirstFreeWorkIndex(doc);
  doc.passes[k].assign(doc.work.begin(), doc.work.begin() + end);
}

bool RefusePath(Document& doc, const char* caption, const char* text) {
  doc.ui->MessageBox(caption, text);
  return false;
}

/// One pass at `offset` mm: compensated, with clear corners when they are on, in the work table and in
/// row k of the pass table; a punch's tab located at the element offset from tabSlot.
bool GeneratePass(Document& doc, const PathOutline& outline, int32_t k, double offset, int32_t tabSlot) {
  std::vector<OutlineElement> elements;
  elements.reserve(outline.slots.size());
  for (int32_t slot : outline.slots) elements.push_back({doc.entities[slot].Element(), slot, offset});
  std::vector<CompensatedElement> path = CompensateOutline(doc, elements, outline.closed, JoinRule::Generation);
  if (path.empty() || !CheckClearance(doc, elements, path)) return false;
  if (doc.clearCornerOn == 1 &&
      !AddClearCorners(path, doc.settings.clearCornerDepthUm / 1000.0, static_cast<size_t>(kWorkCapacity))) {
    ShowPathTooLong(doc);
    return false;
  }
  if (!WriteWork(doc, 1, path)) return false;
  const int32_t tab = tabSlot != 0 ? IndexOfSlot(path, tabSlot) : 0;
  if (tabSlot != 0 && tab < 2) return RefusePath(doc, "提示!", "反切位置不在加工路径上!");
  CopyWorkToPass(doc, k);
  doc.passCutBackIndex[k] = tab;
  return true;
}

}  // namespace

int32_t GeneratePasses(Document& doc, int32_t p, const PathOutline& outline, EndPointLookup&) {
  if (!StartPassTable(doc)) return -1;
  const bool punch = doc.punchDieMode == 1;
  const int32_t tabSlot = punch ? CutBackSlot(doc, outline) : 0;
  if (punch && tabSlot == 0) {
    RefusePath(doc, "提示!", "反切位置不在加工路径上!");
    return -1;
  }
  const double side = doc.pathOffsetSide[p] == 0 ? -1.0 : 1.0;  // the pass offsets take the path's side alone
  const int32_t extra = punch && doc.cutOffMode == 0 ? 1 : 0;     // the tab cut off once, by one more pass
  for (int32_t k = 0; k < doc.passCount + extra; ++k) {
    const int32_t offsetUm = k < doc.passCount ? doc.passOffsetUm[k] : doc.passOffsetUm[kCutOffOffsetIndex];
    if (!GeneratePass(doc, outline, k, side * offsetUm / 1000.0, tabSlot)) return -1;
  }
  doc.cutBackWorkIndex = doc.passCutBackIndex[0];
  doc.cutBackFileIndex = doc.passCutBackIndex[0];
  return 1;
}

int32_t GenerateOpenPathPasses(Document& doc, int32_t c) {
  if (!StartPassTable(doc)) return -1;
  for (int32_t k = 0; k < doc.passCount; ++k) {
    if (OffsetWholeContour(doc, c, doc.passOffsetUm[k]) != 1) return -1;
    CopyWorkToPass(doc, k);
  }
  return 1;
}

}  // namespace zantor
