#!/usr/bin/env python3
"""Makes Welcome.MP3, the tune of the welcome demonstration: an original
tune of twelve bars at 100 beats a minute (28.8 s and a short tail), with a
melody, a bass, soft chords and a light beat, synthesised here note by note
and encoded by ffmpeg. Welcome.lrc tags one line of words to each bar.

    python3 assets/welcome/make_welcome.py    (needs ffmpeg)

The same script gives the same file, so it is run only to change the tune.
"""
import math
import os
import random
import struct
import subprocess
import sys

RATE = 22050
BEAT = 0.6  # seconds: 100 beats a minute
BARS = 12
TAIL = 1.4

NOTES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    """'C4' -> 261.6 Hz; '-' is a rest."""
    semis = NOTES[name[0]] + 12 * (int(name[-1]) + 1)
    return 440.0 * 2 ** ((semis - 69) / 12)


# The melody, bar by bar: (note, beats).
MELODY = [
    [("E4", 1), ("G4", 1), ("C5", 1), ("G4", 1)],
    [("A4", 1), ("C5", 0.5), ("B4", 0.5), ("A4", 2)],
    [("F4", 1), ("A4", 1), ("C5", 1), ("A4", 1)],
    [("G4", 1.5), ("A4", 0.5), ("B4", 2)],
    [("C5", 1), ("E5", 1), ("D5", 1), ("C5", 1)],
    [("B4", 1), ("G4", 1), ("E4", 2)],
    [("F4", 1), ("A4", 0.5), ("C5", 0.5), ("D5", 1), ("C5", 1)],
    [("B4", 2), ("G4", 2)],
    [("A4", 1), ("C5", 1), ("E5", 1), ("D5", 0.5), ("C5", 0.5)],
    [("A4", 1), ("F4", 1), ("A4", 1), ("C5", 1)],
    [("D5", 1), ("B4", 0.5), ("G4", 0.5), ("A4", 1), ("B4", 1)],
    [("C5", 4)],
]

# One chord a bar: root of the bass, then the notes of the soft chord.
CHORDS = [
    ("C3", "C4 E4 G4"), ("A2", "A3 C4 E4"), ("F2", "F3 A3 C4"), ("G2", "G3 B3 D4"),
    ("C3", "C4 E4 G4"), ("E2", "E3 G3 B3"), ("F2", "F3 A3 C4"), ("G2", "G3 B3 D4"),
    ("A2", "A3 C4 E4"), ("F2", "F3 A3 C4"), ("G2", "G3 B3 D4"), ("C3", "C4 E4 G4"),
]


def envelope(t, length, attack, release, decay):
    if t < attack:
        return t / attack
    level = math.exp(-decay * (t - attack))
    if t > length - release:
        level *= max(0.0, (length - t) / release)
    return level


def add(buffer, start, length, voice):
    first = int(start * RATE)
    last = min(len(buffer), int((start + length) * RATE))
    for i in range(first, last):
        buffer[i] += voice((i - first) / RATE)


def bell(f, length, volume):
    def voice(t):
        w = 2 * math.pi * f * t
        tone = math.sin(w) + 0.3 * math.sin(2 * w) + 0.12 * math.sin(3 * w)
        return volume * envelope(t, length, 0.01, 0.08, 1.6) * tone
    return voice


def bass(f, length, volume):
    def voice(t):
        w = 2 * math.pi * f * t
        tone = math.sin(w) + math.sin(3 * w) / 9 + math.sin(5 * w) / 25
        return volume * envelope(t, length, 0.02, 0.1, 0.6) * tone
    return voice


def pad(f, length, volume):
    def voice(t):
        swell = min(1.0, t / 0.3) * min(1.0, (length - t) / 0.3)
        return volume * swell * math.sin(2 * math.pi * f * t)
    return voice


def kick(volume):
    def voice(t):
        f = 50 + 70 * math.exp(-t * 30)
        return volume * math.exp(-t * 18) * math.sin(2 * math.pi * f * t)
    return voice


def hat(volume, noise):
    def voice(t):
        return volume * math.exp(-t * 60) * noise[int(t * RATE) % len(noise)]
    return voice


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    total = BARS * 4 * BEAT + TAIL
    buffer = [0.0] * int(total * RATE)
    noise = [random.Random(7).uniform(-1, 1) for _ in range(RATE // 10)]

    for bar in range(BARS):
        bar_start = bar * 4 * BEAT
        at = bar_start
        for note, beats in MELODY[bar]:
            length = beats * BEAT + (TAIL if bar == BARS - 1 else 0)
            add(buffer, at, length, bell(freq(note), length, 0.32))
            at += beats * BEAT

        root, chord = CHORDS[bar]
        last = bar == BARS - 1
        for half in (0, 2):
            length = 2 * BEAT + (TAIL if last and half == 2 else 0)
            add(buffer, bar_start + half * BEAT, length, bass(freq(root), length, 0.26))
        chord_length = 4 * BEAT + (TAIL if last else 0)
        for note in chord.split():
            add(buffer, bar_start, chord_length, pad(freq(note), chord_length, 0.05))

        if not last:
            for beat in range(4):
                if beat % 2 == 0:
                    add(buffer, bar_start + beat * BEAT, 0.3, kick(0.35))
                add(buffer, bar_start + (beat + 0.5) * BEAT, 0.08, hat(0.05, noise))
    add(buffer, (BARS - 1) * 4 * BEAT, 0.3, kick(0.35))

    peak = max(abs(s) for s in buffer)
    pcm = struct.pack("<%dh" % len(buffer), *(int(32767 * 0.9 * s / peak) for s in buffer))
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(pcm), b"WAVE", b"fmt ", 16,
                         1, 1, RATE, RATE * 2, 2, 16, b"data", len(pcm))
    subprocess.run(
        ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "wav", "-i", "-",
         "-fflags", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1",
         "-c:a", "libmp3lame", "-b:a", "40k", "-id3v2_version", "0", "-write_id3v1", "0",
         "-f", "mp3", os.path.join(here, "Welcome.MP3")],
        input=header + pcm, check=True)


if __name__ == "__main__":
    sys.exit(main())
