#pragma once

// An editor with a text opened and a three-minute song attached, for the
// tests of sync mode. Keys go to the text box as a user's would; the song
// is the scripted player's, so every press lands at a known position.

#include "tests/editor/audioeditor.h"

#include "editor/textbox/lyricedit.h"

#include <QTest>

// Lines without a time, a line already timed, and empty lines between.
inline const QString Plain = QStringLiteral("[00:00]First line\r\n"
                                            "[00:00]Second line\r\n"
                                            "\r\n"
                                            "Third line\r\n"
                                            "[00:00]\r\n"
                                            "[01:10]Fourth line\r\n"
                                            "Fifth line\r\n");

struct SyncEditor : AudioEditor {
    explicit SyncEditor(const QString& text = Plain, qint32 songMs = 180'000)
    {
        write(QStringLiteral("work/song.lrc"), text.toUtf8());
        open(QStringLiteral("work/song.lrc"));
        song(QStringLiteral("song.mp3"), songMs);
        attach(QStringLiteral("song.mp3"));
    }
    // A key pressed in the text box, where the user works.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(w->textBox, k, modifiers);
    }
    // Plays on to the song position (ms), in scripted time.
    void playTo(qint64 position)
    {
        QVERIFY(audioPlayer().position() <= position);
        advance(position - audioPlayer().position());
        QCOMPARE(audioPlayer().position(), position);
    }
    [[nodiscard]] QString text() const { return w->textBox->lyricText(); }
    [[nodiscard]] QStringList lines() const { return text().split(QStringLiteral("\r\n")); }
    [[nodiscard]] int syncLine() const { return w->state().syncLine; }
    // The commands the editor's player was given from now on.
    void forgetCommands() { audioPlayer().commands.clear(); }
};
