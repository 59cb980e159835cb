// A double fork: the middle child starts a new session, starts the program and ends at once, so the
// program is adopted by init and never becomes a zombie of ours. A pipe closed on exec tells the parent
// whether the program started, or the errno of the step that failed.
#include "platform/detached_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zantor {
namespace {

/// Writes the errno to the pipe and ends the child without running any of the parent's exit handlers.
[[noreturn]] void Fail(int pipeOut, int error) {
  [[maybe_unused]] const ssize_t written = write(pipeOut, &error, sizeof error);
  _exit(127);
}

}  // namespace

std::string StartDetached(const std::filesystem::path& program, const std::filesystem::path& workingDir) {
  const std::string programText = program.string();
  const std::string folderText = workingDir.string();
  char* const argv[] = {const_cast<char*>(programText.c_str()), nullptr};
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::strerror(errno);
  const pid_t middle = fork();
  if (middle < 0) {
    const int error = errno;
    close(fds[0]);
    close(fds[1]);
    return std::strerror(error);
  }
  if (middle == 0) {
    close(fds[0]);
    if (setsid() < 0) Fail(fds[1], errno);
    const pid_t child = fork();
    if (child < 0) Fail(fds[1], errno);
    if (child > 0) _exit(0);
    if (chdir(folderText.c_str()) != 0) Fail(fds[1], errno);
    execv(programText.c_str(), argv);
    Fail(fds[1], errno);
  }
  close(fds[1]);
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got = 0;
  while ((got = read(fds[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(fds[0]);
  if (got == static_cast<ssize_t>(sizeof error)) return std::strerror(error);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the program could not be started";
  return "";
}

}  // namespace zantor
