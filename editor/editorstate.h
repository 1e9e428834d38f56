#pragma once

#include "editor/commandstates.h"

#include <QString>
#include <optional>

// The state of the editor window `EditorWindow`: the document as the title and the
// status bar show it, which commands are enabled, which job is running,
// and the named fields that the commands and the other windows read and
// write. The window shows this state; its widgets never hold the only copy.
//
// The fields keep the names the other windows know them by. Flags that are
// exchanged as text ("0", "1", "3", "file_path", "car") have a text form
// beside their typed value.
namespace editor {

// `ok`: where the text in the editor stands.
enum class TextStatus {
    Loaded,     // "0": loaded, created or cleared, and not recognised since
    Recognised, // "1": the recogniser completed a pass over it (outside the welcome demonstration)
    Changed,    // "3": changed since
};
[[nodiscard]] QString toText(TextStatus status);
// A flag as the other windows read it: "1" or "0".
[[nodiscard]] QString toText(bool flag);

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
    // The title's part after "Songlade v1.7 - ": the document's name or
    // path, empty when no document is shown.
    QString documentPart;
    QString documentName = QStringLiteral("LRC"); // the document's name
    QString panel2 = QStringLiteral("MP3-WMA");   // the attached audio's format, "MP3" or "WMA"
    QString documentDate;                         // the document file's date and time

    // "Songlade v1.7", or "Songlade v1.7 - " + documentPart.
    [[nodiscard]] QString title() const;
    // Panels 1 to 3; empty for any other.
    [[nodiscard]] QString panel(int number) const;

    // ---- Commands ----
    Enablement enabled = initialStates();
    Job job = Job::None;

    // ---- Flags ----
    TextStatus textStatus = TextStatus::Loaded; // `ok`
    bool audioAttached = false; // `ok2`: an audio file has been attached in this run
    bool demonstrationRunning =
        false; // `example`: the welcome demonstration has started in this run
    bool fileWaitsForTest =
        false; // `load_file`: a file named on the command line waits for the test player
    // `filepath`: the attached audio's folder, with its separator.
    QString audioFolder = QStringLiteral("file_path");
    // The audio file the test player plays, a full path: the attached one,
    // or the one a start with a file or the welcome demonstration names.
    QString audioPath;

    // The song the document was attached to by Attach: the next Attach
    // writes beside it again without asking. Emptied when another document
    // takes the editor (New, Open, Clear).
    QString attachedSong;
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

    [[nodiscard]] QString textStatusText() const { return toText(textStatus); }
    [[nodiscard]] QString audioAttachedText() const { return toText(audioAttached); }
    [[nodiscard]] QString demonstrationText() const { return toText(demonstrationRunning); }
    [[nodiscard]] QString fileWaitsForTestText() const { return toText(fileWaitsForTest); }

    // ---- AutoCheck ----
    // The normaliser's input: a copy of the editor text, renewed on every
    // change (see DocumentCommands::syncWorkCopy). `testo4`
    QString workCopy;
    // The normaliser's result, kept for the windows that read it. `testo5`
    QString normalisedText;
    QString lastNormalisedLine; // `stringa1`: the last line the normaliser wrote
    qsizetype nextLinePosition =
        0;            // `line_pos`: the next line's position in workCopy; 0 at the start
    int busyStep = 0; // `loading_step`: the busy animation's step, 0 to 9

    // ---- Recognize Text ----
    QString scanCharacter;      // `temp`: the character at the scan position
    QString timeCodes;          // `tempo`: the time codes gathered so far, five characters each
    QString textCodes;          // `testo`: the text codes gathered so far, a line each
    qsizetype scanPosition = 1; // `scan_pos`: the scan position in the editor text, 1-based
    // `car`: the length of textCodes, set when a pass completes.
    std::optional<qsizetype> textCodesLength;
    QString lastTextCodes; // `Text2`: the text codes of the last completed pass
    QString lastTimeCodes; // `Text3`: the time codes of the last completed pass

    // "car" until the first completed pass, then the length in decimal.
    [[nodiscard]] QString textCodesLengthText() const;
};

} // namespace editor
