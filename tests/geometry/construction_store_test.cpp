// The store step: construction codes and references of stored results, refused stores recorded as
// slot 0 in the candidate list, keeping one candidate or emptying all, the arc, and dimension rows.
#include "geometry/construction_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/circle_constructions.h"
#include "geometry/dimension_constructions.h"
#include "geometry/line_constructions.h"
#include "geometry/tangent_circles.h"
#include "geometry/tangent_circles3.h"
#include "geometry/tangent_lines.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

// DocFixture supplies the doc and the ui that every test here stores into and reads messages from.
class ConstructionStoreTest : public ::testing::Test, public test::DocFixture {};

struct OriginCase {
  // The case name, the command code given to the store, whether StoreCircles or StoreLines is
  // used, and the origin code expected on the entity.
  const char* name;
  int32_t command;
  bool circle;
  int32_t origin;
};

TEST_F(ConstructionStoreTest, ResultsCarryTheirCommandsCode) {
  // The origin is not the command number: several commands share a code, such as 1 for the
  // two-point line and the rectangle, and 14 maps to 9.
  const OriginCase cases[] = {
      {"two-point line", 1, false, 1},
      {"rectangle", 6, false, 1},
      {"start, angle, length", 11, false, 2},
      {"parallel", 14, false, 9},
      {"bisector", 15, false, 10},
      {"tangent at an angle to the x axis", 17, false, 8},
      {"tangent from a point", 19, false, 5},
      {"centre and radius", 4, true, 1},
      {"three points", 22, true, 4},
      {"centre and circle", 25, true, 13},
      {"point and touching point on a circle", 29, true, 8},
      {"three objects", 34, true, 5},
  };
  for (const auto& c : cases) {
    const std::vector<int32_t> slots = c.circle ? StoreCircles(*doc, c.command, std::vector<CircleTriple>{{0, 0, 2}})
                                                : StoreLines(*doc, c.command, std::vector<Segment>{{{0, 0}, {3, 4}}});
    ASSERT_EQ(slots.size(), 1u) << c.name;
    // A positive slot means the candidate was stored; 0 would mean it was refused.
    ASSERT_GT(slots[0], 0) << c.name;
    const EntityRecord& e = doc->entities[slots[0]];
    // Circles are stored as counter-clockwise arcs, not as a separate circle kind.
    EXPECT_EQ(e.kind, c.circle ? EntityKind::ArcCcw : EntityKind::Line) << c.name;
    EXPECT_EQ(e.origin, c.origin) << c.name;
  }
}

TEST_F(ConstructionStoreTest, TangentCirclesReferToThePickedEntities) {
  const int32_t line = AddLine(*doc, 0, 0, 10, 0);
  const int32_t circle = AddCircle(*doc, 5, 5, 1);
  const std::vector<int32_t> picked{line, circle};
  const auto centres =
      CirclesTangentToLineAndCircle(LineTripleOf(doc->entities[line]), CircleTripleOf(doc->entities[circle]), 1);
  // Command 32 is stored with origin 11, the given radius 1, and one reference code per picked
  // entity in the order picked.
  const std::vector<int32_t> slots = StoreCentres(*doc, 32, centres, 1, picked);
  ASSERT_EQ(static_cast<int32_t>(slots.size()), centres.count);
  for (const int32_t slot : slots) {
    ASSERT_GT(slot, 0);
    const EntityRecord& e = doc->entities[slot];
    EXPECT_EQ(e.origin, 11);
    EXPECT_EQ(e.Radius(), 1);
    EXPECT_EQ(e.refs[0], ReferenceCode(*doc, line));
    EXPECT_EQ(e.refs[1], ReferenceCode(*doc, circle));
    // With only two entities picked, the third reference stays 0.
    EXPECT_EQ(e.refs[2], 0);
  }
  // The tangent-circle store takes radii below the minimum arc radius; the other circle stores do not.
  EXPECT_GT(StoreCircles(*doc, 26, std::vector<CircleTriple>{{0, 0, 0.005}}, picked)[0], 0);
  EXPECT_EQ(StoreCircles(*doc, 23, std::vector<CircleTriple>{{0, 0, 0.005}})[0], 0);
  // Without a picked list, the stored circle carries no reference.
  EXPECT_EQ(doc->entities[StoreCircles(*doc, 23, std::vector<CircleTriple>{{0, 0, 1}})[0]].refs[0], 0);
}

TEST_F(ConstructionStoreTest, RefusedCandidatesAreSlotZero) {
  // Circles touching outside: the internal tangents are single points, which the line store refuses.
  const std::vector<int32_t> tangents = StoreLines(*doc, 18, CommonTangents({0, 0, 1}, {2, 0, 1}));
  ASSERT_EQ(tangents.size(), 4u);
  EXPECT_GT(tangents[0], 0);
  EXPECT_GT(tangents[1], 0);
  // A refused candidate keeps its position as 0, so each slot still lines up with the candidate it
  // came from.
  EXPECT_EQ(tangents[2], 0);
  EXPECT_EQ(tangents[3], 0);
  // Concentric with d equal to r: the inner circle of radius 0 is refused.
  const std::vector<int32_t> concentric = StoreCircles(*doc, 23, ConcentricCircles({0, 0, 5}, 5));
  ASSERT_EQ(concentric.size(), 2u);
  EXPECT_GT(concentric[0], 0);
  EXPECT_EQ(concentric[1], 0);
  // Beyond the coordinate bound.
  EXPECT_EQ(StoreLines(*doc, 14, std::vector<Segment>{{{0, 0}, {20000, 0}}})[0], 0);
}

