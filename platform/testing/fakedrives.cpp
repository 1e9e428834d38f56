/*
 * Answers drive readiness from a script: an error set for the drive's root wins, and a drive
 * absent from the list reports ENOMEDIUM.
 */
#include "platform/testing/fakedrives.h"

#include <cerrno>

namespace platform::testing {

void FakeDrives::setDrives(const QList<Drive>& drives)
{
    drives_ = drives;
    emit changed();
}

void FakeDrives::setNotReady(const QString& root, const FileError& error)
{
    notReady_.insert(root, error);
}

FileError FakeDrives::notReady(const Drive& drive) const
{
    // notReady() is const, so the count goes through const_cast.
    ++const_cast<FakeDrives*>(this)->checks;
    if (const auto it = notReady_.constFind(drive.root); it != notReady_.constEnd())
        return *it;
    if (!drives_.contains(drive))
        return FileError::fromErrno(ENOMEDIUM);
    return {};
}

} // namespace platform::testing
