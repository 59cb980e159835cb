// The start of a new drawing: empty tables, settings read, history emptied, working folders ready.
#include "files/initialise_document.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

class InitialiseDocumentTest : public ::testing::Test, public test::DocFixture {};

TEST_F(InitialiseDocumentTest, EmptiesTheDrawingAndPreparesTheFolders) {
  fs::create_directory(dir / "work");
  AddLine(*doc, 0, 0, 10, 0);
  doc->currentPath = "/somewhere/part.dgr";
  doc->pathOpen[99] = 1;
  doc->pathOpenPickX[5] = 3.0;
  test::WriteFileBytes(dir / "work" / "qingjsd.txt", "250");
  test::WriteFileBytes(dir / "work" / "his.txt", "old");
  // leftovers of an earlier run: a read-only snapshot and a subfolder, itself read-only, with a file
  fs::create_directories(dir / "temp" / "old" / "deeper");
  test::WriteFileBytes(dir / "temp" / "7.dgr", "x");
  test::WriteFileBytes(dir / "temp" / "old" / "deeper" / "a", "x");
  chmod((dir / "temp" / "7.dgr").c_str(), 0444);
  chmod((dir / "temp" / "old" / "deeper").c_str(), 0555);

  InitialiseDocument(*doc);

  EXPECT_FALSE(doc->entities[1].Occupied());
  EXPECT_EQ(doc->nextSlot, 1);
  EXPECT_TRUE(doc->currentPath.empty());
  EXPECT_EQ(doc->pathOpen[99], 0);
  EXPECT_EQ(doc->pathOpenPickX[5], 0.0);
  EXPECT_EQ(doc->settings.clearCornerDepthUm, 250);
  EXPECT_EQ(doc->settings.currentOffsetUm, 90.0);
  EXPECT_EQ(doc->settings.maxArcRadius, 10000.0);
  EXPECT_EQ(doc->history.historyCurrent, 0);
  for (const char* name : {"temp", "work", "user", "best"}) EXPECT_TRUE(fs::is_directory(dir / name)) << name;
  EXPECT_TRUE(fs::is_empty(dir / "temp"));
  EXPECT_FALSE(fs::exists(dir / "work" / "his.txt"));
  EXPECT_FALSE(fs::exists(dir / "work" / "sys.txt"));  // settings are never written at start
}

}  // namespace
}  // namespace zantor
