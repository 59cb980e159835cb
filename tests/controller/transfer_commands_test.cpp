// The transfer commands end to end against the simulated controller: the window sends the bytes it
// loaded and leaves the drawing alone, "开始传送" sends this run's program from its start line, every
// refusal comes before the port is touched, a missing port is named with the advice, and the wireless
// dialogs never claim to have sent anything.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "controller/simulated_controller.h"
#include "controller/transfer_commands.h"
#include "controller/transfer_files.h"
#include "controller/wireless_commands.h"
#include "files/file_commands.h"
#include "support/test_support.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// Both send tests expect this fixture to decode to 18 blocks and 254 symbols, so editing the file
// changes those counts.
const fs::path kPlate = fs::path(ZANTOR_FIXTURES) / "plate_two_paths.3b";

// DocFixture supplies the doc, dir and ui used below. Each test builds its own clock, simulated
// controller and port link.
class TransferCommandsTest : public ::testing::Test, public test::DocFixture {
 protected:
  // Call this before any command that touches the port. The answer line comes from
  // AnswerLineOf(dir), so it follows whatever files are in dir at call time; the test
  // FilesOfTheTransfer shows run.exe switching it.
  void UseController(TransferMode mode) {
    SimulatedControllerOptions options;
    options.mode = mode;
    options.line = AnswerLineOf(dir);
    sim = std::make_unique<SimulatedController>(clock, options);
    // The hook reads the sim member on every call rather than a captured pointer. That is why the
    // timeout test can replace sim and reinstall the hook without a dangling controller.
    clock.SetNextEvent([this] { return sim->NextEvent(); });
    link.port = sim.get();
    link.loaded = true;
    link.clock = &clock;
  }
  /// The next open dialog chooses `path`.
  void ChooseFile(const fs::path& path) {
    // Returns false for any request that is not an open-file dialog, so it only ever fills in the
    // file choice.
    ui.AnswerNextDialog([path](DialogRequest& request) {
      auto* open = dynamic_cast<OpenFileRequest*>(&request);
      if (!open) return false;
      open->selectedPaths = {path};
      return true;
    });
  }
  /// The next dialog is the transfer window: loads, then presses "传 送" once; true when it closed.
  void LoadAndSend(bool* closed, std::string* status = nullptr, std::string startLine = "1") {
    // Each test queues this before ChooseFile because the window is the first dialog shown, and
    // its load asks for the file afterwards. startLine is captured by value, so the loop in the
    // refusal test can pass a temporary.
    ui.AnswerNextDialog([closed, status, startLine](DialogRequest& request) {
      auto* window = dynamic_cast<TransferWindowRequest*>(&request);
      if (!window) return false;
      // The start line is set after loading and before sending, so a refused start line is judged
      // against the program just loaded.
      window->load(*window);
      window->startLine = startLine;
      *closed = window->send(*window);
      if (status) *status = window->status;
      // The answer reports the window closed only when send returned true. Refused and failed
      // sends leave it open.
      return *closed;
    });
  }

  // Virtual time lets the 10-second answer timeout in the silent-controller test run without
  // waiting.
  VirtualTransferClock clock;
  std::unique_ptr<SimulatedController> sim;
  PortLink link;
};

// 14 blocks plus 4 pauses (D) make the 18 decoded blocks, and all 254 of 254 symbols are sent.
TEST_F(TransferCommandsTest, WindowSendsTheFileItLoadedAndLeavesTheDrawing) {
  UseController(TransferMode::Sync);
  // The work directory must exist for the diagnostic copies nc3.3b and nc2.3b checked at the end.
  fs::create_directories(dir / "work");
  // The document is copied before the command so the slot counter can be compared afterwards.
  const Document before = *doc;
  bool closed = false;
  std::string status;
  LoadAndSend(&closed, &status);
  ChooseFile(kPlate);
  TransferWindowCommand(*doc, link, TransferMode::Sync);
  EXPECT_TRUE(closed);
  EXPECT_EQ(status, "传送成功.");
  EXPECT_EQ(sim->DecodedBlocks().size(), 18u);
  EXPECT_EQ(sim->DecodedBlocks().front(), "B5977 B1827 B5977 GX L1");
  EXPECT_TRUE(ui.SawEcho("已发送 254 个符号(共 254 个): 14 个程序段, 4 个暂停(D).")) << ui.echoes.back();
  // The drawing is untouched: no slot was allocated and slot 1 is still empty.
  EXPECT_EQ(doc->nextSlot, before.nextSlot);
  EXPECT_FALSE(doc->entities[1].Occupied());
  // The copies kept for diagnosis are what was sent.
  const std::string program = test::ReadFileBytes(kPlate);
  // nc3.3b is byte-for-byte the loaded file; nc2.3b is what the simulated port actually received.
  EXPECT_EQ(test::ReadFileBytes(dir / "work" / "nc3.3b"), program);
  EXPECT_EQ(test::ReadFileBytes(dir / "work" / "nc2.3b"),
            std::string(sim->Received().begin(), sim->Received().end()));
}

