// The transfer window and its progress window, with the editor, the drives
// and the copier played by doubles.
#include "localisation/catalogue.h"
#include "platform/testing/fakedrives.h"
#include "platform/testing/fakefilecopier.h"
#include "transfer/statwindow.h"
#include "transferfixture.h"
#include "widgets/progressbar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <cerrno>
#include <cstdio>

using pendrive::TransferPhase;
using platform::Message;
using platform::MessageIcon;
using Copy = platform::testing::ScriptedFileCopier::Copy;

namespace {

const platform::Drive Pen{QStringLiteral("PENDRIVE (/media/anna/PENDRIVE)"),
                          QStringLiteral("/media/anna/PENDRIVE")};
const platform::Drive Other{QStringLiteral("sdc1 (/media/anna/OTHER)"),
                            QStringLiteral("/media/anna/OTHER")};

const QString Done = QStringLiteral("All files are transfered to Pen Drive ") + Pen.text;

QString failedText(int code)
{
    return QStringLiteral("Drive Not Ready - Connect\\Empty your Pen Drive and try again\r\n"
                          "Error details: %1 - %2")
        .arg(code)
        .arg(qt_error_string(code));
}

// A window with the pen drive and a second drive, on the given files.
struct Window : TransferFixture {
    platform::testing::FakeDrives drives;
    platform::testing::ScriptedFileCopier copier;

    explicit Window(const QStringList& files, const QString& kind = QStringLiteral("MP3"),
                    const QString& caption = QStringLiteral("Songlade v1.7 - song.lrc"))
        : TransferFixture(files)
    {
        drives.setDrives({Pen, Other});
        host.kind = kind;
        host.captionText = caption;
    }
    void open() { TransferFixture::open(drives, copier); }
    void start() { w->Command1->click(); }
    [[nodiscard]] Copy copy(const QString& listed, const QString& onDrive) const
    {
        return {host.folder + listed, Pen.root + u'/' + onDrive};
    }
    [[nodiscard]] bool enabled(bool start, bool close, bool driveList) const
    {
        return w->Command1->isEnabled() == start && w->Command2->isEnabled() == close
               && w->PenDrive->isEnabled() == driveList;
    }
};

QStringList captionsOf(pendrive::transfer& w)
{
    QStringList texts{w.windowTitle(), w.Label3->text(), w.Label5->text(), w.Command1->text(),
                      w.Command2->text()};
    w.Command1->click();
    texts << w.progress()->windowTitle() << w.progress()->Label3->text();
    w.Time.stop();
    return texts;
}

} // namespace

class TestTransferWindow : public QObject {
    Q_OBJECT
private slots:
    void controls();
    void takesSong();
    void runs_data();
    void runs();
    void counterDuringCopies();
    void errorAtStepOneAndRetry();
    void notReadyThenReady();
    void lyricFileMissing();
    void nothingToCopy_data();
    void nothingToCopy();
    void bothKindsWithoutKind();
    void messages_data();
    void messages();
    void noStepWhileMessageShown_data();
    void noStepWhileMessageShown();
    void closing_data();
    void closing();
    void minimisedComesBack();
    void driveChange();
    void progressWindow();
    void italianCaptions_data();
    void italianCaptions();
};

