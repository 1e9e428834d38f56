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
class transfer;
}

// Transfer to Pen Drive (`transferButton`, and its menu twin `transferAction`
// through it): the editor steps aside while the transfer window is open for
// the attached song, and comes back when that window closes. The window
// reads the song from the editor through TransferHost: the caption,
// `filepath` and status panel 2, as Attach left them.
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
    [[nodiscard]] pendrive::transfer* window() const;

private:
    [[nodiscard]] QString caption() const override;
    [[nodiscard]] QString filepath() const override;
    [[nodiscard]] QString audioKind() const override;
    void transferClosed() override;

    editor::EditorState& state_;
    const EditorServices& services_;
    editor::EditorView& view_;
    QPointer<pendrive::transfer> transfer_;
};
