// Library file names, the library layout and the work files: names refused before any path is made,
// files written and read back byte for byte, and the example library shipped with the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "cam/pass_plan.h"
#include "files/working_folders.h"
#include "platform/text_codec.h"
#include "support/test_support.h"
#include "technology/process_library.h"
#include "technology/process_work_files.h"

namespace zantor {
namespace {
namespace fs = std::filesystem;

// The example library directory is reached by going two levels above the fixtures directory named
// by the ZANTOR_FIXTURES macro and then into data/gongyi; both ShippedLibrary tests read from
// here.
const fs::path kShippedLibrary = fs::path(ZANTOR_FIXTURES) / ".." / ".." / "data" / "gongyi";

// The accepted cases show the name layout: a two-digit material code, then the thickness
// zero-padded to three digits, then Ra as two digits, then .txt. For example S45C, 40, 1.0 gives
// 00 + 040 + 10, which is 0004010.txt. Each refused case is turned away before any path is built,
// so "5/../x" never becomes a path.
TEST(ProcessFileNameTest, NamesComeFromTheListsAndAThicknessOfOneToThreeDigits) {
  struct Case {
    const char* material;
    const char* thickness;
    const char* ra;
    const char* name;     // empty: refused
    // The expected refusal message; it is empty exactly when a name is produced.
    const char* refusal;
  };
  // Ra must match its list text exactly, so "1" is refused although "1.0" is accepted. Thickness
  // must be digits only, so a leading space, a sign, a decimal point, zero or four digits are all
  // refused.
  const Case cases[] = {
      {"S45C", "5", "0.4", "0000504.txt", ""},
      {"S45C", "40", "1.0", "0004010.txt", ""},
      {"S45C", "200", "5.0", "0020050.txt", ""},
      {"(SKD11,Cr12)", "60", "0.8", "0106008.txt", ""},
      {"other5", "150", "2.0", "0915020.txt", ""},
      {"S45C", "05", "0.4", "0000504.txt", ""},  // the same thickness, the same file
      {"Steel", "40", "1.0", "", "材料错误!"},
      {"", "40", "1.0", "", "材料错误!"},
      {"S45C", "40", "3.2", "", "Ra值错误!"},
      {"S45C", "40", "1", "", "Ra值错误!"},
      {"S45C", "abc", "1.0", "", "厚度错误!"},
      {"S45C", "5/../x", "1.0", "", "厚度错误!"},
      {"S45C", "1000", "1.0", "", "厚度错误!"},
      {"S45C", "", "1.0", "", "厚度错误!"},
      {"S45C", "0", "1.0", "", "厚度错误!"},
      {"S45C", "-5", "1.0", "", "厚度错误!"},
      {"S45C", " 5", "1.0", "", "厚度错误!"},
      {"S45C", "4.5", "1.0", "", "厚度错误!"},
  };
  for (const Case& c : cases) {
    // Tags each failure with the inputs, because the loop would otherwise report every case under
    // one test name.
    SCOPED_TRACE(std::string(c.material) + "|" + c.thickness + "|" + c.ra);
    const ProcessFileName file = MakeProcessFileName(c.material, c.thickness, c.ra);
    EXPECT_EQ(file.name, c.name);
    EXPECT_EQ(file.refusal, c.refusal);
  }
}

// Row r, cell c holds 100*(r+1)+c, so every written value shows where it came from. Row 0 cell 0
// is 100 and row 3 cell 14 is 414. With a pass count of "3", rows 0 to 3 are stored: the three
// passes plus one more row, as StoredRowCount("3") == 4 shows below.
ProcessTable ThreePassTable() {
  ProcessTable table{"S45C", "40", "1.0", "3", {}};
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < kProcessCells; ++c) table.cells[r][c] = std::to_string(100 * (r + 1) + c);
  table.cells[1][5] = "";  // an empty cell stays empty
  table.cells[5][0] = "999";  // beyond row n: not written
  return table;
}

TEST(ProcessLibraryFileTest, WrittenAndReadBackByteForByte) {
  test::DocFixture f;
  fs::create_directory(f.dir / "user");
  const ProcessTable table = ThreePassTable();
  // The file is written under the "user" subfolder of the given directory, the folder created on
  // the line before.
  ASSERT_TRUE(WriteLibraryFile(f.dir, ProcessLibrary::User, "0004010.txt", table));
  const std::string bytes = test::ReadFileBytes(f.dir / "user" / "0004010.txt");
  const std::string text = GbkToUtf8(bytes);
  // The labels are not ASCII, so converting the file from GBK changes its bytes; equal strings
  // would mean the file was written as UTF-8.
  EXPECT_NE(bytes, text) << "the labels are GBK";
  EXPECT_TRUE(text.starts_with("材料:\r\nS45C\r\n高度:\r\n40\r\nRa值:\r\n1.0\r\n切割次数:\r\n3\r\n钼丝偏移:\r\n100\r\n脉宽:\r\n101\r\n"));
  EXPECT_TRUE(text.ends_with("恒速:\r\n413\r\n消丝痕:\r\n414\r\n"));
  // An empty cell still takes its line: its label is followed directly by a blank line and then
  // the next label.
  EXPECT_NE(text.find("单双向:\r\n\r\n正转速:"), std::string::npos) << "the empty cell of row 1";
  // There are eight header lines (four label and value pairs) plus four rows, each of 15 label and
  // value pairs, which gives 8 + 120 = 128 line endings.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8 + 4 * 30) << "four row blocks of fifteen pairs";
  EXPECT_EQ(text.find("999"), std::string::npos);

  const std::optional<ProcessTable> back = ReadLibraryFile(f.dir, ProcessLibrary::User, "0004010.txt");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->passCount, "3");
  EXPECT_EQ(back->cells[3][14], "414");
  EXPECT_EQ(back->cells[1][5], "");
  EXPECT_EQ(back->cells[5][0], "") << "rows beyond n are not read";
  // Formatting the table that was read back reproduces the decoded text exactly, so reading loses
  // nothing that writing put in.
  EXPECT_EQ(FormatLibraryFile(*back), text);
  // The same name is looked up in the Best library, where no file was written, so the read yields
  // nothing.
  EXPECT_FALSE(ReadLibraryFile(f.dir, ProcessLibrary::Best, "0004010.txt"));
}

