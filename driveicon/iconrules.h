#pragma once

#include <QByteArray>
#include <QString>

// What penmark writes to a drive and which icon files it takes.
namespace driveicon {

inline constexpr auto IconFileName = "ICON.ICO";
inline constexpr auto AutorunFileName = "AUTORUN.INF";
// A real AUTORUN.INF is a few lines; a larger one is left as it is.
inline constexpr qint64 MaxAutorunSize = qint64{64} * 1024;

// The text of AUTORUN.INF as the window holds it, without the final line
// break.
[[nodiscard]] QString autorunText();

// The bytes of AUTORUN.INF: the text and CR LF, 26 bytes of ASCII.
[[nodiscard]] QByteArray autorunBytes(const QString& text);

// Only names ending in exactly ".ico" are taken; "photo.ICO" is refused.
[[nodiscard]] bool isIcoPath(const QString& path);

// The refused format: the name's last three characters in capitals.
[[nodiscard]] QString refusedFormat(const QString& path);

// The text of the "Format unsupported" message for a refused name.
[[nodiscard]] QString formatUnsupportedText(const QString& path);

// A file on the drive, or the icon file, that could not be written or
// read; name is the file's name, reason the system's ("No space left on
// device").
[[nodiscard]] QString notWrittenText(const QString& name, const QString& reason);
[[nodiscard]] QString notReadText(const QString& name, const QString& reason);
// The drive's AUTORUN.INF cannot be edited (a folder of that name, a file
// far too large): nothing on the drive was changed.
[[nodiscard]] QString notChangedText(const QString& name, const QString& reason);
// The question before a read-only AUTORUN.INF is changed.
[[nodiscard]] QString readOnlyQuestionText(const QString& name);
// The chosen drive is there but cannot be written (write-protected).
[[nodiscard]] QString notWritableText(const QString& driveText, const QString& reason);

} // namespace driveicon
