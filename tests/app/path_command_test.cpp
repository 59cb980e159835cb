// The machining-path command on the real widgets: the command line shows the points that were taken
// (typed text as typed, a clicked cut-in point where it snapped), and the direction step draws the
// wire's first compensated element beside the arrow and says on which side of the outline the wire
// runs, again after every swap of the direction.
#include <QLineEdit>
#include <QTest>

#include "app/command_window.h"
#include "app/czantor_view.h"
#include "app_test.h"
#include "editor/view_commands.h"
#include "model/entity_table.h"

namespace zantor::test {
namespace {

const QColor kMagenta(255, 0, 255);

/// A 40 x 30 plate, framed in the view.
void Plate(CMainFrame& frame) {
  Document& doc = frame.Doc();
  AddLine(doc, 0, 0, 40, 0);
  AddLine(doc, 40, 0, 40, 30);
  AddLine(doc, 40, 30, 0, 30);
  AddLine(doc, 0, 30, 0, 0);
  ShowAll(frame.EditorCore());
  frame.View()->grab();  // the first paint, after which the view takes the mouse
}

QPoint Pixel(CMainFrame& frame, Point p) {
  const ScreenPoint s = WorldToScreenRounded(frame.EditorCore().view, p);
  return {s.x, s.y};
}

/// The last line of the command window.
QString LastLine(CMainFrame& frame) {
  const QString text = ToQString(frame.Commands()->Text());
  return text.mid(text.lastIndexOf(QStringLiteral("\r\n")) + 2);
}

/// The line of the command window that starts with `prompt` (the last one that does).
QString LineOf(CMainFrame& frame, const QString& prompt) {
  const QStringList lines = ToQString(frame.Commands()->Text()).split(QStringLiteral("\r\n"));
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    if (line->startsWith(prompt)) return *line;
  return {};
}

/// Accepts the cut-in dialog as shown and the compensation dialog with this amount on the left.
std::vector<ModalStep> AcceptDialogs(const QString& amount) {
  return {OnDialog("cutInPoint", [](QWidget* d) { ButtonWithText(d, QStringLiteral("确定"))->click(); }),
          OnDialog("compensation", [amount](QWidget* d) {
            d->findChild<QLineEdit*>("amount")->setText(amount);
            d->findChild<QAbstractButton*>("left")->click();
            ButtonWithText(d, QStringLiteral("确认"))->click();
          })};
}

int MagentaNear(const QImage& picture, QPoint p, int radius) {
  int count = 0;
  for (int y = p.y() - radius; y <= p.y() + radius; ++y)
    for (int x = p.x() - radius; x <= p.x() + radius; ++x)
      count += picture.valid(x, y) && picture.pixelColor(x, y) == kMagenta ? 1 : 0;
  return count;
}

const QString kCutInPrompt = QStringLiteral("请输入轮廓上的入切点");

}  // namespace

class PathCommandTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void DirectionStepShowsTheWireAndSaysItsSideAfterEverySwap() {
    FrameFixture f;
    CMainFrame& frame = *f.frame;
    Plate(frame);
    CZANTORView* view = frame.View();
    frame.ActionByText(QStringLiteral("加工路径(&P)"))->trigger();
    QTest::mouseClick(view, Qt::LeftButton, {}, Pixel(frame, {20, -5}));  // threading point outside
    {
      ModalScript script(AcceptDialogs(QStringLiteral("400")));
      QTest::mouseClick(view, Qt::LeftButton, {}, Pixel(frame, {0, 0}));
      QTRY_VERIFY(script.Done());
      QVERIFY(script.unexpected.empty());
    }
    Editor& editor = frame.EditorCore();
    QCOMPARE(editor.command.pathStep, 4);
    // The bottom side runs to the right, counter-clockwise round the plate: left of it is inside.
    QCOMPARE(LastLine(frame).endsWith(QStringLiteral("钼丝在轮廓内侧")), true);
    QImage shown = view->grab().toImage();
    QVERIFY2(MagentaNear(shown, Pixel(frame, {20, 0.4}), 1) > 0, "the wire 0.4 mm above the bottom side");
    QCOMPARE(MagentaNear(shown, Pixel(frame, {0.4, 15}), 1), 0);

