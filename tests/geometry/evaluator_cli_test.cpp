// zantor-cli eval: printed value, error status and usage status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace zantor {
namespace {

// Captured standard output and exit status; the status is -1 when popen fails or the process did
// not exit normally.
struct CliRun {
  std::string out;
  int status;
};

/// Runs zantor-cli with the arguments (each single-quoted for the shell), capturing standard output.
CliRun RunCli(const std::vector<std::string>& args) {
  // The macro ZANTOR_CLI gives the command; each argument is appended to it single-quoted.
  std::string command = ZANTOR_CLI;
  for (const auto& arg : args) {
    command += " '";
    // Each ' closes the quote, adds an escaped quote and reopens it, so 10'30 becomes '10'\''30'.
    for (const char c : arg) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "'";
  }
  // Standard error is discarded, so only standard output is compared.
  command += " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {"", -1};
  CliRun run;
  std::array<char, 256> buffer;
  // Reads until fread returns 0, so output of any length is appended in 256-byte chunks.
  while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    run.out.append(buffer.data(), read);
  }
  const int wait = pclose(pipe);
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  return run;
}

struct CliCase {
  std::vector<std::string> args;
  const char* out;
  int status;
};

TEST(EvaluatorCliTest, EvalCommand) {
  // Status 0 prints the value. Status 1, an evaluation error, prints nothing. Status 2 is the
  // wrong number of arguments.
  const CliCase cases[] = {
      {{"eval", "1+2*3"}, "7\n", 0},
      {{"eval", "1/3"}, "0.3333333333\n", 0},
      {{"eval", "tan(PI/4)"}, "1\n", 0},
      {{"eval", "10'30'36"}, "10.51\n", 0},
      {{"eval", "2*-3"}, "-6\n", 0},
      {{"eval", ""}, "0\n", 0},
      {{"eval", "1/0"}, "", 1},
      {{"eval", "SIN(1)"}, "", 1},
      {{"eval"}, "", 2},
      {{"eval", "1", "2"}, "", 2},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    const std::string name = c.args.size() > 1 ? c.args[1] : "(no expression)";
    EXPECT_EQ(run.out, c.out) << name;
    EXPECT_EQ(run.status, c.status) << name;
  }
}

}  // namespace
}  // namespace zantor
