// The "Hundredths in Tags" setting: read from the settings as the window is
// built, shown as the item's tick, written back when the item is chosen.

#include "editor/starts/startup.h"
#include "editor/tagprecisionsetting.h"
#include "localisation/language.h"
#include "tests/editor/test_textjobs_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

using lrc::TagPrecision;

Q_DECLARE_METATYPE(lrc::TagPrecision)

namespace {

const QString& App = localisation::SettingsApplication;
const QString& Section = localisation::SettingsSection;

} // namespace

class TestTagPrecisionSetting : public QObject {
    Q_OBJECT
private slots:
    void readAtTheStart_data();
    void readAtTheStart();
    void itemKeepsItForTheNextStart();
    void itemLastInTheFileMenu();
    void nudgeCaptionsNameTheStep();
};

void TestTagPrecisionSetting::readAtTheStart_data()
{
    QTest::addColumn<QString>("stored"); // "-": no value at all
    QTest::addColumn<TagPrecision>("precision");
    QTest::newRow("absent") << "-" << TagPrecision::Seconds;
    QTest::newRow("1") << "1" << TagPrecision::Hundredths;
    QTest::newRow("0") << "0" << TagPrecision::Seconds;
    QTest::newRow("empty") << "" << TagPrecision::Seconds;
    QTest::newRow("another word") << "yes" << TagPrecision::Seconds;
}

void TestTagPrecisionSetting::readAtTheStart()
{
    QFETCH(QString, stored);
    QFETCH(TagPrecision, precision);
    EditorDoubles doubles;
    if (stored != u"-")
        doubles.settings.save(App, Section, QStringLiteral("Hundredths"), stored);
    platform::LocalFileSystem files;
    EditorWindow w{doubles.services(files, QDir::tempPath())};
    QCOMPARE(w.state().tagPrecision, precision);
    QVERIFY(w.hundredthsAction->isCheckable());
    QCOMPARE(w.hundredthsAction->isChecked(), precision == TagPrecision::Hundredths);
    QVERIFY(w.hundredthsAction->isEnabled());
    // Reading writes nothing.
    QCOMPARE(doubles.settings.contains(App, Section, QStringLiteral("Hundredths")), stored != u"-");
}

// Chosen on and off: the state, the tick and the stored value follow each
// time, and a window built on the same settings starts as the last one
// was left. "Lang" is not touched.
void TestTagPrecisionSetting::itemKeepsItForTheNextStart()
{
    EditorDoubles doubles;
    platform::LocalFileSystem files;
    doubles.settings.save(App, Section, localisation::LangKey, QStringLiteral("Italian"));
    for (const bool on : {true, false, true}) {
        {
            EditorWindow w{doubles.services(files, QDir::tempPath())};
            QCOMPARE(w.hundredthsAction->isChecked(), !on);
            w.hundredthsAction->trigger();
            QCOMPARE(w.state().tagPrecision, on ? TagPrecision::Hundredths : TagPrecision::Seconds);
            QCOMPARE(w.hundredthsAction->isChecked(), on);
            QCOMPARE(doubles.settings.get(App, Section, QStringLiteral("Hundredths")),
                     on ? QStringLiteral("1") : QStringLiteral("0"));
        }
        EditorWindow again{doubles.services(files, QDir::tempPath())};
        QCOMPARE(again.state().tagPrecision, on ? TagPrecision::Hundredths : TagPrecision::Seconds);
        QCOMPARE(again.hundredthsAction->isChecked(), on);
    }
    QCOMPARE(doubles.settings.get(App, Section, localisation::LangKey), QStringLiteral("Italian"));
    // A store that refuses the value: the setting holds for this run.
    doubles.settings.refusing = true;
    EditorWindow w{doubles.services(files, QDir::tempPath())};
    w.hundredthsAction->trigger();
    QCOMPARE(w.state().tagPrecision, TagPrecision::Seconds);
    QVERIFY(!w.hundredthsAction->isChecked());
    QCOMPARE(doubles.settings.get(App, Section, QStringLiteral("Hundredths")), QStringLiteral("1"));
}

// The item stands in the File menu below the sync-mode keys, after a
// separator, and last in the text box's menu, under its caption in the
// desktop's language.
void TestTagPrecisionSetting::itemLastInTheFileMenu()
{
    EditorOnDoubles e;
    const QList<QAction*> file = e.w.fileMenu->actions();
    QCOMPARE(file.indexOf(e.w.hundredthsAction), file.indexOf(e.w.syncKeysMenu->menuAction()) + 2);
    QCOMPARE(e.w.textBox->menuExtras().constLast(), e.w.hundredthsAction);
    QCOMPARE(e.w.hundredthsAction->text(), QStringLiteral("H&undredths in Tags"));
    e.desktop.locale.lang = QLocale::Italian;
    applyCatalogueCaptions(e.w);
    QCOMPARE(e.w.hundredthsAction->text(), QStringLiteral("Centesimi nei Ta&g"));
}

// Alt+Up and Alt+Down move a tag a tenth of a second in hundredths: their
// items and the sync sign's tooltip say so, in either language.
void TestTagPrecisionSetting::nudgeCaptionsNameTheStep()
{
    EditorOnDoubles e;
    QAction* earlier = e.w.findChild<QAction*>(QStringLiteral("tagEarlierAction"));
    QAction* later = e.w.findChild<QAction*>(QStringLiteral("tagLaterAction"));
    QVERIFY(earlier && later);
    QCOMPARE(earlier->text(), QStringLiteral("Tag 1 s earlier\tAlt+Up"));
    e.w.hundredthsAction->trigger();
    QCOMPARE(earlier->text(), QStringLiteral("Tag 0.1 s earlier\tAlt+Up"));
    QCOMPARE(later->text(), QStringLiteral("Tag 0.1 s later\tAlt+Down"));
    QVERIFY(e.w.syncLabel->toolTip().contains(u"Alt+Up/Down tag \u00b10.1 s,"));
    e.desktop.locale.lang = QLocale::Italian;
    applyCatalogueCaptions(e.w);
    QCOMPARE(earlier->text(), QStringLiteral("Tag 0,1 s prima\tAlt+Su"));
    QVERIFY(e.w.syncLabel->toolTip().contains(u"Alt+Su/Gi\u00f9 tag \u00b10,1 s,"));
    e.w.hundredthsAction->trigger();
    QCOMPARE(later->text(), QStringLiteral("Tag 1 s dopo\tAlt+Gi\u00f9"));
    QVERIFY(e.w.syncLabel->toolTip().contains(u"tag \u00b11 s,"));
}

QTEST_MAIN(TestTagPrecisionSetting)
#include "test_tagprecisionsetting.moc"
