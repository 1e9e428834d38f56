#include "editor/documents/documentcommands.h"

#include "editor/documents/filedate.h"

#include "core/lyricfile.h"
#include "core/lyricrules.h"
#include "editor/documents/busyanimation.h"
#include "editor/documents/lyricfileread.h"
#include "editor/documents/messages.h"
#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "platform/desktop/desktop.h"
#include "platform/dialogs/filedialog.h"
#include "platform/dialogs/messagebox.h"
#include "platform/files/filesystem.h"

#include <QDir>
#include <QFileInfo>

using editor::Job;
using editor::TextStatus;
using platform::MessageAnswer;

namespace {

const QString NewDocumentName = QStringLiteral("New KaraOKe file.lrc");
const QString SaveTitle = QStringLiteral("Save LRC file...");
const QString SaveFilter = QStringLiteral("LRC KaraOKe file (*.lrc)|*.lrc");
// Lyric files, and plain texts to convert.
const QString OpenFilter = QStringLiteral("Songlade or text file (*.lrc;*.txt)|*.lrc;*.txt|"
                                          "Songlade file (*.lrc)|*.lrc|Text file (*.txt)|*.txt");
// Backups are numbered tmp000.lrc to tmp999.lrc.
constexpr int BackupNames = 1000;
// How long Open waits for its file before it locks the window and shows
// the busy sign: an ordinary lyric file is in long before, and the window
// is not held for longer than a frame or two.
constexpr std::chrono::milliseconds QuickRead{10};

} // namespace

// What Open knows while its file is read.
struct DocumentCommands::PendingOpen {
    PendingOpen(platform::FileSystem& files, const QString& filePath, QString titleText,
                QDateTime fileChanged, editor::Enablement statesBefore, LyricFileRead::Kind kind,
                lrc::TagPrecision written)
        : read{files, filePath, kind, written}, path{filePath}, title{std::move(titleText)},
          changed{std::move(fileChanged)}, before{statesBefore},
          plainText{kind == LyricFileRead::Kind::PlainText}
    {
    }

    LyricFileRead read;
    QString path;
    QString title;             // the dialog's file title
    QDateTime changed;         // the file's last change, for panel 3
    editor::Enablement before; // the enabled states before the window was locked
    bool plainText;            // a text converted: a new document, not the file
};

DocumentCommands::DocumentCommands(editor::EditorState& state, const EditorServices& services,
                                   platform::FileDialog& dialog, editor::EditorView& view)
    : openWaitTimer{services.timers, editor::BusyIntervalMs, [this] { readingTick(); }},
      state_{state}, services_{services}, dialog_{dialog}, view_{view}
{
}

// A read under way, or an abandoned one, ends before the window and its
// services go.
DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::changeRule()
{
    // workCopy := the editor's text, taken when read. What it held is an
    // earlier text, which nobody needs any more.
    workCopyPending_ = true;
    state_.workCopy = QString();
    const bool notEmpty = !view_.lyricTextIsEmpty();
    state_.enabled = state_.tagEditUnderWay ? editor::afterTagEdit(state_.enabled, notEmpty)
                                            : editor::afterTextChange(state_.enabled, notEmpty);
    state_.textStatus = TextStatus::Changed;
    view_.showState();
}

void DocumentCommands::syncWorkCopy()
{
    if (!workCopyPending_)
        return;
    state_.workCopy = view_.lyricText();
    workCopyPending_ = false;
}

void DocumentCommands::resetProgressBar()
{
    view_.setLoadBarMax(0);
    view_.setLoadBarValue(0);
}

void DocumentCommands::forgetEncoding()
{
    stored_ = {};
}

QByteArray DocumentCommands::encoded(const QString& text) const
{
    return lrc::encodeLyricFile({text, stored_.encoding, stored_.byteOrderMark});
}

void DocumentCommands::New()
{
    if (opening_)
        return; // the window is locked while Open reads
    askBeforeLosingStamps();
    const editor::Enablement before = state_.enabled;
    resetProgressBar();
    forgetEncoding();
    view_.setLyricText(QString());
    state_.sheet.clear();
    state_.documentTitle = NewDocumentName;
    state_.song.reset();
    state_.documentSource.clear();
    state_.documentName = NewDocumentName;
    state_.formatCaption.clear();
    state_.documentDate.clear();

    // A missing or unreadable template leaves the editor empty. The
    // program folder becomes the current folder of the files only: the
    // process's own stays where it was.
    auto& files = services_.files;
    files.setCurrentFolder(services_.programFolder);
    const platform::ReadResult read =
        files.readAll(QDir(services_.programFolder).filePath(TemplateName));
    auto found = editor::TemplateText::NotRead;
    if (read.ok)
        found = takeText(lrc::readLyricFile(read.bytes)) ? editor::TemplateText::NotEmpty
                                                         : editor::TemplateText::Empty;

    state_.enabled = editor::afterNew(before, found);
    state_.textStatus = TextStatus::Loaded;
    view_.showState();
}

