// Key points of lines and arcs that the view marks and snapping offers.
#pragma once

#include <cstdint>
#include <vector>

#include "model/entity.h"

namespace zantor {

/// Start and end of an arc within this distance make a full circle for snapping and grips.
constexpr double kFullCircleSnapDistance = 0.01;

bool IsFullCircle(const ElementRecord& e);
/// The middle of an arc's sweep in its running direction.
Point ArcMiddle(const ElementRecord& arc);
/// The middle of a line or of an arc's sweep.
Point ElementMiddle(const ElementRecord& e);
/// The grips of a highlighted entity: a line's start, end and middle; an arc's centre, start, end and
/// middle of sweep; a full circle's centre and its four quadrant points.
std::vector<Point> GripPoints(const ElementRecord& e);

}  // namespace zantor
