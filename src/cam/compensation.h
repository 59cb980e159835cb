// Wire compensation of an ordered outline: every element moved sideways by its offset, collapsed arcs
// dropped, neighbours re-joined and, where offsets do not meet, connection elements put in between.
// Shared by single-pass generation, whole-contour offsets and every pass of a multi-pass plan.
#pragma once

#include <cstdint>
#include <vector>

#include "model/document.h"

namespace zantor {

/// One element of an outline in cutting order: its record before offsetting, the entity slot it came
/// from and its offset in millimetres (positive to the right of the running direction).
struct OutlineElement {
  ElementRecord element;
  int32_t slot = 0;
  double offset = 0.0;
};

/// One element of a compensated path, the slot it was offset from (0 for a connection element) and the
/// distance it keeps from the outline: the size of its element's offset, for a connection element the
/// smaller of its neighbours'.
struct CompensatedElement {
  ElementRecord element;
  int32_t slot = 0;
  double clearance = 0.0;
};

/// How neighbours that do not meet are joined.
enum class JoinRule {
  Generation,    // connection elements close the gaps; two arcs prefer a crossing that lies on both
  WholeContour,  // gaps stay open; no connection elements
};

/// Offsets, joins and connects the outline. A closed outline is also joined from its last element to its
/// first, so the result starts and ends at that joint. An offset arc whose radius falls below 0.002 shows
/// the message "无法加工!" (once per doc.arcTooSmallShown); one that shrinks to its centre or beyond is
/// removed and its neighbours joined.
/// After the joins, an element that has collapsed or runs against its original direction (the offset of
/// a piece shorter than the offset at a concave corner) is removed and its neighbours joined again, until
/// none is left. Connection arcs are centred at the outline's corner with the radius of the offset; with
/// joinByLine the connection is the lines along the tangents of that circle, so that it keeps the offset
/// from the corner too. Connection elements are also kept in doc.connections. Returns an empty list
/// (after that message) when no element is left.
std::vector<CompensatedElement> CompensateOutline(Document& doc, const std::vector<OutlineElement>& outline,
                                                  bool closed, JoinRule rule);

}  // namespace zantor
