#pragma once

#include "transfer/transferhost.h"

#include <QObject>
#include <QPointer>

struct EditorServices;
namespace editor {
struct EditorState;
class EditorView;
} // namespace editor
namespace pendrive {
class TransferWindow;
}

// Transfer to Pen Drive (`transferButton`, and its menu twin `transferAction`
// through it): the editor steps aside while the transfer window is open for
// the attached song, and comes back when that window closes. The window
// reads the song from the editor through TransferHost, as values: its name
// from the lyric file Attach wrote, its folder `filepath` and its audio kind.
// The song's name from the name of its lyric file: "song" for "song.lrc".
// Only the extension goes (song.lrc.mp3 has the lyric file song.lrc.lrc and
// the name song.lrc), and only the file's name counts, never a folder.
[[nodiscard]] QString songNameOfLyricFile(const QString& lyricFile);

class TransferCommand final : public QObject, private pendrive::TransferHost {
    Q_OBJECT
public:
    TransferCommand(editor::EditorState& state, const EditorServices& services,
                    editor::EditorView& view);
    // An editor that goes while the transfer window is still open (the
    // session ends) takes the window with it.
    ~TransferCommand() override;

    void Transfer();

    // The transfer window while it is open.
    [[nodiscard]] pendrive::TransferWindow* window() const;

private:
    [[nodiscard]] QString songName() const override;
    [[nodiscard]] QString sourceFolder() const override;
    [[nodiscard]] QString audioKind() const override;
    void transferClosed() override;

    editor::EditorState& state_;
    const EditorServices& services_;
    editor::EditorView& view_;
    QPointer<pendrive::TransferWindow> transfer_;
};
