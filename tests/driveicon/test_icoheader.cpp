// Which files penmark takes for icons: the ICO header and its list of
// images checked against the file's size.
#include "driveicon/icoheader.h"
#include "icofile.h"

#include <QTest>

using driveicon::IcoCheck;
using driveicon::IcoFault;
using icofile::Entry;

// The typed data columns need IcoFault and IcoCheck registered as meta-types.
Q_DECLARE_METATYPE(IcoFault)
Q_DECLARE_METATYPE(IcoCheck)

class TestIcoHeader : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void message_data();
    void message();
};

void TestIcoHeader::check_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<IcoFault>("fault");
    QTest::addColumn<int>("image");

    // A 40-byte image; the fault-free rows expect image 0.
    const QByteArray image(40, 'p');
    const QByteArray one = icofile::file({image});
    // Image 0 means that no image is at fault.
    QTest::newRow("one image") << one << IcoFault::None << 0;
    QTest::newRow("three images") << icofile::file({image, QByteArray(9, 'q'), "r"})
                                  << IcoFault::None << 0;
    // The header and one entry, the image taking the file's last byte.
    QTest::newRow("image ends at the end of the file")
        << icofile::header(0, 1, 1, {{1, 22}}) + 'x' << IcoFault::None << 0;

    // Each of these fails before any image is looked at, so they report NoHeader with image 0.
    QTest::newRow("empty file") << QByteArray() << IcoFault::NoHeader << 0;
    QTest::newRow("text file") << QByteArray("This is not an icon.\r\n") << IcoFault::NoHeader << 0;
    QTest::newRow("picture of another format")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << IcoFault::NoHeader << 0;
    // Five bytes are fewer than the 6-byte ICO header.
    QTest::newRow("five bytes") << one.left(5) << IcoFault::NoHeader << 0;
    // The first word of the header must be 0.
    QTest::newRow("reserved word not 0")
        << icofile::header(1, 1, 1, {{1, 22}}) + 'x' << IcoFault::NoHeader << 0;
    // Type 2 is a cursor and not an icon, so the file is refused as having no icon header.
    QTest::newRow("cursor file (type 2)")
        << icofile::header(0, 2, 1, {{1, 22}}) + 'x' << IcoFault::NoHeader << 0;

    // A count of 0 is refused as holding no image.
    QTest::newRow("no image") << icofile::header(0, 1, 0, {}) << IcoFault::NoImage << 0;
    // A count of 1 needs 6 + 16 = 22 bytes for the header and list, but there are only 6.
    QTest::newRow("header alone, one image stated")
        << icofile::header(0, 1, 1, {}) << IcoFault::ListPastEnd << 0;
    // The file has 6 + 16 + 14 = 36 bytes, and two entries need 6 + 32 = 38, so the list runs past
    // the end.
    QTest::newRow("two images stated, one entry")
        << icofile::header(0, 1, 2, {{1, 22}}) + "xxxxxxxxxxxxxx" << IcoFault::ListPastEnd << 0;
    // The 21 bytes stop one short of the 22 that the header and its single entry need.
    QTest::newRow("entry cut short") << one.left(21) << IcoFault::ListPastEnd << 0;

    // Each entry here is a size and an offset. This image starts at 22 and is 2 bytes long, so it
    // ends at 24 in a 23-byte file.
    QTest::newRow("image one byte too long")
        << icofile::header(0, 1, 1, {{2, 22}}) + 'x' << IcoFault::ImagePastEnd << 1;
    // Images are numbered from 1 in the result.
    QTest::newRow("file cut short") << one.chopped(1) << IcoFault::ImagePastEnd << 1;
    // The header and two entries make 38 bytes, plus 1 gives 39. Image 1 ends at 39 and fits,
    // while image 2 ends at 40, so the check reports 2.
    QTest::newRow("second image past the end")
        << icofile::header(0, 1, 2, {{1, 38}, {2, 38}}) + 'x' << IcoFault::ImagePastEnd << 2;
    // Even an image of 0 bytes is refused when its offset of 24 lies past the 23-byte file.
    QTest::newRow("empty image placed past the end")
        << icofile::header(0, 1, 1, {{0, 24}}) + 'x' << IcoFault::ImagePastEnd << 1;
    // Offset plus size is 4294967297. In 32 bits that would wrap to 1 and appear to fit the 23
    // bytes, yet the row requires ImagePastEnd.
    QTest::newRow("offset and size past 4 GB")
        << icofile::header(0, 1, 1, {{2, 0xFFFFFFFFu}}) + 'x' << IcoFault::ImagePastEnd << 1;
}

void TestIcoHeader::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(IcoFault, fault);
    QFETCH(int, image);
    const IcoCheck check = driveicon::checkIcoHeader(bytes);
    QCOMPARE(check.fault, fault);
    QCOMPARE(check.image, image);
    // ok() is true exactly when the fault is None.
    QCOMPARE(check.ok(), fault == IcoFault::None);
}

void TestIcoHeader::message_data()
{
    QTest::addColumn<IcoCheck>("check");
    QTest::addColumn<QString>("reason");
    // When the image number is left out, the reason does not mention any image.
    QTest::newRow("no header") << IcoCheck{IcoFault::NoHeader}
                               << "it does not start with an icon header";
    QTest::newRow("no image") << IcoCheck{IcoFault::NoImage} << "it holds no image";
    QTest::newRow("list") << IcoCheck{IcoFault::ListPastEnd}
                          << "its list of images runs past the end of the file";
    // The image number is printed in the reason.
    QTest::newRow("image") << IcoCheck{IcoFault::ImagePastEnd, 3}
                           << "its image 3 runs past the end of the file";
}

void TestIcoHeader::message()
{
    QFETCH(IcoCheck, check);
    QFETCH(QString, reason);
    // notAnIconText puts the file name in quotes and adds the fault's reason to the shared
    // wording.
    QCOMPARE(driveicon::notAnIconText(QStringLiteral("fake.ico"), check),
             QStringLiteral("\"fake.ico\" is not an icon file: %1.\r\n"
                            "Choose an icon file and try again.")
                 .arg(reason));
}

QTEST_GUILESS_MAIN(TestIcoHeader)
#include "test_icoheader.moc"
