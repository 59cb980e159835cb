// The open dialog with its preview pane and the save-as dialog, on the toolkit's own file dialog so
// that the preview pane can sit beside the file list.
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include "app/dialogs.h"
#include "app/qt_ui.h"
#include "app/scene_painter.h"
#include "editor/scene_builder.h"
#include "editor/view_commands.h"
#include "files/file_commands.h"

namespace zantor {
namespace {

// The side of the square preview label; it is also the height of the client rect that the preview
// renders.
constexpr int kPreviewSide = 200;

/// "*.3b;" and " *.*" become "*.3b" and "*.*"; a pattern is offered in both letter cases.
QString QtFilterOf(const FileFilter& filter) {
  // The pattern "*.3b;" splits into "*.3b" alone, because SkipEmptyParts drops the empty part
  // after ';'. Its variant "*.3B" is then added. For "*.*" both case variants equal the pattern,
  // so it is not repeated.
  QStringList patterns;
  for (const QString& part : ToQString(filter.pattern).split(';', Qt::SkipEmptyParts)) {
    const QString pattern = part.trimmed();
    if (pattern.isEmpty()) continue;
    patterns << pattern;
    if (pattern.toLower() != pattern) patterns << pattern.toLower();
    if (pattern.toUpper() != pattern) patterns << pattern.toUpper();
  }
  QString name = ToQString(filter.name).trimmed();
  // For example, "3B文件(*.3b)" keeps only "3B文件", and the result is "3B文件 (*.3b *.3B)" in Qt's
  // "name (patterns)" form.
  if (name.contains('(')) name = name.left(name.indexOf('(')).trimmed();
  return QStringLiteral("%1 (%2)").arg(name, patterns.join(' '));
}

QStringList QtFiltersOf(const std::vector<FileFilter>& filters) {
  QStringList list;
  for (const FileFilter& filter : filters) list << QtFilterOf(filter);
  return list;
}

/// The picture of the drawing now in the document, framed in a square of kPreviewSide pixels.
QPixmap PreviewPicture(Document& doc) {
  // A separate, temporary editor on the same document renders the picture, so the caller's editor
  // is not used for it.
  Editor preview(doc);
  preview.view.firstPaintDone = true;
  OnSize(preview, ClientRect{0, 0, kPreviewSide - kOffscreenExtraWidth, kPreviewSide});
  // Frames the whole drawing in the preview's client rect.
  ShowAll(preview);
  QImage picture;
  RenderScene(BuildScene(preview), picture);
  return QPixmap::fromImage(picture);
}

std::vector<std::filesystem::path> PathsOf(const QStringList& files) {
  std::vector<std::filesystem::path> paths;
  // toStdString gives the UTF-8 bytes of each name.
  for (const QString& file : files) paths.emplace_back(file.toStdString());
  return paths;
}

}  // namespace

bool RunOpenFileDialog(QWidget* parent, Editor& editor, OpenFileRequest& request) {
  QFileDialog dialog(parent, ToQString(request.title));
  dialog.setObjectName("openFile");
  // Qt's own dialog is needed for its grid layout, to which the preview is added below.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(request.multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  dialog.setNameFilters(QtFiltersOf(request.filters));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("打开"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));

  auto* preview = new QLabel(&dialog);
  preview->setObjectName("preview");
  preview->setFixedSize(kPreviewSide, kPreviewSide);
  preview->setFrameShape(QFrame::Box);
  preview->setStyleSheet(QStringLiteral("background: black"));
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
  preview->setVisible(static_cast<bool>(request.selectionChanged));  // the DXF import shows no preview

  Document& doc = editor.doc;
  // The request's callback receives the one highlighted file. When it returns true, the document
  // is rendered as it now stands; otherwise, or without a callback, the preview is cleared.
  QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, [&](const QString& file) {
    const bool shown = request.selectionChanged && request.selectionChanged(PathsOf({file}));
    if (shown) preview->setPixmap(PreviewPicture(doc));
    else preview->clear();
  });
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // This runs whether the dialog was accepted or cancelled.
  RebuildAxes(editor);  // the preview framed its own view of the drawing
  if (!accepted) return false;
  request.selectedPaths = PathsOf(dialog.selectedFiles());
  // An accepted dialog with no selected file still yields false.
  return !request.selectedPaths.empty();
}

bool RunSaveAsDialog(QWidget* parent, SaveAsRequest& request) {
  QFileDialog dialog(parent, QStringLiteral("另存为"));
  dialog.setObjectName("saveAs");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // An overwrite prompt is shown only when overwritePrompt is set.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  dialog.setOption(QFileDialog::ReadOnly, false);
  const QStringList filters = QtFiltersOf(request.filters);
  dialog.setNameFilters(filters);
  // chosenType is 1-based, so 2 selects filters[1]. A value of 0 or one past the list leaves Qt's
  // default filter selected.
  if (request.chosenType >= 1 && request.chosenType <= filters.size())
    dialog.selectNameFilter(filters[request.chosenType - 1]);
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("保存"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  request.chosenPath = dialog.selectedFiles().front().toStdString();
  // If the selected filter is not in the list, indexOf gives -1 and chosenType becomes 0.
  request.chosenType = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

}  // namespace zantor
