/*
 * Runs lyrimport's window: Open reads and decodes a text file, keeps its spelling, starts job_ on
 * the text and starts runTimer_, whose ticks call runStep until the job reports done. finishRun
 * then puts the job's result in heldText_ and enables the buttons again. Import writes heldText_
 * in the kept spelling. While a run goes, Open, Import and Exit are disabled, and Escape goes
 * through Exit, so nothing can interleave with the run.
 */
#include "importer/importwindow.h"

#include "platform/desktop/windowplacement.h"
#include "platform/dialogs/messagebox.h"
#include "platform/files/filesystem.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace importer {

// The flags list no maximise button, so the window offers minimise and close only.
ImportWindow::ImportWindow(platform::FileDialogs& dialogs, platform::MessageBoxes& messages,
                           platform::FileSystem& files, platform::Timers& timers, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      messages_{messages}, files_{files}, fileDialog_{dialogs}, runTimer_{timers, 0,
                                                                          [this] { runStep(); }}
{
    // The buttons are null until buildControls creates them, so it comes before the connections.
    buildControls();

    connect(importButton, &QPushButton::clicked, this, &ImportWindow::importLyrics);
    connect(openButton, &QPushButton::clicked, this, &ImportWindow::openText);
    connect(exitButton, &QPushButton::clicked, this, &ImportWindow::exitProgram);
}

void ImportWindow::showPicture(const QLabel* picture)
{
    // The lamps are hidden labels; the one asked for lends its pixmap to the visible
    // statusPicture.
    statusPicture->setPixmap(picture->pixmap());
}

void ImportWindow::setCommandsEnabled(bool enabled)
{
    importButton->setEnabled(enabled);
    openButton->setEnabled(enabled);
    exitButton->setEnabled(enabled);
}

void ImportWindow::showError(const QString& title, const QString& text)
{
    messages_.show(this, {text, title, platform::MessageIcon::Error, platform::MessageButtons::Ok});
}

// Open
void ImportWindow::openText()
{
    showPicture(busyPicture);
    fileDialog_.setWindowTitle(QStringLiteral("Open TXT file..."));
    fileDialog_.setNameFilter(QStringLiteral("TXT file (*.txt)|*.txt"));
    // An empty name is a cancelled dialog: nothing changes.
    if (const QString path = fileDialog_.getOpenFileName(this); !path.isEmpty()) {
        // The returned name meets the same rule as on the command line: "SONG.TXT" is refused as
        // format "TXT".
        if (!isTxtPath(path)) {
            showError(QStringLiteral("Format unsupported"), formatUnsupportedText(path));
        } else if (platform::ReadResult read = files_.readAll(path); !read.ok) {
            // Nothing changes: an earlier result stays ready for Import.
            showError(
                QStringLiteral("File not readable"),
                QStringLiteral("The file \"%1\" cannot be read.\r\n%2").arg(path, read.error));
        } else {
            // Disabled before the run starts, so no second Open, no Import of half a result and no
            // Exit can come while it runs.
            setCommandsEnabled(false);
            lrc::StoredText stored = lrc::decodeStoredText(read.bytes);
            heldText_ = std::move(stored.text);
            // Kept so that Import writes the result in the encoding and byte-order mark the file
            // had.
            spelling_ = {stored.encoding, stored.byteOrderMark};
            // Until finishRun, heldText_ holds the file's own text, not the result.
            job_.start(heldText_);
            runTimer_.start();
        }
    }
    // Cleared so that the next dialog does not preselect this name.
    fileDialog_.selectFile({});
    showPicture(idlePicture);
}

// Import
void ImportWindow::importLyrics()
{
    showPicture(busyPicture);
    fileDialog_.setWindowTitle(QStringLiteral("Save LRC KaraOKe file..."));
    fileDialog_.setNameFilter(QStringLiteral("LRC KaraOKe file (*.lrc)|*.lrc"));
    if (const QString path = fileDialog_.getSaveFileName(this); !path.isEmpty()) {
        // The held text goes out with exactly one final CR LF, so Import
        // writes the same bytes every time.
        const platform::WriteResult written =
            files_.writeAll(path, lrcFileBytes(heldText_, spelling_));
        if (!written.ok) {
            showError(QStringLiteral("File not written"),
                      QStringLiteral("The file \"%1\" cannot be written.\r\n%2")
                          .arg(path, written.error));
        }
        fileDialog_.selectFile({});
    }
    showPicture(idlePicture);
}

// Exit
void ImportWindow::exitProgram()
{
    close();
}

void ImportWindow::runStep()
{
    // Each tick does one slice at pace_, handing job_.run its counts; finished is true once run
    // reports done.
    const bool finished = lrc::runSlice(
        pace_, [this](qsizetype n) { return job_.run(n); }, [](bool done) { return done; });
    if (finished)
        finishRun();
}

void ImportWindow::finishRun()
{
    heldText_ = job_.result();
    setCommandsEnabled(true);
    showPicture(idlePicture);
    // Stopped so that no more runStep calls follow the finished run.
    runTimer_.stop();
}

// Escape is Exit, as long as Exit is enabled.
void ImportWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape counts. click() does nothing on a disabled button, so Escape is ignored
    // during a run.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        exitButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closing during a run abandons it; nothing is written.
void ImportWindow::closeEvent(QCloseEvent* event)
{
    // Stopping the timer ends the run: runStep is called no more and heldText_ is not written.
    runTimer_.stop();
    event->accept();
}

void ImportWindow::showEvent(QShowEvent* event)
{
    // Only the first show centres the window, so a restore after minimising keeps where it was.
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

} // namespace importer
