/*
 * Answers lyredit's information options, help and version, by handing the arguments, the program
 * name and the usage text to platform::answerInfoOptions and returning whatever it returns.
 */
#include "editor/commandline.h"

#include "platform/infooptions.h"

namespace editor {

namespace {

// The help text shown for -h or --help; its options list must match what the platform helper
// accepts.
constexpr auto Usage =
    "Usage: lyredit [AUDIO-FILE]\n"
    "The lyrics editor: writes, checks and tags karaoke lyric files (LRC),\n"
    "attaches them to MP3 or WMA files and plays them in a karaoke test player.\n"
    "\n"
    "With an audio file, whose lyric file (the same name ending in .lrc) lies\n"
    "beside it, the editor opens the lyrics, recognises them and plays them\n"
    "with the audio in the test player. A relative path is taken in the\n"
    "current folder: `lyredit song.mp3` in the song's folder. A lyric file\n"
    "(.lrc) may be named itself.\n"
    "\n"
    "  -h, --help     show this help\n"
    "  -v, --version  show the version\n";

} // namespace

std::optional<int> answerInfoOptions(int argc, char** argv, std::FILE* out)
{
    return platform::answerInfoOptions(argc, argv, out, "lyredit", Usage,
                                       platform::InfoOptionAt::OnlyArgument);
}

} // namespace editor
