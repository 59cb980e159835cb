// What the main window shows about the document and around it: the commands that replace the drawing
// ask first, the title names the file the next save writes, the status panes keep apart in a small
// window, Qt's own dialogs speak Chinese, and the help page opens in a window of the program when no
// browser can be started.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include "app/translations.h"
#include "app_test.h"
#include "model/entity_table.h"

namespace zantor::test {
namespace {

const QString kReplaceQuestion = QStringLiteral("文件没保存,是否退出工程?");

ModalStep CloseDialog(const QString& objectName) {
  return OnDialog(objectName, [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void CommandsThatReplaceTheDrawingAskFirst() {
    FrameFixture f;
    CMainFrame& frame = *f.frame;
    AddLine(frame.Doc(), 0, 0, 10, 0);
    for (const char* item : {"打开文件(&O)", "读入DXF文件(&R)", "读入3B程序(&B)"}) {
      {
        ModalScript script({ClickMessageButton(QStringLiteral("否(&N)"))});
        frame.ActionByText(QString::fromUtf8(item))->trigger();
        QTRY_VERIFY2(script.Done(), item);
        QCOMPARE(script.texts, std::vector<QString>{kReplaceQuestion});
        QVERIFY2(script.unexpected.empty(), item);  // no file dialog after "否"
      }
      {
        ModalScript script({ClickMessageButton(QStringLiteral("是(&Y)")), CloseDialog("openFile")});
        frame.ActionByText(QString::fromUtf8(item))->trigger();
        QTRY_VERIFY2(script.Done(), item);
        QVERIFY2(script.unexpected.empty(), item);
      }
      QVERIFY2(frame.Doc().entities[1].Occupied(), item);  // a cancelled file dialog keeps the drawing
    }
    // An empty drawing is replaced without a question.
    frame.RunMenuItem("清空");
    ModalScript script({CloseDialog("openFile")});
    frame.ActionByText(QStringLiteral("打开文件(&O)"))->trigger();
    QTRY_VERIFY(script.Done());
    QVERIFY(script.texts.empty());
  }

  void TitleNamesTheDocumentFile() {
    FrameFixture f;
    CMainFrame& frame = *f.frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("ZANTOR（绘图）编程系统"));
    frame.Doc().currentPath = (f.dir / "part.3b").string();
    frame.AfterCommand();
    QCOMPARE(frame.windowTitle(), QStringLiteral("ZANTOR（绘图）编程系统 - part.3b"));
  }

  void StatusPanesKeepApartInASmallWindow() {
    FrameFixture f;
    CMainFrame& frame = *f.frame;
    for (const QSize size : {QSize(1000, 700), QSize(480, 320), QSize(200, 150)}) {
      frame.resize(size);
      QApplication::processEvents();
      std::vector<QRect> panes;
      for (int pane = 0; pane < kStatusPaneCount; ++pane) {
        auto* label = frame.findChild<QLabel*>(QStringLiteral("pane%1").arg(pane));
        QVERIFY(label);
        if (label->isVisible()) panes.push_back(label->geometry());
      }
      for (size_t a = 0; a < panes.size(); ++a)
        for (size_t b = a + 1; b < panes.size(); ++b)
          QVERIFY2(!panes[a].intersects(panes[b]),
                   qPrintable(QStringLiteral("%1x%2: panes %3 and %4 overlap").arg(size.width()).arg(size.height()).arg(a).arg(b)));
      if (size.width() >= 1000) QCOMPARE(panes.size(), size_t{kStatusPaneCount});
      QVERIFY(panes.size() >= 2);  // the mouse position and the command title always
      for (const QRect& pane : panes)
        QVERIFY2(frame.statusBar()->rect().contains(pane), qPrintable(QStringLiteral("%1 wide").arg(size.width())));
    }
  }

  void QtDialogsSpeakChinese() {
    QTranslator* translator = InstallQtTranslations(*QCoreApplication::instance());
    QVERIFY2(translator, "qtbase_zh_CN is not installed");
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }

  void HelpOpensInAWindowOfTheProgramWithoutABrowser() {
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
      QSKIP("a desktop opener is installed: the help goes to the browser");
    FrameFixture f;
    ModalScript script({});
    f.frame->ActionByText(QStringLiteral("操作说明(&M)"))->trigger();
    auto* window = f.frame->findChild<QDialog*>("textWindow");
    QVERIFY(window && window->isVisible());
    QVERIFY(window->findChild<QTextBrowser*>("text")->toPlainText().contains(QStringLiteral("操作说明")));
    QVERIFY(script.texts.empty());  // no "找不到帮助文件"
    window->close();
  }
};

ZANTOR_APP_TEST(WindowTest);

}  // namespace zantor::test

#include "window_test.moc"
