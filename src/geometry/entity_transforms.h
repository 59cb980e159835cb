// Rigid motions of points and entities, and the line triple kept in step with a line's end points.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// p rotated counter-clockwise about centre by angle (radians).
Point RotatePoint(Point centre, double angle, Point p);

/// p mirrored in the line through axisPoint with direction angle axisAngle (radians).
Point ReflectPoint(Point axisPoint, double axisAngle, Point p);

/// Sets a, b, c of a line from its end points; other kinds are left alone.
void RecomputeLineTriple(ElementRecord& e);
void RecomputeLineTriple(Document& doc, int32_t slot);

/// Rotates start, end and (for arcs) the centre; a line gets its triple recomputed.
void RotateEntity(ElementRecord& e, Point centre, double angle);
void RotateEntity(Document& doc, int32_t slot, Point centre, double angle);

/// Moves start, end and (for arcs) the centre by (dx, dy); a line gets its triple recomputed.
void TranslateEntity(ElementRecord& e, double dx, double dy);
void TranslateEntity(Document& doc, int32_t slot, double dx, double dy);

}  // namespace zantor
