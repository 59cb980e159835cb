// Qt's own texts in Chinese: the buttons, labels and menus of the file and print dialogs and of the
// standard buttons come from Qt, not from the program, and follow the translations loaded here.
#pragma once

class QCoreApplication;
class QTranslator;

namespace zantor {

/// Loads Qt's Chinese translations (qtbase_zh_CN from Qt's translations folder) into the application.
/// Returns the installed translator, owned by the application, or null when they are not installed
/// (the dialogs then keep Qt's English texts).
QTranslator* InstallQtTranslations(QCoreApplication& app);

}  // namespace zantor