TEST_F(TransferCommandsTest, RefusedFilesAndMissingLoadsTouchNoPort) {
  UseController(TransferMode::Sync);
  fs::create_directories(dir / "work");
  test::WriteFileBytes(dir / "wide.3b", "D\r\nN0001 B12345678 B      0 B      1 GX L1 \r\n");
  // The file holds only a times header line, so there are no blocks to send.
  test::WriteFileBytes(dir / "empty.3b", "times:1 0 0 0 0\r\n");
  struct Case {
    fs::path file;
    const char* message;
    const char* startLine = "1";
  } cases[] = {
      {dir / "wide.3b", "第 2 行不是可以发送的3B程序段"},
      {dir / "empty.3b", "没有要发送的程序段"},
      {dir / "part.dxf", "打开的不是3B文件"},
      {dir / "missing.3b", "不能打开文件!"},
      {kPlate, "起始段 19 不在程序的第 1 至 18 行之内", "19"},
      {kPlate, "起始段应是从 1 起的整数", "x"},
  };
  for (const Case& c : cases) {
    // closed starts true so the case fails if the window answer never ran.
    bool closed = true;
    LoadAndSend(&closed, nullptr, c.startLine);
    ChooseFile(c.file);
    TransferWindowCommand(*doc, link, TransferMode::Sync);
    EXPECT_FALSE(closed) << c.file;
    bool named = false;
    // The expected text is searched for in every message, because the sync-cancel message is shown
    // alongside it.
    for (const auto& m : ui.messages) named = named || m.text.find(c.message) != std::string::npos;
    EXPECT_TRUE(named) << c.file;
    EXPECT_TRUE(ui.SawMessage("取消同步传输操作"));
    // Messages are cleared so the next case cannot match a message left over from this one.
    ui.messages.clear();
  }
  // Zero port operations and no nc2.3b prove that each of the six refusals stopped before anything
  // was sent or copied.
  EXPECT_EQ(sim->Operations(), 0);
  EXPECT_FALSE(fs::exists(dir / "work" / "nc2.3b"));
}

TEST_F(TransferCommandsTest, StartTransferSendsThisRunsProgramFromItsStartLineWithTheModeChosen) {
  UseController(TransferMode::Answer);
  fs::create_directories(dir / "work");
  test::WriteFileBytes(dir / "work" / "ssl.3b", "N0001 B 3000 B 4000 B 4000 GY L1\r\nD\r\nN0002 B 0 B 0 B 1000 GX L1\r\n");
  // This makes the command take the imported work/ssl.3b, since the document has no path.
  doc->programImportShown = 1;
  ui.AnswerNextDialog([](DialogRequest& request) {
    auto* mode = dynamic_cast<TransferModeRequest*>(&request);
    if (!mode || mode->mode != TransferMode::Sync) return false;  // no chuansfs.txt yet: sync
    mode->mode = TransferMode::Answer;
    // Both the field and the chooseMode callback are set. The mode file then reads back as "1" for
    // Answer.
    mode->chooseMode(TransferMode::Answer);
    mode->startLine = "2";
    return true;
  });
  StartTransferCommand(*doc, link);
  EXPECT_EQ(test::ReadFileBytes(dir / "chuansfs.txt"), "1");
  EXPECT_EQ(ReadTransferMode(dir), TransferMode::Answer);
  EXPECT_EQ(sim->DecodedBlocks(), (std::vector<std::string>{"D", "B0 B0 B1000 GX L1", "D"}));
  EXPECT_TRUE(ui.SawMessage("传输成功!"));
}

TEST_F(TransferCommandsTest, StartTransferRefusesWhatItCannotSend) {
  UseController(TransferMode::Sync);
  // Nothing to send: no path and no imported program.
  StartTransferCommand(*doc, link);
  EXPECT_TRUE(ui.SawMessage("没有定义加工路径，没有可以传送的3B程序!"));
  EXPECT_EQ(ui.dialogsShown, 0);
  // A start line past the end or not a number.
  fs::create_directories(dir / "work");
  test::WriteFileBytes(dir / "work" / "ssl.3b", "N0001 B 3000 B 4000 B 4000 GY L1\r\n");
  doc->programImportShown = 1;
  // "9" is past the one-line program, "0" is below the first line, and "x" is not a number. Each
  // must be refused without reporting either success or failure.
  for (const char* line : {"9", "0", "x"}) {
    ui.AnswerNextDialog([line](DialogRequest& request) {
      // The reference dynamic_cast throws std::bad_cast if the first dialog is not the mode
      // dialog.
      dynamic_cast<TransferModeRequest&>(request).startLine = line;
      return true;
    });
    StartTransferCommand(*doc, link);
    EXPECT_FALSE(ui.SawMessage("传输成功!"));
    EXPECT_FALSE(ui.SawMessage("传输失败!"));
  }
  EXPECT_EQ(sim->Operations(), 0);
}

