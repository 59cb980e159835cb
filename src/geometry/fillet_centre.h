// Where a fillet of radius R goes between two elements that meet at a corner: the candidate centres
// and the choice among them. Shared by the fillet commands and the gear generator.
#pragma once

#include <optional>
#include <span>

#include "geometry/construction_results.h"

namespace zantor {

/// A chosen fillet circle and where it touches the element running into the corner and the one
/// running out of it.
struct FilletPlacement {
  Point centre;
  Point onFirst;
  Point onSecond;
};

/// Centres of the radius-r circles touching both elements, from the tangent-circle solver of their
/// kinds (two lines, a line and an arc in either order, two arcs).
SolutionList<Point, 8> FilletCandidates(const ElementRecord& first, const ElementRecord& second, double r);

/// The fillet between `first`, which runs into the corner (its end), and `second`, which runs out of
/// it. Two lines: the last candidate whose feet on both lines lie on both segments. Otherwise: among
/// the candidates that touch each element in a single point lying on it and more than
/// kSamePointDistance (Manhattan) from every end of both elements, the one whose touching points lie
/// nearest the corner (least summed distance). None when no candidate qualifies.
std::optional<FilletPlacement> ChooseFilletCentre(const ElementRecord& first, const ElementRecord& second, double r,
                                                  std::span<const Point> candidates);

}  // namespace zantor
