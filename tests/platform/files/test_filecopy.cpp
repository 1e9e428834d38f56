// Copies onto drives: a complete new file or nothing, and the system's
// own error numbers and descriptions.
#include "../../support/filebytes.h"
#include "platform/files/filecopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

using platform::CopyFault;
using platform::FileError;

// Registers CopyFault so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(CopyFault)

namespace {

using testfiles::randomBytes;
using testfiles::read;

// QVERIFY and QCOMPARE return only from this helper, so a failed write is recorded but the calling
// test goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every name in the folder, hidden ones too: no temporary file may stay.
QStringList namesIn(const QString& folder)
{
    // Hidden is needed because the copier's temporary names start with a dot. Folders are left
    // out, and sorting by name lets results be compared with fixed lists.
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
    void progress();
    void comparison_data();
    void comparison();
    void leftoverNames_data();
    void leftoverNames();
    void removesOnlyLeftovers();
    void temporaryNameIsWholeCharacters();
    void droppedTaskLeavesNoTemporaryFile();
    void flushFolder();

private:
    // A new folder is made for each test function and data row, so files left by one row never
    // reach the next.
    std::unique_ptr<QTemporaryDir> dir_;
    QString source_;
    QString drive_;
};

// source_ is only a path and is written by each test, while drive_ is made here as the destination
// folder.
void TestFileCopy::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    source_ = dir_->filePath(QStringLiteral("song.mp3"));
    drive_ = dir_->filePath(QStringLiteral("drive"));
    QVERIFY(QDir().mkpath(drive_));
}

void TestFileCopy::copiesAndReplaces()
{
    platform::LocalFileCopier copier;
    const QByteArray first = randomBytes(3 * 1024 * 1024 + 17); // several pieces and a rest
    write(source_, first);
    const QString target = drive_ + QStringLiteral("/song.mp3");
    QCOMPARE(copier.copy(source_, target), FileError{});
    QCOMPARE(read(target), first);

    // Copying a shorter source over the longer file must leave exactly the new bytes, with no tail
    // of the old ones past the end.
    write(source_, QByteArrayLiteral("shorter"));
    const std::unique_ptr<platform::CopyTask> task = copier.start(source_, target);
    task->wait();
    QVERIFY(task->finished());
    QCOMPARE(task->result(), platform::CopyResult{});
    QCOMPARE(read(target), QByteArrayLiteral("shorter"));
    // Only the target is left: no temporary file stays behind after either copy.
    QCOMPARE(namesIn(drive_), QStringList{QStringLiteral("song.mp3")});
}

void TestFileCopy::sameBytesStay_data()
{
    QTest::addColumn<QByteArray>("before"); // on the drive
    QTest::addColumn<bool>("replaced");
    const QByteArray audio = randomBytes(2 * 1024 * 1024 + 5);
    QByteArray lastByte = audio;
    // Flipping the lowest bit of the last byte keeps the size the same, so the file differs only
    // at its very end.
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
    // This matches the "the same bytes" row only because randomBytes gives the same bytes for the
    // same size and default seed.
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
    // A replacement puts a new file under the name and so gives a new inode; a kept file keeps its
    // inode.
    QCOMPARE(now.st_ino != old.st_ino, replaced);
    QCOMPARE(namesIn(drive_), QStringList{QStringLiteral("song.mp3")});
}

