// "加工工艺设定": finding and storing tables, the row buttons, "补偿", the punch/die switch of a mixed
// plan, what "确认" refuses and stores, and that "取消" leaves the document and the work files alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "files/drawing_file.h"
#include "platform/text_codec.h"
#include "support/test_support.h"
#include "technology/process_dialog.h"
#include "technology/process_work_files.h"

namespace zantor {
namespace {
namespace fs = std::filesystem;

// The constructor makes the work folder and the three library folders that the dialog functions
// read and write.
class ProcessDialogTest : public ::testing::Test, public test::DocFixture {
 protected:
  ProcessDialogTest() {
    for (const char* folder : {"work", "gongyi", "user", "best"}) fs::create_directory(dir / folder);
  }

  // A table of n passes and the cut-off row: offsets 100 + 10 (n - r) (the cut-off row 130), and cell c
  // of row r holds 10 r + c.
  static void FillTable(Cjiaggy& dialog, int32_t n) {
    dialog.material = "S45C";
    dialog.thickness = "40";
    dialog.ra = "1.0";
    dialog.passCount = std::to_string(n);
    // Clearing first leaves every row above the cut-off row empty, so cells from an earlier fill
    // never survive.
    dialog.cells = {};
    for (int32_t r = 0; r <= n && r < kProcessRows; ++r) {
      // For n = 3, rows 0, 1 and 2 get offsets 120, 110 and 100, and row 3 gets 130; when n is not
      // below kProcessRows, row n is never reached and no cut-off row is written.
      dialog.cells[r][0] = std::to_string(r == n ? 130 : 100 + 10 * (n - 1 - r));
      for (int32_t c = 1; c < kProcessCells; ++c) dialog.cells[r][c] = std::to_string(10 * r + c);
    }
  }

  // Snapshot of every file in the work folder, name to bytes, compared before and after to show a
  // call wrote or changed nothing.
  std::map<std::string, std::string> WorkFiles() const {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "work"))
      files[entry.path().filename().string()] = test::ReadFileBytes(entry.path());
    return files;
  }

  std::string WorkFile(const char* name) const { return test::ReadFileBytes(dir / "work" / name); }
};

