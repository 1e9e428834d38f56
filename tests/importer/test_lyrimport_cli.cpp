#include "conversioncases.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run lyrimport(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(LYRIMPORT_PATH), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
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
        const Run run = lyrimport({path("in.txt"), path("out.lrc")});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(path("out.lrc")), lrc);
    }

    // A file much larger than the pieces it is converted in.
    void largeFile()
    {
        const int lines = 200000;
        writeFile(path("big.txt"), longText(lines));
        QCOMPARE(lyrimport({path("big.txt"), path("big.lrc")}).exitCode, 0);
        QCOMPARE(readFile(path("big.lrc")), longTextConverted(lines));
    }

    void replacesExistingOutput()
    {
        writeFile(path("in.txt"), "new\r\n");
        writeFile(path("out.lrc"), "a much longer old content\r\n");
        QCOMPARE(lyrimport({path("in.txt"), path("out.lrc")}).exitCode, 0);
        QCOMPARE(readFile(path("out.lrc")), "[00:00]new\r\n");
    }

    void failures_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("upper-case name") << "SONG.TXT"
                                         << "out.lrc" << 2
                                         << "lyrimport: {in}: the TXT format is not supported; the "
                                            "input must be a file whose name ends in \".txt\"\n";
        QTest::newRow("lyric file as input")
            << "song.lrc"
            << "out.lrc" << 2
            << "lyrimport: {in}: the LRC format is not supported; the input must be a file whose "
               "name ends in \".txt\"\n";
        QTest::newRow("missing input")
            << "missing.txt"
            << "out.lrc" << 3 << "lyrimport: cannot read {in}: No such file or directory\n";
        QTest::newRow("folder as input")
            << "folder.txt"
            << "out.lrc" << 3 << "lyrimport: cannot read {in}: It is a folder\n";
        QTest::newRow("output in a missing folder")
            << "song.txt"
            << "no such folder/out.lrc" << 4 << "lyrimport: cannot write {out}: ";
        QTest::newRow("folder as output") << "song.txt"
                                          << "folder.txt" << 4 << "lyrimport: cannot write {out}: ";
    }
    void failures()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        for (const char* name : {"SONG.TXT", "song.lrc", "song.txt"})
            writeFile(path(name), "hello\r\n");
        QDir(dir_.path()).mkpath("folder.txt");
        writeFile(path("out.lrc"), "old\r\n");

        const Run run = lyrimport({path(input), path(output)});
        QCOMPARE(run.exitCode, exitCode);
        error.replace("{in}", path(input)).replace("{out}", path(output));
        QVERIFY2(QString::fromLocal8Bit(run.err).startsWith(error), run.err.constData());
        QVERIFY(run.err.endsWith('\n'));
        QCOMPARE(run.out, QByteArray());
        // Nothing is written, and an existing file keeps its content.
        QCOMPARE(readFile(path("out.lrc")), "old\r\n");
        QStringList files = QDir(dir_.path()).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, (QStringList{"SONG.TXT", "out.lrc", "song.lrc", "song.txt"}));
    }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray hint = "Try 'lyrimport --help'.\n";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QByteArray("lyrimport 1.7.0.5\n") << QByteArray();
        QTest::newRow("short version")
            << QStringList{"-v"} << 0 << QByteArray("lyrimport 1.7.0.5\n") << QByteArray();
        QTest::newRow("one path") << QStringList{"a.txt"} << 1 << QByteArray()
                                  << "lyrimport: expected an input and an output file\n" + hint;
        QTest::newRow("three paths") << QStringList{"a.txt", "b.lrc", "c.lrc"} << 1 << QByteArray()
                                     << "lyrimport: expected an input and an output file\n" + hint;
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
        QVERIFY(run.out.startsWith("Usage: lyrimport [INPUT.txt OUTPUT.lrc]\n"));
        QVERIFY(run.out.contains("--version"));
        QCOMPARE(run.err, QByteArray());
    }

    // Without arguments the program loads its window and stays up until
    // it is closed; a window that cannot be loaded ends it at once.
    void noArgumentsOpensTheWindow()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(LYRIMPORT_PATH), {});
        QVERIFY(process.waitForStarted());
        const bool ended = process.waitForFinished(3000);
        QVERIFY2(!ended, process.readAllStandardError().constData());
        process.kill();
        process.waitForFinished();
    }

    // After "--" a name may begin with a dash.
    void dashedNames()
    {
        QDir::setCurrent(dir_.path());
        writeFile(path("-in.txt"), "x\r\n");
        const Run run = lyrimport({"--", "-in.txt", "-out.lrc"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(path("-out.lrc")), "[00:00]x\r\n");
    }
};

QTEST_GUILESS_MAIN(TestLyrimportCli)
#include "test_lyrimport_cli.moc"