void TestFileCopy::failures_data()
{
    // Paths are joined to dir_ in failures(), where the fifo and the drive/taken folder are made.
    QTest::addColumn<QString>("source"); // relative to the test folder
    QTest::addColumn<QString>("target"); // relative to the test folder
    QTest::addColumn<int>("code");
    QTest::addColumn<CopyFault>("fault"); // which side failed
    QTest::newRow("missing source") << "nothing.mp3"
                                    << "drive/song.mp3" << ENOENT << CopyFault::Source;
    QTest::newRow("folder as source") << "drive"
                                      << "drive/song.mp3" << EISDIR << CopyFault::Source;
    QTest::newRow("FIFO as source") << "fifo"
                                    << "drive/song.mp3" << EINVAL << CopyFault::Source;
    QTest::newRow("missing destination folder")
        << "song.mp3"
        << "gone/song.mp3" << ENOENT << CopyFault::Destination;
    // drive/taken is a folder made in failures(), so the name itself is at fault, not the source
    // or the folder.
    QTest::newRow("folder in the way") << "song.mp3"
                                       << "drive/taken" << EISDIR << CopyFault::Name;
    // 300 bytes is longer than the name limit of common Linux file systems, so the name is refused
    // with ENAMETOOLONG.
    QTest::newRow("name too long")
        << "song.mp3"
        << "drive/" + QString(300, u'n') << ENAMETOOLONG << CopyFault::Name;
}

void TestFileCopy::failures()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, code);
    QFETCH(CopyFault, fault);
    write(source_, QByteArrayLiteral("audio"));
    // This works for every row because init() gives each row a fresh folder, so mkfifo never finds
    // the name already taken.
    QCOMPARE(::mkfifo(QFile::encodeName(dir_->filePath(QStringLiteral("fifo"))).constData(), 0600),
             0);
    QVERIFY(QDir(drive_).mkdir(QStringLiteral("taken")));

    const std::atomic<bool> stop{false};
    const platform::CopyResult result =
        platform::copyFileDurably(dir_->filePath(source), dir_->filePath(target), stop);
    QCOMPARE(result.error.code, code);
    QCOMPARE(result.error.text, qt_error_string(code));
    QVERIFY(!result.error.text.isEmpty());
    QCOMPARE(result.fault, fault);
    // namesIn lists no folders, so the taken folder does not show here; an empty list means no
    // temporary or partial file was left.
    QCOMPARE(namesIn(drive_), QStringList{});
}

void TestFileCopy::stoppedCopyKeepsOldFile()
{
    write(source_, randomBytes(2 * 1024 * 1024));
    const QString target = drive_ + QStringLiteral("/song.mp3");
    write(target, QByteArrayLiteral("the old song"));
    // The stop flag is set before the call, so the copy is cancelled with ECANCELED and the old
    // file keeps its bytes.
    const std::atomic<bool> stop{true};
    QCOMPARE(platform::copyFileDurably(source_, target, stop).error.code, ECANCELED);
    QCOMPARE(read(target), QByteArrayLiteral("the old song"));
    QCOMPARE(namesIn(drive_), QStringList{QStringLiteral("song.mp3")});
}

// The window reads how far a copy has gone while it runs: at the end, the
// whole file.
void TestFileCopy::progress()
{
    const qint64 size = 3 * 1024 * 1024 + 5;
    write(source_, randomBytes(size));
    platform::LocalFileCopier copier;
    const std::unique_ptr<platform::CopyTask> task =
        copier.start(source_, drive_ + QStringLiteral("/song.mp3"));
    task->wait();
    // bytesInAll is the source's size, and once the task is waited for, bytesDone has reached it.
    QCOMPARE(task->bytesInAll(), size);
    QCOMPARE(task->bytesDone(), size);
}

void TestFileCopy::comparison_data()
{
    QTest::addColumn<bool>("there");
    QTest::addColumn<QByteArray>("before"); // on the drive
    QTest::addColumn<int>("code");
    const QByteArray audio = randomBytes(2 * 1024 * 1024 + 5, 4);
    QByteArray lastByte = audio;
    lastByte.back() = char(lastByte.back() ^ 1);
    // With no file at the target there is nothing to replace, so the code is 0. Other bytes,
    // whether one changed byte or another size, give EEXIST.
    QTest::newRow("not there") << false << QByteArray() << 0;
    QTest::newRow("the same bytes") << true << audio << 0;
    QTest::newRow("the last byte differs") << true << lastByte << EEXIST;
    QTest::newRow("another size") << true << audio.left(10) << EEXIST;
}

