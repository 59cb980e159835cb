/*
 * Loads Qt's own Chinese (zh_CN) qtbase translations from Qt's translations folder and installs
 * them into the application, whose object tree then owns the translator.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zantor {

QTranslator* InstallQtTranslations(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                        folder) ||
      !QCoreApplication::installTranslator(translator)) {
    // The translator was created as a child of the application, so it is deleted here on either
    // failure rather than being left unused until the application ends.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace zantor
