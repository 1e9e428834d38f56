#include "core/normaliser.h"
#include "core/recogniser.h"

#include <QTest>

#include <limits>

using lrc::Recogniser;
using Outcome = Recogniser::Outcome;

Q_DECLARE_METATYPE(Recogniser::Outcome)

namespace {

constexpr qsizetype AllSteps = std::numeric_limits<qsizetype>::max();

} // namespace

class TestRecogniser : public QObject {
    Q_OBJECT
private slots:
    void recognise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("timeCodes");
        QTest::addColumn<QString>("textCodes");
        QTest::addColumn<QString>("temp"); // the character of the last step

        const auto done = Outcome::Completed;
        const auto notStandard = Outcome::RefusedNotStandard;
        const auto wrongFormat = Outcome::RefusedWrongFormat;
        // clang-format off
        QTest::newRow("two tagged lines") << "[00:01]A\r\n[00:05]B\r\n" << done << "00:0100:05" << "A\r\nB\r\n" << "]";
        QTest::newRow("one empty line goes") << "[00:01]A\r\n\r\n[00:05]B\r\n" << done << "00:0100:05" << "A\r\nB\r\n" << "]";
        QTest::newRow("of two empty lines one stays") << "[00:01]A\r\n\r\n\r\n[00:05]B\r\n" << done << "00:0100:05" << "A\r\n\r\nB\r\n" << "]";
        QTest::newRow("Hello World") << "[00:01]Hello\r\n\r\n[00:05]World\r\n" << done << "00:0100:05" << "Hello\r\nWorld\r\n" << "]";
        QTest::newRow("tag without text keeps its line") << "[00:01]Hello\r\n[00:05]\r\n[00:09]End\r\n" << done << "00:0100:0500:09" << "Hello\r\n\r\nEnd\r\n" << "]";
        QTest::newRow("untagged line joins the tag before") << "[00:01]A\r\nB\r\n[00:05]C\r\n" << done << "00:0100:05" << "A\r\nB\r\nC\r\n" << "]";
        QTest::newRow("untagged text") << "hello\r\n" << wrongFormat << "" << "" << "h";
        QTest::newRow("no final line break") << "[00:01]A" << notStandard << "" << "" << "[";
        QTest::newRow("final lone LF") << "[00:01]A\n" << notStandard << "" << "" << "[";
        QTest::newRow("bracket inside a line") << "[00:01]A [x] B\r\n[00:05]C\r\n" << wrongFormat << "00:01x] B\r" << "A " << "\n";
        QTest::newRow("hundredths") << "[00:01.50]A\r\n" << wrongFormat << "00:01" << "" << ".";
        QTest::newRow("short tag lands on CR") << "[00:0]\r\n" << done << "00:0]" << "" << "\r";
        QTest::newRow("first line empty") << "\r\n[00:01]A\r\n" << done << "" << "" << "\r";
        QTest::newRow("two tags in a row") << "[00:01][00:05]B\r\n" << done << "00:0100:05" << "B\r\n" << "]";
        QTest::newRow("closing bracket first") << "]abc\r\n[00:01]x\r\n" << done << "00:01" << "abc\r\nx\r\n" << "]";
        QTest::newRow("last text runs to the end") << "[00:01]A\r\n[00:05]B\r\nX\rY" << done << "00:0100:05" << "A\r\nB\r\nX\rY" << "]";
        QTest::newRow("letters read as a time code") << "[ab:cd]x\r\n" << done << "ab:cd" << "x\r\n" << "]";
        QTest::newRow("sample line 13 after AutoCheck") << "[00:00][MIN:SEC]    KARAOKE TEXT\r\n" << wrongFormat << "00:00MIN:S" << "" << "E";
        QTest::newRow("sample line 14") << "[00:00]        INSERT TEXT HERE\r\n" << done << "00:00" << "        INSERT TEXT HERE\r\n" << "]";
        QTest::newRow("empty text") << "" << done << "" << "" << "";
        QTest::newRow("next bracket too near the start") << "][\r\n" << done << "" << "" << "]";
        QTest::newRow("negative count") << "[abcd\n]x[yy\r\n" << done << "abcd\n" << "" << "]";
        QTest::newRow("tag cut by the end") << "[00\r\n" << wrongFormat << "00\r\n" << "" << "";
        QTest::newRow("CR and one char at the end") << "[00:01]A\r\n[\rX" << wrongFormat << "00:01\rX" << "A\r\n" << "";
        // clang-format on
    }
    void recognise()
    {
        QFETCH(QString, text);
        QFETCH(Outcome, outcome);
        QFETCH(QString, timeCodes);
        QFETCH(QString, textCodes);
        QFETCH(QString, temp);

        Recogniser r;
        r.start(text);
        QCOMPARE(r.outcome(), Outcome::Running);
        QCOMPARE(r.run(AllSteps), outcome);
        QCOMPARE(r.timeCodes(), timeCodes);
        QCOMPARE(r.textCodes(), textCodes);
        QCOMPARE(r.temp(), temp);
        // car is written only by a completed pass.
        QCOMPARE(r.car(), outcome == Outcome::Completed ? QString::number(textCodes.size())
                                                        : QString("car"));
        QCOMPARE(r.step(), outcome);
    }

    void oneTagPerTwoSteps()
    {
        Recogniser r;
        r.start(QStringLiteral("[00:01]A\r\n[00:05]B\r\n"));
        QCOMPARE(r.scan_pos(), 1);
        QCOMPARE(r.temp(), QString());
        QCOMPARE(r.step(), Outcome::Running);
        QCOMPARE(r.timeCodes(), QString("00:01"));
        QCOMPARE(r.scan_pos(), 7);
        QCOMPARE(r.step(), Outcome::Running);
        QCOMPARE(r.textCodes(), QString("A\r\n"));
        QCOMPARE(r.scan_pos(), 11);
        QCOMPARE(r.run(1), Outcome::Running);
        QCOMPARE(r.timeCodes(), QString("00:0100:05"));
        QCOMPARE(r.car(), QString("car"));
        QCOMPARE(r.run(1), Outcome::Completed);
        QCOMPARE(r.car(), QString("6"));
    }

    // A refused pass keeps what it gathered and the car of the last
    // completed pass; a new pass starts with empty columns.
    void refusedPassKeepsCar()
    {
        Recogniser r;
        r.start(QStringLiteral("[00:01]Hello\r\n"));
        QCOMPARE(r.run(AllSteps), Outcome::Completed);
        QCOMPARE(r.car(), QString("7"));
        r.start(QStringLiteral("[00:01]A\r\n[00:02]B\r\nC\r\nx"));
        QCOMPARE(r.timeCodes(), QString());
        QCOMPARE(r.textCodes(), QString());
        QCOMPARE(r.run(AllSteps), Outcome::RefusedNotStandard);
        r.start(QStringLiteral("[00:01]A\r\n[0:02]B\r\n"));
        QCOMPARE(r.run(AllSteps), Outcome::RefusedWrongFormat);
        QCOMPARE(r.timeCodes(), QString("00:010:02]"));
        QCOMPARE(r.textCodes(), QString("A\r\n"));
        QCOMPARE(r.temp(), QString("B"));
        QCOMPARE(r.car(), QString("7"));
        r.clearColumns();
        QCOMPARE(r.timeCodes(), QString());
        QCOMPARE(r.textCodes(), QString());
        QCOMPARE(r.temp(), QString());
        QCOMPARE(r.car(), QString("7"));
    }

    // release() lets go of the text and the columns of a pass that has
    // ended; one under way keeps them.
    void releaseAfterThePass()
    {
        Recogniser r;
        const QString text = QStringLiteral("[00:01]A\r\n[00:02]B\r\n");
        r.start(text);
        r.step();
        r.release();
        QCOMPARE(r.text(), text);
        QCOMPARE(r.timeCodes(), QString("00:01"));
        QCOMPARE(r.run(AllSteps), Outcome::Completed);
        r.release();
        QCOMPARE(r.outcome(), Outcome::Completed);
        QVERIFY(r.text().isNull());
        QVERIFY(r.timeCodes().isNull());
        QVERIFY(r.textCodes().isNull());
        QCOMPARE(r.temp(), QString());
        QCOMPARE(r.car(), QString("6"));
        QCOMPARE(r.step(), Outcome::Completed);
    }

    // No position limit: tags past 32,767 and 65,536 are read like the first.
    void longText_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("about 20 KB") << 1000;
        QTest::newRow("about 40 KB") << 2000;
        QTest::newRow("about 80 KB") << 4000;
        QTest::newRow("about 2 MB") << 100000;
    }
    void longText()
    {
        QFETCH(int, lines);
        QString text;
        QString timeCodes;
        QString textCodes;
        for (int i = 0; i < lines; ++i) {
            const QString code = QString("%1:%2")
                                     .arg(i / 60 % 100, 2, 10, QChar(u'0'))
                                     .arg(i % 60, 2, 10, QChar(u'0'));
            const QString words = QString("line %1 of the song").arg(i);
            text += "[" + code + "]" + words + "\r\n";
            if (i % 7 == 0)
                text += "\r\n"; // dropped before the next tag
            timeCodes += code;
            textCodes += words + "\r\n";
        }
        Recogniser r;
        r.start(text);
        QCOMPARE(r.run(AllSteps), Outcome::Completed);
        QCOMPARE(r.timeCodes().size(), timeCodes.size());
        QCOMPARE(r.timeCodes(), timeCodes);
        QCOMPARE(r.textCodes(), textCodes);
        QCOMPARE(r.car(), QString::number(textCodes.size()));
    }

    // AutoCheck output is what the recogniser reads: every line tagged.
    void normalisedTextIsRecognised()
    {
        lrc::Normaliser n;
        n.start(QStringLiteral("Twinkle twinkle\r\n[00:04]little star\r\n\r\nhow I wonder\r\n"));
        QCOMPARE(n.run(100), lrc::Normaliser::Progress::Finished);
        Recogniser r;
        r.start(n.normalisedText());
        QCOMPARE(r.run(AllSteps), Outcome::Completed);
        QCOMPARE(r.timeCodes(), QString("00:0000:0400:00"));
        QCOMPARE(r.textCodes(), QString("Twinkle twinkle\r\nlittle star\r\nhow I wonder\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestRecogniser)
#include "test_recogniser.moc"