TEST_F(TransferCommandsTest, TimedOutTransferFailsWithTheCountAndAPortThatWillNotOpenIsNamed) {
  SimulatedControllerOptions silent;
  // A controller that never answers makes the send stop at 0 of 254 symbols and leaves the window
  // open with the failure status.
  silent.answers = false;
  sim = std::make_unique<SimulatedController>(clock, silent);
  clock.SetNextEvent([this] { return sim->NextEvent(); });
  link.port = sim.get();
  link.loaded = true;
  link.clock = &clock;
  bool closed = true;
  std::string status;
  LoadAndSend(&closed, &status);
  ChooseFile(kPlate);
  TransferWindowCommand(*doc, link, TransferMode::Sync);
  EXPECT_FALSE(closed);
  EXPECT_EQ(status, "传送失败.");
  EXPECT_TRUE(ui.SawEcho("已发送 0 个符号(共 254 个): 0 个程序段, 0 个暂停(D)."));
  EXPECT_TRUE(ui.SawEcho("控制器 10 秒内没有应答，传输失败(已发送 0 / 254 个符号)."));

  // The port variable points to a path that does not exist. MakePortDriver reads it, and it is
  // unset right after the command so later tests get the default driver.
  setenv("ZANTOR_PARPORT", (dir / "no-port").c_str(), 1);
  const std::unique_ptr<PortDriver> port = MakePortDriver(dir);
  PortLink missing;
  missing.port = port.get();
  ui.messages.clear();
  LoadAndSend(&closed);
  ChooseFile(kPlate);
  TransferWindowCommand(*doc, missing, TransferMode::Sync);
  unsetenv("ZANTOR_PARPORT");
  ASSERT_FALSE(ui.messages.empty());
  // The first message must name the unopenable path and include the 授权方法 advice.
  EXPECT_NE(ui.messages.front().text.find((dir / "no-port").string()), std::string::npos) << ui.messages.front().text;
  EXPECT_NE(ui.messages.front().text.find("授权方法"), std::string::npos);
}

TEST_F(TransferCommandsTest, FilesOfTheTransfer) {
  // With no chuansfs.txt the mode defaults to Sync. A file holding "0" with a trailing CRLF also
  // reads as Sync.
  EXPECT_EQ(ReadTransferMode(dir), TransferMode::Sync);
  ASSERT_TRUE(WriteTransferMode(dir, TransferMode::Answer));
  EXPECT_EQ(ReadTransferMode(dir), TransferMode::Answer);
  test::WriteFileBytes(dir / "chuansfs.txt", "0\r\n");
  EXPECT_EQ(ReadTransferMode(dir), TransferMode::Sync);
  EXPECT_EQ(AnswerLineOf(dir), kStatusBit6);
  // An empty run.exe is enough; only its presence switches the answer line from bit 6 to bit 3.
  test::WriteFileBytes(dir / "run.exe", "");
  EXPECT_EQ(AnswerLineOf(dir), kStatusBit3);
  setenv("ZANTOR_PARPORT", "sim:answer,slow=3,bounce", 1);
  // A "sim:" spec with known options yields a simulated controller; an unknown option such as
  // "loud" does not.
  EXPECT_NE(dynamic_cast<SimulatedController*>(MakePortDriver(dir).get()), nullptr);
  setenv("ZANTOR_PARPORT", "sim:answer,loud", 1);
  EXPECT_EQ(dynamic_cast<SimulatedController*>(MakePortDriver(dir).get()), nullptr);
  unsetenv("ZANTOR_PARPORT");
}

TEST_F(TransferCommandsTest, WirelessDialogsNeverClaimASend) {
  // No answer is queued, so the device list closes with 退出 and the cancel message is shown.
  WirelessTransferCommand(*doc);  // the list left with "退  出"
  EXPECT_TRUE(ui.SawMessage("取消无线传输操作"));
  ui.messages.clear();
  std::string note;
  ui.AnswerNextDialog([&note](DialogRequest& request) {
    auto& list = dynamic_cast<WirelessDevicesRequest&>(request);
    list.search(list);
    note = list.note;
    // The list answer returns true only when the search found no devices. The send window answered
    // next must then report that nothing was sent.
    return list.devices.empty();
  });
  ui.AnswerNextDialog([](DialogRequest& request) {
    auto& window = dynamic_cast<WirelessSendRequest&>(request);
    return window.send(window);
  });
  WirelessTransferCommand(*doc);
  EXPECT_NE(note.find("没有找到无线设备"), std::string::npos);
  EXPECT_TRUE(ui.SawMessage("没有无线设备，没有发送任何数据."));
  EXPECT_FALSE(ui.SawMessage("传送成功!"));
}

}  // namespace
}  // namespace zantor
