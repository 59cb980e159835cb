#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app_test.h"
#include "support/test_support.h"

namespace zantor::test {
namespace {

constexpr int kPollMilliseconds = 20;
constexpr int kGiveUpPolls = 250;

std::vector<std::function<std::unique_ptr<QObject>()>>& Registry() {
  static std::vector<std::function<std::unique_ptr<QObject>()>> tests;
  return tests;
}

}  // namespace

FrameFixture::FrameFixture() : dir(MakeTempDir()) {
  frame = std::make_unique<CMainFrame>(dir);
  frame->show();
  QApplication::processEvents();
}

FrameFixture::~FrameFixture() {
  frame.reset();
  std::filesystem::remove_all(dir);
}

ModalScript::ModalScript(std::vector<ModalStep> steps) : steps_(std::move(steps)) { PollLater(); }

// Each poll is a single shot bound to context_, so no poll runs once the script is gone; the next one
// is set up before an action runs, since an action may wait inside a further modal widget it opens.
void ModalScript::PollLater() { QTimer::singleShot(kPollMilliseconds, &context_, [this] { Poll(); }); }

void ModalScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  // A modal widget that no step expects would wait for ever: note it and close it.
  const auto closeUnexpected = [&] {
    auto* box = qobject_cast<QMessageBox*>(modal);
    unexpected.push_back(modal->windowTitle() + ": " + (box ? box->text() : modal->objectName()));
    modal->close();
  };
  if (++polls_ > kGiveUpPolls) {
    if (modal) closeUnexpected();
    return;
  }
  PollLater();
  if (Done()) {
    if (modal && modal != last_) closeUnexpected();
    return;
  }
  if (!modal || modal == last_ || !steps_[next_].matches(modal)) return;
  last_ = modal;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    captions.push_back(box->windowTitle());
    texts.push_back(box->text());
  }
  const ModalStep& step = steps_[next_++];
  step.act(modal);
}

QAbstractButton* ButtonWithText(QWidget* parent, const QString& text) {
  for (QAbstractButton* button : parent->findChildren<QAbstractButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

ModalStep ClickMessageButton(const QString& caption) {
  return {[](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
          [caption](QWidget* w) {
            if (QAbstractButton* button = ButtonWithText(w, caption)) button->click();
            else w->close();
          }};
}

ModalStep OnDialog(const QString& objectName, std::function<void(QWidget*)> act) {
  return {[objectName](QWidget* w) { return w->objectName() == objectName; }, std::move(act)};
}

void RegisterTest(std::function<std::unique_ptr<QObject>()> make) { Registry().push_back(std::move(make)); }

}  // namespace zantor::test

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  int failed = 0;
  for (const auto& make : zantor::test::Registry()) {
    const std::unique_ptr<QObject> test = make();
    failed += QTest::qExec(test.get(), argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
