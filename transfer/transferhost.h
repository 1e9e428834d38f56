#pragma once

#include <QString>

namespace pendrive {

// What the transfer window reads from the editor and tells it. The editor
// implements it; tests pass a double.
class TransferHost {
public:
    virtual ~TransferHost() = default;

    // The editor window's caption: "Songlade v1.7 - song.lrc" after Attach.
    [[nodiscard]] virtual QString caption() const = 0;
    // `filepath`: the attached audio file's folder, with its trailing
    // separator.
    [[nodiscard]] virtual QString filepath() const = 0;
    // The text of panel 2 of the editor's status bar: the attached audio's
    // kind, "MP3" or "WMA".
    [[nodiscard]] virtual QString audioKind() const = 0;

    // The transfer window has closed: enable the menu items `testLRC` and
    // `transferLRC`, enable the editor window, set it to its normal state
    // and show it.
    virtual void transferClosed() = 0;
};

} // namespace pendrive
