// Save, save-as and open: their messages, the paths they choose, and open's return to the state left.
#include "files/file_commands.h"

#include <gtest/gtest.h>

#include "files/drawing_file.h"
#include "files/load_file.h"
#include "model/edit_snapshot.h"
#include "model/entity_table.h"
#include "files/undo_history.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// The test is also its own document fixture, so doc, ui and dir come from test::DocFixture. Every
// test starts with one line from (0, 0) to (10, 10).
class FileCommandsTest : public ::testing::Test, public test::DocFixture {
 protected:
  FileCommandsTest() { AddLine(*doc, 0, 0, 10, 10); }

  // Queues the answer to the next dialog: the dialog must be a save-as request, it receives the
  // path and type, and it returns OK. In the cases below, type 1 gives .3b, type 2 .dat and type 3
  // .dgr.
  void ChooseInSaveAs(fs::path path, int type) {
    ui.AnswerNextDialog([path, type](DialogRequest& request) {
      auto& saveAs = dynamic_cast<SaveAsRequest&>(request);
      saveAs.chosenPath = path;
      saveAs.chosenType = type;
      return true;
    });
  }
  // A drawing file with `lines` lines, written beside the test.
  fs::path DrawingWithLines(const char* name, int lines) {
    // Built in a separate document, so the fixture's drawing and history stay untouched. Loading
    // the written file leaves nextSlot at lines + 1, as the open tests check.
    auto other = NewDocument();
    for (int i = 0; i < lines; ++i) AddLine(*other, i, 0, i, 5);
    test::WriteFileBytes(dir / name, EncodeDrawing(*other));
    return dir / name;
  }
};

TEST_F(FileCommandsTest, SaveWritesTheDrawingAndSaysSo) {
  doc->currentPath = (dir / "part.dgr").string();
  EXPECT_TRUE(SaveCommand(*doc));
  EXPECT_EQ(test::ReadFileBytes(dir / "part.dgr"), EncodeDrawing(*doc));
  EXPECT_TRUE(ui.SawEcho("文件保存成功!"));
  // Success shows only as an echo, with no message box.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileCommandsTest, SaveThatCannotWriteWarnsAndReportsFailure) {
  // A path inside a folder that does not exist makes the write fail.
  doc->currentPath = (dir / "no-such-folder" / "part.dgr").string();
  EXPECT_FALSE(SaveCommand(*doc));
  EXPECT_TRUE(ui.SawMessage("文件打开错误!"));
  EXPECT_EQ(ui.messages.at(0).caption, "警告");
  EXPECT_TRUE(ui.SawEcho("文件保存失败!"));
}

TEST_F(FileCommandsTest, SaveOfAnUntitledDrawingRunsSaveAs) {
  EXPECT_FALSE(SaveCommand(*doc));  // the dialog is cancelled
  // Exactly one dialog is shown, the save-as one, and it is followed by the not-saved message.
  EXPECT_EQ(ui.dialogsShown, 1);
  EXPECT_TRUE(ui.SawMessage("文件没有保存!"));
}

TEST_F(FileCommandsTest, SaveTo3BWithoutPathsRefusesAndLeavesTheFile) {
  // A 3B program already on disk must stay byte for byte unchanged when pathCount is 0.
  const fs::path program = dir / "JOB.3B";
  test::WriteFileBytes(program, "B1000B0B1000GXL1\r\n");
  doc->currentPath = program.string();
  EXPECT_FALSE(SaveCommand(*doc));
  EXPECT_TRUE(ui.SawMessage("没有定义加工路径,不能保存3B文件"));
  EXPECT_EQ(test::ReadFileBytes(program), "B1000B0B1000GXL1\r\n");
}

// The fixture's line, as the 3B program of a path that cuts in at its start, and as the listing.
constexpr char kLineProgram[] = "N0001 B  10000 B  10000 B  10000 GX L1 \r\nD\r\nD\r\n";
// The line's 10 mm legs in x and y appear as 10000 in the program, and as 0 to 10 with five
// decimals in the listing.
constexpr char kLineListing[] = "L  1=     0.00000,     0.00000,    10.00000,    10.00000\r\n";

TEST_F(FileCommandsTest, ForeignFormatsGoToTheirWriters) {
  doc->pathCount = 1;  // threading and cut-in point at the line's start
  // The file's extension picks the writer.
  EXPECT_TRUE(SaveToPath(*doc, dir / "job.3b"));
  EXPECT_EQ(test::ReadFileBytes(dir / "job.3b"), kLineProgram);
  EXPECT_TRUE(SaveToPath(*doc, dir / "LIST.DAT"));
  EXPECT_EQ(test::ReadFileBytes(dir / "LIST.DAT"), kLineListing);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileCommandsTest, ProgramThatCannotBeGeneratedIsNotSaved) {
  doc->pathCount = 1;
  doc->pathCutInX[0] = 20;  // off the line, and the lead-in line through it misses the line
  doc->pathCutInY[0] = 0;
  doc->pathThreadX[0] = 20;
  doc->pathThreadY[0] = -1;
  EXPECT_FALSE(SaveToPath(*doc, dir / "job.3b"));
  EXPECT_TRUE(ui.SawMessage("入切点错误，请重新定义加工路径"));
  // No file is created when the program cannot be generated.
  EXPECT_FALSE(fs::exists(dir / "job.3b"));
}

