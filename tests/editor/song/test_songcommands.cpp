// The song commands' keys and enabled states.

#include "editor/song/songcommands.h"
#include "player/transportrules.h"

#include <QTest>

#include <algorithm>
#include <iterator>

using editor::SongCommand;
using player::TransportState;

// Checks the editor's song-command rules as plain functions: which key gives which command in and
// out of sync mode, each menu item's text in English and Italian, which commands are enabled for a
// transport state and the editor's facts, and the speed cycle. Each check is a Qt data-driven
// pair: the _data slot adds named rows, and the slot of the same name fetches each row and
// compares it with the library's answer. Enabled states are turned into one space-separated string
// of command names, so a row states the whole set at once. The two metatype declarations let QTest
// columns hold an optional command and a transport state.
Q_DECLARE_METATYPE(std::optional<SongCommand>)
Q_DECLARE_METATYPE(TransportState)

namespace {

// Looks a command up by its enum value, so the array must list names in SongCommand's order, and
// the command's value must stay below the array's count.
const char* name(SongCommand command)
{
    static const char* const names[] = {
        "PlayPause",    "Back",     "Forward",    "SyncMode", "Finish", "AnotherSong", "Stamp",
        "PreviousLine", "NextLine", "TagEarlier", "TagLater", "Replay", "Speed",       "UndoStamp"};
    return names[int(command)];
}

// The enabled commands, by name.
QString enabled(const editor::SongCommandStates& states)
{
    QStringList on;
    // Walks every index below SongCommandCount in enum order, so names come out in declaration
    // order, e.g. "PlayPause Back Forward"; an empty set gives the empty string the "no song" row
    // expects.
    for (int i = 0; i < editor::SongCommandCount; ++i)
        if (states[SongCommand(i)])
            on << QString::fromLatin1(name(SongCommand(i)));
    return on.join(u' ');
}

} // namespace