TEST_F(ProcessDialogTest, StoredByOneLibraryButtonAndFoundByTheOtherByteForByte) {
  Cjiaggy dialog = OpenProcessDialog(*doc);
  FillTable(dialog, 3);
  // This empty cell must come back empty from the library, because the found table is compared
  // whole with this one.
  dialog.cells[1][7] = "";
  ui.AnswerNextDialog([](DialogRequest& r) {
    auto* question = dynamic_cast<StoreProcessRequest*>(&r);
    EXPECT_TRUE(question && question->text.find("覆盖") == std::string::npos) << "a new file";
    return true;
  });
  // Material S45C, thickness 40 and Ra 1.0 select the library file checked below; the same three
  // values select it again in FindProcess and ApplyLibraryProcess.
  StoreProcess(*doc, dialog, ProcessLibrary::Common);
  ASSERT_EQ(ui.dialogsShown, 1) << "asked first";
  const std::string bytes = test::ReadFileBytes(dir / "gongyi" / "0004010.txt");
  ASSERT_FALSE(bytes.empty());
  // The library file is GBK text with CR LF lines, label and value alternating, so it is converted
  // before the prefix check.
  EXPECT_TRUE(GbkToUtf8(bytes).starts_with("材料:\r\nS45C\r\n高度:\r\n40\r\nRa值:\r\n1.0\r\n切割次数:\r\n3\r\n"));

  Cjiaggy other = OpenProcessDialog(*doc);
  other.material = "S45C";
  other.thickness = "40";
  other.ra = "1.0";
  // FindProcess replaces the whole table, so this stray cell shows that rows the file leaves empty
  // are cleared.
  other.cells[8][0] = "77";  // emptied by the search
  FindProcess(*doc, other, ProcessLibrary::Common);
  EXPECT_EQ(other.passCount, "3");
  EXPECT_EQ(other.cells, dialog.cells);

  // Stored again from what was found: the same bytes.
  ui.AnswerNextDialog([](DialogRequest& r) {
    auto* question = dynamic_cast<StoreProcessRequest*>(&r);
    EXPECT_TRUE(question && question->text.find("覆盖") != std::string::npos) << "says it overwrites";
    EXPECT_EQ(question ? question->caption : "", "设为普通工艺");
    return true;
  });
  StoreProcess(*doc, other, ProcessLibrary::Common);
  // Find followed by store reproduces the file byte for byte.
  EXPECT_EQ(test::ReadFileBytes(dir / "gongyi" / "0004010.txt"), bytes);

  // Another library has no such file: the table is empty, without a message.
  FindProcess(*doc, other, ProcessLibrary::Best);
  // A missing file clears the table silently here, unlike ApplyLibraryProcess at the end, which
  // reports it.
  EXPECT_EQ(other.cells, ProcessCells{});
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProcessDialogTest, StoreAsksAndWritesNothingOnCancelOrRefusal) {
  Cjiaggy dialog = OpenProcessDialog(*doc);
  FillTable(dialog, 2);
  // Declining the question leaves the library folder without the file.
  ui.AnswerNextDialog([](DialogRequest&) { return false; });
  StoreProcess(*doc, dialog, ProcessLibrary::User);
  EXPECT_FALSE(fs::exists(dir / "user" / "0004010.txt"));

  struct Case {
    const char* name;
    void (*change)(Cjiaggy&);
    const char* message;
  };
  // Each case breaks one field of a valid table; validation runs before the question, so a refusal
  // shows one message, asks nothing and writes nothing. A thickness holding a relative path is
  // refused like any other bad value.
  const Case cases[] = {
      {"unknown material", [](Cjiaggy& d) { d.material = "steel"; }, "材料错误!"},
      {"path in the thickness", [](Cjiaggy& d) { d.thickness = "5/../x"; }, "厚度错误!"},
      {"unknown Ra", [](Cjiaggy& d) { d.ra = "3.2"; }, "Ra值错误!"},
      {"bad pass count", [](Cjiaggy& d) { d.passCount = "11"; }, "切割次数错误!"},
      {"cell not a number", [](Cjiaggy& d) { d.cells[1][2] = "4x"; }, "第二次脉间必须是整数!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cjiaggy changed = dialog;
    c.change(changed);
    ui.messages.clear();
    const int shown = ui.dialogsShown;
    StoreProcess(*doc, changed, ProcessLibrary::User);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.dialogsShown, shown) << "refused before the question";
    EXPECT_TRUE(fs::is_empty(dir / "user"));
  }

  // A search with a refused name reads nothing and keeps the table.
  Cjiaggy find = dialog;
  // FindProcess validates the same fields: this thickness is reported once and the table is kept.
  find.thickness = "1000";
  ui.messages.clear();
  FindProcess(*doc, find, ProcessLibrary::Common);
  EXPECT_EQ(find.cells, dialog.cells);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "厚度错误!");
}

TEST_F(ProcessDialogTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
  Cjiaggy dialog = OpenProcessDialog(*doc);
  FillTable(dialog, 2);
  // A folder at the target name makes the final rename fail, which forces the write error.
  fs::create_directory(dir / "best" / "0004010.txt");  // nothing can be renamed over a folder
  test::WriteFileBytes(dir / "best" / "0004010.txt" / "keep", "x");
  ui.AnswerNextDialog([](DialogRequest&) { return true; });
  StoreProcess(*doc, dialog, ProcessLibrary::Best);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "警告");
  EXPECT_EQ(ui.messages[0].text, "文件打开错误!");
  EXPECT_EQ(test::ReadFileBytes(dir / "best" / "0004010.txt" / "keep"), "x");
  // Only the blocking folder remains, so the temporary file written before the rename is removed
  // on failure.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "best"), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(ProcessDialogTest, OpensOnTheWorkFiles) {
  // jiagcs.txt holds material, thickness and Ra on CR LF lines; opening uses them to look up the
  // common library table stored below.
  test::WriteFileBytes(dir / "work" / "jiagcs.txt", "S45C\r\n40\r\n1.0\r\n");
  // As the checks below read it, this line gives punchDie 1 and firstPassTogether, and leaves
  // mixedPunchDie off.
  test::WriteFileBytes(dir / "work" / "jiagbl.txt", "0.000000 1 1 0 0\n");
  // muszj.txt holds the wire diameter as bare digits.
  test::WriteFileBytes(dir / "work" / "muszj.txt", "190");
  Cjiaggy stored = OpenProcessDialog(*doc);
  FillTable(stored, 3);
  ui.AnswerNextDialog([](DialogRequest&) { return true; });
  StoreProcess(*doc, stored, ProcessLibrary::Common);

  // The cut-off mode comes from the document, not from a work file.
  doc->cutOffMode = 1;
  const Cjiaggy dialog = OpenProcessDialog(*doc);
  EXPECT_EQ(dialog.material, "S45C");
  EXPECT_EQ(dialog.passCount, "3");
  EXPECT_EQ(dialog.cells, stored.cells) << "the common library's table of jiagcs.txt";
  EXPECT_EQ(dialog.punchDie, 1);
  EXPECT_TRUE(dialog.firstPassTogether);
  EXPECT_FALSE(dialog.mixedPunchDie);
  EXPECT_EQ(dialog.cutOffMode, 1);
  EXPECT_EQ(dialog.wireDiameter, "190");

  // Without muszj.txt and jiagbl.txt the dialog falls back to a 180 diameter and, with document
  // mode 0, to punchDie 2, without any message.
  fs::remove(dir / "work" / "muszj.txt");
  fs::remove(dir / "work" / "jiagbl.txt");
  doc->punchDieMode = 0;
  const Cjiaggy defaults = OpenProcessDialog(*doc);
  EXPECT_EQ(defaults.wireDiameter, "180");
  EXPECT_EQ(defaults.punchDie, 2);
  EXPECT_TRUE(ui.messages.empty());
}

