// Editing an AUTORUN.INF the drive already holds: the icon entry set or
// taken out, every other byte kept.
#include "driveicon/autoruninf.h"

#include <QTest>

// The comment line before the entry that tells Remove what to give back.
#define MARK "; penmark set the icon; "

namespace {

// text in UTF-16 with its byte-order mark.
QByteArray utf16(const QString& text, bool littleEndian)
{
    // The byte-order mark is FF FE for low byte first and FE FF for high byte first.
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        // Each UTF-16 unit is split into its two bytes, which are written in the chosen order.
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

} // namespace

class TestAutorunInf : public QObject {
    Q_OBJECT
private slots:
    void setIcon_data();
    void setIcon();
    void removeIcon_data();
    void removeIcon();
};

// The rows show the marks withIconEntry writes. An overwritten key line is kept after "was: ". A
// created section is marked "added: section", and a break added to an unterminated last line adds
// "break". A key appended inside an existing section gets no mark, since removing the key alone
// restores the file.
void TestAutorunInf::setIcon_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // An empty file gets a whole new section, marked as added.
    QTest::newRow("empty file") << QByteArray()
                                << QByteArray("[AUTORUN]\r\n" MARK "added: section\r\n"
                                              "ICON=ICON.ICO\r\n");
    QTest::newRow("key set, other entries kept")
        << QByteArray("[autorun]\r\nopen=setup.exe\r\nlabel=Songs\r\nicon=old.ico\r\n")
        << QByteArray("[autorun]\r\nopen=setup.exe\r\nlabel=Songs\r\n" MARK
                      "was: icon=old.ico\r\nicon=ICON.ICO\r\n");
    // The section and key names match in any case. The rewritten line keeps the user's key name
    // and spacing; only the value becomes ICON.ICO.
    QTest::newRow("names in any case, spaces kept")
        << QByteArray("[AutoRun]\r\n  Icon = old.ico  \r\nLabel=A\r\n")
        << QByteArray("[AutoRun]\r\n" MARK "was:   Icon = old.ico  \r\n"
                      "  Icon = ICON.ICO  \r\nLabel=A\r\n");
    QTest::newRow("header with spaces")
        << QByteArray(" [ autorun ] \r\nicon=\r\n")
        << QByteArray(" [ autorun ] \r\n" MARK "was: icon=\r\nicon=ICON.ICO\r\n");
    // A file already naming ICON.ICO comes back unchanged.
    QTest::newRow("already naming ICON.ICO") << QByteArray("[autorun]\r\nicon=ICON.ICO\r\n")
                                             << QByteArray("[autorun]\r\nicon=ICON.ICO\r\n");
    // Only the first icon key in the section is rewritten; the second is kept as it was.
    QTest::newRow("first of two icon keys")
        << QByteArray("[autorun]\r\nicon=a.ico\r\nicon=b.ico\r\n")
        << QByteArray("[autorun]\r\n" MARK "was: icon=a.ico\r\nicon=ICON.ICO\r\nicon=b.ico\r\n");
    // The key goes right after the section's last entry, before the blank line and the next
    // section.
    QTest::newRow("key added after the section's last entry")
        << QByteArray("[autorun]\r\nlabel=Songs\r\n\r\n[Content]\r\nMusicFiles=true\r\n")
        << QByteArray(
               "[autorun]\r\nlabel=Songs\r\nICON=ICON.ICO\r\n\r\n[Content]\r\nMusicFiles=true\r\n");
    // A commented-out key is not an entry, so the new key goes directly under the header.
    QTest::newRow("key added under an empty section")
        << QByteArray("[autorun]\r\n;icon=old.ico\r\n[other]\r\n")
        << QByteArray("[autorun]\r\nICON=ICON.ICO\r\n;icon=old.ico\r\n[other]\r\n");
    QTest::newRow("icon key of another section left alone")
        << QByteArray("[other]\r\nicon=x.ico\r\n[autorun]\r\nlabel=A\r\n")
        << QByteArray("[other]\r\nicon=x.ico\r\n[autorun]\r\nlabel=A\r\nICON=ICON.ICO\r\n");
    // With no autorun section, one named "[AUTORUN]" is appended at the end of the file.
    QTest::newRow("section added at the end")
        << QByteArray("; made by hand\r\n[Content]\r\nMusicFiles=true\r\n")
        << QByteArray("; made by hand\r\n[Content]\r\nMusicFiles=true\r\n[AUTORUN]\r\n" MARK
                      "added: section\r\nICON=ICON.ICO\r\n");
    // Added lines use the file's own line break, whether LF or a lone CR.
    QTest::newRow("LF breaks") << QByteArray("[autorun]\nlabel=Songs\n")
                               << QByteArray("[autorun]\nlabel=Songs\nICON=ICON.ICO\n");
    QTest::newRow("lone CR breaks")
        << QByteArray("[autorun]\rlabel=A\r") << QByteArray("[autorun]\rlabel=A\rICON=ICON.ICO\r");
    // With mixed breaks, the first break in the file is used for every added line, including the
    // break that now ends "label=A".
    QTest::newRow("mixed breaks: added lines take the first")
        << QByteArray("[x]\nk=v\r\n[autorun]\r\nlabel=A")
        << QByteArray("[x]\nk=v\r\n[autorun]\r\nlabel=A\n" MARK "added: break\nICON=ICON.ICO\n");
    QTest::newRow("last line without a break")
        << QByteArray("[autorun]\r\nlabel=Songs")
        << QByteArray("[autorun]\r\nlabel=Songs\r\n" MARK "added: break\r\nICON=ICON.ICO\r\n");
    // When both a section and a final break are added, the mark names both.
    QTest::newRow("section added after a last line without a break")
        << QByteArray("[x]\r\nk=v")
        << QByteArray("[x]\r\nk=v\r\n[AUTORUN]\r\n" MARK
                      "added: section break\r\nICON=ICON.ICO\r\n");
    QTest::newRow("UTF-8 mark and text kept")
        << QByteArray("\xEF\xBB\xBF[autorun]\r\nlabel=Canzoni d'\xC3\xA8state\r\n")
        << QByteArray(
               "\xEF\xBB\xBF[autorun]\r\nlabel=Canzoni d'\xC3\xA8state\r\nICON=ICON.ICO\r\n");
    // A file holding only the UTF-8 mark is treated as empty, and the mark stays in front.
    QTest::newRow("UTF-8 mark alone")
        << QByteArray("\xEF\xBB\xBF")
        << QByteArray("\xEF\xBB\xBF[AUTORUN]\r\n" MARK "added: section\r\nICON=ICON.ICO\r\n");
    // Bytes that are not UTF-8 pass through unchanged, in the kept lines and in the "was:" copy.
    QTest::newRow("Windows-1252 bytes kept")
        << QByteArray("[autorun]\r\nlabel=Caff\xE8\r\nicon=\xE8.ico\r\n")
        << QByteArray("[autorun]\r\nlabel=Caff\xE8\r\n" MARK
                      "was: icon=\xE8.ico\r\nicon=ICON.ICO\r\n");
    // UTF-16 files are edited in their own encoding and byte order.
    QTest::newRow("UTF-16, low byte first")
        << utf16(QStringLiteral("[autorun]\r\nlabel=Brani \u00e8\u4e2d\r\n"), true)
        << utf16(QStringLiteral("[autorun]\r\nlabel=Brani \u00e8\u4e2d\r\nICON=ICON.ICO\r\n"),
                 true);
    QTest::newRow("UTF-16, high byte first")
        << utf16(QStringLiteral("[AUTORUN]\r\nicon=\u4e2d.ico\r\n"), false)
        << utf16(QStringLiteral("[AUTORUN]\r\n" MARK "was: icon=\u4e2d.ico\r\nicon=ICON.ICO\r\n"),
                 false);
    // A stray last byte that does not complete a UTF-16 unit stays at the very end, after the
    // added text.
    QTest::newRow("UTF-16 of an odd size keeps its last byte")
        << utf16(QStringLiteral("[x]\r\n"), true) + 'z'
        << utf16(QStringLiteral("[x]\r\n[AUTORUN]\r\n" MARK "added: section\r\nICON=ICON.ICO\r\n"),
                 true)
               + 'z';
}

