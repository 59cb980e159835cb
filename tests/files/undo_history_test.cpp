// The undo ring: walking back and forth, wrapping after 49 snapshots, discarded branches, and the
// states in which nothing is written.
#include "files/undo_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/drawing_file.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// Exercises the snapshot history. Change adds one line and writes a snapshot, while UndoLoad and
// RedoLoad move doc->history.historyCurrent and reload the drawing from a snapshot file.
// ClearHistory resets the history, and the constructor calls it, so every test starts at snapshot
// 0. The ring holds 49 snapshots, so the 60th change lands on snapshot 11 over an older one.
// Lines() counts lines as nextSlot - 1, which the tests rely on staying true after each load,
// since each Change takes the next slot starting from 1.
class UndoHistoryTest : public ::testing::Test, public test::DocFixture {
 protected:
  UndoHistoryTest() { ClearHistory(*doc); }

  // One change of the drawing: a further line, then its snapshot.
  void Change() {
    // Using nextSlot as x gives every added line its own position.
    const double x = doc->nextSlot;
    ASSERT_GT(AddLine(*doc, x, 0, x, 1), 0);
    ASSERT_TRUE(WriteSnapshot(*doc));
  }
  int32_t Lines() const { return doc->nextSlot - 1; }
};

// "48U" undoes 48 times, each call returning `returns` (1 loaded, -1 nothing loaded; unused for
// changes); after the step the drawing has `lines` lines and shows snapshot `current`.
struct RingStep {
  // A leading count is read by std::stoi, which stops at the letter; the last character picks the
  // action.
  std::string op;
  int32_t returns, lines, current;
};

struct RingCase {
  const char* name;
  std::vector<RingStep> steps;
};

TEST_F(UndoHistoryTest, UndoAndRedoWalkTheHistoryOfTheStateShown) {
  // The wrap follows snapshot = (n - 1) mod 49 + 1, so 60 changes end on 11 and the oldest state
  // kept is change 12, reached after 48 undos; a further undo still returns 1 and stays there. In
  // the branch case, 5 undos reach change 55 on snapshot 6, the next change becomes 56 on snapshot
  // 7, and redo stops at 56 instead of walking into the old 57 to 60.
  const RingCase cases[] = {
      {"no history", {{"U", -1, 0, 0}, {"R", -1, 0, 0}}},
      {"three changes",
       {{"3C", 0, 3, 3}, {"U", 1, 2, 2}, {"U", 1, 1, 1}, {"U", 1, 1, 1}, {"R", 1, 2, 2}, {"R", 1, 3, 3},
        {"R", 1, 3, 3}}},
      {"a change after undo discards the redo chain",
       {{"4C", 0, 4, 4}, {"2U", 1, 2, 2}, {"C", 0, 3, 3}, {"R", 1, 3, 3}, {"U", 1, 2, 2}, {"R", 1, 3, 3}}},
      {"sixty changes",
       {{"60C", 0, 60, 11}, {"48U", 1, 12, 12}, {"U", 1, 12, 12}, {"48R", 1, 60, 11}, {"R", 1, 60, 11}}},
      {"exactly 49 changes: the 49th undo stays on the oldest",
       {{"49C", 0, 49, 49}, {"48U", 1, 1, 1}, {"U", 1, 1, 1}, {"R", 1, 2, 2}}},
      {"a branch after wrapping is never walked into",
       {{"60C", 0, 60, 11}, {"5U", 1, 55, 6}, {"C", 0, 56, 7}, {"44U", 1, 12, 12}, {"U", 1, 12, 12},
        {"44R", 1, 56, 7}, {"R", 1, 56, 7}}},
  };
  for (const auto& c : cases) {
    ClearDocument(*doc);
    ClearHistory(*doc);
    for (const auto& step : c.steps) {
      const int times = step.op.size() > 1 ? std::stoi(step.op) : 1;
      for (int i = 0; i < times; ++i) {
        switch (step.op.back()) {
          case 'C': Change(); break;
          case 'U': EXPECT_EQ(UndoLoad(*doc), step.returns) << c.name << ", " << step.op; break;
          case 'R': EXPECT_EQ(RedoLoad(*doc), step.returns) << c.name << ", " << step.op; break;
        }
      }
      // Lines and historyCurrent are checked only after all repetitions of a step.
      EXPECT_EQ(Lines(), step.lines) << c.name << ", after " << step.op;
      EXPECT_EQ(doc->history.historyCurrent, step.current) << c.name << ", after " << step.op;
    }
  }
}

