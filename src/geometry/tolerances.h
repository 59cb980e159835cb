// Tolerances of the geometry kernel. Every comparison of lengths, angles and coefficients in the
// program uses these names, so a tolerance changes in one place. Lengths are millimetres, angles radians.
#pragma once

namespace zantor {

// A squared length, a squared line normal (a^2 + b^2) or a determinant below this counts as zero:
// coincident points in Angle, a degenerate line in PointLineDistance, a singular system in the
// three-line tangent circle.
constexpr double kNegligible = 1e-8;

// Two lines are parallel when the sine of the angle between them is at most this (about 0.0115 degrees),
// whatever the lengths of the segments their triples came from.
constexpr double kParallelSine = 2e-4;

// A point lies on an arc's circle when |r - distance to centre| < r * kArcRadialBand.
constexpr double kArcRadialBand = 1e-4;

// A line misses a circle only when r^2 - d^2 < -r * kTangentMissFactor (d: distance of the line from
// the centre); a smaller miss still counts as a touching point.
constexpr double kTangentMissFactor = 0.01;

// r^2 - d^2 below this makes a line touch a circle in one point instead of cutting it in two.
constexpr double kTangency = 0.0001;

// Angular slack (radians) at the ends of an arc's sweep in PointOnEntity; start and end angles closer
// than this make a full circle there and a closed arc in SetMinorArcDirection.
constexpr double kAngleSlack = 1e-5;

// A new line needs |dx| + |dy| of at least this; construction tests of vertical lines use it as well.
constexpr double kMinLineManhattan = 0.0001;
constexpr double kVerticalLineTolerance = 0.0001;

// Circle centres with |dx| + |dy| below this are concentric and give no intersection points.
constexpr double kConcentricTolerance = 0.001;

// A segment or arc whose ends are within this Manhattan distance is closed; reversing leaves it alone.
constexpr double kClosedEntityTolerance = 0.001;

// Slope tests of the line constructions: |a| or |b| below this makes a line horizontal or vertical.
constexpr double kSlopeTolerance = 0.001;

// Two points are the same point when their distance is below this, unless a routine states its own test.
constexpr double kSamePointDistance = 0.001;

// An arc whose start and end are closer than this is a full circle (entity table, geometry listing).
constexpr double kFullCircleEndDistance = 0.0005;

// A point lies on a segment when the two partial lengths exceed the segment's length by less than this.
constexpr double kPointOnSegmentSlack = 0.005;

// Default smallest radius of a stored arc; touching points of the tangent constructions are matched
// within kTangentPointTolerance.
constexpr double kDefaultMinArcRadius = 0.01;
constexpr double kTangentPointTolerance = 0.01;

// Curve points closer than this to the last kept point are dropped before arc fitting.
constexpr double kCurveThinningDistance = 0.05;

// The radical line of two circles is rescaled by its larger coefficient when that coefficient is
// below these (x coefficient, y coefficient); the line does not change, only its conditioning.
constexpr double kRadicalLineScaleX = 0.001;
constexpr double kRadicalLineScaleY = 0.1;

// Squared tangent lengths (mm^2) must reach this: |P - c|^2 - r^2 of the tangents from a point, and
// L^2 + r^2 of the common tangents of two circles.
constexpr double kMinTangentSquared = 0.001;

// Two solutions of the three-object tangent circle are one circle when the sum of the absolute
// differences of their centre coordinates and radii is below this.
constexpr double kSameCircleManhattan = 0.01;

}  // namespace zantor
