#pragma once

#include "songlade_version.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace platform {

// Where --help and --version count.
enum class InfoOptionAt {
    OnlyArgument, // alone on the command line; otherwise the argument is data
    AnyArgument,  // wherever it stands
};

// -h/--help prints usage, -v/--version "PROGRAM VERSION", on out, before any
// window library is loaded. Returns the exit status when the program should
// end here.
[[nodiscard]] inline std::optional<int> answerInfoOptions(int argc, char** argv, std::FILE* out,
                                                          const char* program, const char* usage,
                                                          InfoOptionAt at)
{
    const auto is = [](const char* argument, const char* shortForm, const char* longForm) {
        return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
    };
    if (at == InfoOptionAt::OnlyArgument && argc != 2)
        return std::nullopt;
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "-h", "--help")) {
            std::fputs(usage, out);
            return 0;
        }
        if (is(argv[i], "-v", "--version")) {
            std::fprintf(out, "%s %s\n", program, songlade_version::LongForm);
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace platform
