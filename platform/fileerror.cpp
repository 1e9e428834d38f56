/*
 * Pairs an errno code with systemReason's text for it.
 */
#include "platform/fileerror.h"

#include "platform/localfile.h"

namespace platform {

FileError FileError::fromErrno(int code)
{
    return {code, systemReason(code)};
}

} // namespace platform
