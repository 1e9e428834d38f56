/*
 * Runs the main window's document commands by reading and writing its widgets and fields through
 * w. The constructor wires each button's click to a method. stored_ keeps the encoding and byte
 * order mark a file or template was read with, so Save and the offered save encode the text the
 * same way; New, Clear and closing reset or reuse it. changeRule runs on every text change and
 * only marks testo4 stale, and syncWorkCopy copies it on demand. Clear and closingSequence go
 * through offerSave, which falls back to writeBackup when no file gets written.
 */
#include "editor/documentcommands.h"

#include "core/lyricrules.h"
#include "editor/loadprogress.h"
#include "editor/lyricedit.h"
#include "editor/mainwindow.h"
#include "editor/messages.h"
#include "editor/textjobs.h"
#include "editor/traycontrol.h"
#include "editor/version.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "widgets/xpprogressbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

using platform::MessageAnswer;

namespace {

// Save proposes this name only while the window title ends with it, that is, after New.
const QString NewDocumentName = QStringLiteral("New KaraOKe file.lrc");
const QString SaveTitle = QStringLiteral("Save LRC file...");
const QString SaveFilter = QStringLiteral("LRC KaraOKe file (*.lrc)|*.lrc");

// Panel 3: when the document's file was last changed.
QString fileDateText(const QDateTime& when)
{
    // Day first, 24-hour clock, seconds included.
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace

lrc::StoredText readLyricFile(QByteArrayView bytes)
{
    lrc::StoredText stored = lrc::decodeStoredText(bytes);
    // Only a text with LF and no CR LF anywhere is converted: "a\nb" becomes "a\r\nb", while
    // "a\r\nb\nc" stays as it is because it already holds one CR LF.
    if (stored.text.contains(lrc::Lf) && !stored.text.contains(lrc::CrLf))
        stored.text.replace(lrc::Lf, lrc::CrLf.toString());
    return stored;
}

// Parented to the window, so the window deletes this object, and w stays valid for its whole life.
DocumentCommands::DocumentCommands(MAIN& window) : QObject(&window), w{window}
{
    connect(w.Command4, &QPushButton::clicked, this, &DocumentCommands::New);
    connect(w.Command2, &QPushButton::clicked, this, &DocumentCommands::Open);
    connect(w.Command1, &QPushButton::clicked, this, &DocumentCommands::Save);
    connect(w.Command8, &QPushButton::clicked, this, &DocumentCommands::Clear);
    connect(w.Command7, &QPushButton::clicked, this, &DocumentCommands::Info);
    connect(w.Command3, &QPushButton::clicked, this, &DocumentCommands::Exit);
    connect(w.Text1, &LyricEdit::lyricTextChanged, this, &DocumentCommands::changeRule);
    showLoadProgress(*w.Text1, *w.LoadBar); // a large file shows how far Open has got
}

void DocumentCommands::changeRule()
{
    // Every change disables the commands that work on processed text. Only Check1, Command1 and
    // the three menu items follow whether the text is empty.
    w.jobs().stopNormaliser();
    w.Command5->setEnabled(false);
    w.Command10->setEnabled(false);
    workCopyPending_ = true; // testo4 := the editor's text, taken when read
    w.Command9->setEnabled(false);
    w.Command6->setEnabled(false);
    w.transferLRC->setEnabled(false);
    w.testLRC->setEnabled(false);
    const bool notEmpty = !w.Text1->isEmpty();
    for (QWidget* control : {static_cast<QWidget*>(w.Check1), static_cast<QWidget*>(w.Command1)})
        control->setEnabled(notEmpty);
    for (QAction* item : {w.attLRC, w.recLRC, w.saveLRC})
        item->setEnabled(notEmpty);
    // ok becomes "3" here, while New, Open and Clear set it to "0".
    w.ok = QStringLiteral("3");
    emit w.editorTextChanged();
}

void DocumentCommands::syncWorkCopy()
{
    // Without a pending change testo4 already matches the text, so repeated calls cost only this
    // check.
    if (!workCopyPending_)
        return;
    w.testo4 = w.Text1->lyricText();
    workCopyPending_ = false;
}

void DocumentCommands::resetProgressBar()
{
    w.LoadBar->setMax(0);
    w.LoadBar->setValue(0);
}

void DocumentCommands::forgetEncoding()
{
    // A default StoredText makes the next encoded() use the default encoding and mark.
    stored_ = {};
}

QByteArray DocumentCommands::encoded(const QString& text) const
{
    // Only the encoding and mark of stored_ are used; the text comes from the caller, since
    // stored_.text is cleared after every load.
    return lrc::encodeLyricFile({text, stored_.encoding, stored_.byteOrderMark});
}

void DocumentCommands::New()
{
    resetProgressBar();
    forgetEncoding();
    w.Text1->setLyricText(QString());
    w.Text2.clear();
    w.Text3.clear();
    w.setDocumentTitle(NewDocumentName);
    w.setPanelText(1, NewDocumentName);
    w.setPanelText(2, QString());
    w.setPanelText(3, QString());
    w.Command1->setEnabled(true);
    w.Command5->setEnabled(true);

    // A missing or unreadable template leaves the editor empty.
    w.services.files.setCurrentFolder(w.services.programFolder);
    const platform::ReadResult read =
        w.services.files.readAll(QDir(w.services.programFolder).filePath(TemplateName));
    if (read.ok) {
        // stored_ keeps the template's encoding for later saves. Its text is dropped because the
        // editor now holds it.
        stored_ = readLyricFile(read.bytes);
        w.Text1->setLyricText(stored_.text);
        stored_.text.clear();
    }

    // Whatever the template holds, these stay off after New.
    w.Command6->setEnabled(false);
    w.Command9->setEnabled(false);
    w.transferLRC->setEnabled(false);
    w.testLRC->setEnabled(false);
    w.ok = QStringLiteral("0");
}

void DocumentCommands::Open()
{
    resetProgressBar();
    auto& files = w.services.files;
    auto& messages = w.services.messages;
    w.Dialogo.DialogTitle = QStringLiteral("Open LRC file...");
    w.Dialogo.Filter = QStringLiteral("Songlade file (*.lrc)|*.lrc");
    w.Dialogo.ShowOpen(&w);
    const QString path = w.Dialogo.FileName;

    // Every exit path clears the dialog's file name, so the next dialog starts without it.
    const auto done = [&] { w.Dialogo.FileName.clear(); };
    const auto notFound = [&] {
        messages.show(&w, editor_messages::fileNotFound(w.services.settings, path));
        done();
    };

    // A cancelled dialog, or the document already shown, ends without reading anything.
    if (path.isEmpty() || path == w.documentPart())
        return done();
    const QDateTime changed = files.lastModified(path);
    if (!changed.isValid())
        return notFound();
    // The check is case-sensitive on the last four characters, so "song.LRC" is refused.
    if (path.right(4) != u".lrc") {
        const platform::Message message =
            editor_messages::unsupportedFormat(w.services.settings, path, w.testo5);
        w.testo5 = message.text;
        messages.show(&w, message);
        return done();
    }

    w.setPanelText(2, QString());
    const platform::ReadResult read = files.readAll(path);
    // A file that existed a moment ago but cannot be read gets the same not-found message.
    if (!read.ok)
        return notFound();
    stored_ = readLyricFile(read.bytes);
    w.Text1->setLyricText(stored_.text);
    stored_.text.clear();

    const QString name = w.Dialogo.FileTitle();
    w.setDocumentTitle(name);
    w.setPanelText(1, name);
    w.setPanelText(3, fileDateText(changed));
    for (QPushButton* button : {w.Command1, w.Command5, w.Command10})
        button->setEnabled(true);
    for (QAction* item : {w.saveLRC, w.attLRC, w.recLRC})
        item->setEnabled(true);
    // A loaded file restarts scanning at 1 and empties the working texts.
    w.scan_pos = 1;
    w.tempo.clear();
    w.testo.clear();
    w.temp.clear();
    w.ok = QStringLiteral("0");
    done();
}

void DocumentCommands::Save()
{
    w.Dialogo.DialogTitle = SaveTitle;
    w.Dialogo.Filter = SaveFilter;
    if (w.windowTitle() == version::titleBase() + QStringLiteral(" - ") + NewDocumentName)
        w.Dialogo.FileName = NewDocumentName;
    // A cancelled dialog clears the file name and writes nothing.
    if (!w.Dialogo.ShowSave(&w)) {
        w.Dialogo.FileName.clear();
        return;
    }
    const QString path = w.Dialogo.FileName;
    const QByteArray bytes = encoded(lrc::withFinalLineBreak(w.Text1->lyricText()));
    // A failed write only shows the message; the editor text stays as it was.
    if (!w.services.files.writeAll(path, bytes).ok)
        w.services.messages.show(&w, editor_messages::cannotWrite(w.services.settings, path));
    w.Dialogo.FileName.clear();
}

void DocumentCommands::Clear()
{
    // The save is offered only for a non-empty text, and the document is cleared whatever the
    // answer.
    if (!w.Text1->isEmpty())
        offerSave();
    w.setDocumentTitle();
    for (int panel = 1; panel <= 3; ++panel)
        w.setPanelText(panel, QString());
    forgetEncoding();
    w.Text1->setLyricText(QString());
    w.Text2.clear();
    w.Text3.clear();
    w.temp.clear();
    w.testo.clear();
    w.tempo.clear();
    w.scan_pos = 1;
    w.ok = QStringLiteral("0");
    for (QPushButton* button : {w.Command1, w.Command5, w.Command6, w.Command9, w.Command10})
        button->setEnabled(false);
    w.transferLRC->setEnabled(false);
    w.testLRC->setEnabled(false);
    resetProgressBar();
    w.Dialogo.FileName.clear();
}

void DocumentCommands::offerSave()
{
    auto& messages = w.services.messages;
    auto& settings = w.services.settings;
    // Any answer but Yes skips saving, and the caller goes on discarding the text.
    if (messages.show(&w, editor_messages::notSaved(settings)) != MessageAnswer::Yes)
        return;

    // Unlike Save, the offered save always adds a line break at the end.
    const QByteArray bytes = encoded(w.Text1->lyricText() + lrc::CrLf.toString());
    w.Dialogo.DialogTitle = SaveTitle;
    w.Dialogo.Filter = SaveFilter;
    // writeAll runs only when a file was chosen, because the && stops at a cancelled dialog.
    if (w.Dialogo.ShowSave(&w) && w.services.files.writeAll(w.Dialogo.FileName, bytes).ok)
        return;

    // No file chosen, or the chosen one cannot be written: keep the work in
    // the backup.
    const QString backup = writeBackup(bytes);
    messages.show(&w, backup.isEmpty() ? editor_messages::workNotSaved(settings)
                                       : editor_messages::backupWritten(settings, backup));
}

QString DocumentCommands::writeBackup(const QByteArray& bytes)
{
    auto& files = w.services.files;
    // The backup goes first to the current folder of the files, which New sets to the program
    // folder, and the notice then shows the bare name.
    if (files.writeAll(QDir(files.currentFolder()).filePath(BackupName), bytes).ok)
        return BackupName;
    // If that fails, the home folder is tried, and the notice shows the full path with native
    // separators.
    const QString home = QDir(QDir::homePath()).filePath(BackupName);
    if (files.writeAll(home, bytes).ok)
        return QDir::toNativeSeparators(home);
    // Empty means both writes failed, and offerSave then reports that the work was not saved.
    return {};
}

void DocumentCommands::Info()
{
    w.services.messages.show(&w, editor_messages::about());
}

void DocumentCommands::Exit()
{
    w.close();
}

void DocumentCommands::closingSequence()
{
    // The window may be asked to close more than once (Exit, then the
    // session ending); the sequence runs once.
    if (std::exchange(closed_, true))
        return;
    if (!w.Text1->isEmpty())
        offerSave();
    // The order is the save offer, then tray icon removal, then the farewell, and quit comes last.
    w.trayControl().removeIcon();
    // No file is ever left open between events, so there is none to close.
    w.services.messages.show(&w, editor_messages::farewell(w.services.settings));
    QCoreApplication::quit();
}