TEST(ProcessLibraryFileTest, ShortOrOddFilesLeaveCellsEmpty) {
  const ProcessTable shortFile = ParseLibraryFile("材料:\r\nS45C\r\n高度:\r\n40\r\nRa值:\r\n1.0\r\n切割次数:\r\n2\r\n钼丝偏移:\r\n130\r\n");
  EXPECT_EQ(shortFile.cells[0][0], "130");
  EXPECT_EQ(shortFile.cells[0][1], "");
  // A pass count of -1 means no rows are read, so "x" and "5" are left out of every cell.
  const ProcessTable badCount = ParseLibraryFile("a\nb\nc\nd\ne\nf\ng\n-1\nx\n5\n");
  EXPECT_EQ(badCount.passCount, "-1");
  EXPECT_EQ(badCount.cells[0][0], "");
  // The stored row count is the pass count plus one, capped at 10, so 12 and 9 both give 10. A
  // count with any non-digit gives 0.
  EXPECT_EQ(StoredRowCount("12"), 10);
  EXPECT_EQ(StoredRowCount("9"), 10);
  EXPECT_EQ(StoredRowCount("3"), 4);
  EXPECT_EQ(StoredRowCount("3x"), 0);
}

TEST(ProcessWorkFilesTest, LayoutsAsTheControllerReadsThem) {
  EXPECT_EQ(FormatLastProcess({"S45C", "40", "1.0"}), "S45C\r\n40\r\n1.0\r\n");
  EXPECT_EQ(FormatWorkpieceHeight("40"), "40\r\n");
  // The flags line always starts with a fixed "0.000000" field, followed by the four flags, and
  // ends with LF only, unlike the CRLF lines above.
  EXPECT_EQ(FormatProcessFlags({1, 0, 1, 1}), "0.000000 1 0 1 1\n");
  EXPECT_EQ(FormatWireDiameter(200), "200");
  MixedTable mixed{2, {}};
  mixed.values[0] = {130, 40, 8, 6, 3, 0, 3, 3, 5, 30, 10, 1, 1, 0, 0};
  const std::string text = FormatMixedTable(mixed);
  EXPECT_TRUE(text.starts_with("2\n130 40 8 6 3 0 3 3 5 30 10 1 1 0 0\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"));
  // There is one count line plus ten rows of 15 values each. All ten rows are written whatever the
  // pass count, and rows past the filled one are zeros.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
  const std::optional<MixedTable> back = ParseMixedTable(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->passCount, 2);
  EXPECT_EQ(back->values, mixed.values);
  EXPECT_FALSE(ParseMixedTable("2\n1 2 3\n"));
  // Cutting the last " 0\n" and appending "x\n" leaves "0x" as the final value; one value that is
  // not a clean number rejects the whole table.
  EXPECT_FALSE(ParseMixedTable(text.substr(0, text.size() - 3) + "x\n"));
}

TEST(ProcessWorkFilesTest, LastProcessIsReadLineByLine) {
  // Lines are taken whole, so spaces inside a value stay, and an empty line becomes an empty field
  // rather than being skipped.
  const LastProcess last = ParseLastProcess("other 1\r\n\r\n0.8\r\n");
  EXPECT_EQ(last.material, "other 1");
  EXPECT_EQ(last.thickness, "");
  EXPECT_EQ(last.ra, "0.8");
}

