// Copies onto drives: a complete new file or nothing, and the system's
// own error numbers and descriptions.
#include "../support/filebytes.h"
#include "platform/filecopy.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using platform::FileError;

namespace {

using testfiles::randomBytes;
using testfiles::read;

// A failed QVERIFY here returns only from this helper. The test is marked failed, but the caller
// carries on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every name in the folder, hidden ones too: no temporary file may stay.
QStringList namesIn(const QString& folder)
{
    // The names are sorted so they can be compared with fixed lists.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestFileCopy : public QObject {
    Q_OBJECT
private slots:
    void init();
    void copiesAndReplaces();
    void sameBytesStay_data();
    void sameBytesStay();
    void failures_data();
    void failures();
    void stoppedCopyKeepsOldFile();
    void droppedTaskLeavesNoTemporaryFile();
    void flushFolder();

private:
    // init() replaces dir_ before each test, which deletes the previous folder and gives each test
    // an empty one.
    std::unique_ptr<QTemporaryDir> dir_;
    QString source_;
    QString drive_;
};

void TestFileCopy::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    source_ = dir_->filePath(QStringLiteral("song.mp3"));
    drive_ = dir_->filePath(QStringLiteral("drive"));
    // drive_ is the target folder; every check for leftover files looks there.
    QVERIFY(QDir().mkpath(drive_));
}

void TestFileCopy::copiesAndReplaces()
{
    platform::LocalFileCopier copier;
    // 3 MiB + 17 is 3145745 bytes, which is not a whole number of MiB.
    const QByteArray first = randomBytes(3 * 1024 * 1024 + 17); // several pieces and a rest
    write(source_, first);
    const QString target = drive_ + QStringLiteral("/song.mp3");
    // A default FileError means success.
    QCOMPARE(copier.copy(source_, target), FileError{});
    QCOMPARE(read(target), first);

    write(source_, QByteArrayLiteral("shorter"));
    // A shorter source must replace the longer target completely, with none of the old tail left,
    // and no temporary file may remain beside it.
    const std::unique_ptr<platform::CopyTask> task = copier.start(source_, target);
    task->wait();
    QVERIFY(task->finished());
    QCOMPARE(task->result(), FileError{});
    QCOMPARE(read(target), QByteArrayLiteral("shorter"));
    QCOMPARE(namesIn(drive_), QStringList{QStringLiteral("song.mp3")});
}

void TestFileCopy::sameBytesStay_data()
{
    QTest::addColumn<QByteArray>("before"); // on the drive
    QTest::addColumn<bool>("replaced");
    const QByteArray audio = randomBytes(2 * 1024 * 1024 + 5);
    QByteArray lastByte = audio;
    // Flipping the lowest bit of the last byte makes a file that differs from the audio only at
    // its end.
    lastByte.back() = char(lastByte.back() ^ 1);
    QTest::newRow("the same bytes") << audio << false;
    QTest::newRow("the last byte differs") << lastByte << true;
    QTest::newRow("shorter") << audio.left(audio.size() - 1) << true;
    QTest::newRow("empty") << QByteArray() << true;
}

// A file with the source's bytes stays on the drive as it is; any other
// is replaced.
void TestFileCopy::sameBytesStay()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, replaced);
    write(source_, randomBytes(2 * 1024 * 1024 + 5));
    const QString target = drive_ + QStringLiteral("/song.mp3");
    write(target, before);
    struct stat old {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &old), 0);

    platform::LocalFileCopier copier;
    QCOMPARE(copier.copy(source_, target), FileError{});
    QCOMPARE(read(target), read(source_));
    struct stat now {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &now), 0);
    // A replaced file shows up as a new inode; a file left as it was keeps its old inode.
    QCOMPARE(now.st_ino != old.st_ino, replaced);
    QCOMPARE(namesIn(drive_), QStringList{QStringLiteral("song.mp3")});
}

void TestFileCopy::failures_data()
{
    // Both paths are joined onto dir_, so "drive/song.mp3" lands in drive_.
    QTest::addColumn<QString>("source"); // relative to the test folder
    QTest::addColumn<QString>("target"); // relative to the test folder
    QTest::addColumn<int>("code");
    QTest::newRow("missing source") << "nothing.mp3"
                                    << "drive/song.mp3" << ENOENT;
    QTest::newRow("folder as source") << "drive"
                                      << "drive/song.mp3" << EISDIR;
    QTest::newRow("FIFO as source") << "fifo"
                                    << "drive/song.mp3" << EINVAL;
    QTest::newRow("missing destination folder") << "song.mp3"
                                                << "gone/song.mp3" << ENOENT;
    QTest::newRow("folder in the way") << "song.mp3"
                                       << "drive/taken" << EISDIR;
}

void TestFileCopy::failures()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, code);
    write(source_, QByteArrayLiteral("audio"));
    // The FIFO is made in the test folder itself, not in drive_.
    QCOMPARE(::mkfifo(QFile::encodeName(dir_->filePath(QStringLiteral("fifo"))).constData(), 0600),
             0);
    // The "taken" folder is in the way of the target "drive/taken". namesIn lists files only, so
    // this folder never shows up in its results.
    QVERIFY(QDir(drive_).mkdir(QStringLiteral("taken")));

    platform::LocalFileCopier copier;
    const FileError error = copier.copy(dir_->filePath(source), dir_->filePath(target));
    QCOMPARE(error.code, code);
    // The error text must be Qt's description of the same errno.
    QCOMPARE(error.text, qt_error_string(code));
    QVERIFY(!error.text.isEmpty());
    QCOMPARE(namesIn(drive_), QStringList{});
}

void TestFileCopy::stoppedCopyKeepsOldFile()
{
    write(source_, randomBytes(2 * 1024 * 1024));
    const QString target = drive_ + QStringLiteral("/song.mp3");
    write(target, QByteArrayLiteral("the old song"));
    // With stop already set, the copy gives up with ECANCELED and the old target stays untouched.
    const std::atomic<bool> stop{true};
    QCOMPARE(platform::copyFileDurably(source_, target, stop).code, ECANCELED);
    QCOMPARE(read(target), QByteArrayLiteral("the old song"));
    QCOMPARE(namesIn(drive_), QStringList{QStringLiteral("song.mp3")});
}

void TestFileCopy::droppedTaskLeavesNoTemporaryFile()
{
    // At 32 MiB the copy is likely still running when reset() destroys the task.
    write(source_, randomBytes(32 * 1024 * 1024));
    const QString target = drive_ + QStringLiteral("/song.mp3");
    platform::LocalFileCopier copier;
    copier.start(source_, target).reset();
    // Either it was done before it was dropped, or nothing of it stays.
    const QStringList names = namesIn(drive_);
    QVERIFY2(names.isEmpty() || names == QStringList{QStringLiteral("song.mp3")},
             qPrintable(names.join(u',')));
    // If the file is there, it must be complete.
    if (!names.isEmpty())
        QCOMPARE(read(target), read(source_));
}

void TestFileCopy::flushFolder()
{
    platform::LocalFileCopier copier;
    QCOMPARE(copier.flushFolder(drive_), FileError{});
    // Flushing a folder that does not exist gives ENOENT.
    QCOMPARE(copier.flushFolder(dir_->filePath(QStringLiteral("gone"))).code, ENOENT);
}

// No GUI is needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestFileCopy)
#include "test_filecopy.moc"
