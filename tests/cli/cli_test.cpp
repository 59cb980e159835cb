// zantor-cli run as a program: new, info, convert, their exit statuses and what they leave on disk.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "files/drawing_file.h"
#include "files/undo_history.h"
#include "model/entity_table.h"
#include "cli/cli_fixture.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// Sample inputs and the expected outputs of `info` are read from this build-time folder; the tests
// only read from it and write their own files into `scratch`.
const fs::path kFixtures = ZANTOR_FIXTURES;


// `new` with a single output path must exit 0 and leave a file in the drawing format.
TEST_F(CliTest, NewWritesAnEmptyDrawing) {
  const fs::path out = scratch / "empty.dgr";
  const CliRun run = Run({"new", out.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string bytes = test::ReadFileBytes(out);
  // An empty drawing has a fixed byte size, so any change to the layout of the written file
  // changes this number.
  EXPECT_EQ(bytes.size(), 167580u);
  EXPECT_EQ(bytes.substr(0, 8), "VER 8.00");
}

// Both reports are compared byte for byte with stored files, so any change to the text or JSON
// layout of `info` means updating `info_sample.txt` and `info_sample.json`.
TEST_F(CliTest, InfoPrintsTheTablesAsTextAndAsJson) {
  const std::string sample = (kFixtures / "info_sample.dgr").string();
  const CliRun text = Run({"info", sample});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, test::ReadFileBytes(kFixtures / "info_sample.txt"));
  const CliRun json = Run({"info", "--json", sample});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out, test::ReadFileBytes(kFixtures / "info_sample.json"));
}

TEST_F(CliTest, InfoListsEveryEntityWithItsCoordinates) {
  const std::string sample = (kFixtures / "info_sample.dgr").string();
  const CliRun run = Run({"info", "--json", "--entities", sample});
  ASSERT_EQ(run.status, 0) << run.err;
  // Parsing both sides makes the comparison structural, so spacing and key order in the printed
  // JSON do not matter here.
  const nlohmann::json report = nlohmann::json::parse(run.out);
  const nlohmann::json expected = nlohmann::json::parse(R"([
    {"kind": "line", "label": 1, "start": [0, 0], "end": [10, 0]},
    {"kind": "line", "label": 2, "start": [10, 0], "end": [10, 5]},
    {"kind": "ccwArc", "label": 0, "start": [10, 0], "end": [0, 10], "centre": [0, 0], "radius": 10},
    {"kind": "cwArc", "label": 1, "start": [25, 0], "end": [15, 0], "centre": [20, 0], "radius": 5},
    {"kind": "fullCircle", "label": 2, "start": [-35, 0], "end": [-35, 0], "centre": [-30, 0], "radius": 5}
  ])");
  // The list must match exactly in kind, label and coordinates. The full circle's start and end
  // are the same point, (-35, 0), which lies radius 5 to the left of its centre (-30, 0).
  EXPECT_EQ(report["entities"]["list"], expected) << report["entities"]["list"].dump(1);
  // The counts and the rest of the report are those of the report without the list.
  nlohmann::json withoutList = report;
  // A copy with the list erased must equal the plain `--json` report, which proves `--entities`
  // only adds `entities.list` and changes nothing else.
  withoutList["entities"].erase("list");
  EXPECT_EQ(withoutList, nlohmann::json::parse(test::ReadFileBytes(kFixtures / "info_sample.json")));
  // Without `--entities` the report has no list key at all, not an empty one.
  EXPECT_EQ(nlohmann::json::parse(Run({"info", "--json", sample}).out)["entities"].count("list"), 0u);
}

