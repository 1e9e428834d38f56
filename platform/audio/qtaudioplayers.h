#pragma once

#include "platform/audio/audioplayer.h"

namespace platform {

// The players of the programs. Each one loads the audio module (and with
// it Qt Multimedia and GStreamer) at its first Open of a file that exists;
// until then it holds the file name and reads as a player with nothing
// open. Where the module cannot be loaded the player stays that way: each
// Open fails with AudioError::Kind::ModuleMissing, and the other commands
// have no effect.
class QtAudioPlayers final : public AudioPlayers {
public:
    // moduleFolder: where songlade_audio.so lies (the program folder); the
    // library search path is tried after it.
    explicit QtAudioPlayers(QString moduleFolder);

    [[nodiscard]] std::unique_ptr<AudioPlayer> create() override;
    // Loads the module if no player has tried yet.
    [[nodiscard]] AudioError unavailable() override;

    // Whether some player of this process has loaded the module.
    [[nodiscard]] static bool moduleLoaded();

private:
    QString moduleFolder_;
};

} // namespace platform
