#pragma once

#include "core/storedtext.h"

#include "editor/commandstates.h"
#include "platform/timer.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

struct EditorServices;
namespace platform {
class FileDialog;
}
namespace editor {
struct EditorState;
class EditorView;
} // namespace editor

// New, Open, Save, Clear and Info, the save offered at Clear and at
// closing, the farewell, and the change rule that runs on every change of
// the editor text. They change the editor's state and ask the window to
// show it.
//
// Files keep the encoding they were read in: the document remembers it and
// Save writes the text back the same way. A new or cleared document is
// Windows-1252 until it holds a character that needs UTF-8.
//
// Open reads and decodes its file away from the window's thread. A file
// that is read within a moment is shown at once, as part of the click; a
// longer read locks the window (job Open) and moves the busy sign on
// loadBar until the file is in, and the text box then shows how far the
// text has gone in. The steps, messages and states are the same either way.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    DocumentCommands(editor::EditorState& state, const EditorServices& services,
                     platform::FileDialog& dialog, editor::EditorView& view);
    ~DocumentCommands() override;

    // Open's long read: each tick moves the busy sign and looks whether the
    // file is in.
    platform::RepeatingTimer openWaitTimer;

    // The template New loads from the program folder.
    static inline const QString TemplateName = QStringLiteral("Normal.lrcm");

    void New();
    void Open();
    // Open of a file dropped on the window.
    void openDroppedFile(const QString& path);
    void Save();
    void Clear();
    void Info();

    // The not-saved question of Clear and closing, and what follows it.
    void offerSave();
    // The last message of the closing sequence.
    void sayFarewell();
    // The end of the welcome demonstration: an empty document, ready for work.
    void resetAfterDemonstration();

    // The change rule. workCopy follows the editor text: the copy is taken
    // when someone asks for it through syncWorkCopy(), not at every key.
    void changeRule();
    // Brings workCopy up to the editor text when a change has not yet been
    // copied. Call it before reading workCopy as the editor's copy.
    void syncWorkCopy();

    // How Save writes the current document.
    [[nodiscard]] const lrc::StoredText& storedForm() const { return stored_; }

    // Open is reading a file; the window is locked meanwhile.
    [[nodiscard]] bool isOpening() const { return opening_ != nullptr; }
    // The tick of openWaitTimer; tests may drive it by hand.
    void readingTick();
    // A lyric file that a start read (the welcome demonstration, a file on
    // the command line) replaces the editor text, and Save keeps its
    // encoding. Returns whether the text is not empty.
    bool takeStartText(const QByteArray& bytes);

private:
    struct PendingOpen;

    // Open's steps once the file has been read (or could not be).
    void finishOpen();
    // Drops a read under way at once and gives the window back as it was
    // before Open; the editor keeps its text. The read's thread ends on its
    // own time.
    void abandonOpen();
    // The bytes of the editor text in the document's encoding.
    [[nodiscard]] QByteArray encoded(const QString& text) const;
    // Open's steps for a file chosen: a lyric file, or a plain text (.txt)
    // that comes in converted, every line tagged, as a new document.
    void openFile(const QString& path, const QString& title);
    // The question of an unsaved text, when it holds timed lines that
    // were never written.
    void askBeforeLosingStamps();
    // The dialog of Save and of the offered save; returns the chosen path,
    // with ".lrc" added to a name typed without any extension.
    [[nodiscard]] QString askWhereToSave();
    // Writes the backup under the first free name "tmp000.lrc",
    // "tmp001.lrc", ... in the current folder, else (or when that is the
    // program folder) in the home folder;
    // returns its full path, or an empty text when none could be written.
    [[nodiscard]] QString writeBackup(const QByteArray& bytes);
    void resetProgressBar();
    // An empty document with no name, encoding or recognised text; the
    // commands stay as they are.
    void emptyDocument();
    // Puts a read text in the editor and keeps its encoding and mark for
    // Save; returns whether the text is not empty.
    bool takeText(lrc::StoredText text);
    void forgetEncoding();

    editor::EditorState& state_;
    const EditorServices& services_;
    platform::FileDialog& dialog_;
    editor::EditorView& view_;
    lrc::StoredText stored_; // encoding and mark of the document; text unused
    bool workCopyPending_ = false;
    std::unique_ptr<PendingOpen> opening_; // the read under way, if any
    std::unique_ptr<PendingOpen> dropped_; // an abandoned read, until it ends
};
