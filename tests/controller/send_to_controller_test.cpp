// The hand-off to the controller: the files and the launch of a job sent, and every refusal or failure
// leaving the drawing, main.nc and down.txt as they were with nothing started.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../cam/cam_test_support.h"
#include "cam/path_definition.h"
#include "controller/send_to_controller.h"
#include "files/drawing_file.h"
#include "platform/instance_lock.h"
#include "support/test_support.h"
#include "technology/controller_program.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// Each test gets a work folder under the fixture's dir. ZANTOR_CONTROLLER is unset so the default
// controller is launched unless a test sets it.
class SendToControllerTest : public test::DocFixture, public testing::Test {
 protected:
  SendToControllerTest() {
    fs::create_directories(dir / "work");
    unsetenv("ZANTOR_CONTROLLER");
  }

  /// A 10 x 10 hole cut in three passes.
  void ThreePassDie() {
    test::StoreSquare(*doc);
    // DefinePath returns 0 when the path is accepted.
    ASSERT_EQ(test::DefinePath(*doc, state, {5, 5}, {0, 0}, Point{10, 0}, 100, 0), 0);
    doc->punchDieMode = 2;
    doc->passCount = 3;
    doc->passOffsetUm[0] = 150, doc->passOffsetUm[1] = 120, doc->passOffsetUm[2] = 100;
    // A stored drawing name, checked later to show sending never renames the document.
    doc->currentPath = "/parts/plate.dgr";
  }
  /// The display's answer about controller windows (nullopt: it cannot tell), then the launch's.
  void Answer(std::optional<bool> windowFound, std::optional<std::string> launchFailure = std::nullopt) {
    AnswerWindow(windowFound);
    // Dialog answers are queued in the order SendToController asks: the window check first, then
    // the launch. A launch with no failure returns true. A failure returns false and carries its
    // text.
    ui.AnswerNextDialog([this, launchFailure](DialogRequest& request) {
      auto& start = dynamic_cast<StartControllerRequest&>(request);
      launches.push_back(start);
      start.failure = launchFailure.value_or("");
      return !launchFailure;
    });
  }
  void AnswerWindow(std::optional<bool> windowFound) {
    // An empty optional leaves the request unanswered, the way a display that cannot list windows
    // behaves.
    ui.AnswerNextDialog([windowFound](DialogRequest& request) {
      auto& window = dynamic_cast<ControllerWindowRequest&>(request);
      EXPECT_EQ(window.titlePart, "控制系统");
      window.found = windowFound.value_or(false);
      return windowFound.has_value();
    });
  }
  fs::path Work(const char* name) const { return dir / "work" / name; }

  /// Sends and checks that nothing changed: the drawing, its name, main.nc, no down.txt and no launch.
  void ExpectRefusedWithNothingChanged(const char* message) {
    // An existing main.nc that every refusal must leave untouched.
    test::WriteFileBytes(Work("main.nc"), "old job");
    const std::string drawing = EncodeDrawing(*doc);
    ui.messages.clear();
    EXPECT_EQ(SendToController(*doc, dir, {}), SendResult::Refused);
    EXPECT_TRUE(ui.SawMessage(message)) << message;
    EXPECT_EQ(test::ReadFileBytes(Work("main.nc")), "old job");
    EXPECT_FALSE(fs::exists(Work("down.txt")));
    EXPECT_TRUE(launches.empty());
    EXPECT_EQ(EncodeDrawing(*doc), drawing);
    EXPECT_EQ(doc->currentPath, "/parts/plate.dgr");
  }

  PathDefinition state;
  std::vector<StartControllerRequest> launches;
};

TEST_F(SendToControllerTest, SentJobWritesBothFilesAndStartsTheControllerInTheProgramFolder) {
  ThreePassDie();
  const std::string drawing = EncodeDrawing(*doc);
  Answer(false);
  int resets = 0;
  // The reset callback must run exactly once for a sent job.
  EXPECT_EQ(SendToController(*doc, dir, [&resets] { ++resets; }), SendResult::Sent);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(test::ReadFileBytes(Work("down.txt")), "1");
  const std::string program = test::ReadFileBytes(Work("main.nc"));
  // The program begins with "8 1 " and contains "8 3 ", one such entry for each of the three
  // passes set up by ThreePassDie.
  EXPECT_EQ(program.substr(0, 4), "8 1 ");
  EXPECT_NE(program.find("8 3 "), std::string::npos);
  ASSERT_EQ(launches.size(), 1u);
  // By default the controller is dir/vandctl, started in dir.
  EXPECT_EQ(launches[0].program, dir / "vandctl");
  EXPECT_EQ(launches[0].workingDir, dir);
  // Generation ran on a copy: the drawing is as it was, its elements neither split nor turned.
  EXPECT_EQ(EncodeDrawing(*doc), drawing);
  EXPECT_EQ(doc->currentPath, "/parts/plate.dgr");
  EXPECT_TRUE(ui.SawEcho("控制台检查: 窗口标题已检查; 锁文件已检查: " + Work("vandctl.lock").string()));
}

