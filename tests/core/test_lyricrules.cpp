/*
 * Checks three text rules: isTaggedLine, which decides whether a line opens with a [mm:ss] or
 * [mm:ss.xx] time tag; passesFinalLineBreakTest, on how a text ends; and withFinalLineBreak, which
 * ends a text with CR LF. The rows for tagged lines show how loose a two-character field may be.
 * It may hold two ASCII digits, or one digit with a space, point or comma on either side, or with
 * a sign before it. It may not hold two non-digits, or any other blank or digit character.
 */
#include "core/lyricrules.h"
#include "core/tagtime.h"

#include <QTest>

using namespace lrc;

class TestLyricRules : public QObject {
    Q_OBJECT
private slots:
    void taggedLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("tagged");
        QTest::newRow("tag alone") << "[00:00]" << true;
        QTest::newRow("tag and text") << "[00:00]x" << true;
        // The seconds form has no range check, so 99 seconds is accepted.
        QTest::newRow("no range limit") << "[99:99]x" << true;
        QTest::newRow("blank after digit") << "[1 :30]x" << true;
        QTest::newRow("blank before digit") << "[ 1:30]x" << true;
        QTest::newRow("plus sign") << "[+5:30]x" << true;
        QTest::newRow("minus sign") << "[-5:30]x" << true;
        QTest::newRow("point after digit") << "[5.:30]x" << true;
        QTest::newRow("point before digit") << "[.5:30]x" << true;
        QTest::newRow("comma after digit") << "[00:5,]x" << true;
        QTest::newRow("comma before digit") << "[00:,5]x" << true;
        QTest::newRow("blanks in both pairs") << "[ 1: 3]x" << true;
        // A one-digit field with nothing beside it fails: each field needs exactly two characters.
        QTest::newRow("one-digit minutes") << "[0:00]x" << false;
        QTest::newRow("one-digit seconds") << "[00:0]x" << false;
        QTest::newRow("dash for colon") << "[00-12]x" << false;
        QTest::newRow("letters") << "[ab:cd]x" << false;
        QTest::newRow("hundredths") << "[00:01.50]x" << true;
        // The hundredths form requires seconds below 60, and a single fraction digit does not
        // match it.
        QTest::newRow("hundredths past the minute") << "[00:60.50]x" << false;
        QTest::newRow("tenths") << "[00:01.5]x" << false;
        QTest::newRow("two blanks") << "[  :30]x" << false;
        QTest::newRow("sign after digit") << "[5+:30]x" << false;
        QTest::newRow("minus after digit") << "[00:5-]x" << false;
        QTest::newRow("sign and blank") << "[+ :30]x" << false;
        QTest::newRow("two separators") << "[.,:30]x" << false;
        QTest::newRow("sign and point") << "[-.:30]x" << false;
        // Only the ASCII space counts as a blank and only ASCII 0 to 9 as digits.
        QTest::newRow("tab before digit") << "[\t5:30]x" << false;
        QTest::newRow("no-break space before digit")
            << QStringView(u"[\u00A05:30]x").toString() << false;
        QTest::newRow("full-width digits")
            << QStringView(u"[\uFF10\uFF10:30]x").toString() << false;
        QTest::newRow("Arabic-Indic digits")
            << QStringView(u"[\u0661\u0662:30]x").toString() << false;
        QTest::newRow("CR in the tag") << "[00:0\r]x" << false;
        // Six characters are too short for the seven-character [mm:ss].
        QTest::newRow("six characters") << "[00:00" << false;
        QTest::newRow("empty") << "" << false;
        // The sample's [MIN:SEC] placeholder is not a tag, while its [00:00] line is.
        QTest::newRow("sample line 13") << "[MIN:SEC]    KARAOKE TEXT" << false;
        QTest::newRow("sample line 14") << "[00:00]        INSERT TEXT HERE" << true;
    }
    void taggedLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, tagged);
        QCOMPARE(isTaggedLine(line), tagged);
    }

    // The rows pass on a CR just before the last character, whatever that character is: abc CR X
    // and ab CR CR pass, while abc CR and ab CR LF LF fail.
    void finalLineBreak_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("CR LF") << "abc\r\n" << true;
        QTest::newRow("LF") << "abc\n" << false;
        QTest::newRow("CR") << "abc\r" << false;
        QTest::newRow("none") << "abc" << false;
        QTest::newRow("CR then one char") << "abc\rX" << true;
        QTest::newRow("lone CR") << "\r" << true;
        QTest::newRow("one char") << "x" << false;
        QTest::newRow("CR LF alone") << "\r\n" << true;
        QTest::newRow("LF alone") << "\n" << false;
        QTest::newRow("CR CR") << "ab\r\r" << true;
        QTest::newRow("CR LF then LF") << "ab\r\n\n" << false;
        QTest::newRow("empty") << "" << false;
    }
    void finalLineBreak()
    {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(passesFinalLineBreakTest(text), passes);
    }

    // CR LF is added only when the text does not already end with one, so an empty text becomes a
    // single CR LF and a blank last line is not doubled.
    void writingRule()
    {
        QCOMPARE(withFinalLineBreak("A"), QString("A\r\n"));
        QCOMPARE(withFinalLineBreak("A\r\n"), QString("A\r\n"));
        QCOMPARE(withFinalLineBreak("A\r\n\r\n"), QString("A\r\n\r\n"));
        QCOMPARE(withFinalLineBreak(""), QString("\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestLyricRules)
#include "test_lyricrules.moc"