TEST(ProcessWorkFilesTest, FlagsAreReadAsFarAsTheyAreNumbers) {
  const ProcessFlags before{2, 0, 0, 0};
  const ProcessFlags all = ParseProcessFlags("0.000000 1 1 0 1\n", before);
  EXPECT_EQ(all.punchDieMode, 1);
  EXPECT_EQ(all.firstPassTogether, 1);
  EXPECT_EQ(all.mixedPunchDie, 1);
  // Reading stops at the first field that is not a number, and the fields after it keep their
  // values from before.
  const ProcessFlags part = ParseProcessFlags("0.5 1 x 1 1", before);
  EXPECT_EQ(part.punchDieMode, 1);
  EXPECT_EQ(part.firstPassTogether, 0);
  EXPECT_EQ(part.mixedPunchDie, 0);
  // When the leading field is not a number, nothing is read and every flag keeps its value from
  // before.
  EXPECT_EQ(ParseProcessFlags("junk 1 1 1 1", before).punchDieMode, 2);
  EXPECT_EQ(ParseWireDiameter("200"), 200);
  EXPECT_FALSE(ParseWireDiameter("0"));
  EXPECT_FALSE(ParseWireDiameter("abc"));
}

// The example library: every file reads back to the same bytes, its offsets follow the multi-pass
// dialog's automatic offsets for a die at 100 um, the cut-off row runs 30 um outside the finishing pass,
// and the generator cells are values the per-pass dialog can show.
TEST(ShippedLibraryTest, ExampleFilesAreWellFormedAndFollowTheAutomaticOffsets) {
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(kShippedLibrary)) {
    const std::string name = entry.path().filename().string();
    // The README is the only file in the folder that is not a process table.
    if (name == "README.txt") continue;
    SCOPED_TRACE(name);
    ++files;
    const std::string bytes = test::ReadFileBytes(entry.path());
    const ProcessTable table = ParseLibraryFile(GbkToUtf8(bytes));
    // The shipped bytes must survive a round trip through GBK and formatting unchanged.
    EXPECT_EQ(Utf8ToGbk(FormatLibraryFile(table)), bytes);
    // Each file's name must match the name its own material, thickness and Ra produce.
    EXPECT_EQ(MakeProcessFileName(table.material, table.thickness, table.ra).name, name);
    const int32_t n = std::stoi(table.passCount);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 4);
    const auto automatic = AutoPassOffsets(n, 100, 2);
    for (int32_t k = 0; k < n; ++k) {
      // A single pass uses 100 directly, so the automatic offsets are read only when n is 2 or
      // more.
      const int32_t expected = n == 1 ? 100 : automatic->passOffsetsUm[k];
      EXPECT_EQ(std::stoi(table.cells[k][0]), expected) << "pass " << k;
    }
    EXPECT_EQ(std::stoi(table.cells[n][0]), 130) << "cut-off row";
    // The bound r <= n includes the cut-off row in the generator checks, but the narrowing check
    // below compares pass rows only.
    for (int32_t r = 0; r <= n; ++r) {
      const int32_t width = std::stoi(table.cells[r][1]), interval = std::stoi(table.cells[r][2]);
      EXPECT_TRUE(width > 0 && width <= 60 && width % 4 == 0) << "row " << r;
      EXPECT_TRUE(interval > 0 && interval <= 15) << "row " << r;
      if (r > 0 && r < n) {
        EXPECT_LT(width, std::stoi(table.cells[r - 1][1])) << "rough to fine, row " << r;
      }
    }
  }
  EXPECT_EQ(files, 5);
  EXPECT_TRUE(fs::exists(kShippedLibrary / "README.txt"));
}

TEST(ShippedLibraryTest, CopiedIntoAnEmptyCommonLibraryOnly) {
  test::DocFixture f;
  PrepareWorkingFolders(f.dir);
  ASSERT_TRUE(fs::is_directory(f.dir / "gongyi"));
  // The first install fills the freshly prepared gongyi folder, README included.
  InstallExampleLibrary(f.dir, kShippedLibrary);
  EXPECT_EQ(test::ReadFileBytes(f.dir / "gongyi" / "0004010.txt"), test::ReadFileBytes(kShippedLibrary / "0004010.txt"));
  EXPECT_TRUE(fs::exists(f.dir / "gongyi" / "README.txt"));

  // A shop's own library is never touched, and a removed example does not come back beside it.
  test::WriteFileBytes(f.dir / "gongyi" / "0004010.txt", "own");
  fs::remove(f.dir / "gongyi" / "0002050.txt");
  // The folder now holds files, so the second install copies nothing.
  InstallExampleLibrary(f.dir, kShippedLibrary);
  EXPECT_EQ(test::ReadFileBytes(f.dir / "gongyi" / "0004010.txt"), "own");
  EXPECT_FALSE(fs::exists(f.dir / "gongyi" / "0002050.txt"));
}

}  // namespace
}  // namespace zantor
