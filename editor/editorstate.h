#pragma once

#include "core/lyricsheet.h"
#include "core/song.h"
#include "editor/commandstates.h"

#include <QString>
#include <optional>

// The state of the editor window: the document as the title and the status
// bar show it, which commands are enabled, which job is running, the song,
// and the fields that the commands and the other windows read and write.
// The window shows this state; its widgets never hold the only copy.
namespace editor {

// Where the text in the editor stands.
enum class TextStatus {
    Loaded,     // loaded, created or cleared, and not recognised since
    Recognised, // the recogniser completed a pass over it (outside the welcome demonstration)
    Changed,    // changed since
};

// The stepwise job that has the window between ticks.
enum class Job {
    None,
    AutoCheck,       // the normaliser; the toggle is pressed
    AutoCheckResult, // its result goes into the editor: clicks on the toggle are dropped
    Recognize,       // the recogniser, started by Recognize Text: the window is locked
    Scan,            // the recogniser, started by the program itself: nothing is locked
    Open,            // Open reads a large file: the window is locked
};

struct EditorState {
    // ---- The document ----
    // The document as the title names it after "Songlade v1.7 - ": its
    // name or path, empty when no document is shown.
    QString documentTitle;
    QString documentName = QStringLiteral("LRC"); // the document's name, status panel 1
    // The audio format status panel 2 shows while no song is attached: all
    // the kinds Attach takes at the start, nothing after New, Open and
    // Clear, the kind of a file named on the command line.
    QString formatCaption = QStringLiteral("MP3-WMA");
    QString documentDate; // the document file's date and time

    // "Songlade v1.7", or "Songlade v1.7 - " + documentTitle.
    [[nodiscard]] QString title() const;
    // Panels 1 to 3; empty for any other.
    [[nodiscard]] QString panel(int number) const;

    // ---- Commands ----
    Enablement enabled = initialStates();
    Job job = Job::None;

    // ---- Flags ----
    TextStatus textStatus = TextStatus::Loaded;
    // The welcome demonstration has started in this run and not ended.
    bool demonstrationRunning = false;
    // A file named on the command line waits for the test player.
    bool fileWaitsForTest = false;

    // ---- Settings ----
    // How AutoCheck, Open of a plain text, stamps and nudges write time
    // tags: in whole seconds, or in hundredths (the "Hundredths" setting,
    // read as the window is built and kept as the menu changes it).
    lrc::TagPrecision tagPrecision = lrc::TagPrecision::Seconds;

    // ---- The song ----
    // The audio file the lyrics go with: set by Attach, by a start with a
    // file and by the welcome demonstration; New, Open and Clear take it
    // away. The test player plays it, the transfer copies it, and the next
    // Attach writes beside it again without asking.
    std::optional<lrc::Song> song;
    // The file the text was opened from, a lyric file or a plain text;
    // empty for a new or cleared text. Attach offers the song of the same
    // name beside it.
    QString documentSource;

    // ---- Sync mode (timing the lines by ear) ----
    bool syncMode = false;
    // The line the next stamp goes to, 0-based; the line count when the
    // mode has gone past the last line.
    int syncLine = 0;
    // The enabled states as the mode began.
    Enablement enabledAtSyncStart;
    // The change under way only writes, moves or takes back time tags at
    // the starts of lines (a stamp, a nudge, the undo or redo of one).
    bool tagEditUnderWay = false;
    // Lines were timed since the text was last written to a file (Save,
    // Attach, the offered save): replacing the text asks first.
    bool unwrittenStamps = false;

    // ---- AutoCheck ----
    // The normaliser's input: a copy of the editor text, renewed on every
    // change (see DocumentCommands::syncWorkCopy).
    QString workCopy;
    // The normaliser's result, kept for the windows that read it.
    QString normalisedText;
    int busyStep = 0; // the busy animation's step, 0 to 9

    // ---- Recognize Text ----
    // The lines of the text as the last completed pass read them; empty
    // after a refused pass and when another text takes the editor. The test
    // player shows them.
    lrc::LyricSheet sheet;
};

} // namespace editor
