// zantor-cli run as a program: new, info, convert, their exit statuses and what they leave on disk.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = ZANTOR_FIXTURES;

struct CliRun {
  int status = -1;
  std::string out, err;
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

/// Runs zantor-cli with its working folders in a fresh temporary ZANTOR_HOME.
class CliTest : public ::testing::Test {
 protected:
  CliTest() : home(test::MakeTempDir()), scratch(test::MakeTempDir()) {}
  ~CliTest() override {
    fs::remove_all(home);
    fs::remove_all(scratch);
  }

  CliRun Run(const std::vector<std::string>& args) {
    std::string command = "ZANTOR_HOME=" + Quoted(home.string()) + " " + Quoted(ZANTOR_CLI);
    for (const auto& arg : args) command += " " + Quoted(arg);
    command += " >" + Quoted((scratch / "out").string()) + " 2>" + Quoted((scratch / "err").string());
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = test::ReadFileBytes(scratch / "out");
    run.err = test::ReadFileBytes(scratch / "err");
    return run;
  }

  fs::path home;     // ZANTOR_HOME of the runs
  fs::path scratch;  // files the tests write
};

TEST_F(CliTest, NewWritesAnEmptyDrawing) {
  const fs::path out = scratch / "empty.dgr";
  const CliRun run = Run({"new", out.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string bytes = test::ReadFileBytes(out);
  EXPECT_EQ(bytes.size(), 167580u);
  EXPECT_EQ(bytes.substr(0, 8), "VER 8.00");
}

TEST_F(CliTest, InfoPrintsTheTablesAsTextAndAsJson) {
  const std::string sample = (kFixtures / "info_sample.dgr").string();
  const CliRun text = Run({"info", sample});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, test::ReadFileBytes(kFixtures / "info_sample.txt"));
  const CliRun json = Run({"info", "--json", sample});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out, test::ReadFileBytes(kFixtures / "info_sample.json"));
}

TEST_F(CliTest, ConvertRoundTripGivesTheSameBytes) {
  const fs::path sample = kFixtures / "info_sample.dgr";
  const fs::path copy = scratch / "COPY.DGR";
  const CliRun run = Run({"convert", sample.string(), copy.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadFileBytes(copy), test::ReadFileBytes(sample));
}

TEST_F(CliTest, LeavesTheHistoryOfTheProgramFolderAlone) {
  fs::create_directories(home / "temp");
  test::WriteFileBytes(home / "temp" / "1.dgr", "snapshot of a running window program");
  const CliRun run = Run({"info", (kFixtures / "info_sample.dgr").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadFileBytes(home / "temp" / "1.dgr"), "snapshot of a running window program");
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(home), {}), 2);  // temp/ and 1.dgr
}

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
  for (const auto& args : cases) {
    const CliRun run = Run(args);
    std::string shown;
    for (const auto& arg : args) shown += arg + " ";
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_FALSE(run.err.empty()) << shown;
    EXPECT_TRUE(run.out.empty()) << shown;
  }
  EXPECT_FALSE(fs::exists("a.dgr"));
  EXPECT_FALSE(fs::exists("b.dgr"));
}

TEST_F(CliTest, UnreadableInputExitsWithOneAndWritesNothing) {
  const fs::path out = scratch / "out.dgr";
  const fs::path kept = scratch / "kept.dgr";
  test::WriteFileBytes(kept, "an older file");
  const std::string damaged = (scratch / "damaged.dgr").string();
  test::WriteFileBytes(damaged, test::ReadFileBytes(kFixtures / "info_sample.dgr").substr(0, 1000));
  const std::string missing = (scratch / "missing.dgr").string();
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // expected on stderr
  };
  const Case cases[] = {
      {"info of a missing file", {"info", missing}, "打开文件失败"},
      {"convert of a missing file", {"convert", missing, out.string()}, "打开文件失败"},
      {"convert over an existing file", {"convert", missing, kept.string()}, "打开文件失败"},
      {"convert of a damaged file", {"convert", damaged, out.string()}, ""},
      {"convert of a file without reader", {"convert", (scratch / "a.txt").string(), out.string()}, ""},
  };
  test::WriteFileBytes(scratch / "a.txt", "text");
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_FALSE(run.err.empty()) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << c.name;
    EXPECT_FALSE(fs::exists(out)) << c.name;
  }
  EXPECT_EQ(test::ReadFileBytes(kept), "an older file");
}

TEST_F(CliTest, UnwritableOutputExitsWithOne) {
  const CliRun run = Run({"new", (scratch / "no-such-folder" / "a.dgr").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(run.err.empty());
  EXPECT_FALSE(fs::exists(scratch / "no-such-folder"));
}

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
  ASSERT_EQ(Run({"convert", "--units", "auto", inches, listing.string()}).status, 0);
  const CliRun back = Run({"info", "--json", listing.string()});
  EXPECT_EQ(back.status, 0) << back.err;
  EXPECT_NE(back.out.find("\"totalLength\": 261.1929"), std::string::npos) << back.out;
  EXPECT_EQ(Run({"info", "--units", "cm", inches}).status, 2);
  EXPECT_EQ(Run({"info", inches, "--units"}).status, 2);
}

}  // namespace
}  // namespace zantor
