#include "core/lyricsheet.h"

#include "core/lyricrules.h"

#include <algorithm>

namespace lrc {

namespace {

constexpr qsizetype CodeLength = 5;

// car as a count: its decimal digits, 0 for anything else.
qint64 countOf(const QString& car)
{
    bool ok = false;
    const qint64 value = car.toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

QList<SheetLine> lyricSheet(const QString& timeCodes, const QString& textCodes, const QString& car)
{
    const qsizetype codes = timeCodes.size() / CodeLength;
    const qint64 limit = countOf(car);

    // What is left to cut, as a window on textCodes.
    qsizetype offset = 0;
    qsizetype left = textCodes.size();

    QList<SheetLine> sheet;
    sheet.reserve(codes);
    for (qsizetype k = 0; k < codes; ++k) {
        const qsizetype cr = QStringView(textCodes).mid(offset, left).indexOf(Cr);
        const qsizetype taken = cr < 0 ? 0 : cr + 1; // the line with its CR
        if (limit - taken < 0)
            break;
        QString text = textCodes.mid(offset, std::max<qsizetype>(taken - 1, 0));

        // The rest starts after the character that follows the CR.
        const qsizetype skipped = std::min(taken + 1, left);
        offset += skipped;
        left = static_cast<qsizetype>(std::min<qint64>(left - skipped, limit - taken));

        sheet.append({timeCodes.mid(k * CodeLength, CodeLength), std::move(text)});
    }
    return sheet;
}

} // namespace lrc