// The upper-case `.DGR` ending still selects the drawing format, and reading then writing the
// sample must reproduce it byte for byte.
TEST_F(CliTest, ConvertRoundTripGivesTheSameBytes) {
  const fs::path sample = kFixtures / "info_sample.dgr";
  const fs::path copy = scratch / "COPY.DGR";
  const CliRun run = Run({"convert", sample.string(), copy.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadFileBytes(copy), test::ReadFileBytes(sample));
}

// A file already in `temp/` stands for another program's work and must survive an `info` run
// unchanged.
TEST_F(CliTest, LeavesTheHistoryOfTheProgramFolderAlone) {
  fs::create_directories(home / "temp");
  test::WriteFileBytes(home / "temp" / "1.dgr", "snapshot of a running window program");
  const CliRun run = Run({"info", (kFixtures / "info_sample.dgr").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadFileBytes(home / "temp" / "1.dgr"), "snapshot of a running window program");
  // The recursive walk counts exactly the `temp` folder and its one file, so the run created
  // nothing else under the home folder.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(home), {}), 2);  // temp/ and 1.dgr
}

// With no arguments at all the exit status is 2, the same as every malformed command line below.
TEST_F(CliTest, BadUsageExitsWithTwo) {
  EXPECT_EQ(Run({}).status, 2);
  const std::vector<std::vector<std::string>> cases = {
      {"frobnicate"},
      {"new"},
      {"new", "a.dgr", "b.dgr"},
      {"info"},
      {"info", "--xml", "a.dgr"},
      {"convert", "a.dgr"},
      {"convert", "--json", "a.dgr", "b.dgr"},
  };
  // Each usage error must exit 2, explain itself on stderr and print nothing on stdout; `shown`
  // joins the arguments only to label a failure.
  for (const auto& args : cases) {
    const CliRun run = Run(args);
    std::string shown;
    for (const auto& arg : args) shown += arg + " ";
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_FALSE(run.err.empty()) << shown;
    EXPECT_TRUE(run.out.empty()) << shown;
  }
  // These relative names are checked in the test's working directory, which is where a run would
  // have written them; a usage error must create no file.
  EXPECT_FALSE(fs::exists("a.dgr"));
  EXPECT_FALSE(fs::exists("b.dgr"));
}

// Each command answers `--help` with exit 0 and a line starting `Usage: zantor-cli <command> `.
TEST_F(CliTest, EveryCommandShowsItsOwnHelp) {
  for (const char* command : {"new", "info", "convert", "eval", "3b", "nc", "script", "encode", "send"}) {
    const CliRun run = Run({command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_NE(run.out.find(std::string("Usage: zantor-cli ") + command + " "), std::string::npos) << run.out;
  }
  // The top-level help must list every command on its own line, indented by two spaces.
  const CliRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* command : {"new", "info", "convert", "eval", "3b", "nc", "script", "encode", "send"})
    EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos) << command << help.out;
}

// Every case must exit 1 with a message on stderr, print nothing on stdout, and never create
// `out.dgr`.
TEST_F(CliTest, UnreadableInputExitsWithOneAndWritesNothing) {
  const fs::path out = scratch / "out.dgr";
  const fs::path kept = scratch / "kept.dgr";
  test::WriteFileBytes(kept, "an older file");
  const std::string damaged = (scratch / "damaged.dgr").string();
  // The damaged input is the first 1000 bytes of a good sample, so it starts like a drawing but is
  // cut short.
  test::WriteFileBytes(damaged, test::ReadFileBytes(kFixtures / "info_sample.dgr").substr(0, 1000));
  const std::string missing = (scratch / "missing.dgr").string();
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // expected on stderr
  };
  // An empty expected message matches any stderr, because `find("")` returns 0, so for the last
  // two cases only a non-empty stderr is checked.
  const Case cases[] = {
      {"info of a missing file", {"info", missing}, "打开文件失败"},
      {"convert of a missing file", {"convert", missing, out.string()}, "打开文件失败"},
      {"convert over an existing file", {"convert", missing, kept.string()}, "打开文件失败"},
      {"convert of a damaged file", {"convert", damaged, out.string()}, ""},
      {"convert of a file without reader", {"convert", (scratch / "a.txt").string(), out.string()}, ""},
  };
  // `a.txt` is written before the loop runs, so the last case fails because no reader takes the
  // file, not because the file is missing.
  test::WriteFileBytes(scratch / "a.txt", "text");
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_FALSE(run.err.empty()) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << c.name;
    EXPECT_FALSE(fs::exists(out)) << c.name;
  }
  // The third case names `kept.dgr` as its output; its old contents must remain because the input
  // could not be read.
  EXPECT_EQ(test::ReadFileBytes(kept), "an older file");
}

