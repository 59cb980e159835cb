// vandctl: a stand-in for the controller program of the wire-cut machine, so that the hand-off of the
// CAD program can be used and tested on a computer without a machine. It shows the job the hand-off
// wrote into the work folder and moves no machine.
//
//   vandctl [DIR]                 the window on program folder DIR (default: the working folder)
//   vandctl --check DIR           reads DIR/work/down.txt and main.nc as the window does, without a
//                                 window and without changing them; exit 0, or 1 with the first error
//   vandctl --screenshot PNG [DIR]  the window saved as a picture, then the program ends
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "controller/send_to_controller.h"
#include "platform/instance_lock.h"
#include "platform/whole_file.h"
#include "vandctl/controller_window.h"
#include "vandctl/job_files.h"

namespace {

namespace fs = std::filesystem;
using namespace zantor;

constexpr char kUsage[] =
    "usage: vandctl [DIR]\n"
    "       vandctl --check DIR\n"
    "       vandctl --screenshot PNG [DIR]\n";

int Check(const fs::path& dir) {
  const std::optional<std::string> flag = ReadWholeFile(ControllerFlagPath(dir));
  if (!flag || (*flag != "0" && *flag != "1")) {
    std::fprintf(stderr, "vandctl: %s 应为 \"0\" 或 \"1\"\n", ControllerFlagPath(dir).c_str());
    return 1;
  }
  const LoadedJob loaded = LoadJob(dir, false);
  if (!loaded.job) {
    std::fprintf(stderr, "vandctl: %s\n", loaded.error.c_str());
    return 1;
  }
  const JobTotals& t = loaded.job->totals;
  std::printf("down.txt: %s\nmain.nc: 路径 %d, 切割遍数 %d, 图素 %d, 暂停 %d, 范围 X %.3f .. %.3f, Y %.3f .. %.3f, "
              "走丝路程 %.3f mm\n",
              flag->c_str(), t.paths, t.passes, t.elements, t.pauses, t.minX, t.maxX, t.minY, t.maxY, t.wireTravel);
  return 0;
}

/// The lock of the running controller; none, after the message, when another one holds it.
std::optional<InstanceLock> TakeLock(const fs::path& dir) {
  std::error_code ignored;
  fs::create_directories(dir / "work", ignored);
  const fs::path lock = ControllerLockPath(dir);
  std::optional<InstanceLock> held = InstanceLock::AcquireFile(lock);
  if (held) return held;
  const QString text = ProbeLock(lock) == LockProbe::Held
                           ? QStringLiteral("模拟控制系统已在运行 (%1), 不能再启动一个。")
                           : QStringLiteral("无法打开锁文件 %1。");
  const QString message = text.arg(QString::fromStdString(lock.string()));
  std::fprintf(stderr, "vandctl: %s\n", message.toLocal8Bit().constData());
  QMessageBox::warning(nullptr, QString::fromUtf8(kStandInTitle), message);
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "--check") {
    if (argc != 3) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    return Check(argv[2]);
  }
  std::optional<fs::path> screenshot;
  fs::path dir = fs::current_path();
  if (first == "--screenshot" && (argc == 3 || argc == 4)) {
    screenshot = argv[2];
    if (argc == 4) dir = argv[3];
  } else if (argc == 2 && !first.starts_with("-")) {
    dir = first;
  } else if (argc != 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const std::optional<InstanceLock> lock = TakeLock(dir);
  if (!lock) return 1;
  ControllerWindow window(LoadJob(dir, true));
  window.show();
  if (screenshot) {
    // Shown with the slider a third of the way, on a cut element, so that the picture has one highlighted.
    QTimer::singleShot(500, &window, [&window, &screenshot] {
      window.ShowRecord(window.CutRecordFrom(window.RecordCount() / 3));
      QApplication::processEvents();
      const bool saved = window.grab().save(QString::fromStdString(screenshot->string()));
      QApplication::exit(saved ? 0 : 1);
    });
  }
  return app.exec();
}
