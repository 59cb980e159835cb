// Dialogs and questions on real widgets: "系统参数" and work/sys.txt, the closing question, the question
// before a new drawing, the open dialog with its preview and filters, and the small command dialogs.
#include <QAbstractItemView>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/czantor_view.h"
#include "app_test.h"
#include "cam/path_dialogs.h"
#include "cam/taper_contour.h"
#include "editor/editing_commands.h"
#include "editor/measure_commands.h"
#include "files/file_commands.h"
#include "geometry/gear_dialog.h"
#include "model/entity_table.h"
#include "support/test_support.h"

namespace zantor::test {
namespace {

// Finds the line edit by its object name and replaces its text. On a wrong name QVERIFY2 records
// the failure and returns from this helper only, so the calling step goes on with its next action.
void SetEdit(QWidget* dialog, const char* name, const QString& text) {
  auto* edit = dialog->findChild<QLineEdit*>(name);
  QVERIFY2(edit, name);
  edit->setText(text);
}

// Reads the text of the line edit with that object name. Unlike SetEdit it checks nothing, so the
// name must exist in the dialog.
QString EditText(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name)->text(); }

// Clicks a push or radio button found by object name. click() also checks a checkable button, so a
// radio button ends up selected before any OK click that follows.
void Click(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QAbstractButton*>(name);
  QVERIFY2(button, name);
  button->click();
}

/// Runs a menu item while the script answers what it shows.
void TriggerWithScript(CMainFrame& frame, const char* item, ModalScript& script) {
  // trigger() runs the command at once. A dialog the command opens spins its own event loop, and
  // the script's polls answer it there, so most steps have already run when this returns.
  frame.ActionByText(QString::fromUtf8(item))->trigger();
  // Widgets closed after the last step are listed in unexpected. Their titles and texts, joined by
  // '|', become the failure message.
  QVERIFY2(script.unexpected.empty(), qPrintable(QStringList(script.unexpected.begin(), script.unexpected.end()).join('|')));
  // QTRY_VERIFY keeps processing events until the condition holds or its timeout ends. This lets
  // steps that come up only after trigger() returns still run.
  QTRY_VERIFY(script.Done());
}

/// True when the file list of the dialog shows an entry of that name in its current folder.
bool Lists(QFileDialog* dialog, const QString& name) {
  // Looks for the file view by the object name "listView". With no such child, or a view without a
  // model, the answer is false and nothing fails here.
  const auto* list = dialog->findChild<QAbstractItemView*>("listView");
  if (!list || !list->model()) return false;
  const QAbstractItemModel& model = *list->model();
  // Only the rows under the root index are checked, which are the entries of the folder shown.
  // Column 0 holds the entry's name.
  for (int row = 0; row < model.rowCount(list->rootIndex()); ++row)
    if (model.index(row, 0, list->rootIndex()).data().toString() == name) return true;
  return false;
}

// The file that OK in "系统参数" writes into the fixture's work folder.
std::filesystem::path SysTxt(const FrameFixture& f) { return f.dir / "work" / "sys.txt"; }

}  // namespace

