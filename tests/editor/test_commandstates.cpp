// The named transitions of the editor's enabled states. Each row starts
// from every control enabled ("all") or every control disabled ("none"), so
// the controls that change show what a transition switches on and off, and
// that it leaves every other control alone.

#include "editor/commandstates.h"

#include <QStringList>
#include <QTest>

using namespace editor;

// Registers the three enum types with Qt's metatype system so that QTest::addColumn and QFETCH can
// carry them as columns of the data tables below.
Q_DECLARE_METATYPE(LockedJob)
Q_DECLARE_METATYPE(AutoCheckEnd)
Q_DECLARE_METATYPE(TemplateText)

namespace {

// Builds a row's starting states: "all" switches on each Control from index 0 to ControlCount - 1
// one at a time through with(); any other name, "none" included, returns the default-constructed
// states, which these tests take as every control disabled.
Enablement start(const QString& name)
{
    Enablement states;
    if (name == u"all") {
        for (int i = 0; i < ControlCount; ++i)
            states = states.with({Control(i)});
    }
    return states;
}

// The names of the controls whose state differs between the two.
QStringList changed(const Enablement& before, const Enablement& after)
{
    // Names are added in Control index order, not in the order a transition touched them, which is
    // why every expected list goes through sorted().
    QStringList names;
    for (int i = 0; i < ControlCount; ++i) {
        // A control counts as changed whichever way it flipped, so one list covers controls
        // switched on and controls switched off.
        if (before[Control(i)] != after[Control(i)])
            names << controlName(Control(i));
    }
    return names;
}

// Splits a space-separated list into names; SkipEmptyParts means doubled spaces give no empty
// names, and an empty list string gives an empty list.
QStringList split(const char* names)
{
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

// The buttons a job locks and the controls its end gives back.
constexpr const char* Buttons =
    "saveButton openButton exitButton newButton attachButton transferButton infoButton "
    "clearButton testButton recognizeButton minimizeButton languageButton";
// Buttons without transferButton and testButton: ten of its twelve names.
constexpr const char* AfterJob =
    "saveButton openButton exitButton newButton attachButton infoButton clearButton "
    "recognizeButton minimizeButton languageButton";
// What the change rule switches off, and what follows the text.
constexpr const char* ChangeOff =
    "attachButton transferButton testButton recognizeButton transferAction testAction";
// Shares no name with ChangeOff, so joining the two gives eleven names, as in the rows for an
// empty text reached from all.
constexpr const char* FollowText =
    "saveButton autoCheckButton saveAction attachAction recognizeAction";

// Names that match no control's name are left out of the result, and the kept ones follow
// Control's index order.
QStringList sorted(QStringList names)
{
    // In Control's order, as changed() lists them.
    QStringList out;
    for (int i = 0; i < ControlCount; ++i) {
        if (names.contains(controlName(Control(i))))
            out << controlName(Control(i));
    }
    return out;
}

// Duplicates are dropped before sorting: in join({AfterJob, "textBox", FollowText}) saveButton
// appears in both lists but is expected once, as changed() can list it only once.
QStringList join(std::initializer_list<const char*> lists)
{
    QStringList names;
    for (const char* list : lists)
        names += split(list);
    names.removeDuplicates();
    return sorted(names);
}

} // namespace

// Each transition has a data table whose rows give a start ("all" or "none"), the transition's
// inputs and the expected changed names; the test compares changed(start, transition(start)) with
// those names.
class TestCommandStates : public QObject {
    Q_OBJECT
private slots:
    void startStates();
    void names();
    void lockedForJob_data();
    void lockedForJob();
    void afterTextChange_data();
    void afterTextChange();
    void afterAutoCheck_data();
    void afterAutoCheck();
    void afterScan_data();
    void afterScan();
    void afterNew_data();
    void afterNew();
    void afterOpen_data();
    void afterOpen();
    void otherTransitions_data();
    void otherTransitions();
    void afterAttach_data();
    void afterAttach();
    void afterCommandLineOpen_data();
    void afterCommandLineOpen();
    void afterSyncMode_data();
    void afterSyncMode();
};

// From all-disabled, initialStates switches on exactly these buttons, the text box, six actions
// and the file menu; every other control, Save and AutoCheck among them, stays disabled.
void TestCommandStates::startStates()
{
    QCOMPARE(
        changed(start(QStringLiteral("none")), initialStates()),
        join({"openButton exitButton newButton infoButton clearButton minimizeButton "
              "languageButton textBox",
              "newAction openAction clearAction minimizeAction infoAction exitAction fileMenu"}));
}

// The last check shows that toString lists each control as its name followed by + or -, in Control
// order, with Save first and Open second; section(u' ', 0, 1) keeps the first two space-separated
// fields.
void TestCommandStates::names()
{
    QCOMPARE(controlName(Control::Save), QStringLiteral("saveButton"));
    QCOMPARE(controlName(Control::Language), QStringLiteral("languageButton"));
    QCOMPARE(controlName(Control::AutoCheck), QStringLiteral("autoCheckButton"));
    QCOMPARE(controlName(Control::MinimizeItem), QStringLiteral("minimizeAction"));
    QCOMPARE(controlName(Control::FileMenu), QStringLiteral("fileMenu"));
    QCOMPARE(start(QStringLiteral("none")).with({Control::Open}, {}).toString().section(u' ', 0, 1),
             QStringLiteral("saveButton- openButton+"));
}

// From all, every row switches off all twelve Buttons and the text box; only the AutoCheck job
// leaves autoCheckButton enabled. The last row shows that locking for Recognize from all-disabled
// switches nothing on.
void TestCommandStates::lockedForJob_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<LockedJob>("job");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("AutoCheck: the toggle stays")
        << "all" << LockedJob::AutoCheck << join({Buttons, "textBox"});
    QTest::newRow("AutoCheck's result: the toggle too")
        << "all" << LockedJob::AutoCheckResult << join({Buttons, "autoCheckButton textBox"});
    QTest::newRow("Recognize") << "all" << LockedJob::Recognize
                               << join({Buttons, "autoCheckButton textBox"});
    QTest::newRow("Open's read") << "all" << LockedJob::Open
                                 << join({Buttons, "autoCheckButton textBox"});
    QTest::newRow("nothing to lock") << "none" << LockedJob::Recognize << QStringList{};
}

