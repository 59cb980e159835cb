// The click values of the construction steps and the result helpers.
#include "editor/construction_inputs.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/intersections.h"

namespace zantor {
namespace {

// The first step that picked an entity.
const StepInput* FirstPick(const ConstructionInputs& in) {
  // Steps that picked no entity have a slot of 0 or less; the first positive slot in step order is
  // returned.
  for (const StepInput& step : in)
    if (step.slot > 0) return &step;
  return nullptr;
}

}  // namespace

// Precondition: the inputs hold at least one step, and the first supplies the point.
double DistanceFromFirstPoint(const Editor&, const ConstructionInputs& in, Point click) {
  return Distance(in[0].point, click);
}

double DistanceFromSecondPoint(const Editor&, const ConstructionInputs& in, Point click) {
  return Distance(in[1].point, click);
}

double DirectionFromFirstPoint(const Editor&, const ConstructionInputs& in, Point click) {
  // The radian result of Angle is converted to degrees, the unit the value steps use.
  return Angle(in[0].point, click) * 180.0 / std::numbers::pi;
}

double DistanceFromFirstLine(const Editor& editor, const ConstructionInputs& in, Point click) {
  const StepInput* pick = FirstPick(in);
  // Gives 0 when no step has picked an entity yet.
  return pick ? PointLineDistance(PickedLine(editor, *pick), click) : 0.0;
}

double DistanceFromFirstCircle(const Editor& editor, const ConstructionInputs& in, Point click) {
  const StepInput* pick = FirstPick(in);
  if (!pick) return 0.0;
  const CircleTriple c = PickedCircle(editor, *pick);
  // This is the absolute gap between the click's distance from the centre and the radius. With
  // centre (0, 0) and r 5, clicks at (8, 0) and (2, 0) both give 3, so inside and outside are not
  // told apart.
  return std::fabs(Distance({c.cx, c.cy}, click) - c.r);
}

ConstructionResult Offer(std::vector<int32_t> slots) {
  ConstructionResult result;
  result.slots = std::move(slots);
  result.offer = true;
  return result;
}

// Unlike Offer, the offer flag stays false; the slots are kept and the page is recorded.
ConstructionResult Single(std::vector<int32_t> slots, int32_t page) {
  ConstructionResult result;
  result.slots = std::move(slots);
  result.page = page;
  return result;
}

ConstructionResult Failed() {
  // The slots stay empty and only the failed flag is set.
  ConstructionResult result;
  result.failed = true;
  return result;
}

}  // namespace zantor