void TestTransferWindow::controls()
{
    Window t({QStringLiteral("song.lrc")});
    t.open();
    pendrive::transfer& w = *t.w;
    QCOMPARE(w.objectName(), QStringLiteral("transfer"));
    QCOMPARE(w.windowTitle(),
             QStringLiteral("(^.^) Transfer MP3-WMA and LRC file to Pen Drive (^.^)"));
    QVERIFY(w.windowFlags() & Qt::Tool);
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));

    const struct {
        QWidget* control;
        const char* name;
        QString text;
        QString tip;
    } expected[] = {
        {w.Label3, "Label3", QStringLiteral("Current file:"), {}},
        {w.Label4, "Label4", QStringLiteral("-"), QStringLiteral("Current File")},
        {w.Label5, "Label5", QStringLiteral("File      of"), {}},
        {w.x, "x", QStringLiteral("0"), QStringLiteral("Current File Number")},
        {w.y, "y", QStringLiteral("2"), QStringLiteral("Total File(s)")},
        {w.Command1, "Command1", QStringLiteral("Start"),
         QStringLiteral("Start the transfer to MP3-WMA Pen Drive")},
        {w.Command2, "Command2", QStringLiteral("Close"), QStringLiteral("Close this window")},
        {w.PenDrive, "PenDrive", Pen.text, QStringLiteral("Select Pen Drive")},
    };
    for (const auto& [control, name, text, tip] : expected) {
        QCOMPARE(control->objectName(), QLatin1String(name));
        QCOMPARE(control->toolTip(), tip);
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(control))
            shown = button->text();
        else
            shown = w.PenDrive->currentText();
        QCOMPARE(shown, text);
    }
    // The counter reads "File 0 of 2": each number in its gap.
    QVERIFY(w.x->geometry().left() > 0);
    QVERIFY(w.x->geometry().right() < w.y->geometry().left());
    QCOMPARE(w.PenDrive->count(), 2);
    QCOMPARE(w.Time.interval(), 100);
    QVERIFY(!w.Time.isActive());
    QVERIFY(t.enabled(true, true, true));
    QVERIFY(!w.progress());
}

void TestTransferWindow::takesSong()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")}, QStringLiteral("MP3"),
             QStringLiteral("Songlade v1.7 - song.lrc"));
    t.open();
    const pendrive::TransferState& s = t.w->state();
    QCOMPARE(s.Label6, QStringLiteral("song"));
    QCOMPARE(s.Label7, t.host.folder);
    QCOMPARE(s.est001, QStringLiteral("MP3"));
    QCOMPARE(s.CopFile1.folder(), t.host.folder);
    QCOMPARE(s.CopFile1.pattern(), QStringLiteral("song.lrc"));
    QCOMPARE(s.CopFile2.pattern(), QStringLiteral("song.mp3"));
    QCOMPARE(s.CopFile3.pattern(), QStringLiteral("song.wma"));
    QCOMPARE(s.CopFile1.count() + s.CopFile2.count() + s.CopFile3.count(), 2);
    QCOMPARE(s.x, 0);
    QCOMPARE(s.y, 2);
}

void TestTransferWindow::runs_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("song");
    QTest::addColumn<QStringList>("copies"); // listed name > name on the drive
    QTest::addColumn<QString>("last");       // Label4 at the end

    QTest::newRow("song.mp3 only")
        << QStringList{"song.lrc", "song.mp3"} << "MP3"
        << "song" << QStringList{"song.lrc>song.lrc", "song.mp3>song.mp3"} << "song.mp3";
    QTest::newRow("song.wma only")
        << QStringList{"song.lrc", "song.wma"} << "WMA"
        << "song" << QStringList{"song.lrc>song.lrc", "song.wma>song.wma"} << "song.wma";
    QTest::newRow("lyric only") << QStringList{"song.lrc"} << "MP3"
                                << "song" << QStringList{"song.lrc>song.lrc"} << "song.lrc";
    QTest::newRow("both kinds, MP3 attached")
        << QStringList{"song.lrc", "song.mp3", "song.wma"} << "MP3"
        << "song" << QStringList{"song.lrc>song.lrc", "song.mp3>song.mp3", "song.mp3>song.mp3"}
        << "song.mp3";
    QTest::newRow("both kinds, WMA attached")
        << QStringList{"song.lrc", "song.mp3", "song.wma"} << "WMA"
        << "song" << QStringList{"song.lrc>song.lrc", "song.wma>song.wma", "song.wma>song.wma"}
        << "song.wma";
    // "Twenty-eight characters long" has 28 characters.
    QTest::newRow("28-character name cut to 27")
        << QStringList{"Twenty-eight characters long.lrc", "Twenty-eight characters long.mp3"}
        << "MP3"
        << "Twenty-eight characters long"
        << QStringList{"Twenty-eight characters long.lrc>Twenty-eight characters lon.lrc",
                       "Twenty-eight characters long.mp3>Twenty-eight characters lon.mp3"}
        << "Twenty-eight characters long.mp3";
    QTest::newRow("27-character name whole")
        << QStringList{"Twenty-eight characters lon.lrc", "Twenty-eight characters lon.wma"}
        << "WMA"
        << "Twenty-eight characters lon"
        << QStringList{"Twenty-eight characters lon.lrc>Twenty-eight characters lon.lrc",
                       "Twenty-eight characters lon.wma>Twenty-eight characters lon.wma"}
        << "Twenty-eight characters lon.wma";
    QTest::newRow("extensions lower-case on the drive")
        << QStringList{"Song.LRC", "SONG.MP3"} << "MP3"
        << "song" << QStringList{"Song.LRC>song.lrc", "SONG.MP3>song.mp3"} << "SONG.MP3";
}

