// Tolerances of contour tracing, path definition and wire compensation, in millimetres (angles in
// radians). Each says what it guards; the kernel's own tolerances are in geometry/tolerances.h.
#pragma once

namespace zantor {

// An element continues another when its start point is closer than this to the other's end point
// (Euclidean): following an outline, and consecutive elements of the compensated path.
constexpr double kChainTolerance = 0.001;

// End points closer than this to the cut-in point are "at" it: the end-point count of path definition
// and of generation, the direction element of path definition and the first element of generation.
constexpr double kCutInTolerance = 0.002;

// Generation moves a stored cut-in point onto the nearest entity end point closer than this.
constexpr double kCutInSnapRadius = 0.6;

// At a cut-in point off the outline: a line this short (or shorter) is not split, its end moves to the
// point; an arc is only split when its start is farther than kArcSplitStart from the point.
constexpr double kShortLineNoSplit = 0.01;
constexpr double kArcSplitStart = 0.01;

// Path definition: a click closer than this to a full circle's circumference cuts in on that circle.
constexpr double kCircleCutInBand = 0.05;
// A typed threading point this close to an end point starts the open-outline definition.
constexpr double kTypedOpenOutlinePoint = 0.0011;
// The compensation dialog asks for a side only for an amount of at least this many micrometres.
constexpr double kSideNeededOffsetUm = 0.5;

// An offset arc with a radius below this cannot be machined: the operator is told once.
constexpr double kCollapsedArcRadius = 0.002;
// A joined offset element that keeps less than this of its length (or runs backwards), or an offset arc
// whose radius is not above it, has collapsed: it is removed and its neighbours joined again.
constexpr double kCollapsedElement = 1e-6;
// Every point of a compensated path keeps at least its compensation less this from every element of
// the outline it was made from.
constexpr double kClearanceSlack = 0.001;
// Offset neighbours whose ends are closer than this are left as they are; a connection element is only
// made for a longer gap.
constexpr double kJoinGap = 0.001;
// A connection element continues the element before it when their directions differ by less than this
// and their end points meet within kSmoothJoinManhattan (|dx| + |dy|).
constexpr double kSmoothJoinAngle = 0.1;
constexpr double kSmoothJoinManhattan = 0.0001;
// Both ends of a connection arc must lie this close to its circle (centre at the outline's corner);
// otherwise the connection is a line.
constexpr double kConnectionArcRadialSlack = 1e-6;
// A special compensation segment matches an element when the summed distance of their ends is below this.
constexpr double kSpecialSegmentMatch = 0.001;

// Orienting contours: open chains and whole-contour offsets test ends with kOrientTolerance, closed
// contours compare neighbours with kOrientClosedTolerance.
constexpr double kOrientTolerance = 0.001;
constexpr double kOrientClosedTolerance = 0.01;

}  // namespace zantor
