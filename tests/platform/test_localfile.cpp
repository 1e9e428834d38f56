// Reading and replacing files through the system's own calls: what is
// refused, what a file changed during a read gives, and that a failed or
// cancelled replacement leaves everything as it was.

#include "../support/fulldisk.h"
#include "../support/hostilefiles.h"
#include "platform/filesystem.h"
#include "platform/localfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using platform::InputFile;
using platform::ReplacingFile;

class TestLocalFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Turns a path into the system's encoding for the calls that take char paths.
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
        // "<missing>" makes a failed open show up in a comparison instead of passing as an empty
        // file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A file of each kind that is not a plain file, and a plain one.
    void makeKinds()
    {
        write("plain", "abc");
        QVERIFY(QDir(dir_.path()).mkdir("folder"));
        QVERIFY(hostile::makeFifo(path("fifo")));
        QVERIFY(hostile::makeSocket(path("socket")));
        QVERIFY(hostile::makeDevice(path("device")));
        // The link targets are relative names, so each one resolves inside dir_.
        QVERIFY(hostile::makeLink(path("to-device"), "device"));
        QVERIFY(hostile::makeLink(path("to-plain"), "plain"));
        QVERIFY(hostile::makeLink(path("to-folder"), "folder"));
    }

private slots:
    // dir_ lives as long as the test object, so it is emptied and made again before each test.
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
        // A missing file cannot be read, but it can be replaced; that is why its replaceError is
        // empty.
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
        // With pipes allowed, only the plain file, the link to it and the FIFO pass.
        QCOMPARE(platform::inspectInput(native(path(name)), true).ok, pipeAllowed);

        ReplacingFile out;
        QCOMPARE(out.open(native(path(name))), replaceError.isEmpty());
        QCOMPARE(out.error(), replaceError);
        // Cancel follows every open, whether it succeeded or failed. The snapshot then shows that
        // neither call left anything behind.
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
        // The file holds 1 MiB of 'a', and its first 64 KiB are read before another handle changes
        // it.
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
            // This cuts the file to 100 KiB, so the reads total 102400 bytes.
            QVERIFY(other.resize(100 * 1024));
        } else if (change == 1) {
            QVERIFY(other.seek(other.size()));
            // Appending "more" grows the total to 1048580.
            other.write("more");
        } else {
            // The handle starts at offset 0, so the first byte becomes 'b' and the size stays
            // 1048576.
            other.write("b");
            other.close();
            // UTIME_OMIT keeps the access time, while the modification time is set to a fixed
            // value so it differs from the one at open.
            const timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, native(path("big")).constData(), times, 0), 0);
        }
        other.close();

        qint64 total = piece.size();
        // Reading stops at the first result that is not positive.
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
        // The CRLF comes back as it was written.
        QCOMPARE(bytes, "[00:01]x\r\n");
        QVERIFY(in.unchangedSinceOpen());
    }

    // The new file takes the target's place only at commit; cancelled or
    // abandoned, it leaves nothing behind.
    void replaceCommitsOrLeavesAlone_data()
    {
        QTest::addColumn<int>("end"); // 0 commit, 1 cancel, 2 abandoned
        QTest::newRow("committed") << 0;
        QTest::newRow("cancelled") << 1;
        QTest::newRow("abandoned") << 2;
    }
    void replaceCommitsOrLeavesAlone()
    {
        QFETCH(int, end);
        write("real.lrc", "old\r\n");
        // A mode of 0604 lets the test see whether the replacement keeps the target's permissions.
        QVERIFY(::chmod(native(path("real.lrc")).constData(), 0604) == 0);
        QVERIFY(hostile::makeLink(path("link.lrc"), "real.lrc"));
        {
            ReplacingFile out;
            // The file is opened through the link, and before commit the real file still holds the
            // old bytes.
            QVERIFY(out.open(native(path("link.lrc"))));
            QVERIFY(out.write("new\r\n", 5));
            QCOMPARE(read("real.lrc"), "old\r\n");
            // On row 2 the block ends with neither commit nor cancel, so the destructor alone must
            // clean up.
            if (end == 0)
                QVERIFY(out.commit());
            else if (end == 1)
                out.cancel();
        }
        QCOMPARE(read("real.lrc"), end == 0 ? "new\r\n" : "old\r\n");
        // The link must still point at real.lrc, so it was the link's target that was replaced,
        // not the link itself.
        QCOMPARE(QFile::symLinkTarget(path("link.lrc")), path("real.lrc"));
        struct stat st {};
        QCOMPARE(::stat(native(path("real.lrc")).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, 0604u);
        // The hidden and system entries are listed too, so no temporary file may remain.
        QCOMPARE(
            QDir(dir_.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"link.lrc", "real.lrc"}));
    }

    // The file seam of the windows says why, in the system's words.
    void fullDisk()
    {
        FullDisk disk({{QStringLiteral("song.lrc"), QByteArray("old\r\n")}});
        // The test is skipped when no full disk can be set up here.
        if (!disk.ok())
            QSKIP(disk.why());
        const QStringList before = hostile::snapshot(disk.folder());
        platform::LocalFileSystem files;
        const platform::WriteResult written =
            files.writeAll(disk.path("song.lrc"), QByteArray(64 * 1024, 'x'));
        QVERIFY(!written.ok);
        // The error carries the system's text for a full disk, and the snapshot shows that the old
        // song.lrc is unchanged.
        QCOMPARE(written.error, QStringLiteral("No space left on device"));
        QCOMPARE(hostile::snapshot(disk.folder()), before);
    }
};

QTEST_GUILESS_MAIN(TestLocalFile)
#include "test_localfile.moc"
