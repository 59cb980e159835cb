// The hand-off to the controller program.
#include "controller/send_to_controller.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <system_error>

#include "output/output_file.h"
#include "platform/atomic_file.h"
#include "platform/instance_lock.h"
#include "platform/whole_file.h"
#include "technology/controller_program.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

constexpr char kNoTechnology[] = "请定义加工工艺.";
constexpr char kNoPath[] = "没有定义加工路径(请使用开轮廓或加工路径来定义加工路径)!";
constexpr char kControllerRunning[] = "为了避免误操作,系统规定必须先退出目前的控制台才能送新程序到控制台!";

/// A file's content before the command wrote it, to be put back when a later step fails.
class FileBackup {
 public:
  explicit FileBackup(fs::path path) : path_(std::move(path)), old_(ReadWholeFile(path_)) {}
  void Restore() const {
    if (old_) {
      WriteFileAtomically(path_, *old_);
    } else {
      std::error_code ignored;
      fs::remove(path_, ignored);
    }
  }

 private:
  fs::path path_;
  std::optional<std::string> old_;
};

/// Whether a controller runs: by its window where the display lets us look, and by its lock. The
/// command window is told which checks were made.
bool ControllerRunning(Document& doc, const fs::path& programDir) {
  ControllerWindowRequest window;
  const bool windowChecked = doc.ui->RunDialog(window);
  const fs::path lock = ControllerLockPath(programDir);
  const LockProbe probe = ProbeLock(lock);
  const std::string windowText =
      windowChecked ? "窗口标题已检查" : "窗口标题无法检查(显示系统不提供窗口列表)";
  const std::string lockText = probe == LockProbe::Unknown ? "锁文件无法检查: " + lock.string()
                                                           : "锁文件已检查: " + lock.string();
  doc.ui->Echo("控制台检查: " + windowText + "; " + lockText);
  return (windowChecked && window.found) || probe == LockProbe::Held;
}

}  // namespace

fs::path ControllerLockPath(const fs::path& programDir) { return programDir / "work" / "vandctl.lock"; }
fs::path ControllerFlagPath(const fs::path& programDir) { return programDir / "work" / "down.txt"; }

fs::path ControllerCommand(const fs::path& programDir) {
  if (const char* command = std::getenv("ZANTOR_CONTROLLER"); command && *command) return fs::path(command);
  return programDir / "vandctl";
}

SendResult SendToController(Document& doc, const fs::path& programDir, const std::function<void()>& resetCommand) {
  if (doc.passCount <= 0) {
    doc.ui->MessageBox("提示", kNoTechnology);
    return SendResult::Refused;
  }
  if (doc.pathCount == 0) {
    doc.ui->MessageBox("提示!", kNoPath);
    return SendResult::Refused;
  }
  if (ControllerRunning(doc, programDir)) {
    doc.ui->MessageBox("提示!", kControllerRunning);
    return SendResult::Refused;
  }
  if (resetCommand) resetCommand();
  // Generation splits and turns the drawing's elements: it runs on a copy, the drawing stays as it is.
  const auto scratch = std::make_unique<Document>(doc);
  const std::optional<std::string> program = ControllerProgramText(*scratch);
  doc.arcTooSmallShown = scratch->arcTooSmallShown;
  if (!program) return SendResult::Refused;

  std::error_code ignored;
  fs::create_directories(programDir / "work", ignored);  // a failure shows when the file is written
  const fs::path programPath = ControllerProgramPath(programDir);
  const fs::path flagPath = ControllerFlagPath(programDir);
  const FileBackup oldProgram(programPath);
  const FileBackup oldFlag(flagPath);
  if (!WriteOutputFile(doc, programPath, *program)) return SendResult::Refused;
  if (!WriteOutputFile(doc, flagPath, "1")) {
    oldProgram.Restore();
    return SendResult::Refused;
  }
  StartControllerRequest start;
  start.program = ControllerCommand(programDir);
  start.workingDir = programDir;
  if (!doc.ui->RunDialog(start)) {
    oldFlag.Restore();
    oldProgram.Restore();
    const std::string reason = start.failure.empty() ? "此处不能启动程序" : start.failure;
    doc.ui->MessageBox("警告", "无法启动控制系统 " + start.program.string() + ": " + reason, MessageButtons::Ok,
                       MessageIcon::Warning);
    return SendResult::Refused;
  }
  doc.ui->Echo("已送控制台: " + programPath.string());
  return SendResult::Sent;
}

}  // namespace zantor
