/*
 * Sets the default locale from the game's language and installs Qt's own translations for it where
 * they can be found.
 */
#include "ui/traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

void TraducirQt(QCoreApplication& aplicacion, const std::string& idioma)
{
    const QLocale locale =
        idioma.empty() ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale(QString::fromStdString(idioma));
    QLocale::setDefault(locale);
    // Qt's own texts are English already.
    if (locale.language() == QLocale::English)
        return;
    auto* traductor = new QTranslator(&aplicacion);
    // A translator that finds no qtbase file for the locale is deleted rather than installed, so
    // Qt's texts stay in English.
    if (traductor->load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        aplicacion.installTranslator(traductor);
    else
        delete traductor;
}
