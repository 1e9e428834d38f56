// The two user guides the Info box sends the user to: they lie beside the
// program, and each explains every command in its language, the LRC line,
// the forms LRC AutoCheck reads, the backups and the settings.
#include "editor/documents/messages.h"
#include "localisation/catalogue.h"
#include "localisation/songcaptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

using localisation::CatalogueLanguage;

Q_DECLARE_METATYPE(CatalogueLanguage)

class TestUserGuide : public QObject {
    Q_OBJECT
private slots:
    void guide_data();
    void guide();
    void infoBoxNamesThem();
};

void TestUserGuide::guide_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<CatalogueLanguage>("language");
    QTest::addColumn<QStringList>("mentions");
    QTest::newRow("English") << "README.TXT" << CatalogueLanguage::English
                             << QStringList{"LRC AutoCheck",
                                            "tmp000.lrc",
                                            "Songlade.ini",
                                            "Normal.lrcm",
                                            "Escape",
                                            "F5",
                                            "F6 / F7",
                                            "F8",
                                            "Alt+Up / Alt+Down",
                                            "Ctrl+Z",
                                            "[offset:+500]",
                                            "Tag not read, left as text"};
    QTest::newRow("Italian") << "LEGGIMI.TXT" << CatalogueLanguage::Italian
                             << QStringList{"LRC AutoCheck",
                                            "tmp000.lrc",
                                            "Songlade.ini",
                                            "Normal.lrcm",
                                            "Esc",
                                            "F5",
                                            "F6 / F7",
                                            "F8",
                                            "Alt+Su / Alt+Giù",
                                            "Ctrl+Z",
                                            "[offset:+500]",
                                            "Tag non letto, lasciato come testo"};
}

void TestUserGuide::guide()
{
    QFETCH(QString, name);
    QFETCH(CatalogueLanguage, language);
    QFETCH(QStringList, mentions);
    // Tests are built into the programs' folder.
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(file.readAll());
    QVERIFY(!utf8.hasError());

    // Every button of the command column has its paragraph, under the
    // caption the user sees in that language.
    for (int id = 1; id <= 12; ++id) {
        const QString caption = localisation::catalogueText(localisation::Caption(id), language);
        const QRegularExpression paragraph(u"(^|\\n)"_qs + QRegularExpression::escape(caption)
                                           + u"[ (]"_qs);
        QVERIFY2(text.contains(paragraph), qPrintable(caption));
    }
    // An example of the LRC line.
    QVERIFY(text.contains(QRegularExpression(u"\\n\\s*\\[\\d\\d:\\d\\d\\]\\S"_qs)));
    for (const QString& mention : mentions)
        QVERIFY2(text.contains(mention), qPrintable(mention));
    // The tag setting, under its menu item's caption.
    const QString setting =
        localisation::songCaption(localisation::SongCaption::HundredthsItem, language).remove(u'&');
    QVERIFY2(text.contains(u'"' + setting + u'"'), qPrintable(setting));
}

void TestUserGuide::infoBoxNamesThem()
{
    const QString info = editor_messages::about().text;
    QVERIFY(info.contains(u"README.TXT"_qs));
    QVERIFY(info.contains(u"LEGGIMI.TXT"_qs));
}

QTEST_GUILESS_MAIN(TestUserGuide)
#include "test_userguide.moc"