void TestCommandStates::lockedForJob()
{
    QFETCH(QString, from);
    QFETCH(LockedJob, job);
    QFETCH(QStringList, changes);
    // start(from) is called twice and gives equal states each time, so the transition works on one
    // copy and the comparison uses the other.
    QCOMPARE(changed(start(from), editor::lockedForJob(start(from), job)), changes);
}

// Text switches FollowText on and ChangeOff off; empty text switches both sets off, so from none
// an empty text changes nothing.
void TestCommandStates::afterTextChange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("textNotEmpty");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("text, from all") << "all" << true << join({ChangeOff});
    QTest::newRow("text, from none") << "none" << true << join({FollowText});
    QTest::newRow("empty, from all") << "all" << false << join({ChangeOff, FollowText});
    QTest::newRow("empty, from none") << "none" << false << QStringList{};
}

void TestCommandStates::afterTextChange()
{
    QFETCH(QString, from);
    QFETCH(bool, textNotEmpty);
    QFETCH(QStringList, changes);
    QCOMPARE(changed(start(from), editor::afterTextChange(start(from), textNotEmpty)), changes);
}

// Finished from all switches only Test and Transfer off and keeps Attach and Recognize, unlike
// ChangeOff; from none, autoCheckButton comes on through FollowText.
void TestCommandStates::afterAutoCheck_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<AutoCheckEnd>("end");
    QTest::addColumn<QStringList>("changes");
    // A finished run: the change rule for the result, then every button
    // but Test and Transfer.
    QTest::newRow("finished, from all")
        << "all" << AutoCheckEnd::Finished
        << join({"transferButton testButton transferAction testAction"});
    QTest::newRow("finished, from none")
        << "none" << AutoCheckEnd::Finished << join({AfterJob, "textBox", FollowText});
    // A cancel gives back what AutoCheck locked, but Attach and Recognize.
    QTest::newRow("cancelled, from all") << "all" << AutoCheckEnd::Cancelled << QStringList{};
    // Cancelled and refused enable the same controls from none; they differ only from all, where a
    // refusal switches Attach and Recognize off and a cancel leaves everything as it was.
    QTest::newRow("cancelled, from none")
        << "none" << AutoCheckEnd::Cancelled
        << join({"saveButton openButton exitButton newButton infoButton clearButton minimizeButton "
                 "languageButton "
                 "textBox"});
    QTest::newRow("refused, from all")
        << "all" << AutoCheckEnd::Refused << join({"attachButton recognizeButton"});
    QTest::newRow("refused, from none")
        << "none" << AutoCheckEnd::Refused
        << join({"saveButton openButton exitButton newButton infoButton clearButton minimizeButton "
                 "languageButton "
                 "textBox"});
}

void TestCommandStates::afterAutoCheck()
{
    QFETCH(QString, from);
    QFETCH(AutoCheckEnd, end);
    QFETCH(QStringList, changes);
    // Every row passes true as the third argument.
    QCOMPARE(changed(start(from), editor::afterAutoCheck(start(from), end, true)), changes);
}

