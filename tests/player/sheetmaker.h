#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

// Random recogniser columns for the line step's differential test: time
// codes that mostly climb second by second, with repeats, steps back, odd
// codes and a short last code now and then; text codes with empty lines,
// lone CRs and LFs, and a last line without its line break; a car that is
// mostly right, sometimes left from another text or never set.
class SheetMaker {
public:
    explicit SheetMaker(std::uint32_t seed) : rng_{seed} {}

    struct Columns {
        QString timeCodes, textCodes, car;
    };

    Columns make(int maxSecond)
    {
        Columns c;
        const int codes = below(14);
        int second = below(3);
        for (int i = 0; i < codes; ++i) {
            switch (below(12)) {
            case 0:
                c.timeCodes += QStringLiteral("ab:cd");
                break;
            case 1:
                second = below(maxSecond); // anywhere, earlier included
                c.timeCodes += code(second);
                break;
            case 2:
            case 3:
                c.timeCodes += code(second); // the same again
                break;
            default:
                second += 1 + below(3);
                c.timeCodes += code(second);
            }
        }
        if (below(10) == 0)
            c.timeCodes += code(second).left(below(5));

        const int lines = codes + below(5) - 2;
        for (int i = 0; i < lines; ++i) {
            c.textCodes += word();
            switch (below(14)) {
            case 0:
                c.textCodes += QStringLiteral("\r");
                break;
            case 1:
                c.textCodes += QStringLiteral("\n");
                break;
            default:
                c.textCodes += QStringLiteral("\r\n");
            }
        }
        if (below(6) == 0)
            c.textCodes += word(); // no line break after the last line

        switch (below(10)) {
        case 0:
            c.car = QStringLiteral("car");
            break;
        case 1:
            c.car = QString::number(below(int(c.textCodes.size()) + 6));
            break;
        case 2:
            c.car = QString();
            break;
        default:
            c.car = QString::number(c.textCodes.size());
        }
        return c;
    }

    // A display that climbs with ticks at the same second in between, and
    // now and then jumps.
    QStringList displays(int ticks, int maxSecond)
    {
        QStringList out;
        int second = 0;
        for (int i = 0; i < ticks; ++i) {
            const int r = below(10);
            if (r < 4)
                ++second;
            else if (r == 4)
                second = below(maxSecond);
            out << code(second);
        }
        return out;
    }

    int below(int n) { return n <= 0 ? 0 : int(rng_() % std::uint32_t(n)); }

private:
    static QString code(int second)
    {
        return QStringLiteral("%1:%2")
            .arg(second / 60, 2, 10, QLatin1Char('0'))
            .arg(second % 60, 2, 10, QLatin1Char('0'));
    }

    QString word()
    {
        static const QString letters = QStringLiteral("ab AB");
        QString w;
        for (int n = below(5); n > 0; --n)
            w += letters[below(int(letters.size()))];
        return w;
    }

    std::mt19937 rng_;
};