    QTest::mouseClick(view, Qt::RightButton, {}, Pixel(frame, {20, 15}));
    QCOMPARE(editor.command.pathStep, 4);
    QVERIFY2(LastLine(frame).endsWith(QStringLiteral("钼丝在轮廓外侧")), qPrintable(LastLine(frame)));
    shown = view->grab().toImage();
    QVERIFY2(MagentaNear(shown, Pixel(frame, {-0.4, 15}), 1) > 0, "the wire 0.4 mm left of the left side");
    QCOMPARE(MagentaNear(shown, Pixel(frame, {20, 0.4}), 1), 0);

    QTest::mouseClick(view, Qt::RightButton, {}, Pixel(frame, {20, 15}));
    QVERIFY2(LastLine(frame).endsWith(QStringLiteral("钼丝在轮廓内侧")), qPrintable(LastLine(frame)));

    QTest::mouseClick(view, Qt::LeftButton, {}, Pixel(frame, {20, 15}));  // commits
    QCOMPARE(frame.Doc().pathCount, 1);
    QCOMPARE(MagentaNear(view->grab().toImage(), Pixel(frame, {20, 0.4}), 1), 0);
  }

  void CommandLineShowsTypedTextAndTheSnappedPoint() {
    FrameFixture f;
    CMainFrame& frame = *f.frame;
    Plate(frame);
    CZANTORView* view = frame.View();
    frame.ActionByText(QStringLiteral("加工路径(&P)"))->trigger();
    QTest::mouseClick(view, Qt::LeftButton, {}, Pixel(frame, {20, -5}));
    const Document& doc = frame.Doc();
    QCOMPARE(LineOf(frame, QStringLiteral("请输入穿丝点坐标:")),
             QStringLiteral("请输入穿丝点坐标:  ") + QString::asprintf("%.3f  %.3f", doc.pathThreadX[0], doc.pathThreadY[0]));

    // The rubber line's read-out follows the mouse until something is typed; the typed text stays.
    QTest::mouseMove(view, Pixel(frame, {23, 18}));
    QVERIFY2(LastLine(frame).startsWith(kCutInPrompt) && !LastLine(frame).endsWith(QStringLiteral("  ")),
             qPrintable(LastLine(frame)));
    QTest::keyClicks(view, QStringLiteral("0,0"));
    QTest::mouseMove(view, Pixel(frame, {24, 19}));
    view->grab();
    QVERIFY2(LastLine(frame).endsWith(QStringLiteral(":  0,0")), qPrintable(LastLine(frame)));
    {
      ModalScript script({OnDialog("compensation", [](QWidget* d) { ButtonWithText(d, QStringLiteral("确认"))->click(); })});
      QTest::keyClick(view, Qt::Key_Return);
      QTRY_VERIFY(script.Done());
    }
    QVERIFY2(LineOf(frame, kCutInPrompt).endsWith(QStringLiteral(":  0,0")), qPrintable(LineOf(frame, kCutInPrompt)));
    QCOMPARE(doc.pathCutInX[0], 0.0);

    // A click beside the corner takes the corner, and the command line says so.
    QTest::keyClick(view, Qt::Key_Escape);
    frame.ActionByText(QStringLiteral("加工路径(&P)"))->trigger();
    QTest::mouseClick(view, Qt::LeftButton, {}, Pixel(frame, {20, -5}));
    const QPoint beside = Pixel(frame, {40, 30}) + QPoint(2, -1);
    QTest::mouseMove(view, beside);
    {
      ModalScript script(AcceptDialogs(QStringLiteral("100")));
      QTest::mouseClick(view, Qt::LeftButton, {}, beside);
      QTRY_VERIFY(script.Done());
    }
    QCOMPARE(doc.pathCutInX[0], 40.0);
    QCOMPARE(doc.pathCutInY[0], 30.0);
    QVERIFY2(LineOf(frame, kCutInPrompt).endsWith(QStringLiteral(":  40.000  30.000")),
             qPrintable(LineOf(frame, kCutInPrompt)));
  }
};

ZANTOR_APP_TEST(PathCommandTest);

}  // namespace zantor::test

#include "path_command_test.moc"
