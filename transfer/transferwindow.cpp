#include "transfer/transferwindow.h"

#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "localisation/messagetexts.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/windowplacement.h"
#include "platform/dialogs/messagebox.h"
#include "platform/drives/drivelist.h"
#include "platform/settingsstore.h"
#include "transfer/copyprogresswindow.h"
#include "transfer/transferhost.h"
#include "transfer/transfermessages.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace pendrive {

TransferWindow::TransferWindow(TransferHost& host, const TransferServices& services,
                               QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      stepTimer{services.timers, StepIntervalMs, [this] { stepTick(); }}, host_{host},
      services_{services}, job_{services.files, services.copier, services.drives}
{
    buildControls();
    applyLanguage();
    placeCounter();
    setPhase(TransferPhase::Ready);
    showState();

    connect(startButton, &QPushButton::clicked, this, &TransferWindow::startClicked);
    connect(closeButton, &QPushButton::clicked, this, &TransferWindow::closeClicked);
    connect(driveList, &platform::DriveList::driveChanged, this, &TransferWindow::driveChosen);
}

TransferWindow::~TransferWindow()
{
    if (progress_)
        progress_->finish();
}

void TransferWindow::applyLanguage()
{
    using namespace localisation;
    if (messageLanguage(services_.settings) != MessageLanguage::Italian)
        return;
    currentFileHeading->setText(lookup(Caption::CurrentFile, services_.locale));
    counterLabel->setText(lookup(Caption::FileCounter, services_.locale));
    startButton->setText(lookup(Caption::StartTransfer, services_.locale));
    driveList->setPlaceholderText(messageText(MessageText::NoPenDriveConnected).italian);
    closeButton->setText(lookup(Caption::CloseTransfer, services_.locale));
    setWindowTitle(lookup(Caption::TransferTitle, services_.locale));
}

void TransferWindow::takeSong()
{
    TransferState& s = job_.state();
    s.songName = host_.songName();
    s.sourceFolder = host_.sourceFolder();
    job_.scanSource();
    s.audioKind = host_.audioKind();
    // A folder without any of the song's files (or no folder at all) has
    // nothing to copy: Start then says so and closes the window.
    const bool anything = s.lyricList.count() + s.mp3List.count() + s.wmaList.count() > 0;
    s.stepsInAll = anything ? 2 : 0;
    s.stepsDone = 0;
    showState();
}

void TransferWindow::setPhase(TransferPhase phase)
{
    phase_ = phase;
    const TransferControls controls = controlsIn(phase, driveList->offersDrive());
    startButton->setEnabled(controls.startButton);
    closeButton->setEnabled(controls.closeButton);
    driveList->setEnabled(controls.driveList);
}

void TransferWindow::showState()
{
    const TransferState& s = job_.state();
    stepsDoneLabel->setText(QString::number(s.stepsDone));
    stepsTotalLabel->setText(QString::number(s.stepsInAll));
    lastFileLabel->setText(s.lastFile);
}

// Start
// A file the last run missed may be back: the lists look again.
void TransferWindow::startClicked()
{
    setPhase(TransferPhase::Running);
    job_.scanSource();
    job_.begin(driveList->current());
    stepTimer.start();
    progress_ =
        new CopyProgressWindow(services_.settings, services_.locale, services_.timers, this);
    placeProgress();
    progress_->show();
}

// Below this window rather than over it, so that the counter and the file
// copied last stay in sight while the marquee runs.
void TransferWindow::placeProgress()
{
    const QRect frame = frameGeometry();
    const QSize size = progress_->frameGeometry().size();
    QPoint at(frame.center().x() - size.width() / 2, frame.bottom() + 12);
    if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        if (at.y() + size.height() > free.bottom())
            at.setY(frame.top() - 12 - size.height());
        at.setX(qBound(free.left(), at.x(), qMax(free.left(), free.right() - size.width())));
        at.setY(qMax(free.top(), at.y()));
    }
    progress_->move(at);
}

// Close
void TransferWindow::closeClicked()
{
    close();
}

