// Path generation: turns one path row into the compensated element list the wire centre follows, in the
// work table (single pass) or, with a multi-pass plan, in the pass table.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/end_point_lookup.h"

namespace zantor {

/// Row of the path table that generation works on as a scratch copy of the path being generated.
constexpr int32_t kScratchPathRow = 99;

/// The outline a path follows, found from its cut-in point: entity slots in cutting order, each turned
/// to start where the one before it ends.
struct PathOutline {
  std::vector<int32_t> slots;
  bool closed = false;  // the last element ends where the first starts
};

/// Generates path p: 1 on success, -1 after showing the failure's message. On success (single pass) the
/// compensated elements follow any elements already in the work table and the list ends after them; the
/// compensated path starts at the start of its first element (a closed path also ends there). The row's
/// cut-in point is left on the outline where generation placed it (snapped to an end point, or where
/// the lead-in line met the outline), so generating again gives the same path. doc.pathEntryKind is 1
/// (closed outline) or 2 (free end). Generation changes the drawing: an element may be split at the
/// cut-in point, elements are turned to run head to tail and the contour holding the outline is
/// rewritten in cutting order. With punchDieMode set, the passes go to the pass table instead (see
/// cam/pass_generation.h).
/// Opens a GenerationRun when none is open; open one around all paths of a program so that they share
/// one end-point index.
int32_t GeneratePath(Document& doc, int32_t p);
/// The same with the caller's end-point look-up.
int32_t GeneratePath(Document& doc, int32_t p, EndPointLookup& lookup);

/// The first half of GeneratePath, inside the caller's GenerationRun: the path's outline found from its
/// cut-in point (on the scratch row), the drawing changed as GeneratePath changes it. False after the
/// failure's message.
bool TracePathOutline(Document& doc, int32_t p, EndPointLookup& lookup, PathOutline& outline);
/// The second half: the outline offset into the work table or, with punchDieMode set, the pass table.
/// The outline's slots hold its elements in cutting order, each running head to tail.
int32_t GenerateAlongOutline(Document& doc, int32_t p, const PathOutline& outline, EndPointLookup& lookup);

/// Steps shared by single and multi-pass generation, on the scratch row: snaps or projects the cut-in
/// point onto the outline, picks the first element, follows the outline and rewrites its contour. Sets
/// doc.pathEntryKind. False after the failure's message.
bool FindPathOutline(Document& doc, EndPointLookup& lookup, PathOutline& outline);

/// Offsets contour c as a whole into the work table from index 1 by amountUm micrometres (to the left
/// when currentOffsetSide is 0): elements turned head to tail, neighbours joined where their offsets
/// cross (no connection elements; gaps stay), a closed contour joined at its ends too. 1, or -1 for a
/// contour that does not exist, one with no element left, or one too long for the work table.
int32_t OffsetWholeContour(Document& doc, int32_t c, double amountUm);

}  // namespace zantor