// One save-as: the chosen name, the dialog type and pathCount, followed by the expected
// currentPath and outcome.
struct SaveAsCase {
  const char* chosen;  // under the test folder
  int type;
  int32_t paths;
  const char* currentPath;  // under the test folder
  const char* message;      // nullptr: saved
  const char* bytes;        // what was saved; nullptr: the drawing
};

TEST_F(FileCommandsTest, SaveAsLowersTheNameAppendsTheTypeAndChecksPaths) {
  fs::create_directory(dir / "Parts");
  // Names are lowered, and the type's extension is appended unless the name already has it, so
  // Part.DXF saved as type 3 becomes part.dxf.dgr. A refused 3B save still moves currentPath to
  // the new name.
  const SaveAsCase cases[] = {
      {"Parts/Part.DGR", 3, 0, "Parts/part.dgr", nullptr, nullptr},
      {"Parts/Part", 3, 0, "Parts/part.dgr", nullptr, nullptr},
      {"Parts/Part.DXF", 3, 0, "Parts/part.dxf.dgr", nullptr, nullptr},
      {"Parts/Part.DXF", 1, 1, "Parts/part.dxf.3b", nullptr, kLineProgram},
      {"Parts/Part.DXF", 1, 0, "Parts/part.dxf.3b", "没有定义加工路径,不能保存3B文件", nullptr},
      {"Parts/Part", 2, 0, "Parts/part.dat", nullptr, kLineListing},
  };
  for (const auto& c : cases) {
    // Messages left from a previous case could satisfy or spoil the checks, so they are cleared
    // first.
    ui.messages.clear();
    doc->pathCount = c.paths;
    ChooseInSaveAs(dir / c.chosen, c.type);
    EXPECT_EQ(SaveAsCommand(*doc), c.message == nullptr) << c.chosen << " type " << c.type;
    EXPECT_EQ(doc->currentPath, (dir / c.currentPath).string()) << c.chosen;
    if (c.message) {
      EXPECT_TRUE(ui.SawMessage(c.message)) << c.chosen;
    } else {
      // A drawing save is compared with EncodeDrawing of the same document after the save.
      EXPECT_EQ(test::ReadFileBytes(dir / c.currentPath), c.bytes ? c.bytes : EncodeDrawing(*doc)) << c.chosen;
      EXPECT_TRUE(ui.messages.empty()) << c.chosen;
    }
  }
  EXPECT_TRUE(ui.echoes.empty());  // save-as prints no output line
}

TEST_F(FileCommandsTest, AnImportedDxfDrawingIsSavedUnderANewName) {
  const fs::path imported = dir / "Part.Dxf";
  // The import runs from a copy in the test folder, so the fixture file itself is never a save
  // target.
  fs::copy_file(fs::path(ZANTOR_FIXTURES) / "dxf" / "lines_arcs_r12_lf.dxf", imported);
  const std::string original = test::ReadFileBytes(imported);
  ASSERT_EQ(LoadFile(*doc, imported), LoadStatus::Loaded);
  // An imported DXF leaves currentPath empty, so a later save goes to save-as instead of
  // overwriting the DXF.
  EXPECT_TRUE(doc->currentPath.empty());
  EXPECT_FALSE(SaveCommand(*doc));  // save-as is asked for, and cancelled
  EXPECT_EQ(ui.dialogsShown, 1);
  EXPECT_EQ(test::ReadFileBytes(imported), original);
}

// --- Open --------------------------------------------------------------------------------------------

TEST_F(FileCommandsTest, CancelAfterPreviewsReturnsExactlyToTheStateLeft) {
  // The path and the pause-point count are part of the state that cancelling must bring back.
  doc->currentPath = "/somewhere/left.dgr";
  doc->pausePointCount = 3;
  const fs::path other = DrawingWithLines("other.dgr", 4);
  const std::string left = EncodeDrawing(*doc);
  bool previewShown = false;
  // The answer previews the other drawing and then cancels the dialog.
  ui.AnswerNextDialog([&](DialogRequest& request) {
    auto& open = dynamic_cast<OpenFileRequest&>(request);
    EXPECT_EQ(open.title, "打开文件");
    previewShown = open.selectionChanged({other});
    EXPECT_EQ(doc->nextSlot, 5);  // the preview loaded the other drawing
    return false;
  });
  EXPECT_FALSE(OpenCommand(*doc));
  EXPECT_TRUE(previewShown);
  EXPECT_EQ(EncodeDrawing(*doc), left);
  EXPECT_EQ(doc->currentPath, "/somewhere/left.dgr");
  EXPECT_FALSE(doc->openDialogShowing);
  // One snapshot of the state left was written first, and the previews wrote none.
  EXPECT_EQ(doc->history.historyCurrent, 1);
  EXPECT_EQ(test::ReadFileBytes(SnapshotPath(*doc, 1)), left);
  EXPECT_FALSE(fs::exists(SnapshotPath(*doc, 2)));
}

