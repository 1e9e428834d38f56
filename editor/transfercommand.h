#pragma once

#include "transfer/transferhost.h"

#include <QObject>
#include <QPointer>

class MAIN;
namespace pendrive {
class transfer;
}

// Transfer to Pen Drive (Command6, and its menu twin transferLRC through
// it): the editor steps aside, disabled and off the screen, and the
// transfer window opens on its own for the attached song; when that window
// closes the editor comes back. The window reads the song from the editor
// through TransferHost: the caption, `filepath` and status panel 2, as
// Attach left them.
class TransferCommand final : public QObject, private pendrive::TransferHost {
    Q_OBJECT
public:
    explicit TransferCommand(MAIN& window);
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

    MAIN& w;
    QPointer<pendrive::transfer> transfer_;
};

// Makes the editor's TransferCommand and gives it the Transfer button.
void connectTransferButton(MAIN& window);