// Compensation adds (diameter - 180) / 2 to each loaded offset: for 200 that is +10, so 120, 110,
// 100 and the cut-off 130 become 130, 120, 110, 140; for 150 it is -15. Each call starts from the
// loaded offsets, so repeating a step gives the same result, and the diameter is saved to
// muszj.txt.
TEST_F(ProcessDialogTest, CompensationCorrectsTheLoadedOffsetsForTheWireOnce) {
  Cjiaggy dialog = OpenProcessDialog(*doc);
  FillTable(dialog, 3);  // offsets 120, 110, 100 and the cut-off row 130
  // Row 5 holds a zero offset and row 4 stays empty; both must pass through compensation
  // unchanged.
  dialog.cells[5][0] = "0";
  struct Step {
    const char* diameter;
    std::array<const char*, 4> offsets;
  };
  const Step steps[] = {
      {"200", {"130", "120", "110", "140"}},
      {"200", {"130", "120", "110", "140"}},  // again: the same offsets
      {"150", {"105", "95", "85", "115"}},
      {"150", {"105", "95", "85", "115"}},
      {"181", {"120", "110", "100", "130"}},  // (181 - 180) / 2 is 0
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.diameter);
    dialog.wireDiameter = step.diameter;
    CompensateProcessOffsets(*doc, dialog);
    for (int32_t r = 0; r < 4; ++r) EXPECT_EQ(dialog.cells[r][0], step.offsets[r]) << "row " << r;
    EXPECT_EQ(dialog.cells[5][0], "0") << "a zero offset stays";
    EXPECT_EQ(dialog.cells[4][0], "");
    EXPECT_EQ(WorkFile("muszj.txt"), step.diameter);
  }

  // "调整偏移" moves the offsets by its amount; a following "补偿" keeps that move.
  dialog.offsetAdjustment = "-5";
  // Adjusting moves the base itself: after the 181 step row 0 is 120, -5 makes it 115, and
  // compensating for 200 then gives 115 + 10 = 125.
  AdjustProcessOffsets(*doc, dialog);
  EXPECT_EQ(dialog.cells[0][0], "115");
  dialog.wireDiameter = "200";
  CompensateProcessOffsets(*doc, dialog);
  EXPECT_EQ(dialog.cells[0][0], "125");

  // A found table starts again from the library's offsets.
  ui.AnswerNextDialog([](DialogRequest&) { return true; });
  Cjiaggy library = dialog;
  FillTable(library, 3);
  StoreProcess(*doc, library, ProcessLibrary::Common);
  // FindProcess resets the base to the library's 120, so compensating for 200 gives 130 instead of
  // building on the earlier adjustment.
  FindProcess(*doc, dialog, ProcessLibrary::Common);
  CompensateProcessOffsets(*doc, dialog);
  EXPECT_EQ(dialog.cells[0][0], "130");

  EXPECT_TRUE(ui.messages.empty());
  // Zero, negative, non-numeric, fractional and empty diameters are each refused with one message;
  // the table and muszj.txt keep their last good values.
  for (const char* bad : {"0", "-20", "abc", "1.5", ""}) {
    SCOPED_TRACE(bad);
    const Cjiaggy before = dialog;
    dialog.wireDiameter = bad;
    ui.messages.clear();
    CompensateProcessOffsets(*doc, dialog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "钼丝直径错误!");
    EXPECT_EQ(dialog.cells, before.cells);
    EXPECT_EQ(WorkFile("muszj.txt"), "200");
  }
}

