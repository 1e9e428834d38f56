#include "editor/song/attachcommand.h"

#include "core/lyricrules.h"
#include "core/song.h"
#include "editor/commandstates.h"
#include "editor/documents/messages.h"
#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "editor/song/audiomessages.h"
#include "platform/audio/audioplayer.h"
#include "platform/dialogs/filedialog.h"
#include "platform/dialogs/messagebox.h"
#include "platform/files/filesystem.h"
#include "player/transport.h"

#include <QDir>
#include <QFileInfo>

AttachCommand::AttachCommand(editor::EditorState& state, const EditorServices& services,
                             platform::FileDialog& dialog, editor::EditorView& view,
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
    if (const std::optional<lrc::Song> song = state_.song;
        song && services_.files.lastModified(song->path).isValid())
        return writeBeside(*song, true);
    return AttachToAnotherSong();
}

bool AttachCommand::AttachToAnotherSong()
{
    auto& messages = services_.messages;
    dialog_.setWindowTitle(QStringLiteral("Open MP3-WMA file..."));
    dialog_.selectFile(songBesideDocument());
    dialog_.setNameFilter(QStringLiteral("MP3-WMA file (*.mp3;*.wma)|*.mp3;*.wma"));
    dialog_.setDefaultSuffix({});
    const QString path = dialog_.getOpenFileName(view_.dialogParent());
    const auto show = [&](const platform::Message& message) {
        messages.show(view_.dialogParent(), message);
        dialog_.selectFile({});
        return false;
    };

    if (path.isEmpty()) {
        dialog_.selectFile({});
        return false;
    }
    if (!services_.files.lastModified(path).isValid())
        return show(editor_messages::audioNotFound(services_.settings, path));
    // Letter case counts: SONG.MP3 is refused.
    const std::optional<lrc::Song> song = lrc::songOf(path);
    if (!song || (!path.endsWith(u".wma") && !path.endsWith(u".mp3")))
        return show(editor_messages::unsupportedAudio(services_.settings, path));
    return writeBeside(*song, false);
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

bool AttachCommand::writeBeside(const lrc::Song& song, bool again)
{
    // The lyric file takes the audio file's name with its extension
    // replaced, and only that: song.mp3.mp3 gets song.mp3.lrc, so the
    // transfer, which puts the extension back, finds the audio file again.
    const QString lyricName = song.lyricFileName();
    const QString lyricPath = song.folder() + lyricName;
    const auto done = [&](bool written) {
        dialog_.selectFile({});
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

    state_.unwrittenStamps = false;
    state_.enabled =
        editor::afterAttach(state_.enabled, state_.textStatus == editor::TextStatus::Recognised);
    // The song attached again goes on playing where it is; a song chosen
    // in the dialog opens stopped at its start, even the one playing now.
    if (!again || !transport_.hasAudio())
        transport_.attach(song.path);
    state_.documentTitle = lyricName;
    state_.song = song;
    view_.showState();
    return done(true);
}