void TestTransferWindow::runs()
{
    QFETCH(QStringList, files);
    QFETCH(QString, kind);
    QFETCH(QString, song);
    QFETCH(QStringList, copies);
    QFETCH(QString, last);
    Window t(files, kind, QStringLiteral("Songlade v1.7 - ") + song + QStringLiteral(".lrc"));
    t.open();
    t.start();
    QVERIFY(t.w->Time.isActive());
    QVERIFY(t.w->progress());
    QVERIFY(t.enabled(false, false, false));
    t.runToEnd();

    QList<Copy> expected;
    for (const QString& pair : copies)
        expected.append(t.copy(pair.section(u'>', 0, 0), pair.section(u'>', 1)));
    QCOMPARE(t.copier.completed, expected);
    QCOMPARE(t.messages.shown, (QList<Message>{{Done, QStringLiteral("Operation complete"),
                                                MessageIcon::Information}}));
    QCOMPARE(t.w->phase(), TransferPhase::Completed);
    QCOMPARE(t.w->x->text(), QStringLiteral("2"));
    QCOMPARE(t.w->Label4->text(), last);
    QVERIFY(t.enabled(false, true, false));
    QVERIFY(!t.w->Time.isActive());
    QVERIFY(!t.w->progress());
}

// A copy takes several ticks; the counter moves only when a step's copies
// are all done.
void TestTransferWindow::counterDuringCopies()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    t.copier.looksToFinish = 2;
    t.open();
    t.start();
    const auto tick = [&](const char* x, const char* last) {
        t.w->Time_Timer();
        QCOMPARE(t.w->x->text(), QLatin1String(x));
        QCOMPARE(t.w->Label4->text(), QLatin1String(last));
    };
    tick("0", "-");        // the lyric file starts
    tick("0", "-");        // still copying
    tick("1", "song.lrc"); // done: step 0 ends
    QCOMPARE(t.copier.started.size(), 1);
    tick("1", "song.lrc"); // the audio file starts
    QCOMPARE(t.copier.started.size(), 2);
    tick("1", "song.lrc");
    tick("2", "song.mp3"); // done: step 1 ends
    QVERIFY(t.w->Time.isActive());
    QVERIFY(t.messages.shown.isEmpty());
    tick("2", "song.mp3"); // the finish
    QCOMPARE(t.messages.shown.size(), 1);
    QVERIFY(!t.w->Time.isActive());
}

void TestTransferWindow::errorAtStepOneAndRetry()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    t.copier.failTo(Pen.root + QStringLiteral("/song.mp3"), platform::FileError::fromErrno(ENOSPC));
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.shown,
             (QList<Message>{{failedText(ENOSPC), QStringLiteral("Error"), MessageIcon::Error}}));
    QCOMPARE(t.w->phase(), TransferPhase::Failed);
    QCOMPARE(t.w->x->text(), QStringLiteral("1"));
    QCOMPARE(t.w->Label4->text(), QStringLiteral("song.lrc"));
    QVERIFY(t.enabled(true, true, true));
    QVERIFY(!t.w->Time.isActive());
    QVERIFY(!t.w->progress());

    // The drive has room again: Start goes on from the failed step.
    t.copier.clearFailures();
    t.start();
    t.runToEnd();
    QCOMPARE(t.copier.completed,
             (QList<Copy>{t.copy(QStringLiteral("song.lrc"), QStringLiteral("song.lrc")),
                          t.copy(QStringLiteral("song.mp3"), QStringLiteral("song.mp3"))}));
    QCOMPARE(t.messages.shown.size(), 2);
    QCOMPARE(t.messages.last().text, Done);
    QCOMPARE(t.w->phase(), TransferPhase::Completed);
}