void DocumentCommands::Open()
{
    if (opening_)
        return; // one read at a time; the window is locked meanwhile
    askBeforeLosingStamps();
    resetProgressBar();
    dialog_.setWindowTitle(QStringLiteral("Open LRC file..."));
    dialog_.setNameFilter(OpenFilter);
    dialog_.setDefaultSuffix({});
    const QString path = dialog_.getOpenFileName(view_.dialogParent());
    if (path.isEmpty() || path == state_.documentTitle) {
        dialog_.selectFile({});
        return;
    }
    openFile(path, dialog_.selectedFileName());
}

void DocumentCommands::openFile(const QString& path, const QString& title)
{
    if (opening_)
        return;
    auto& files = services_.files;
    auto& messages = services_.messages;
    const auto done = [&] { dialog_.selectFile({}); };

    const QDateTime changed = files.lastModified(path);
    if (!changed.isValid()) {
        messages.show(view_.dialogParent(),
                      editor_messages::fileNotFound(services_.settings, path));
        return done();
    }
    // A plain text comes in as lyrimport converts it: every line tagged.
    const bool plainText = path.right(4) == u".txt";
    if (path.right(4) != u".lrc" && !plainText) {
        const platform::Message message =
            editor_messages::unsupportedFormat(services_.settings, path, state_.normalisedText);
        state_.normalisedText = message.text;
        messages.show(view_.dialogParent(), message);
        return done();
    }

    state_.formatCaption.clear();
    opening_ = std::make_unique<PendingOpen>(files, path, title, changed, state_.enabled,
                                             plainText ? LyricFileRead::Kind::PlainText
                                                       : LyricFileRead::Kind::LyricFile,
                                             state_.tagPrecision);
    if (opening_->read.waitFor(QuickRead))
        return finishOpen();

    // A large file, or a slow disk: the window stays painted and locked,
    // and the busy sign moves until the file is in.
    state_.job = Job::Open;
    state_.enabled = editor::lockedForJob(state_.enabled, editor::LockedJob::Open);
    view_.showState();
    view_.setLoadBarMax(editor::BusySteps);
    openWaitTimer.start();
}

void DocumentCommands::openDroppedFile(const QString& path)
{
    if (opening_)
        return;
    askBeforeLosingStamps();
    resetProgressBar();
    openFile(path, QFileInfo(path).fileName());
}

void DocumentCommands::askBeforeLosingStamps()
{
    // Timed lines never written are work like any other not saved.
    if (state_.unwrittenStamps && !view_.lyricTextIsEmpty())
        offerSave();
    state_.unwrittenStamps = false;
}

void DocumentCommands::readingTick()
{
    if (!opening_) {
        openWaitTimer.stop(); // a late tick
        return;
    }
    if (!opening_->read.waitFor(std::chrono::milliseconds{0})) {
        editor::stepBusyAnimation(view_, state_.busyStep);
        return;
    }
    finishOpen();
}

void DocumentCommands::finishOpen()
{
    const std::unique_ptr<PendingOpen> open = std::move(opening_);
    if (state_.job == Job::Open) {
        openWaitTimer.stop();
        state_.job = Job::None;
        state_.enabled = open->before;
        resetProgressBar();
    }
    LyricFileRead::Result read = open->read.take();
    if (!read.ok) {
        view_.showState();
        // Gone meanwhile, or there and not a file to read (a pipe, a
        // device): the message says which, with the system's reason.
        services_.messages.show(
            view_.dialogParent(),
            services_.files.lastModified(open->path).isValid()
                ? editor_messages::cannotRead(services_.settings, open->path, read.error)
                : editor_messages::fileNotFound(services_.settings, open->path));
        dialog_.selectFile({});
        return;
    }
    const bool notEmpty = takeText(std::move(read.stored));

    // A converted text is a new lyric document: Save asks where it goes.
    state_.documentTitle = open->plainText ? NewDocumentName : open->title;
    state_.song.reset();
    state_.sheet.clear();
    state_.documentSource = open->path;
    state_.documentName = state_.documentTitle;
    state_.documentDate = open->plainText ? QString() : editor::fileDateText(open->changed);
    state_.enabled = editor::afterOpen(open->before, notEmpty);
    state_.textStatus = TextStatus::Loaded;
    view_.showState();
    dialog_.selectFile({});
    if (!read.firstBadTag.isEmpty()) {
        if (const QString note = editor_messages::tagNotRead(services_.settings, read.firstBadTag);
            !note.isEmpty())
            view_.showNote(note);
    }
}

void DocumentCommands::abandonOpen()
{
    if (!opening_)
        return;
    // Waiting for the thread here would leave the window unpainted until
    // the file is in: the read is told to stop and left to end.
    opening_->read.cancel();
    dropped_ = std::move(opening_);
    openWaitTimer.stop();
    if (state_.job == Job::Open) {
        state_.job = Job::None;
        state_.enabled = dropped_->before;
        resetProgressBar();
    }
    dialog_.selectFile({});
    view_.showState();
}

