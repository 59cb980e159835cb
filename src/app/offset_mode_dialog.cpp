// "偏移操作模式": the offset command's choice between the picked entity ("偏移图素") and its whole contour
// ("偏移轮廓"). The keys D and K choose and close at once, as on the command line.
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/dialogs.h"
#include "editor/editing_commands.h"

namespace zantor {

// Shows a modal choice between offsetting the picked entity and offsetting its whole contour, and
// writes the answer into `request.wholeContour`. The radio button that matches the request's
// current value starts out checked. Pressing D or K checks entity or contour and accepts at once,
// so the request is written the same way as through OK. Cancelling or closing returns false and
// leaves the request unchanged. All widgets are children of the stack-held dialog, and the lambdas
// capture it by reference; this works because they only run inside `exec()`.
bool RunOffsetModeDialog(QWidget* parent, OffsetModeRequest& request) {
  QDialog dialog(parent);
  dialog.setObjectName("offsetMode");
  dialog.setWindowTitle(QStringLiteral("偏移操作模式"));
  auto* entity = new QRadioButton(QStringLiteral("偏移图素"), &dialog);
  auto* contour = new QRadioButton(QStringLiteral("偏移轮廓"), &dialog);
  entity->setObjectName("entity");
  contour->setObjectName("contour");
  (request.wholeContour ? contour : entity)->setChecked(true);
  for (const auto& [key, choice] : {std::pair{Qt::Key_D, entity}, std::pair{Qt::Key_K, contour}})
    QObject::connect(new QShortcut(QKeySequence(key), &dialog), &QShortcut::activated, &dialog, [&dialog, choice] {
      choice->setChecked(true);
      dialog.accept();
    });

  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("ok");
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName("cancel");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(entity);
  layout->addWidget(contour);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  request.wholeContour = contour->isChecked();
  return true;
}

}  // namespace zantor
