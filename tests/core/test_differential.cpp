// The fast core against the literal model of its steps, on many random
// texts. Any difference is a bug in one of the two.

#include "core/importjob.h"
#include "core/importstream.h"
#include "core/lyricrules.h"
#include "core/normaliser.h"
#include "core/recogniser.h"
#include "core/storedtext.h"
#include "literalmodel.h"
#include "textmaker.h"

#include <QTest>

using lrc::Normaliser;
using lrc::Recogniser;

namespace {

constexpr std::uint32_t TextsPerTest = 10000;

QString shown(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\r')
            out += QStringLiteral("<CR>");
        else if (c == u'\n')
            out += QStringLiteral("<LF>");
        else
            out += c;
    }
    return out;
}

literal::NormaliserModel::State asModel(Normaliser::Progress p)
{
    switch (p) {
    case Normaliser::Progress::Running:
        return literal::NormaliserModel::State::Running;
    case Normaliser::Progress::Finished:
        return literal::NormaliserModel::State::Finished;
    case Normaliser::Progress::Stalled:
        break;
    }
    return literal::NormaliserModel::State::Stalled;
}

literal::RecogniserModel::State asModel(Recogniser::Outcome o)
{
    switch (o) {
    case Recogniser::Outcome::Running:
        return literal::RecogniserModel::State::Running;
    case Recogniser::Outcome::RefusedNotStandard:
        return literal::RecogniserModel::State::RefusedNotStandard;
    case Recogniser::Outcome::RefusedWrongFormat:
        return literal::RecogniserModel::State::RefusedWrongFormat;
    case Recogniser::Outcome::Completed:
        break;
    }
    return literal::RecogniserModel::State::Completed;
}

// Step by step: the outcome, normalisedText and lastLine after every step. Returns
// the result so that the recogniser can be run on it.
QString compareNormaliser(const QString& text, Normaliser::Variant variant)
{
    Normaliser fast(variant);
    literal::NormaliserModel model(variant == Normaliser::Variant::Importer);
    fast.start(text);
    model.start(text);
    // A stalled run must stay stalled, so take one step more than needed.
    for (qsizetype i = 0; i <= text.size() + 1; ++i) {
        const auto expected = model.step();
        [&] {
            QCOMPARE(asModel(fast.step()), expected);
            QCOMPARE(fast.normalisedText(), model.normalisedText);
            QCOMPARE(fast.lastLine(), model.lastLine);
        }();
        if (QTest::currentTestFailed())
            return {};
        if (expected == literal::NormaliserModel::State::Finished)
            return model.normalisedText;
    }
    return {};
}

void compareRecogniser(const QString& text)
{
    Recogniser fast;
    literal::RecogniserModel model;
    fast.start(text);
    model.start(text);
    for (qsizetype i = 0; i <= text.size() + 1; ++i) {
        const auto expected = model.step();
        // Step by step the same outcome: the same texts are taken, at the
        // same step, and the same refused.
        QCOMPARE(asModel(fast.step()), expected);
        if (expected != literal::RecogniserModel::State::Running)
            return;
    }
    QFAIL("the scan did not end");
}

void compareImport(const QString& text)
{
    const QString prepared = literal::prepareImportText(text);
    QCOMPARE(lrc::prepareImportText(text), prepared);

    literal::NormaliserModel model(true);
    model.start(prepared);
    auto state = literal::NormaliserModel::State::Running;
    while (state == literal::NormaliserModel::State::Running)
        state = model.step();
    // Only an empty file leaves nothing to convert.
    QCOMPARE(state == literal::NormaliserModel::State::Stalled, prepared.isEmpty());

    lrc::ImportJob job;
    job.start(text);
    qsizetype steps = 0;
    while (!job.run(1))
        QVERIFY(++steps <= prepared.size());
    QCOMPARE(job.result(), model.normalisedText);
    QCOMPARE(lrc::importText(text), model.normalisedText);
}

// A file's bytes through the stream, fed in random pieces, against the
// model's conversion of the file's text, written back in its encoding.
void compareImportStream(const QByteArray& bytes, std::uint32_t seed)
{
    const lrc::StoredText stored = lrc::decodeStoredText(bytes);
    literal::NormaliserModel model(true);
    model.start(literal::prepareImportText(stored.text));
    while (model.step() == literal::NormaliserModel::State::Running) {
    }
    const QByteArray expected = lrc::encodeStoredText(
        {lrc::withFinalLineBreak(model.normalisedText), stored.encoding, stored.byteOrderMark});

    std::mt19937 rng(seed);
    lrc::ImportStream stream(seed % 2 == 0 ? bytes.size() : -1);
    QByteArray out;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype n = std::min<qsizetype>(bytes.size() - at, 1 + rng() % 13);
        stream.feed(QByteArrayView(bytes).sliced(at, n), out);
        at += n;
    }
    // Without its size, a file with a UTF-16 mark is UTF-16 to its end.
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (seed % 2 != 0 && utf16 && bytes.size() % 2 != 0) {
        QVERIFY(!stream.finish(out));
        return;
    }
    QVERIFY(stream.finish(out));
    QCOMPARE(out, expected);
}

