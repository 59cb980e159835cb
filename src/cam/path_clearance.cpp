// The outline's elements are put into a grid of cells by their boxes widened by the largest clearance,
// so each path element is measured only against the outline elements near it.
#include "cam/path_clearance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "geometry/cam_tolerances.h"
#include "geometry/element_distance.h"

namespace zantor {
namespace {

constexpr size_t kCellsPerElement = 4;  // the grid has at most this many cells per outline element

class OutlineGrid {
 public:
  // The outline must not be empty, because front() is read; FindClearanceFault returns before this
  // when it is.
  OutlineGrid(const std::vector<OutlineElement>& outline, double reach) {
    boxes_.reserve(outline.size());
    for (const OutlineElement& o : outline) boxes_.push_back(ExactBox(o.element).Widened(reach));
    bounds_ = boxes_.front();
    for (const Box& b : boxes_) bounds_.Add({b.xmin, b.ymin}), bounds_.Add({b.xmax, b.ymax});
    const double width = bounds_.xmax - bounds_.xmin, height = bounds_.ymax - bounds_.ymin;
    const double cellsWanted = double(kCellsPerElement * outline.size());
    // The cell edge is never below reach or 1e-9. For 10 elements over a 40 by 10 box with reach
    // 0.2: sqrt(400 / 40) = 3.16 beats 50 / 40 = 1.25. That gives 13 columns and 4 rows.
    cell_ = std::max({reach, std::sqrt(width * height / cellsWanted), (width + height) / cellsWanted, 1e-9});
    columns_ = std::max<size_t>(1, size_t(width / cell_) + 1);
    rows_ = std::max<size_t>(1, size_t(height / cell_) + 1);
    cells_.resize(columns_ * rows_);
    // Each element is listed in every cell its widened box touches, so a query only needs to visit
    // the cells its own box touches.
    for (size_t k = 0; k < boxes_.size(); ++k) ForCells(boxes_[k], [&](size_t c) { cells_[c].push_back(k); });
    seen_.assign(boxes_.size(), 0);
  }

  // Calls f once for every outline element whose widened box overlaps the box.
  template <typename F>
  void ForNear(const Box& box, F&& f) {
    // A new stamp for each query marks the elements already reported, so an element listed in
    // several cells reaches f once and seen_ never has to be cleared.
    ++stamp_;
    ForCells(box, [&](size_t c) {
      for (size_t k : cells_[c]) {
        // Elements that share a cell but whose boxes do not overlap the query are skipped here.
        if (seen_[k] == stamp_ || !boxes_[k].Overlaps(box)) continue;
        seen_[k] = stamp_;
        f(k);
      }
    });
  }

 private:
  // Coordinates are clamped, so a box that reaches past the bounds maps to the edge cells.
  size_t Column(double x) const { return std::min(columns_ - 1, size_t(std::max(0.0, (x - bounds_.xmin) / cell_))); }
  size_t Row(double y) const { return std::min(rows_ - 1, size_t(std::max(0.0, (y - bounds_.ymin) / cell_))); }

  template <typename F>
  void ForCells(const Box& box, F&& f) const {
    // A box wholly outside the widened outline can touch no element.
    if (!box.Overlaps(bounds_)) return;
    for (size_t r = Row(box.ymin); r <= Row(box.ymax); ++r)
      for (size_t c = Column(box.xmin); c <= Column(box.xmax); ++c) f(r * columns_ + c);
  }

  std::vector<Box> boxes_;
  Box bounds_;
  double cell_ = 1.0;
  size_t columns_ = 1, rows_ = 1;
  std::vector<std::vector<size_t>> cells_;
  std::vector<size_t> seen_;
  size_t stamp_ = 0;
};

std::string Millimetres(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

}  // namespace

std::optional<ClearanceFault> FindClearanceFault(const std::vector<OutlineElement>& outline,
                                                 const std::vector<CompensatedElement>& path) {
  double reach = 0.0;
  for (const OutlineElement& o : outline) reach = std::max(reach, std::fabs(o.offset));
  // If no offset exceeds kClearanceSlack, no required gap could either, because each gap is at
  // most the largest offset.
  if (outline.empty() || !(reach > kClearanceSlack)) return std::nullopt;
  // Widening each box by the largest offset keeps in reach every path element near enough to break
  // a clearance.
  OutlineGrid grid(outline, reach);
  for (size_t i = 0; i < path.size(); ++i) {
    const ElementRecord& e = path[i].element;
    std::optional<ClearanceFault> fault;
    grid.ForNear(ExactBox(e), [&](size_t k) {
      // Clearance 0.1 against an offset of 0.15 requires 0.1. Only a distance below 0.1 less
      // kClearanceSlack is a fault.
      const double required = std::min(path[i].clearance, std::fabs(outline[k].offset));
      if (!(required > kClearanceSlack)) return;
      const double distance = ElementDistance(e, outline[k].element);
      // For one path element the nearest outline element wins, and the lower index wins between
      // equal distances, whatever order the grid reports them in.
      const bool worse = !fault || distance < fault->distance || (distance == fault->distance && k < fault->outlineIndex);
      if (distance < required - kClearanceSlack && worse) fault = ClearanceFault{i, k, distance, required};
    });
    // The first path element with a fault ends the search.
    if (fault) return fault;
  }
  return std::nullopt;
}

bool CheckClearance(Document& doc, const std::vector<OutlineElement>& outline,
                    const std::vector<CompensatedElement>& path) {
  const std::optional<ClearanceFault> fault = FindClearanceFault(outline, path);
  if (!fault) return true;
  const OutlineElement& near = outline[fault->outlineIndex];
  const int32_t slot = near.slot;
  // An outline element with slot 0, a slot out of range or an empty slot is named by its kind
  // only, and nothing is highlighted.
  const bool known = slot > 0 && slot < kEntitySlots && doc.entities[slot].Occupied();
  const std::string kind = near.element.kind == EntityKind::Line ? "直线" : "圆弧";
  const std::string name = known ? kind + std::to_string(doc.entities[slot].label) : kind;
  if (known) doc.badElements = {slot};
  doc.ui->MessageBox("警告", "钼丝补偿后离图素" + name + "只有" + Millimetres(fault->distance) + "mm,小于补偿量" +
                                 Millimetres(fault->required) + "mm,请检查图形.");
  return false;
}

}  // namespace zantor
