/*
 * Tests how the message language is read from saved settings and how two-language texts are chosen
 * from it. MemorySettingsStore holds the settings in memory; setLang writes the Lang key under
 * Songlade/Settings for each data row. The tests then check messageLanguage, twoLanguageMessage,
 * pick and bufferedMessage against that store. A missing or empty value means English, exactly
 * "Italian" means Italian, and any other value means Neither. Under Neither a two-language text
 * comes out empty.
 */
#include "localisation/language.h"
#include "platform/testing/fakes.h"

#include <QTest>

using localisation::Bilingual;
using localisation::MessageLanguage;
using platform::Message;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::testing::MemorySettingsStore;

// Registered so MessageLanguage can be a data column.
Q_DECLARE_METATYPE(MessageLanguage)

namespace {

// The application, section and key the language is read from; otherSettingsDoNotCount shows that a
// change to any one of them, even in case, is ignored.
const QString App = QStringLiteral("Songlade");
const QString Section = QStringLiteral("Settings");
const QString Lang = QStringLiteral("Lang");

// "absent" leaves the key out; every other value is stored as it is.
void setLang(MemorySettingsStore& settings, const QString& value)
{
    // An empty string is still saved, so the "absent" and "empty" rows test different cases that
    // both give English.
    if (value != u"absent")
        settings.save(App, Section, Lang, value);
}

void addLangRows()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<MessageLanguage>("language");
    QTest::newRow("absent") << "absent" << MessageLanguage::English;
    QTest::newRow("empty") << "" << MessageLanguage::English;
    QTest::newRow("Italian") << "Italian" << MessageLanguage::Italian;
    // Matching is exact: a change of case, a trailing space, the English name or "Italiano" all
    // give Neither rather than a language.
    QTest::newRow("italian") << "italian" << MessageLanguage::Neither;
    QTest::newRow("ITALIAN") << "ITALIAN" << MessageLanguage::Neither;
    QTest::newRow("Italian with space") << "Italian " << MessageLanguage::Neither;
    QTest::newRow("English") << "English" << MessageLanguage::Neither;
    QTest::newRow("Italiano") << "Italiano" << MessageLanguage::Neither;
}

// English text first, Italian second; Text and Title supply both halves of each message.
const Bilingual Text{QStringLiteral("File not found"), QStringLiteral("File non trovato")};
const Bilingual Title{QStringLiteral("Error"), QStringLiteral("Errore")};

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void rule_data() { addLangRows(); }
    void rule();
    void otherSettingsDoNotCount();
    void readAtEachCall();
    void message_data();
    void message();
    void fixedTexts_data();
    void fixedTexts();
    void bufferedMessage_data();
    void bufferedMessage();
};

void TestLanguage::rule()
{
    QFETCH(QString, lang);
    QFETCH(MessageLanguage, language);
    MemorySettingsStore settings;
    setLang(settings, lang);
    QCOMPARE(localisation::messageLanguage(settings), language);
}

// Only application "Songlade", section "Settings" holds the language.
void TestLanguage::otherSettingsDoNotCount()
{
    MemorySettingsStore settings;
    // Each save misses the real place by one part only: the application, the section, or the case
    // of the key.
    settings.save(QStringLiteral("Other"), Section, Lang, QStringLiteral("Italian"));
    settings.save(App, QStringLiteral("Other"), Lang, QStringLiteral("Italian"));
    settings.save(App, Section, QStringLiteral("lang"), QStringLiteral("Italian"));
    QCOMPARE(localisation::messageLanguage(settings), MessageLanguage::English);
}

// Nothing is remembered between messages: a change shows in the next one.
void TestLanguage::readAtEachCall()
{
    MemorySettingsStore settings;
    // The lambda captures the store by reference, so each call reads the setting as it stands at
    // that moment.
    const auto text = [&] {
        return localisation::twoLanguageMessage(settings, Text, Title, MessageIcon::Error).text;
    };
    QCOMPARE(text(), "File not found");
    settings.save(App, Section, Lang, QStringLiteral("Italian"));
    QCOMPARE(text(), "File non trovato");
    // remove returns true only when the key existed; it was saved two lines earlier.
    QVERIFY(settings.remove(App, Section, Lang));
    QCOMPARE(text(), "File not found");
}

void TestLanguage::message_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("absent") << "absent"
                            << "File not found"
                            << "Error";
    QTest::newRow("empty") << ""
                           << "File not found"
                           << "Error";
    QTest::newRow("Italian") << "Italian"
                             << "File non trovato"
                             << "Errore";
    QTest::newRow("italian") << "italian"
                             << ""
                             << "";
}

void TestLanguage::message()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QFETCH(QString, title);
    MemorySettingsStore settings;
    setLang(settings, lang);
    // Icon and buttons stay whatever the language.
    const Message expected{text, title, MessageIcon::Warning, MessageButtons::YesNo};
    // The same store must give the same choice through the message and through pick; for "italian"
    // both give an empty string.
    QCOMPARE(localisation::twoLanguageMessage(settings, Text, Title, MessageIcon::Warning,
                                              MessageButtons::YesNo),
             expected);
    QCOMPARE(
        localisation::pick(localisation::messageLanguage(settings), Text.english, Text.italian),
        text);
}

// A one-language title stays under every setting; so does a one-language
// text.
void TestLanguage::fixedTexts_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::newRow("absent") << "absent"
                            << "File not found";
    QTest::newRow("Italian") << "Italian"
                             << "File non trovato";
    QTest::newRow("other") << "Deutsch"
                           << "";
}

void TestLanguage::fixedTexts()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    MemorySettingsStore settings;
    setLang(settings, lang);

    // Built from one string, this title reads "Songlade" under every setting, even "Deutsch",
    // where the two-language text is empty.
    const Bilingual fixedTitle{QStringLiteral("Songlade")};
    const Message withFixedTitle =
        localisation::twoLanguageMessage(settings, Text, fixedTitle, MessageIcon::Error);
    QCOMPARE(withFixedTitle.text, text);
    QCOMPARE(withFixedTitle.title, "Songlade");

    const Bilingual fixedText{QStringLiteral("Welcome")};
    // A one-language text stays "Welcome" under every setting, including Neither.
    QCOMPARE(localisation::twoLanguageMessage(settings, fixedText, Title, MessageIcon::None).text,
             "Welcome");
}

void TestLanguage::bufferedMessage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("absent") << "absent"
                            << "File not found"
                            << "Error";
    QTest::newRow("empty") << ""
                           << "File not found"
                           << "Error";
    QTest::newRow("Italian") << "Italian"
                             << "File non trovato"
                             << "Errore";
    // The buffer was not rewritten, so what it held is shown.
    QTest::newRow("italian") << "italian"
                             << "[00:00]Old line\r\n"
                             << "";
}

void TestLanguage::bufferedMessage()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QFETCH(QString, title);
    MemorySettingsStore settings;
    setLang(settings, lang);
    // No buttons are passed to bufferedMessage below, yet Ok is expected, so Ok is what it uses
    // without them.
    const Message expected{text, title, MessageIcon::Error, MessageButtons::Ok};
    QCOMPARE(localisation::bufferedMessage(settings, Text, QStringLiteral("[00:00]Old line\r\n"),
                                           Title, MessageIcon::Error),
             expected);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
