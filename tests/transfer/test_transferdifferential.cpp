// The transfer job against the plain model of its steps, on every mix of
// song files, name lengths, letter cases, attached kinds and failing
// copies, through a failed run and its retry. Any difference is a bug in
// one of the two.
#include "literaltransfer.h"
#include "platform/testing/fakedrives.h"
#include "platform/testing/fakefilecopier.h"
#include "transfer/transferjob.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using literal::TransferModel;
using pendrive::TransferJob;

namespace {

// Copies land under this root, so the model's destinations read "/media/pen/" plus the base name
// and extension.
const platform::Drive Pen{QStringLiteral("PENDRIVE (/media/pen)"), QStringLiteral("/media/pen")};

// Both AskReplace and NothingFound come out as Abort.
TransferModel::Tick asModel(TransferJob::Outcome outcome)
{
    switch (outcome) {
    case TransferJob::Outcome::Working:
        return TransferModel::Tick::Step;
    case TransferJob::Outcome::Completed:
        return TransferModel::Tick::Finish;
    case TransferJob::Outcome::Failed:
        return TransferModel::Tick::Error;
    case TransferJob::Outcome::Stopped:
        return TransferModel::Tick::Stop;
    case TransferJob::Outcome::AskReplace: // the drive holds none of the song's files
    case TransferJob::Outcome::NothingFound:
        break;
    }
    return TransferModel::Tick::Abort;
}

// One combination of inputs. For example, present 5 means a lyric and a WMA file but no MP3.
struct Case {
    QString song;
    int present = 0; // bits: 1 lyric, 2 MP3, 4 WMA
    bool upperCase = false;
    QString kind;
    QString failingExtension; // copies to names with it fail in the first run
};

// Names the case in the warning and in everyCase's failure message.
QString describe(const Case& c)
{
    return QStringLiteral("song '%1', files %2%3, kind '%4', failing '%5'")
        .arg(c.song)
        .arg(c.present)
        .arg(c.upperCase ? QStringLiteral(" upper") : QString())
        .arg(c.kind, c.failingExtension);
}

} // namespace

class TestTransferDifferential : public QObject {
    Q_OBJECT
private slots:
    void everyCase();

private:
    bool runCase(const QString& folder, const Case& c);
    QString makeFolder(QTemporaryDir& dir, const Case& c);
};

// Makes empty song files in a folder keyed by name length, file bits and case. For example,
// "4-3-1/" holds "song.LRC" and "song.MP3". The other kinds and failing extensions of the same
// song reuse that folder. An empty result means a file could not be made.
QString TestTransferDifferential::makeFolder(QTemporaryDir& dir, const Case& c)
{
    const QString folder = dir.filePath(
        QStringLiteral("%1-%2-%3/").arg(c.song.size()).arg(c.present).arg(int(c.upperCase)));
    if (QDir(folder).exists())
        return folder;
    QDir().mkpath(folder);
    const char* extensions[] = {".lrc", ".mp3", ".wma"};
    for (int i = 0; i < 3; ++i) {
        if (!(c.present & (1 << i)))
            continue;
        QString extension = QLatin1String(extensions[i]);
        if (c.upperCase)
            extension = extension.toUpper();
        QFile file(folder + c.song + extension);
        if (!file.open(QIODevice::WriteOnly))
            return {};
    }
    return folder;
}

