#!/usr/bin/env bash
# Makes the audio fixtures of the player tests from generated tones, so no
# sound file comes from outside the project. The outputs are committed;
# run this again only to change them.
#   tests/data/make_audio.sh
set -euo pipefail
cd "$(dirname "$0")"

# Bit-exact output and no tags, so the same ffmpeg gives the same bytes.
quiet=(-hide_banner -loglevel error -y)
exact=(-fflags +bitexact -flags:a +bitexact -map_metadata -1)

# Three seconds of a tone: long enough to see the position move and to seek,
# short enough to play through in a test.
ffmpeg "${quiet[@]}" -f lavfi -i "sine=frequency=440:duration=3:sample_rate=22050" \
    "${exact[@]}" -ac 1 -c:a libmp3lame -b:a 32k -id3v2_version 0 -write_id3v1 0 tone.mp3
ffmpeg "${quiet[@]}" -f lavfi -i "sine=frequency=660:duration=3:sample_rate=22050" \
    "${exact[@]}" -ac 1 -c:a wmav2 -b:a 32k tone.wma

# An MP3 cut off after its first kilobytes: its header still promises the
# whole three seconds.
head -c 4000 tone.mp3 >truncated.mp3

# A text file that only carries an audio file's name.
printf 'These are lyrics, not audio.\r\n' >notaudio.mp3

# A minute of a song-like tune, a new note each half second, for timing
# lyric lines by ear against the real player.
ffmpeg "${quiet[@]}" -f lavfi -i "aevalsrc=0.4*sin(2*PI*(330+37*mod(floor(2*t)\,9))*t):s=22050:d=60" \
    "${exact[@]}" -ac 1 -c:a libmp3lame -b:a 32k -id3v2_version 0 -write_id3v1 0 minute.mp3
