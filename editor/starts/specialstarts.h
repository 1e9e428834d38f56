#pragma once

#include "platform/timer.h"

#include <QObject>
#include <QString>

#include <functional>

struct EditorServices;
namespace platform {
class FileSystem;
}
namespace editor {
struct EditorState;
class EditorView;
} // namespace editor

namespace editor {

// The names a start with a file on the command line works with.
struct CommandLineFiles {
    QString audio;  // the file named, a full path
    QString format; // its last three characters: "mp3"
    QString lyrics; // the lyric file beside it: its extension replaced by ".lrc"
};

// The command-line text as the start reads it. A relative path is taken in
// startFolder, the folder the program was started from, so that
// `lyredit song.mp3` finds the song where the user stands. Only the file's
// own extension is replaced: /music/best.mp3s/song.mp3 has its lyrics in
// /music/best.mp3s/song.lrc. A name that is a lyric file already names
// itself twice, and one without the extension "." + format names no lyric
// file but itself.
[[nodiscard]] CommandLineFiles commandLineFiles(const QString& commandLine,
                                                const QString& startFolder);

// The song of a lyric file's name beside it (song.lrc: song.mp3, else
// song.wma, in any letter case), a full path; empty when there is none.
[[nodiscard]] QString songBesideLyrics(platform::FileSystem& files, const QString& lyrics);

} // namespace editor

// The two starts that end in the karaoke test player: the welcome
// demonstration of the first start after installation, and a start with a
// file named on the command line. Both load a lyric text, let the
// recogniser run over it without locking anything, and leave the rest to
// the hand-over timer, which opens the test player once the
// recogniser has finished.
//
// The installation leaves four empty marker files in the program folder.
// The program never makes one; it only deletes them. Whether "frst000.tmp"
// was there when the start deleted it decides whether the demonstration
// runs; the other three ("frst001.tmp" to "frst003.tmp") go with it. From
// then on the editor state says that the demonstration runs: the test
// player plays by itself, and its close ends the demonstration. A marker
// that cannot be deleted counts as absent. The program's files keep
// the markers of a folder the user cannot write per user instead
// (editor/starts/welcomestate.h), so each user of a system installation is
// welcomed once.
class SpecialStarts : public QObject {
    Q_OBJECT
public:
    // What the starts ask of the rest of the editor.
    struct Hooks {
        // Puts a lyric file's bytes into the editor as Open does: the text
        // replaces the editor text (the change rule runs) and Save keeps the
        // file's encoding. Returns whether the text is not empty.
        std::function<bool(const QByteArray& bytes)> loadText;
        // Starts the recogniser over the editor text, locking nothing.
        std::function<void()> startScan;
        std::function<bool()> scanRunning;
        // The hand-over's own step: the editor steps aside and the test
        // player opens, set up from the editor.
        std::function<void()> openTestPlayer;
        // The demonstration is over: an empty document, ready for work.
        std::function<void()> endDemonstration;
    };

    SpecialStarts(editor::EditorState& state, const EditorServices& services,
                  editor::EditorView& view, Hooks hooks);

    static inline const QString WelcomeLyrics = QStringLiteral("Welcome.lrc");
    static inline const QString WelcomeAudio = QStringLiteral("Welcome.MP3");

    // The hand-over, which waits for the recogniser, then opens
    // the test player.
    std::unique_ptr<platform::Timer> handOverTimer;

    // The start's first-run check: deletes "frst000.tmp" from the program
    // folder and, when it was there, runs the welcome demonstration.
    void firstRunCheck();
    // The start with the file named on the command line. On a first start
    // the file waits for the welcome demonstration, then opens as at any
    // other start.
    void commandLineStart();
    // The demonstration is over and the editor is back: a file named on
    // the command line that waited for it opens now.
    void demonstrationEnded();

    // A tick of the hand-over; tests may call it.
    void handOverTick();
    // The recogniser's pass ended: a waiting hand-over goes on.
    void scanEnded();

    // Whether a hand-over waits for the recogniser or its tick.
    [[nodiscard]] bool handOverPending() const { return pending_; }

private:
    void commandLineOpen();
    void welcomeDemonstration();
    // The demonstration could not load its text: the window is given back
    // as the end of the demonstration gives it back, and the markers it
    // would have used are deleted, so no later test player takes them.
    void abandonDemonstration();
    // The editor emptied for the document name, with the audio format in
    // panel 2; the text comes after.
    void emptyDocumentNamed(const QString& name, const QString& format);
    void startHandOver();
    [[nodiscard]] QString marker(const char* name) const;

    editor::EditorState& state_;
    const EditorServices& services_;
    editor::EditorView& view_;
    Hooks hooks_;
    // The folder the program was started from, where a relative path on
    // the command line lies; the welcome demonstration and New move the
    // files' current folder away from it.
    QString startFolder_;
    bool pending_ = false;
    bool commandLineWaits_ = false; // for the demonstration to end
};