// A comparison tells whether a copy would replace other bytes, and writes
// nothing.
void TestFileCopy::comparison()
{
    QFETCH(bool, there);
    QFETCH(QByteArray, before);
    QFETCH(int, code);
    write(source_, randomBytes(2 * 1024 * 1024 + 5, 4));
    const QString target = drive_ + QStringLiteral("/song.mp3");
    if (there)
        write(target, before);
    platform::LocalFileCopier copier;
    const std::unique_ptr<platform::CopyTask> task = copier.startComparison(source_, target);
    task->wait();
    QCOMPARE(task->result().error.code, code);
    // The folder is unchanged either way, so a comparison never creates the target or leaves a
    // temporary file.
    QCOMPARE(namesIn(drive_), there ? QStringList{QStringLiteral("song.mp3")} : QStringList{});
    if (there)
        QCOMPARE(read(target), before);
}

void TestFileCopy::leftoverNames_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name"); // the destination's name
    QTest::addColumn<bool>("leftover");
    const QString japanese = QString(28, QChar(0x65E5)); // 28 characters of 3 bytes each
    // The rows show the pattern: a dot, the destination name, a dot, one to eight lower-case hex
    // digits, then ".part".
    QTest::newRow("ours") << ".song.mp3.1a2b3c4d.part"
                          << "song.mp3" << true;
    QTest::newRow("one hex digit") << ".Q_uestion.lrc.f.part"
                                   << "Q_uestion.lrc" << true;
    QTest::newRow("another file's") << ".other.mp3.5f3a9c01.part"
                                    << "song.mp3" << false;
    QTest::newRow("the file itself") << "song.mp3"
                                     << "song.mp3" << false;
    QTest::newRow("no leading dot") << "song.mp3.1a2b3c4d.part"
                                    << "song.mp3" << false;
    QTest::newRow("not hex") << ".song.mp3.1a2b3c4z.part"
                             << "song.mp3" << false;
    QTest::newRow("upper-case hex") << ".song.mp3.1A2B.part"
                                    << "song.mp3" << false;
    QTest::newRow("nine digits") << ".song.mp3.123456789.part"
                                 << "song.mp3" << false;
    QTest::newRow("no digits") << ".song.mp3..part"
                               << "song.mp3" << false;
    QTest::newRow("another ending") << ".song.mp3.1a2b.partial"
                                    << "song.mp3" << false;
    QTest::newRow("a download's part") << "song.mp3.part"
                                       << "song.mp3" << false;
    // The name is 70 + 4 = 74 bytes, and only its first 64 bytes stand in the leftover's name.
    QTest::newRow("long name, cut to 64 bytes")
        << "." + QString(64, u'n') + ".1a.part" << QString(70, u'n') + ".mp3" << true;
    // 88 bytes of UTF-8 in all; 64 bytes would split a 3-byte character, so only 21 whole
    // characters (63 bytes) are kept.
    QTest::newRow("long name, cut between characters")
        << "." + japanese.left(21) + ".1a.part" << japanese + ".lrc" << true;
}

void TestFileCopy::leftoverNames()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(bool, leftover);
    QCOMPARE(platform::isLeftoverOf(QFile::encodeName(entry), QFile::encodeName(name)), leftover);
}

