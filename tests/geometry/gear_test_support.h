// Measures of generated gear outlines for the gear tests: the stored chain, its gaps and turns at the
// joins, its radial extent and the arcs that lie on a given circle about the origin.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/entity_measures.h"
#include "geometry/primitives.h"
#include "model/document.h"

namespace zantor::test {

/// The occupied slots 1..9786 in slot order.
inline std::vector<ElementRecord> StoredChain(const Document& doc) {
  std::vector<ElementRecord> chain;
  for (int32_t slot = 1; slot <= kScanTopSlot; ++slot)
    if (doc.entities[slot].Occupied()) chain.push_back(doc.entities[slot].Element());
  return chain;
}

/// The largest distance from an element's end to the next element's start; with `closed` the last end
/// is compared with the first start as well.
inline double LargestGap(const std::vector<ElementRecord>& chain, bool closed) {
  double gap = 0.0;
  for (size_t i = 0; i + 1 < chain.size(); ++i) gap = std::max(gap, Distance(chain[i].End(), chain[i + 1].Start()));
  if (closed && !chain.empty()) gap = std::max(gap, Distance(chain.back().End(), chain.front().Start()));
  return gap;
}

/// Point of the element at fraction u (0 start, 1 end) of its length or sweep.
inline Point PointAlong(const ElementRecord& e, double u) {
  if (e.kind == EntityKind::Line) return e.Start() + (e.End() - e.Start()) * u;
  const double start = std::atan2(e.Start().y - e.Centre().y, e.Start().x - e.Centre().x);
  const double sweep = ArcSweep(e) * (e.kind == EntityKind::ArcCcw ? 1.0 : -1.0);
  const double angle = start + u * sweep;
  return {e.Centre().x + e.Radius() * std::cos(angle), e.Centre().y + e.Radius() * std::sin(angle)};
}

/// Unit running direction of the element at fraction u.
inline Point DirectionAlong(const ElementRecord& e, double u) {
  Point d;
  if (e.kind == EntityKind::Line) {
    d = e.End() - e.Start();
  } else {
    const Point radial = PointAlong(e, u) - e.Centre();
    d = e.kind == EntityKind::ArcCcw ? Point{-radial.y, radial.x} : Point{radial.y, -radial.x};
  }
  return d * (1.0 / Length(d));
}

/// The largest turn (radians) of the running direction from an element's end to the next one's start.
inline double LargestTurn(const std::vector<ElementRecord>& chain, bool closed) {
  double turn = 0.0;
  const size_t joins = closed ? chain.size() : chain.size() - 1;
  for (size_t i = 0; i < joins; ++i) {
    const Point a = DirectionAlong(chain[i], 1.0), b = DirectionAlong(chain[(i + 1) % chain.size()], 0.0);
    turn = std::max(turn, std::fabs(std::atan2(Cross(a, b), Dot(a, b))));
  }
  return turn;
}

struct RadialExtent {
  double least = 1e300;
  double most = 0.0;
};

/// Nearest and farthest distance of the outline from `centre`, sampled densely along every element.
inline RadialExtent ExtentAbout(const std::vector<ElementRecord>& chain, Point centre = {0, 0}) {
  RadialExtent extent;
  constexpr int kSamples = 400;
  for (const ElementRecord& e : chain) {
    for (int i = 0; i <= kSamples; ++i) {
      const double r = Distance(centre, PointAlong(e, static_cast<double>(i) / kSamples));
      extent.least = std::min(extent.least, r);
      extent.most = std::max(extent.most, r);
    }
  }
  return extent;
}

/// Arcs of the chain that lie on the circle (centre, r).
inline int CountArcsOn(const std::vector<ElementRecord>& chain, Point centre, double r, double tolerance = 1e-9) {
  return static_cast<int>(std::count_if(chain.begin(), chain.end(), [&](const ElementRecord& e) {
    return IsArc(e.kind) && Distance(e.Centre(), centre) < tolerance && std::fabs(e.Radius() - r) < tolerance;
  }));
}

/// The largest distance of an arc's ends from its circle: the ends still lie on the arcs they belong to.
inline double LargestEndOffCircle(const std::vector<ElementRecord>& chain) {
  double off = 0.0;
  for (const ElementRecord& e : chain) {
    if (!IsArc(e.kind)) continue;
    off = std::max({off, std::fabs(Distance(e.Centre(), e.Start()) - e.Radius()),
                    std::fabs(Distance(e.Centre(), e.End()) - e.Radius())});
  }
  return off;
}

}  // namespace zantor::test