TEST_F(UndoHistoryTest, NothingIsWrittenWhileAProgramIsGenerated) {
  Change();
  const std::string first = test::ReadFileBytes(SnapshotPath(*doc, 1));
  // While generation is in progress, WriteSnapshot still returns true but writes nothing:
  // historyCurrent stays 1, snapshot 1 keeps its bytes and snapshot 2 never appears.
  doc->generationInProgress = true;
  AddLine(*doc, 5, 5, 6, 6);
  EXPECT_TRUE(WriteSnapshot(*doc));
  EXPECT_EQ(doc->history.historyCurrent, 1);
  EXPECT_EQ(test::ReadFileBytes(SnapshotPath(*doc, 1)), first);
  EXPECT_FALSE(fs::exists(SnapshotPath(*doc, 2)));
}

TEST_F(UndoHistoryTest, ADrawingWith99PathsIsAnOrdinaryDrawing) {
  // The count is set before both snapshots, so the undo reloads 99 together with one line.
  doc->pathCount = 99;
  Change();
  Change();
  EXPECT_EQ(doc->history.historyCurrent, 2);
  EXPECT_EQ(UndoLoad(*doc), 1);
  EXPECT_EQ(doc->pathCount, 99);
  EXPECT_EQ(Lines(), 1);
}

TEST_F(UndoHistoryTest, LoadingStartsFromAClearedDocumentAndKeepsTheContourView) {
  Change();
  Change();
  doc->contourView = 1;
  doc->programImportShown = 1;
  doc->pausePointCount = 4;  // not in the snapshots' state
  // A load starts from a cleared document, so programImportShown and pausePointCount fall to 0,
  // while contourView is carried over and both cross-point flags are set.
  EXPECT_EQ(UndoLoad(*doc), 1);
  EXPECT_EQ(doc->contourView, 1);
  EXPECT_EQ(doc->programImportShown, 0);
  EXPECT_EQ(doc->pausePointCount, 0);
  EXPECT_TRUE(doc->refreshCrossPoints);
  EXPECT_TRUE(doc->crossPointsStale);
}

TEST_F(UndoHistoryTest, AMissingOrDamagedSnapshotLoadsNothing) {
  Change();
  Change();
  Change();
  // With snapshot 2 missing, or snapshot 1 holding damaged text, UndoLoad returns -1, the three
  // lines stay and no message is shown.
  fs::remove(SnapshotPath(*doc, 2));
  EXPECT_EQ(UndoLoad(*doc), -1);
  EXPECT_EQ(Lines(), 3);
  test::WriteFileBytes(SnapshotPath(*doc, 1), "VER 8.00");
  EXPECT_EQ(UndoLoad(*doc), -1);
  EXPECT_EQ(Lines(), 3);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UndoHistoryTest, ASnapshotThatCannotBeWrittenIsReported) {
  Change();
  // A directory standing at the snapshot's path makes the write fail, and that failure is reported
  // as one warning message.
  fs::create_directories(SnapshotPath(*doc, 2) / "in-the-way");
  AddLine(*doc, 7, 7, 8, 8);
  EXPECT_FALSE(WriteSnapshot(*doc));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "警告");
  EXPECT_EQ(ui.messages[0].text, "文件打开错误!");
}

TEST_F(UndoHistoryTest, CommandsPrintCancelAndRepaintEvenWithNothingToLoad) {
  // Both commands echo and repaint even with no history to load.
  UndoCommand(*doc);
  RedoCommand(*doc);
  EXPECT_EQ(ui.echoes, (std::vector<std::string>{"取消!", "取消!"}));
  EXPECT_EQ(ui.repaints, 2);
  Change();
  Change();
  UndoCommand(*doc);
  EXPECT_EQ(Lines(), 1);
}

TEST_F(UndoHistoryTest, ClearHistoryEmptiesTheFolderWhateverItHolds) {
  Change();
  const fs::path temp = dir / "temp";
  // The nested folders get restrictive permissions, yet ClearHistory still empties temp, keeps the
  // folder itself, and numbering restarts at 1.
  fs::create_directories(temp / "sub" / "deeper");
  test::WriteFileBytes(temp / "sub" / "deeper" / "locked.txt", "x");
  fs::permissions(temp / "sub" / "deeper" / "locked.txt", fs::perms::owner_read);
  fs::permissions(temp / "sub" / "deeper", fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(temp / "sub", fs::perms::none);

  EXPECT_TRUE(ClearHistory(*doc));
  EXPECT_TRUE(fs::is_directory(temp));
  EXPECT_TRUE(fs::is_empty(temp));
  EXPECT_EQ(doc->history.historyCurrent, 0);
  EXPECT_EQ(UndoLoad(*doc), -1);
  Change();
  EXPECT_EQ(doc->history.historyCurrent, 1);
}

}  // namespace
}  // namespace zantor
