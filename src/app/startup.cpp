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
#include "controller/port_driver.h"
#include "platform/instance_lock.h"
#include "platform/program_dir.h"

namespace zantor {
namespace {

constexpr int kSplashMilliseconds = 100;

std::string SecondCopyMessage(const std::filesystem::path& programDir) {
  return "ZANTOR已经在运行，并使用程序目录\n" + programDir.string() +
         "\n同一程序目录只能运行一个ZANTOR，否则会删除正在运行的程序的撤销记录。\n"
         "如需同时运行第二个ZANTOR，请用环境变量 ZANTOR_HOME 指定另一个程序目录。";
}

std::string PortAccessNote() {
  const std::string device = ParallelPortDevice();
  return "并口 " + device + " 无法打开，并口传输不可用。授权方法：sudo modprobe ppdev；"
         "sudo usermod -aG lp $USER（重新登录后生效）；或用环境变量 ZANTOR_PARPORT 指定并口设备。";
}

}  // namespace

int RunDesktopProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zantor"));

  const std::filesystem::path programDir = ResolveProgramDir();
  std::optional<InstanceLock> lock = InstanceLock::Acquire(programDir);
  if (!lock) {
    ShowMessageBox(nullptr, "提示!", SecondCopyMessage(programDir), MessageButtons::Ok, MessageIcon::Warning);
    return 1;
  }

  QSplashScreen splash(SplashPicture(), Qt::WindowStaysOnTopHint);
  splash.show();
  QApplication::processEvents();
  QThread::msleep(kSplashMilliseconds);

  CMainFrame frame(programDir);
  frame.showMaximized();
  splash.finish(&frame);

  const std::unique_ptr<PortDriver> port = MakeParallelPortDriver();
  const bool loaded = port->Initialize();
  frame.SetPortDriver(port.get(), loaded);
  if (!loaded) {
    std::fprintf(stderr, "zantor: %s\n", PortAccessNote().c_str());
    QTimer::singleShot(0, &frame, [&frame] {
      frame.Doc().ui->MessageBox("提示!", "装载设备驱动失败", MessageButtons::Ok, MessageIcon::None);
      frame.Doc().ui->PrintPrompt(PortAccessNote());
    });
  }
  return QApplication::exec();
}

}  // namespace zantor
