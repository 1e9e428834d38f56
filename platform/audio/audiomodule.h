#pragma once

// The audio player on Qt Multimedia lives in a module of its own,
// songlade_audio.so, which the programs load when they first open an audio
// file: Qt Multimedia and GStreamer then cost nothing to a start or to a
// session that plays nothing.
namespace platform {

class AudioPlayer;

inline constexpr char AudioModuleName[] = "songlade_audio.so";
// extern "C" AudioPlayer* songlade_audio_player_create(): a new player,
// owned by the caller.
inline constexpr char AudioModuleEntry[] = "songlade_audio_player_create";
using AudioModuleCreate = AudioPlayer* (*)();

} // namespace platform
