// Chamfers: the right-angled corner of two lines cut off by a segment.
#pragma once

#include <cstdint>

#include "model/document.h"

namespace zantor {

/// True when both slots hold lines whose direction angles differ by pi/2 or 3*pi/2 within 0.01 rad.
bool MeetAtRightAngle(const Document& doc, int32_t a, int32_t b);

/// Cuts the right-angled corner of the lines in slots a and b (oriented by OrientCorner) at distance d
/// from the corner on both legs: the segment between those points is stored first, then the legs are
/// cut back to it. False, with nothing changed, when the lines do not meet at a right angle, d is not
/// above 0, a leg is shorter than d or the table refuses the segment. Writes no snapshot.
bool PlaceChamfer(Document& doc, int32_t a, int32_t b, double d);

/// The chamfer command's operation: PlaceChamfer, then the crossing points and a snapshot on success.
bool Chamfer(Document& doc, int32_t a, int32_t b, double d);

/// Chamfers, along every traced contour, each pair of consecutive lines meeting at a right angle, and
/// the last and first elements of a closed contour. Finishes the edit; returns the corners cut.
int32_t ChamferAll(Document& doc, double d);

}  // namespace zantor
