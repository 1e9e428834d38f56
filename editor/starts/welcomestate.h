#pragma once

#include "platform/files/filesystem.h"

#include <QString>
#include <QStringList>

namespace editor {

// The first-run markers of a program folder the user cannot write, kept
// per user.
//
// The editor and its test player use a marker by deleting it from the
// program folder (see SpecialStarts). In a system installation nobody but
// the administrator can delete them, so every marker would count as absent
// for every user and nobody would ever be welcomed. These files keep the
// markers' use per user there instead: a marker that lies in the program
// folder but cannot be deleted counts as deleted the first time this user
// deletes it, and is noted in the user's own list, so that for this user it
// stays deleted. Each user thus sees the welcome demonstration once. A
// marker the user can delete is deleted, unless the folder is an installed
// one; any other file, and every other operation, goes to the files
// underneath unchanged.
class PerUserMarkers final : public platform::FileSystem {
public:
    enum class MarkerUse {
        // Deleted where the user may delete them (a build tree, a folder of
        // the user's own), noted where not.
        DeleteWhereAllowed,
        // Never deleted, always noted: an installed program folder belongs
        // to the installation, whoever starts the program (the
        // administrator too, who could delete them for everybody).
        NoteOnly,
    };

    // files: the files underneath, which also write the list; noteFile:
    // the user's list, made (with its folder) when its first marker is
    // noted.
    PerUserMarkers(platform::FileSystem& files, QString noteFile,
                   MarkerUse use = MarkerUse::DeleteWhereAllowed);

    // The list in the user's configuration folder (empty: the user's own,
    // ~/.config): songlade/first-run-markers there.
    [[nodiscard]] static QString userNoteFile(const QString& configFolder = {});

    [[nodiscard]] platform::ReadResult readAll(const QString& path) override
    {
        return files_.readAll(path);
    }
    platform::WriteResult writeAll(const QString& path, const QByteArray& bytes) override
    {
        return files_.writeAll(path, bytes);
    }
    platform::WriteResult writeNew(const QString& path, const QByteArray& bytes) override
    {
        return files_.writeNew(path, bytes);
    }
    [[nodiscard]] QDateTime lastModified(const QString& path) override
    {
        return files_.lastModified(path);
    }
    bool remove(const QString& path) override;
    [[nodiscard]] QString currentFolder() override { return files_.currentFolder(); }
    bool setCurrentFolder(const QString& path) override { return files_.setCurrentFolder(path); }
    [[nodiscard]] QString findIgnoringCase(const QString& path) override
    {
        return files_.findIgnoringCase(path);
    }

private:
    // Notes the marker as used by this user; false when it already was, or
    // when the list cannot be written: a user whose note would be lost is
    // better not welcomed than welcomed at every start.
    bool note(const QString& marker);

    platform::FileSystem& files_;
    QString noteFile_;
    MarkerUse use_;
};

// Whether path names a first-run marker: "frst000.tmp" to "frst999.tmp".
[[nodiscard]] bool isFirstRunMarker(const QString& path);

// Whether folder is a program folder that an installation made, the
// Debian package's or one of `cmake --install --prefix`: <prefix>/lib/songlade.
[[nodiscard]] bool isInstalledProgramFolder(const QString& folder);

} // namespace editor
