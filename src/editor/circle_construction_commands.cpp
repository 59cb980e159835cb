// Circle constructions: from centre and radius or a point, diameter, three points, the three-point arc,
// concentric circles, circles through two points, and the tangent circles, which offer their
// solutions as candidates and keep the picked entities as references.
#include "editor/circle_construction_commands.h"

#include <array>
#include <optional>

#include "editor/construction_inputs.h"
#include "geometry/circle_constructions.h"
#include "geometry/construction_store.h"
#include "geometry/tangent_circles.h"
#include "geometry/tangent_circles3.h"

namespace zantor {
namespace {

using K = InputKind;

// Pages handed to Single with a stored result: 3 for every single circle, 4 for the arc of command
// 5.
constexpr int32_t kPageCircle = 3;
constexpr int32_t kPageArc = 4;
// Prompts shared by several recipes; kChooseCircle goes to MakeRecipe for every recipe built
// through Recipe.
constexpr char kChooseCircle[] = "请确定需要的圆:";
constexpr char kRadius[] = "请输入半径值:";
constexpr char kFirstPointOnCircle[] = "请指定圆上第一点坐标:";
constexpr char kSecondPointOnCircle[] = "请指定圆上第二点坐标:";
constexpr char kPointOnCircle[] = "请输入圆上一点坐标:";

// Stores the circle as a one-element span; with no circle nothing is stored and the list is empty.
std::vector<int32_t> One(Editor& editor, int32_t command, const std::optional<CircleTriple>& circle) {
  if (!circle) return {};
  return StoreCircles(editor.doc, command, {&*circle, 1});
}

// No circle gives Failed; otherwise the stored circle is the single result, on page 3.
ConstructionResult SingleCircle(Editor& editor, int32_t command, const std::optional<CircleTriple>& circle) {
  if (!circle) return Failed();
  return Single(One(editor, command, circle), kPageCircle);
}

// The picked entities of the steps, as references of a tangent circle.
std::vector<int32_t> Refs(const ConstructionInputs& in) {
  // Only steps whose slot is above 0 become references, in step order, so typed points and values
  // add nothing.
  std::vector<int32_t> refs;
  for (const StepInput& step : in)
    if (step.slot > 0) refs.push_back(step.slot);
  return refs;
}

// The solver returns only centres, so the shared radius r is passed alongside them; all candidates
// are offered for a choice, with the picked references.
ConstructionResult OfferCentres(Editor& editor, int32_t command, std::span<const Point> centres, double r,
                                const ConstructionInputs& in) {
  return Offer(StoreCentres(editor.doc, command, centres, r, Refs(in)));
}

ConstructionResult OfferCircles(Editor& editor, int32_t command, std::span<const CircleTriple> circles,
                                const ConstructionInputs& in) {
  return Offer(StoreCircles(editor.doc, command, circles, Refs(in)));
}

ConstructionRecipe Recipe(int32_t command, std::vector<InputStep> steps, Finish finish, Rubber rubber = Rubber::None) {
  return MakeRecipe(command, std::move(steps), finish, rubber, kChooseCircle);
}

// Builds the recipe for a circle through a point that touches an entity at a given point: the
// second step must land on a line (28) or a circle (29), and both error prompts follow that kind.
ConstructionRecipe TouchingPoint(int32_t command, InputKind kind, Finish finish) {
  ConstructionRecipe r = Recipe(command, {{K::Point, kPointOnCircle}, {kind, "请输入切点坐标:"}}, finish, Rubber::Line);
  const bool line = kind == K::PointOnLine;
  r.missPrompt = line ? "点不在直线上,请输入切点坐标:" : "点不在圆上,请输入切点坐标:";
  r.failedClickPrompt = line ? "请选择直线上的点:" : "请选择圆上的点:";
  return r;
}

// Built once on first use; the 17 recipes cover commands 4, 5 and 20 to 34, and FindRecipe looks a
// command up among them.
const std::array<ConstructionRecipe, 17>& Recipes() {
  static const std::array<ConstructionRecipe, 17> recipes = [] {
    // Built first because its choice and done prompts replace the ones Recipe gives.
    ConstructionRecipe three = Recipe(
        34, {{K::Object, "请指定第一个对象:"}, {K::Object, "请指定第二个对象:"}, {K::Object, "请指定第三个对象:"}},
        [](Editor& e, const ConstructionInputs& in) {
          return OfferCircles(e, 34,
                              TangentCircles3(PickedElement(e, in[0]), PickedElement(e, in[1]), PickedElement(e, in[2])),
                              in);
        });
    three.choicePrompt = "请指定需要的圆:";
    three.donePrompt = "完成三切圆.";
    return std::array<ConstructionRecipe, 17>{
        Recipe(4, {{K::Point, "指定圆心坐标:"}, {K::Value, "请输入半径:", DistanceFromFirstPoint}},
               [](Editor& e, const ConstructionInputs& in) {
                 // Centre from the first step, radius from the second step's value; e.g. centre
                 // (10, 5) and 3 give CircleTriple{10, 5, 3}.
                 return SingleCircle(e, 4, CircleTriple{in[0].point.x, in[0].point.y, in[1].value});
               },
               Rubber::Circle),
        Recipe(5,
               {{K::Point, "请指定圆弧起点坐标:"}, {K::Point, "请指定圆弧上第二点坐标:"}, {K::Point, "请指定圆弧结束点坐标:"}},
               [](Editor& e, const ConstructionInputs& in) {
                 // When ArcThroughThreePoints finds no arc the construction fails; otherwise the
                 // arc is stored and shown on page 4.
                 const auto arc = ArcThroughThreePoints(in[0].point, in[1].point, in[2].point);
                 if (!arc) return Failed();
                 const int32_t slot = StoreArc(e.doc, *arc);
                 return Single({slot}, kPageArc);
               },
               Rubber::Arc),
        Recipe(20, {{K::Point, "请指定圆心坐标:"}, {K::Point, "请指定圆上一点坐标:"}},
               [](Editor& e, const ConstructionInputs& in) {
                 // The second point lies on the circle, so the radius is its distance from the
                 // centre.
                 return SingleCircle(e, 20, CircleThroughPoint(in[0].point, in[1].point));
               },
               Rubber::Line),
        Recipe(21, {{K::Point, kFirstPointOnCircle}, {K::Point, kSecondPointOnCircle}},
               [](Editor& e, const ConstructionInputs& in) {
                 // The two points are the ends of a diameter.
                 return SingleCircle(e, 21, CircleOnDiameter(in[0].point, in[1].point));
               },
               Rubber::Line),
        Recipe(22, {{K::Point, kFirstPointOnCircle}, {K::Point, kSecondPointOnCircle}, {K::Point, "请指定圆上第三点坐标:"}},
               [](Editor& e, const ConstructionInputs& in) {
                 return SingleCircle(e, 22, CircleThroughThreePoints(in[0].point, in[1].point, in[2].point));
               },
               Rubber::Arc),
        Recipe(23, {{K::Circle, "请指定一个圆:"}, {K::Value, "请输入距离:", DistanceFromFirstCircle}},
               [](Editor& e, const ConstructionInputs& in) {
                 // The distance may give several concentric circles, so they are offered for a
                 // choice.
                 return Offer(StoreCircles(e.doc, 23, ConcentricCircles(PickedCircle(e, in[0]), in[1].value)));
               }),
        Recipe(24, {{K::Point, kFirstPointOnCircle}, {K::Point, kSecondPointOnCircle}, {K::Value, kRadius, DistanceFromSecondPoint}},
               [](Editor& e, const ConstructionInputs& in) {
                 // Two points and a radius may admit several circles, so all are offered for a
                 // choice.
                 return Offer(StoreCircles(e.doc, 24, CirclesThroughTwoPoints(in[0].point, in[1].point, in[2].value)));
               },
               Rubber::Line),
        Recipe(25, {{K::Point, "请指定圆心坐标:"}, {K::Circle, "请指定相切的圆:"}},
               [](Editor& e, const ConstructionInputs& in) {
                 return OfferCircles(e, 25, CirclesAboutCentreTangentToCircle(in[0].point, PickedCircle(e, in[1])), in);
               }),
        Recipe(26, {{K::Point, kPointOnCircle}, {K::Line, "请指定相切的直线:"}, {K::Value, kRadius, DistanceFromFirstPoint}},
               [](Editor& e, const ConstructionInputs& in) {
                 const double r = in[2].value;
                 // The radius is read once and used both to solve and to store the centres.
                 return OfferCentres(e, 26, CirclesThroughPointTangentToLine(in[0].point, r, PickedLine(e, in[1])), r, in);
               }),
        Recipe(27, {{K::Point, kPointOnCircle}, {K::Circle, "请指定相切的圆:"}, {K::Value, kRadius, DistanceFromFirstPoint}},
               [](Editor& e, const ConstructionInputs& in) {
                 const double r = in[2].value;
                 return OfferCentres(e, 27, CirclesThroughPointTangentToCircle(in[0].point, r, PickedCircle(e, in[1])), r,
                                     in);
               }),
        TouchingPoint(28, K::PointOnLine,
                      [](Editor& e, const ConstructionInputs& in) {
                        // Without a picked entity for the touching point (slot below 1) there is
                        // nothing to be tangent to, so the construction fails.
                        if (in[1].slot < 1) return Failed();
                        return SingleCircle(e, 28, CircleTangentAtPointOnLine(in[0].point, in[1].point, PickedElement(e, in[1])));
                      }),
        TouchingPoint(29, K::PointOnCircle,
                      [](Editor& e, const ConstructionInputs& in) {
                        // Same rule as command 28, with the touching point on a picked circle.
                        if (in[1].slot < 1) return Failed();
                        return SingleCircle(e, 29,
                                            CircleTangentAtPointOnCircle(in[0].point, in[1].point, PickedElement(e, in[1])));
                      }),
        Recipe(30, {{K::Line, "请指定第一条直线:"}, {K::Line, "请指定第二条直线:"}, {K::Value, kRadius, DistanceFromFirstLine}},
               [](Editor& e, const ConstructionInputs& in) {
                 const double r = in[2].value;
                 // Centres at distance r from both picked lines, offered with the two lines as
                 // references.
                 return OfferCentres(e, 30, CirclesTangentToTwoLines(PickedLine(e, in[0]), PickedLine(e, in[1]), r), r, in);
               }),
        Recipe(31, {{K::Point, "请指定圆心坐标:"}, {K::Line, "请指定一条直线:"}},
               [](Editor& e, const ConstructionInputs& in) {
                 // A single circle: its radius comes from the centre and the picked line.
                 return SingleCircle(e, 31, CircleAboutCentreTangentToLine(in[0].point, PickedLine(e, in[1])));
               }),
        Recipe(32, {{K::Line, "请指定一条直线:"}, {K::Circle, "请指定一个圆:"}, {K::Value, kRadius, DistanceFromFirstLine}},
               [](Editor& e, const ConstructionInputs& in) {
                 const double r = in[2].value;
                 // Centres of radius r touching the picked line and circle, offered for a choice.
                 return OfferCentres(e, 32, CirclesTangentToLineAndCircle(PickedLine(e, in[0]), PickedCircle(e, in[1]), r), r,
                                     in);
               }),
        Recipe(33, {{K::Circle, "请指定第一个圆:"}, {K::Circle, "请指定第二个圆:"}, {K::Value, "请输入半径:", DistanceFromFirstCircle}},
               [](Editor& e, const ConstructionInputs& in) {
                 const double r = in[2].value;
                 // Centres of radius r touching both picked circles; the second step must pick a
                 // circle as well.
                 return OfferCentres(e, 33, CirclesTangentToTwoCircles(PickedCircle(e, in[0]), PickedCircle(e, in[1]), r), r,
                                     in);
               }),
        three,
    };
  }();
  return recipes;
}

}  // namespace

const ConstructionRecipe* CircleConstructionRecipe(int32_t command) {
  return FindRecipe(Recipes(), command);
}

}  // namespace zantor
