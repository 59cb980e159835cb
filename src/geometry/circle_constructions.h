// Circles and the arc drawn from points, values and one picked entity: centre and point, diameter,
// three points, concentric, two points and radius, centre and a circle or line to touch, and the arc
// through three points.
#pragma once

#include <optional>

#include "geometry/construction_results.h"

namespace zantor {

/// The circle about centre through p.
CircleTriple CircleThroughPoint(Point centre, Point p);

/// The circle on the diameter p1 p2.
CircleTriple CircleOnDiameter(Point p1, Point p2);

/// The circle through three points; none when they are collinear.
std::optional<CircleTriple> CircleThroughThreePoints(Point p1, Point p2, Point p3);

/// The arc through three points from p1 to p3 passing p2, stored counter-clockwise: from p1 to p3 when
/// that sweep passes p2, else from p3 to p1. None when the points are collinear.
std::optional<CounterClockwiseArc> ArcThroughThreePoints(Point p1, Point p2, Point p3);

/// Circles about the circle's centre at distance d: radius r + d, then r - d when that is not negative.
SolutionList<CircleTriple, 2> ConcentricCircles(const CircleTriple& circle, double d);

/// Circles of radius r through p1 and p2: up to two, in the order of IntersectCircles; none when the
/// points coincide or lie farther apart than 2r.
SolutionList<CircleTriple, 2> CirclesThroughTwoPoints(Point p1, Point p2, double r);

/// The two circles about centre touching the circle: radius D + r, then |D - r| (D the distance of the
/// centres).
SolutionList<CircleTriple, 2> CirclesAboutCentreTangentToCircle(Point centre, const CircleTriple& circle);

/// The circle about centre touching the line.
CircleTriple CircleAboutCentreTangentToLine(Point centre, const LineTriple& line);

}  // namespace zantor
