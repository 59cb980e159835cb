/*
 * Defines an open path along a chain of entities starting from the picked entity. Full circles
 * that start at the typed point are first split into quarters, so the chain can meet them at an
 * end point. BuildChain then walks from neighbour to neighbour in one direction. It stops at a
 * dead end, at an entity already in the chain, or at an entity with two neighbours at one end.
 * DefineOpenOutline turns the outcome into a prompt, a warning or a refusal. Otherwise it stores
 * the chain's element codes as a new contour and fills row doc.pathCount before calling
 * CommitPath. SideOfClick converts the side click into the compensation side.
 */
#include "cam/open_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/cam_tolerances.h"
#include "geometry/contour_tracing.h"
#include "geometry/entity_pieces.h"
#include "geometry/tolerances.h"
#include "model/entity_table.h"

namespace zantor {
namespace {

// Replaces every full circle starting at p by four quarter arcs of its direction, starting at the
// angles 0, 90, 180 and 270 degrees; `picked` follows its entity (a picked circle becomes the first
// quarter).
void QuarterCirclesAt(Document& doc, Point p, int32_t& picked) {
  constexpr double kQuarter = std::numbers::pi / 2;
  // Quarters added during this loop have distinct start and end points, so they never pass the
  // full-circle test and are not split again.
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot) {
    const EntityRecord circle = doc.entities[slot];
    if (!IsArc(circle.kind) || !(Distance(circle.Start(), circle.End()) < kSamePointDistance) ||
        !(Distance(circle.Start(), p) < kSamePointDistance))
      continue;
    // The sign keeps the circle's turning direction; a clockwise circle's first quarter runs from
    // angle 0 to -90 degrees.
    const double turn = circle.kind == EntityKind::ArcCcw ? kQuarter : -kQuarter;
    auto at = [&](double angle) {
      return Point{circle.geom[kCx] + circle.Radius() * std::cos(angle),
                   circle.geom[kCy] + circle.Radius() * std::sin(angle)};
    };
    for (int32_t k = 0; k < 4; ++k) {
      const Point s = at(k * kQuarter), e = at(k * kQuarter + turn);
      ElementRecord quarter{circle.kind, {circle.geom[kCx], circle.geom[kCy], circle.Radius(), s.x, s.y, e.x, e.y}};
      // The first quarter reuses the circle's own slot, so a picked circle stays picked as that
      // quarter.
      if (k == 0)
        doc.entities[slot].geom = quarter.geom;
      else
        AddPiece(doc, quarter, picked);
    }
    MarkEndPointsChanged(doc);
  }
}

// Occupied slots other than `slot` with an end point within tolerance of p (|dx| + |dy|), ascending.
std::vector<int32_t> NeighboursAt(const Document& doc, EndPointLookup& lookup, int32_t slot, Point p,
                                  double tolerance) {
  std::vector<int32_t> result;
  for (int32_t other : lookup.Near(p, tolerance)) {
    const EntityRecord& e = doc.entities[other];
    if (other != slot && other <= kMaxEntitySlot && e.Occupied() &&
        (WithinManhattan(p, e.Start(), tolerance) || WithinManhattan(p, e.End(), tolerance)))
      result.push_back(other);
  }
  return result;
}

// One tolerance, the largest any occupied entity allows (and at least a line's), is used for every
// neighbour test in the chain.
double LargestTouchTolerance(const Document& doc) {
  double largest = TouchTolerance(EntityRecord{EntityKind::Line});
  for (int32_t slot = 1; slot <= kMaxEntitySlot; ++slot)
    if (doc.entities[slot].Occupied()) largest = std::max(largest, TouchTolerance(doc.entities[slot]));
  return largest;
}

// The chain as slots with the point where each one leads on to the next.
struct Chain {
  std::vector<int32_t> slots;
  Point firstExit;     // where the first element continues (its end towards the second)
  int32_t problem = 0; // an element with two neighbours at one end
  bool needsSecond = false;
};

Chain BuildChain(const Document& doc, EndPointLookup& lookup, int32_t first, int32_t second, Point typed) {
  const double tolerance = LargestTouchTolerance(doc);
  auto neighbours = [&](int32_t slot, Point p) { return NeighboursAt(doc, lookup, slot, p, tolerance); };
  auto overloaded = [&](int32_t slot) {
    const EntityRecord& e = doc.entities[slot];
    return neighbours(slot, e.Start()).size() > 1 || neighbours(slot, e.End()).size() > 1;
  };
  Chain chain;
  const EntityRecord& f = doc.entities[first];
  const auto atStart = neighbours(first, f.Start()), atEnd = neighbours(first, f.End());
  if (overloaded(first)) {
    chain.problem = first;
    return chain;
  }
  chain.slots.push_back(first);
  // The picked entity continues at both ends, so its direction is unknown. The second slot must be
  // the first neighbour found at one of its ends, or the operator is asked for it.
  if (!atStart.empty() && !atEnd.empty()) {
    if (second != atStart[0] && second != atEnd[0]) {
      chain.needsSecond = true;
      return chain;
    }
    chain.firstExit = second == atStart[0] ? f.Start() : f.End();
  } else if (!atStart.empty() || !atEnd.empty()) {
    chain.firstExit = atStart.empty() ? f.End() : f.Start();
  } else {
    // A lone entity runs away from the typed point: if its start lies nearer the typed point, its
    // end becomes the exit.
    chain.firstExit = Distance(f.Start(), typed) <= Distance(f.End(), typed) ? f.End() : f.Start();
    return chain;
  }
  Point exit = chain.firstExit;
  int32_t current = first;
  while (true) {
    const auto next = neighbours(current, exit);
    // Stops at a dead end, at a return to the first entity (a closed loop), or at any revisit, so
    // the walk always ends.
    if (next.empty() || next[0] == first ||
        std::find(chain.slots.begin(), chain.slots.end(), next[0]) != chain.slots.end())
      return chain;
    if (overloaded(next[0])) {
      chain.problem = next[0];
      return chain;
    }
    current = next[0];
    chain.slots.push_back(current);
    const EntityRecord& e = doc.entities[current];
    // The end that touched the previous exit is the entry, so the far end becomes the next exit.
    exit = WithinManhattan(e.Start(), exit, tolerance) ? e.End() : e.Start();
  }
}

// 1 when the click lies to the right of the first element run towards its exit, else 0.
int32_t SideOfClick(const EntityRecord& e, Point exit, Point click) {
  // The element runs forward when its end, not its start, is the exit.
  const bool forward = Distance(e.End(), exit) <= Distance(e.Start(), exit);
  const Point from = forward ? e.Start() : e.End();
  // A negative cross product puts the click clockwise of the running direction. For example, from
  // (0,0) to exit (1,0) with a click at (0.5,-1), the cross product is -1, giving 1 (right).
  if (e.kind == EntityKind::Line) return Cross(exit - from, click - from) < 0 ? 1 : 0;
  // Running counterclockwise, the right-hand side is outside the circle; running clockwise, it is
  // inside.
  const bool counterClockwise = (e.kind == EntityKind::ArcCcw) == forward;
  const bool outside = Distance(click, e.Centre()) > e.Radius();
  return outside == counterClockwise ? 1 : 0;
}

}  // namespace