// An output inside a missing folder fails with exit 1, and the run must not create that folder.
TEST_F(CliTest, UnwritableOutputExitsWithOne) {
  const CliRun run = Run({"new", (scratch / "no-such-folder" / "a.dgr").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(run.err.empty());
  EXPECT_FALSE(fs::exists(scratch / "no-such-folder"));
}

// The default and `--units inch` give the same length, and `--units mm` gives 10.2832. Since
// 10.2832 × 25.4 = 261.1929, the default reads this file's numbers as inches.
TEST_F(CliTest, ImportsEveryFormatAndScalesDxfByTheUnitsOption) {
  const std::string inches = (kFixtures / "dxf" / "inches.dxf").string();
  struct Case {
    std::vector<std::string> args;
    const char* length;  // "totalLength" in the JSON report
  };
  const Case cases[] = {
      {{"info", "--json", inches}, "\"totalLength\": 261.19290680236145"},
      {{"info", "--units", "inch", "--json", inches}, "\"totalLength\": 261.19290680236145"},
      {{"info", "--json", "--units", "mm", inches}, "\"totalLength\": 10.283185307179586"},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.length), std::string::npos) << run.out;
  }
  const fs::path listing = scratch / "inches.dat";
  // With `--units auto` the file is converted to a `.dat` listing. Read back, it gives only the
  // leading digits 261.1929, so the listing keeps fewer decimals than the report.
  ASSERT_EQ(Run({"convert", "--units", "auto", inches, listing.string()}).status, 0);
  const CliRun back = Run({"info", "--json", listing.string()});
  EXPECT_EQ(back.status, 0) << back.err;
  EXPECT_NE(back.out.find("\"totalLength\": 261.1929"), std::string::npos) << back.out;
  // `cm` is not an accepted unit, and `--units` with no value after it is also a usage error; both
  // exit 2.
  EXPECT_EQ(Run({"info", "--units", "cm", inches}).status, 2);
  EXPECT_EQ(Run({"info", inches, "--units"}).status, 2);
}

// --- 3b ----------------------------------------------------------------------------------------

/// A drawing of the 10 x 10 square (counter-clockwise from the origin) beside the runs; with a path
/// threaded at (-2, -1) and cut in at the origin when asked.
fs::path SquareDrawing(const fs::path& dir, bool withPath) {
  // The four sides run (0,0)→(10,0)→(10,10)→(0,10)→(0,0), each one starting where the last one
  // ended.
  auto doc = NewDocument();
  AddLine(*doc, 0, 0, 10, 0);
  AddLine(*doc, 10, 0, 10, 10);
  AddLine(*doc, 10, 10, 0, 10);
  AddLine(*doc, 0, 10, 0, 0);
  if (withPath) {
    // The path fields are filled only at index 0, with `pathCount` 1. Offset 100 and side 1 give
    // the same program as `--offset 100 --side right` in the next test, so side 1 is the side the
    // command line calls right.
    doc->pathCount = 1;
    doc->pathThreadX[0] = -2, doc->pathThreadY[0] = -1;
    doc->pathDirX[0] = doc->pathDirX2[0] = 10;
    doc->pathOffsetUm[0] = 100;
    doc->pathOffsetSide[0] = 1;
  }
  // The two variants get different file names, so one test can keep both drawings in the same
  // folder.
  const fs::path path = dir / (withPath ? "square-path.dgr" : "square.dgr");
  // The check does not stop the test, so the path is returned even when the write failed, and the
  // caller's own checks then fail.
  EXPECT_TRUE(WriteDrawing(*doc, path));
  return path;
}

// The square compensated 100 um outside, from the lead-in to the return line.
constexpr char kSquareProgram[] =
    "N0001 B   1900 B    900 B   1900 GX L1 \r\n"
    "N0002 B      0 B      0 B  10200 GX L1 \r\n"
    "N0003 B      0 B      0 B  10200 GY L2 \r\n"
    "N0004 B      0 B      0 B  10200 GX L3 \r\n"
    "N0005 B      0 B      0 B  10200 GY L4 \r\n"
    "N0006 B   1900 B    900 B   1900 GX L3 \r\n"
    "D\r\nD\r\n";

