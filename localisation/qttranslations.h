#pragma once

class QTranslator;

namespace platform {
class SettingsStore;
}

namespace localisation {

// Qt's own texts (the Yes and No of a question, the whole file dialog) in
// the language of the editor's messages, so that each dialog speaks one
// language: Italian, from the translations installed with Qt, while "Lang"
// is "Italian"; Qt's own English otherwise, whatever the desktop's
// language. Like a message, it reads "Lang" when a dialog is about to be
// shown: the program calls follow() then. Make it after the application
// object; it removes what it installed when it goes.
class QtTextsLanguage {
public:
    explicit QtTextsLanguage(const platform::SettingsStore& settings);
    QtTextsLanguage(const QtTextsLanguage&) = delete;
    QtTextsLanguage& operator=(const QtTextsLanguage&) = delete;
    ~QtTextsLanguage();

    // Reads "Lang" and installs or removes Qt's Italian texts to match.
    void follow();
    // Whether Qt's Italian texts are installed (false also where Qt has
    // none: the texts then stay English).
    [[nodiscard]] bool italian() const { return installed_; }

private:
    const platform::SettingsStore& settings_;
    QTranslator* italian_ = nullptr; // loaded when first needed
    bool installed_ = false;
};

} // namespace localisation
