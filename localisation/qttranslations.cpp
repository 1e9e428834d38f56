/*
 * Keeps Qt's Italian translator installed in the application exactly while messageLanguage reads
 * Italian from the settings. It loads the translator from Qt's translations folder on the first
 * switch to Italian and keeps it loaded afterwards, so later switches only install or remove it.
 * The destructor removes it and deletes it.
 */
#include "localisation/qttranslations.h"

#include "localisation/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace localisation {

QtTextsLanguage::QtTextsLanguage(const platform::SettingsStore& settings) : settings_{settings} {}

QtTextsLanguage::~QtTextsLanguage()
{
    if (installed_)
        QCoreApplication::removeTranslator(italian_);
    delete italian_;
}

void QtTextsLanguage::follow()
{
    const bool wanted = messageLanguage(settings_) == MessageLanguage::Italian;
    if (wanted == installed_)
        return;
    if (!wanted) {
        QCoreApplication::removeTranslator(italian_);
        installed_ = false;
        return;
    }
    if (!italian_) {
        // One small file, mapped rather than read: "qtbase_it.qm".
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"),
                              QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return; // Qt has no Italian here: its texts stay English
        italian_ = translator.release();
    }
    // installed_ takes installTranslator's answer, so if Qt refuses the translator, italian()
    // stays false and the next follow() tries to install it again.
    installed_ = QCoreApplication::installTranslator(italian_);
}

} // namespace localisation