void TestAutorunInf::setIcon()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QByteArray edited = driveicon::withIconEntry(before);
    QCOMPARE(edited, after);
    // After the edit, the file must report an ICON.ICO entry.
    QVERIFY(driveicon::hasIconEntry(edited));
    // Remove gives the file back byte for byte, unless it named ICON.ICO
    // already (that entry goes with the icon).
    if (!driveicon::hasIconEntry(before)) {
        QCOMPARE(driveicon::withoutIconEntry(edited), before);
        // The mark is looked for in UTF-8 and in both UTF-16 byte orders. sliced(2) drops the
        // byte-order mark that utf16 puts in front.
        const bool marked = edited.contains(MARK)
                            || edited.contains(utf16(QStringLiteral(MARK), true).sliced(2))
                            || edited.contains(utf16(QStringLiteral(MARK), false).sliced(2));
        // givesBackUsersFile must be true exactly when a mark line was written.
        QCOMPARE(driveicon::givesBackUsersFile(edited), marked);
    }
}

void TestAutorunInf::removeIcon_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("hadIcon");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("nothingElse"); // left: the file can go

    // Taking out the only entry leaves just the header, which counts as nothing else.
    QTest::newRow("the file penmark writes") << QByteArray("[AUTORUN]\r\nICON=ICON.ICO\r\n") << true
                                             << QByteArray("[AUTORUN]\r\n") << true;
    QTest::newRow("other entries kept")
        << QByteArray("[autorun]\r\nlabel=Songs\r\nicon=ICON.ICO\r\naction=Play\r\n") << true
        << QByteArray("[autorun]\r\nlabel=Songs\r\naction=Play\r\n") << false;
    // Only keys whose value is ICON.ICO are removed, even in a second autorun section.
    QTest::newRow("icon keys naming ICON.ICO only")
        << QByteArray("[autorun]\r\nIcon=ICON.ICO\r\n[other]\r\nicon=x\r\n[AUTORUN]\r\nICON=y\r\n")
        << true << QByteArray("[autorun]\r\n[other]\r\nicon=x\r\n[AUTORUN]\r\nICON=y\r\n") << false;
    // The mark line and the ICON.ICO entry are replaced by the saved line, exactly as the user
    // wrote it.
    QTest::newRow("the user's own icon key given back")
        << QByteArray("[autorun]\r\nlabel=A\r\n" MARK "was: icon = my.ico\r\nicon = ICON.ICO\r\n")
        << true << QByteArray("[autorun]\r\nlabel=A\r\nicon = my.ico\r\n") << false;
    QTest::newRow("the user's own icon key stays")
        << QByteArray("[autorun]\r\nicon=my.ico\r\n") << false
        << QByteArray("[autorun]\r\nicon=my.ico\r\n") << false;
    // The added section and the added final break are both taken out, leaving the user's text
    // exactly as it was.
    QTest::newRow("added section and final break taken back")
        << QByteArray("[x]\r\nk=v\r\n[AUTORUN]\r\n" MARK
                      "added: section break\r\nICON=ICON.ICO\r\n")
        << true << QByteArray("[x]\r\nk=v") << false;
    // When the added section has gained an entry since, the header stays and only the mark and the
    // key go.
    QTest::newRow("added section kept when the user filled it since")
        << QByteArray("[AUTORUN]\r\n" MARK "added: section\r\nICON=ICON.ICO\r\nlabel=B\r\n") << true
        << QByteArray("[AUTORUN]\r\nlabel=B\r\n") << false;
    // Blank lines, lines of spaces and tabs, and empty section headers count as nothing else.
    QTest::newRow("blank lines and empty sections")
        << QByteArray("\r\n[autorun]\r\n \t\r\nicon=ICON.ICO\r\n\r\n[Autorun]\r\n") << true
        << QByteArray("\r\n[autorun]\r\n \t\r\n\r\n[Autorun]\r\n") << true;
    // A comment is something else, so the file has to stay.
    QTest::newRow("a comment is kept") << QByteArray("; mine\r\n[autorun]\r\nicon=ICON.ICO\r\n")
                                       << true << QByteArray("; mine\r\n[autorun]\r\n") << false;
    // An unterminated last entry is removed, and the break before it stays.
    QTest::newRow("last line without a break")
        << QByteArray("[autorun]\nlabel=A\nicon=ICON.ICO") << true
        << QByteArray("[autorun]\nlabel=A\n") << false;
    QTest::newRow("no icon key") << QByteArray("[autorun]\r\nlabel=A\r\n") << false
                                 << QByteArray("[autorun]\r\nlabel=A\r\n") << false;
    QTest::newRow("commented icon key") << QByteArray("[autorun]\r\n;icon=ICON.ICO\r\n") << false
                                        << QByteArray("[autorun]\r\n;icon=ICON.ICO\r\n") << false;
    QTest::newRow("another section only")
        << QByteArray("[other]\r\n") << false << QByteArray("[other]\r\n") << false;
    // An empty file has no entry and nothing else in it.
    QTest::newRow("empty file") << QByteArray() << false << QByteArray() << true;
    // The byte-order mark alone does not count as something else.
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF[autorun]\r\nicon=ICON.ICO\r\n") << true
                                << QByteArray("\xEF\xBB\xBF[autorun]\r\n") << true;
    QTest::newRow("UTF-16") << utf16(
        QStringLiteral("[autorun]\r\nicon=ICON.ICO\r\nlabel=\u00e8\r\n"), true)
                            << true << utf16(QStringLiteral("[autorun]\r\nlabel=\u00e8\r\n"), true)
                            << false;
    QTest::newRow("UTF-16, nothing else left")
        << utf16(QStringLiteral("[autorun]\r\nicon=ICON.ICO\r\n"), false) << true
        << utf16(QStringLiteral("[autorun]\r\n"), false) << true;
}

void TestAutorunInf::removeIcon()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, hadIcon);
    QFETCH(QByteArray, after);
    QFETCH(bool, nothingElse);
    // Checking before removal makes sure hasIconEntry only counts a key that names ICON.ICO, not a
    // commented one or another icon.
    QCOMPARE(driveicon::hasIconEntry(before), hadIcon);
    const QByteArray edited = driveicon::withoutIconEntry(before);
    QCOMPARE(edited, after);
    QVERIFY(!driveicon::hasIconEntry(edited));
    // holdsNothingElse tells whether the edited file can be deleted.
    QCOMPARE(driveicon::holdsNothingElse(edited), nothingElse);
}

// Only a QCoreApplication is created, since the edits work on bytes alone.
QTEST_GUILESS_MAIN(TestAutorunInf)
#include "test_autoruninf.moc"
