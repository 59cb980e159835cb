// The order of the items of a drawing file, shared by the writer and the reader so the two cannot drift
// apart. Io is the writer or the reader; Doc is `const Document` when the Io only looks at the values.
// Io provides I32, F32, F64, Kind (one field each), I32s (an array), Count (a count checked against a
// capacity, returned), Redundant (a value written but never read back), DimText, EntityRecords,
// LabelBlock, Contours and ItemFollows (false once the file has ended at an item boundary).
#pragma once

#include <bit>
#include <cstdint>

#include "model/document.h"

namespace zantor::drawing_layout {

static_assert(std::endian::native == std::endian::little, "drawing files are little-endian");

constexpr char kTagPrefix[] = "VER ";
constexpr int kTagBytes = 8;
constexpr int32_t kRecordMarker = 9801;
constexpr int32_t kRecordsEnd = -1;
constexpr int32_t kHighestSavedSlot = 9787;  // records of slots 1..9787 are saved
constexpr int32_t kLabelBlockCells = 19602;
constexpr size_t kEntityFieldBytes = 105;  // a record after its slot number; its first byte is the kind

// Refusals, shown to the operator as they are.
constexpr char kCutShort[] = "文件不完整,不能打开.";
constexpr char kBadSlot[] = "文件中的图段位置超出范围(1-9800),不能打开.";
constexpr char kBadKind[] = "文件中有无效的图段类型,不能打开.";
constexpr char kBadPathCount[] = "文件中的加工路径数超出范围(0-99),不能打开.";
constexpr char kBadPointCount[] = "文件中的点数超出范围(0-500),不能打开.";
constexpr char kBadContourCount[] = "文件中的轮廓数超出范围(0-1000),不能打开.";
constexpr char kBadContourSize[] = "文件中的轮廓图段数超出范围(0-9801),不能打开.";
constexpr char kBadDimCount[] = "文件中的标注数超出范围(0-200),不能打开.";
constexpr char kBadDimText[] = "文件中的标注文字无效,不能打开.";
constexpr char kBadPauseCount[] = "文件中的暂停点数超出范围(0-99),不能打开.";

/// The second series carried after each label table.
enum class LabelTail { SlotFlagB, LineLabels };

/// One entity record after its slot number.
template <class Io, class Record>
void VisitEntityFields(Io& io, Record& e) {
  io.Kind(e.kind);
  for (auto& g : e.geom) io.F64(g);
  io.I32(e.label);
  io.I32(e.origin);
  for (auto& r : e.refs) io.I32(r);
  io.I32(e.flagA);
  io.I32(e.flagB);
  io.F64(e.spare1);
  io.F64(e.spare2);
}

/// Items 2 to 23, and 24 to 30 when withTrailingItems (versions 5 to 8), in file order.
template <class Io, class Doc>
void VisitDrawingItems(Io& io, Doc& doc, bool withTrailingItems) {
  io.I32(doc.passCount);
  io.I32(doc.passSpareA);
  io.I32(doc.passSpareB);
  for (auto& offset : doc.passOffsetUm) io.I32(offset);  // passes 1..10, then the cut-off pass
  io.I32(doc.punchDieMode);

  const int32_t paths = io.Count(doc.pathCount, kMaxPaths, kBadPathCount);
  for (int32_t p = 0; p < paths; ++p) {
    io.I32(doc.pathOpen[p]);
    io.F64(doc.pathOpenPickX[p]);
    io.F64(doc.pathOpenPickY[p]);
    io.F64(doc.pathDirX2[p]);
    io.F64(doc.pathDirY2[p]);
    io.I32(doc.pathContour[p]);
    io.F64(doc.pathOffsetUm[p]);
    io.I32(doc.pathSpareA[p]);
  }
  for (int32_t p = 0; p < paths; ++p) {
    io.F64(doc.pathThreadX[p]);
    io.F64(doc.pathThreadY[p]);
    io.F64(doc.pathCutInX[p]);
    io.F64(doc.pathCutInY[p]);
    io.F64(doc.pathDirX[p]);
    io.F64(doc.pathDirY[p]);
  }

  io.Redundant(kRecordMarker);
  io.EntityRecords(doc);
  io.LabelBlock(doc, doc.lineLabelUsed, LabelTail::SlotFlagB);
  io.LabelBlock(doc, doc.arcLabelUsed, LabelTail::LineLabels);

  const int32_t points = io.Count(doc.pointCount, kPointRows, kBadPointCount);
  for (int32_t r = 0; r < points; ++r) {
    io.F64(doc.pointXY[r].x);
    io.F64(doc.pointXY[r].y);
  }
  io.I32s(doc.pointLabel);
  io.I32(doc.lineLabelCursor);
  io.I32(doc.arcLabelCursor);
  io.Contours(doc.contours);

  if (!io.ItemFollows()) return;
  for (auto& v : doc.viewWindow) io.F64(v);
  if (!io.ItemFollows()) return;
  io.I32(doc.cutOffMode);
  if (!io.ItemFollows()) return;
  for (auto& row : doc.passParams) io.I32s(row);
  if (!io.ItemFollows()) return;
  const int32_t dims = io.Count(doc.dimCount, kDimensionRows, kBadDimCount);
  for (int32_t r = 0; r < dims; ++r) {
    for (int k = 0; k < 4; ++k) {
      io.F64(doc.dimX[r][k]);
      io.F64(doc.dimY[r][k]);
    }
    io.DimText(doc.dimText[r]);
    io.I32(doc.dimKind[r]);
    io.I32(doc.dimEntity[r]);
  }
  if (!io.ItemFollows()) return;
  io.I32(doc.currentOffsetSide);

  if (!withTrailingItems || !io.ItemFollows()) return;
  io.I32(doc.pickedStartSlot);
  io.F64(doc.pickedStartX);
  io.F64(doc.pickedStartY);
  io.I32(doc.upperStartSlot);
  io.F64(doc.upperStartX);
  io.F64(doc.upperStartY);
  io.I32(doc.lowerStartSlot);
  io.F64(doc.lowerStartX);
  io.F64(doc.lowerStartY);
  if (!io.ItemFollows()) return;
  for (int32_t p = 0; p < paths; ++p) io.I32(doc.pathSpareB[p]);
  if (!io.ItemFollows()) return;
  for (int32_t p = 0; p < paths; ++p) io.I32(doc.pathSpareC[p]);
  if (!io.ItemFollows()) return;
  const int32_t pauses = io.Count(doc.pausePointCount, kMaxPausePoints, kBadPauseCount);
  for (int32_t i = 0; i < pauses; ++i) {  // each row carries the coordinates of the next one too
    const bool last = i + 1 == pauses;
    io.F32(doc.pausePointX[i]);
    io.Redundant(last ? 0.0f : doc.pausePointX[i + 1]);
    io.F32(doc.pausePointY[i]);
    io.Redundant(last ? 0.0f : doc.pausePointY[i + 1]);
    io.I32(doc.pausePointType[i]);
  }
  if (!io.ItemFollows()) return;
  io.I32s(doc.pathOpen);
  if (!io.ItemFollows()) return;
  io.I32s(doc.pathOffsetSide);
}

}  // namespace zantor::drawing_layout
