/*
 * Turns a lyric file's bytes into the editor's text, turning bare LF breaks into CR LF, and adds
 * ".lrc" to typed save names that have no dot.
 */
#include "core/lyricfile.h"

#include "core/lyricrules.h"

namespace lrc {

StoredText readLyricFile(QByteArrayView bytes)
{
    StoredText stored = decodeStoredText(bytes);
    // Converts only when no CR LF occurs at all, so a file mixing "\r\n" and "\n" keeps its bare
    // LFs.
    if (stored.text.contains(Lf) && !stored.text.contains(CrLf))
        stored.text.replace(Lf, CrLf.toString());
    return stored;
}

QString withLyricExtension(const QString& path)
{
    // Dialogs give paths with "/" between folders on every system.
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    if (path.isEmpty() || nameStart == path.size() || path.indexOf(u'.', nameStart) >= 0)
        return path;
    return path + LyricExtension.toString();
}

} // namespace lrc
