// Helpers the construction recipes share: the picked entities as kernel values, degrees, and the values
// that a click gives a value step.
#pragma once

#include <numbers>

#include "editor/construction_session.h"
#include "geometry/primitives.h"

namespace zantor {

inline double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

inline const EntityRecord& PickedEntity(const Editor& editor, const StepInput& in) {
  return editor.doc.entities[in.slot];
}
inline ElementRecord PickedElement(const Editor& editor, const StepInput& in) { return PickedEntity(editor, in).Element(); }
inline LineTriple PickedLine(const Editor& editor, const StepInput& in) { return LineTripleOf(PickedEntity(editor, in)); }
inline CircleTriple PickedCircle(const Editor& editor, const StepInput& in) { return CircleTripleOf(PickedEntity(editor, in)); }

/// Click values: the distance from the first or second point, the direction from the first point in
/// degrees, the distance from the first picked line, and the distance from the first picked circle.
double DistanceFromFirstPoint(const Editor& editor, const ConstructionInputs& in, Point click);
double DistanceFromSecondPoint(const Editor& editor, const ConstructionInputs& in, Point click);
double DirectionFromFirstPoint(const Editor& editor, const ConstructionInputs& in, Point click);
double DistanceFromFirstLine(const Editor& editor, const ConstructionInputs& in, Point click);
double DistanceFromFirstCircle(const Editor& editor, const ConstructionInputs& in, Point click);

/// Results of the store step: the slots offered as candidates, or one entity highlighted on its page.
ConstructionResult Offer(std::vector<int32_t> slots);
ConstructionResult Single(std::vector<int32_t> slots, int32_t page);
ConstructionResult Failed();

}  // namespace zantor
