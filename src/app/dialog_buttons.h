// The push buttons of the desktop's dialogs.
#pragma once

#include <QPushButton>
#include <QString>

namespace zantor {

/// A button of `parent` named `name` (tests find it by that name) that does not become the default
/// button when it has the focus.
QPushButton* NewButton(QWidget& parent, const QString& name, const QString& text);

}  // namespace zantor