TEST_F(SendToControllerTest, ControllerCommandCanBeSetFromTheEnvironment) {
  ThreePassDie();
  // The environment variable replaces the default controller command.
  setenv("ZANTOR_CONTROLLER", "/opt/machine/controller", 1);
  Answer(std::nullopt);
  EXPECT_EQ(SendToController(*doc, dir, {}), SendResult::Sent);
  // Unset again at once, so the variable cannot reach later tests.
  unsetenv("ZANTOR_CONTROLLER");
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].program, "/opt/machine/controller");
  EXPECT_TRUE(ui.SawEcho("控制台检查: 窗口标题无法检查(显示系统不提供窗口列表); 锁文件已检查: " +
                         Work("vandctl.lock").string()));
}

TEST_F(SendToControllerTest, MissingPlanOrPathIsRefused) {
  // A document with no plan and no path: refused for the plan first. Once a plan is set, it is
  // refused for the path.
  doc->currentPath = "/parts/plate.dgr";
  ExpectRefusedWithNothingChanged("请定义加工工艺.");
  doc->passCount = 2;
  doc->punchDieMode = 2;
  ExpectRefusedWithNothingChanged("没有定义加工路径(请使用开轮廓或加工路径来定义加工路径)!");
}

TEST_F(SendToControllerTest, PlanThatCannotBeUsedIsRefused) {
  ThreePassDie();
  // Mode 0 is refused even though the path and passes are set.
  doc->punchDieMode = 0;
  Answer(false);
  ExpectRefusedWithNothingChanged("凸凹模必须选择!");
}

TEST_F(SendToControllerTest, RunningControllerIsRefusedByItsWindowOrItsLock) {
  ThreePassDie();
  // A controller window found on screen is enough to refuse.
  AnswerWindow(true);
  ExpectRefusedWithNothingChanged("为了避免误操作,系统规定必须先退出目前的控制台才能送新程序到控制台!");
  // Holding the lock file alone also refuses. Releasing it lets the same job go through.
  std::optional<InstanceLock> held = InstanceLock::AcquireFile(Work("vandctl.lock"));
  ASSERT_TRUE(held);
  AnswerWindow(std::nullopt);  // a display that cannot list windows: the lock still tells
  ExpectRefusedWithNothingChanged("为了避免误操作,系统规定必须先退出目前的控制台才能送新程序到控制台!");
  held.reset();
  Answer(std::nullopt);
  EXPECT_EQ(SendToController(*doc, dir, {}), SendResult::Sent);
}

TEST_F(SendToControllerTest, FailedGenerationWritesNothing) {
  ThreePassDie();
  // A cut-in point at 50,50 lies away from the square, so generation fails before anything is
  // written.
  doc->pathCutInX[0] = 50;  // off the outline: the lead-in meets nothing
  doc->pathCutInY[0] = 50;
  doc->pathThreadX[0] = 60;
  Answer(false);
  ExpectRefusedWithNothingChanged("入切点错误，请重新定义加工路径");
}

TEST_F(SendToControllerTest, UnwritableProgramFileWritesNoFlag) {
  ThreePassDie();
  Answer(false);
  // A folder where main.nc should be makes the program file impossible to replace.
  fs::create_directories(Work("main.nc"));  // a folder in the way: main.nc cannot be replaced
  const std::string drawing = EncodeDrawing(*doc);
  EXPECT_EQ(SendToController(*doc, dir, {}), SendResult::Refused);
  EXPECT_TRUE(ui.SawMessage("文件打开错误!"));
  EXPECT_TRUE(fs::is_directory(Work("main.nc")));
  EXPECT_FALSE(fs::exists(Work("down.txt")));
  EXPECT_TRUE(launches.empty());
  EXPECT_EQ(EncodeDrawing(*doc), drawing);
}

TEST_F(SendToControllerTest, UnwritableFlagPutsTheOldProgramBack) {
  ThreePassDie();
  Answer(false);
  test::WriteFileBytes(Work("main.nc"), "old job");
  // A non-empty folder at down.txt keeps the flag from being written. main.nc must then be
  // restored.
  fs::create_directories(Work("down.txt") / "x");
  EXPECT_EQ(SendToController(*doc, dir, {}), SendResult::Refused);
  EXPECT_EQ(test::ReadFileBytes(Work("main.nc")), "old job");
  EXPECT_TRUE(launches.empty());
}

TEST_F(SendToControllerTest, FailedLaunchIsReportedAndPutsBothFilesBack) {
  ThreePassDie();
  // An old flag of "0" and an old program, both restored after the failed launch.
  test::WriteFileBytes(Work("down.txt"), "0");
  test::WriteFileBytes(Work("main.nc"), "old job");
  const std::string drawing = EncodeDrawing(*doc);
  Answer(false, "No such file or directory");
  EXPECT_EQ(SendToController(*doc, dir, {}), SendResult::Refused);
  EXPECT_TRUE(ui.SawMessage("无法启动控制系统 " + (dir / "vandctl").string() + ": No such file or directory"));
  EXPECT_EQ(test::ReadFileBytes(Work("main.nc")), "old job");
  EXPECT_EQ(test::ReadFileBytes(Work("down.txt")), "0");
  EXPECT_EQ(EncodeDrawing(*doc), drawing);
  // Where there was no flag before, none is left.
  fs::remove(Work("down.txt"));
  Answer(false, "Permission denied");
  EXPECT_EQ(SendToController(*doc, dir, {}), SendResult::Refused);
  EXPECT_FALSE(fs::exists(Work("down.txt")));
}

}  // namespace
}  // namespace zantor