QString DocumentCommands::askWhereToSave()
{
    dialog_.setWindowTitle(SaveTitle);
    dialog_.setNameFilter(SaveFilter);
    dialog_.setDefaultSuffix(lrc::LyricExtension.sliced(1).toString());
    const QString path = dialog_.getSaveFileName(view_.dialogParent());
    if (path.isEmpty())
        return {};
    return lrc::withLyricExtension(path);
}

void DocumentCommands::Save()
{
    if (state_.documentTitle == NewDocumentName)
        dialog_.selectFile(NewDocumentName);
    const QString path = askWhereToSave();
    if (!path.isEmpty()) {
        const QByteArray bytes = encoded(lrc::withFinalLineBreak(view_.lyricText()));
        if (const platform::WriteResult written = services_.files.writeAll(path, bytes);
            !written.ok)
            services_.messages.show(
                view_.dialogParent(),
                editor_messages::cannotWrite(services_.settings, path, written.error));
        else
            state_.unwrittenStamps = false;
    }
    dialog_.selectFile({});
}

void DocumentCommands::Clear()
{
    if (opening_)
        return; // the window is locked while Open reads
    if (!view_.lyricTextIsEmpty())
        offerSave();
    emptyDocument();
    state_.enabled = editor::afterClear(state_.enabled);
    resetProgressBar();
    dialog_.selectFile({});
    view_.showState();
}

void DocumentCommands::resetAfterDemonstration()
{
    emptyDocument();
    state_.enabled = editor::afterDemonstration(state_.enabled);
    resetProgressBar();
    dialog_.selectFile({});
    view_.showState();
}

void DocumentCommands::emptyDocument()
{
    state_.unwrittenStamps = false;
    state_.documentSource.clear();
    state_.documentTitle.clear();
    state_.song.reset();
    state_.documentName.clear();
    state_.formatCaption.clear();
    state_.documentDate.clear();
    forgetEncoding();
    view_.setLyricText(QString());
    state_.sheet.clear();
    state_.textStatus = TextStatus::Loaded;
}

void DocumentCommands::offerSave()
{
    // Closing while Open reads: the question is about the text the user
    // sees, and no file may come in behind it while it is open.
    abandonOpen();
    auto& messages = services_.messages;
    auto& settings = services_.settings;
    if (messages.show(view_.dialogParent(), editor_messages::notSaved(settings))
        != MessageAnswer::Yes)
        return;

    // Unlike Save, the offered save always adds a line break at the end.
    const QByteArray bytes = encoded(view_.lyricText() + lrc::CrLf.toString());
    const QString path = askWhereToSave();
    if (!path.isEmpty() && services_.files.writeAll(path, bytes).ok) {
        state_.unwrittenStamps = false;
        return;
    }

    // No file chosen, or the chosen one cannot be written: keep the work in
    // a backup.
    const QString backup = writeBackup(bytes);
    messages.show(view_.dialogParent(), backup.isEmpty()
                                            ? editor_messages::workNotSaved(settings)
                                            : editor_messages::backupWritten(settings, backup));
}

QString DocumentCommands::writeBackup(const QByteArray& bytes)
{
    auto& files = services_.files;
    // New and the welcome demonstration leave the current folder in the
    // program folder, which holds the program's files, not the user's work
    // (an installed one is written by nobody, the administrator included).
    const QString programFolder = QDir(services_.programFolder).canonicalPath();
    for (const QString& folder : {files.currentFolder(), services_.home.path()}) {
        if (folder.isEmpty()
            || (!programFolder.isEmpty() && QDir(folder).canonicalPath() == programFolder))
            continue;
        const QDir dir(folder);
        // An earlier backup holds earlier work: it is never replaced, not
        // even by another editor backing up at the same moment.
        for (int n = 0; n < BackupNames; ++n) {
            const QString path =
                dir.absoluteFilePath(QStringLiteral("tmp%1.lrc").arg(n, 3, 10, QLatin1Char('0')));
            const platform::WriteResult written = files.writeNew(path, bytes);
            if (written.ok)
                return QDir::toNativeSeparators(path);
            if (!written.nameTaken)
                break; // this folder takes no file: try the next
        }
    }
    return {};
}

void DocumentCommands::Info()
{
    services_.messages.show(view_.dialogParent(), editor_messages::about());
}

void DocumentCommands::sayFarewell()
{
    abandonOpen(); // the window is closing: no file comes in any more
    services_.messages.show(view_.dialogParent(), editor_messages::farewell(services_.settings));
}

bool DocumentCommands::takeStartText(const QByteArray& bytes)
{
    return takeText(lrc::readLyricFile(bytes));
}

bool DocumentCommands::takeText(lrc::StoredText text)
{
    stored_ = std::move(text);
    view_.setLyricText(stored_.text);
    const bool notEmpty = !stored_.text.isEmpty();
    stored_.text.clear(); // the text box holds the only copy
    return notEmpty;
}
