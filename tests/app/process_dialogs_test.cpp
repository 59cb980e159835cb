// "加工工艺设定" on real widgets, opened from the menu "线切割": ten rows with six cells shown and nine
// kept hidden, the example library found by its material, thickness and Ra, the row number asked by
// "输入遍数", the question before a library file is overwritten, and the plan stored by "确认".
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app_test.h"

namespace zantor::test {
namespace {

// Finds the named button under the dialog and clicks it. If it is missing, QVERIFY2 fails with the
// name and returns only from this helper.
void Press(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QAbstractButton*>(name);
  QVERIFY2(button, name);
  button->click();
}

// Cells are named "cell<row>_<cell>", so row 0, cell 10 is "cell0_10". findChild gives null when
// no such edit exists.
QLineEdit* Cell(QWidget* dialog, int row, int cell) {
  return dialog->findChild<QLineEdit*>(QStringLiteral("cell%1_%2").arg(row).arg(cell));
}

void Choose(QWidget* dialog, const char* combo, const QString& text) {
  auto* box = dialog->findChild<QComboBox*>(combo);
  QVERIFY2(box, combo);
  // setCurrentText selects the matching item of a non-editable box, or sets the edit text of an
  // editable one.
  box->setCurrentText(text);
}

// The dialog runs modally inside trigger(). Unexpected dialogs fail the test, and QTRY_VERIFY
// waits for every scripted step to have run.
void RunMenuItem(CMainFrame& frame, ModalScript& script) {
  frame.ActionByText(QStringLiteral("加工工艺(&G)"))->trigger();
  QVERIFY2(script.unexpected.empty(), qPrintable(QStringList(script.unexpected.begin(), script.unexpected.end()).join('|')));
  QTRY_VERIFY(script.Done());
}

}  // namespace

class ProcessDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void RowsShowSixCellsAndTheExampleLibraryFillsThem() {
    FrameFixture f;
    QVERIFY(f.frame->ActionByText(QStringLiteral("加工工艺(&G)"))->isEnabled());
    int shownCells = 0, hiddenCells = 0, hiddenHeadings = 0;
    QString title, rows, hiddenValue;
    ModalScript script({OnDialog("process", [&](QWidget* d) {
      title = d->windowTitle();
      for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 15; ++c) (Cell(d, r, c)->isHidden() ? hiddenCells : shownCells) += 1;
      for (int c = 0; c < 15; ++c) hiddenHeadings += d->findChild<QLabel*>(QStringLiteral("heading%1").arg(c))->isHidden();
      Choose(d, "material", QStringLiteral("S45C"));
      Choose(d, "thickness", QStringLiteral("40"));
      Choose(d, "ra", QStringLiteral("1.0"));
      // Loads the library entry found for S45C, thickness 40 and Ra 1.0 into the rows.
      Press(d, "find_gongyi");
      // The first cells of five rows, each followed by a space. The fifth row is empty, which
      // leaves two spaces at the end.
      for (int r = 0; r < 5; ++r) rows += Cell(d, r, 0)->text() + ' ';
      hiddenValue = Cell(d, 0, 10)->text();
      d->findChild<QComboBox*>("punchDie")->setCurrentIndex(0);  // 凸模
      Press(d, "ok");
    })});
    RunMenuItem(*f.frame, script);
    QCOMPARE(title, QStringLiteral("加工工艺设定"));
    QCOMPARE(shownCells, 60);
    QCOMPARE(hiddenCells, 90);
    QCOMPARE(hiddenHeadings, 9);
    QCOMPARE(rows, QStringLiteral("140 110 100 130  "));
    QCOMPARE(hiddenValue, QStringLiteral("10"));  // a hidden cell is loaded
    const Document& doc = f.frame->Doc();
    QCOMPARE(doc.passCount, 3);
    QCOMPARE(doc.punchDieMode, 1);
    QCOMPARE(doc.passOffsetUm[2], 100);
    // After "确认", three rows become passes, and the fourth row's 130 is found at
    // kCutOffOffsetIndex.
    QCOMPARE(doc.passOffsetUm[kCutOffOffsetIndex], 130);
    // The value 10 loaded into row 0's hidden cell is the one expected in passParams[0][9].
    QCOMPARE(doc.passParams[0][9], 10);
  }

  void RowNumberAndOverwriteQuestions() {
    FrameFixture f;
    QString rowTitle, rowDefault, storeTitle, storeText, passCount, second;
    ModalScript script({OnDialog("process",
                                 [&](QWidget* d) {
                                   Choose(d, "material", QStringLiteral("S45C"));
                                   Choose(d, "thickness", QStringLiteral("20"));
                                   Choose(d, "ra", QStringLiteral("5.0"));
                                   Press(d, "find_gongyi");
                                   Press(d, "insertRow");  // answered by the next step
                                   // Accepting the row number's default of 1 adds a row, so the
                                   // pass count reads "2".
                                   passCount = d->findChild<QLineEdit*>("passCount")->text();
                                   second = Cell(d, 1, 0)->text();
                                   Press(d, "store_gongyi");  // answered by the step after
                                   Press(d, "cancel");
                                 }),
                        OnDialog("rowNumber",
                                 [&](QWidget* d) {
                                   rowTitle = d->windowTitle();
                                   rowDefault = d->findChild<QLineEdit*>("row")->text();
                                   Press(d, "ok");
                                 }),
                        OnDialog("storeProcess", [&](QWidget* d) {
                          storeTitle = d->windowTitle();
                          storeText = d->findChild<QLabel*>("text")->text();
                          // Declines the overwrite question that names the library file.
                          Press(d, "cancel");
                        })});
    RunMenuItem(*f.frame, script);
    QCOMPARE(rowTitle, QStringLiteral("输入遍数"));
    QCOMPARE(rowDefault, QStringLiteral("1"));
    QCOMPARE(passCount, QStringLiteral("2"));
    QCOMPARE(second, QStringLiteral("100"));  // the first row is there twice
    QCOMPARE(storeTitle, QStringLiteral("设为普通工艺"));
    QVERIFY2(storeText.contains(QStringLiteral("0002050.txt")) && storeText.contains(QStringLiteral("覆盖")),
             qPrintable(storeText));
    QCOMPARE(f.frame->Doc().passCount, 0);
  }
};

ZANTOR_APP_TEST(ProcessDialogTest);

}  // namespace zantor::test

#include "process_dialogs_test.moc"
