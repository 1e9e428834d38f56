/*
 * Wraps a system error number with the system's own description of it.
 */
#include "platform/files/fileerror.h"

#include "platform/files/localfile.h"

namespace platform {

FileError FileError::fromErrno(int code)
{
    return {code, systemReason(code)};
}

} // namespace platform
