#include "core/importjob.h"

#include "core/lyricrules.h"

#include <limits>

namespace lrc {

namespace {

QString breaksToCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8 + 2);
    const QStringView all(text);
    // Two searches for one character each: both are fast, and a text with
    // LF breaks holds no CR at all.
    qsizetype runStart = 0;
    qsizetype nextLf = all.indexOf(Lf);
    qsizetype nextCr = all.indexOf(Cr);
    while (nextLf >= 0 || nextCr >= 0) {
        const bool lfFirst = nextCr < 0 || (nextLf >= 0 && nextLf < nextCr);
        const qsizetype brk = lfFirst ? nextLf : nextCr;
        out.append(all.sliced(runStart, brk - runStart));
        out.append(CrLf);
        runStart = brk + 1;
        if (lfFirst)
            nextLf = all.indexOf(Lf, runStart);
        else
            nextCr = all.indexOf(Cr, runStart);
    }
    out.append(all.sliced(runStart));
    return out;
}

// Looks for CR first: a text with LF breaks only holds none, and a search
// for one character is much faster than for a pair.
bool containsCrLf(QStringView text)
{
    for (qsizetype cr = text.indexOf(Cr); cr >= 0; cr = text.indexOf(Cr, cr + 1)) {
        if (cr + 1 < text.size() && text[cr + 1] == Lf)
            return true;
    }
    return false;
}

} // namespace

QString prepareImportText(const QString& text)
{
    QString prepared = containsCrLf(text) ? text : breaksToCrLf(text);
    if (!prepared.isEmpty() && !endsWithCrLf(prepared))
        prepared.append(CrLf);
    return prepared;
}

void ImportJob::start(const QString& text)
{
    normaliser_.start(prepareImportText(text));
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

QString importText(const QString& text)
{
    ImportJob job;
    job.start(text);
    job.run(std::numeric_limits<qsizetype>::max());
    return job.result();
}

} // namespace lrc
