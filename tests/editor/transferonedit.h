#pragma once

// The editor as Attach leaves it, for the tests of Transfer to Pen Drive:
// the caption names the lyric file, and the song beside it is attached.

#include "editor/commandstates.h"
#include "editor/mainwindow.h"
#include "editor/sidewindows/transfercommand.h"
#include "transfer/transferwindow.h"

#include <QDir>

// folder without its trailing separator.
inline void attachSong(EditorWindow& w, const QString& folder, const QString& lyricName,
                       const QString& kind)
{
    editor::EditorState& s = w.state();
    s.documentTitle = lyricName;
    const QString audio =
        QDir(folder).absolutePath() + u'/' + lyricName.chopped(4) + u'.' + kind.toLower();
    s.song = lrc::songOf(audio);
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
        s.enabled, {.completed = true, .demonstrationRunning = false, .songAttached = true});
    w.showState();
}

// The transfer window the editor has open, or null.
inline pendrive::TransferWindow* openTransferWindow(EditorWindow& w)
{
    return w.transferCommand().window();
}
