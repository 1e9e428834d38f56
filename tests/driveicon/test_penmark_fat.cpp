// penmark on a real FAT file system: a FAT image mounted with fusefat as
// the pen drive, read back with mtools.
#include "../support/fatimage.h"
#include "../support/filebytes.h"
#include "driveicon/driveiconwindow.h"
#include "platform/drivelist.h"
#include "platform/filecopy.h"
#include "platform/filesystem.h"
#include "platform/linuxdrives.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

using testfiles::write;

} // namespace

class TestPenmarkFat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void transferAndRemove();
};

void TestPenmarkFat::initTestCase()
{
    if (const QString why = FatImage::unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestPenmarkFat::transferAndRemove()
{
    FatImage pen(1024);
    QVERIFY2(pen.made() && pen.mount(), qPrintable(pen.lastError()));
    QTemporaryDir icons;
    const QString iconPath = icons.filePath(QStringLiteral("star.ico"));
    QByteArray icon(4286, Qt::Uninitialized);
    for (qsizetype i = 0; i < icon.size(); ++i)
        icon[i] = char(i * 7);
    QVERIFY(write(iconPath, icon));

    platform::testing::ScriptedFileDialogs dialogs;
    platform::testing::RecordingMessageBoxes messages;
    platform::LocalFileSystem files;
    platform::LinuxDrives drives;
    platform::LocalFileCopier copier;
    platform::testing::FakeHomeFolder home;
    driveicon::DriveIconWindow w({dialogs, messages, files, drives, copier, home});
    const QList<platform::Drive> entries = w.driveList->entries();
    const auto ours = std::find_if(entries.begin(), entries.end(), [&](const platform::Drive& d) {
        return d.root == pen.mountPoint();
    });
    QVERIFY(ours != entries.end());
    w.driveList->setCurrentIndex(int(ours - entries.begin()));

    dialogs.answer(iconPath);
    w.openButton->click();
    w.transferButton->click();
    QCOMPARE(messages.last().title, QStringLiteral("Transfer complete!"));
    QCOMPARE(pen.mdir(), (QStringList{QStringLiteral("AUTORUN.INF"), QStringLiteral("ICON.ICO")}));
    QCOMPARE(pen.mcopy(QStringLiteral("AUTORUN.INF")),
             QByteArrayLiteral("[AUTORUN]\r\nICON=ICON.ICO\r\n"));
    QCOMPARE(pen.mcopy(QStringLiteral("ICON.ICO")), icon);

    w.removeButton->click();
    QCOMPARE(messages.last().title, QStringLiteral("Operation complete"));
    QCOMPARE(pen.mdir(), QStringList{});
    QCOMPARE(messages.shown.size(), 2);
}

QTEST_MAIN(TestPenmarkFat)
#include "test_penmark_fat.moc"
