/*
 * Holds lyredit's usage text and hands it, with the program name, to the platform's shared handler
 * of --help and --version.
 */
#include "editor/starts/commandline.h"

#include "platform/infooptions.h"

namespace editor {

namespace {

constexpr auto Usage =
    "Usage: lyredit [AUDIO-FILE | LYRIC-FILE]\n"
    "The lyrics editor: writes, checks and tags karaoke lyric files (LRC),\n"
    "attaches them to MP3 or WMA files and plays them in a karaoke test player.\n"
    "\n"
    "With an audio file (song.mp3), whose lyric file (song.lrc, the same name\n"
    "ending in .lrc) lies beside it, the editor opens the lyrics, recognises\n"
    "them and plays them with the audio in the test player. With a lyric file\n"
    "(song.lrc) it does the same with the song of its name beside it\n"
    "(song.mp3 or song.wma), and without one opens the lyric file in the\n"
    "editor alone. A relative path is taken in the current folder: `lyredit\n"
    "song.mp3` in the song's folder.\n"
    "\n"
    "  -h, --help     show this help\n"
    "  -v, --version  show the version\n";

} // namespace

std::optional<int> answerInfoOptions(int argc, char** argv, std::FILE* out)
{
    // OnlyArgument makes the handler answer an option only when it is the whole command line.
    // Otherwise it returns no status and the start goes on.
    return platform::answerInfoOptions(argc, argv, out, "lyredit", Usage,
                                       platform::InfoOptionAt::OnlyArgument);
}

} // namespace editor