// Only a completed scan that is no demonstration and has audio attached opens Test and Transfer;
// every other end that is no demonstration enables the unlocked set, and a demonstration changes
// nothing.
void TestCommandStates::afterScan_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<bool>("demonstration");
    QTest::addColumn<bool>("songAttached");
    QTest::addColumn<QStringList>("changes");
    // AfterJob plus autoCheckButton and textBox gives twelve names; opened adds the two Test and
    // Transfer buttons and their two actions, sixteen in all.
    const QStringList unlocked = join({AfterJob, "autoCheckButton textBox"});
    const QStringList opened = join(
        {AfterJob, "autoCheckButton textBox transferButton testButton transferAction testAction"});
    QTest::newRow("completed, audio attached") << "none" << true << false << true << opened;
    QTest::newRow("completed, no audio") << "none" << true << false << false << unlocked;
    QTest::newRow("refused, audio attached") << "none" << false << false << true << unlocked;
    QTest::newRow("refused, no audio") << "none" << false << false << false << unlocked;
    QTest::newRow("completed, demonstration") << "none" << true << true << true << QStringList{};
    QTest::newRow("refused, demonstration") << "none" << false << true << false << QStringList{};
    // From all nothing changes in either case, so a scan's end switches no control off, Test and
    // Transfer included.
    QTest::newRow("completed, from all") << "all" << true << false << true << QStringList{};
    QTest::newRow("refused, from all: Test and Transfer stay")
        << "all" << false << false << false << QStringList{};
}

void TestCommandStates::afterScan()
{
    QFETCH(QString, from);
    QFETCH(bool, completed);
    QFETCH(bool, demonstration);
    QFETCH(bool, songAttached);
    QFETCH(QStringList, changes);
    // The three flags go in as a brace list in the order completed, demonstration, songAttached,
    // the order the column declarations follow.
    QCOMPARE(changed(start(from),
                     editor::afterScan(start(from), {completed, demonstration, songAttached})),
             changes);
}

// A template with text acts like a text change with text, and an empty template like empty text.
// When no template was read, only saveButton and attachButton come on from none, and from all they
// are the two of ChangeOff and FollowText that stay on: the nine expected names are the other nine
// of those eleven.
void TestCommandStates::afterNew_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<TemplateText>("found");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("template read, from none")
        << "none" << TemplateText::NotEmpty << join({FollowText});
    QTest::newRow("template read, from all")
        << "all" << TemplateText::NotEmpty << join({ChangeOff});
    // Save and Attach over an empty editor.
    QTest::newRow("no template, from none")
        << "none" << TemplateText::NotRead << join({"saveButton attachButton"});
    QTest::newRow("no template, from all")
        << "all" << TemplateText::NotRead
        << join({"autoCheckButton saveAction attachAction recognizeAction transferButton "
                 "testButton recognizeButton transferAction testAction"});
    QTest::newRow("empty template, from none") << "none" << TemplateText::Empty << QStringList{};
    QTest::newRow("empty template, from all")
        << "all" << TemplateText::Empty << join({ChangeOff, FollowText});
}

void TestCommandStates::afterNew()
{
    QFETCH(QString, from);
    QFETCH(TemplateText, found);
    QFETCH(QStringList, changes);
    QCOMPARE(changed(start(from), editor::afterNew(start(from), found)), changes);
}

// Opening from none enables FollowText plus the Attach and Recognize buttons; from all only Test
// and Transfer go off, so Attach and Recognize keep their state, unlike under ChangeOff.
void TestCommandStates::afterOpen_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("textNotEmpty");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("from none") << "none" << true
                               << join({FollowText, "attachButton recognizeButton"});
    QTest::newRow("from all") << "all" << true
                              << join({"transferButton testButton transferAction testAction"});
    // An empty file still leaves Save, Attach and Recognize enabled.
    QTest::newRow("empty file, from all")
        << "all" << false
        << join({"autoCheckButton transferButton testButton transferAction testAction"});
}

void TestCommandStates::afterOpen()
{
    QFETCH(QString, from);
    QFETCH(bool, textNotEmpty);
    QFETCH(QStringList, changes);
    QCOMPARE(changed(start(from), editor::afterOpen(start(from), textNotEmpty)), changes);
}

