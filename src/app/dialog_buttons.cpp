/*
 * Makes a named push button owned by its parent that does not take over Enter when it gets the
 * focus.
 */
#include "app/dialog_buttons.h"

namespace zantor {

QPushButton* NewButton(QWidget& parent, const QString& name, const QString& text) {
  auto* button = new QPushButton(text, &parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace zantor
