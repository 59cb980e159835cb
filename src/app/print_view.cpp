// Printing: the page shows the picture that the view paints, scaled to fit the printable area.
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/czantor_view.h"
#include "app/main_frame.h"
#include "app/scene_painter.h"
#include "editor/scene_builder.h"

namespace zantor {

void PrintView(CMainFrame& frame, QPrinter& printer) {
  QImage picture;
  RenderScene(BuildScene(frame.EditorCore()), picture);
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  QSize size = picture.size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRect(page.topLeft(), size), picture);
}

void CMainFrame::PrintDrawing() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("打印"));
  if (dialog.exec() == QDialog::Accepted) PrintView(*this, printer);
}

}  // namespace zantor
