// Line triples constructed from other lines and circles: parallels at a distance, the two angle
// bisectors, and the two tangents of a circle at an angle to a reference line. Angles in radians.
#pragma once

#include "geometry/construction_results.h"

namespace zantor {

/// The two parallels at distance d: first the one above the line (for a vertical line, |b| below
/// kSlopeTolerance, the one at x + d), then the other. None when |a| is below kSlopeTolerance too.
SolutionList<LineTriple, 2> ParallelLines(const LineTriple& line, double d);

/// The two bisectors of the lines through their crossing point p: first the one at the mean of the
/// lines' slope angles, then the one perpendicular to it.
SolutionList<LineTriple, 2> AngleBisectors(const LineTriple& l1, const LineTriple& l2, Point p);

/// The two tangents of the circle at angle `angle` (counter-clockwise) to the reference line: the
/// upper one first; vertical tangents (within kSlopeTolerance) left first: x = cx - r, x = cx + r.
SolutionList<LineTriple, 2> TangentLinesAtAngle(const CircleTriple& circle, const LineTriple& reference, double angle);

/// Slope angle of a line in (-pi/2, pi/2]: atan(-a/b), pi/2 when |b| < kSlopeTolerance.
double SlopeAngle(const LineTriple& line);

/// The line through p at slope angle `angle` in [-pi/2, pi/2]: (1, 0, px) when the angle is within
/// kSlopeTolerance of +-pi/2, else (-tan, 1, py - tan * px).
LineTriple LineAtSlope(Point p, double angle);

}  // namespace zantor