TEST_F(ConstructionStoreTest, KeepingACandidateEmptiesTheOthers) {
  // A 3-4-5 right triangle, whose incircle has radius (3 + 4 - 5) / 2 = 1.
  const ElementRecord triangle[3] = {LineElement({0, 0}, {4, 0}), LineElement({4, 0}, {0, 3}),
                                     LineElement({0, 3}, {0, 0})};
  // Three lines give four touching circles, the incircle and three excircles, and the fourth of
  // these is the incircle.
  std::vector<int32_t> candidates = StoreCircles(*doc, 34, TangentCircles3(triangle[0], triangle[1], triangle[2]));
  ASSERT_EQ(candidates.size(), 4u);
  candidates.push_back(0);  // a refused store in the list is passed over
  // Every other listed slot is emptied and the zero entry is skipped, so slot 0 stays unoccupied.
  KeepCandidate(*doc, candidates, candidates[3]);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(doc->entities[candidates[i]].Occupied()) << i;
  EXPECT_TRUE(doc->entities[candidates[3]].Occupied());
  EXPECT_FALSE(doc->entities[0].Occupied());
  EXPECT_NEAR(doc->entities[candidates[3]].Radius(), 1, 1e-12) << "the incircle";

  const std::vector<int32_t> parallels = StoreLines(*doc, 14, ParallelSegments(LineElement({0, 0}, {5, 0}), 1));
  // Emptying all candidates leaves none of the parallels in the drawing.
  EmptyCandidates(*doc, parallels);
  for (const int32_t slot : parallels) EXPECT_FALSE(doc->entities[slot].Occupied());
}

TEST_F(ConstructionStoreTest, ArcIsStoredCounterClockwiseWithOriginZero) {
  // The input turns clockwise from (0, 1) through (1, 0) to (0, -1), so the counter-clockwise arc
  // through (1, 0) must run from (0, -1) to (0, 1).
  const auto arc = ArcThroughThreePoints({0, 1}, {1, 0}, {0, -1});  // clockwise input
  ASSERT_TRUE(arc);
  const int32_t slot = StoreArc(*doc, *arc);
  ASSERT_GT(slot, 0);
  const EntityRecord& e = doc->entities[slot];
  EXPECT_EQ(e.kind, EntityKind::ArcCcw);
  EXPECT_EQ(e.origin, 0);
  EXPECT_EQ(e.Start(), (Point{0, -1}));
  EXPECT_EQ(e.End(), (Point{0, 1}));
}

// The rows are filled from 0 in case order, which the checks after the loop depend on (row 1 is
// the radius, row 2 the distance).
TEST_F(ConstructionStoreTest, DimensionRows) {
  struct Case {
    const char* name;
    DimensionAnnotation annotation;
    int32_t kind;
    const char* text;
  };
  const Case cases[] = {
      {"entered value", EnteredValueDimension({0, 0}, {5, 5}, 30), 0, "a30.000"},
      {"radius", RadiusDimension({1, 1, 2.5}, 7, {10, 1}), 1, "R2.500"},
      {"distance", DistanceDimension({0, 0}, {3, 4}, {1, 5}), 2, "5.000"},
      {"horizontal", HorizontalDimension({0, 0}, {-3, 4}, {1, 5}), 3, "3.000"},
      {"vertical", VerticalDimension({0, 0}, {3, 4.00049}, {1, 5}), 4, "4.000"},
  };
  for (const auto& c : cases) {
    const int32_t row = StoreDimension(*doc, c.annotation);
    ASSERT_GE(row, 0) << c.name;
    EXPECT_EQ(doc->dimKind[row], c.kind) << c.name;
    EXPECT_EQ(doc->dimText[row], c.text) << c.name;
  }
  // Radius: point 0 is the circle's point nearest the text, point 1 the text, the circle's slot kept.
  EXPECT_EQ(doc->dimX[1][0], 3.5);
  EXPECT_EQ(doc->dimY[1][0], 1);
  EXPECT_EQ(doc->dimX[1][1], 10);
  EXPECT_EQ(doc->dimEntity[1], 7);
  // Point 2 of the distance row is the placement point (1, 5) given to DistanceDimension.
  EXPECT_EQ(doc->dimX[2][2], 1) << "dimension line position";
  EXPECT_EQ(doc->dimY[2][2], 5);

  // With the count set to the table size no row is free, so the store returns -1 and posts a
  // message.
  doc->dimCount = kDimensionRows;
  EXPECT_EQ(StoreDimension(*doc, DistanceDimension({0, 0}, {1, 0}, {0, 1})), -1) << "full table";
  EXPECT_FALSE(ui.messages.empty());
}

}  // namespace
}  // namespace zantor