// Only the named files' leftovers go; folders, links, the user's files and
// other files' leftovers stay, however alike their names.
void TestFileCopy::removesOnlyLeftovers()
{
    // Only .song.mp3.1a2b3c4d.part and .song.lrc.9.part are leftovers of the named files; the rest
    // look alike but belong to other names or to the user.
    for (const char* name :
         {".song.mp3.1a2b3c4d.part", ".song.lrc.9.part", ".other.lrc.9.part", "song.mp3",
          "song.mp3.part", ".hidden", ".notes.2024.part", ".photo.jpg.cafe.part"})
        write(drive_ + u'/' + QLatin1String(name), QByteArrayLiteral("x"));
    // A folder with a leftover's name must stay. namesIn does not list folders, so the check at
    // the end looks for it directly.
    QVERIFY(QDir(drive_).mkdir(QStringLiteral(".song.mp3.1.part")));
    // A symbolic link with a leftover's name stays too; it shows in the expected list because it
    // points to a file.
    QVERIFY(QFile::link(drive_ + QStringLiteral("/song.mp3"),
                        drive_ + QStringLiteral("/.song.mp3.2.part")));
    platform::LocalFileCopier copier;
    copier.removeLeftovers(drive_, {QStringLiteral("song.lrc"), QStringLiteral("song.mp3")});
    QCOMPARE(
        namesIn(drive_),
        (QStringList{QStringLiteral(".hidden"), QStringLiteral(".notes.2024.part"),
                     QStringLiteral(".other.lrc.9.part"), QStringLiteral(".photo.jpg.cafe.part"),
                     QStringLiteral(".song.mp3.2.part"), QStringLiteral("song.mp3"),
                     QStringLiteral("song.mp3.part")}));
    QVERIFY(QFileInfo(drive_ + QStringLiteral("/.song.mp3.1.part")).isDir());
}

// A long non-ASCII name: the temporary name of a copy under way is whole
// characters (a drive that takes UTF-8 names refuses half of one), and the
// next clean-up knows it for this file's.
void TestFileCopy::temporaryNameIsWholeCharacters()
{
    const QString name = QString(28, QChar(0x65E5)) + QStringLiteral(".mp3");
    write(source_, QByteArrayLiteral("x"));
    // Growing to 256 MiB leaves a sparse file, large enough that the copy runs long enough for its
    // temporary name to be seen.
    QVERIFY(QFile::resize(source_, qint64(256) << 20)); // sparse: fast to read
    platform::LocalFileCopier copier;
    std::unique_ptr<platform::CopyTask> task = copier.start(source_, drive_ + u'/' + name);
    QByteArray seen;
    // Polls the folder up to 100000 times and stops as soon as a .part name is seen or the task
    // ends.
    for (int look = 0; look < 100000 && seen.isEmpty() && !task->finished(); ++look) {
        DIR* dir = ::opendir(QFile::encodeName(drive_).constData());
        QVERIFY(dir);
        while (const dirent* entry = ::readdir(dir)) {
            if (QByteArray(entry->d_name).endsWith(".part"))
                seen = entry->d_name;
        }
        ::closedir(dir);
    }
    // The task is dropped before the checks; only the name kept in seen is examined from here on.
    task.reset();
    if (seen.isEmpty())
        QSKIP("the copy ended before its temporary name could be seen");
    // Bytes that are not valid UTF-8 would not come back unchanged from the round trip through
    // QString; on failure they are printed in hex.
    QVERIFY2(QString::fromUtf8(seen).toUtf8() == seen, seen.toHex().constData());
    // The clean-up's matcher must accept the shortened name as this file's leftover.
    QVERIFY(platform::isLeftoverOf(seen, QFile::encodeName(name)));
}

void TestFileCopy::droppedTaskLeavesNoTemporaryFile()
{
    write(source_, randomBytes(32 * 1024 * 1024));
    const QString target = drive_ + QStringLiteral("/song.mp3");
    platform::LocalFileCopier copier;
    // The task is dropped at once, while the 32 MiB copy is likely still running.
    copier.start(source_, target).reset();
    // Either it was done before it was dropped, or nothing of it stays.
    const QStringList names = namesIn(drive_);
    QVERIFY2(names.isEmpty() || names == QStringList{QStringLiteral("song.mp3")},
             qPrintable(names.join(u',')));
    // If the target is there, it must hold every byte of the source, never part of them.
    if (!names.isEmpty())
        QCOMPARE(read(target), read(source_));
}

void TestFileCopy::flushFolder()
{
    platform::LocalFileCopier copier;
    QCOMPARE(copier.flushFolder(drive_), FileError{});
    // A folder that does not exist gives ENOENT.
    QCOMPARE(copier.flushFolder(dir_->filePath(QStringLiteral("gone"))).code, ENOENT);
}

QTEST_GUILESS_MAIN(TestFileCopy)
#include "test_filecopy.moc"
