// Stamping, nudging and following the tags of a lyric text.
#include "core/synctags.h"

#include <QTest>

using lrc::LineEdit;

// Registering the optional edit as a metatype lets it serve as a QTest data column and be read
// back with QFETCH in the rows below.
Q_DECLARE_METATYPE(std::optional<LineEdit>)

class TestSyncTags : public QObject {
    Q_OBJECT
private slots:
    // The "replaced" column is how many leading characters stampLine should overwrite. It is 7 for
    // a "[mm:ss]" tag, 10 for "[mm:ss.xx]", and 0 when no tag is recognised, so the new tag is
    // inserted before the words. -1 means no edit is expected at all.
    void stampReplacesOrInsertsTheTag_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<qsizetype>("replaced");
        QTest::newRow("default tag") << "[00:00]Words" << qsizetype(7);
        QTest::newRow("timed tag") << "[03:21]Words" << qsizetype(7);
        QTest::newRow("no tag") << "Words" << qsizetype(0);
        QTest::newRow("tag in hundredths") << "[00:12.50]Words" << qsizetype(10);
        // One decimal digit does not make a tag, so "[00:12.5]" is left in the words and the stamp
        // is inserted in front of it.
        QTest::newRow("tenths are words") << "[00:12.5]Words" << qsizetype(0);
        QTest::newRow("empty line") << "" << qsizetype(0);
        // 83,999 ms is 1 min 23.999 s, which a seconds stamp writes as "[01:23]". The .999 is
        // dropped, not rounded up, so the line already holds that tag.
        QTest::newRow("the same tag: nothing to change") << "[01:23]Words" << qsizetype(-1);
    }
    void stampReplacesOrInsertsTheTag()
    {
        QFETCH(QString, line);
        QFETCH(qsizetype, replaced);
        // The expected edit is built from 0, the length to overwrite and the new tag "[01:23]".
        const std::optional<LineEdit> expected =
            replaced < 0
                ? std::nullopt
                : std::optional<LineEdit>(LineEdit{0, replaced, QStringLiteral("[01:23]")});
        QCOMPARE(lrc::stampLine(line, 83'999), expected);
    }

    void nudges_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<std::optional<LineEdit>>("edit");
        // Every nudge that changes something here overwrites the 7-character seconds tag at the
        // start of the line.
        const auto to = [](const char* tag) {
            return std::optional<LineEdit>(LineEdit{0, 7, QString::fromLatin1(tag)});
        };
        QTest::newRow("later") << "[00:09]x" << 1 << to("[00:10]");
        QTest::newRow("earlier") << "[01:00]x" << -1 << to("[00:59]");
        // A nudge below 00:00 stays at 00:00, which is no change, so no edit is returned.
        QTest::newRow("earlier at 00:00") << "[00:00]x" << -1 << std::optional<LineEdit>();
        // Minutes are not capped at 59: 59:59 plus one second becomes 60:00.
        QTest::newRow("later past 59:59") << "[59:59]x" << 1 << to("[60:00]");
        QTest::newRow("earlier from 60:00") << "[60:00]x" << -1 << to("[59:59]");
        // 99:59 is the latest tag, so a later nudge has nowhere to go and returns no edit.
        QTest::newRow("later at the latest") << "[99:59]x" << 1 << std::optional<LineEdit>();
        // A blank in the minutes is read as 01:05, and the nudged tag is written out in full with
        // two digits per field.
        QTest::newRow("odd tag written out") << "[ 1:05]x" << 1 << to("[01:06]");
        QTest::newRow("no tag") << "Words" << 1 << std::optional<LineEdit>();
    }
    void nudges()
    {
        QFETCH(QString, line);
        QFETCH(int, seconds);
        QFETCH(std::optional<LineEdit>, edit);
        QCOMPARE(lrc::nudgeLine(line, seconds), edit);
    }

    // With tags in hundredths, a stamp writes the hundredth and a nudge
    // moves a tenth of a second, writing the tag in hundredths.
    void inHundredths_data()
    {
        QTest::addColumn<QString>("line");
        // A nonzero value is a nudge of that many tenths of a second.
        QTest::addColumn<int>("steps"); // 0: a stamp at 83,456 ms
        QTest::addColumn<std::optional<LineEdit>>("edit");
        const auto to = [](qsizetype replaced, const char* tag) {
            return std::optional<LineEdit>(LineEdit{0, replaced, QString::fromLatin1(tag)});
        };
        // 83,456 ms stamps as "[01:23.45]", with the 6 thousandths dropped. It overwrites 7
        // characters here because the old tag is in seconds.
        QTest::newRow("stamp on a seconds tag") << "[00:00]x" << 0 << to(7, "[01:23.45]");
        QTest::newRow("stamp on a hundredths tag") << "[00:01.00]x" << 0 << to(10, "[01:23.45]");
        QTest::newRow("stamp on no tag") << "x" << 0 << to(0, "[01:23.45]");
        QTest::newRow("the same stamp") << "[01:23.45]x" << 0 << std::optional<LineEdit>();
        // One step is 100 ms: 9.95 s + 0.10 s = 10.05 s.
        QTest::newRow("later") << "[00:09.95]x" << 1 << to(10, "[00:10.05]");
        QTest::newRow("earlier") << "[00:10.05]x" << -1 << to(10, "[00:09.95]");
        // A seconds tag nudged in hundredths precision comes back in hundredths: 10.00 + 0.10
        // gives "[00:10.10]", overwriting the 7-character tag.
        QTest::newRow("a seconds tag") << "[00:10]x" << 1 << to(7, "[00:10.10]");
        // 0.05 − 0.10 stops at 0.00. That still differs from the old tag, so an edit is returned.
        QTest::newRow("earlier at the start") << "[00:00.05]x" << -1 << to(10, "[00:00.00]");
        QTest::newRow("later at the latest") << "[99:59.99]x" << 1 << std::optional<LineEdit>();
    }
    void inHundredths()
    {
        QFETCH(QString, line);
        QFETCH(int, steps);
        QFETCH(std::optional<LineEdit>, edit);
        // The same precision goes to both the stamp and the nudge, so each row tests one of them
        // depending on steps.
        const auto hundredths = lrc::TagPrecision::Hundredths;
        QCOMPARE(steps == 0 ? lrc::stampLine(line, 83'456, hundredths)
                            : lrc::nudgeLine(line, steps, hundredths),
                 edit);
    }

    void linesThatHoldText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("holds");
        QTest::newRow("words") << "[00:00]Words" << true;
        // A tag alone, or a tag followed only by spaces and tabs, does not count as text.
        QTest::newRow("tag alone") << "[00:00]" << false;
        QTest::newRow("tag and blanks") << "[00:00]  \t" << false;
        QTest::newRow("untagged words") << "Words" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
    }
    void linesThatHoldText()
    {
        QFETCH(QString, line);
        QFETCH(bool, holds);
        QCOMPARE(lrc::holdsText(line), holds);
    }

    // Stamps, nudges and their undo change one line's tag and nothing
    // else; any other change is an edit of the text.
    void onlyOneTagDiffers_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("tagOnly");
        // Two lines share "[00:00]", so rows change the third line through the whole
        // "[00:00]Three". QString::replace changes every match, so a bare "[00:00]" would alter
        // two lines.
        const QString text = QStringLiteral("[00:00]One\r\n[00:04]Two\r\n[00:00]Three\r\n");
        QTest::newRow("a stamp") << text
                                 << QString(text).replace(u"[00:00]Three"_qs, u"[00:09]Three"_qs)
                                 << true;
        // The first line's tag is rewritten by position, because its text "[00:00]" also appears
        // on the third line.
        QTest::newRow("the first line")
            << text << QString(text).replace(0, 7, u"[01:02]"_qs) << true;
        QTest::newRow("a nudge") << text << QString(text).replace(u"[00:04]"_qs, u"[00:05]"_qs)
                                 << true;
        // Changing a seconds tag into a hundredths tag changes the line's length but still counts
        // as a tag-only change.
        QTest::newRow("a stamp in hundredths")
            << text << QString(text).replace(u"[00:04]"_qs, u"[00:04.37]"_qs) << true;
        QTest::newRow("a tag in hundredths and a word")
            << text << QString(text).replace(u"[00:04]Two"_qs, u"[00:04.37]Tw"_qs) << false;
        // Identical texts have no differing tag, so the answer is false.
        QTest::newRow("the same text") << text << text << false;
        QTest::newRow("two tags") << text
                                  << QString(text)
                                         .replace(u"[00:04]"_qs, u"[00:05]"_qs)
                                         .replace(u"[00:00]Three"_qs, u"[00:09]Three"_qs)
                                  << false;
        QTest::newRow("a word") << text << QString(text).replace(u"Two"_qs, u"Tow"_qs) << false;
        QTest::newRow("a tag written on an untagged line")
            << QStringLiteral("One\r\n") << QStringLiteral("[00:03]One\r\n") << false;
        // The texts differ by an added empty line, so the line counts no longer match.
        QTest::newRow("a tag taken away")
            << QStringLiteral("[00:03]One\r\n") << QStringLiteral("[00:03]One\r\n\r\n") << false;
        // "[00x04]" is no tag, so this is an edit of the text.
        QTest::newRow("a tag into a bad one")
            << text << QString(text).replace(u"[00:04]"_qs, u"[00x04]"_qs) << false;
        // Both texts have the same length, but the LF turned into a letter changes where lines
        // break.
        QTest::newRow("a line break made into words")
            << QStringLiteral("P\r\n[00:05]x") << QStringLiteral("P\rZ[00:05]x") << false;
        // The CR put in place of a digit breaks the tag and adds a line.
        QTest::newRow("a line break for a tag digit")
            << QStringLiteral("[00:00]\r\n[00:00]") << QStringLiteral("[00:00]\r\n[0\r:00]")
            << false;
    }
    void onlyOneTagDiffers()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, tagOnly);
        QCOMPARE(lrc::onlyOneTagDiffers(before, after), tagOnly);
        // Asking in both directions makes every row hold in reverse as well, which covers undoing
        // a stamp or nudge.
        QCOMPARE(lrc::onlyOneTagDiffers(after, before), tagOnly);
    }
};

// No QApplication is created, since these free functions need none.
QTEST_APPLESS_MAIN(TestSyncTags)
#include "test_synctags.moc"
