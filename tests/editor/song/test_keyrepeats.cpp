// A held key's repeats against fresh presses, in every way desktops send
// them.

#include "editor/song/keyrepeats.h"

#include <QTest>

namespace {

// One key event: "p" press, "r" release, "P"/"R" marked as a repeat; each
// with its time in ms.
struct Step {
    char kind;
    quint64 at;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestKeyRepeats : public QObject {
    Q_OBJECT
private slots:
    void presses_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        // For each press in steps: f fresh, r repeat.
        QTest::addColumn<QString>("expected");
        QTest::newRow("quick taps") << QList<Step>{{'p', 1000}, {'r', 1080}, {'p', 1150},
                                                   {'r', 1230}, {'p', 1290}, {'r', 1350}}
                                    << "fff";
        // Held 1.5 s at the X server's 25 repeats a second after 660 ms:
        // each repeat a release and a press of the same moment.
        QTest::newRow("held: release-press pairs")
            << QList<Step>{{'p', 1000}, {'r', 1660}, {'p', 1660}, {'r', 1700}, {'p', 1700},
                           {'r', 1740}, {'p', 1741}, {'r', 2500}, {'p', 2700}}
            << "frrrf";
        QTest::newRow("held: presses only")
            << QList<Step>{{'p', 1000}, {'p', 1660}, {'p', 1700}, {'r', 1720}, {'p', 1900}}
            << "frrf";
        QTest::newRow("held: marked repeats")
            << QList<Step>{{'p', 1000}, {'R', 1660}, {'P', 1660}, {'R', 1700},
                           {'P', 1700}, {'r', 1720}, {'p', 1800}}
            << "frrf";
        // A release that went to another window is not waited for.
        QTest::newRow("release lost") << QList<Step>{{'p', 1000}, {'p', 5000}} << "ff";
        // Events with no time (made by the program): only their marks and
        // the key's state tell.
        QTest::newRow("no times") << QList<Step>{{'p', 0}, {'r', 0}, {'p', 0}, {'P', 0}, {'p', 0}}
                                  << "ffrr";
    }
    void presses()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, expected);
        KeyRepeats repeats;
        QString got;
        for (const Step& step : steps) {
            const bool marked = step.kind == 'P' || step.kind == 'R';
            if (step.kind == 'p' || step.kind == 'P')
                got += repeats.press(Qt::Key_Space, step.at, marked) ? u'r' : u'f';
            else
                repeats.release(Qt::Key_Space, step.at, marked);
        }
        QCOMPARE(got, expected);
    }

    // Each key has its own state: a held Space makes no repeat of Enter.
    void keysApart()
    {
        KeyRepeats repeats;
        QVERIFY(!repeats.press(Qt::Key_Space, 1000, false));
        QVERIFY(!repeats.press(Qt::Key_Return, 1010, false));
        QVERIFY(repeats.press(Qt::Key_Space, 1660, false));
    }
};

QTEST_APPLESS_MAIN(TestKeyRepeats)
#include "test_keyrepeats.moc"
