// Correspondence of a separately drawn upper contour with the lower one: both walked from their start
// points (对应起点), and split so that each vertex of one has a partner at the same fraction of the
// contour length on the other.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cam/outline_sources.h"
#include "model/document.h"

namespace zantor {

/// Walks a contour of `table` (slots 1 to 9785) from slot `start`, which runs away from `at` (or towards
/// it, then it is taken reversed): each next element starts or ends where the one before ends. Stops
/// when no element follows, when the start element comes round again, or at an element met twice.
std::vector<RunningElement> WalkContour(const std::vector<ElementRecord>& table, int32_t start, Point at);

/// The elements of the entity table, by slot, as a table WalkContour reads.
std::vector<ElementRecord> EntityElements(const Document& doc);

/// The start point of the lower (or upper) contour is defined when its slot is occupied in the table
/// holding that contour and still has an end point within 0.001 of the stored point.
bool StartPointValid(const std::vector<ElementRecord>& table, int32_t slot, Point at);

/// The message when the start points are missing or no longer usable.
extern const char kNoCorrespondenceStart[];

/// Splits elements of both contours (the lower in the entity table, the upper in the inactive table) so
/// that every vertex of one has a partner at the same fraction of the contour length, measured from the
/// two start points the same way round; a place within 0.01 of an existing vertex is not split. Both
/// start slots must be occupied and still end at their stored points, and both contours must be longer
/// than 0.001: otherwise "没有指定对应起点!" and nothing changes. Afterwards the upper pairs with the
/// lower walk for walk. True when matched.
bool MatchCorrespondence(Document& doc);

}  // namespace zantor
