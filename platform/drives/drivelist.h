#pragma once

#include "platform/drives/drives.h"

#include <QComboBox>

namespace platform {

// A window's drive list: the drives of a Drives seam, starting at its first
// entry, following drives as they come and go. The chosen drive stays
// chosen when it goes away, so that a command never lands on another drive
// than the one on show (it then fails as not ready); it leaves the list once
// the user picks another entry. Without any pen drive the list says so
// (noDriveText) and current() is an empty Drive.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(Drives& drives, QWidget* parent = nullptr);

    // The chosen drive; an empty Drive when the list is empty.
    [[nodiscard]] Drive current() const;
    [[nodiscard]] const QList<Drive>& entries() const { return shown_; }
    // Whether a drive is on show to write to.
    [[nodiscard]] bool offersDrive() const { return !current().root.isEmpty(); }

    static inline const QString NoDriveText = QStringLiteral("No pen drive connected");

signals:
    // The chosen drive is another one now, whoever chose it.
    void driveChanged();

private:
    void follow();
    void fill(const QList<Drive>& entries, qsizetype currentIndex);
    void onIndexChanged();

    Drives& drives_;
    QList<Drive> shown_;
    bool filling_ = false;
};

} // namespace platform
