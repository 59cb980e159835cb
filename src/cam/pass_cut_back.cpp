// Defining the cut-back position from a click.
#include "cam/pass_cut_back.h"

#include "geometry/contour_tracing.h"

namespace zantor {
namespace {

// A click this close to an entity's start point picks it.
constexpr double kCutBackPick = 0.001;

}  // namespace

bool DefineCutBackAt(Document& doc, Point click) {
  SplitShortContours(doc);
  OrientContours(doc);
  doc.cutBackWorkIndex = 0;
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    const EntityRecord& e = doc.entities[slot];
    if (!e.Occupied() || !(Distance(e.Start(), click) < kCutBackPick)) continue;
    doc.cutBackX = click.x;
    doc.cutBackY = click.y;
    doc.cutBackSlot = slot;
    doc.ui->Echo("定义完成!");
    return true;
  }
  doc.ui->MessageBox("提示", "该点不是图素起点,请重新选择!");
  return false;
}

void ClearCutBack(Document& doc) {
  doc.cutBackSlot = 0;
  doc.ui->Repaint();
}

}  // namespace zantor
