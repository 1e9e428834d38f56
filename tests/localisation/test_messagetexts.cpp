#include "localisation/messagetexts.h"
#include "platform/drives/drivelist.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using localisation::MessageText;

namespace {

// The blanks a text holds: "%1", "%2", ...
QSet<QString> blanks(const char16_t* text)
{
    QSet<QString> found;
    static const QRegularExpression blank(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& match : blank.globalMatch(QString::fromUtf16(text)))
        found.insert(match.captured());
    return found;
}

} // namespace

class TestMessageTexts : public QObject {
    Q_OBJECT
private slots:
    void everyRowHasItsTexts();
    void blanksAreFilledOnce();
    void emptyDriveListWord();
};

// A two-language row has both texts with the same blanks; the only texts in
// one language are the two titles that never change.
void TestMessageTexts::everyRowHasItsTexts()
{
    QList<MessageText> fixed;
    for (int key = 0; key < localisation::MessageTextCount; ++key) {
        const auto text = MessageText(key);
        const localisation::BilingualText& row = localisation::messageRow(text);
        QVERIFY2(row.english && row.english[0] != u'\0', qPrintable(QString::number(key)));
        if (row.isFixed()) {
            fixed << text;
            continue;
        }
        QVERIFY2(row.italian[0] != u'\0', qPrintable(QString::fromUtf16(row.english)));
        QCOMPARE(blanks(row.italian), blanks(row.english));
    }
    QCOMPARE(fixed, (QList{MessageText::NotStandardTitle, MessageText::ProgramTitle}));
}

// A "%2" inside a file name is part of the name, not a blank.
void TestMessageTexts::blanksAreFilledOnce()
{
    const localisation::Bilingual text = localisation::messageText(
        MessageText::CannotRead, QStringLiteral("C:\\100%2.lrc"), QStringLiteral("%1 denied"));
    QCOMPARE(text.english,
             QStringLiteral("File C:\\100%2.lrc cannot be read.\r\n%1 denied\r\nTry again!"));
    QCOMPARE(
        text.italian,
        QStringLiteral("Il file C:\\100%2.lrc non può essere letto.\r\n%1 denied\r\nRiprova!"));
    QVERIFY(!text.fixed);
    QCOMPARE(localisation::messageText(MessageText::ProgramTitle).fixed, true);
}

// The drive list shows the English word by itself; the table's row must
// say the same.
void TestMessageTexts::emptyDriveListWord()
{
    QCOMPARE(localisation::messageText(MessageText::NoPenDriveConnected).english,
             platform::DriveList::NoDriveText);
}

QTEST_GUILESS_MAIN(TestMessageTexts)
#include "test_messagetexts.moc"
