// Qt's own texts, the answers of a question and the file dialog, in the
// language of the editor's messages, whatever the desktop's language.
#include "localisation/language.h"
#include "localisation/qttranslations.h"
#include "platform/testing/fakes.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Registering QLocale::Language with the meta-type system lets it be a column of test data.
Q_DECLARE_METATYPE(QLocale::Language)

class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void messageLanguage_data();
    void messageLanguage();
};

void TestQtTranslations::messageLanguage_data()
{
    QTest::addColumn<QLocale::Language>("desktop");
    QTest::addColumn<QStringList>("langs"); // "Lang" at each dialog in turn, "" none
    QTest::addColumn<QStringList>("yes");   // the Yes button's caption at each
    QTest::addColumn<QString>("lookIn");    // the file dialog's folder label at the last
    // The Italian caption of the Yes button, "&Sì", written with an escape so the source stays
    // ASCII.
    const QString si = QStringLiteral("&S\u00ec");
    QTest::newRow("Italian") << QLocale::English << QStringList{"Italian"} << QStringList{si}
                             << "Cerca in:";
    // An empty Lang means English even when the desktop is Italian: the desktop's language never
    // picks Qt's texts.
    QTest::newRow("English on an Italian desktop")
        << QLocale::Italian << QStringList{""} << QStringList{"&Yes"} << "Look in:";
    QTest::newRow("another value on an Italian desktop")
        << QLocale::Italian << QStringList{"italian"} << QStringList{"&Yes"} << "Look in:";
    // Lang goes from absent to Italian, stays Italian, then is removed again; each step gets its
    // own Yes caption, and the file dialog at the end follows the last step, so it is English.
    QTest::newRow("changed while running, both ways")
        << QLocale::English << QStringList{"", "Italian", "Italian", ""}
        << QStringList{"&Yes", si, si, "&Yes"} << "Look in:";
}

void TestQtTranslations::messageLanguage()
{
    QFETCH(QLocale::Language, desktop);
    QFETCH(QStringList, langs);
    QFETCH(QStringList, yes);
    QFETCH(QString, lookIn);
    // The desktop locale becomes the default, so each row shows that Qt's texts follow Lang and
    // not the desktop.
    QLocale::setDefault(QLocale(desktop));
    platform::testing::MemorySettingsStore settings;
    localisation::QtTextsLanguage qtTexts(settings);

    QStringList captions;
    for (const QString& lang : langs) {
        using namespace localisation;
        // An empty entry removes the key rather than storing an empty value.
        if (lang.isEmpty())
            settings.remove(SettingsApplication, SettingsSection, LangKey);
        else
            settings.save(SettingsApplication, SettingsSection, LangKey, lang);
        // follow() runs after each settings change and before the box is made, so the box is built
        // in the language just set.
        qtTexts.follow();
        QMessageBox box(QMessageBox::NoIcon, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        captions << box.button(QMessageBox::Yes)->text();
        // No keeps its English caption in every row, Italian included; only Yes tells the
        // languages apart.
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&No"));
    }
    QCOMPARE(captions, yes);
    QFileDialog dialog;
    // Qt's own widget dialog has a child label named lookInLabel, which is what the test reads.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), lookIn);
}

QTEST_MAIN(TestQtTranslations)
#include "test_qttranslations.moc"
