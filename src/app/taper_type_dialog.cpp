// "斜度类型": three buttons, each choosing the taper type and closing the dialog.
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/dialogs.h"
#include "cam/taper_contour.h"

namespace zantor {

// Each button writes its type into request.type and accepts the dialog. Closing the dialog any
// other way leaves request.type unchanged and returns false.
bool RunTaperTypeDialog(QWidget* parent, TaperTypeRequest& request) {
  QDialog dialog(parent);
  dialog.setObjectName("taperType");
  dialog.setWindowTitle(QStringLiteral("斜度类型"));
  auto* row = new QHBoxLayout(&dialog);
  for (TaperType type : {TaperType::AlongX, TaperType::AlongY, TaperType::Normal}) {
    auto* button = new QPushButton(QString::fromUtf8(TaperTypeText(static_cast<int32_t>(type))), &dialog);
    // Auto-default is off, so Enter does not press whichever button has focus.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &request, type] {
      request.type = static_cast<int32_t>(type);
      dialog.accept();
    });
    row->addWidget(button);
  }
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zantor