// The transitions that depend on nothing but the states before.
void TestCommandStates::otherTransitions_data()
{
    QTest::addColumn<QString>("transition");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("Clear, from all") << "clear"
                                     << "all" << join({ChangeOff, FollowText});
    QTest::newRow("Clear, from none") << "clear"
                                      << "none" << QStringList{};
    // Opening Test or Transfer switches off only their two actions, and closing switches on only
    // those two; the buttons are not touched either way.
    QTest::newRow("test or transfer opens") << "away"
                                            << "all" << join({"transferAction testAction"});
    QTest::newRow("test or transfer opens, from none") << "away"
                                                       << "none" << QStringList{};
    QTest::newRow("test or transfer closes") << "back"
                                             << "none" << join({"transferAction testAction"});
    QTest::newRow("test or transfer closes, from all") << "back"
                                                       << "all" << QStringList{};
    // The demonstration's end from none enables initialStates' buttons, the text box and the file
    // menu, but none of the six actions initialStates switches on.
    QTest::newRow("end of the demonstration, from none")
        << "demonstration"
        << "none"
        << join({"openButton exitButton newButton infoButton clearButton minimizeButton "
                 "languageButton textBox "
                 "fileMenu"});
    QTest::newRow("end of the demonstration, from all") << "demonstration"
                                                        << "all" << join({ChangeOff, FollowText});
    // The demonstration's start leaves autoCheckButton and every action enabled while it disables
    // the twelve Buttons, the text box and the file menu.
    QTest::newRow("the demonstration starts") << "demonstration starts"
                                              << "all" << join({Buttons, "textBox fileMenu"});
    QTest::newRow("the demonstration starts, from none") << "demonstration starts"
                                                         << "none" << QStringList{};
}

void TestCommandStates::otherTransitions()
{
    QFETCH(QString, transition);
    QFETCH(QString, from);
    QFETCH(QStringList, changes);
    const Enablement before = start(from);
    Enablement after;
    // Any key not matched below, "demonstration" included, runs afterDemonstration; that is how
    // the rows of the demonstration's end reach it.
    if (transition == u"clear")
        after = afterClear(before);
    else if (transition == u"away")
        after = whileTestOrTransferOpen(before);
    else if (transition == u"back")
        after = afterTestOrTransferCloses(before);
    else if (transition == u"demonstration starts")
        after = forDemonstration(before);
    else
        after = afterDemonstration(before);
    QCOMPARE(changed(before, after), changes);
}

void TestCommandStates::afterAttach_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<QStringList>("changes");
    // A recognised attachment enables Test and Transfer and their actions; an unrecognised one
    // switches nothing on from none and nothing off from all.
    QTest::newRow("recognised") << "none" << true
                                << join({"transferButton testButton transferAction testAction"});
    QTest::newRow("not recognised") << "none" << false << QStringList{};
    QTest::newRow("not recognised, from all: nothing goes") << "all" << false << QStringList{};
}

void TestCommandStates::afterAttach()
{
    QFETCH(QString, from);
    QFETCH(bool, recognised);
    QFETCH(QStringList, changes);
    QCOMPARE(changed(start(from), editor::afterAttach(start(from), recognised)), changes);
}

// When the file was read, the outcome follows the text like afterTextChange; when it was not, the
// outcome matches afterNew with no template read.
void TestCommandStates::afterCommandLineOpen_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("textNotEmpty");
    QTest::addColumn<QStringList>("changes");
    // Save and Attach come on; the change rule takes Attach away again.
    QTest::newRow("text read, from none")
        << "none" << true << true
        << join({"saveButton autoCheckButton saveAction attachAction recognizeAction"});
    QTest::newRow("text read, from all") << "all" << true << true << join({ChangeOff});
    QTest::newRow("empty file, from all")
        << "all" << true << false << join({ChangeOff, FollowText});
    // The lyric file could not be read: Save and Attach stay on.
    QTest::newRow("not read, from none")
        << "none" << false << false << join({"saveButton attachButton"});
    QTest::newRow("not read, from all") << "all" << false << false << QStringList{};
}

void TestCommandStates::afterCommandLineOpen()
{
    QFETCH(QString, from);
    QFETCH(bool, read);
    QFETCH(bool, textNotEmpty);
    QFETCH(QStringList, changes);
    QCOMPARE(changed(start(from), editor::afterCommandLineOpen(start(from), read, textNotEmpty)),
             changes);
}

// The second argument is the states when the sync mode began; only the Attach and Recognize
// buttons are taken from it. The last row shows they are not switched off when they were off at
// the start, so the transition only switches them back on.
void TestCommandStates::afterSyncMode_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QStringList>("changes");
    // The stamps ran the change rule: Attach and Recognize come back as
    // they were when the mode began, and nothing else changes.
    QTest::newRow("both were on") << "none"
                                  << "all" << join({"attachButton recognizeButton"});
    QTest::newRow("both were off") << "none"
                                   << "none" << QStringList{};
    QTest::newRow("still on") << "all"
                              << "none" << QStringList{};
}

void TestCommandStates::afterSyncMode()
{
    QFETCH(QString, from);
    QFETCH(QString, atStart);
    QFETCH(QStringList, changes);
    // Both the current states and the states at the mode's start are built by start(), so each row
    // can only give all-enabled or all-disabled for either.
    QCOMPARE(changed(start(from), editor::afterSyncMode(start(from), start(atStart))), changes);
}

// The tests run without a QApplication object, as they only build and compare Enablement values
// and never create a widget.
QTEST_APPLESS_MAIN(TestCommandStates)
#include "test_commandstates.moc"