// The row number "输入遍数" answers with.
RecordingUi::DialogScript Row(const char* row) {
  // Scripts only the row-number question and declines any other request; it checks that the
  // proposed row is 1, then answers with the given row.
  return [row](DialogRequest& r) {
    auto* request = dynamic_cast<RowNumberRequest*>(&r);
    if (!request) return false;
    EXPECT_EQ(request->row, "1");
    request->row = row;
    return true;
  };
}

// Rows are numbered from 1: inserting at row 2 duplicates index 1 and pushes the rest down,
// raising the pass count by one. Deleting row 2 pulls the rows back up, but the tenth row is not
// cleared, so it still matches index 8.
TEST_F(ProcessDialogTest, InsertAndDeleteChangeOnlyTheDialogsRows) {
  Cjiaggy dialog = OpenProcessDialog(*doc);
  FillTable(dialog, 5);
  const ProcessCells five = dialog.cells;

  ui.AnswerNextDialog(Row("2"));
  InsertProcessRow(*doc, dialog);
  EXPECT_EQ(dialog.passCount, "6");
  EXPECT_EQ(dialog.cells[0], five[0]);
  EXPECT_EQ(dialog.cells[1], five[1]);
  EXPECT_EQ(dialog.cells[2], five[1]) << "the chosen row is there twice";
  EXPECT_EQ(dialog.cells[6], five[5]);
  EXPECT_EQ(dialog.cells[9], five[8]);

  ui.AnswerNextDialog(Row("2"));
  DeleteProcessRow(*doc, dialog);
  EXPECT_EQ(dialog.passCount, "5");
  for (int32_t r = 0; r < 9; ++r) EXPECT_EQ(dialog.cells[r], five[r]) << r;
  EXPECT_EQ(dialog.cells[9], five[8]) << "the tenth row keeps its content";

  // Deleting row 3 of five: rows 4 to 10 move up, row 10 stays equal to row 9.
  dialog.cells = five;
  // This marker in the tenth row is copied up into the ninth while also staying in place.
  dialog.cells[9][0] = "909";
  ui.AnswerNextDialog(Row("3"));
  DeleteProcessRow(*doc, dialog);
  EXPECT_EQ(dialog.cells[2], five[3]);
  EXPECT_EQ(dialog.cells[8][0], "909");
  EXPECT_EQ(dialog.cells[9][0], "909");

  // Deleting the ninth row of ten empties the tenth.
  FillTable(dialog, 10);
  // With ten passes the delete does empty the tenth row.
  ui.AnswerNextDialog(Row("9"));
  DeleteProcessRow(*doc, dialog);
  EXPECT_EQ(dialog.passCount, "9");
  EXPECT_EQ(dialog.cells[9], ProcessRow{});
  EXPECT_FALSE(dialog.cells[8][0].empty());
  EXPECT_TRUE(ui.messages.empty());
  // Row buttons touch only the dialog, so the document's pass count stays 0.
  EXPECT_EQ(doc->passCount, 0) << "nothing reaches the document";
}

