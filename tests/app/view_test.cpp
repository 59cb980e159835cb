// The view paints the editor's scene on black with the pens' colours, prints what it paints, and the
// property grid edits the highlighted entity.
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <cmath>

#include "app/czantor_view.h"
#include "app/scene_painter.h"
#include "app/side_panels.h"
#include "app_test.h"
#include "editor/property_panel.h"
#include "editor/view_commands.h"
#include "model/entity_table.h"

namespace zantor::test {

class ViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ScenePrimitivesTakeTheirPenColours() {
    Scene scene;
    scene.width = 40;
    scene.height = 30;
    ScenePrimitive red;
    red.pen = PenOf(kPenRed);
    red.x1 = 0, red.y1 = 5, red.x2 = 39, red.y2 = 5;
    ScenePrimitive green = red;
    green.pen = PenOf(kPenGreen);
    green.y1 = green.y2 = 10;
    ScenePrimitive box;
    box.kind = PrimitiveKind::Marker;
    box.marker = MarkerShape::Square;
    box.pen = PenOf(kPenMagenta);
    box.x1 = 20, box.y1 = 20, box.radius = 4;
    scene.primitives = {red, green, box};
    QImage picture;
    RenderScene(scene, picture);
    QCOMPARE(picture.size(), QSize(40, 30));
    QCOMPARE(picture.pixelColor(10, 5), QColor(255, 0, 0));
    QCOMPARE(picture.pixelColor(10, 10), QColor(0, 255, 0));
    QCOMPARE(picture.pixelColor(16, 20), QColor(255, 0, 255));
    QCOMPARE(picture.pixelColor(20, 20), QColor(0, 0, 0));
    QCOMPARE(picture.pixelColor(10, 25), QColor(0, 0, 0));
  }

  // Zoomed far in, a circle is a true curve: every column of the picture has its pixel within one
  // pixel of the circle (a polygon of a few thousand sides would stand off by several pixels).
  void ZoomedInCirclesAreTrueCurves() {
    constexpr double kRadius = 1e7;  // pixels
    Scene scene;
    scene.width = 800;
    scene.height = 600;
    ScenePrimitive circle;
    circle.kind = PrimitiveKind::Arc;
    circle.startDeg = 89.9;  // a whole turn, starting just before the top
    circle.sweepDeg = 360;
    circle.pen = PenOf(kPenWhite);
    circle.x1 = 400.3, circle.y1 = 300 + kRadius, circle.radius = kRadius;
    scene.primitives = {circle};
    QImage picture;
    RenderScene(scene, picture);
    for (int x = 0; x < 800; x += 7) {
      const double dx = x - circle.x1;
      const double expected = circle.y1 - std::sqrt(kRadius * kRadius - dx * dx);
      int found = -1;
      for (int y = 0; y < 600; ++y)
        if (picture.pixelColor(x, y) == QColor(255, 255, 255)) found = y;
      QVERIFY2(found >= 0 && std::fabs(found - expected) <= 1.0,
               qPrintable(QStringLiteral("column %1: pixel at %2, curve at %3").arg(x).arg(found).arg(expected)));
    }
  }

  void ViewPaintsTheDrawingAfterTheEmptyFirstPaint() {
    FrameFixture f;
    CZANTORView* view = f.frame->View();
    Document& doc = f.frame->Doc();
    AddLine(doc, -1000, 0, 1000, 0);  // across the view, through the middle
    f.frame->EditorCore().view.firstPaintDone = false;
    const QImage first = view->grab().toImage();
    const QImage second = view->grab().toImage();
    const int y = view->height() / 2;
    QCOMPARE(first.pixelColor(view->width() / 2, y), QColor(0, 0, 0));
    QCOMPARE(second.pixelColor(view->width() / 2, y), QColor(255, 255, 255));
    QCOMPARE(second.pixelColor(5, 5), QColor(0, 0, 0));
    QCOMPARE(f.frame->EditorCore().command.drawingReady, 1);
  }

  void PrintingWritesThePicture() {
    FrameFixture f;
    AddCircle(f.frame->Doc(), 0, 0, 10);
    f.frame->View()->grab();
    const std::filesystem::path pdf = f.dir / "print.pdf";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    PrintView(f.frame->EditorCore(), printer);
    QVERIFY(std::filesystem::exists(pdf));
    QVERIFY(std::filesystem::file_size(pdf) > 1000);
  }

  void PrintingDrawsWhatTheViewPaints() {
    FrameFixture f;
    AddCircle(f.frame->Doc(), 0, 0, 10);
    AddLine(f.frame->Doc(), -20, -5, 20, 5);
    const QImage shown = f.frame->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage page(shown.size(), QImage::Format_RGB32);  // a page of the view's size
    page.fill(Qt::gray);                             // what the print leaves out stays grey
    PrintView(f.frame->EditorCore(), page);
    // The drawing's pixels: as many on the page as in the view, and none on an empty page.
    const auto drawn = [](const QImage& image) {
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          count += image.pixel(x, y) != qRgb(0, 0, 0) && image.pixel(x, y) != QColor(Qt::gray).rgb();
      return count;
    };
    const int inView = drawn(shown), onPage = drawn(page);
    QVERIFY2(inView > 500, qPrintable(QString::number(inView)));
    QVERIFY2(std::abs(onPage - inView) < inView / 10, qPrintable(QStringLiteral("%1 %2").arg(onPage).arg(inView)));
  }

  void PropertyGridEditsTheHighlightedLine() {
    FrameFixture f;
    Editor& editor = f.frame->EditorCore();
    const int32_t slot = AddLine(f.frame->Doc(), 0, 0, 3, 4);
    editor.feedback.highlightOn = 1;
    editor.feedback.highlightSlot = slot;
    ShowProperties(editor, kPageLine, slot);
    PropertyGrid* grid = f.frame->Properties();
    grid->Refresh();
    QCOMPARE(grid->item(13, 0)->text(), QStringLiteral("长   度"));
    QCOMPARE(grid->item(13, 1)->text(), QStringLiteral("5.0000 "));
    grid->OpenEditor(13);
    auto* edit = qobject_cast<QLineEdit*>(grid->cellWidget(13, 1));
    QVERIFY(edit);
    edit->setText("20");
    Q_EMIT edit->editingFinished();
    const EntityRecord& line = f.frame->Doc().entities[slot];
    QCOMPARE(line.geom[5], 12.0);
    QCOMPARE(line.geom[6], 16.0);
    QCOMPARE(grid->item(13, 1)->text(), QStringLiteral("20.0000 "));
    grid->OpenEditor(1);  // read-only rows open no editor
    QVERIFY(!grid->cellWidget(1, 1));
  }
};

ZANTOR_APP_TEST(ViewTest);

}  // namespace zantor::test

#include "view_test.moc"
