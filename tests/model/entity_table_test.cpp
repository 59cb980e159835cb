// Store, label, insertion, compaction and point numbering behaviour of the entity table.
#include "model/entity_table.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace zantor {
namespace {

// Each test starts from the fixture's document, where the first stored entity lands in slot 1.
class EntityTableTest : public ::testing::Test, public test::DocFixture {};

// Lines and arcs share one run of slots but take labels from separate series: the first line gets
// label 1, while the first circle gets label 0.
TEST_F(EntityTableTest, FirstLineAndFirstArcLabels) {
  EXPECT_EQ(doc->nextSlot, 1);
  EXPECT_EQ(AddLine(*doc, 0, 0, 10, 0), 1);
  EXPECT_EQ(doc->entities[1].label, 1);
  EXPECT_EQ(AddCircle(*doc, 0, 0, 5), 2);
  EXPECT_EQ(doc->entities[2].label, 0);
  EXPECT_EQ(doc->nextSlot, 3);
}

TEST_F(EntityTableTest, LineGeometryAndCircleStart) {
  AddLine(*doc, 1, 2, 4, 6);
  const auto& g = doc->entities[1].geom;
  // The line is kept as A·x + B·y = C with A = 6 − 2 = 4, B = 1 − 4 = −3 and C = 1·6 − 2·4 = −2;
  // both ends satisfy it, e.g. 4·1 − 3·2 = −2.
  EXPECT_DOUBLE_EQ(g[kA], 4);
  EXPECT_DOUBLE_EQ(g[kB], -3);
  EXPECT_DOUBLE_EQ(g[kC], 1 * 6 - 2 * 4);
  // A full circle is stored counter-clockwise, starting and ending at its leftmost point: centre x
  // 10 minus radius 5 gives (5, 0).
  AddCircle(*doc, 10, 0, 5);
  EXPECT_EQ(doc->entities[2].kind, EntityKind::ArcCcw);
  EXPECT_EQ(doc->entities[2].Start(), (Point{5, 0}));
  EXPECT_EQ(doc->entities[2].End(), (Point{5, 0}));
}

struct LineCase {
  const char* name;
  double xs, ys, xe, ye;
  bool stored;
};

// Length is judged as |dx| + |dy|, so 0.00009 is refused and 0.00011 kept; any refusal returns a
// non-positive slot and leaves nextSlot unchanged.
TEST_F(EntityTableTest, LineInputChecks) {
  const LineCase cases[] = {
      {"manhattan 0.00009 refused", 0, 0, 0.00004, 0.00005, false},
      {"manhattan 0.00011 stored", 0, 0, 0.0001, 0.00001, true},
      {"beyond max radius refused", 0, 0, 10000.5, 0, false},
      {"large negative stored", 0, 0, -50000, 0, true},
      {"NaN refused", 0, 0, std::nan(""), 1, false},
      {"minus infinity refused", -INFINITY, 0, 1, 1, false},
  };
  for (const auto& c : cases) {
    const int32_t before = doc->nextSlot;
    const int32_t slot = AddLine(*doc, c.xs, c.ys, c.xe, c.ye);
    EXPECT_EQ(slot > 0, c.stored) << c.name;
    EXPECT_EQ(doc->nextSlot, before + (c.stored ? 1 : 0)) << c.name;
  }
}

// The plain circle is refused at radius 0.01 and kept at 0.011, but AddCircleWithRefs still
// accepts 0.005.
TEST_F(EntityTableTest, RadiusChecks) {
  EXPECT_EQ(AddCircle(*doc, 0, 0, 0.01), -1);
  EXPECT_EQ(AddArc(*doc, 0, 0, std::nan(""), 1, 0, 0, 1), -1);
  EXPECT_GT(AddCircle(*doc, 0, 0, 0.011), 0);
  EXPECT_EQ(AddCircleWithRefs(*doc, 0, 0, 0.001, 2, {}), -1);
  EXPECT_GT(AddCircleWithRefs(*doc, 0, 0, 0.005, 2, {}), 0);
}

TEST_F(EntityTableTest, DeletedLabelIsReused) {
  AddLine(*doc, 0, 0, 1, 0);
  const int32_t slots[] = {1};
  DeleteEntities(*doc, slots);
  // After deleting the only line, both its slot and its label 1 are handed out again.
  EXPECT_EQ(AddLine(*doc, 0, 0, 2, 0), 1);
  EXPECT_EQ(doc->entities[1].label, 1);
}

TEST_F(EntityTableTest, StoreAtOccupiedSlotInserts) {
  for (int i = 0; i < 4; ++i) AddLine(*doc, 0, i, 10, i);
  doc->nextSlot = 2;
  // With slots 1..4 full and nextSlot at 2, the new line takes slot 2 and pushes old slots 2..4 up
  // to 3..5; recomputing then gives one past the last occupied slot.
  const int32_t slot = AddLine(*doc, 0, 100, 10, 100);
  EXPECT_EQ(slot, 2);
  EXPECT_DOUBLE_EQ(doc->entities[3].Start().y, 1);
  EXPECT_DOUBLE_EQ(doc->entities[5].Start().y, 3);
  RecomputeNextSlot(*doc);
  EXPECT_EQ(doc->nextSlot, 6);
}

TEST_F(EntityTableTest, CompactionClosesGapsAndKeepsLabels) {
  for (int i = 0; i < 5; ++i) AddLine(*doc, 0, i, 10, i);
  doc->entities[3].kind = EntityKind::Empty;
  // Compaction moves slots 4 and 5 down to 3 and 4 with their labels 4 and 5, then frees slot 5.
  CompactEntities(*doc);
  EXPECT_EQ(doc->nextSlot, 5);
  EXPECT_EQ(doc->entities[3].label, 4);
  EXPECT_EQ(doc->entities[4].label, 5);
  EXPECT_FALSE(doc->entities[5].Occupied());
}

TEST_F(EntityTableTest, ZeroLengthLineDisappearsAtCompaction) {
  AddLine(*doc, 0, 0, 1, 0);
  AddLine(*doc, 0, 1, 1, 1);
  doc->entities[1].geom[kXe] = 0.00005;
  // The first line now spans 0.00005, so compaction drops it and the second line moves into slot
  // 1.
  CompactEntities(*doc);
  EXPECT_EQ(doc->nextSlot, 2);
  EXPECT_EQ(doc->entities[1].label, 2);
  EXPECT_EQ(doc->lineLabelUsed[1], 1);  // the dropped line's number stays taken
}

TEST_F(EntityTableTest, TableFullIsRefusedBelowTheWorkingSlots) {
  // Filling every slot up to kMaxEntitySlot makes the next store fail with a message, whether
  // appending or inserting, and the working slot stays empty.
  for (int32_t i = 1; i <= kMaxEntitySlot; ++i) ASSERT_EQ(AddLine(*doc, 0, i, 1, i), i);
  EXPECT_EQ(AddLine(*doc, 5, 5, 6, 6), -1);
  EXPECT_TRUE(ui.SawMessage("图段太多!"));
  EXPECT_FALSE(doc->entities[kSelectionWorkSlot].Occupied());
  doc->nextSlot = 10;  // insertion into a full table is refused too
  EXPECT_EQ(AddLine(*doc, 5, 5, 6, 6), -1);
  EXPECT_FALSE(doc->entities[kSelectionWorkSlot].Occupied());
}

TEST_F(EntityTableTest, ExhaustedSeriesGivesAnUncarriedNumber) {
  // With every arc label marked used, two new circles must still get distinct labels.
  doc->arcLabelUsed.fill(1);
  const int32_t a = AddCircle(*doc, 0, 0, 1);
  const int32_t b = AddCircle(*doc, 0, 0, 2);
  EXPECT_NE(doc->entities[a].label, doc->entities[b].label);
}

TEST_F(EntityTableTest, PointNumbering) {
  AddPoint(*doc, 1, 1);
  AddPoint(*doc, 2, 2);
  AddPoint(*doc, 3, 3);
  EXPECT_EQ(doc->pointLabel[0], 1);
  EXPECT_EQ(doc->pointLabel[2], 3);
  // The argument is a row: deleting row 1 frees label 2, which the next point reuses; row 3 is
  // past the end, so the call returns −1.
  DeletePoint(*doc, 1);
  const int32_t row = AddPoint(*doc, 4, 4);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(doc->pointLabel[row], 2);
  EXPECT_EQ(DeletePoint(*doc, 3), -1);
}

TEST_F(EntityTableTest, DeletingSeveralPointsDeletesTheSelectedOnes) {
  for (int i = 1; i <= 4; ++i) AddPoint(*doc, i, 0);
  const int32_t rows[] = {1, 2};
  // Deleting rows 1 and 2 of four leaves the points at x = 1 and x = 4, still in order.
  DeleteEntities(*doc, {}, rows);
  ASSERT_EQ(doc->pointCount, 2);
  EXPECT_DOUBLE_EQ(doc->pointXY[0].x, 1);
  EXPECT_DOUBLE_EQ(doc->pointXY[1].x, 4);
}

TEST_F(EntityTableTest, RenumberOnlyWhenCodesCollide) {
  AddLine(*doc, 0, 0, 1, 0);
  AddLine(*doc, 0, 1, 1, 1);
  // Renumbering leaves distinct labels alone; once two lines share label 1, every label is reset
  // to its slot number.
  RenumberLabels(*doc);
  EXPECT_EQ(doc->entities[2].label, 2);
  doc->entities[2].label = 1;
  AddCircle(*doc, 0, 0, 1);
  RenumberLabels(*doc);
  for (int32_t s = 1; s <= 3; ++s) EXPECT_EQ(doc->entities[s].label, s);
  EXPECT_EQ(ElementCode(*doc, 3), 10003);
  EXPECT_EQ(ReferenceCode(*doc, 3), 1003);
}

// Whatever order the deletes come in, new lines take the lowest free label first: 2, then 4, then
// 6.
TEST_F(EntityTableTest, LowestFreeLabelAfterDeletesInAnyOrder) {
  for (int i = 0; i < 5; ++i) AddLine(*doc, 0, i, 10, i);  // labels 1..5
  const int32_t later[] = {4};
  DeleteEntities(*doc, later);
  const int32_t earlier[] = {2};
  DeleteEntities(*doc, earlier);
  EXPECT_EQ(doc->entities[AddLine(*doc, 0, 9, 1, 9)].label, 2);
  EXPECT_EQ(doc->entities[AddLine(*doc, 0, 8, 1, 8)].label, 4);
  EXPECT_EQ(doc->entities[AddLine(*doc, 0, 7, 1, 7)].label, 6);
}

}  // namespace
}  // namespace zantor
