// Printing: the page shows the picture that the view paints, scaled to fit the printable area.
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/dialogs.h"
#include "app/main_frame.h"
#include "app/scene_painter.h"
#include "editor/scene_builder.h"

namespace zantor {

void PrintView(Editor& editor, QPaintDevice& page) {
  QImage picture;
  RenderScene(BuildScene(editor), picture);
  QPainter painter(&page);
  const QRect area = painter.viewport();
  QSize size = picture.size();
  size.scale(area.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRect(area.topLeft(), size), picture);
}

bool RunPrintDialog(QWidget* parent, Editor& editor) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("打印"));
  if (dialog.exec() != QDialog::Accepted) return false;
  PrintView(editor, printer);
  return true;
}

}  // namespace zantor
