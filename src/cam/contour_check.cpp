/*
 * Checks that traced contours close. After short contours are split and all are oriented, each
 * contour is judged by its size: a single element must be a full circle, two elements must include
 * an arc and close on each other, and in a longer contour every end of every element must be
 * touched by exactly one other traced entity. Failing entities collect in doc.badElements, then a
 * message reports the result and the view repaints.
 */
#include "cam/contour_check.h"

#include <vector>

#include "geometry/contour_tracing.h"
#include "geometry/element_codes.h"
#include "geometry/tolerances.h"

namespace zantor {
namespace {

// Number of other traced entities with an end point touching p (the pair's tolerance, as EntitiesTouch).
int32_t TouchersAt(const Document& doc, EndPointLookup& lookup, int32_t slot, Point p,
                   const std::vector<uint8_t>& traced) {
  // Each pair is compared with the larger of its two tolerances, so the lookup searches the widest
  // tolerance and each candidate is then filtered with its pair's own.
  const double own = TouchTolerance(doc.entities[slot]);
  int32_t count = 0;
  for (int32_t other : lookup.Near(p, kMaxTouchTolerance)) {
    // Only entities that belong to some traced contour count as neighbours; slots outside the flag
    // table are skipped.
    if (other == slot || other >= static_cast<int32_t>(traced.size()) || !traced[other]) continue;
    const EntityRecord& e = doc.entities[other];
    const double tolerance = std::max(own, TouchTolerance(e));
    if (WithinManhattan(p, e.Start(), tolerance) || WithinManhattan(p, e.End(), tolerance)) ++count;
  }
  return count;
}

bool IsFullCircle(const EntityRecord& e) {
  // An arc whose ends coincide closes on itself, which is the only sound one-element contour.
  return IsArc(e.kind) && Distance(e.Start(), e.End()) < kSamePointDistance;
}

// Two elements close on each other: start to start and end to end, or start to end and end to start.
bool CloseOnEachOther(const EntityRecord& a, const EntityRecord& b) {
  auto same = [](Point p, Point q) { return Distance(p, q) < kSamePointDistance; };
  return (same(a.Start(), b.Start()) && same(a.End(), b.End())) ||
         (same(a.Start(), b.End()) && same(a.End(), b.Start()));
}

}  // namespace

void CheckContours(Document& doc) {
  SplitShortContours(doc);
  OrientContours(doc);
  doc.badElements.clear();
  const ElementCodeMap codes(doc);
  std::vector<std::vector<int32_t>> contourSlots;
  std::vector<uint8_t> traced(kEntitySlots, 0);
  for (const auto& contour : doc.contours) {
    auto& slots = contourSlots.emplace_back();
    for (int32_t code : contour)
      if (const int32_t slot = codes.SlotOf(code); slot > 0) {
        slots.push_back(slot);
        traced[slot] = 1;
      }
  }
  IndexLookup lookup(doc);
  for (const auto& slots : contourSlots) {
    if (slots.size() == 1) {
      if (!IsFullCircle(doc.entities[slots[0]])) doc.badElements.push_back(slots[0]);
    } else if (slots.size() == 2) {
      const EntityRecord& a = doc.entities[slots[0]];
      const EntityRecord& b = doc.entities[slots[1]];
      // Two lines between the same points, or two elements whose ends do not pair up, are both
      // marked bad.
      if (!((IsArc(a.kind) || IsArc(b.kind)) && CloseOnEachOther(a, b)))
        doc.badElements.insert(doc.badElements.end(), slots.begin(), slots.end());
    } else {
      for (int32_t slot : slots) {
        const EntityRecord& e = doc.entities[slot];
        // A count of 0 is an open end and 2 or more is a branch point; either marks the element
        // bad.
        if (TouchersAt(doc, lookup, slot, e.Start(), traced) != 1 ||
            TouchersAt(doc, lookup, slot, e.End(), traced) != 1)
          doc.badElements.push_back(slot);
      }
    }
  }
  doc.ui->MessageBox("提示", doc.badElements.empty() ? "没有错误!" : "非闭合轮廓或存在多余的加工路径");
  doc.ui->Repaint();
}

}  // namespace zantor
