#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

namespace localisation {

// Qt's own texts (the Yes and No of a question, the whole file dialog) in
// the language of the given locale, from the translations installed with
// Qt. Returns the translator it installed (owned by app), or nullptr when
// Qt has no translation for that language: the texts then stay English.
// The program's own captions and messages follow "Lang", not this.
QTranslator* installQtTranslations(QCoreApplication& app, const QLocale& locale);

} // namespace localisation
