#pragma once

#include <QString>

#include <cstdint>
#include <random>

// Random lyric-like texts for the differential test: built from CR, LF,
// brackets, colons, digits, blanks, signs, separators and letters, and
// biased so that most texts hold time tags, near-misses of tags and CR LF
// pairs. The same seed always gives the same text.
class TextMaker {
public:
    explicit TextMaker(std::uint32_t seed) : rng_{seed} {}

    QString make()
    {
        const int target = below(4) == 0 ? below(24) : below(320);
        QString text = below(2) == 0 ? lines(target) : soup(target);
        switch (below(8)) {
        case 0:
            break; // as it came
        case 1:
            text += u'\r';
            text += oneOf(u"aX\n[]\r");
            break;
        default:
            if (!text.endsWith(u"\r\n"))
                text += u"\r\n";
        }
        return text;
    }

    // Also used for long texts.
    QString lines(int target)
    {
        QString text;
        while (text.size() < target) {
            switch (below(10)) {
            case 0:
                break; // empty line
            case 1:
                text += nearTag();
                text += word();
                break;
            case 2:
                text += word();
                break;
            case 3:
                text += tag();
                text += tag();
                text += word();
                break;
            case 4:
                text += below(2) == 0 ? idTag() : longerTag() + word() + longerTag() + word();
                break;
            default:
                text += tag();
                text += word();
            }
            if (below(12) == 0)
                text += oneOf(u"\r\n");
            text += u"\r\n";
        }
        return text;
    }

private:
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    QChar oneOf(QStringView set) { return set[below(static_cast<int>(set.size()))]; }
    QChar digit() { return QChar(u'0' + below(10)); }
    QChar anyChar() { return oneOf(u"\r\n[]:0123456789 +-.,abcXYZ"); }

    QString tag()
    {
        QString t = QStringLiteral("[00:00]");
        for (const int i : {1, 2, 4, 5})
            t[i] = digit();
        return t;
    }

    // A tag in another form: hundredths, tenths, thousandths, one digit of
    // minutes, a word tag.
    QString longerTag()
    {
        QString t = tag();
        switch (below(5)) {
        case 0:
            return t.left(6) + u'.' + digit() + digit() + u']';
        case 1:
            return t.left(6) + u'.' + digit() + u']';
        case 2:
            return t.left(6) + u'.' + digit() + digit() + digit() + u']';
        case 3:
            return u'[' + t.mid(2);
        default:
            return u'<' + t.mid(1, 5) + u'.' + digit() + digit() + u'>';
        }
    }

    // An identification tag or an offset on a line of its own.
    QString idTag()
    {
        switch (below(3)) {
        case 0:
            return QStringLiteral("[ar:") + word().remove(u']') + u']';
        case 1:
            return QStringLiteral("[offset:") + oneOf(u"+- 1") + digit() + digit() + u']';
        default:
            return QStringLiteral("[#:") + word().remove(u']') + u']';
        }
    }

    // A tag with one character changed, cut short, or in a longer form.
    QString nearTag()
    {
        QString t = tag();
        switch (below(4)) {
        case 0:
            t[1 + below(5)] = oneOf(u" +-.,a:[]\r\n");
            return t;
        case 1:
            return t.left(1 + below(6));
        case 2:
            return t.left(6) + QStringLiteral(".50]");
        default:
            t[below(7)] = anyChar();
            return t;
        }
    }

    QString word()
    {
        QString w;
        const int n = below(12);
        for (int i = 0; i < n; ++i)
            w += below(8) == 0 ? anyChar() : oneOf(u"abcdefghij klmnoXYZ");
        return w;
    }

    QString soup(int target)
    {
        QString text;
        while (text.size() < target) {
            switch (below(12)) {
            case 0:
            case 1:
                text += u"\r\n";
                break;
            case 2:
                text += tag();
                break;
            case 3:
                text += below(3) == 0 ? longerTag() : nearTag();
                break;
            case 4:
                text += u'\r';
                break;
            case 5:
                text += u'\n';
                break;
            case 6:
            case 7:
                text += word();
                break;
            default:
                text += anyChar();
            }
        }
        return text;
    }

    std::mt19937 rng_;
};