TEST_F(FileCommandsTest, ConfirmKeepsThePreviewedDrawingAndStartsTheHistoryAgain) {
  // Two snapshots exist before the open, and confirming must discard both.
  WriteSnapshot(*doc);
  WriteSnapshot(*doc);
  const fs::path other = DrawingWithLines("other.dgr", 4);
  ui.AnswerNextDialog([&](DialogRequest& request) {
    auto& open = dynamic_cast<OpenFileRequest&>(request);
    // The file is previewed first and then confirmed.
    open.selectionChanged({other});
    open.selectedPaths = {other};
    return true;
  });
  EXPECT_TRUE(OpenCommand(*doc));
  EXPECT_EQ(doc->nextSlot, 5);
  EXPECT_EQ(doc->currentPath, other.string());
  EXPECT_EQ(doc->history.historyCurrent, 1);
  EXPECT_EQ(test::ReadFileBytes(SnapshotPath(*doc, 1)), EncodeDrawing(*doc));
  EXPECT_FALSE(fs::exists(SnapshotPath(*doc, 2)));
  EXPECT_EQ(UndoLoad(*doc), 1);  // the opened drawing is the oldest state
  EXPECT_EQ(doc->nextSlot, 5);
}

TEST_F(FileCommandsTest, ConfirmLoadsAChosenFileThePreviewDidNotShow) {
  const fs::path first = DrawingWithLines("first.dgr", 2);
  const fs::path chosen = DrawingWithLines("chosen.dgr", 3);
  ui.AnswerNextDialog([&](DialogRequest& request) {
    auto& open = dynamic_cast<OpenFileRequest&>(request);
    open.selectionChanged({first});
    EXPECT_FALSE(open.selectionChanged({first, chosen}));  // several files: no preview
    open.selectedPaths = {chosen};
    return true;
  });
  EXPECT_TRUE(OpenCommand(*doc));
  EXPECT_EQ(doc->nextSlot, 4);
  EXPECT_EQ(doc->currentPath, chosen.string());
}

TEST_F(FileCommandsTest, ConfirmOfAFileThatCannotBeReadReturnsToTheStateLeft) {
  // The file starts like a drawing but is not a complete one, so the preview declines it and
  // confirming fails.
  test::WriteFileBytes(dir / "broken.dgr", "VER 8.00 and then nothing sound");
  const std::string left = EncodeDrawing(*doc);
  ui.AnswerNextDialog([&](DialogRequest& request) {
    auto& open = dynamic_cast<OpenFileRequest&>(request);
    EXPECT_FALSE(open.selectionChanged({dir / "broken.dgr"}));
    open.selectedPaths = {dir / "broken.dgr"};
    return true;
  });
  EXPECT_FALSE(OpenCommand(*doc));
  EXPECT_TRUE(ui.SawMessage("文件不完整,不能打开."));
  // The drawing that was left is restored byte for byte.
  EXPECT_EQ(EncodeDrawing(*doc), left);
}

TEST_F(FileCommandsTest, PreviewLoadsOnlyOneFileOfAKindItCanRead) {
  fs::create_directory(dir / "folder.dgr");
  const fs::path drawing = DrawingWithLines("a.dgr", 2);
  test::WriteFileBytes(dir / "b.txt", test::ReadFileBytes(drawing));
  test::WriteFileBytes(dir / "c.txt.dgr.bak", test::ReadFileBytes(drawing));
  ui.AnswerNextDialog([&](DialogRequest& request) {
    auto& open = dynamic_cast<OpenFileRequest&>(request);
    // Declined: an empty selection, a folder named like a drawing, a drawing under a .txt name, a
    // name ending in .bak, and a file that does not exist. Only a lone existing .dgr file is
    // previewed.
    EXPECT_FALSE(open.selectionChanged({}));
    EXPECT_FALSE(open.selectionChanged({dir / "folder.dgr"}));
    EXPECT_FALSE(open.selectionChanged({dir / "b.txt"}));
    EXPECT_FALSE(open.selectionChanged({dir / "c.txt.dgr.bak"}));
    EXPECT_FALSE(open.selectionChanged({dir / "missing.dgr"}));
    EXPECT_TRUE(open.selectionChanged({drawing}));
    return false;
  });
  OpenCommand(*doc);
  // Declined previews raise no message box.
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace zantor