// `--path` takes three points: threading (-2,-1), cut-in (0,0) and a point giving the direction
// (10,0). Offset outward by 100 um, each 10 mm side becomes 10200 um. The lead-in from (-2,-1) to
// the offset corner (-0.1,-0.1) is 1900 by 900.
TEST_F(CliTest, ThreeBDefinesThePathFromItsPointsAndWritesTheProgram) {
  const fs::path out = scratch / "square.3b";
  const CliRun run = Run({"3b", SquareDrawing(scratch, false).string(), "-o", out.string(), "--path",
                          "-2,-1,0,0,10,0", "--offset", "100", "--side", "right"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadFileBytes(out), kSquareProgram);
}

// With no `--path`, both `3b` and `convert` to a `.3b` file use the path stored in the drawing and
// must produce the fixed program.
TEST_F(CliTest, ThreeBAndConvertUseTheStoredPaths) {
  const fs::path drawing = SquareDrawing(scratch, true);
  const fs::path out = scratch / "stored.3b";
  EXPECT_EQ(Run({"3b", drawing.string(), "-o", out.string()}).status, 0);
  EXPECT_EQ(test::ReadFileBytes(out), kSquareProgram);
  const fs::path converted = scratch / "converted.3b";
  EXPECT_EQ(Run({"convert", drawing.string(), converted.string()}).status, 0);
  EXPECT_EQ(test::ReadFileBytes(converted), kSquareProgram);
  // A `.dat` ending writes a text listing instead; its first 58 bytes are the row for the first
  // side, from (0,0) to (10,0), ending in CRLF.
  const fs::path listing = scratch / "square.dat";
  EXPECT_EQ(Run({"convert", drawing.string(), listing.string()}).status, 0);
  EXPECT_EQ(test::ReadFileBytes(listing).substr(0, 58),
            "L  1=     0.00000,     0.00000,    10.00000,     0.00000\r\n");
}

// Each case fails with exit 1 before any output exists. Endings with no writer are refused, and so
// is `.3b` in either letter case when the drawing has no path.
TEST_F(CliTest, ConvertAndNewRefuseWhatTheyCannotWriteAndWriteNothing) {
  const std::string square = SquareDrawing(scratch, false).string();
  const std::string withPath = SquareDrawing(scratch, true).string();
  struct Case {
    std::vector<std::string> args;
    std::string output;
    const char* message;  // expected on stderr
  };
  const std::string noPaths = "没有定义加工路径,不能保存3B文件";
  const std::string noFormat = "its ending names none of the formats written";
  const Case cases[] = {
      {{"convert", withPath}, "part.dxf", noFormat.c_str()},  // no DXF writer: not the drawing file renamed
      {{"convert", withPath}, "part.txt", noFormat.c_str()},
      {{"convert", withPath}, "part", noFormat.c_str()},
      {{"convert", square}, "out.3b", noPaths.c_str()},
      {{"convert", square}, "OUT.3B", noPaths.c_str()},
      {{"new"}, "empty.3b", noPaths.c_str()},
      {{"new"}, "empty.dxf", noFormat.c_str()},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The output path is appended last, after the command and its input.
    args.push_back((scratch / c.output).string());
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 1) << c.output;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.output << ": " << run.err;
    // A refused write must not leave an empty or partial file behind.
    EXPECT_FALSE(fs::exists(scratch / c.output)) << c.output;
  }
}

