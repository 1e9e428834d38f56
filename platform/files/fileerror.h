#pragma once

#include <QString>

namespace platform {

// A failed file operation as the system reports it: the error number and
// its description, such as 28 "No space left on device". Code 0 is
// success.
struct FileError {
    int code = 0;
    QString text;

    [[nodiscard]] bool ok() const { return code == 0; }
    // The error of a system error number, with the system's description.
    [[nodiscard]] static FileError fromErrno(int code);

    friend bool operator==(const FileError&, const FileError&) = default;
};

} // namespace platform