OpenOutlineResult DefineOpenOutline(Document& doc, PathDefinition& state, Point typed,
                                    const OpenOutlineChoices& choices) {
  int32_t picked = choices.pickedSlot;
  // Refused before anything in the document changes.
  if (picked < 1 || picked > kMaxEntitySlot || !doc.entities[picked].Occupied()) return OpenOutlineResult::Refused;
  // Quartering comes before the lookup is built, so the lookup and the chain see the quarter arcs.
  QuarterCirclesAt(doc, typed, picked);
  IndexLookup lookup(doc);
  const Chain chain = BuildChain(doc, lookup, picked, choices.secondSlot, typed);
  if (chain.problem != 0) {
    doc.badElements = {chain.problem};
    doc.ui->MessageBox("warnning", "轮廓有问题!");
    return OpenOutlineResult::Problem;
  }
  if (chain.needsSecond) {
    doc.ui->PrintPrompt("请选择第二段图素.");
    return OpenOutlineResult::NeedsSecondElement;
  }
  doc.ui->Echo("轮廓定义完成.");
  // Below kSideNeededOffsetUm, no side click is asked for. The direction point stays zero and the
  // stored side is left as it was.
  const bool needsSide = choices.amountUm >= kSideNeededOffsetUm;
  if (needsSide && !choices.sideClick) {
    doc.ui->PrintPrompt("请选择偏移方向.");
    return OpenOutlineResult::NeedsSideClick;
  }
  // Checked only after the prompts, so a full table is reported once the answers are complete.
  // Nothing has been stored yet.
  if (static_cast<int32_t>(doc.contours.size()) >= kContourCapacity) {
    doc.ui->MessageBox("提示", "轮廓太多!");
    return OpenOutlineResult::Refused;
  }
  const int32_t p = doc.pathCount;
  std::vector<int32_t> codes;
  for (int32_t slot : chain.slots) codes.push_back(ElementCode(doc, slot));
  doc.contours.push_back(std::move(codes));
  // The path refers to the contour just appended, which is the last index.
  doc.pathContour[p] = static_cast<int32_t>(doc.contours.size()) - 1;
  doc.pathOpen[p] = 1;
  doc.pathOpenPickX[p] = doc.pathCutInX[p] = typed.x;
  doc.pathOpenPickY[p] = doc.pathCutInY[p] = typed.y;
  doc.pathOffsetUm[p] = choices.amountUm;
  const Point direction = needsSide ? *choices.sideClick : Point{};
  if (needsSide) {
    const int32_t side = SideOfClick(doc.entities[chain.slots[0]], chain.firstExit, direction);
    doc.pathOffsetSide[p] = doc.currentOffsetSide = side;
  }
  doc.pathDirX[p] = doc.pathDirX2[p] = direction.x;
  doc.pathDirY[p] = doc.pathDirY2[p] = direction.y;
  CommitPath(doc, state);
  return OpenOutlineResult::Defined;
}

}  // namespace zantor
