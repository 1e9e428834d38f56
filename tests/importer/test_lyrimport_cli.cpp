/*
 * Runs the built converter as a child process and checks it from outside: exit status, standard
 * output, standard error and the files left behind. Started launches it with posix_spawn, so
 * arguments pass as raw bytes and the standard streams go to /dev/null and to files. finish waits
 * for the child and collects what was captured. The rows give the statuses: 0 for success, 1 for
 * wrong arguments, 2 for a name not ending in ".txt", 3 for an unreadable input and 4 for an
 * unwritable output. Special files and folder snapshots show that a refusal changes nothing.
 */
#include "../support/fulldisk.h"
#include "../support/hostilefiles.h"
#include "conversioncases.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

// environ is passed on, so the child gets this process's environment.
extern char** environ;

namespace {

// exitCode stays -1 when the program could not start, ended by a signal or was killed. No row
// expects -1, so each of these fails the test.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

QByteArray native(const QString& path)
{
    // QFile::encodeName gives the bytes the system uses for the name, which are the bytes the
    // child gets in argv.
    return QFile::encodeName(path);
}

// lyrimport started with its arguments as raw bytes, standard input from
// /dev/null, standard error captured, standard output captured or sent to
// a file opened with the given flags.
class Started {
public:
    // An empty stdoutTo sends standard output to a file in the private capture folder. Any other
    // path is opened with stdoutFlags, so a test can append to or truncate a file of its choice.
    explicit Started(const QList<QByteArray>& arguments, const QByteArray& stdoutTo = {},
                     int stdoutFlags = O_WRONLY | O_CREAT | O_TRUNC)
    {
        outPath_ = stdoutTo.isEmpty() ? native(capture_.filePath("stdout")) : stdoutTo;
        errPath_ = native(capture_.filePath("stderr"));
        // The file actions run in the child before the program starts: descriptor 0 reads
        // /dev/null, so any read of input ends at once, and descriptors 1 and 2 go to their files.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath_.constData(), stdoutFlags, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath_.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // argv[0] is the program's path. The QByteArrays in args own the strings and must stay
        // alive until posix_spawn returns. data() gives the non-const pointers that posix_spawn
        // takes.
        QList<QByteArray> args{QByteArray(LYRIMPORT_PATH)};
        args += arguments;
        std::vector<char*> argv;
        for (QByteArray& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // A failed spawn leaves pid_ at -1, and finish then returns the default Run.
        if (posix_spawn(&pid_, LYRIMPORT_PATH, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    // Waits up to a minute; a run that does not end is killed and fails.
    Run finish()
    {
        if (pid_ < 0)
            return {};
        int status = 0;
        QDeadlineTimer deadline(60000);
        // waitpid with WNOHANG returns 0 while the child runs, so the loop polls every 2 ms until
        // the child ends or the 60 s deadline passes.
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            // On timeout the child is killed and reaped with a blocking waitpid before the default
            // Run is returned.
            if (deadline.hasExpired()) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                return {};
            }
            QThread::msleep(2);
        }
        // A child ended by a signal counts as a failure, as a timeout does.
        if (!WIFEXITED(status))
            return {};
        QFile out(QFile::decodeName(outPath_));
        QFile err(QFile::decodeName(errPath_));
        // Standard output is read back only when it went to the capture folder. When a test sends
        // it to another file or device, out stays empty, so the "full device" row expects no
        // output.
        const bool captured = outPath_.startsWith(native(capture_.path()));
        return {WEXITSTATUS(status),
                captured && out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray(),
                err.open(QIODevice::ReadOnly) ? err.readAll() : QByteArray()};
    }

private:
    // The capture folder and its stdout and stderr files are removed along with the Started
    // object.
    QTemporaryDir capture_;
    QByteArray outPath_;
    QByteArray errPath_;
    pid_t pid_ = -1;
};

Run lyrimportRaw(const QList<QByteArray>& arguments, const QByteArray& stdoutTo = {},
                 int stdoutFlags = O_WRONLY | O_CREAT | O_TRUNC)
{
    // Starts the program and waits for it straight away. Tests that must act while the program
    // runs, such as feeding a pipe, use Started directly.
    return Started(arguments, stdoutTo, stdoutFlags).finish();
}

// Each argument goes through native, the same encoding the tests use for paths in expected
// messages.
Run lyrimport(const QStringList& arguments)
{
    QList<QByteArray> raw;
    for (const QString& argument : arguments)
        raw << native(argument);
    return lyrimportRaw(raw);
}

// Writes bytes into a pipe once a reader has opened it.
bool feedFifo(const QString& path, const QByteArray& bytes)
{
    // Opening a pipe's write end with O_NONBLOCK fails with ENXIO while no reader has it open. The
    // loop retries every 2 ms for up to 30 s, and any other error gives up at once.
    QDeadlineTimer deadline(30000);
    int fd = -1;
    while ((fd = ::open(native(path).constData(), O_WRONLY | O_NONBLOCK)) < 0) {
        if (errno != ENXIO || deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    ::fcntl(fd, F_SETFL, 0);
    // With O_NONBLOCK cleared, write waits for room in the pipe instead of returning short.
    // Closing the pipe then gives the reader end of file.
    const bool written =
        ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    ::close(fd);
    return written;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "(unreadable)", so it never matches an expected
    // result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestLyrimportCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // dir_ is made once for the whole class; cleanup empties it and makes it again between tests.
    void init() { QVERIFY(dir_.isValid()); }
    void cleanup()
    {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    void converts_data() { addConversionRows(); }
    void converts()
    {
        QFETCH(QByteArray, txt);
        QFETCH(QByteArray, lrc);
        writeFile(path("in.txt"), txt);
        // A successful conversion to a named file writes nothing to either standard stream.
        const Run run = lyrimport({path("in.txt"), path("out.lrc")});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(path("out.lrc")), lrc);
    }

    // Time tags in whole seconds, or in hundredths with --hundredths,
    // wherever it stands among the arguments. A tag that cannot be read
    // leaves its line as text, and the first one is named on standard error;
    // the conversion still succeeds.
    void precision_data()
    {
        QTest::addColumn<QStringList>("arguments"); // {in} and {out} stand for the files
        QTest::addColumn<QByteArray>("txt");
        QTest::addColumn<QByteArray>("lrc");
        QTest::addColumn<QByteArray>("err");
        const QStringList seconds{"{in}", "{out}"};
        const QStringList hundredths{"--hundredths", "{in}", "{out}"};
        // 3.999 seconds gives [00:03] and [00:03.99], so fractions are cut, not rounded. [1:02.5]
        // gets two-digit minutes and a second decimal, while [00:04] gets no fraction even in
        // hundredths. The two-tag line comes out twice: under [00:03] in place, and under [01:02]
        // after all other lines.
        const QByteArray forms("[00:01.50]a\r\n[1:02.5][00:03.999]b\r\n[00:04]c\r\nd\r\n");
        // 60 seconds and a negative minute cannot be read. Those lines keep their tags as text
        // behind [00:00], and only the first such tag is named.
        const QByteArray bad("[00:60.00]x\r\n[-1:00]y\r\n[00:02.25]z\r\n");
        const QByteArray badNamed("lyrimport: {in}: tag not read, left as text: [00:60.00]\n");
        // clang-format off
        QTest::newRow("whole seconds") << seconds << forms
            << QByteArray("[00:01]a\r\n[00:03]b\r\n[00:04]c\r\n[00:00]d\r\n[01:02]b\r\n") << QByteArray();
        QTest::newRow("hundredths") << hundredths << forms
            << QByteArray("[00:01.50]a\r\n[00:03.99]b\r\n[00:04]c\r\n[00:00]d\r\n[01:02.50]b\r\n") << QByteArray();
        QTest::newRow("hundredths after the names") << QStringList{"{in}", "{out}", "--hundredths"}
            << QByteArray("[00:01.5]a\r\n") << QByteArray("[00:01.50]a\r\n") << QByteArray();
        QTest::newRow("bad tag, whole seconds") << seconds << bad
            << QByteArray("[00:00][00:60.00]x\r\n[00:00][-1:00]y\r\n[00:02]z\r\n") << badNamed;
        QTest::newRow("bad tag, hundredths") << hundredths << bad
            << QByteArray("[00:00][00:60.00]x\r\n[00:00][-1:00]y\r\n[00:02.25]z\r\n") << badNamed;
        QTest::newRow("bad tag in UTF-8") << seconds << QByteArray("[0\xC3\xA9:12]x\r\n")
            << QByteArray("[00:00][0\xC3\xA9:12]x\r\n")
            << QByteArray("lyrimport: {in}: tag not read, left as text: [0\xC3\xA9:12]\n");
        // The tag from the UTF-16 text is named in the same bytes as the UTF-8 row's tag, so the
        // message does not follow the input's encoding.
        QTest::newRow("bad tag in UTF-16") << hundredths << utf16(u"[0\u00E9:12]x\r\n", true)
            << utf16(u"[00:00][0\u00E9:12]x\r\n", true)
            << QByteArray("lyrimport: {in}: tag not read, left as text: [0\xC3\xA9:12]\n");
        QTest::newRow("bad tag, standard output") << QStringList{"--hundredths", "{in}", "-"}
            << QByteArray("[00:60.00]x\r\n") << QByteArray("[00:00][00:60.00]x\r\n") << badNamed;
        // clang-format on
    }
    void precision()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, txt);
        QFETCH(QByteArray, lrc);
        QFETCH(QByteArray, err);
        writeFile(path("in.txt"), txt);
        // This check runs before the placeholders are replaced. "-" as the output means standard
        // output, so lrc is then expected there rather than in out.lrc.
        const bool toStandardOutput = arguments.contains("-");
        arguments.replaceInStrings("{in}", path("in.txt"))
            .replaceInStrings("{out}", path("out.lrc"));
        const Run run = lyrimport(arguments);
        QCOMPARE(run.exitCode, 0);
        // The placeholder in the expected message is replaced by the input path in the exact bytes
        // the program was given.
        QCOMPARE(run.err, err.replace("{in}", native(path("in.txt"))));
        QCOMPARE(run.out, toStandardOutput ? lrc : QByteArray());
        if (!toStandardOutput)
            QCOMPARE(readFile(path("out.lrc")), lrc);
    }

    // A file much larger than the pieces it is converted in.
    void largeFile()
    {
        // 200000 lines come to several megabytes, far more than one piece.
        const int lines = 200000;
        writeFile(path("big.txt"), longText(lines));
        QCOMPARE(lyrimport({path("big.txt"), path("big.lrc")}).exitCode, 0);
        QCOMPARE(readFile(path("big.lrc")), longTextConverted(lines));
    }

    void replacesExistingOutput()
    {
        writeFile(path("in.txt"), "new\r\n");
        // The old content is longer than the new, so an output that was not truncated would keep
        // its tail.
        writeFile(path("out.lrc"), "a much longer old content\r\n");
        QCOMPARE(lyrimport({path("in.txt"), path("out.lrc")}).exitCode, 0);
        QCOMPARE(readFile(path("out.lrc")), "[00:00]new\r\n");
    }

    // Inputs and outputs that must be refused, with the exit status and
    // the message; nothing in the folder may change, /dev/null included.
    void refused_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        // Format refusals exit with 2, read failures with 3 and write failures with 4. refused
        // fills in {in} and {out} with the real paths.
        const QString formatText = QStringLiteral(
            "lyrimport: {in}: the %1 format is not supported; the input must be a file whose "
            "name ends in \".txt\"\n");
        const auto cannotRead = [](const char* reason) {
            return QStringLiteral("lyrimport: cannot read {in}: %1\n").arg(QLatin1String(reason));
        };
        const auto cannotWrite = [](const char* reason) {
            return QStringLiteral("lyrimport: cannot write {out}: %1\n").arg(QLatin1String(reason));
        };
        // The same-file message covers the input's own name, a symbolic link and a hard link to
        // it, and a link given as the input that points to the output.
        const char* sameFile = "It is the input file itself; choose another name";
        // clang-format off
        QTest::newRow("upper-case name") << "SONG.TXT" << "out.lrc" << 2 << formatText.arg("TXT");
        QTest::newRow("lyric file as input") << "song.lrc" << "out.lrc" << 2 << formatText.arg("LRC");
        QTest::newRow("missing input") << "missing.txt" << "out.lrc" << 3 << cannotRead("No such file or directory");
        QTest::newRow("folder as input") << "folder.txt" << "out.lrc" << 3 << cannotRead("It is a folder");
        QTest::newRow("device as input") << "device.txt" << "out.lrc" << 3 << cannotRead("It is a device, not a file");
        QTest::newRow("socket as input") << "socket.txt" << "out.lrc" << 3 << cannotRead("It is a socket, not a file");
        QTest::newRow("output in a missing folder") << "song.txt" << "no such folder/out.lrc" << 4 << cannotWrite("No such file or directory");
        QTest::newRow("folder as output") << "song.txt" << "folder.txt" << 4 << cannotWrite("It is a folder");
        QTest::newRow("device as output") << "song.txt" << "device.lrc" << 4 << cannotWrite("It is a device, not a file");
        QTest::newRow("FIFO as output") << "song.txt" << "fifo.lrc" << 4 << cannotWrite("It is a pipe (FIFO), not a file");
        QTest::newRow("socket as output") << "song.txt" << "socket.lrc" << 4 << cannotWrite("It is a socket, not a file");
        QTest::newRow("output is the input") << "song.txt" << "song.txt" << 4 << cannotWrite(sameFile);
        QTest::newRow("output links to the input") << "song.txt" << "same.lrc" << 4 << cannotWrite(sameFile);
        QTest::newRow("output is a hard link of the input") << "song.txt" << "hard.lrc" << 4 << cannotWrite(sameFile);
        QTest::newRow("input links to the output") << "link.txt" << "song.txt" << 4 << cannotWrite(sameFile);
        // /dev/stdout is refused as an output name; "-" is the way to write to standard output.
        QTest::newRow("/dev/stdout sent to a file") << "song.txt" << "/dev/stdout" << 4 << cannotWrite("It is this program's own output; use - to write to standard output");
        // clang-format on
    }
    void refused()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        // Every special file is made on every row and the row picks the names to pass, so the
        // snapshot also shows that files not named stay untouched.
        for (const char* name : {"SONG.TXT", "song.lrc", "song.txt"})
            writeFile(path(name), "hello\r\n");
        writeFile(path("out.lrc"), "old\r\n");
        QVERIFY(QDir(dir_.path()).mkpath("folder.txt"));
        QVERIFY(hostile::makeDevice(path("device.txt")));
        QVERIFY(hostile::makeDevice(path("device.lrc")));
        QVERIFY(hostile::makeFifo(path("fifo.lrc")));
        QVERIFY(hostile::makeSocket(path("socket.txt")));
        QVERIFY(hostile::makeSocket(path("socket.lrc")));
        // same.lrc links by a relative target and link.txt by an absolute one. hard.lrc is a
        // second name for song.txt's data.
        QVERIFY(hostile::makeLink(path("same.lrc"), "song.txt"));
        QVERIFY(hostile::makeLink(path("link.txt"), path("song.txt")));
        QVERIFY(::link(native(path("song.txt")).constData(), native(path("hard.lrc")).constData())
                == 0);
        const QStringList before = hostile::snapshot(dir_.path());

        // Absolute names such as /dev/stdout are used as given; any other name is placed in the
        // test folder.
        const auto where = [&](const QString& name) {
            return name.startsWith(u'/') ? name : path(name);
        };
        const Run run = lyrimport(QStringList{where(input), where(output)});
        QCOMPARE(run.exitCode, exitCode);
        error.replace("{in}", where(input)).replace("{out}", where(output));
        // The error bytes are decoded with the local 8-bit encoding before they are compared with
        // the filled-in message.
        QCOMPARE(QString::fromLocal8Bit(run.err), error);
        QCOMPARE(run.out, QByteArray());
        // The snapshot shows that a refusal writes nothing. out must be empty because no row sends
        // output to standard output.
        QCOMPARE(hostile::snapshot(dir_.path()), before);
        QVERIFY(hostile::devNullIntact());
    }

