#include "editor/attachcommand.h"

#include "core/lyricrules.h"
#include "editor/audiomessages.h"
#include "editor/commandstates.h"
#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "editor/messages.h"
#include "platform/audioplayer.h"
#include "platform/filedialog.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "player/transport.h"

#include <QDir>
#include <QFileInfo>

AttachCommand::AttachCommand(editor::EditorState& state, const EditorServices& services,
                             platform::CommonDialog& dialog, editor::EditorView& view,
                             player::Transport& transport)
    : state_{state}, services_{services}, dialog_{dialog}, view_{view}, transport_{transport}
{
    connect(&transport_, &player::Transport::playbackFailed, this,
            [this](const QString& audioPath, const platform::AudioError& error) {
                services_.messages.show(
                    view_.dialogParent(),
                    editor_messages::cannotPlay(services_.settings, audioPath, error));
            });
}

bool AttachCommand::Attach()
{
    // The song this document was attached to takes the lyrics again, as
    // long as it is there.
    const QString song = state_.attachedSong;
    if (!song.isEmpty() && services_.files.lastModified(song).isValid())
        return writeBeside(song, QFileInfo(song).fileName(), true);
    return AttachToAnotherSong();
}

bool AttachCommand::AttachToAnotherSong()
{
    auto& messages = services_.messages;
    dialog_.DialogTitle = QStringLiteral("Open MP3-WMA file...");
    dialog_.FileName = songBesideDocument();
    dialog_.Filter = QStringLiteral("MP3-WMA file (*.mp3;*.wma)|*.mp3;*.wma");
    dialog_.DefaultExt.clear();
    dialog_.ShowOpen(view_.dialogParent());
    const QString path = dialog_.FileName;
    const auto show = [&](const platform::Message& message) {
        messages.show(view_.dialogParent(), message);
        dialog_.FileName.clear();
        return false;
    };

    if (path.isEmpty()) {
        dialog_.FileName.clear();
        return false;
    }
    if (!services_.files.lastModified(path).isValid())
        return show(editor_messages::audioNotFound(services_.settings, path));
    // Letter case counts: SONG.MP3 is refused.
    if (!path.endsWith(u".wma") && !path.endsWith(u".mp3"))
        return show(editor_messages::unsupportedAudio(services_.settings, path));
    return writeBeside(path, dialog_.FileTitle(), false);
}

QString AttachCommand::songBesideDocument() const
{
    const QString source = state_.documentSource;
    if (source.isEmpty())
        return {};
    const QFileInfo document(source);
    for (const char* extension : {".mp3", ".wma"}) {
        QString song =
            document.dir().filePath(document.completeBaseName() + QLatin1String(extension));
        if (services_.files.lastModified(song).isValid())
            return song;
    }
    return {};
}

bool AttachCommand::writeBeside(const QString& path, const QString& title, bool again)
{
    // The lyric file takes the audio file's name with its extension
    // replaced, and only that: song.mp3.mp3 gets song.mp3.lrc, so the test
    // player and the transfer, which put the extension back, find the
    // audio file again.
    const QString lyricName = title.chopped(4) + QStringLiteral(".lrc");
    const QString folder = path.chopped(title.size());
    const QString lyricPath = folder + lyricName;
    const auto done = [&](bool written) {
        dialog_.FileName.clear();
        return written;
    };

    // A text that ends in CR LF is stored unchanged, any other with CR LF
    // added.
    const QByteArray bytes = lrc::withFinalLineBreak(view_.lyricText()).toUtf8();
    if (const platform::WriteResult written = services_.files.writeAll(lyricPath, bytes);
        !written.ok) {
        services_.messages.show(
            view_.dialogParent(),
            editor_messages::cannotWrite(services_.settings, lyricPath, written.error));
        return done(false);
    }

    state_.audioAttached = true;
    state_.unwrittenStamps = false;
    state_.enabled =
        editor::afterAttach(state_.enabled, state_.textStatus == editor::TextStatus::Recognised);
    state_.panel2 = title.right(3).toUpper();
    // The song attached again goes on playing where it is; a song chosen
    // in the dialog opens stopped at its start, even the one playing now.
    if (!again || !transport_.hasAudio())
        transport_.attach(path);
    state_.documentPart = lyricName;
    state_.audioFolder = folder;
    state_.audioPath = path;
    state_.attachedSong = path;
    view_.showState();
    return done(true);
}
