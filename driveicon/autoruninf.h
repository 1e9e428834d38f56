#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Edits of an AUTORUN.INF the drive already holds. Only the icon entry
// changes: every other line stays byte for byte, with its line break, and
// so do the byte-order mark and the spelling of the text (a file in UTF-16
// is edited in UTF-16). Section and key names are told apart without
// regard to letter case, as the desktop reads them; lines break at CR LF,
// LF or a lone CR, and lines that are added take the file's first line
// break (CR LF in a file without one).
namespace driveicon {

// The file with the icon key of its [autorun] section naming ICON.ICO. The
// first icon key of the section gets the new value; a section without one
// gets one after its last entry; a file without the section gets the
// section at its end. What Remove must give back is kept in a comment line
// just before the entry: the user's own icon line that was replaced, or
// the section header and final line break that were added. A file that
// names ICON.ICO already comes back as it is.
[[nodiscard]] QByteArray withIconEntry(QByteArrayView inf);

// Whether the [autorun] section holds an icon key naming ICON.ICO.
[[nodiscard]] bool hasIconEntry(QByteArrayView inf);

// Whether the icon entry was set over a file of the user's (its comment
// line is there): Remove then gives the file back, never deletes it.
[[nodiscard]] bool givesBackUsersFile(QByteArrayView inf);

// The file as it was before withIconEntry(): the icon keys naming
// ICON.ICO go with their line breaks, along with what was added with them,
// and a user's own icon line they replaced comes back. Any other icon key
// stays.
[[nodiscard]] QByteArray withoutIconEntry(QByteArrayView inf);

// Whether the file holds nothing worth keeping: only [autorun] headers and
// blank lines (comments, other keys and other sections are worth keeping).
[[nodiscard]] bool holdsNothingElse(QByteArrayView inf);

} // namespace driveicon
