// Helpers of the desktop program's tests: a main window on a fresh program folder, answers to the
// modal dialogs and message boxes a command shows, and the registry of the test classes.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/main_frame.h"

namespace zantor::test {

/// A shown main window whose working folders live in a fresh temporary folder.
struct FrameFixture {
  FrameFixture();
  ~FrameFixture();
  std::filesystem::path dir;
  std::unique_ptr<CMainFrame> frame;
};

/// One step of a script of answers: it waits for a modal widget that `matches` (and that is not the
/// widget the step before handled) and then does `act` on it.
struct ModalStep {
  std::function<bool(QWidget*)> matches;
  std::function<void(QWidget*)> act;
};

/// Answers the modal widgets that the next commands show, step by step, from the event loop. The
/// script gives up after a few seconds, closing whatever modal widget is left; once every step has run it
/// closes any further modal widget and notes it in `unexpected`.
class ModalScript {
 public:
  explicit ModalScript(std::vector<ModalStep> steps);
  /// Every step has run.
  bool Done() const { return next_ >= steps_.size(); }
  /// Captions and texts of the message boxes the script answered.
  std::vector<QString> captions;
  std::vector<QString> texts;
  /// Modal widgets that came up after the last step, each closed at once.
  std::vector<QString> unexpected;

 private:
  void Poll();
  void PollLater();
  std::vector<ModalStep> steps_;
  size_t next_ = 0;
  QPointer<QWidget> last_;  // null once that widget is gone (a new one may take its address)
  int polls_ = 0;
  QObject context_;
};

/// A step that answers a message box by clicking the button with this caption.
ModalStep ClickMessageButton(const QString& caption);
/// A step that acts on the dialog with this object name.
ModalStep OnDialog(const QString& objectName, std::function<void(QWidget*)> act);

/// The button of a widget with this text.
QAbstractButton* ButtonWithText(QWidget* parent, const QString& text);

/// Registers a test class for the test main.
void RegisterTest(std::function<std::unique_ptr<QObject>()> make);

template <typename T>
struct TestRegistration {
  TestRegistration() {
    RegisterTest([] { return std::make_unique<T>(); });
  }
};

}  // namespace zantor::test

#define ZANTOR_APP_TEST(Class) static ::zantor::test::TestRegistration<Class> registration##Class
