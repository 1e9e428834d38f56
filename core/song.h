#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace lrc {

// The kinds of audio file a song can be.
enum class AudioKind { Mp3, Wma };

// The kind a file's extension names, in any letter case: ".mp3" or
// ".wma". None for anything else.
[[nodiscard]] std::optional<AudioKind> audioKindOf(QStringView path);

// "MP3" or "WMA", as the status bar and the transfer name the kind.
[[nodiscard]] QString kindName(AudioKind kind);

// The audio file that the lyrics go with.
struct Song {
    QString path; // the audio file, a full path: "/music/song.mp3"
    AudioKind kind = AudioKind::Mp3;

    // The folder that holds the audio file, with its trailing separator.
    [[nodiscard]] QString folder() const;
    // The audio file's name without its extension: "song" for song.mp3,
    // "song.lrc" for song.lrc.mp3.
    [[nodiscard]] QString name() const;
    // The lyric file beside the audio file: the audio file's name with its
    // extension replaced by ".lrc".
    [[nodiscard]] QString lyricFileName() const;

    friend bool operator==(const Song&, const Song&) = default;
};

// The song of an audio file, when its extension names a kind.
[[nodiscard]] std::optional<Song> songOf(const QString& path);

} // namespace lrc
