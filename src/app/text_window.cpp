/*
 * Shows a text file, first through the desktop's default handler and otherwise in a window of the
 * program's own. HTML is rendered with relative resources resolved from the file's folder. Other
 * text is converted from GBK and shown in a fixed-width font.
 */
#include "app/text_window.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>
#include <string>

#include "app/qt_ui.h"
#include "platform/text_codec.h"

namespace zantor {
namespace {

void ShowInWindow(QWidget* parent, const std::filesystem::path& path, const std::string& bytes, TextKind kind) {
  auto* window = new QDialog(parent);
  window->setObjectName("textWindow");
  // The window deletes itself when closed; show() rather than exec() makes it non-modal, so the
  // call returns at once.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QString::fromStdString(path.filename().string()));
  auto* text = new QTextBrowser(window);
  text->setObjectName("text");
  if (kind == TextKind::Html) {
    // The search path lets relative images and links in the page resolve against the file's
    // folder.
    text->setSearchPaths({QString::fromStdString(path.parent_path().string())});
    text->setHtml(ToQString(bytes));
  } else {
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setPlainText(ToQString(GbkToUtf8(bytes)));
  }
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(text);
  window->resize(640, 520);
  window->show();
}

}  // namespace

bool ShowFile(QWidget* parent, const std::filesystem::path& path, TextKind kind) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened returns false without trying the desktop handler.
  if (!in) return false;
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())))) return true;
  // The bytes are read only when the desktop handler refused the file.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ShowInWindow(parent, path, bytes, kind);
  return true;
}

}  // namespace zantor
