/*
 * Runs the converter window. Open reads a chosen text file, decodes it, keeps its encoding and
 * starts an ImportJob, which a zero-interval timer advances one slice per tick. When the job
 * reports done, its result replaces the held text and the commands come back. Import writes the
 * held text to a chosen file, spelled the way the opened file was. Failed reads and writes end in
 * an error box, and closing the window stops the timer.
 */
#include "importer/txt_lrc.h"

#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/windowplacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace importer {

// The window hints are listed one by one under CustomizeWindowHint, so the title bar offers only
// minimize and close, with no maximize button.
TXT_LRC::TXT_LRC(platform::FileDialogs& dialogs, platform::MessageBoxes& messages,
                 platform::FileSystem& files, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      messages_{messages}, files_{files}, Dialogo{dialogs}
{
    // This must come first, because the Command and Image pointers stay null until buildControls
    // creates them.
    buildControls();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // An interval of 0 fires whenever the event loop is free, so the window still repaints and
    // takes input between slices.
    Timer1.setInterval(0);
    connect(&Timer1, &QTimer::timeout, this, &TXT_LRC::Timer1_Timer);
    connect(Command1, &QPushButton::clicked, this, &TXT_LRC::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TXT_LRC::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TXT_LRC::Command3_Click);
}

void TXT_LRC::showPicture(const QLabel* picture)
{
    Image3->setPixmap(picture->pixmap());
}

void TXT_LRC::setCommandsEnabled(bool enabled)
{
    // Exit is disabled too, so Escape's click does nothing during a run; the title bar's close
    // button still works.
    Command1->setEnabled(enabled);
    Command2->setEnabled(enabled);
    Command3->setEnabled(enabled);
}

void TXT_LRC::showError(const QString& title, const QString& text)
{
    messages_.show(this, {text, title, platform::MessageIcon::Error, platform::MessageButtons::Ok});
}

// Open
void TXT_LRC::Command2_Click()
{
    showPicture(Image2);
    Dialogo.DialogTitle = QStringLiteral("Open TXT file...");
    Dialogo.Filter = QStringLiteral("TXT file (*.txt)|*.txt");
    // A cancelled dialog skips straight to the cleanup below.
    if (Dialogo.ShowOpen(this)) {
        const QString path = Dialogo.FileName;
        // The path is checked before any bytes are read, so a wrong extension never touches the
        // file.
        if (!isTxtPath(path)) {
            showError(QStringLiteral("Format unsupported"), formatUnsupportedText(path));
        } else if (platform::ReadResult read = files_.readAll(path); !read.ok) {
            // Nothing changes: an earlier result stays ready for Import.
            showError(
                QStringLiteral("File not readable"),
                QStringLiteral("The file \"%1\" cannot be read.\r\n%2").arg(path, read.error));
        } else {
            setCommandsEnabled(false);
            lrc::StoredText stored = lrc::decodeStoredText(read.bytes);
            Text1 = std::move(stored.text);
            // The encoding and byte order mark are kept so that Import can write the result the
            // same way.
            spelling_ = {stored.encoding, stored.byteOrderMark};
            job_.start(Text1);
            Timer1.start();
        }
    }
    // The name is cleared whether the dialog was accepted or cancelled.
    Dialogo.FileName.clear();
    showPicture(Image1);
}

// Import
void TXT_LRC::Command1_Click()
{
    showPicture(Image2);
    Dialogo.DialogTitle = QStringLiteral("Save LRC KaraOKe file...");
    Dialogo.Filter = QStringLiteral("LRC KaraOKe file (*.lrc)|*.lrc");
    // On a cancelled save, nothing is written and FileName is left as it was.
    if (Dialogo.ShowSave(this)) {
        const QString path = Dialogo.FileName;
        // The held text goes out with exactly one final CR LF, so Import
        // writes the same bytes every time.
        const platform::WriteResult written = files_.writeAll(path, lrcFileBytes(Text1, spelling_));
        if (!written.ok) {
            showError(QStringLiteral("File not written"),
                      QStringLiteral("The file \"%1\" cannot be written.\r\n%2")
                          .arg(path, written.error));
        }
        Dialogo.FileName.clear();
    }
    showPicture(Image1);
}

// Exit
void TXT_LRC::Command3_Click()
{
    close();
}

void TXT_LRC::Timer1_Timer()
{
    // runSlice gets pace_, a step that advances the job by n and returns its done flag, and a
    // predicate that passes that flag through; a true result means the job is complete.
    const bool finished = lrc::runSlice(
        pace_, [this](qsizetype n) { return job_.run(n); }, [](bool done) { return done; });
    if (finished)
        finishRun();
}

void TXT_LRC::finishRun()
{
    // Import becomes usable only from here, and it writes this result.
    Text1 = job_.result();
    setCommandsEnabled(true);
    showPicture(Image1);
    Timer1.stop();
}

// Escape is Exit, as long as Exit is enabled.
void TXT_LRC::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape counts; Shift+Escape and the like go to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command3->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closing during a run abandons it; nothing is written.
void TXT_LRC::closeEvent(QCloseEvent* event)
{
    Timer1.stop();
    event->accept();
}

void TXT_LRC::showEvent(QShowEvent* event)
{
    // The window is centred on its first show only; later shows keep wherever the user moved it.
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

} // namespace importer
