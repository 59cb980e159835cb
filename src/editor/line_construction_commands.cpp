// Line constructions: at an angle and length, across a direction, at an angle to a line, parallels,
// bisectors and the tangents of circles. The parallels, bisectors and tangents offer their solutions
// as candidates.
#include "editor/line_construction_commands.h"

#include <array>
#include <cmath>

#include "editor/construction_inputs.h"
#include "geometry/construction_store.h"
#include "geometry/line_constructions.h"
#include "geometry/tangent_lines.h"

namespace zantor {
namespace {

using K = InputKind;

// Passed to Single together with the slot of a one-line result (commands 11 to 13); the parallels,
// bisectors and tangents go to Offer, which takes no page.
constexpr int32_t kPageLine = 2;
// Default prompt of the choice step; every recipe here uses it except 17, which passes its own.
constexpr char kChooseLine[] = "请确定需要的直线:";

// Each construction stores its segments under its own command number, and the returned slots go on
// to Single or Offer.
std::vector<int32_t> Store(Editor& editor, int32_t command, std::span<const Segment> segments) {
  return StoreLines(editor.doc, command, segments);
}

// Command 12's length click: twice the distance from the foot point M, whose coordinates are first
// truncated to whole millimetres.
double TwiceDistanceFromFoot(const Editor&, const ConstructionInputs& in, Point click) {
  // The foot point M lies in[2] along the angle in[1] (degrees) from the reference point in[0].
  const double angle = Radians(in[1].value);
  const Point m = in[0].point + Point{std::cos(angle), std::sin(angle)} * in[2].value;
  // Truncation goes towards zero. Example: reference (0,0), angle 0 and distance 10.7 give M
  // (10.7, 0), which truncates to (10, 0); a click at (10, 3) then gives a length of 2 × 3 = 6.
  return 2.0 * Distance({std::trunc(m.x), std::trunc(m.y)}, click);
}

// Command 13's angle click: the direction of the click from the start point, measured from the running
// direction of the reference line, in degrees.
double DirectionFromReference(const Editor& editor, const ConstructionInputs& in, Point click) {
  // in[1] is the picked reference line; its running direction goes from its Start to its End, and
  // atan2 gives it in radians.
  const EntityRecord& line = PickedEntity(editor, in[1]);
  const double reference = std::atan2(line.End().y - line.Start().y, line.End().x - line.Start().x);
  // The reference is turned into degrees so both terms agree. Example: for a reference line from
  // (0,0) to (0,5) the reference is 90, so a click whose direction from the start point is 0
  // yields -90.
  return DirectionFromFirstPoint(editor, in, click) - reference * 180.0 / std::numbers::pi;
}

// Defaults to no rubber feedback and the shared choice prompt; only 11, 12 and 19 ask for
// Rubber::Line.
ConstructionRecipe Recipe(int32_t command, std::vector<InputStep> steps, Finish finish, Rubber rubber = Rubber::None,
                          std::string_view choice = kChooseLine) {
  return MakeRecipe(command, std::move(steps), finish, rubber, choice);
}

const std::array<ConstructionRecipe, 9>& Recipes() {
  // Built once, on the first call, as a function-local static, so the recipes exist before any
  // lookup and stay for the rest of the run.
  static const std::array<ConstructionRecipe, 9> recipes = [] {
    // The parallel recipe is built on its own so that its flag can be set before it is copied into
    // the array.
    ConstructionRecipe parallel = Recipe(
        14, {{K::Line, "请指定参考直线:"}, {K::Value, "请输入距离:", DistanceFromFirstLine}},
        [](Editor& e, const ConstructionInputs& in) {
          return Offer(Store(e, 14, ParallelSegments(PickedElement(e, in[0]), in[1].value)));
        });
    // Only this recipe sets the flag. The right-button handler empties shown candidates unless the
    // session reports that it keeps them, so the parallels on offer can survive a right click.
    parallel.keepsCandidatesOnRightButton = true;
    // Nine recipes, for commands 11 to 19 in order, with the parallel (14) copied into its
    // numbered place.
    return std::array<ConstructionRecipe, 9>{
        Recipe(11,
               {{K::Point, "请指定起点坐标:"},
                {K::Value, "请输入X轴角度:", DirectionFromFirstPoint},
                {K::Value, "请输入直线长度:", DistanceFromFirstPoint}},
               [](Editor& e, const ConstructionInputs& in) {
                 // The angle in[1] and the length in[2] can be typed, or derived from a click
                 // relative to the start point.
                 const Segment s = LineAtAngle(in[0].point, Radians(in[1].value), in[2].value);
                 return Single(Store(e, 11, {&s, 1}), kPageLine);
               },
               Rubber::Line),
        Recipe(12,
               {{K::Point, "请指定参考点坐标:"},
                {K::Value, "请输入角度:", DirectionFromFirstPoint},
                {K::Value, "请输入同参考点的距离:", DistanceFromFirstPoint},
                {K::Value, "请输入直线长度:", TwiceDistanceFromFoot}},
               [](Editor& e, const ConstructionInputs& in) {
                 // The last input is the full length; clicked, it is twice the distance from the
                 // truncated foot point.
                 const Segment s = LineAcrossDirection(in[0].point, Radians(in[1].value), in[2].value, in[3].value);
                 return Single(Store(e, 12, {&s, 1}), kPageLine);
               },
               Rubber::Line),
        Recipe(13,
               {{K::Point, "请指定起点坐标:"},
                {K::Line, "请指定参考直线:"},
                {K::Value, "请输入角度:", DirectionFromReference},
                {K::Value, "请输入长度:", DistanceFromFirstPoint}},
               [](Editor& e, const ConstructionInputs& in) {
                 const Segment s =
                     LineAtAngleToLine(in[0].point, PickedElement(e, in[1]), Radians(in[2].value), in[3].value);
                 return Single(Store(e, 13, {&s, 1}), kPageLine);
               }),
        parallel,
        Recipe(15, {{K::Line, "请指定第一条直线:"}, {K::Line, "请指定第二条直线:"}},
               [](Editor& e, const ConstructionInputs& in) {
                 // Each solution returned for the two picked lines is stored, and the stored slots
                 // are offered as candidates.
                 return Offer(Store(e, 15, BisectorSegments(PickedElement(e, in[0]), PickedElement(e, in[1]))));
               }),
        Recipe(16, {{K::Line, "请指定参考直线:"}, {K::Value, "请输入角度:"}, {K::Circle, "请指定相切的圆:"}},
               [](Editor& e, const ConstructionInputs& in) {
                 // The circle is taken from in[2], although it is asked for last; the reference
                 // line is in[0]. Unlike the angle steps of 11 to 14, this angle step lists no
                 // click function.
                 return Offer(Store(e, 16, TangentSegmentsAtAngle(PickedCircle(e, in[2]), PickedLine(e, in[0]),
                                                                  Radians(in[1].value))));
               }),
        Recipe(
            17, {{K::Value, "请输入角度:"}, {K::Circle, "请指定相切的圆:"}},
            [](Editor& e, const ConstructionInputs& in) {
              // The same construction as 16, with the X axis as the fixed reference line in place
              // of a picked one.
              return Offer(Store(e, 17, TangentSegmentsAtAngle(PickedCircle(e, in[1]), kXAxisLine, Radians(in[0].value))));
            },
            Rubber::None, "请确定直线:"),
        Recipe(18, {{K::Circle, "请指定第一个圆:"}, {K::Circle, "请指定第二个圆:"}},
               [](Editor& e, const ConstructionInputs& in) {
                 // Every common tangent returned for the two picked circles is stored and offered.
                 return Offer(Store(e, 18, CommonTangents(PickedCircle(e, in[0]), PickedCircle(e, in[1]))));
               }),
        Recipe(
            19, {{K::Point, "请指定起点坐标:"}, {K::Circle, "请指定相切的圆:"}},
            [](Editor& e, const ConstructionInputs& in) {
              // Tangents from the typed or clicked point in[0] to the picked circle in[1].
              return Offer(Store(e, 19, TangentSegmentsFromPoint(in[0].point, PickedCircle(e, in[1]))));
            },
            Rubber::Line),
    };
  }();
  return recipes;
}

}  // namespace

const ConstructionRecipe* LineConstructionRecipe(int32_t command) {
  // Looks up the nine recipes above by command number.
  return FindRecipe(Recipes(), command);
}

}  // namespace zantor
