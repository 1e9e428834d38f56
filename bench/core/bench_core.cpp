// How fast the lyric-text core works through a text: AutoCheck and
// Recognize Text run to the end, and a file read and written. Sizes of
// 32 KB, 1 MB and 10 MB show that the time grows with the text, no faster.
#include "core/normaliser.h"
#include "core/recogniser.h"
#include "core/storedtext.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <limits>

namespace {

constexpr qsizetype All = std::numeric_limits<qsizetype>::max();

// About size characters of lyrics as a user types or pastes them: most
// lines tagged, some untagged, some empty, a few accented letters. The
// first line is not empty: Recognize Text stops at once on such a text.
QString lyrics(qsizetype size)
{
    static const char16_t* const words[] = {u"love",  u"night", u"heart",       u"fire",
                                            u"dance", u"rain",  u"moon",        u"sky",
                                            u"sing",  u"away",  u"perch\u00E9", u"dream"};
    QString text;
    text.reserve(size + 128);
    for (int line = 1; text.size() < size; ++line) {
        if (line % 9 == 0) {
            text += u"\r\n";
            continue;
        }
        if (line % 4 != 0) {
            const int seconds = line * 3;
            text += QString::asprintf("[%02d:%02d]", seconds / 60 % 100, seconds % 60);
        }
        for (int w = 0; w < 3 + line % 6; ++w) {
            if (w > 0)
                text += u' ';
            text += QStringView(words[(line * 7 + w * 3) % 12]);
        }
        text += u"\r\n";
    }
    return text;
}

// The awkward shape: short lines full of lone CRs and LFs, many empty
// lines, and a "[" in most lines' text.
QString awkward(qsizetype size)
{
    static const char16_t* const lines[] = {u"a\rb\nc",      u"", u"x[y",     u"\n",
                                            u"[00:0\r1]z\n", u"", u"la la\r", u"[1 :30]"};
    QString text;
    text.reserve(size + 32);
    for (int line = 0; text.size() < size; ++line) {
        text += QStringView(lines[line % 8]);
        text += u"\r\n";
    }
    return text;
}

QString normalised(const QString& text)
{
    lrc::Normaliser n;
    n.start(text);
    n.run(All);
    return n.normalisedText();
}

void normalise(benchmark::State& state)
{
    const QString text = lyrics(state.range(0));
    lrc::Normaliser n;
    for (auto _ : state) {
        n.start(text);
        benchmark::DoNotOptimize(n.run(All));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void normaliseAwkward(benchmark::State& state)
{
    const QString text = awkward(state.range(0));
    lrc::Normaliser n;
    for (auto _ : state) {
        n.start(text);
        benchmark::DoNotOptimize(n.run(All));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void recognise(benchmark::State& state)
{
    const QString text = normalised(lyrics(state.range(0)));
    lrc::Recogniser r;
    for (auto _ : state) {
        r.start(text);
        benchmark::DoNotOptimize(r.run(All));
    }
    if (r.outcome() != lrc::Recogniser::Outcome::Completed)
        state.SkipWithError("the text was not recognised");
    state.SetBytesProcessed(state.iterations() * text.size());
}

// range(1): 0 plain Windows-1252 bytes, 1 UTF-8 with accents.
QByteArray fileBytes(qsizetype size, bool utf8)
{
    const QString text = lyrics(size);
    return lrc::encodeStoredText(
        {text, utf8 ? lrc::TextEncoding::Utf8 : lrc::TextEncoding::Windows1252});
}

void decode(benchmark::State& state)
{
    const QByteArray bytes = fileBytes(state.range(0), state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(lrc::decodeStoredText(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void encode(benchmark::State& state)
{
    const lrc::StoredText stored = lrc::decodeStoredText(fileBytes(state.range(0), state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(lrc::encodeStoredText(stored));
    state.SetBytesProcessed(state.iterations() * stored.text.size());
}

constexpr qsizetype KB = 1024;
constexpr qsizetype MB = 1024 * KB;

} // namespace

BENCHMARK(normalise)->Arg(32 * KB)->Arg(1 * MB)->Arg(10 * MB)->Unit(benchmark::kMillisecond);
BENCHMARK(normaliseAwkward)->Arg(1 * MB)->Arg(10 * MB)->Unit(benchmark::kMillisecond);
BENCHMARK(recognise)->Arg(32 * KB)->Arg(1 * MB)->Arg(10 * MB)->Unit(benchmark::kMillisecond);
BENCHMARK(decode)->Args({10 * MB, 0})->Args({10 * MB, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(encode)->Args({10 * MB, 0})->Args({10 * MB, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
