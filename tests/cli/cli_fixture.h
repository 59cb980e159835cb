// Running zantor-cli as a program from a test: a fresh ZANTOR_HOME per test, stdout and stderr caught,
// and scripts written to a file and run.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace zantor {

struct CliRun {
  int status = -1;
  std::string out, err;
};

/// True when the run printed the whole line.
inline bool Printed(const CliRun& run, const std::string& line) {
  return run.out.find(line + "\n") != std::string::npos;
}

inline std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

/// Runs zantor-cli with its working folders in a fresh temporary ZANTOR_HOME.
class CliTest : public ::testing::Test {
 protected:
  CliTest() : home(test::MakeTempDir()), scratch(test::MakeTempDir()) {}
  ~CliTest() override {
    std::filesystem::remove_all(home);
    std::filesystem::remove_all(scratch);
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

  /// Writes the script beside the runs and runs it with `zantor-cli script`.
  CliRun RunScript(const std::string& script) {
    const std::filesystem::path file = scratch / "job.script";
    test::WriteFileBytes(file, script);
    return Run({"script", file.string()});
  }

  std::filesystem::path home;     // ZANTOR_HOME of the runs
  std::filesystem::path scratch;  // files the tests write
};

}  // namespace zantor