void TestTransferWindow::notReadyThenReady()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    t.drives.setNotReady(Pen.root, platform::FileError::fromErrno(ENOMEDIUM));
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.last().text, failedText(ENOMEDIUM));
    QVERIFY(t.copier.started.isEmpty());
    QCOMPARE(t.w->x->text(), QStringLiteral("0"));
    QCOMPARE(t.w->y->text(), QStringLiteral("2"));
    QVERIFY(t.enabled(true, true, true));

    t.drives.setReady(Pen.root);
    t.start();
    t.runToEnd();
    QCOMPARE(t.copier.completed.size(), 2);
    QCOMPARE(t.messages.last().text, Done);
}

void TestTransferWindow::lyricFileMissing()
{
    Window t({QStringLiteral("song.mp3")});
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.shown,
             (QList<Message>{{failedText(ENOENT), QStringLiteral("Error"), MessageIcon::Error}}));
    QVERIFY(t.copier.started.isEmpty());
    QCOMPARE(t.w->x->text(), QStringLiteral("0"));
}

void TestTransferWindow::nothingToCopy_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("empty folder") << true;
    QTest::newRow("folder gone") << false;
}

// With none of the song's files in the folder the total is 0: Start says so
// and the window closes, which brings the editor back.
void TestTransferWindow::nothingToCopy()
{
    QFETCH(bool, folderExists);
    Window t({QStringLiteral("other.lrc")});
    if (!folderExists)
        t.host.folder = t.dir.filePath(QStringLiteral("gone/"));
    t.open();
    QCOMPARE(t.w->y->text(), QStringLiteral("0"));
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.shown,
             (QList<Message>{{QStringLiteral("Nothing file was found."),
                              QStringLiteral("Operation aborted"), MessageIcon::Warning}}));
    QVERIFY(t.copier.started.isEmpty());
    QCOMPARE(t.host.closed, 1);
    QVERIFY(!t.w || !t.w->isVisible());
}

// Both kinds in the folder and an attached kind that is neither: the run
// stops without a word; only Close is left.
void TestTransferWindow::bothKindsWithoutKind()
{
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3"), QStringLiteral("song.wma")},
             QString());
    t.open();
    t.start();
    t.runToEnd();
    QVERIFY(t.messages.shown.isEmpty());
    QVERIFY(t.copier.started.isEmpty());
    QCOMPARE(t.w->phase(), TransferPhase::Stopped);
    QVERIFY(t.enabled(false, true, false));
    QVERIFY(!t.w->Time.isActive());
    QVERIFY(!t.w->progress());
}

void TestTransferWindow::messages_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<Message>("message");
    const QString italianFailed =
        QString::fromUtf8("Unità non pronta - Connetti\\Svuota la tua Pen Drive e riprova\r\n"
                          "Dettagli errore: 28 - ")
        + qt_error_string(ENOSPC);
    QTest::newRow("English, done")
        << "" << false
        << Message{Done, QStringLiteral("Operation complete"), MessageIcon::Information};
    QTest::newRow("Italian, done")
        << "Italian" << false
        << Message{QStringLiteral("Tutti i file sono stati trasferiti sulla Pen Drive ") + Pen.text,
                   QStringLiteral("Operazione completata"), MessageIcon::Information};
    QTest::newRow("other language, done")
        << "italian" << false << Message{{}, {}, MessageIcon::Information};
    QTest::newRow("English, failed")
        << "" << true << Message{failedText(ENOSPC), QStringLiteral("Error"), MessageIcon::Error};
    QTest::newRow("Italian, failed")
        << "Italian" << true
        << Message{italianFailed, QStringLiteral("Errore"), MessageIcon::Error};
}

