// The import commands: the DXF import's tidying after the load, and the 3B import's dialog outcomes.
#include <gtest/gtest.h>

#include <string>

#include "files/drawing_file.h"
#include "files/import_commands.h"
#include "import_test_support.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "files/undo_history.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

class ImportCommandsTest : public test::ImportFixture {
 protected:
  fs::path Write(const char* name, std::string_view text) {
    test::WriteFileBytes(dir / name, text);
    return dir / name;
  }
  // Answers the next file dialog with the path, after showing it in the preview when there is one.
  void Choose(const fs::path& path, bool ok = true) {
    ui.AnswerNextDialog([this, path, ok](DialogRequest& request) {
      auto& open = dynamic_cast<OpenFileRequest&>(request);
      if (open.selectionChanged) open.selectionChanged({path});
      open.selectedPaths = {path};
      lastRequest = open;
      return ok;
    });
  }
  OpenFileRequest lastRequest;
};

// A line drawn twice, once reversed, and a line that overlaps the first one along its length.
constexpr char kDoubledLines[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n"
    "0\nLINE\n10\n10\n20\n0\n11\n0\n21\n0\n"
    "0\nLINE\n10\n5\n20\n0\n11\n20\n21\n0\n"
    "0\nCIRCLE\n10\n50\n20\n50\n40\n5\n"
    "0\nENDSEC\n0\nEOF\n";

TEST_F(ImportCommandsTest, DxfImportClearsPathsMergesRenumbersAndWritesASnapshot) {
  doc->pathCount = 2;
  doc->cutBackSlot = 7;
  doc->programImportShown = 1;
  Choose(Write("part.dxf", kDoubledLines));
  EXPECT_TRUE(ImportDxfCommand(*doc));
  EXPECT_EQ(lastRequest.filters.size(), 1u);
  EXPECT_FALSE(lastRequest.multipleSelection);
  EXPECT_FALSE(lastRequest.selectionChanged);
  EXPECT_EQ(doc->pathCount, 0);
  EXPECT_EQ(doc->cutBackSlot, 0);
  EXPECT_EQ(doc->programImportShown, 0);
  EXPECT_EQ(ui.prompts, (std::vector<std::string>{"清除加工路径.", "完成"})) << "each on its own line";
  // The three collinear lines became one from 0 to 20; the circle stays.
  const test::DrawingSummary s = test::Summarise(*doc);
  EXPECT_EQ(s.lines, 1);
  EXPECT_EQ(s.circles, 1);
  EXPECT_NEAR(s.length, 20 + 10 * std::numbers::pi, 1e-9);
  EXPECT_NE(ElementCode(*doc, 1) % kArcElementCodeOffset, ElementCode(*doc, 2) % kArcElementCodeOffset);
  // The load's snapshot, then the command's own after the merge.
  EXPECT_EQ(doc->history.historyCurrent, 2);
  EXPECT_EQ(test::ReadFileBytes(SnapshotPath(*doc, 2)), EncodeDrawing(*doc));
  EXPECT_TRUE(doc->refreshCrossPoints);
  EXPECT_GT(ui.repaints, 0);
}

TEST_F(ImportCommandsTest, DxfImportCancelledChangesNothing) {
  ASSERT_GT(AddLine(*doc, 0, 0, 1, 1), 0);
  doc->pathCount = 1;
  Choose(Write("part.dxf", kDoubledLines), false);
  EXPECT_FALSE(ImportDxfCommand(*doc));
  EXPECT_EQ(doc->pathCount, 1);
  EXPECT_EQ(doc->nextSlot, 2);
  EXPECT_EQ(doc->history.historyCurrent, 0);
}

constexpr char kProgram[] = "N0001 B   1000 B      0 B   1000 GX L1 \r\nD\r\nN0002 B      0 B      0 B   1000 GY L2 \r\nD\r\nD\r\n";

TEST_F(ImportCommandsTest, ThreeBImportKeepsThePreviewedProgramAndShowsItsText) {
  WriteSnapshot(*doc);
  const fs::path program = Write("PART.3B", kProgram);
  Choose(program);
  fs::path shownInEditor;
  ui.AnswerNextDialog([&](DialogRequest& request) {
    shownInEditor = dynamic_cast<OpenInTextEditorRequest&>(request).path;
    return true;
  });
  EXPECT_TRUE(Import3BCommand(*doc));
  EXPECT_EQ(shownInEditor, program);
  EXPECT_EQ(doc->programImportShown, 1);
  EXPECT_EQ(doc->nextSlot, 4);  // line, the stop kept as an empty slot, line
  EXPECT_FALSE(Slot(2).Occupied());
  EXPECT_EQ(doc->history.historyCurrent, 2);  // only the snapshot before the dialog
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImportCommandsTest, ThreeBImportOfAnotherKindOfFileSaysSoAndKeepsIt) {
  Choose(Write("part.dxf", kDoubledLines));
  EXPECT_TRUE(Import3BCommand(*doc));
  EXPECT_TRUE(ui.SawMessage("打开的不是3B文件"));
  EXPECT_EQ(doc->nextSlot, 5);
  EXPECT_EQ(doc->history.historyCurrent, 0);
}

TEST_F(ImportCommandsTest, ThreeBImportCancelledReturnsToTheDrawingLeft) {
  ASSERT_GT(AddLine(*doc, 0, 0, 1, 1), 0);
  const std::string left = EncodeDrawing(*doc);
  Choose(Write("part.3b", kProgram), false);
  EXPECT_FALSE(Import3BCommand(*doc));
  EXPECT_EQ(EncodeDrawing(*doc), left);
  EXPECT_EQ(doc->programImportShown, 0);
  EXPECT_FALSE(doc->openDialogShowing);
}

}  // namespace
}  // namespace zantor
