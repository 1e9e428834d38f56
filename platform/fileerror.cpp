#include "platform/fileerror.h"

namespace platform {

FileError FileError::fromErrno(int code)
{
    return {code, qt_error_string(code)};
}

} // namespace platform
