// The store step of the drawing constructions: writes the results a construction returned into the
// entity table with the construction code (origin) and references of the command that made them, and
// keeps the chosen candidate or empties them all. The command numbers are those of the drawing menu.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/construction_results.h"
#include "geometry/dimension_constructions.h"
#include "model/document.h"

namespace zantor {

/// The origin code of what the command stores: its line or circle code, 1 for the basic commands (and
/// any command without a code of its own).
int32_t ConstructionOrigin(int32_t command);

/// True for the tangent-circle commands (25 to 34), whose circles carry the picked entities as
/// references.
bool IsTangentCircleCommand(int32_t command);

/// Stores each segment as a line. The slot of each in order, 0 where the table refused it (a zero
/// length, a coordinate beyond the bound, a full table): the candidate list of the command.
std::vector<int32_t> StoreLines(Document& doc, int32_t command, std::span<const Segment> segments);

/// Stores each circle, as StoreLines; a tangent-circle command stores refSlots as references.
std::vector<int32_t> StoreCircles(Document& doc, int32_t command, std::span<const CircleTriple> circles,
                                  std::span<const int32_t> refSlots = {});

/// Stores a circle of radius r about each centre (the results of the radius-R solvers), as StoreCircles.
std::vector<int32_t> StoreCentres(Document& doc, int32_t command, std::span<const Point> centres, double r,
                                  std::span<const int32_t> refSlots = {});

/// Stores the three-point arc counter-clockwise with origin 0; its slot, 0 when refused.
int32_t StoreArc(Document& doc, const CounterClockwiseArc& arc);

/// Empties every slot of the candidate list except `chosen` (entries 0 are refused stores).
void KeepCandidate(Document& doc, std::span<const int32_t> candidates, int32_t chosen);

/// Empties every slot of the candidate list.
void EmptyCandidates(Document& doc, std::span<const int32_t> candidates);

/// Appends the annotation to the dimension table: its row, or -1 when the table refused it (full, or a
/// text too long, with its message).
int32_t StoreDimension(Document& doc, const DimensionAnnotation& annotation);

}  // namespace zantor