void TestTransferWindow::messages()
{
    QFETCH(QString, lang);
    QFETCH(bool, fail);
    QFETCH(Message, message);
    Window t({QStringLiteral("song.lrc")});
    if (!lang.isEmpty())
        t.setLang(lang);
    if (fail)
        t.copier.failTo(Pen.root + QStringLiteral("/song.lrc"),
                        platform::FileError::fromErrno(ENOSPC));
    t.open();
    t.start();
    t.runToEnd();
    QCOMPARE(t.messages.shown, QList<Message>{message});
}

void TestTransferWindow::noStepWhileMessageShown_data()
{
    QTest::addColumn<bool>("fail");
    QTest::newRow("completion") << false;
    QTest::newRow("error") << true;
}

// The real step timer runs; while the message is open the event loop
// turns for several of its intervals, and nothing happens.
void TestTransferWindow::noStepWhileMessageShown()
{
    QFETCH(bool, fail);
    Window t({QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    if (fail)
        t.copier.failTo(Pen.root + QStringLiteral("/song.mp3"),
                        platform::FileError::fromErrno(ENOSPC));
    t.open();
    bool timerOff = false;
    bool progressClosed = false;
    int startedMeanwhile = -1;
    t.messages.onShow([&](const Message&) {
        timerOff = !t.w->Time.isActive();
        progressClosed = !t.w->progress();
        const qsizetype started = t.copier.started.size();
        QTest::qWait(4 * pendrive::transfer::TimeIntervalMs);
        startedMeanwhile = int(t.copier.started.size() - started);
    });
    t.start();
    QTRY_COMPARE(t.messages.shown.size(), 1);
    QTest::qWait(3 * pendrive::transfer::TimeIntervalMs);
    QCOMPARE(t.messages.shown.size(), 1);
    QVERIFY(timerOff);
    QVERIFY(progressClosed);
    QCOMPARE(startedMeanwhile, 0);
}

void TestTransferWindow::closing_data()
{
    QTest::addColumn<int>("state"); // 0 ready, 1 completed, 2 failed
    QTest::newRow("ready") << 0;
    QTest::newRow("completed") << 1;
    QTest::newRow("failed") << 2;
}

// Close brings the editor back, once, whatever the run did; a run under
// way keeps the window open.
void TestTransferWindow::closing()
{
    QFETCH(int, state);
    Window t({QStringLiteral("song.lrc")});
    if (state == 2)
        t.copier.failTo(Pen.root + QStringLiteral("/song.lrc"),
                        platform::FileError::fromErrno(EIO));
    t.open();
    if (state > 0) {
        t.start();
        QVERIFY(!t.w->close());
        QVERIFY(t.w->isVisible());
        QCOMPARE(t.host.closed, 0);
        t.runToEnd();
    }
    t.w->Command2->click();
    QCOMPARE(t.host.closed, 1);
    QVERIFY(!t.w->isVisible());
    QTRY_VERIFY(!t.w); // it deletes itself
}

// With the editor away, a minimised transfer window would leave nothing on
// the screen: one that the window manager minimises comes straight back.
void TestTransferWindow::minimisedComesBack()
{
    Window t({QStringLiteral("song.lrc")});
    t.open();
    QVERIFY(QTest::qWaitForWindowExposed(t.w.data()));
    t.w->showMinimized();
    QTRY_VERIFY(!t.w->isMinimized());
    QVERIFY(t.w->isVisible());
    QCOMPARE(t.host.closed, 0);
}

// Picking another drive changes only the destination: the lists look at
// the source folder again.
void TestTransferWindow::driveChange()
{
    Window t({QStringLiteral("song.lrc")});
    t.open();
    QCOMPARE(t.w->state().CopFile2.count(), 0);
    t.addFiles({QStringLiteral("song.mp3")});
    t.w->PenDrive->setCurrentIndex(1);
    QCOMPARE(t.w->state().CopFile2.count(), 1);
    QCOMPARE(t.w->state().CopFile2.folder(), t.host.folder);
    t.start();
    t.runToEnd();
    QCOMPARE(t.copier.completed, (QList<Copy>{{t.host.folder + QStringLiteral("song.lrc"),
                                               Other.root + QStringLiteral("/song.lrc")},
                                              {t.host.folder + QStringLiteral("song.mp3"),
                                               Other.root + QStringLiteral("/song.mp3")}}));
    QCOMPARE(t.messages.last().text,
             QStringLiteral("All files are transfered to Pen Drive ") + Other.text);
}

void TestTransferWindow::progressWindow()
{
    Window t({QStringLiteral("song.lrc")});
    t.open();
    t.start();
    pendrive::stat* p = t.w->progress();
    QVERIFY(p);
    QCOMPARE(p->objectName(), QStringLiteral("stat"));
    QCOMPARE(p->parentWidget(), t.w.data()); // owned by the transfer window
    // Beside it, not over the counter.
    QVERIFY(!p->frameGeometry().intersects(t.w->frameGeometry()));
    QCOMPARE(p->windowTitle(), QStringLiteral("Copiyng files..."));
    QVERIFY(!(p->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(p->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(p->Label3->text(), QStringLiteral("Please wait..."));
    QCOMPARE(p->Label3->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(p->Label1->text(), QStringLiteral("0%"));
    QCOMPARE(p->Label2->text(), QStringLiteral(" 100%"));
    QCOMPARE(p->StatusBar->Style(), 1);
    QCOMPARE(p->StatusBar->ProgressLook(), 1);
    QCOMPARE(p->StatusBar->Min(), 0);
    QCOMPARE(p->StatusBar->Max(), 20);
    QVERIFY(p->Status.isActive());

    // The marquee loops: values 0 to 19, then 0 again, moving at each.
    p->Status.stop();
    QList<int> values;
    QSet<int> places;
    for (int i = 0; i < 25; ++i) {
        p->Status_Timer();
        values.append(p->StatusBar->Value());
        places.insert(p->StatusBar->marqueeX());
    }
    QCOMPARE(values.mid(0, 3), (QList<int>{0, 1, 2}));
    QCOMPARE(values[19], 0); // 19 shown, then the wrap writes 0
    QCOMPARE(values[20], 0);
    QCOMPARE(values[21], 1);
    QCOMPARE(p->busy_step, 5);
    QVERIFY(places.size() > 10);

    // The user cannot close it; the end of the run does.
    QVERIFY(!p->close());
    QVERIFY(p->isVisible());
    t.runToEnd();
    QVERIFY(!t.w->progress());
}

// The environment's language is read once per process, so each row starts
// this program again in the environment it needs.
void TestTransferWindow::italianCaptions_data()
{
    QTest::addColumn<QLocale::Language>("desktop");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("italian");
    QTest::newRow("Italian everywhere") << QLocale::Italian << "Italian" << true;
    QTest::newRow("Italian setting, English desktop") << QLocale::English << "Italian" << false;
    QTest::newRow("lower-case setting") << QLocale::Italian << "italian" << false;
    QTest::newRow("no setting") << QLocale::Italian << "" << false;
}

void TestTransferWindow::italianCaptions()
{
    QFETCH(QLocale::Language, desktop);
    QFETCH(QString, lang);
    QFETCH(bool, italian);
    Window t({QStringLiteral("song.lrc")});
    t.locale.lang = desktop;
    if (!lang.isEmpty())
        t.setLang(lang);
    t.open();
    const QStringList english{
        QStringLiteral("(^.^) Transfer MP3-WMA and LRC file to Pen Drive (^.^)"),
        QStringLiteral("Current file:"),
        QStringLiteral("File      of"),
        QStringLiteral("Start"),
        QStringLiteral("Close"),
        QStringLiteral("Copiyng files..."),
        QStringLiteral("Please wait..."),
    };
    const QStringList italianTexts{
        QStringLiteral("(^.^) Trasferisci file MP3-WMA e LRC su Pen Drive (^.^)"),
        QStringLiteral("File corrente:"),
        QStringLiteral("File      di"),
        QStringLiteral("Trasferisci"),
        QStringLiteral("Chiudi"),
        QStringLiteral("Copia in corso..."),
        QStringLiteral("Attendere prego..."),
    };
    QCOMPARE(captionsOf(*t.w), italian ? italianTexts : english);
}

QTEST_MAIN(TestTransferWindow)
#include "test_transferwindow.moc"