    // "-" is standard output, wherever that leads.
    void standardOutput_data()
    {
        QTest::addColumn<QString>("stdoutTo"); // empty: captured
        QTest::addColumn<bool>("append");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("captured") << QString() << false << 0 << QByteArray("[00:00]hello\r\n")
                                  << QByteArray();
        // Writing to /dev/full fails for lack of space, so the program exits with 4 and gives the
        // system's reason.
        QTest::newRow("full device")
            << "/dev/full" << false << 4 << QByteArray()
            << QByteArray("lyrimport: cannot write to standard output: No space left on device\n");
        // Standard output opened in append mode on the input is detected as the input itself.
        // Append, unlike truncate, keeps the input's bytes for the final check.
        QTest::newRow("appended to the input")
            << "song.txt" << true << 4 << QByteArray()
            << QByteArray("lyrimport: cannot write to standard output: It is the input file "
                          "itself; choose another name\n");
    }
    void standardOutput()
    {
        QFETCH(QString, stdoutTo);
        QFETCH(bool, append);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        writeFile(path("song.txt"), "hello\r\n");
        // An empty name means captured, an absolute path is kept as given, and a bare name is
        // placed in the test folder.
        const QByteArray to = stdoutTo.isEmpty()          ? QByteArray()
                              : stdoutTo.startsWith(u'/') ? native(stdoutTo)
                                                          : native(path(stdoutTo));
        const int flags = O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC);
        const Run run = lyrimportRaw({native(path("song.txt")), "-"}, to, flags);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
        // Whatever the row, the input must still hold its original bytes.
        QCOMPARE(readFile(path("song.txt")), "hello\r\n");
    }

