#pragma once

#include "core/storedtext.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class MAIN;

// How a lyric file's bytes become the editor's text: decoded as the stored
// text rules say, and a file whose line breaks are all bare LF (a text
// file from a system that breaks lines that way) gets each LF as CR LF.
// Any other file is taken unchanged, lone CR and LF included.
[[nodiscard]] lrc::StoredText readLyricFile(QByteArrayView bytes);

// New, Open, Save, Clear, Info and Exit, the closing sequence, and the
// change rule that runs on every change of the editor text.
//
// Files keep the encoding they were read in: the document remembers it and
// Save writes the text back the same way. A new or cleared document is
// Windows-1252 until it holds a character that needs UTF-8.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    explicit DocumentCommands(MAIN& window);

    // The template New loads from the program folder, and the backup the
    // offered save writes when no file was chosen.
    static inline const QString TemplateName = QStringLiteral("Normal.lrcm");
    static inline const QString BackupName = QStringLiteral("tmp000.lrc");

    void New();
    void Open();
    void Save();
    void Clear();
    void Info();
    void Exit();
    // Runs whenever the editor window is about to close; never cancels it.
    void closingSequence();

    // The change rule. testo4 follows the editor text: the copy is taken
    // when someone asks for it through syncWorkCopy(), not at every key.
    void changeRule();
    // Brings testo4 up to the editor text when a change has not yet been
    // copied. Call it before reading testo4 as the editor's copy.
    void syncWorkCopy();

    // How Save writes the current document.
    [[nodiscard]] const lrc::StoredText& storedForm() const { return stored_; }

private:
    // The not-saved question of Clear and closing, and what follows it.
    void offerSave();
    // The bytes of the editor text in the document's encoding.
    [[nodiscard]] QByteArray encoded(const QString& text) const;
    // Writes the backup in the current folder, else in the home folder;
    // returns the name the notice shows, or an empty text on failure.
    [[nodiscard]] QString writeBackup(const QByteArray& bytes);
    void resetProgressBar();
    void forgetEncoding();

    MAIN& w;
    lrc::StoredText stored_; // encoding and mark of the document; text unused
    bool workCopyPending_ = false;
    bool closed_ = false;
};
