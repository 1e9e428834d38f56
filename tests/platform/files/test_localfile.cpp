// Reading and replacing files through the system's own calls: what is
// refused, what a file changed during a read gives, and that a failed or
// cancelled replacement leaves everything as it was.

#include "../../support/fulldisk.h"
#include "../../support/hostilefiles.h"
#include "platform/files/filesystem.h"
#include "platform/files/localfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::InputFile;
using platform::PendingFile;
using platform::ReplacingFile;

Q_DECLARE_METATYPE(PendingFile)

class TestLocalFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    static QByteArray native(const QString& path) { return QFile::encodeName(path); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList entries() const
    {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    // Rows for both places new content waits in.
    static void pendingRows(const char* name = "")
    {
        QTest::newRow(qPrintable(QStringLiteral("%1unnamed where possible").arg(name)))
            << PendingFile::UnnamedWherePossible;
        QTest::newRow(qPrintable(QStringLiteral("%1named").arg(name))) << PendingFile::Named;
    }

    // A file of each kind that is not a plain file, and a plain one.
    void makeKinds()
    {
        write("plain", "abc");
        QVERIFY(QDir(dir_.path()).mkdir("folder"));
        QVERIFY(hostile::makeFifo(path("fifo")));
        QVERIFY(hostile::makeSocket(path("socket")));
        QVERIFY(hostile::makeDevice(path("device")));
        QVERIFY(hostile::makeLink(path("to-device"), "device"));
        QVERIFY(hostile::makeLink(path("to-plain"), "plain"));
        QVERIFY(hostile::makeLink(path("to-folder"), "folder"));
    }

private slots:
    void init()
    {
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readError");    // as InputFile::open() gives it; "" read
        QTest::addColumn<bool>("pipeAllowed");     // with pipes allowed, may it be read
        QTest::addColumn<QString>("replaceError"); // as ReplacingFile::open() gives it
        const QString folder = QStringLiteral("It is a folder");
        const QString device = QStringLiteral("It is a device, not a file");
        const QString fifo = QStringLiteral("It is a pipe (FIFO), not a file");
        const QString socket = QStringLiteral("It is a socket, not a file");
        // clang-format off
        QTest::newRow("regular file") << "plain" << "" << true << "";
        QTest::newRow("link to a regular file") << "to-plain" << "" << true << "";
        QTest::newRow("missing") << "missing" << "No such file or directory" << false << "";
        QTest::newRow("folder") << "folder" << folder << false << folder;
        QTest::newRow("link to a folder") << "to-folder" << folder << false << folder;
        QTest::newRow("device") << "device" << device << false << device;
        QTest::newRow("link to a device") << "to-device" << device << false << device;
        QTest::newRow("FIFO") << "fifo" << fifo << true << fifo;
        QTest::newRow("socket") << "socket" << socket << false << socket;
        // clang-format on
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(QString, readError);
        QFETCH(bool, pipeAllowed);
        QFETCH(QString, replaceError);
        makeKinds();
        const QStringList before = hostile::snapshot(dir_.path());

        InputFile in;
        QCOMPARE(in.open(native(path(name)), false), readError.isEmpty());
        QCOMPARE(in.error(), readError);
        QCOMPARE(platform::inspectInput(native(path(name)), true).ok, pipeAllowed);

        ReplacingFile out;
        QCOMPARE(out.open(native(path(name))), replaceError.isEmpty());
        QCOMPARE(out.error(), replaceError);
        out.cancel();
        QCOMPARE(hostile::snapshot(dir_.path()), before);
        QVERIFY(hostile::devNullIntact());
    }

    // Another program changes the file between two reads: the read never
    // faults, and the change is told.
    void changedWhileRead_data()
    {
        QTest::addColumn<int>("change"); // 0 cut short, 1 grown, 2 rewritten in place
        QTest::newRow("cut short") << 0;
        QTest::newRow("grown") << 1;
        QTest::newRow("rewritten in place") << 2;
    }
    void changedWhileRead()
    {
        QFETCH(int, change);
        const QByteArray bytes(1 << 20, 'a');
        write("big", bytes);
        InputFile in;
        QVERIFY(in.open(native(path("big")), false));
        QCOMPARE(in.sizeAtOpen(), bytes.size());
        QByteArray piece(64 * 1024, Qt::Uninitialized);
        QCOMPARE(in.read(piece.data(), piece.size()), piece.size());

        QFile other(path("big"));
        QVERIFY(other.open(QIODevice::ReadWrite));
        if (change == 0) {
            QVERIFY(other.resize(100 * 1024));
        } else if (change == 1) {
            QVERIFY(other.seek(other.size()));
            other.write("more");
        } else {
            other.write("b");
            other.close();
            const timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, native(path("big")).constData(), times, 0), 0);
        }
        other.close();

