// The editor's Open and Save on files of every encoding and on things that
// are not plain files: UTF-16 and byte-order marks go back byte for byte,
// and a Save that cannot write says why and changes nothing.

#include "../../support/fulldisk.h"
#include "../../support/hostilefiles.h"
#include "tests/editor/test_documents_fixture.h"

using platform::MessageIcon;

namespace {

// UTF-16 bytes of a text behind the mark of its byte order.
QByteArray utf16(QStringView text, bool littleEndian)
{
    // The byte-order mark comes first: FF FE for little-endian, FE FF for big-endian. Each UTF-16
    // code unit is then split into its low and high byte in that order, so é (U+00E9) becomes E9
    // 00 in little-endian. A character outside the BMP comes out as its two surrogate units.
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char lo = static_cast<char>(c.unicode() & 0xFF);
        const char hi = static_cast<char>(c.unicode() >> 8);
        bytes.append(littleEndian ? lo : hi);
        bytes.append(littleEndian ? hi : lo);
    }
    return bytes;
}

// The UTF-8 byte-order mark.
const QByteArray Bom("\xEF\xBB\xBF");

} // namespace

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    // Opened, shown as text, saved unchanged: the same bytes.
    void openAndSaveKeepBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        // Accented, CJK and non-BMP characters with CR LF lines, so each UTF-16 byte order is
        // checked on one-, two- and four-byte forms.
        const QString song = QStringLiteral("[00:01]h\u00e9\r\n[00:02]\u4e2d\U0001F3B5\r\n");
        QTest::newRow("UTF-16 LE") << utf16(song, true) << song;
        QTest::newRow("UTF-16 BE") << utf16(song, false) << song;
        // A lone low surrogate is not valid UTF-16, yet it must be read and written back
        // unchanged, not replaced.
        QTest::newRow("UTF-16, lone surrogate")
            << utf16(QString(QChar(0xDC00)) + QStringLiteral("x\r\n"), true)
            << QString(QChar(0xDC00)) + QStringLiteral("x\r\n");
        QTest::newRow("UTF-8 mark and UTF-8") << Bom + "caf\xC3\xA9\r\n"
                                              << QStringLiteral("caf\u00e9\r\n");
        // After a UTF-8 mark, bytes that are not valid UTF-8 are read as Windows-1252 (E9 as é, 80
        // as €), and Save writes those same bytes back behind the mark.
        QTest::newRow("UTF-8 mark and Windows-1252") << Bom + "caf\xE9 \x80\r\n"
                                                     << QStringLiteral("caf\u00e9 \u20ac\r\n");
        QTest::newRow("UTF-8 mark and ASCII") << Bom + "[00:01]x\r\n"
                                              << QStringLiteral("[00:01]x\r\n");
        // FF FE followed by an odd number of bytes (3 here) cannot be UTF-16, so the mark's two
        // bytes are read as the characters ÿ and þ, and the file still saves byte for byte.
        QTest::newRow("UTF-16 mark, odd length") << QByteArray("\xFF\xFE"
                                                               "a\r\n")
                                                 << QStringLiteral("\u00ff\u00fea\r\n");
    }
    void openAndSaveKeepBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        DocumentsEditor e;
        e.write(QStringLiteral("song.lrc"), file);
        e.open(QStringLiteral("song.lrc"));
        QCOMPARE(e.w->textBox->lyricText(), text);

        // The file dialog is answered with out.lrc before Save is clicked, so Save writes there.
        e.dialogs.answer(e.path(QStringLiteral("out.lrc")));
        e.w->saveButton->click();
        // No message box at all: a clean save says nothing.
        QVERIFY(e.messages.shown.isEmpty());
        QCOMPARE(e.read(QStringLiteral("out.lrc")), file);
    }

    // An edited text keeps its encoding and mark where it can.
    void editedTextKeepsEncoding_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        // U+0151 (ő) is appended; a UTF-16 file keeps its byte order and mark.
        QTest::newRow("UTF-16 LE") << utf16(u"a\r\n", true) << utf16(u"a\r\n\u0151\r\n", true);
        QTest::newRow("UTF-16 BE") << utf16(u"a\r\n", false) << utf16(u"a\r\n\u0151\r\n", false);
        // ő has no Windows-1252 byte, so the whole file turns into UTF-8 behind the same mark, and
        // é changes from E9 to C3 A9.
        QTest::newRow("mark and Windows-1252, now needing UTF-8")
            << Bom + "\xE9\r\n"
            << Bom + "\xC3\xA9\r\n\xC5\x91\r\n";
    }
    void editedTextKeepsEncoding()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        DocumentsEditor e;
        e.write(QStringLiteral("song.lrc"), file);
        e.open(QStringLiteral("song.lrc"));
        e.w->textBox->setLyricText(e.w->textBox->lyricText() + QStringLiteral("\u0151\r\n"));
        e.dialogs.answer(e.path(QStringLiteral("out.lrc")));
        e.w->saveButton->click();
        QCOMPARE(e.read(QStringLiteral("out.lrc")), saved);
    }

    // Save writes only a regular file; the message says why not.
    void saveRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "work/folder.lrc"
                                << "It is a folder";
        QTest::newRow("device") << "work/device.lrc"
                                << "It is a device, not a file";
        QTest::newRow("FIFO") << "work/fifo.lrc"
                              << "It is a pipe (FIFO), not a file";
        QTest::newRow("socket") << "work/socket.lrc"
                                << "It is a socket, not a file";
    }
    void saveRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        DocumentsEditor e;
        // Every row creates all four kinds of entry, and name picks which one Save is pointed at.
        QVERIFY(QDir(e.folder(QStringLiteral("work"))).mkdir(QStringLiteral("folder.lrc")));
        QVERIFY(hostile::makeDevice(e.path(QStringLiteral("work/device.lrc"))));
        QVERIFY(hostile::makeFifo(e.path(QStringLiteral("work/fifo.lrc"))));
        QVERIFY(hostile::makeSocket(e.path(QStringLiteral("work/socket.lrc"))));
        // The snapshot taken before Save must match the one after it: a refused Save must create,
        // remove or change nothing in the folder.
        const QStringList before = hostile::snapshot(e.folder(QStringLiteral("work")));
        e.w->newButton->click();
        e.w->textBox->setLyricText(QStringLiteral("[00:01]x\r\n"));

        e.dialogs.answer(e.path(name));
        e.w->saveButton->click();
        // Exactly one message: the title, the text with its CR LF separators, the reason and the
        // error icon.
        QCOMPARE(e.messages.shown.size(), 1);
        QCOMPARE(e.messages.last().title, QStringLiteral("Save error"));
        QCOMPARE(e.messages.last().text,
                 QStringLiteral("File %1 cannot be written.\r\n%2\r\nTry again!")
                     .arg(e.path(name), reason));
        QCOMPARE(e.messages.last().icon, MessageIcon::Error);
        QCOMPARE(hostile::snapshot(e.folder(QStringLiteral("work"))), before);
        // A device is also among the targets, so the test checks that /dev/null is left as it was.
        QVERIFY(hostile::devNullIntact());
    }

    void saveToFullDisk_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << ""
                                 << "File %1 cannot be written.\r\nNo space left on device\r\nTry "
                                    "again!";
        QTest::newRow("Italian") << "Italian"
                                 << "Il file %1 non può essere scritto.\r\nNo space left on "
                                    "device\r\nRiprova!";
    }
    void saveToFullDisk()
    {
        QFETCH(QString, lang);
        QFETCH(QString, text);
        // FullDisk holds song.lrc with "old\r\n" on a disk too small for more; the row is skipped
        // where such a disk cannot be set up.
        FullDisk disk({{QStringLiteral("song.lrc"), QByteArray("old\r\n")}});
        if (!disk.ok())
            QSKIP(disk.why());
        const QStringList before = hostile::snapshot(disk.folder());
        DocumentsEditor e;
        // An empty lang gives English. Only the editor's own words are translated; the system's
        // reason stays in English in both rows.
        e.setLang(lang);
        e.w->newButton->click();
        // Twenty thousand characters are more than the full disk can take, so the write has to
        // fail.
        e.w->textBox->setLyricText(QString(20000, u'x'));
        e.dialogs.answer(disk.path(QStringLiteral("song.lrc")));
        e.w->saveButton->click();
        QCOMPARE(e.messages.shown.size(), 1);
        QCOMPARE(e.messages.last().text, text.arg(disk.path(QStringLiteral("song.lrc"))));
        // The old song.lrc must survive the failed Save unchanged.
        QCOMPARE(hostile::snapshot(disk.folder()), before);
    }

    // Open reads only a regular file: a pipe would hold the window and a
    // device such as /dev/zero would never end. The text stays as it was,
    // and the message gives the true reason.
    void openRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "work/fifo.lrc"
                              << "It is a pipe (FIFO), not a file";
        QTest::newRow("device") << "work/device.lrc"
                                << "It is a device, not a file";
        QTest::newRow("folder") << "work/folder.lrc"
                                << "It is a folder";
    }
    void openRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        DocumentsEditor e;
        QVERIFY(hostile::makeFifo(e.path(QStringLiteral("work/fifo.lrc"))));
        QVERIFY(hostile::makeDevice(e.path(QStringLiteral("work/device.lrc"))));
        QVERIFY(QDir(e.folder(QStringLiteral("work"))).mkdir(QStringLiteral("folder.lrc")));
        e.w->newButton->click();
        // Text set before the failed Open must still be there after it, so it proves Open changes
        // nothing.
        e.w->textBox->setLyricText(QStringLiteral("[00:01]mine\r\n"));

        // open goes through the same refusal and reason as Save, with "read" in place of
        // "written".
        e.open(name);
        QCOMPARE(e.messages.shown.size(), 1);
        QCOMPARE(e.messages.last().title, QStringLiteral("Open error"));
        QCOMPARE(e.messages.last().text,
                 QStringLiteral("File %1 cannot be read.\r\n%2\r\nTry again!")
                     .arg(e.path(name), reason));
        QCOMPARE(e.w->textBox->lyricText(), QStringLiteral("[00:01]mine\r\n"));
    }
};

QTEST_MAIN(TestFiles)
#include "test_files.moc"
