#pragma once

#include <QObject>

struct EditorServices;
namespace editor {
struct EditorState;
class EditorView;
} // namespace editor
namespace lrc {
struct StoredText;
}
namespace platform {
class CommonDialog;
}
namespace player {
class Transport;
}

// Attach to MP3-WMA (`Command5` and its menu twin `attLRC`): binds the
// editor text to an MP3 or WMA file. The text is written as a lyric file
// beside the audio file, under the audio file's name with ".lrc"; the
// window's title then names that lyric file, status panel 2 the audio's
// format ("MP3", "WMA") and `filepath` its folder, which is how the test
// player and the transfer find both files again. The audio opens in the
// editor's transport, ready to play.
class AttachCommand : public QObject {
    Q_OBJECT
public:
    // documentForm: how the document's file spells its text (encoding and
    // mark), which the lyric file keeps.
    AttachCommand(editor::EditorState& state, const EditorServices& services,
                  platform::CommonDialog& dialog, editor::EditorView& view,
                  player::Transport& transport, const lrc::StoredText& documentForm);

    void Attach();

private:
    editor::EditorState& state_;
    const EditorServices& services_;
    platform::CommonDialog& dialog_;
    editor::EditorView& view_;
    player::Transport& transport_;
    const lrc::StoredText& documentForm_;
};