        qint64 total = piece.size();
        for (qint64 n; (n = in.read(piece.data(), piece.size())) > 0;)
            total += n;
        QCOMPARE(total, change == 0 ? 100 * 1024 : change == 1 ? bytes.size() + 4 : bytes.size());
        QVERIFY(!in.unchangedSinceOpen());
        QCOMPARE(in.error(), QStringLiteral("It changed while it was read"));
    }

    void readsWhole()
    {
        write("song.lrc", "[00:01]x\r\n");
        InputFile in;
        QVERIFY(in.open(native(path("song.lrc")), false));
        QByteArray bytes;
        QVERIFY(in.readAll(bytes));
        QCOMPARE(bytes, "[00:01]x\r\n");
        QVERIFY(in.unchangedSinceOpen());
    }

    // The new file takes the target's place only at commit; cancelled or
    // abandoned, it leaves nothing behind.
    void replaceCommitsOrLeavesAlone_data()
    {
        QTest::addColumn<int>("end"); // 0 commit, 1 cancel, 2 abandoned
        QTest::addColumn<PendingFile>("pending");
        for (const PendingFile pending : {PendingFile::UnnamedWherePossible, PendingFile::Named}) {
            const char* kind =
                pending == PendingFile::Named ? ", named" : ", unnamed where possible";
            QTest::addRow("committed%s", kind) << 0 << pending;
            QTest::addRow("cancelled%s", kind) << 1 << pending;
            QTest::addRow("abandoned%s", kind) << 2 << pending;
        }
    }
    void replaceCommitsOrLeavesAlone()
    {
        QFETCH(int, end);
        QFETCH(PendingFile, pending);
        write("real.lrc", "old\r\n");
        QVERIFY(::chmod(native(path("real.lrc")).constData(), 0604) == 0);
        QVERIFY(hostile::makeLink(path("link.lrc"), "real.lrc"));
        {
            ReplacingFile out;
            QVERIFY(out.open(native(path("link.lrc")), pending));
            QVERIFY(out.write("new\r\n", 5));
            QCOMPARE(read("real.lrc"), "old\r\n");
            if (end == 0)
                QVERIFY(out.commit());
            else if (end == 1)
                out.cancel();
        }
        QCOMPARE(read("real.lrc"), end == 0 ? "new\r\n" : "old\r\n");
        QCOMPARE(QFile::symLinkTarget(path("link.lrc")), path("real.lrc"));
        struct stat st {};
        QCOMPARE(::stat(native(path("real.lrc")).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, 0604u);
        QCOMPARE(entries(), (QStringList{"link.lrc", "real.lrc"}));
    }

    // A writer killed in the middle of a big write. Where the folder's file
    // system gives unnamed files, nothing is left; elsewhere the named
    // pending file stays until the next write of the same target removes
    // it. Files that only look alike stay.
    void killedWrite_data()
    {
        QTest::addColumn<PendingFile>("pending");
        pendingRows();
    }
    void killedWrite()
    {
        QFETCH(PendingFile, pending);
        write("song.lrc", "old\r\n");
        const QStringList others = {
            ".other.lrc.abcd1234.new", // another file's pending file
            ".song.lrc.bak",           // the user's own
            ".song.lrc.ABCD1234.new",  // not of our making
            ".song.lrc.1f2e.part",     // the drive copier's
        };
        for (const QString& name : others)
            write(name, "keep");
        const QStringList before = entries();

        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The writer: 8 MB written, not yet committed, when it is killed.
            ::close(ready[0]);
            ReplacingFile out;
            const QByteArray piece(1 << 20, 'x');
            bool ok = out.open(native(path("song.lrc")), pending);
            for (int i = 0; ok && i < 8; ++i)
                ok = out.write(piece.constData(), piece.size());
            const char state = !ok ? 'F' : out.unnamed() ? 'U' : 'N';
            if (::write(ready[1], &state, 1) == 1)
                ::pause();
            ::_exit(1);
        }
        ::close(ready[1]);
        char state = 0;
        const bool told = ::read(ready[0], &state, 1) == 1;
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(told);
        QVERIFY2(state != 'F', "the writer could not write");
        const bool unnamed = state == 'U';
        qInfo("%s", unnamed ? "the test folder's file system gives unnamed files (O_TMPFILE)"
                            : "the pending file was a named one");
        if (pending == PendingFile::Named)
            QVERIFY(!unnamed);

        QCOMPARE(read("song.lrc"), "old\r\n");
        QStringList left = entries();
        for (const QString& name : before)
            left.removeOne(name);
        if (unnamed) {
            QCOMPARE(left, QStringList());
        } else {
            QCOMPARE(left.size(), 1);
            QVERIFY(platform::isPendingNameOf(QFile::encodeName(left.first()), "song.lrc"));
            QCOMPARE(QFileInfo(path(left.first())).size(), 8 << 20);
        }

        // The next write of the same target clears up after the killed one.
        ReplacingFile next;
        QVERIFY(next.open(native(path("song.lrc")), pending));
        QVERIFY(next.write("new\r\n", 5));
        QVERIFY(next.commit());
        QCOMPARE(read("song.lrc"), "new\r\n");
        QCOMPARE(entries(), before);
    }

    // Two programs writing the same file at once: the pending file of the
    // one still writing is not taken for a killed writer's, and the later
    // commit wins.
    void liveWriterKeepsItsFile_data()
    {
        QTest::addColumn<PendingFile>("pending");
        pendingRows();
    }
    void liveWriterKeepsItsFile()
    {
        QFETCH(PendingFile, pending);
        write("song.lrc", "old\r\n");
        ReplacingFile slow;
        QVERIFY(slow.open(native(path("song.lrc")), pending));
        QVERIFY(slow.write("slow\r\n", 6));
        const QStringList whileSlowWrites = entries();

        ReplacingFile quick;
        QVERIFY(quick.open(native(path("song.lrc")), pending));
        QVERIFY(quick.write("quick\r\n", 7));
        QVERIFY(quick.commit());
        QCOMPARE(read("song.lrc"), "quick\r\n");
        QCOMPARE(entries(), whileSlowWrites);

        QVERIFY(slow.commit());
        QCOMPARE(read("song.lrc"), "slow\r\n");
        QCOMPARE(entries(), QStringList{"song.lrc"});
    }

    // A file that must be new: it appears complete under its name, or not
    // at all when anything has the name, whoever took it and when.
    void writeNew_data()
    {
        QTest::addColumn<PendingFile>("pending");
        QTest::addColumn<QString>("there"); // what has the name: "", "file", "link", "folder",
                                            // "racer" (another writer, between open and commit)
        for (const PendingFile pending : {PendingFile::UnnamedWherePossible, PendingFile::Named}) {
            const char* kind =
                pending == PendingFile::Named ? ", named" : ", unnamed where possible";
            for (const char* there : {"", "file", "link", "folder", "racer"})
                QTest::addRow("%s%s", *there ? there : "free", kind) << pending << there;
        }
    }
    void writeNew()
    {
        QFETCH(PendingFile, pending);
        QFETCH(QString, there);
        const QByteArray target = native(path("tmp000.lrc"));
        if (there == u"file")
            write("tmp000.lrc", "earlier\r\n");
        else if (there == u"link")
            QVERIFY(hostile::makeLink(path("tmp000.lrc"), "elsewhere.lrc"));
        else if (there == u"folder")
            QVERIFY(QDir(dir_.path()).mkdir("tmp000.lrc"));
        const QStringList before = entries();

        ReplacingFile out;
        const bool opened = out.openNew(target, pending);
        if (opened) {
            QVERIFY(out.write("work\r\n", 6));
            if (there == u"racer") {
                ReplacingFile racer;
                QVERIFY(racer.openNew(target, pending));
                QVERIFY(racer.write("racer\r\n", 7));
                QVERIFY(racer.commit());
            }
        }
        const bool committed = opened && out.commit();
        QCOMPARE(committed, there.isEmpty());
        QCOMPARE(out.nameTaken(), !there.isEmpty());
        if (there.isEmpty()) {
            QCOMPARE(read("tmp000.lrc"), "work\r\n");
            QCOMPARE(entries(), QStringList{"tmp000.lrc"});
        } else if (there == u"racer") {
            QCOMPARE(out.error(), QStringLiteral("File exists"));
            QCOMPARE(read("tmp000.lrc"), "racer\r\n");
            QCOMPARE(entries(), QStringList{"tmp000.lrc"});
        } else {
            QCOMPARE(out.error(), QStringLiteral("File exists"));
            QCOMPARE(entries(), before);
            if (there == u"file")
                QCOMPARE(read("tmp000.lrc"), "earlier\r\n");
        }
    }

    // The file seam of the windows says why, in the system's words.
    void fullDisk()
    {
        FullDisk disk({{QStringLiteral("song.lrc"), QByteArray("old\r\n")}});
        if (!disk.ok())
            QSKIP(disk.why());
        const QStringList before = hostile::snapshot(disk.folder());
        platform::LocalFileSystem files;
        const platform::WriteResult written =
            files.writeAll(disk.path("song.lrc"), QByteArray(64 * 1024, 'x'));
        QVERIFY(!written.ok);
        QCOMPARE(written.error, QStringLiteral("No space left on device"));
        QCOMPARE(hostile::snapshot(disk.folder()), before);
    }
};

QTEST_GUILESS_MAIN(TestLocalFile)
#include "test_localfile.moc"
