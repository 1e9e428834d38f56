#pragma once

#include "core/storedtext.h"
#include "songlade_version.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What lyrimport accepts and what it writes, shared by its window and its
// command line so that both convert by exactly the same rules.
namespace importer {

inline constexpr auto ProgramVersion = songlade_version::LongForm;

// Only names ending in exactly ".txt" are opened; the test is
// case-sensitive, so "SONG.TXT" is refused.
[[nodiscard]] bool isTxtPath(const QString& path);
// The same for a name as the bytes the system knows it by.
[[nodiscard]] bool isTxtPath(QByteArrayView nativePath);

// The format a refused name stands for: its last three characters in
// capitals ("TXT" for "SONG.TXT").
[[nodiscard]] QString refusedFormat(const QString& path);

// The text of the "Format unsupported" message for a refused name.
[[nodiscard]] QString formatUnsupportedText(const QString& path);

// How a text file was spelled on disk, so that the result goes out the
// same way: Windows-1252, UTF-8 or UTF-16, with the byte-order mark kept.
struct Spelling {
    lrc::TextEncoding encoding = lrc::TextEncoding::Windows1252;
    bool byteOrderMark = false;
};

// The bytes of the lyric file for a held text: the text with exactly one
// final CR LF, in the spelling of the file it came from.
[[nodiscard]] QByteArray lrcFileBytes(const QString& heldText, const Spelling& spelling);

} // namespace importer