// An out-of-range or non-numeric row is refused after the question; a full table or an invalid
// pass count is refused before it, so no question is shown. In every case the table and pass count
// stay as they were.
TEST_F(ProcessDialogTest, RowButtonsTakeOnlyARowOfTheTable) {
  struct Case {
    const char* name;
    const char* passCount;
    bool insert;
    const char* row;  // nullptr: not asked
    const char* message;
  };
  const Case cases[] = {
      {"row 0", "3", true, "0", "遍数错误!"},
      {"beyond the rows", "3", true, "4", "遍数错误!"},
      {"not a number", "3", false, "x", "遍数错误!"},
      {"negative", "3", false, "-1", "遍数错误!"},
      {"ten rows already", "10", true, nullptr, "已有十行工艺, 不能再插入!"},
      {"no pass count", "", false, nullptr, "切割次数错误!"},
      {"pass count too large", "11", true, nullptr, "切割次数错误!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cjiaggy dialog = OpenProcessDialog(*doc);
    FillTable(dialog, 3);
    dialog.passCount = c.passCount;
    const Cjiaggy before = dialog;
    ui.messages.clear();
    const int shown = ui.dialogsShown;
    // Unlike Row, this script does not check the proposed row; it only sets the answer.
    if (c.row) ui.AnswerNextDialog([row = c.row](DialogRequest& r) {
      dynamic_cast<RowNumberRequest&>(r).row = row;
      return true;
    });
    c.insert ? InsertProcessRow(*doc, dialog) : DeleteProcessRow(*doc, dialog);
    EXPECT_EQ(ui.dialogsShown - shown, c.row ? 1 : 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(dialog.cells, before.cells);
    EXPECT_EQ(dialog.passCount, before.passCount);
  }
}

// Confirm copies the first n offsets, zeroes the unused slots (the 55 at index 5 becomes 0) and
// puts the cut-off row's 130 in the last slot. Cell c of a row becomes parameter c - 1: cell 14 of
// row 2, holding 34, lands in passParams[2][13]. Without the mixed tick no tumcans.txt is written.
TEST_F(ProcessDialogTest, ConfirmStoresThePlanAndWritesTheWorkFiles) {
  Cjiaggy dialog = OpenProcessDialog(*doc);
  FillTable(dialog, 3);
  dialog.punchDie = 1;
  dialog.cutOffMode = 0;
  dialog.firstPassFirst = true;
  doc->passOffsetUm[5] = 55;
  ASSERT_TRUE(ConfirmProcessDialog(*doc, dialog));
  EXPECT_EQ(doc->passCount, 3);
  EXPECT_EQ(doc->punchDieMode, 1);
  EXPECT_EQ(doc->cutOffMode, 0);
  EXPECT_EQ(doc->passOffsetUm, (std::array<int32_t, kPassRows>{120, 110, 100, 0, 0, 0, 0, 0, 0, 0, 130}));
  EXPECT_EQ(doc->passParams[0][0], 1);
  EXPECT_EQ(doc->passParams[2][13], 34);
  EXPECT_EQ(doc->passParams[3][0], 31) << "the cut-off row's parameters";
  EXPECT_EQ(WorkFile("jiagcs.txt"), "S45C\r\n40\r\n1.0\r\n");
  EXPECT_EQ(WorkFile("gongjgd.txt"), "40\r\n");
  EXPECT_EQ(WorkFile("jiagbl.txt"), "0.000000 1 0 1 0\n");
  EXPECT_FALSE(fs::exists(dir / "work" / "tumcans.txt"));

  // A single pass is a die; in a mixed plan the table goes to the file of the mode shown.
  FillTable(dialog, 1);
  // With one pass the stored mode becomes 2 although the dialog shows 1, while the mixed table is
  // still written to tumcans.txt.
  dialog.mixedPunchDie = true;
  dialog.cells[4][3] = "7";
  ASSERT_TRUE(ConfirmProcessDialog(*doc, dialog));
  EXPECT_EQ(doc->punchDieMode, 2);
  EXPECT_EQ(doc->mixedPunchDie, 1);
  EXPECT_EQ(WorkFile("jiagbl.txt"), "0.000000 2 0 1 1\n");
  // tumcans.txt starts with the pass count on its own line, then one line per row: the offset
  // followed by fourteen cells, empty cells written as 0; the 7 put in row 4 appears as that
  // line's fourth number.
  const std::string mixed = WorkFile("tumcans.txt");
  EXPECT_TRUE(mixed.starts_with("1\n100 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n130 11 12 13 14 15 16 17 18 19 20 21 22 23 24\n"
                                "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 7 0"));
  EXPECT_EQ(doc->passOffsetUm[kCutOffOffsetIndex], 130);
  EXPECT_TRUE(ui.messages.empty());
}

// Each refusal uses the prompt caption and one message, and leaves the drawing encoding identical
// and the work folder empty, so the dialog can stay open for correction. The cell message names
// the row and column of the bad cell.
TEST_F(ProcessDialogTest, ConfirmRefusesAndTheDialogStaysOpen) {
  struct Case {
    const char* name;
    void (*change)(Cjiaggy&);
    const char* message;
  };
  const Case cases[] = {
      {"no passes", [](Cjiaggy& d) { d.passCount = "0"; }, "切割次数错误!"},
      {"eleven passes", [](Cjiaggy& d) { d.passCount = "11"; }, "切割次数错误!"},
      {"no number", [](Cjiaggy& d) { d.passCount = "abc"; }, "切割次数错误!"},
      {"empty", [](Cjiaggy& d) { d.passCount = ""; }, "切割次数错误!"},
      {"cell", [](Cjiaggy& d) { d.cells[3][14] = "1.5"; }, "第四次消丝痕必须是整数!"},
      {"punch once without a cut-off row", [](Cjiaggy& d) { d.cells[3] = {}; }, "一次切断的第四次工艺(切断行)为空!"},
      {"punch once, ten passes",
       [](Cjiaggy& d) {
         // Ten filled passes leave no row for the cut-off, which is refused when cutting off once.
         d.passCount = "10";
         for (ProcessRow& row : d.cells) row = d.cells[0];
       },
       "切割十次时没有切断行, 不能一次切断!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cjiaggy dialog = OpenProcessDialog(*doc);
    FillTable(dialog, 3);
    dialog.punchDie = 1;
    dialog.cutOffMode = 0;
    c.change(dialog);
    ui.messages.clear();
    const std::string before = EncodeDrawing(*doc);
    EXPECT_FALSE(ConfirmProcessDialog(*doc, dialog));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "提示");
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(EncodeDrawing(*doc), before);
    EXPECT_TRUE(WorkFiles().empty());
  }

  // A die, or a punch cut off by every pass, needs no cut-off row.
  for (const auto& [punchDie, cutOff] : {std::pair{2, 0}, std::pair{1, 1}}) {
    // A die, or a punch with cutOffMode 1, accepts ten passes, and the cut-off slot keeps its
    // earlier 125.
    Cjiaggy dialog = OpenProcessDialog(*doc);
    FillTable(dialog, 10);
    dialog.punchDie = punchDie;
    dialog.cutOffMode = cutOff;
    doc->passOffsetUm[kCutOffOffsetIndex] = 125;
    EXPECT_TRUE(ConfirmProcessDialog(*doc, dialog));
    EXPECT_EQ(doc->passCount, 10);
    EXPECT_EQ(doc->passOffsetUm[kCutOffOffsetIndex], 125) << "ten passes have no cut-off row";
  }
}

TEST_F(ProcessDialogTest, MixedPlanSwitchesBetweenThePunchAndDieTables) {
  Cjiaggy dialog = OpenProcessDialog(*doc);
  FillTable(dialog, 2);
  dialog.mixedPunchDie = true;
  dialog.punchDie = 2;
  // Choosing the mode already shown writes nothing.
  ChooseProcessPunchDie(*doc, dialog, 2);
  EXPECT_TRUE(WorkFiles().empty()) << "the same mode does nothing";

  // Switching saves the current table to aomcans.txt (a pass count line, then offset and cells per
  // row) and loads the other table, which has not been saved yet, so the dialog table comes back
  // empty.
  ChooseProcessPunchDie(*doc, dialog, 1);
  EXPECT_EQ(dialog.punchDie, 1);
  EXPECT_TRUE(WorkFile("aomcans.txt").starts_with("2\n110 1 2 3")) << "the die table saved";
  EXPECT_EQ(dialog.cells, ProcessCells{}) << "no punch table yet";

  FillTable(dialog, 4);
  // Switching back saves the four-pass table to tumcans.txt and reloads the saved two-pass table:
  // offsets 110 and 100, then the cut-off 130 at index 2.
  ChooseProcessPunchDie(*doc, dialog, 2);
  EXPECT_TRUE(WorkFile("tumcans.txt").starts_with("4\n130 1 2 3"));
  EXPECT_EQ(dialog.passCount, "2");
  EXPECT_EQ(dialog.cells[0][0], "110");
  EXPECT_EQ(dialog.cells[2][0], "130");
  EXPECT_EQ(dialog.cells[3], ProcessRow{}) << "a row whose offset is 0 is empty";

  // Without the tick the mode changes alone.
  dialog.mixedPunchDie = false;
  // Without the tick the switch neither saves nor loads, so the table and the work files stay as
  // they were.
  const auto files = WorkFiles();
  ChooseProcessPunchDie(*doc, dialog, 1);
  EXPECT_EQ(dialog.punchDie, 1);
  EXPECT_EQ(dialog.cells[0][0], "110");
  EXPECT_EQ(WorkFiles(), files);
}

TEST_F(ProcessDialogTest, CancelLeavesTheDocumentAndTheWorkFilesAsTheyWere) {
  test::WriteFileBytes(dir / "work" / "jiagbl.txt", "0.000000 1 1 1 1\n");
  test::WriteFileBytes(dir / "work" / "jiagcs.txt", "S45C\r\n40\r\n1.0\r\n");
  doc->passCount = 2;
  doc->punchDieMode = 2;
  doc->mixedPunchDie = 0;
  doc->passOffsetUm[0] = 130;
  doc->passOffsetUm[1] = 100;
  const std::string drawing = EncodeDrawing(*doc);
  const auto files = WorkFiles();

  ui.AnswerNextDialog([this](DialogRequest& r) {
    // The script receives the dialog itself and presses every button, queueing the row answers
    // each one needs, before declining as cancel does.
    auto& d = dynamic_cast<Cjiaggy&>(r);
    EXPECT_TRUE(d.mixedPunchDie) << "read from jiagbl.txt into the dialog";
    d.mixedPunchDie = false;
    FillTable(d, 3);
    ui.AnswerNextDialog(Row("1"));
    d.insertRow(d);
    ui.AnswerNextDialog(Row("2"));
    d.deleteRow(d);
    d.choosePunchDie(d, 2);
    d.choosePunchDie(d, 1);
    d.cutOffMode = 1;
    return false;
  });
  // After cancel the drawing encodes the same and every work file keeps its old bytes, even though
  // the buttons ran.
  EXPECT_FALSE(DefineProcess(*doc));
  EXPECT_EQ(EncodeDrawing(*doc), drawing);
  EXPECT_EQ(doc->mixedPunchDie, 0);
  EXPECT_EQ(doc->punchDieMode, 2);
  EXPECT_EQ(WorkFiles(), files);

  // "确认" stores what the dialog shows, with one undo snapshot.
  ui.AnswerNextDialog([](DialogRequest& r) {
    // Confirming inside the script makes DefineProcess return true; mode 1 and the mixed tick come
    // from jiagbl.txt, which is rewritten with the same bytes.
    auto& d = dynamic_cast<Cjiaggy&>(r);
    FillTable(d, 3);
    return d.confirm(d);
  });
  EXPECT_TRUE(DefineProcess(*doc));
  EXPECT_EQ(doc->passCount, 3);
  EXPECT_EQ(doc->punchDieMode, 1);
  EXPECT_EQ(doc->mixedPunchDie, 1);
  EXPECT_EQ(WorkFile("jiagbl.txt"), "0.000000 1 1 1 1\n");
}

// ApplyLibraryProcess reads a stored table straight into the document for the given material,
// thickness, Ra, mode and cut-off mode, and writes jiagcs.txt as confirm does.
TEST_F(ProcessDialogTest, LibraryTableAppliedWithoutTheDialog) {
  Cjiaggy library = OpenProcessDialog(*doc);
  FillTable(library, 2);
  ui.AnswerNextDialog([](DialogRequest&) { return true; });
  StoreProcess(*doc, library, ProcessLibrary::Best);
  ASSERT_TRUE(ApplyLibraryProcess(*doc, dir, ProcessLibrary::Best, "S45C", "40", "1.0", 1, 0));
  EXPECT_EQ(doc->passCount, 2);
  EXPECT_EQ(doc->punchDieMode, 1);
  EXPECT_EQ(doc->passOffsetUm[0], 110);
  EXPECT_EQ(doc->passOffsetUm[kCutOffOffsetIndex], 130);
  EXPECT_EQ(WorkFile("jiagcs.txt"), "S45C\r\n40\r\n1.0\r\n");

  // A missing file is reported with its library folder and file name, and a thickness holding a
  // relative path is refused; neither failure changes the stored pass count.
  EXPECT_FALSE(ApplyLibraryProcess(*doc, dir, ProcessLibrary::User, "S45C", "40", "1.0", 2, 0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有找到工艺文件user/0004010.txt!");
  EXPECT_FALSE(ApplyLibraryProcess(*doc, dir, ProcessLibrary::User, "S45C", "../40", "1.0", 2, 0));
  EXPECT_EQ(ui.messages.back().text, "厚度错误!");
  EXPECT_EQ(doc->passCount, 2);
}

}  // namespace
}  // namespace zantor
