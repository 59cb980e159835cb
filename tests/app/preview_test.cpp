// The machining preview on the real widgets: the edit tool bar's button and the menu item draw the passes
// (or the single pass of a path without a plan) in magenta in the view, and a right click in the view
// takes them away.
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/czantor_view.h"
#include "app_test.h"
#include "editor/view_commands.h"
#include "model/entity_table.h"

namespace zantor::test {
namespace {

/// A 40 x 30 plate with one path cut in at its lower left corner from a threading point inside, and a
/// die plan of two passes.
void PlateWithDiePath(Document& doc) {
  AddLine(doc, 0, 0, 40, 0);
  AddLine(doc, 40, 0, 40, 30);
  AddLine(doc, 40, 30, 0, 30);
  AddLine(doc, 0, 30, 0, 0);
  doc.pathThreadX[0] = 5, doc.pathThreadY[0] = 5;
  doc.pathDirX[0] = doc.pathDirX2[0] = 40;
  doc.pathOffsetUm[0] = 100;
  doc.pathCount = 1;
  doc.punchDieMode = 2;
  doc.passCount = 2;
  doc.passOffsetUm[0] = 400;
  doc.passOffsetUm[1] = 100;
}

int MagentaPixels(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == QColor(255, 0, 255) ? 1 : 0;
  return count;
}

}  // namespace

class PreviewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void PreviewDrawsThePassesUntilTheRightButton() {
    FrameFixture f;
    Editor& editor = f.frame->EditorCore();
    PlateWithDiePath(f.frame->Doc());
    ShowAll(editor);
    CZANTORView* view = f.frame->View();
    QCOMPARE(MagentaPixels(view->grab().toImage()), 0);

    ModalScript script({});  // the preview asks nothing
    QAction* action = f.frame->ActionByText("加工预览(&Y)");
    QVERIFY(action && action->isEnabled());
    auto* button = qobject_cast<QToolButton*>(f.frame->EditBar()->widgetForAction(action));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(editor.command.previewOn);
    const QImage shown = view->grab().toImage();
    // Two passes round the plate's sides and the lead-in line, several hundred pixels each.
    QVERIFY2(MagentaPixels(shown) > 1000, qPrintable(QString::number(MagentaPixels(shown))));
    // The outer pass runs 0.4 mm inside the left side, a few pixels right of the white edge.
    const ScreenPoint edge = WorldToScreenRounded(editor.view, {0, 15});
    const ScreenPoint pass = WorldToScreenRounded(editor.view, {0.4, 15});
    QVERIFY(pass.x > edge.x);
    QCOMPARE(shown.pixelColor(edge.x, edge.y), QColor(255, 255, 255));
    QCOMPARE(shown.pixelColor(pass.x, pass.y), QColor(255, 0, 255));

    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(!editor.command.previewOn);
    QCOMPARE(MagentaPixels(view->grab().toImage()), 0);

    action->trigger();  // the menu item does the same
    QVERIFY(editor.command.previewOn);
    QVERIFY(MagentaPixels(view->grab().toImage()) > 1000);
    QVERIFY2(script.unexpected.empty(), script.unexpected.empty() ? "" : qPrintable(script.unexpected.front()));
  }

  void SinglePassPathShowsItsCompensatedTrack() {
    FrameFixture f;
    Editor& editor = f.frame->EditorCore();
    Document& doc = f.frame->Doc();
    PlateWithDiePath(doc);
    doc.punchDieMode = 0;  // no pass plan: the path is cut once, 0.4 mm inside
    doc.passCount = 0;
    doc.pathOffsetUm[0] = 400;
    doc.pathOffsetSide[0] = 0;
    ShowAll(editor);
    CZANTORView* view = f.frame->View();
    view->grab();
    ModalScript script({});
    f.frame->ActionByText("加工预览(&Y)")->trigger();
    QVERIFY(editor.command.previewOn);
    const QImage shown = view->grab().toImage();
    for (const Point p : {Point{0.4, 15}, Point{20, 0.4}, Point{39.6, 15}, Point{20, 29.6}}) {
      const ScreenPoint track = WorldToScreenRounded(editor.view, p);
      QCOMPARE(shown.pixelColor(track.x, track.y), QColor(255, 0, 255));
    }
    const ScreenPoint edge = WorldToScreenRounded(editor.view, {0, 15});
    QCOMPARE(shown.pixelColor(edge.x, edge.y), QColor(255, 255, 255));
    QVERIFY(script.unexpected.empty());
  }

  void RepaintThatCannotGenerateShowsItsMessageOnce() {
    FrameFixture f;
    Editor& editor = f.frame->EditorCore();
    Document& doc = f.frame->Doc();
    PlateWithDiePath(doc);
    ShowAll(editor);
    f.frame->View()->grab();
    {
      ModalScript script({});
      f.frame->ActionByText("加工预览(&Y)")->trigger();
      QVERIFY(editor.command.previewOn);
    }
    doc.pathThreadX[0] = 60, doc.pathThreadY[0] = 50;  // the lead-in now meets nothing
    doc.pathCutInX[0] = 50, doc.pathCutInY[0] = 50;
    ModalScript script({ClickMessageButton(QStringLiteral("确定"))});
    for (int paint = 0; paint < 3; ++paint) f.frame->View()->grab();
    QTRY_VERIFY(script.Done());  // shown once the paint is over
    QCOMPARE(script.texts, std::vector<QString>{QStringLiteral("入切点错误，请重新定义加工路径")});
    QVERIFY(script.unexpected.empty());
    QCOMPARE(doc.pathCount, 1);
  }
};

ZANTOR_APP_TEST(PreviewTest);

}  // namespace zantor::test

#include "preview_test.moc"
