// Contours: chains of entities that touch end to end, traced afresh from the entity table whenever a
// consumer needs them, made at least three elements long and turned to run head to tail.
#pragma once

#include <cstdint>

#include "geometry/end_point_lookup.h"

namespace zantor {

/// End-point tolerance of an entity: 0.001 for a line; for an arc 0.001 growing by 0.001 for every
/// 10000 of radius above 10000, up to 0.007 above 60000.
double TouchTolerance(const EntityRecord& e);
/// The largest TouchTolerance any entity can have.
constexpr double kMaxTouchTolerance = 0.007;

/// True when p and q are closer than tolerance in |dx| + |dy|.
bool WithinManhattan(Point p, Point q, double tolerance);

/// 1 when the two entities share an end point (|dx| + |dy| below the larger of their tolerances: 0.001
/// for a line, up to 0.007 for an arc of radius above 60000), -1 otherwise or for a slot outside 1..9800.
int32_t EntitiesTouch(const Document& doc, int32_t a, int32_t b);

/// Rebuilds doc.contours from the occupied slots up to 9781; returns the number of contours. Stops at
/// 1000 contours with the message "轮廓太多!".
int32_t TraceContours(Document& doc);
int32_t TraceContours(Document& doc, EndPointLookup& lookup);

/// Traces, splits the first element of every contour shorter than three elements (new entities are
/// added to the drawing; full circles stay whole) and traces again when anything was split.
int32_t SplitShortContours(Document& doc);

/// Reverses entities so that every contour runs head to tail; a closed contour's last element then
/// ends where its first starts.
void OrientContours(Document& doc);

}  // namespace zantor
