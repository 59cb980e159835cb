// The four transforms of the selection lists (entities and numbered points): move, rotate, scale and
// mirror, in place or as copies. Each finishes the edit (crossing points, snapshot).
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// The prompt that repeats the factor question after a factor of zero or below was refused.
inline constexpr const char kScaleFactorRefusedPrompt[] = "缩放系数必须大于0!请输入缩放系数:";

/// copies 0 moves every selected entity and point by (dx, dy); copies n > 0 adds n copies of each, the
/// k-th displaced by k * (dx, dy). Returns the number of entities moved or stored.
int32_t TranslateSelection(Document& doc, double dx, double dy, int32_t copies);

/// Rotates counter-clockwise about centre by angle (radians) in place (copies 0), or adds copies
/// rotated by angle, 2 * angle, ..., copies * angle. Then recomputes every line triple and merges
/// overlaps. Returns the number of entities rotated or stored.
int32_t RotateSelection(Document& doc, Point centre, double angle, int32_t copies);

/// Scales every selected entity and point about base: points become base + factor * (p - base), radii
/// r * factor. False, with nothing changed, for a factor that is not a number above 0.
bool ScaleSelection(Document& doc, Point base, double factor);

/// Adds the mirror image of every selected entity in the line through p1 and p2 (arcs turn the other
/// way; full circles stay counter-clockwise), mirrors the selected points in place, and deletes the
/// selected entities unless keep. Then recomputes every line triple and merges overlaps. Returns the
/// number of mirror images stored.
int32_t MirrorSelection(Document& doc, Point p1, Point p2, bool keep);

/// Scales one element about base (ends, centre, radius) and refreshes a line's triple.
void ScaleElement(ElementRecord& e, Point base, double factor);

/// Recomputes the triple of every line of slots 1..9786.
void RecomputeAllLineTriples(Document& doc);

}  // namespace zantor
