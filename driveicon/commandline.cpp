#include "driveicon/commandline.h"

#include "songlade_version.h"

#include <cstring>

namespace driveicon {

namespace {

constexpr auto Usage = "Usage: penmark [--help | --version]\n"
                       "Gives a pen drive its own icon: copies an icon file (.ico) to the\n"
                       "drive's root folder as ICON.ICO and writes an AUTORUN.INF naming it,\n"
                       "or removes both again. Opens its window; takes no arguments.\n"
                       "\n"
                       "  -h, --help     show this help\n"
                       "  -v, --version  show the version\n";

bool is(const char* argument, const char* shortForm, const char* longForm)
{
    return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
}

} // namespace

std::optional<int> answerInfoOptions(int argc, char** argv, std::FILE* out)
{
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "-h", "--help")) {
            std::fputs(Usage, out);
            return 0;
        }
        if (is(argv[i], "-v", "--version")) {
            std::fprintf(out, "penmark %s\n", songlade_version::LongForm);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> refuseArguments(int argc, char** argv, std::FILE* err)
{
    if (argc <= 1)
        return std::nullopt;
    std::fprintf(err, "penmark: unexpected argument '%s'\nTry 'penmark --help'.\n", argv[1]);
    return 1;
}

} // namespace driveicon
