#pragma once

#include "platform/drives/drives.h"

#include <QMap>

namespace platform::testing {

// Drives from a script. A drive that is not in the list is not ready
// (no medium), as a pulled-out drive is; any drive can be made not ready
// with an error of the test's choosing.
class FakeDrives final : public Drives {
    Q_OBJECT
public:
    // Replaces the list and emits changed().
    void setDrives(const QList<Drive>& drives);
    void setNotReady(const QString& root, const FileError& error);
    void setReady(const QString& root) { notReady_.remove(root); }

    [[nodiscard]] QList<Drive> list() const override { return drives_; }
    [[nodiscard]] FileError notReady(const Drive& drive) const override;

    // How often notReady() was asked.
    int checks = 0;

private:
    QList<Drive> drives_;
    QMap<QString, FileError> notReady_;
};

} // namespace platform::testing