// Some characters beyond ASCII, of every UTF-8 length and both UTF-16 forms.
QString withForeignLetters(QString text, std::uint32_t seed)
{
    static const char16_t* const letters[] = {
        u"\u00e9", u"\u20ac", u"\u4e2d", u"\U0001F3B5", u"\u00ff\u00fe", u"\u00ef\u00bb\u00bf"};
    std::mt19937 rng(seed);
    const int count = static_cast<int>(rng() % 4);
    for (int i = 0; i < count && !text.isEmpty(); ++i)
        text.insert(rng() % (text.size() + 1), QString::fromUtf16(letters[rng() % 6]));
    return text;
}

} // namespace

class TestDifferential : public QObject {
    Q_OBJECT
private slots:
    void normaliserAndRecogniser_data()
    {
        QTest::addColumn<std::uint32_t>("firstSeed");
        QTest::newRow("seeds 1-") << std::uint32_t{1};
        QTest::newRow("seeds 100001-") << std::uint32_t{100001};
    }
    void normaliserAndRecogniser()
    {
        QFETCH(std::uint32_t, firstSeed);
        for (std::uint32_t seed = firstSeed; seed < firstSeed + TextsPerTest; ++seed) {
            const QString text = TextMaker(seed).make();
            // The raw text, and the same text after AutoCheck as the user
            // would recognise it.
            QString normalised;
            for (const auto variant :
                 {Normaliser::Variant::Editor, Normaliser::Variant::Importer}) {
                const QString result = compareNormaliser(text, variant);
                if (variant == Normaliser::Variant::Editor)
                    normalised = result;
            }
            if (!QTest::currentTestFailed())
                compareRecogniser(text);
            if (!QTest::currentTestFailed())
                compareRecogniser(normalised);
            if (QTest::currentTestFailed()) {
                qInfo().noquote() << "seed" << seed << "text" << shown(text);
                return;
            }
        }
    }

    void importer()
    {
        for (std::uint32_t seed = 1; seed <= TextsPerTest; ++seed) {
            QString text = TextMaker(seed).make();
            // Files written elsewhere often have LF or lone CR line ends.
            if (seed % 3 == 0)
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            else if (seed % 3 == 1)
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
            compareImport(text);
            if (QTest::currentTestFailed()) {
                qInfo().noquote() << "seed" << seed << "text" << shown(text);
                return;
            }
        }
    }

    // The command line's stream on files of every encoding, with and
    // without marks, cut anywhere.
    void importStream()
    {
        using lrc::TextEncoding;
        const lrc::StoredText spellings[] = {
            {{}, TextEncoding::Windows1252, false}, {{}, TextEncoding::Windows1252, true},
            {{}, TextEncoding::Utf8, false},        {{}, TextEncoding::Utf8, true},
            {{}, TextEncoding::Utf16Le, true},      {{}, TextEncoding::Utf16Be, true},
        };
        for (std::uint32_t seed = 1; seed <= TextsPerTest; ++seed) {
            QString text = withForeignLetters(TextMaker(seed).make(), seed);
            if (seed % 3 == 0)
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            lrc::StoredText stored = spellings[seed % 6];
            stored.text = text;
            QByteArray bytes = lrc::encodeStoredText(stored);
            if (seed % 7 == 0)
                bytes.append(static_cast<char>(seed % 256)); // odd sizes, stray bytes
            compareImportStream(bytes, seed);
            if (QTest::currentTestFailed()) {
                qInfo().noquote() << "seed" << seed << "bytes" << bytes.toHex();
                return;
            }
        }
    }

    // Past the old 16-bit positions: line breaks beyond 32,767 and 65,536.
    void longText()
    {
        QString text = TextMaker(7).lines(70000);
        const QString normalised = compareNormaliser(text, Normaliser::Variant::Editor);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(normalised.size() > 70000);
        compareRecogniser(normalised);
        QVERIFY(!QTest::currentTestFailed());
        compareImport(text);
    }
};

QTEST_APPLESS_MAIN(TestDifferential)
#include "test_differential.moc"
