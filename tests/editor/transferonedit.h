#pragma once

// The editor as Attach leaves it, for the tests of Transfer to Pen Drive:
// the caption names the lyric file, panel 2 the audio kind, `filepath` the
// audio folder and `ok2` says an audio file is attached.

#include "editor/commandstates.h"
#include "editor/mainwindow.h"
#include "editor/transfercommand.h"
#include "transfer/transferwindow.h"

#include <QDir>

// folder without its trailing separator.
inline void attachSong(EditorWindow& w, const QString& folder, const QString& lyricName,
                       const QString& kind)
{
    editor::EditorState& s = w.state();
    s.documentPart = lyricName;
    s.panel2 = kind;
    s.audioFolder = QDir(folder).absolutePath() + u'/';
    s.audioAttached = true;
    w.showState();
}

// And a text the recogniser has passed: Test and Transfer are open.
inline void attachRecognisedSong(EditorWindow& w, const QString& folder,
                                 const QString& lyricName = QStringLiteral("song.lrc"),
                                 const QString& kind = QStringLiteral("MP3"))
{
    attachSong(w, folder, lyricName, kind);
    editor::EditorState& s = w.state();
    s.textStatus = editor::TextStatus::Recognised;
    s.enabled = editor::afterScan(
        s.enabled, {.completed = true, .demonstrationRunning = false, .audioAttached = true});
    w.showState();
}

// The transfer window the editor has open, or null.
inline pendrive::TransferWindow* openTransferWindow(EditorWindow& w)
{
    return w.transferCommand().window();
}