bool TestTransferDifferential::runCase(const QString& folder, const Case& c)
{
    // Job and model get the same song, folder and kind, and the job's scan of the folder decides
    // which names fill the model's three lists.
    platform::testing::FakeDrives drives;
    drives.setDrives({Pen});
    platform::testing::ScriptedFileCopier copier;
    platform::LocalFileSystem files;
    TransferJob job(files, copier, drives);
    TransferModel model;

    pendrive::TransferState& s = job.state();
    s.songName = model.songName = c.song;
    s.sourceFolder = model.sourceFolder = folder;
    // Any other kind text, such as "mp3" or empty, leaves the job's kind as it was, while the
    // model keeps the text as given.
    if (c.kind == QLatin1String("MP3"))
        s.audioKind = lrc::AudioKind::Mp3;
    else if (c.kind == QLatin1String("WMA"))
        s.audioKind = lrc::AudioKind::Wma;
    model.audioKind = c.kind;
    job.scanSource();
    model.L = s.lyricList.name();
    model.M = s.mp3List.name();
    model.W = s.wmaList.name();
    model.drive = Pen.root;

    // The lambda reads failing by reference, so clearing it after the first run ends the model's
    // failures together with the copier's.
    bool failing = !c.failingExtension.isEmpty();
    model.copyWorks = [&](const literal::TransferCopy& copy) {
        return !(failing && copy.to.endsWith(c.failingExtension));
    };
    if (failing) {
        // The job fails only at the destination its own destinationBase builds, with ENOSPC as a
        // full drive gives.
        for (const char* extension : {".lrc", ".mp3", ".wma"})
            if (c.failingExtension == QLatin1String(extension))
                copier.failTo(Pen.root + u'/' + pendrive::destinationBase(c.song)
                                  + c.failingExtension,
                              platform::FileError::fromErrno(ENOSPC));
    }

    // A first run, then a second Start after a failure (the failure is
    // gone by then, as when the user empties the drive).
    for (int run = 0; run < 2; ++run) {
        // The model's counter is not reset between runs. After a failure at step 1 the retry
        // resumes there, and after a finish the second run expects Finish on its first tick.
        job.begin(Pen);
        for (int tick = 0; tick < 10; ++tick) {
            const TransferModel::Tick expected = model.tick();
            const TransferModel::Tick got = asModel(job.tick());
            // Both copy lists keep every copy made so far, across both runs.
            QList<literal::TransferCopy> made;
            for (const auto& copy : copier.completed)
                made.append({copy.source, copy.destination});
            // The job counts steps as a number and the model as text, so they are compared as
            // text.
            if (got != expected || QString::number(s.stepsDone) != model.stepsDone
                || s.lastFile != model.lastFile || made != model.copies) {
                qWarning("%s, run %d, tick %d: outcome %d/%d, steps done %d/%s, last file %s/%s",
                         qPrintable(describe(c)), run, tick, int(got), int(expected), s.stepsDone,
                         qPrintable(model.stepsDone), qPrintable(s.lastFile),
                         qPrintable(model.lastFile));
                return false;
            }
            // Ten ticks are ample: the model gives Step at most twice in a row before another
            // outcome.
            if (expected != TransferModel::Tick::Step)
                break;
        }
        failing = false;
        copier.clearFailures();
    }
    return true;
}

// The loops give 8 songs × 8 file mixes × 2 cases × 4 kinds × 4 failing choices, which is 2048
// cases. The 27- and 28-character names sit on either side of the cut.
void TestTransferDifferential::everyCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList songs{
        QStringLiteral("song"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz0"),              // 27
        QStringLiteral("abcdefghijklmnopqrstuvwxyz01"),             // 28
        QStringLiteral("Forty characters of a rather long title!"), // 40
        QStringLiteral("My Song (live) [2005]"),
        QStringLiteral("Q?uestion: co|on <lt> \"quoted\" star*"),
        QStringLiteral("ends in a dot."),
        QString(),
    };
    for (const QString& song : songs)
        for (int present = 0; present < 8; ++present)
            for (const bool upperCase : {false, true})
                for (const QString& kind : {QStringLiteral("MP3"), QStringLiteral("WMA"), QString(),
                                            QStringLiteral("mp3")})
                    for (const QString& failing :
                         {QString(), QStringLiteral(".lrc"), QStringLiteral(".mp3"),
                          QStringLiteral(".wma")}) {
                        const Case c{song, present, upperCase, kind, failing};
                        const QString folder = makeFolder(dir, c);
                        QVERIFY(!folder.isEmpty());
                        QVERIFY2(runCase(folder, c), qPrintable(describe(c)));
                    }
}

QTEST_GUILESS_MAIN(TestTransferDifferential)
#include "test_transferdifferential.moc"