// Another drive changes the destination, and the steps start again from
// the first file there; the lists look at the source folder again.
void TransferWindow::driveChosen()
{
    job_.driveChosen(driveList->current());
    job_.scanSource();
    showState();
    setPhase(phase_);
}

void TransferWindow::stepTick()
{
    const TransferJob::Outcome outcome = job_.tick();
    showState();
    switch (outcome) {
    case TransferJob::Outcome::Working:
        if (progress_)
            progress_->showFileProgress(
                fileProgressText(services_.settings, job_.bytesDone(), job_.bytesInAll()));
        return;
    case TransferJob::Outcome::Completed: {
        const platform::Message done =
            completedMessage(services_.settings, job_.destination().text, job_.renamedOnDrive());
        endRun(TransferPhase::Completed, &done);
        return;
    }
    case TransferJob::Outcome::Failed: {
        const platform::Message failed = failureMessage();
        endRun(TransferPhase::Failed, &failed);
        return;
    }
    case TransferJob::Outcome::AskReplace:
        askReplace();
        return;
    case TransferJob::Outcome::Stopped:
        endRun(TransferPhase::Stopped, nullptr);
        return;
    case TransferJob::Outcome::NothingFound: {
        const platform::Message nothing = nothingFoundMessage(services_.settings);
        endRun(TransferPhase::Completed, &nothing);
        close();
        return;
    }
    }
}

platform::Message TransferWindow::failureMessage() const
{
    const platform::SettingsStore& settings = services_.settings;
    switch (job_.failure()) {
    case TransferJob::Failure::Source:
        return sourceFailedMessage(settings, job_.subject(), job_.error());
    case TransferJob::Failure::Name:
        return nameRefusedMessage(settings, job_.subject(), job_.error());
    case TransferJob::Failure::TooLarge:
        return tooLargeMessage(settings, job_.subject());
    case TransferJob::Failure::None:
    case TransferJob::Failure::Drive:
        break;
    }
    return failedMessage(settings, job_.error());
}

// The audio file on the drive holds other bytes: another song whose name
// begins the same, most likely. No step runs while the user decides; No
// leaves the drive as it was.
void TransferWindow::askReplace()
{
    stepTimer.stop();
    const platform::MessageAnswer answer =
        services_.messages.show(this, replaceQuestion(services_.settings, job_.subject()));
    if (answer == platform::MessageAnswer::Yes) {
        job_.allowReplace();
        stepTimer.start();
        return;
    }
    const platform::Message kept = notReplacedMessage(services_.settings, job_.subject());
    endRun(TransferPhase::Failed, &kept);
}

// The step timer stops before any message is shown, so no step runs while
// the user reads it and each message comes once per run.
void TransferWindow::endRun(TransferPhase phase, const platform::Message* message)
{
    stepTimer.stop();
    closeProgress();
    if (message)
        services_.messages.show(this, *message);
    setPhase(phase);
}

void TransferWindow::closeProgress()
{
    if (progress_)
        progress_->finish();
    progress_ = nullptr;
}

// Unload: the editor comes back. A run under way keeps the window open.
void TransferWindow::closeEvent(QCloseEvent* event)
{
    if (stepTimer.isActive() || job_.copying()) {
        event->ignore();
        return;
    }
    closeProgress();
    if (!unloaded_) {
        unloaded_ = true;
        host_.transferClosed();
    }
    QWidget::closeEvent(event);
}

void TransferWindow::showEvent(QShowEvent* event)
{
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

// The window has no minimise box, yet a window manager may offer one. A
// minimised transfer window would leave the user with nothing on the
// screen: the editor is away and ignores its icon until the window closes,
// and a tool window has no task-bar entry to bring it back. So it comes
// straight back (once the state change has settled, as the window manager
// may still be minimising it).
void TransferWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isMinimized())
                return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            raise();
            activateWindow();
        },
        Qt::QueuedConnection);
}

TransferWindow* openTransfer(TransferHost& host, const TransferServices& services)
{
    auto* window = new TransferWindow(host, services);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->takeSong();
    return window;
}

} // namespace pendrive
