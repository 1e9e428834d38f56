#include "core/importjob.h"

#include "core/lyricrules.h"

#include <limits>

namespace lrc {

namespace {

QString breaksToCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8 + 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == Lf || c == Cr)
            out.append(CrLf);
        else
            out.append(c);
    }
    return out;
}

} // namespace

QString prepareImportText(const QString& text)
{
    QString prepared = text.contains(CrLf) ? text : breaksToCrLf(text);
    if (!prepared.isEmpty() && !endsWithCrLf(prepared))
        prepared.append(CrLf);
    return prepared;
}

void ImportJob::start(const QString& text) { normaliser_.start(prepareImportText(text)); }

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
