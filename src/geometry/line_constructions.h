// Line segments of the drawing menu: horizontal and vertical lines, lines at an angle, perpendicular
// to a direction, at an angle to a line, the parallels and bisectors cut to a length, and the tangent
// segments of circles. Angles in radians, counter-clockwise. (A two-point or continuous line is the
// segment between its points; the common tangents of two circles are CommonTangents.)
#pragma once

#include "geometry/construction_results.h"

namespace zantor {

/// The x axis as a reference line: the triple (0, 1, 0).
constexpr LineTriple kXAxisLine{0.0, 1.0, 0.0};

/// From start to end moved level with start.
Segment HorizontalLine(Point start, Point end);
/// From start to end moved plumb below or above start.
Segment VerticalLine(Point start, Point end);

/// From start, `length` long in direction `angle`.
Segment LineAtAngle(Point start, double angle, double length);

/// A segment `length` long centred on M = reference + distance * (cos angle, sin angle), perpendicular
/// to that direction, from M's clockwise side to its counter-clockwise side.
Segment LineAcrossDirection(Point reference, double angle, double distance, double length);

/// From start, `length` long at `angle` to the running direction of the reference line.
Segment LineAtAngleToLine(Point start, const ElementRecord& reference, double angle, double length);

/// The parallels of ParallelLines at distance d, each spanning the reference: the feet of the
/// perpendiculars from the reference's ends, in ParallelLines' order. A vertical reference (|b| below
/// kVerticalLineTolerance) gives its ends moved by -d, then +d in x. None for a degenerate line.
SolutionList<Segment, 2> ParallelSegments(const ElementRecord& reference, double d);

/// The two bisectors of AngleBisectors through the lines' crossing point P, each from P - h u to P + h u
/// with u the bisector's unit direction pointing up (right when level) and h a quarter of the second
/// line's length. None for parallel lines.
SolutionList<Segment, 2> BisectorSegments(const ElementRecord& l1, const ElementRecord& l2);

/// The tangents of TangentLinesAtAngle, each from its touching point to the reference line. A tangent
/// parallel to the reference gets the segment 2r long centred on its touching point instead.
SolutionList<Segment, 2> TangentSegmentsAtAngle(const CircleTriple& circle, const LineTriple& reference, double angle);

/// The tangents from p: from p to each touching point of TangentPointsFromPoint.
SolutionList<Segment, 2> TangentSegmentsFromPoint(Point p, const CircleTriple& circle);

}  // namespace zantor
