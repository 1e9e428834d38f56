#include "editor/starts/specialstarts.h"

#include "editor/commandstates.h"
#include "editor/documents/filedate.h"
#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "editor/song/audiomessages.h"
#include "platform/dialogs/messagebox.h"
#include "platform/files/filesystem.h"

#include <QDir>

#include <utility>

namespace editor {

CommandLineFiles commandLineFiles(const QString& commandLine, const QString& startFolder)
{
    CommandLineFiles files;
    files.audio = QDir::isAbsolutePath(commandLine)
                      ? commandLine
                      : QDir::cleanPath(QDir(startFolder).absoluteFilePath(commandLine));
    files.format = files.audio.right(3);
    const QString extension = u'.' + files.format;
    files.lyrics = files.audio.endsWith(extension)
                       ? files.audio.chopped(extension.size()) + QStringLiteral(".lrc")
                       : files.audio;
    return files;
}

QString songBesideLyrics(platform::FileSystem& files, const QString& lyrics)
{
    const QString base = lyrics.chopped(4); // ".lrc"
    for (const char* extension : {".mp3", ".wma"}) {
        QString song = files.findIgnoringCase(base + QLatin1String(extension));
        if (!song.isEmpty())
            return song;
    }
    return {};
}

} // namespace editor

SpecialStarts::SpecialStarts(editor::EditorState& state, const EditorServices& services,
                             editor::EditorView& view, Hooks hooks)
    : state_{state}, services_{services}, view_{view}, hooks_{std::move(hooks)},
      startFolder_{services.files.currentFolder()}
{
    // Rather than looking at the recogniser every millisecond, the hand-over
    // ticks once when it starts and once more when the recogniser is done.
    handOverTimer = services.timers.create();
    handOverTimer->setHandler([this] { handOverTick(); });
}

QString SpecialStarts::marker(const char* name) const
{
    return QDir(services_.programFolder).filePath(QLatin1String(name));
}

void SpecialStarts::firstRunCheck()
{
    if (!services_.files.remove(marker("frst000.tmp")))
        return;
    // The other markers are used up with it: from here on the state says
    // whether the demonstration runs.
    for (const char* name : {"frst001.tmp", "frst002.tmp", "frst003.tmp"})
        services_.files.remove(marker(name));
    welcomeDemonstration();
}

void SpecialStarts::welcomeDemonstration()
{
    state_.demonstrationRunning = true;
    services_.messages.show(view_.dialogParent(), editor_messages::welcome(services_.settings));

    emptyDocumentNamed(WelcomeLyrics, QStringLiteral("MP3"));
    state_.documentDate.clear();
    state_.song = lrc::songOf(QDir(services_.programFolder).filePath(WelcomeAudio));
    state_.enabled = editor::forDemonstration(state_.enabled);
    view_.showState();

    auto& files = services_.files;
    files.setCurrentFolder(services_.programFolder);
    const platform::ReadResult read =
        files.readAll(QDir(services_.programFolder).filePath(WelcomeLyrics));
    if (!read.ok)
        return abandonDemonstration();
    hooks_.loadText(read.bytes);

    state_.textStatus = editor::TextStatus::Loaded;
    view_.showState();
    hooks_.startScan();
    startHandOver();
}

void SpecialStarts::emptyDocumentNamed(const QString& name, const QString& format)
{
    view_.setLoadBarMax(0);
    view_.setLoadBarValue(0);
    view_.setLyricText(QString());
    state_.sheet.clear();
    state_.documentTitle = name;
    state_.documentName = name;
    state_.formatCaption = format;
    state_.song.reset();
}

void SpecialStarts::abandonDemonstration()
{
    state_.demonstrationRunning = false;
    hooks_.endDemonstration();
}

void SpecialStarts::commandLineStart()
{
    // Both starts end in the test player, one after the other: the
    // demonstration, then the user's own file, each to its end.
    if (state_.demonstrationRunning)
        commandLineWaits_ = true;
    else
        commandLineOpen();
}

void SpecialStarts::demonstrationEnded()
{
    if (std::exchange(commandLineWaits_, false))
        commandLineOpen();
}

void SpecialStarts::commandLineOpen()
{
    auto& files = services_.files;
    editor::CommandLineFiles named = editor::commandLineFiles(services_.commandLine, startFolder_);
    // A lyric file named itself plays with the song of its name beside it;
    // without one it opens in the editor alone, with nothing to play.
    bool withSong = true;
    const bool lyricsNamed = named.format.compare(u"lrc", Qt::CaseInsensitive) == 0;
    if (lyricsNamed) {
        const QString song = editor::songBesideLyrics(files, named.audio);
        withSong = !song.isEmpty();
        if (withSong) {
            const QString lyrics = named.audio;
            named = editor::commandLineFiles(song, startFolder_);
            named.lyrics = lyrics;
        }
    }

    // The message names the file that is missing, or cannot be read.
    const auto fail = [&](const platform::Message& message) {
        // Nothing waits for the test player any more.
        state_.fileWaitsForTest = false;
        view_.showState();
        state_.workCopy = message.text;
        services_.messages.show(view_.dialogParent(), message);
    };
    const auto missing = [&](const QString& path) {
        const QString song = path == named.audio || lyricsNamed ? QString() : named.audio;
        fail(editor_messages::commandLineNotFound(services_.settings, path, song, state_.workCopy));
    };

    if (!files.lastModified(named.audio).isValid())
        return missing(named.audio);
    // Only the kinds Attach takes play: anything else would fail in the
    // test player with nothing to show for it.
    const std::optional<lrc::Song> song = lrc::songOf(named.audio);
    if (withSong && !song)
        return fail(editor_messages::unsupportedAudio(services_.settings, named.audio));
    state_.fileWaitsForTest = withSong;
    emptyDocumentNamed(named.lyrics, named.format.toUpper());
    if (withSong)
        state_.song = song;
    const QDateTime changed = files.lastModified(named.lyrics);
    if (!changed.isValid())
        return missing(named.lyrics);
    state_.documentDate = editor::fileDateText(changed);

    const editor::Enablement before = state_.enabled;
    files.setCurrentFolder(services_.programFolder);
    const platform::ReadResult read = files.readAll(named.lyrics);
    if (!read.ok) {
        state_.enabled = editor::afterCommandLineOpen(before, false, false);
        return fail(editor_messages::commandLineUnreadable(services_.settings, named.lyrics,
                                                           read.error, state_.workCopy));
    }
    const bool notEmpty = hooks_.loadText(read.bytes);
    state_.enabled = editor::afterCommandLineOpen(before, true, notEmpty);
    state_.textStatus = editor::TextStatus::Loaded;
    view_.showState();
    hooks_.startScan();
    if (withSong)
        startHandOver();
}

void SpecialStarts::startHandOver()
{
    pending_ = true;
    handOverTimer->start(0);
}

void SpecialStarts::scanEnded()
{
    if (pending_)
        handOverTimer->start(0);
}

void SpecialStarts::handOverTick()
{
    if (!pending_ || hooks_.scanRunning())
        return; // scanEnded() ticks again
    // Stopped before the test player opens: its own start waits for the
    // audio in a loop that runs timers, and a second tick would open a
    // second window.
    handOverTimer->stop();
    pending_ = false;
    hooks_.openTestPlayer();
}
