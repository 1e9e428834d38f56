#pragma once

// An editor window with a music folder beside its program folder: audio
// files there exist on disk (for the existence check) and in the scripted
// player's catalogue (for playing).

#include "test_documents_fixture.h"

#include "editor/song/attachcommand.h"
#include "player/transport.h"

struct AudioEditor : DocumentsEditor {
    AudioEditor() { QDir(root.path()).mkdir(QStringLiteral("music")); }

    [[nodiscard]] QString music(const QString& name) const
    {
        return path(QStringLiteral("music/") + name);
    }
    // A song of the given length on disk and in the player's catalogue.
    void song(const QString& name, qint32 lengthMs = 65'000)
    {
        write(QStringLiteral("music/") + name, "ID3");
        audio.addFile(music(name), lengthMs);
    }
    // Attach to a song chosen in the dialog: a file of the music folder.
    // (A plain Attach asks only the first time for a document.)
    void attach(const QString& name)
    {
        dialogs.answer(music(name));
        w->attachCommand().AttachToAnotherSong();
    }
    // The editor's own player, the first one the window made.
    platform::testing::FakeAudioPlayer& audioPlayer() { return *audio.made.first(); }
    void advance(qint64 ms) { audioClock.advance(ms); }
};