class TestSongCommands : public QObject {
    Q_OBJECT
private slots:
    // Rows cover keys that work whatever the mode, keys that work only in sync mode, and key and
    // modifier pairs that must give no command.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("syncMode");
        QTest::addColumn<std::optional<SongCommand>>("command");
        // commandForKey returns an optional, so each expected command is wrapped; none stands for
        // a key that maps to nothing.
        const auto is = [](SongCommand c) { return std::optional<SongCommand>(c); };
        const std::optional<SongCommand> none;
        const int no = Qt::NoModifier;
        QTest::newRow("F5") << int(Qt::Key_F5) << no << false << is(SongCommand::PlayPause);
        QTest::newRow("F6") << int(Qt::Key_F6) << no << false << is(SongCommand::Back);
        QTest::newRow("F7") << int(Qt::Key_F7) << no << false << is(SongCommand::Forward);
        QTest::newRow("F8") << int(Qt::Key_F8) << no << false << is(SongCommand::SyncMode);
        QTest::newRow("F8 in sync") << int(Qt::Key_F8) << no << true << is(SongCommand::SyncMode);
        QTest::newRow("F9") << int(Qt::Key_F9) << no << false << is(SongCommand::Finish);
        QTest::newRow("F9 in sync") << int(Qt::Key_F9) << no << true << is(SongCommand::Finish);
        // Ctrl+Z and Backspace take a stamp back only in sync mode; outside it the same keys give
        // nothing.
        QTest::newRow("Ctrl+Z in sync")
            << int(Qt::Key_Z) << int(Qt::ControlModifier) << true << is(SongCommand::UndoStamp);
        QTest::newRow("Backspace in sync")
            << int(Qt::Key_Backspace) << no << true << is(SongCommand::UndoStamp);
        QTest::newRow("Ctrl+Z outside")
            << int(Qt::Key_Z) << int(Qt::ControlModifier) << false << none;
        QTest::newRow("Backspace outside") << int(Qt::Key_Backspace) << no << false << none;
        QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << int(Qt::ControlModifier) << false << none;
        QTest::newRow("Space outside") << int(Qt::Key_Space) << no << false << none;
        QTest::newRow("Escape outside") << int(Qt::Key_Escape) << no << false << none;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << no << true << is(SongCommand::SyncMode);
        QTest::newRow("Space") << int(Qt::Key_Space) << no << true << is(SongCommand::Stamp);
        QTest::newRow("Return") << int(Qt::Key_Return) << no << true << is(SongCommand::Stamp);
        // Keypad Enter arrives with KeypadModifier set and must still stamp, unlike Ctrl+Up, which
        // gives nothing.
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << is(SongCommand::Stamp);
        QTest::newRow("Up") << int(Qt::Key_Up) << no << true << is(SongCommand::PreviousLine);
        QTest::newRow("Down") << int(Qt::Key_Down) << no << true << is(SongCommand::NextLine);
        // Alt turns Up and Down from moving between lines into moving the line's tag.
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier) << true
                                << is(SongCommand::TagEarlier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true
                                  << is(SongCommand::TagLater);
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << true << none;
        QTest::newRow("Left") << int(Qt::Key_Left) << no << true << is(SongCommand::Back);
        QTest::newRow("Right") << int(Qt::Key_Right) << no << true << is(SongCommand::Forward);
        QTest::newRow("P") << int(Qt::Key_P) << no << true << is(SongCommand::PlayPause);
        // Shift with P still gives PlayPause, while Ctrl with S gives nothing, so Shift and Ctrl
        // are treated differently here.
        QTest::newRow("shift P") << int(Qt::Key_P) << int(Qt::ShiftModifier) << true
                                 << is(SongCommand::PlayPause);
        QTest::newRow("R") << int(Qt::Key_R) << no << true << is(SongCommand::Replay);
        QTest::newRow("S") << int(Qt::Key_S) << no << true << is(SongCommand::Speed);
        QTest::newRow("Ctrl+S in sync")
            << int(Qt::Key_S) << int(Qt::ControlModifier) << true << none;
        QTest::newRow("X in sync") << int(Qt::Key_X) << no << true << none;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, syncMode);
        QFETCH(std::optional<SongCommand>, command);
        // Modifiers travel through the rows as an int and are rebuilt as KeyboardModifiers flags
        // before the call.
        QCOMPARE(editor::commandForKey(key, Qt::KeyboardModifiers(modifiers), syncMode), command);
    }

    // Every item's text in the menus, caption and keys, in both languages.
    void itemTexts_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("italian");
        // Entries follow songItems() order; the text after the tab lists the item's keys as the
        // menu shows them.
        const char* const english[] = {
            "Attach to another son&g...",
            "P&lay / Pause\tF5",
            "&Back 2 s\tF6",
            "&Forward 2 s\tF7",
            "S&ync mode\tF8",
            "Finis&h: write the lyrics and test them\tF9",
            "Stamp the line, go to the next\tSpace, Enter",
            "Previous line\tUp",
            "Next line\tDown",
            "Tag 1 s earlier\tAlt+Up",
            "Tag 1 s later\tAlt+Down",
            "Back 2 s\tLeft",
            "Forward 2 s\tRight",
            "Play / Pause\tP",
            "Replay the line\tR",
            "Speed 100 % / 75 % / 50 %\tS",
            "Take the last stamp back\tCtrl+Z, Backspace",
            "Leave sync mode\tF8, Esc",
        };
        const char16_t* const italian[] = {
            u"Associa a un altro &brano...",
            u"Riprod&uci / Pausa\tF5",
            u"In&dietro 2 s\tF6",
            u"Avanti &2 s\tF7",
            u"Modalit\u00e0 sincr&o\tF8",
            u"&Fine: scrivi il testo e provalo\tF9",
            u"Marca la riga, passa alla successiva\tSpazio, Invio",
            u"Riga precedente\tSu",
            u"Riga successiva\tGi\u00f9",
            u"Tag 1 s prima\tAlt+Su",
            u"Tag 1 s dopo\tAlt+Gi\u00f9",
            u"Indietro 2 s\tSinistra",
            u"Avanti 2 s\tDestra",
            u"Riproduci / Pausa\tP",
            u"Riascolta la riga\tR",
            u"Velocit\u00e0 100 % / 75 % / 50 %\tS",
            u"Annulla l'ultima marcatura\tCtrl+Z, Backspace",
            u"Esci dalla modalit\u00e0 sincro\tF8, Esc",
        };
        // The size check makes sure every item gets exactly one row; each row is named after its
        // item so itemTexts can find that item again.
        QCOMPARE(editor::songItems().size(), std::size(english));
        for (std::size_t i = 0; i < std::size(english); ++i)
            QTest::newRow(editor::songItems()[i].name)
                << QString::fromUtf8(english[i]) << QString::fromUtf16(italian[i]);
    }
    void itemTexts()
    {
        QFETCH(QString, english);
        QFETCH(QString, italian);
        const auto& items = editor::songItems();
        // Finds the item whose name equals the running row's tag; with duplicate names the first
        // match would be tested.
        const auto item = std::find_if(items.begin(), items.end(), [](const editor::SongItem& i) {
            return QLatin1StringView(i.name) == QLatin1StringView(QTest::currentDataTag());
        });
        // Each language is built from the same caption and keys, so only the catalogue language
        // changes the result.
        QCOMPARE(editor::songItemText(item->caption, item->keys,
                                      localisation::CatalogueLanguage::English),
                 english);
        QCOMPARE(editor::songItemText(item->caption, item->keys,
                                      localisation::CatalogueLanguage::Italian),
                 italian);
    }

    // play and pause set the transport's button flags; editorFree, syncMode and attach fill the
    // editor's facts.
    void states_data()
    {
        QTest::addColumn<TransportState>("state");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<bool>("editorFree");
        QTest::addColumn<bool>("syncMode");
        QTest::addColumn<bool>("attach");
        QTest::addColumn<QString>("enabled");
        using S = TransportState;
        // The sync-only commands, in enum order; they appear only when syncMode is true and always
        // after the transport commands.
        const QString sync = QStringLiteral(
            "Stamp PreviousLine NextLine TagEarlier TagLater Replay Speed UndoStamp");
        QTest::newRow("no song") << S::NoAudio << false << false << true << false << false << "";
        QTest::newRow("no song, Attach on")
            << S::NoAudio << false << false << true << false << true << "AnotherSong";
        QTest::newRow("ready") << S::Ready << true << false << true << false << true
                               << "PlayPause Back Forward SyncMode Finish AnotherSong";
        // With editorFree false, SyncMode, Finish and AnotherSong drop out and only the transport
        // commands stay, even while playing.
        QTest::newRow("playing, a job runs")
            << S::Playing << false << true << false << false << false << "PlayPause Back Forward";
        QTest::newRow("paused") << S::Paused << true << false << true << false << false
                                << "PlayPause Back Forward SyncMode Finish";
        // Stopped and ended keep play on yet lose Back and Forward, unlike paused, which keeps
        // both.
        QTest::newRow("stopped") << S::Stopped << true << false << true << false << false
                                 << "PlayPause SyncMode Finish";
        QTest::newRow("ended") << S::Ended << true << false << true << false << false
                               << "PlayPause SyncMode Finish";
        QTest::newRow("seeking") << S::Seeking << false << true << true << false << false
                                 << "PlayPause SyncMode Finish";
        QTest::newRow("sync mode, playing") << S::Playing << false << true << true << true << true
                                            << "PlayPause Back Forward SyncMode Finish " + sync;
        // A stopped transport in sync mode still enables every sync command alongside PlayPause,
        // SyncMode and Finish.
        QTest::newRow("sync mode, song failed") << S::Stopped << true << false << true << true
                                                << false << "PlayPause SyncMode Finish " + sync;
    }
    void states()
    {
        QFETCH(TransportState, state);
        QFETCH(bool, play);
        QFETCH(bool, pause);
        QFETCH(bool, editorFree);
        QFETCH(bool, syncMode);
        QFETCH(bool, attach);
        QFETCH(QString, enabled);
        player::TransportStatus transport;
        transport.state = state;
        transport.controls.playButton = play;
        transport.controls.pauseButton = pause;
        const editor::SongFacts facts{
            .editorFree = editorFree, .syncMode = syncMode, .attachEnabled = attach};
        // The leading :: reaches the namespace helper, since the fetched QString named enabled
        // hides it here.
        QCOMPARE(::enabled(editor::songCommandStates(transport, facts)), enabled);
    }

    // Each call steps one place in the cycle 100, 75, 50 and back to 100, matching the Speed
    // item's text.
    void speeds()
    {
        QCOMPARE(editor::nextSpeed(100), 75);
        QCOMPARE(editor::nextSpeed(75), 50);
        QCOMPARE(editor::nextSpeed(50), 100);
    }
};

// Runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TestSongCommands)
#include "test_songcommands.moc"
