// The windowed programs started where no window can be shown: one line on
// standard error and exit status 1, never an abort; lyredit's --help and
// --version answer there all the same.

#include <QProcess>
#include <QTest>

// Each test runs a windowed program as a child process with the display variables controlled, then
// checks its exit status, exit code and the exact text on both output streams.
class TestNoDisplay : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a program, the DISPLAY and QT_QPA_PLATFORM values to set (an empty string
    // leaves the variable unset), and the reason expected in the error line.
    void oneLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("display");  // DISPLAY; "" unset
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; "" unset
        QTest::addColumn<QString>("reason");
        // The program paths come from preprocessor macros that the build must define; they are not
        // defined in this file.
        const QString lyrimport = QStringLiteral(LYRIMPORT_PATH);
        const QString lyredit = QStringLiteral(LYREDIT_PATH);
        const QString penmark = QStringLiteral(PENMARK_PATH);
        const QString unset = QStringLiteral("DISPLAY is not set");
        // A display number no X server of this machine answers on.
        const QString gone = QStringLiteral(":4093");
        const QString cannot = QStringLiteral("cannot connect to the X display \":4093\"");
        QTest::newRow("lyrimport, nothing set") << lyrimport << ""
                                                << "" << unset;
        // Naming xcb as the platform without any DISPLAY still expects the unset reason, so the
        // platform variable alone must not change the message.
        QTest::newRow("lyrimport, X named, no DISPLAY") << lyrimport << ""
                                                        << "xcb" << unset;
        QTest::newRow("lyrimport, display gone") << lyrimport << gone << "" << cannot;
        QTest::newRow("lyredit, nothing set") << lyredit << ""
                                              << "" << unset;
        QTest::newRow("lyredit, display gone") << lyredit << gone << "" << cannot;
        QTest::newRow("penmark, nothing set") << penmark << ""
                                              << "" << unset;
        QTest::newRow("penmark, display gone") << penmark << gone << "" << cannot;
    }
    void oneLine()
    {
        QFETCH(QString, program);
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QString, reason);

        // The runner's own environment is the starting point, but all three display variables are
        // removed so that a desktop session running the tests cannot hand the child a display;
        // only the row's values are put back.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess process;
        process.setProcessEnvironment(env);
        // With no arguments each program tries to open its window, which is the path under test.
        process.start(program, {});
        // waitForFinished returns false after 30 seconds or when the program cannot be started, so
        // a hang or a missing binary fails here instead of blocking the run.
        QVERIFY(process.waitForFinished(30000));
        // NormalExit rules out a crash or an abort signal; a clean exit code 1 with nothing on
        // standard output is the expected failure.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());

        // The name is the last segment after '/', so a path ending in "/bin/penmark" gives
        // "penmark"; it picks the advice and starts the error line.
        const QString name = program.section(u'/', -1);
        // Any name other than the two matched gets the editor's advice.
        const QString advice =
            name == QLatin1String("lyrimport")
                ? QStringLiteral("use lyrimport IN.txt OUT.lrc for the command line")
            : name == QLatin1String("penmark")
                ? QStringLiteral("it needs a desktop session to show its window")
                : QStringLiteral("the editor needs a desktop session (lyrimport IN.txt OUT.lrc "
                                 "converts text on the command line)");
        // The whole of standard error must be exactly one line, "name: no display: reason; advice"
        // plus a newline, so any extra warning printed before it fails the comparison.
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
                 QStringLiteral("%1: no display: %2; %3\n").arg(name, reason, advice));
    }

    // The info options run with the same stripped environment, but they must succeed without a
    // display: exit code 0 and nothing on standard error.
    void lyreditInfoOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("--help") << "--help"
                                << "Usage: lyredit [AUDIO-FILE | LYRIC-FILE]";
        QTest::newRow("-h") << "-h"
                            << "Usage: lyredit [AUDIO-FILE | LYRIC-FILE]";
        // The expected line is built by literal concatenation, so SONGLADE_VERSION must expand to
        // a string literal.
        QTest::newRow("--version") << "--version"
                                   << "lyredit " SONGLADE_VERSION;
        QTest::newRow("-v") << "-v"
                            << "lyredit " SONGLADE_VERSION;
    }
    void lyreditInfoOptions()
    {
        QFETCH(QString, option);
        QFETCH(QString, firstLine);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(LYREDIT_PATH), {option});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardError(), QByteArray());
        // section(u'\n', 0, 0) keeps only the text before the first newline, so the rest of the
        // help text can change freely.
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).section(u'\n', 0, 0),
                 firstLine);
    }
};

// QTEST_GUILESS_MAIN makes only a QCoreApplication, so this test binary needs no display itself.
QTEST_GUILESS_MAIN(TestNoDisplay)
#include "test_nodisplay.moc"
