/*
 * Tells audio files apart by extension and derives a song's folder, bare name and lyric file name
 * from its path, which is split at the last "/".
 */
#include "core/song.h"

namespace lrc {

namespace {

constexpr qsizetype ExtensionLength = 4; // ".mp3", ".wma"

qsizetype nameStart(QStringView path)
{
    return path.lastIndexOf(u'/') + 1;
}

} // namespace

std::optional<AudioKind> audioKindOf(QStringView path)
{
    if (path.endsWith(u".mp3", Qt::CaseInsensitive))
        return AudioKind::Mp3;
    if (path.endsWith(u".wma", Qt::CaseInsensitive))
        return AudioKind::Wma;
    return std::nullopt;
}

QString kindName(AudioKind kind)
{
    return kind == AudioKind::Wma ? QStringLiteral("WMA") : QStringLiteral("MP3");
}

QString Song::folder() const
{
    return path.left(nameStart(path));
}

QString Song::name() const
{
    const qsizetype start = nameStart(path);
    // Drops the four-character extension, so "/music/a.mp3" gives "a".
    return path.mid(start, path.size() - start - ExtensionLength);
}

QString Song::lyricFileName() const
{
    return name() + QStringLiteral(".lrc");
}

std::optional<Song> songOf(const QString& path)
{
    const std::optional<AudioKind> kind = audioKindOf(path);
    // Refuses a name that is only the extension: "/music/.mp3" has 4 characters after "/", so
    // every song from songOf has a name of at least one character.
    if (!kind || path.size() - nameStart(path) <= ExtensionLength)
        return std::nullopt;
    return Song{path, *kind};
}

} // namespace lrc
