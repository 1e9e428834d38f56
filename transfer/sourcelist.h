#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class FileSystem;
}

namespace pendrive {

// One of the transfer window's hidden file lists: the files of the source
// folder whose name is the pattern. Patterns hold no wildcard and names are
// compared without regard to letter case, as the drives these songs come
// from do, so a list holds no file or one; where a folder holds names that
// differ only in case, the exact one wins, and without it none is listed.
class SourceList {
public:
    explicit SourceList(QString pattern) : pattern_{std::move(pattern)} {}

    void setFolder(const QString& folder) { folder_ = folder; }
    void setPattern(const QString& pattern) { pattern_ = pattern; }
    [[nodiscard]] const QString& folder() const { return folder_; }
    [[nodiscard]] const QString& pattern() const { return pattern_; }

    // Looks at the folder again; a folder that is not there lists nothing.
    void refresh(platform::FileSystem& files);

    [[nodiscard]] int count() const { return int(names_.size()); }
    // The listed name, without its folder; empty when nothing is listed.
    [[nodiscard]] QString name() const { return names_.value(0); }

private:
    QString folder_;
    QString pattern_;
    QStringList names_;
};

} // namespace pendrive