// Each slot makes its own FrameFixture, so every test starts on a fresh folder and an empty
// drawing. The ModalScript is always built before the command, because its constructor already
// schedules the first poll.
class DialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void SystemParametersOkStoresValuesAndWritesSysTxt() {
    FrameFixture f;
    // Nothing is written before the dialog, so any sys.txt found later comes from the OK click.
    QVERIFY(!std::filesystem::exists(SysTxt(f)));
    QString shownMax, shownMin;
    bool arcChecked = false;
    ModalScript script({OnDialog("systemParameters", [&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("系统参数"));
      shownMax = EditText(d, "maxArcRadius");
      shownMin = EditText(d, "minArcRadius");
      arcChecked = d->findChild<QRadioButton*>("joinByArc")->isChecked();
      SetEdit(d, "maxArcRadius", "500");
      SetEdit(d, "minArcRadius", "0.5");
      Click(d, "joinByLine");
      Click(d, "ok");
    })});
    TriggerWithScript(*f.frame, "系统参数(&C)", script);
    // The dialog opens on the defaults, shown with three decimals.
    QCOMPARE(shownMax, QStringLiteral("10000.000"));
    QCOMPARE(shownMin, QStringLiteral("0.010"));
    QVERIFY(arcChecked);
    const SystemSettings& s = f.frame->Doc().settings;
    QCOMPARE(s.maxArcRadius, 500.0);
    // 0.5 is exact in float, so this comparison equals comparing with 0.5.
    QCOMPARE(s.minArcRadius, static_cast<double>(0.5f));
    QCOMPARE(s.joinByLine, 1);
    // The file has five CRLF-ended lines with six decimals. The first two lines are the radii
    // typed, the fourth is joinByLine (1 after clicking joinByLine), and the other two come from
    // the settings as they stand.
    QCOMPARE(ReadFileBytes(SysTxt(f)), std::string("500.000000\r\n0.500000\r\n40\r\n1\r\n0.010000\r\n"));
  }

  void SystemParametersRefuseTextThatIsNoNumberAndCancelChangesNothing() {
    FrameFixture f;
    // The third step matches the same dialog again. That works only because the message box step
    // in between became last_, so the dialog no longer counts as the widget already handled.
    ModalScript script({OnDialog("systemParameters",
                                 [](QWidget* d) {
                                   SetEdit(d, "maxArcRadius", "abc");
                                   Click(d, "ok");
                                 }),
                        ClickMessageButton("确定"),
                        OnDialog("systemParameters", [](QWidget* d) { Click(d, "cancel"); })});
    TriggerWithScript(*f.frame, "系统参数(&C)", script);
    // Exactly one message box was answered: the refusal of "abc".
    QCOMPARE(script.texts.size(), size_t{1});
    // After the refusal and the cancel, the default 10000 is kept and no sys.txt is written.
    QCOMPARE(f.frame->Doc().settings.maxArcRadius, 10000.0);
    QVERIFY(!std::filesystem::exists(SysTxt(f)));
  }

  void ClosingAsksOnlyWhenTheDrawingIsNotEmpty() {
    {
      FrameFixture f;
      // No script exists in this block, so a question here would wait with nobody to answer it.
      // close() returning true shows that none came up.
      QVERIFY(f.frame->close());  // an empty drawing closes without a question
    }
    FrameFixture f;
    AddLine(f.frame->Doc(), 0, 0, 10, 0);
    {
      // Each script lives in its own block. Its polls are bound to its context_, so they stop when
      // the block ends and cannot answer the next script's box.
      ModalScript no({ClickMessageButton("否(&N)")});
      // Declining the question makes close() return false. The box was answered inside close(), so
      // Done() already holds without waiting.
      QVERIFY(!f.frame->close());
      QVERIFY(no.Done());
      QCOMPARE(no.captions.front(), QStringLiteral("提示!"));
      QCOMPARE(no.texts.front(), QStringLiteral("文件没保存,是否退出工程?"));
    }
    QVERIFY(f.frame->isVisible());
    QVERIFY(f.frame->Doc().entities[1].Occupied());
    // This script lives to the end of the test, so the question asked by this close() gets its "是"
    // answer.
    ModalScript yes({ClickMessageButton("是(&Y)")});
    QVERIFY(f.frame->close());
  }

  void ExitAsksToSaveWithItsOwnButtons() {
    FrameFixture f;
    AddLine(f.frame->Doc(), 0, 0, 10, 0);
    {
      ModalScript cancel({ClickMessageButton("取消")});
      // Exit asks a different question than closing, with "取消" among its buttons. Cancelling
      // leaves the window shown.
      TriggerWithScript(*f.frame, "退出(&E)", cancel);
      QCOMPARE(cancel.texts.front(), QStringLiteral("您要保存当前文件吗?"));
    }
    QVERIFY(f.frame->isVisible());
    // "不保存" quits, and the window asks its own question since nothing was saved.
    ModalScript dontSave({ClickMessageButton("不保存"), ClickMessageButton("是(&Y)")});
    TriggerWithScript(*f.frame, "退出(&E)", dontSave);
    // texts.back() is the second box answered, the closing question.
    QCOMPARE(dontSave.texts.back(), QStringLiteral("文件没保存,是否退出工程?"));
    QVERIFY(!f.frame->isVisible());
  }

  void NewDrawingAsksBeforeItDropsTheDrawing() {
    FrameFixture f;
    AddLine(f.frame->Doc(), 0, 0, 10, 0);
    {
      ModalScript no({ClickMessageButton("否(&N)")});
      // A new drawing uses the same question text as closing the window. Answering "否" keeps the
      // line in record 1.
      TriggerWithScript(*f.frame, "新建文件(&N)", no);
      QCOMPARE(no.texts.front(), QStringLiteral("文件没保存,是否退出工程?"));
    }
    QVERIFY(f.frame->Doc().entities[1].Occupied());
    ModalScript yes({ClickMessageButton("是(&Y)")});
    TriggerWithScript(*f.frame, "新建文件(&N)", yes);
    QVERIFY(!f.frame->Doc().entities[1].Occupied());
  }

  // Saves a circle, empties the drawing with "新建文件", then opens the file through the dialog. The
  // entity reappearing shows the file was read.
  void OpenDialogPreviewsTheSelectedDrawing() {
    FrameFixture f;
    Document& doc = f.frame->Doc();
    AddCircle(doc, 0, 0, 10);
    const std::filesystem::path file = f.dir / "circle.dgr";
    QVERIFY(SaveToPath(doc, file));
    {
      ModalScript yes({ClickMessageButton("是(&Y)")});
      TriggerWithScript(*f.frame, "新建文件(&N)", yes);
    }
    QVERIFY(!doc.entities[1].Occupied());

    bool previewShown = false, listed = false;
    QStringList filters;
    ModalScript script({OnDialog("openFile", [&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      filters = dialog->nameFilters();
      const QString path = QString::fromStdString(file.string());
      // The file list loads its folder in the background and may reset the selection when it is done:
      // wait until it lists the drawing.
      dialog->setDirectory(QString::fromStdString(f.dir.string()));
      // Without this filter the .dgr file would not be listed.
      dialog->selectNameFilter(QStringLiteral(".DGR (*.dgr *.DGR)"));  // the first filter shows 3B programs
      // Waits up to ten seconds, processing events, until the background listing shows the file.
      listed = QTest::qWaitFor([dialog] { return Lists(dialog, QStringLiteral("circle.dgr")); }, 10000);
      // Emitting currentChanged calls the preview directly, without relying on a selection in the
      // list.
      Q_EMIT dialog->currentChanged(path);
      previewShown = !dialog->findChild<QLabel*>("preview")->pixmap().isNull();
      if (QWidget* typing = dialog->focusWidget()) typing->clearFocus();  // else the name is not filled in
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();  // public in the base class
    })});
    TriggerWithScript(*f.frame, "打开文件(&O)", script);
    QVERIFY(listed);
    QVERIFY(previewShown);
    // The dialog offers five filters, one of them the .dgr filter chosen above.
    QCOMPARE(filters.size(), 5);
    QVERIFY(filters.contains(QStringLiteral(".DGR (*.dgr *.DGR)")));
    // The saved circle comes back as an entity of kind ArcCcw in record 1, which shows the drawing
    // was loaded.
    QCOMPARE(doc.entities[1].kind, EntityKind::ArcCcw);
  }

  void GearDialogComputesRadiiAndCreatesTheGear() {
    FrameFixture f;
    QString tip, root, rootFillet;
    bool clearance03Enabled = true;
    ModalScript script({OnDialog("gear", [&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("定义齿轮"));
      clearance03Enabled = d->findChild<QRadioButton*>("clearance03")->isEnabled();
      Click(d, "fillet038");
      // The root fillet text follows the radio button, filled in as soon as fillet038 is clicked.
      rootFillet = EditText(d, "rootFilletText");
      Click(d, "compute");
      tip = EditText(d, "tipRadius");
      root = EditText(d, "rootRadius");
      Click(d, "create");
    })});
    // GearCommand is called directly, not from a menu. It returns true only when the gear was
    // created, and the dialog step runs inside it, so Done() is checked right after.
    QVERIFY(GearCommand(f.frame->Doc()));
    QVERIFY(script.Done());
    QVERIFY(!clearance03Enabled);  // standard teeth: clearance 0.3 is for stub teeth
    QCOMPARE(rootFillet, QStringLiteral("0.38"));
    QCOMPARE(tip, QStringLiteral("19.000"));   // (2 * 17 + 2 * 2) / 2
    QCOMPARE(root, QStringLiteral("14.500"));  // (2 * 17 - 2 * 1.25 * 2) / 2
    QVERIFY(f.frame->Doc().entities[1].Occupied());
  }

  void GearDialogQuitCreatesNothing() {
    FrameFixture f;
    ModalScript script({OnDialog("gear", [](QWidget* d) { Click(d, "quit"); })});
    // "quit" makes GearCommand return false and leaves record 1 empty.
    QVERIFY(!GearCommand(f.frame->Doc()));
    QVERIFY(!f.frame->Doc().entities[1].Occupied());
  }

  void CompensationDialogReturnsAmountAndSide() {
    FrameFixture f;
    QString shownAmount, shownSide;
    ModalScript script({OnDialog("compensation", [&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("钼丝补偿偏移方向"));
      shownAmount = EditText(d, "amount");
      Click(d, "right");
      // Clicking "right" updates the side label before OK.
      shownSide = d->findChild<QLabel*>("side")->text();
      SetEdit(d, "amount", "120");
      Click(d, "ok");
    })});
    const CompensationChoice choice = AskCompensation(f.frame->Doc());
    QVERIFY(script.Done());
    QCOMPARE(shownAmount, QStringLiteral("100"));  // no work/offset.txt yet
    QCOMPARE(shownSide, QStringLiteral("右偏"));
    QCOMPARE(choice.amountUm, 120.0);
    // side 1 follows the "right" button, and the amount is the 120 typed, read back as a number.
    QCOMPARE(choice.side, 1);
  }

  void SmallDialogsHandBackWhatWasTyped() {
    FrameFixture f;
    Ui& ui = *f.frame->Doc().ui;
    WorkpieceHeightRequest height;
    CutInPointRequest cutIn;
    // Request fields set before RunDialog fill the dialog, as the threadX check in the second step
    // shows. Fields typed in the dialog are read back after OK.
    cutIn.threadX = "1.00000";
    ClearPathsRequest clear;
    ModalScript script({OnDialog("workpieceHeight",
                                 [](QWidget* d) {
                                   QCOMPARE(d->windowTitle(), QStringLiteral("请输入高度"));
                                   SetEdit(d, "height", "25");
                                   Click(d, "ok");
                                 }),
                        OnDialog("cutInPoint",
                                 [](QWidget* d) {
                                   QCOMPARE(EditText(d, "threadX"), QStringLiteral("1.00000"));
                                   SetEdit(d, "cutInY", "-3.5");
                                   Click(d, "ok");
                                 }),
                        OnDialog("clearPaths", [](QWidget* d) {
                          QCOMPARE(d->windowTitle(), QStringLiteral("是否清除已有加工路径"));
                          QVERIFY(ButtonWithText(d, "确认"));
                          Click(d, "cancel");
                        })});
    QVERIFY(ui.RunDialog(height));
    QVERIFY(ui.RunDialog(cutIn));
    // Cancel makes RunDialog return false. The dialog still showed its "确认" button.
    QVERIFY(!ui.RunDialog(clear));
    QVERIFY(script.Done());
    QCOMPARE(height.height, std::string("25"));
    QCOMPARE(cutIn.cutInY, std::string("-3.5"));
  }

  void OffsetModeDialogChoosesByButtonOrKey() {
    FrameFixture f;
    Ui& ui = *f.frame->Doc().ui;
    OffsetModeRequest byButton, byKey, cancelled;
    // byKey starts with wholeContour true. Ending false shows that the key D chose the entity
    // mode, and RunDialog returning true shows it also closed the dialog.
    byKey.wholeContour = true;
    bool entityFirst = false;
    ModalScript script({OnDialog("offsetMode",
                                 [&](QWidget* d) {
                                   QCOMPARE(d->windowTitle(), QStringLiteral("偏移操作模式"));
                                   // The "entity" radio button is checked when the dialog opens.
                                   entityFirst = d->findChild<QRadioButton*>("entity")->isChecked();
                                   QVERIFY(ButtonWithText(d, "偏移轮廓"));
                                   Click(d, "contour");
                                   Click(d, "ok");
                                 }),
                        OnDialog("offsetMode", [](QWidget* d) { QTest::keyClick(d, Qt::Key_D); }),
                        OnDialog("offsetMode", [](QWidget* d) { Click(d, "cancel"); })});
    QVERIFY(ui.RunDialog(byButton));
    QVERIFY(ui.RunDialog(byKey));
    QVERIFY(!ui.RunDialog(cancelled));
    QVERIFY(script.Done());
    QVERIFY(entityFirst);
    QVERIFY(byButton.wholeContour);
    QVERIFY(!byKey.wholeContour);
  }

  void TaperTypeDialogChoosesByItsButtonsAndEscChoosesNothing() {
    FrameFixture f;
    Ui& ui = *f.frame->Doc().ui;
    TaperTypeRequest alongX, alongY, escaped;
    // escaped.type starts at 2. It still being 2 after Esc shows Esc wrote neither 1 nor 2's
    // alternative.
    escaped.type = 2;
    ModalScript script({OnDialog("taperType",
                                 [](QWidget* d) {
                                   QCOMPARE(d->windowTitle(), QStringLiteral("斜度类型"));
                                   ButtonWithText(d, "X方向")->click();
                                 }),
                        OnDialog("taperType", [](QWidget* d) { ButtonWithText(d, "Y方向")->click(); }),
                        OnDialog("taperType", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); })});
    QVERIFY(ui.RunDialog(alongX));
    QVERIFY(ui.RunDialog(alongY));
    QVERIFY(!ui.RunDialog(escaped));
    QVERIFY(script.Done());
    QCOMPARE(alongX.type, 1);
    QCOMPARE(alongY.type, 2);
    QCOMPARE(escaped.type, 2);
  }

  void AboutBoxShowsTheVersion() {
    FrameFixture f;
    QString text;
    ModalScript script({OnDialog("about", [&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("关于ZANTOR"));
      // All labels' texts are joined with nothing between them, so together they must read exactly
      // the expected text.
      for (QLabel* label : d->findChildren<QLabel*>()) text += label->text();
      ButtonWithText(d, "确定")->click();
    })});
    TriggerWithScript(*f.frame, "关于ZANTOR(&A)", script);
    QCOMPARE(text, QStringLiteral("ZANTOR V1.0 版"));
  }
};

// The static registration runs before main. The test main then builds one DialogTest and runs it
// with QTest::qExec.
ZANTOR_APP_TEST(DialogTest);

}  // namespace zantor::test

#include "dialogs_test.moc"
