// Questions about one line or arc: does a point lie on it, how long is it, what box holds it.
#pragma once

#include <cstdint>
#include <span>

#include "geometry/primitives.h"
#include "model/document.h"

namespace zantor {

/// Sweep of an arc from start to end in its running direction, in (0, 2*pi]; 2*pi for a full circle.
double ArcSweep(const ElementRecord& arc);

/// Area enclosed by a closed chain of lines and arcs run in order, each starting where the one before it
/// ends: positive when the chain runs counter-clockwise. Arcs count with the segment between them and
/// their chord.
double SignedArea(std::span<const ElementRecord> chain);

/// True when p lies on the segment (kPointOnSegmentSlack on the partial lengths) or on the arc's sweep
/// (radial band kArcRadialBand, angular slack kAngleSlack at both ends, angles compared modulo 2*pi).
bool PointOnEntity(const ElementRecord& e, Point p);
/// False for an empty slot and for slots outside IsKernelSlot.
bool PointOnEntity(const Document& doc, Point p, int32_t slot);

/// Length of the segment or of the arc's sweep; 0 for an empty element or a slot outside IsKernelSlot.
double EntityLength(const ElementRecord& e);
double EntityLength(const Document& doc, int32_t slot);

/// Box of the start point, the end point of a line, and nine points spread evenly over an arc's sweep
/// (ends included); it may fall short of an arc's true extreme between two samples.
Box EntityBox(const ElementRecord& e);
Box EntityBox(const Document& doc, int32_t slot);

/// A box holding every point of the supporting line or circle that PointOnEntity accepts: the segment
/// or the arc's whole circle, widened by twice the slack. For quick rejection before intersecting.
Box SlackBox(const ElementRecord& e);

}  // namespace zantor