// Two passes of 130 and 100 um on a die, with clear corners of 100; the threading point (5,5) lies
// inside the square.
TEST_F(CliTest, ThreeBWritesTheMultiPassPlanAndClearCorners) {
  const fs::path out = scratch / "die.3b";
  const CliRun run = Run({"3b", SquareDrawing(scratch, false).string(), "-o", out.string(), "--path",
                          "5,5,0,0,10,0", "--side", "left", "--passes", "130,100", "--die", "--clear-corner", "100"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string program = test::ReadFileBytes(out);
  // The program must begin with a `D` line, and each pass is introduced by its own `times:` line.
  EXPECT_EQ(program.substr(0, 3), "D\r\n");
  EXPECT_NE(program.find("\r\ntimes:1 0 0 0 0\r\n"), std::string::npos);
  EXPECT_NE(program.find("\r\ntimes:2 0 0 0 0\r\n"), std::string::npos);
  // Three clear corners of two lines in each pass: 4 sides and 6 excursion lines per pass.
  size_t blocks = 0;
  // Only blocks that follow a newline are counted, so the added term counts a block at byte 0;
  // here it adds nothing because the program starts with `D`.
  for (size_t at = program.find("\nN"); at != std::string::npos; at = program.find("\nN", at + 1)) ++blocks;
  EXPECT_EQ(blocks + (program[0] == 'N'), 2u * 2 + 1 + 10 + 1 + 10);  // markers, lead-in, pass, step, pass
}

// Each failure below exits 1 with its own message, and none of them may create `none.3b`.
TEST_F(CliTest, ThreeBFailuresWriteNothing) {
  const std::string square = SquareDrawing(scratch, false).string();
  const fs::path out = scratch / "none.3b";
  // The cut-in (20,0) is not a start or end point of any side of the square.
  const CliRun offOutline = Run({"3b", square, "-o", out.string(), "--path", "20,-1,20,0"});
  EXPECT_EQ(offOutline.status, 1);
  EXPECT_NE(offOutline.err.find("请选择图段起末点,如果不是请打断."), std::string::npos) << offOutline.err;
  // A punch cut off in one go also needs a cut-back point, and the command line has none.
  const CliRun noCutBack = Run({"3b", square, "-o", out.string(), "--path", "-2,-1,0,0", "--passes", "120,100",
                                "--punch", "--cut-off", "once"});
  EXPECT_EQ(noCutBack.status, 1);
  EXPECT_NE(noCutBack.err.find("没有定义反切位置!"), std::string::npos) << noCutBack.err;
  const CliRun noPaths = Run({"3b", square, "-o", out.string()});
  EXPECT_EQ(noPaths.status, 1);
  EXPECT_NE(noPaths.err.find("没有定义加工路径,不能保存3B文件"), std::string::npos) << noPaths.err;
  EXPECT_FALSE(fs::exists(out));
  // Each of these is a usage error with exit 2: no `-o`, an unknown side, a path with an odd count
  // of numbers, both `--punch` and `--die`, and a pass that is not a number. `bad.back()` only
  // labels a failure.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"3b", square}, {"3b", square, "-o", out.string(), "--side", "up"},
        {"3b", square, "-o", out.string(), "--path", "1,2,3"}, {"3b", square, "-o", out.string(), "--punch", "--die"},
        {"3b", square, "-o", out.string(), "--passes", "100,x"}}) {
    EXPECT_EQ(Run(bad).status, 2) << bad.back();
  }
  // Passes without `--die` or `--punch` are a plan error, with exit 1 and a message, rather than a
  // usage error.
  const CliRun noDieOrPunch = Run({"3b", square, "-o", out.string(), "--path", "5,5,0,0", "--passes", "100"});
  EXPECT_EQ(noDieOrPunch.status, 1);
  EXPECT_NE(noDieOrPunch.err.find("凸凹模必须选择!"), std::string::npos) << noDieOrPunch.err;
}

// --- nc ----------------------------------------------------------------------------------------

TEST_F(CliTest, NcWritesTheControllerProgramOfThePlan) {
  // The same two-pass die plan as the 3B test, written as a controller program.
  const fs::path out = scratch / "main.nc";
  const CliRun run = Run({"nc", SquareDrawing(scratch, false).string(), "-o", out.string(), "--path",
                          "5,5,0,0,10,0", "--side", "left", "--passes", "130,100", "--die"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string program = test::ReadFileBytes(out);
  // The first line marks pass 1, and the separator between passes is followed by the marker for
  // pass 2.
  EXPECT_EQ(program.substr(0, 17), "8 1 0 0 0 0 0 0\r\n");
  EXPECT_NE(program.find("\r\n7 0 0 0 0 0 0 0\r\n8 2 0 0 0 0 0 0\r\n"), std::string::npos) << program;
  // The lead-in from the threading point, to the joint of the first and last sides of pass 0.
  EXPECT_NE(program.find("\r\n1 "), std::string::npos);
  // The threading point (5,5) and the first-pass offset are written in mm with ten decimals: 130
  // um becomes 0.13.
  EXPECT_NE(program.find("5.0000000000         5.0000000000         0.1300000000         0.1300000000\r\n"),
            std::string::npos)
      << program;
  // `nc` only writes the file named by `-o`; nothing appears in the home's `work` folder.
  EXPECT_FALSE(fs::exists(home / "work" / "down.txt")) << "nothing is handed to a controller";
}

// A path without passes or a die/punch choice, and passes without a path, each exit 1; a missing
// `-o` is a usage error with exit 2.
TEST_F(CliTest, NcFailuresWriteNothing) {
  const std::string square = SquareDrawing(scratch, false).string();
  const fs::path out = scratch / "main.nc";
  const CliRun noPlan = Run({"nc", square, "-o", out.string(), "--path", "5,5,0,0,10,0"});
  EXPECT_EQ(noPlan.status, 1);
  EXPECT_NE(noPlan.err.find("凸凹模必须选择!"), std::string::npos) << noPlan.err;
  const CliRun noPaths = Run({"nc", square, "-o", out.string(), "--passes", "100", "--die"});
  EXPECT_EQ(noPaths.status, 1);
  EXPECT_NE(noPaths.err.find("没有定义加工路径"), std::string::npos) << noPaths.err;
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(Run({"nc", square}).status, 2);
}

}  // namespace
}  // namespace zantor
