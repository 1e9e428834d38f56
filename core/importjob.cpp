/*
 * Plain text becomes LRC in two stages: line breaks are first rewritten as CR LF, with one added
 * after a last unterminated line, and the result then goes to an importer-variant normaliser.
 * ImportJob drives that normaliser in steps after start, while importText runs it to the end in
 * one call.
 */
#include "core/importjob.h"

#include "core/lyricrules.h"

#include <limits>

namespace lrc {

namespace {

// Every CR LF, lone CR and lone LF becomes CR LF.
QString breaksToCrLf(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8 + 2);
    const qsizetype n = text.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != Cr && c != Lf)
            continue;
        out.append(text.sliced(runStart, i - runStart));
        out.append(CrLf);
        // A CR directly followed by LF is one break, so the LF is skipped; otherwise "a\r\nb"
        // would gain an empty line.
        if (c == Cr && i + 1 < n && text[i + 1] == Lf)
            ++i;
        runStart = i + 1;
    }
    out.append(text.sliced(runStart));
    return out;
}

} // namespace

QString prepareImportText(const QString& text)
{
    // For example, "a\rb" becomes "a\r\nb" here and "a\r\nb\r\n" below.
    QString prepared = breaksToCrLf(text);
    // Empty text stays empty instead of becoming a single empty line.
    if (!prepared.isEmpty() && !endsWithCrLf(prepared))
        prepared.append(CrLf);
    return prepared;
}

void ImportJob::start(const QString& text, TagPrecision written)
{
    normaliser_.start(prepareImportText(text), written);
}

bool ImportJob::run(qsizetype maxLines)
{
    normaliser_.run(maxLines);
    return finished();
}

// A prepared text without any CR LF is empty: there is nothing to convert.
bool ImportJob::finished() const
{
    return normaliser_.progress() != Normaliser::Progress::Running;
}

QString importText(const QString& text, TagPrecision written, QString* firstBadTag)
{
    ImportJob job;
    job.start(text, written);
    // The largest count lets one call convert every line.
    job.run(std::numeric_limits<qsizetype>::max());
    if (firstBadTag)
        *firstBadTag = job.firstBadTag();
    return job.result();
}

} // namespace lrc
