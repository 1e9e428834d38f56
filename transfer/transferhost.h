#pragma once

#include "core/song.h"

#include <QString>

#include <optional>

namespace pendrive {

// What the transfer window reads from the editor and tells it: the song
// Attach bound the text to, as values. The editor implements it; tests
// pass a double.
class TransferHost {
public:
    virtual ~TransferHost() = default;

    // The song's name: its lyric file's name without ".lrc", "song" for
    // song.lrc beside song.mp3.
    [[nodiscard]] virtual QString songName() const = 0;
    // The folder of the song's audio and lyric files, with its trailing
    // separator.
    [[nodiscard]] virtual QString sourceFolder() const = 0;
    // The attached audio's kind; none while no song is attached.
    [[nodiscard]] virtual std::optional<lrc::AudioKind> audioKind() const = 0;

    // The transfer window has closed: the editor comes back, its Test and
    // Transfer commands enabled.
    virtual void transferClosed() = 0;
};

} // namespace pendrive
