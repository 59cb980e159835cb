/*
 * Runs the desktop program. It installs the Qt translations and locks the program directory; a
 * second copy gets a warning and exit code 1. It then shows a brief splash and the maximised main
 * frame, initialises the port driver and hands it to the frame, reports a failed load, and enters
 * the event loop. The lock object lives until the event loop returns, so the directory stays
 * claimed for the whole session.
 */
#include "app/startup.h"

#include <QApplication>
#include <QScreen>
#include <QSplashScreen>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/command_window.h"
#include "app/icons.h"
#include "app/main_frame.h"
#include "app/qt_ui.h"
#include "app/translations.h"
#include "controller/port_driver.h"
#include "controller/transfer_commands.h"
#include "controller/transfer_files.h"
#include "platform/instance_lock.h"
#include "platform/program_dir.h"

namespace zantor {
namespace {

// The splash stays up for at least this many milliseconds, because the sleep below blocks the
// thread.
constexpr int kSplashMilliseconds = 100;

std::string SecondCopyMessage(const std::filesystem::path& programDir) {
  return "ZANTOR已经在运行，并使用程序目录\n" + programDir.string() +
         "\n同一程序目录只能运行一个ZANTOR，否则会删除正在运行的程序的撤销记录。\n"
         "如需同时运行第二个ZANTOR，请用环境变量 ZANTOR_HOME 指定另一个程序目录。";
}

}  // namespace

int RunDesktopProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zantor"));
  // A missing translation is only noted on stderr; start-up goes on.
  if (!InstallQtTranslations(app))
    std::fprintf(stderr, "zantor: Qt的中文翻译(qtbase_zh_CN)未安装, 文件和打印对话框显示英文。\n");

  const std::filesystem::path programDir = ResolveProgramDir();
  std::optional<InstanceLock> lock = InstanceLock::Acquire(programDir);
  // No window exists yet, so the box has no parent.
  if (!lock) {
    ShowMessageBox(nullptr, "提示!", SecondCopyMessage(programDir), MessageButtons::Ok, MessageIcon::Warning);
    return 1;
  }

  QSplashScreen splash(SplashPicture(), Qt::WindowStaysOnTopHint);
  splash.show();
  // Processing events lets the splash paint before the sleep blocks.
  QApplication::processEvents();
  QThread::msleep(kSplashMilliseconds);

  CMainFrame frame(programDir);
  frame.showMaximized();
  // Closes the splash once the frame is shown.
  splash.finish(&frame);

  const std::unique_ptr<PortDriver> port = MakePortDriver(programDir);
  const bool loaded = port->Initialize();
  // The frame gets the driver even when loading failed, together with the flag that tells it so.
  frame.SetPortDriver(port.get(), loaded);
  if (!loaded) {
    // Most computers have no parallel port: that is said once on the command line. A port that exists
    // but cannot be opened gets the box and the advice.
    const std::string note = port->DeviceMissing()
                                 ? "没有并口设备 " + ParallelPortDevice() + "，并口传输不可用。"
                                 : port->ErrorText() + "\n" + PortHint();
    std::fprintf(stderr, "zantor: %s\n", note.c_str());
    const bool missing = port->DeviceMissing();
    // The messages are deferred until the event loop runs and the frame is up. The frame is
    // captured by reference, which holds because it lives until exec returns; the note is captured
    // by copy.
    QTimer::singleShot(0, &frame, [&frame, note, missing] {
      if (!missing) frame.Doc().ui->MessageBox("提示!", "装载设备驱动失败", MessageButtons::Ok, MessageIcon::None);
      frame.Doc().ui->PrintPrompt(note);
    });
  }
  return QApplication::exec();
}

}  // namespace zantor
