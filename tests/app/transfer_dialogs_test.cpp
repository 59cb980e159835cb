// The transfer on the desktop: the progress dialog counts the symbols sent and cancels the transfer
// with the count, and closing the main window during a transfer asks, stops the worker and only then
// releases the port.
#include <QLabel>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include "app_test.h"
#include "controller/simulated_controller.h"
#include "controller/transfer_commands.h"

namespace zantor::test {
namespace {

using namespace std::chrono_literals;

/// The simulated controller, noting whether the port was released while the transfer still ran.
class ProbePort : public PortDriver {
 public:
  // Initializers run in declaration order, so clock_ is built before sim_, which is constructed
  // with it.
  ProbePort(SimulatedControllerOptions options, PortLink& link) : sim_(clock_, options), link_(link) {}
  bool Initialize() override { return true; }
  // Counts each release and notes whether a transfer was still registered in link_ and not yet
  // finished at that moment. Once true, the flag stays true.
  void Shutdown() override {
    ++shutdowns;
    releasedWhileRunning = releasedWhileRunning || (link_.running && !link_.running->Finished());
  }
  bool WriteData(uint8_t value) override { return sim_.WriteData(value); }
  std::optional<uint8_t> ReadStatus() override { return sim_.ReadStatus(); }
  const SimulatedController& Sim() const { return sim_; }

  int shutdowns = 0;
  bool releasedWhileRunning = false;

 private:
  SteadyTransferClock clock_;
  SimulatedController sim_;
  PortLink& link_;
};

// The test expects 3600 symbols in total for 200 copies of this block, which is 18 per copy.
const char kProgram[] = "N0001 B   1000 B   2000 B   2000 GY L2 \r\nD\r\n";

std::string LongProgram() {
  std::string text;
  for (int i = 0; i < 200; ++i) text += kProgram;
  return text;
}

}  // namespace

class TransferDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ProgressCountsTheSymbolsAndCancelStopsWithTheCount() {
    FrameFixture f;
    PortLink& link = f.frame->EditorCore().port;
    SimulatedControllerOptions options;
    // A 1 ms turnaround keeps the long program in progress while the step waits for three symbols
    // and cancels.
    options.turnaround = 1ms;
    ProbePort port(options, link);
    f.frame->SetPortDriver(&port, true);
    QString shown;
    ModalScript script({OnDialog("transferProgress", [&](QWidget* w) {
      auto* dialog = qobject_cast<QProgressDialog*>(w);
      // Waits up to 10 s for the progress value to reach 3 before reading the label.
      QTRY_VERIFY_WITH_TIMEOUT(dialog->value() >= 3, 10000);
      shown = dialog->labelText();
      ButtonWithText(w, QStringLiteral("取消"))->click();
    })});
    // In Sync mode, TransferProgram returns only after the progress dialog and the transfer have
    // finished.
    const TransferOutcome outcome = TransferProgram(f.frame->Doc(), link, LongProgram(), 1, TransferMode::Sync);
    QVERIFY(script.Done());
    QVERIFY2(shown.startsWith(QStringLiteral("已发送 ")) && shown.endsWith(QStringLiteral(" / 3600 个符号")),
             qPrintable(shown));
    QCOMPARE(outcome.status, TransferStatus::Cancelled);
    QVERIFY(outcome.sent >= 3 && outcome.sent < 3600);
    // Cancelling did not leave a symbol split at the controller.
    QVERIFY(!port.Sim().SymbolSplit());
    // The link no longer holds a running transfer after the cancel.
    QVERIFY(link.running == nullptr);
  }

  void ClosingDuringATransferStopsTheWorkerBeforeThePortIsReleased() {
    FrameFixture f;
    PortLink& link = f.frame->EditorCore().port;
    SimulatedControllerOptions silent;
    // With answers off, the controller never replies, so the transfer is still running when the
    // window is closed.
    silent.answers = false;
    ProbePort port(silent, link);
    f.frame->SetPortDriver(&port, true);
    bool closed = false;
    ModalScript script({OnDialog("transferProgress",
                                 [&](QWidget*) { QTimer::singleShot(0, [&] { closed = f.frame->close(); }); }),
                        ClickMessageButton(QStringLiteral("是(&Y)"))});
    const TransferOutcome outcome = TransferProgram(f.frame->Doc(), link, kProgram, 1, TransferMode::Sync);
    QVERIFY(script.Done());
    QCOMPARE(script.texts.front(), QStringLiteral("正在传送程序，停止传送并退出吗?"));
    QVERIFY(closed);
    QCOMPARE(outcome.status, TransferStatus::Cancelled);
    // The port is released exactly once, and only after the worker had finished.
    QCOMPARE(port.shutdowns, 1);
    QVERIFY(!port.releasedWhileRunning);
  }
};

ZANTOR_APP_TEST(TransferDialogTest);

}  // namespace zantor::test

#include "transfer_dialogs_test.moc"
