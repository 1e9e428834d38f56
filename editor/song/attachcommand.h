#pragma once

#include <QObject>

namespace lrc {
struct Song;
}

struct EditorServices;
namespace editor {
struct EditorState;
class EditorView;
} // namespace editor
namespace platform {
class FileDialog;
}
namespace player {
class Transport;
}

// Attach to MP3-WMA: binds the editor text to an MP3 or WMA file. The text
// is written as a lyric file beside the audio file, under the audio file's
// name with ".lrc"; the window's title then names that lyric file, and the
// editor's state holds the song, which the status bar shows by its kind and
// the test player and the transfer read. The audio opens in the editor's
// transport, ready to play; when the transport cannot play it, now or
// later, the user is told why. A second Attach of the same document writes
// beside the same song without asking again, and leaves the song playing.
//
// The lyric file is written for players and LRC readers, whatever file the
// document came from: UTF-8 without a byte-order mark. A mark would hide
// the first line's time tag from them, and a text in an 8-bit code page or
// in UTF-16 loses its accented lines in readers that take UTF-8. A text of
// plain ASCII gives the same bytes in every encoding.
class AttachCommand : public QObject {
    Q_OBJECT
public:
    AttachCommand(editor::EditorState& state, const EditorServices& services,
                  platform::FileDialog& dialog, editor::EditorView& view,
                  player::Transport& transport);

    // The song the document was attached to before, if it is still there;
    // otherwise asks for one. True when the lyrics were written beside a
    // song.
    bool Attach();
    // Asks for the song, whichever was attached before.
    bool AttachToAnotherSong();

private:
    // The song named as the file the text came from, beside it (song.txt,
    // song.lrc: song.mp3, else song.wma), for the dialog to offer; or none.
    [[nodiscard]] QString songBesideDocument() const;
    // Writes the lyrics beside the song (a full path; title: its file name)
    // and attaches it; again: the song attached before, which plays on.
    bool writeBeside(const lrc::Song& song, bool again);

    editor::EditorState& state_;
    const EditorServices& services_;
    platform::FileDialog& dialog_;
    editor::EditorView& view_;
    player::Transport& transport_;
};
