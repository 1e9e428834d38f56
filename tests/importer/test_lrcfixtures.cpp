// LRC files as other programs write them (tests/data/lrcforms/NAME.lrc),
// converted by lyrimport's two paths in both precisions and compared with
// the results worked out by hand, NAME.seconds.lrc and NAME.hundredths.lrc.

#include "core/importstream.h"
#include "core/tagtime.h"
#include "importer/txtconversion.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString FixtureFolder = QStringLiteral(SONGLADE_TEST_DATA "/lrcforms");

// The first tag each fixture cannot read, as it is named; the others read
// every tag.
const QHash<QString, QString> FirstBadTags{
    {QStringLiteral("bad_tags"), QStringLiteral("[00:60.00]")},
};

QByteArray fixtureBytes(const QString& fileName)
{
    QFile file(QDir(FixtureFolder).filePath(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every input fixture: the files that are no expected result.
QStringList fixtureNames()
{
    QStringList names;
    const QStringList files = QDir(FixtureFolder).entryList({QStringLiteral("*.lrc")}, QDir::Files);
    for (const QString& file : files) {
        if (!file.endsWith(QLatin1String(".seconds.lrc"))
            && !file.endsWith(QLatin1String(".hundredths.lrc")))
            names.append(file.chopped(4));
    }
    return names;
}

const char* modeName(lrc::TagPrecision written)
{
    return written == lrc::TagPrecision::Seconds ? "seconds" : "hundredths";
}

// The command line's path: the bytes fed to the stream in pieces of the
// given size, the file's size known.
struct Streamed {
    QByteArray bytes;
    bool finished = false;
    QString firstBadTag;
};
Streamed streamInPieces(QByteArrayView input, qsizetype pieceSize, lrc::TagPrecision written)
{
    lrc::ImportStream stream(input.size(), written);
    Streamed streamed;
    for (qsizetype at = 0; at < input.size(); at += pieceSize)
        stream.feed(input.sliced(at, std::min(pieceSize, input.size() - at)), streamed.bytes);
    streamed.finished = stream.finish(streamed.bytes);
    streamed.firstBadTag = stream.firstBadTag();
    return streamed;
}

constexpr qsizetype PieceSizes[] = {1, 2, 3, 7, 64, 4096};

} // namespace

class TestLrcFixtures : public QObject {
    Q_OBJECT

    static void addRows(bool roundTrip)
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<lrc::TagPrecision>("written");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        const QStringList names = fixtureNames();
        QVERIFY2(!names.isEmpty(), qPrintable(FixtureFolder));
        for (const QString& name : names) {
            for (const lrc::TagPrecision written :
                 {lrc::TagPrecision::Seconds, lrc::TagPrecision::Hundredths}) {
                const QString expectedFile =
                    QStringLiteral("%1.%2.lrc").arg(name, QLatin1String(modeName(written)));
                const QByteArray expected = fixtureBytes(expectedFile);
                QVERIFY2(!expected.isEmpty(), qPrintable(expectedFile));
                if (!roundTrip) {
                    QTest::addRow("%s %s", qPrintable(name), modeName(written))
                        << name << written << fixtureBytes(name + QLatin1String(".lrc"))
                        << expected;
                } else if (written == lrc::TagPrecision::Hundredths) {
                    // A bad tag left as text behind the default tag stays
                    // as it is on a second reading: every file comes back.
                    QTest::addRow("%s", qPrintable(name))
                        << name << written << expected << expected;
                }
            }
        }
    }

    static void convertsBothWays()
    {
        QFETCH(QString, name);
        QFETCH(lrc::TagPrecision, written);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(importer::convertTxtBytes(input, written), expected);
        for (const qsizetype pieceSize : PieceSizes) {
            const Streamed streamed = streamInPieces(input, pieceSize, written);
            QVERIFY(streamed.finished);
            QCOMPARE(streamed.bytes, expected);
            QCOMPARE(streamed.firstBadTag, FirstBadTags.value(name));
        }
    }

private slots:
    // The whole file at once (the window's path) and the stream fed in
    // pieces of any size (the command line's path) give the bytes worked
    // out by hand, and the stream names the first tag it could not read.
    void converts_data() { addRows(false); }
    void converts() { convertsBothWays(); }

    // A file in hundredths as this suite writes it comes back byte for byte
    // from a conversion in hundredths: line ends, mark and encoding.
    void hundredthsFileComesBack_data() { addRows(true); }
    void hundredthsFileComesBack() { convertsBothWays(); }
};

QTEST_GUILESS_MAIN(TestLrcFixtures)
#include "test_lrcfixtures.moc"
