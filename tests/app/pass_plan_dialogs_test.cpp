// "多遍切割" and "修改加工参数" on real widgets, opened from the menu "高级": the keypad writes into the
// read-only edits, the automatic offsets fill them, "确认" stores the plan or keeps the dialog open with
// its message, and the per-pass parameters are stored from their check boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/command_window.h"
#include "app_test.h"

namespace zantor::test {
namespace {

// Looks the button up by object name anywhere under the dialog and clicks it. When it is missing,
// QVERIFY2 records the failure with the name and returns only from this helper, so the calling
// step carries on.
void Press(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QAbstractButton*>(name);
  QVERIFY2(button, name);
  button->click();
}

// A missing edit yields the placeholder "<no name>" instead of a null dereference, so the absence
// shows up in the QCOMPARE output of the test.
QString Shown(QWidget* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>(name);
  return edit ? edit->text() : QStringLiteral("<no %1>").arg(name);
}

/// "修改" beside the edit, then the digits on the keypad.
void KeyIn(QWidget* dialog, const char* modify, const char* digits) {
  Press(dialog, modify);
  // Each character becomes the name of a keypad button, "key" plus the character, so "47" presses
  // key4 and then key7. A character with no such button fails inside Press.
  for (const char* d = digits; *d; ++d) Press(dialog, qPrintable(QStringLiteral("key") + QChar::fromLatin1(*d)));
}

// If the item is not in the box, findText gives -1 and setCurrentIndex(-1) clears the selection
// instead of failing the test.
void ChooseItem(QWidget* dialog, const char* combo, const QString& item) {
  auto* box = dialog->findChild<QComboBox*>(combo);
  QVERIFY2(box, combo);
  box->setCurrentIndex(box->findText(item));
}

// The dialog is modal and runs inside trigger(), where the script answers it. After trigger()
// returns, any dialog the script did not expect fails the test, and QTRY_VERIFY then waits until
// every scripted step has run.
void RunMenuItem(CMainFrame& frame, ModalScript& script) {
  frame.ActionByText(QStringLiteral("多次切割参数(&D)"))->trigger();
  // Joins all unexpected entries with '|' into the failure message.
  QVERIFY2(script.unexpected.empty(), qPrintable(QStringList(script.unexpected.begin(), script.unexpected.end()).join('|')));
  QTRY_VERIFY(script.Done());
}

}  // namespace

// Each test opens "多遍切割" through RunMenuItem, drives it from inside its ModalScript step, and
// checks the captured values and the Document once the dialog has closed.
class PassPlanDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void OkStoresTheKeypadValuesAndTheAutomaticOffsets() {
    FrameFixture f;
    // QCOMPARE inside the step lambda would only return from the lambda, so the dialog's state is
    // captured here and checked after RunMenuItem.
    bool readOnly = false, tenthHidden = false;
    QString typedCount, offsets;
    ModalScript script({OnDialog("multiPass", [&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("多遍切割"));
      readOnly = d->findChild<QLineEdit*>("passCount")->isReadOnly();
      tenthHidden = d->findChild<QLineEdit*>("passOffset10")->isHidden();
      KeyIn(d, "modifyPassCount", "47");
      Press(d, "keyBack");
      typedCount = Shown(d, "passCount");
      ChooseItem(d, "punchDie", QStringLiteral("凹模"));
      KeyIn(d, "modifyBaseOffset", "100");
      // With four passes and a base offset of 100, the filled edits read 145, 115, 105 and 100.
      // The fifth edit, beyond the pass count, reads 0.
      Press(d, "autoOffsets");
      for (const char* name : {"passOffset1", "passOffset2", "passOffset3", "passOffset4", "passOffset5"})
        offsets += Shown(d, name) + ' ';
      Press(d, "ok");
    })});
    RunMenuItem(*f.frame, script);
    QVERIFY(readOnly);
    QVERIFY(tenthHidden);
    QCOMPARE(typedCount, QStringLiteral("4"));
    QCOMPARE(offsets, QStringLiteral("145 115 105 100 0 "));
    const Document& doc = f.frame->Doc();
    QCOMPARE(doc.passCount, 4);
    // Choosing "凹模" is stored as punchDieMode 2.
    QCOMPARE(doc.punchDieMode, 2);
    QCOMPARE(doc.passOffsetUm[0], 145);
    QCOMPARE(doc.passOffsetUm[3], 100);
  }

  void KeyboardTypesIntoTheEditChosenWithModify() {
    FrameFixture f;
    QString count, offset, targetStyle, otherStyle, before;
    ModalScript script({OnDialog("multiPass", [&](QWidget* d) {
      auto* passCount = d->findChild<QLineEdit*>("passCount");
      before = Shown(d, "passCount");
      QTest::keyClicks(passCount, "9");  // no edit chosen yet: the keyboard changes nothing
      Press(d, "modifyPassCount");
      // Once modifyPassCount has chosen the edit, the keys trace as follows: "35" gives "35",
      // Backspace leaves "3", and "2x" adds only the 2, so the result is "32".
      QTest::keyClicks(passCount, "35");
      QTest::keyClick(passCount, Qt::Key_Backspace);
      QTest::keyClicks(passCount, "2x");
      count = Shown(d, "passCount");
      // The chosen edit carries a style sheet and the other edit has none. This is how the target
      // is marked.
      targetStyle = passCount->styleSheet();
      otherStyle = d->findChild<QLineEdit*>("baseOffset")->styleSheet();
      Press(d, "modifyBaseOffset");
      QTest::keyClicks(d, "7");  // typed with the focus anywhere in the dialog
      offset = Shown(d, "baseOffset");
      // The step ends with cancel, so only the captured texts are checked.
      Press(d, "cancel");
    })});
    RunMenuItem(*f.frame, script);
    QCOMPARE(count, QStringLiteral("32"));
    QVERIFY(!targetStyle.isEmpty());
    QVERIFY(otherStyle.isEmpty());
    QCOMPARE(offset, QStringLiteral("7"));
    QVERIFY(!before.contains('9'));
  }

  void RefusedConfirmKeepsTheDialogOpen() {
    FrameFixture f;
    bool openAfterRefusal = false;
    ModalScript script({OnDialog("multiPass",
                                 [&](QWidget* d) {
                                   ChooseItem(d, "punchDie", QStringLiteral("凸模"));
                                   ChooseItem(d, "cutOffChoice", QStringLiteral("一次"));
                                   // With "凸模" and "一次" chosen, a pass count of 11 is refused with
                                   // the message "切割次数错误!".
                                   KeyIn(d, "modifyPassCount", "11");
                                   Press(d, "ok");  // answered by the next step
                                   // Press returns only after the message box from "ok" has been
                                   // answered by ClickMessageButton. This check therefore sees the
                                   // dialog still open after the refusal.
                                   openAfterRefusal = d->isVisible();
                                   Press(d, "cancel");
                                 }),
                        ClickMessageButton("确定")});
    RunMenuItem(*f.frame, script);
    QVERIFY(openAfterRefusal);
    QCOMPARE(script.captions, std::vector<QString>{QStringLiteral("提示")});
    QCOMPARE(script.texts, std::vector<QString>{QStringLiteral("切割次数错误!")});
    // Cancel stores nothing, so punchDieMode keeps 0, its value in a fresh FrameFixture.
    QCOMPARE(f.frame->Doc().punchDieMode, 0);
  }

  void AdvancedMenuEnablesTheBuiltCommands() {
    FrameFixture f;
    // The texts are UTF-8 literals, hence QString::fromUtf8. The action text names the action in
    // the failure message.
    for (const char* text : {"多次切割参数(&D)", "反切位置(&F)", "清除反切位置(&E)", "特殊补偿段(&T)", "清除加工路径(&X)",
                             "全斜度(&Z)", "单段斜度(&S)", "清除斜度(&K)", "生成锥度轮廓(&U)", "形成锥度(&B)", "对应起点(&A)",
                             "上下轮廓对应(&O)", "交换上下轮廓(&H)", "单向(&1)", "清除单向(&2)"})
      QVERIFY2(f.frame->ActionByText(QString::fromUtf8(text))->isEnabled(), text);
    for (const char* text : {"拐角标记(&G)", "清角标记(&Q)", "暂停点(&P)", "路径阵列复制(&C)",
                             "切入圆弧(&R)"})
      QVERIFY2(!f.frame->ActionByText(QString::fromUtf8(text))->isEnabled(), text);
    f.frame->ActionByText(QStringLiteral("特殊补偿段(&T)"))->trigger();
    // The command started by this item leaves its prompt, ending in two spaces, at the end of the
    // command window.
    QVERIFY(f.frame->Commands()->toPlainText().endsWith(QStringLiteral("请选择特殊补偿图段:  ")));
  }

  void PassParametersStoreTheirTicksAndShowTheSums() {
    FrameFixture f;
    Document& doc = f.frame->Doc();
    // A stored 40 in the second pass's first parameter shows as both width32 and width8 ticked,
    // since 32 + 8 = 40. Unticking width8 then leaves 32.
    doc.passParams[1][0] = 40;
    bool width32 = false, width8 = false;
    QString shown;
    ModalScript script({OnDialog("multiPass",
                                 [&](QWidget* d) {
                                   Press(d, "modifyParameters2");  // waits in "修改加工参数"
                                   // Read after the nested "修改加工参数" dialog has closed, so the edit
                                   // already shows the values just stored.
                                   shown = Shown(d, "passParameters2");
                                   Press(d, "cancel");
                                 }),
                        OnDialog("passParameters", [&](QWidget* d) {
                          QCOMPARE(d->windowTitle(), QStringLiteral("修改加工参数"));
                          width32 = d->findChild<QCheckBox*>("width32")->isChecked();
                          width8 = d->findChild<QCheckBox*>("width8")->isChecked();
                          d->findChild<QCheckBox*>("width8")->setChecked(false);
                          d->findChild<QCheckBox*>("interval2")->setChecked(true);
                          d->findChild<QCheckBox*>("tube5")->setChecked(true);
                          d->findChild<QLineEdit*>("feed")->setText(QStringLiteral("12"));
                          Press(d, "ok");
                        })});
    RunMenuItem(*f.frame, script);
    QVERIFY(width32 && width8);
    // Ticking interval2 stores 2 in passParams[1][1], and the feed edit's 12 goes to
    // passParams[1][9].
    QCOMPARE(shown, QStringLiteral("32  2  1  12"));
    QCOMPARE(doc.passParams[1][0], 32);
    QCOMPARE(doc.passParams[1][1], 2);
    QCOMPARE(doc.passParams[1][9], 12);
    // tube5 sets only bit 4 of the second pass's mask, which is 0b10000.
    QCOMPARE(doc.powerTubeMask[1], 0b10000);
  }
};

ZANTOR_APP_TEST(PassPlanDialogTest);

}  // namespace zantor::test

#include "pass_plan_dialogs_test.moc"
