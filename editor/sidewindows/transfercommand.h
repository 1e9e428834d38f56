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

// Transfer to Pen Drive: the editor steps aside while the transfer window
// is open for the attached song, and comes back when that window closes.
// The window reads the song from the editor through TransferHost, as
// values: its name, its folder and its audio kind.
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
    [[nodiscard]] std::optional<lrc::AudioKind> audioKind() const override;
    void transferClosed() override;

    editor::EditorState& state_;
    const EditorServices& services_;
    editor::EditorView& view_;
    QPointer<pendrive::TransferWindow> transfer_;
};