    // A pipe is read to its end; it has no size, so a UTF-16 text in it
    // that ends in half a character is only found at the end, and refused.
    void fifoInput_data()
    {
        QTest::addColumn<QByteArray>("txt");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("lrc"); // null: out.lrc keeps its old bytes
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("text") << QByteArray("a\nb") << 0 << QByteArray("[00:00]a\r\n[00:00]b\r\n")
                              << QByteArray();
        QTest::newRow("UTF-16") << utf16(u"a\r\n", true) << 0 << utf16(u"[00:00]a\r\n", true)
                                << QByteArray();
        // Three bytes: the mark and half a character. A pipe has no size, so the odd length shows
        // only at its end. The text is then refused with exit 3, unlike the odd-length row in the
        // conversion cases, where the file's size is known.
        QTest::newRow("UTF-16 cut short")
            << QByteArray("\xFF\xFE"
                          "a")
            << 3 << QByteArray()
            << QByteArray("lyrimport: cannot read {in}: It ends in the middle of a UTF-16 "
                          "character\n");
    }
    void fifoInput()
    {
        QFETCH(QByteArray, txt);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, lrc);
        QFETCH(QByteArray, err);
        QVERIFY(hostile::makeFifo(path("pipe.txt")));
        writeFile(path("out.lrc"), "old\r\n");
        // The program starts first and opens the pipe for reading; feedFifo waits for that before
        // writing.
        Started started({native(path("pipe.txt")), native(path("out.lrc"))});
        QVERIFY(feedFifo(path("pipe.txt"), txt));
        const Run run = started.finish();
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.err, err.replace("{in}", native(path("pipe.txt"))));
        // A null lrc means the refusal must leave the old bytes of out.lrc untouched.
        QCOMPARE(readFile(path("out.lrc")), lrc.isNull() ? QByteArray("old\r\n") : lrc);
        // Hidden and system entries are listed too, so no temporary file may remain next to
        // out.lrc.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"out.lrc", "pipe.txt"}));
    }

    // Names are the bytes given, valid UTF-8 or not, in files and messages.
    void rawNames()
    {
        const QByteArray folder = native(dir_.path()) + '/';
        // The 0xFF and 0xFE bytes make names that are not valid UTF-8, so they are built and
        // opened with POSIX calls on raw bytes.
        const QByteArray in = folder + "in\xFF.txt";
        const QByteArray out = folder + "out\xFE.lrc";
        const int fd = ::open(in.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "x\n", 2), 2);
        ::close(fd);

        Run run = lyrimportRaw({in, out});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const int rd = ::open(out.constData(), O_RDONLY);
        QVERIFY(rd >= 0);
        char bytes[32] = {};
        // The buffer is larger than the expected output, so a read of exactly 10 bytes, the length
        // of "[00:00]x\r\n", shows that nothing more was written.
        QCOMPARE(::read(rd, bytes, sizeof bytes), 10);
        ::close(rd);
        QCOMPARE(QByteArray(bytes, 10), "[00:00]x\r\n");

        // The missing name must come back in the message byte for byte.
        run = lyrimportRaw({folder + "gone\xFF.txt", out});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err,
                 "lyrimport: cannot read " + folder + "gone\xFF.txt: No such file or directory\n");
        // Qt itself cannot name these files to remove them.
        ::unlink(in.constData());
        ::unlink(out.constData());
    }

    // A link to a file replaces the file and stays a link; a link that
    // points nowhere yet makes the file; a replaced file keeps its
    // permissions.
    void linksAndPermissions()
    {
        writeFile(path("in.txt"), "x\r\n");
        writeFile(path("real.lrc"), "old\r\n");
        // Read and write for the owner plus read for the group is 0600 | 0040 = 0640, the mode
        // checked after the replace.
        QVERIFY(QFile::setPermissions(path("real.lrc"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(hostile::makeLink(path("link.lrc"), "real.lrc"));
        QVERIFY(hostile::makeLink(path("dangling.lrc"), "made.lrc"));

        // Writing through link.lrc replaces real.lrc, and writing through dangling.lrc creates
        // made.lrc. Afterwards, both links must still point where they did.
        QCOMPARE(lyrimport({path("in.txt"), path("link.lrc")}).exitCode, 0);
        QCOMPARE(lyrimport({path("in.txt"), path("dangling.lrc")}).exitCode, 0);
        QCOMPARE(QFile::symLinkTarget(path("link.lrc")), path("real.lrc"));
        QCOMPARE(QFile::symLinkTarget(path("dangling.lrc")), path("made.lrc"));
        QCOMPARE(readFile(path("real.lrc")), "[00:00]x\r\n");
        QCOMPARE(readFile(path("made.lrc")), "[00:00]x\r\n");
        struct stat st {};
        QCOMPARE(::stat(native(path("real.lrc")).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0640u);
    }

    // A full disk is reported with the system's reason; the old file stays
    // as it was and no half-written file is left behind.
    void fullDisk()
    {
        // The full disk starts with an old out.lrc. Where one cannot be set up, the test is
        // skipped.
        FullDisk disk({{QStringLiteral("out.lrc"), QByteArray("old\r\n")}});
        if (!disk.ok())
            QSKIP(disk.why());
        writeFile(path("in.txt"), longText(2000));
        const QStringList before = hostile::snapshot(disk.folder());
        const Run run = lyrimport({path("in.txt"), disk.path("out.lrc")});
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(run.err, "lyrimport: cannot write " + native(disk.path("out.lrc"))
                              + ": No space left on device\n");
        QCOMPARE(hostile::snapshot(disk.folder()), before);
    }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // Every usage error ends with this hint and exits with 1.
        const QByteArray hint = "Try 'lyrimport --help'.\n";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QByteArray("lyrimport 1.7.0.5\n") << QByteArray();
        QTest::newRow("short version")
            << QStringList{"-v"} << 0 << QByteArray("lyrimport 1.7.0.5\n") << QByteArray();
        QTest::newRow("one path") << QStringList{"a.txt"} << 1 << QByteArray()
                                  << "lyrimport: expected an input and an output file\n" + hint;
        QTest::newRow("three paths") << QStringList{"a.txt", "b.lrc", "c.lrc"} << 1 << QByteArray()
                                     << "lyrimport: expected an input and an output file\n" + hint;
        QTest::newRow("hundredths without names")
            << QStringList{"--hundredths"} << 1 << QByteArray()
            << "lyrimport: expected an input and an output file\n" + hint;
        // With names given, the format check comes first (exit 2) and the read check second (exit
        // 3), with or without --hundredths.
        QTest::newRow("hundredths, input not a text file")
            << QStringList{"--hundredths", "SONG.TXT", "b.lrc"} << 2 << QByteArray()
            << QByteArray("lyrimport: SONG.TXT: the TXT format is not supported; the input must "
                          "be a file whose name ends in \".txt\"\n");
        QTest::newRow("hundredths, input missing")
            << QStringList{"--hundredths", "missing.txt", "b.lrc"} << 3 << QByteArray()
            << QByteArray("lyrimport: cannot read missing.txt: No such file or directory\n");
        QTest::newRow("unknown option")
            << QStringList{"--fast", "a.txt", "b.lrc"} << 1 << QByteArray()
            << "lyrimport: unknown option '--fast'\n" + hint;
    }
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const Run run = lyrimport(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
    }

    void help()
    {
        const Run run = lyrimport({"--help"});
        QCOMPARE(run.exitCode, 0);
        // Only the opening usage line and the two options are checked, not the whole help text.
        QVERIFY(run.out.startsWith("Usage: lyrimport [[--hundredths] INPUT.txt OUTPUT.lrc]\n"));
        QVERIFY(run.out.contains("--hundredths  write time tags in hundredths of a second, "
                                 "[MM:SS.xx]\n"));
        QVERIFY(run.out.contains("--version"));
        QCOMPARE(run.err, QByteArray());
    }

    // Without arguments the program loads its window and stays up until
    // it is closed; a window that cannot be loaded ends it at once.
    void noArgumentsOpensTheWindow()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window load without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(LYRIMPORT_PATH), {});
        QVERIFY(process.waitForStarted());
        // A program still running after 3 s counts as a window that loaded. If it ended, its
        // standard error appears in the failure message.
        const bool ended = process.waitForFinished(3000);
        QVERIFY2(!ended, process.readAllStandardError().constData());
        // The process is killed and reaped so it does not outlive the test.
        process.kill();
        process.waitForFinished();
    }

    // After "--" a name may begin with a dash.
    void dashedNames()
    {
        // The working directory becomes the test folder, so the relative dashed names land there;
        // the child inherits it through posix_spawn. It stays changed for the tests that run after
        // this one.
        QDir::setCurrent(dir_.path());
        writeFile(path("-in.txt"), "x\r\n");
        // "--" ends the options, so "-in.txt" and "-out.lrc" are read as names, not as unknown
        // options.
        const Run run = lyrimport({"--", "-in.txt", "-out.lrc"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(path("-out.lrc")), "[00:00]x\r\n");
    }
};

QTEST_GUILESS_MAIN(TestLyrimportCli)
#include "test_lyrimport_cli.moc"
