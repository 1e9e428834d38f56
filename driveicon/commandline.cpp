/*
 * Handles penmark's command line in two steps. The information options are answered through the
 * platform helper with this program's name and usage text, and any argument left after that is
 * refused.
 */
#include "driveicon/commandline.h"

#include "platform/infooptions.h"

namespace driveicon {

namespace {

constexpr auto Usage = "Usage: penmark [--help | --version]\n"
                       "Gives a pen drive its own icon: copies an icon file (.ico) to the\n"
                       "drive's root folder as ICON.ICO and writes an AUTORUN.INF naming it,\n"
                       "or removes both again. Opens its window; takes no arguments.\n"
                       "\n"
                       "  -h, --help     show this help\n"
                       "  -v, --version  show the version\n";

} // namespace

std::optional<int> answerInfoOptions(int argc, char** argv, std::FILE* out)
{
    return platform::answerInfoOptions(argc, argv, out, "penmark", Usage,
                                       platform::InfoOptionAt::AnyArgument);
}

std::optional<int> refuseArguments(int argc, char** argv, std::FILE* err)
{
    // argv[0] is the program itself, so only a count above one means arguments; the message names
    // just the first of them.
    if (argc <= 1)
        return std::nullopt;
    std::fprintf(err, "penmark: unexpected argument '%s'\nTry 'penmark --help'.\n", argv[1]);
    return 1;
}

} // namespace driveicon
