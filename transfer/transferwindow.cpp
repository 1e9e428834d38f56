#include "transfer/transferwindow.h"

#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "platform/desktop.h"
#include "platform/drivelist.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "platform/windowplacement.h"
#include "transfer/statwindow.h"
#include "transfer/transferhost.h"
#include "transfer/transfermessages.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace pendrive {

transfer::transfer(TransferHost& host, const TransferServices& services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host_{host},
      services_{services}, job_{services.copier, services.drives}
{
    buildControls();
    applyLanguage();
    placeCounter();
    setPhase(TransferPhase::Ready);
    showState();

    Time.setObjectName(QStringLiteral("Time"));
    Time.setInterval(TimeIntervalMs);
    connect(&Time, &QTimer::timeout, this, &transfer::Time_Timer);
    connect(Command1, &QPushButton::clicked, this, &transfer::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &transfer::Command2_Click);
    connect(PenDrive, &platform::DriveList::driveChanged, this, &transfer::PenDrive_Change);
}

transfer::~transfer()
{
    if (progress_)
        progress_->finish();
}

void transfer::applyLanguage()
{
    using namespace localisation;
    if (messageLanguage(services_.settings) != MessageLanguage::Italian)
        return;
    Label3->setText(lookup(Caption::CurrentFile, services_.locale));
    Label5->setText(lookup(Caption::FileCounter, services_.locale));
    Command1->setText(lookup(Caption::StartTransfer, services_.locale));
    Command2->setText(lookup(Caption::CloseTransfer, services_.locale));
    setWindowTitle(lookup(Caption::TransferTitle, services_.locale));
}

void transfer::takeSong()
{
    TransferState& s = job_.state();
    s.Label6 = songNameFromCaption(host_.caption());
    s.Label7 = host_.filepath();
    job_.scanSource();
    s.est001 = host_.audioKind();
    // A folder without any of the song's files (or no folder at all) has
    // nothing to copy: Start then says so and closes the window.
    const bool anything = s.CopFile1.count() + s.CopFile2.count() + s.CopFile3.count() > 0;
    s.y = anything ? 2 : 0;
    s.x = 0;
    showState();
}

void transfer::setPhase(TransferPhase phase)
{
    phase_ = phase;
    const TransferControls controls = controlsIn(phase);
    Command1->setEnabled(controls.Command1);
    Command2->setEnabled(controls.Command2);
    PenDrive->setEnabled(controls.PenDrive);
}

void transfer::showState()
{
    const TransferState& s = job_.state();
    x->setText(QString::number(s.x));
    y->setText(QString::number(s.y));
    Label4->setText(s.Label4);
}

// Start
void transfer::Command1_Click()
{
    setPhase(TransferPhase::Running);
    job_.begin(PenDrive->current());
    Time.start();
    progress_ = new stat(services_.settings, services_.locale, this);
    placeProgress();
    progress_->show();
}

// Below this window rather than over it, so that the counter and the file
// copied last stay in sight while the marquee runs.
void transfer::placeProgress()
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
void transfer::Command2_Click()
{
    close();
}

// Another drive changes only the destination; the lists look at the
// source folder again.
void transfer::PenDrive_Change()
{
    job_.scanSource();
}

void transfer::Time_Timer()
{
    const TransferJob::Outcome outcome = job_.tick();
    showState();
    switch (outcome) {
    case TransferJob::Outcome::Working:
        return;
    case TransferJob::Outcome::Completed: {
        const platform::Message done =
            completedMessage(services_.settings, job_.destination().text);
        endRun(TransferPhase::Completed, &done);
        return;
    }
    case TransferJob::Outcome::Failed: {
        const platform::Message failed = failedMessage(services_.settings, job_.error());
        endRun(TransferPhase::Failed, &failed);
        return;
    }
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

// The step timer stops before any message is shown, so no step runs while
// the user reads it and each message comes once per run.
void transfer::endRun(TransferPhase phase, const platform::Message* message)
{
    Time.stop();
    closeProgress();
    if (message)
        services_.messages.show(this, *message);
    setPhase(phase);
}

void transfer::closeProgress()
{
    if (progress_)
        progress_->finish();
    progress_ = nullptr;
}

// Unload: the editor comes back. A run under way keeps the window open.
void transfer::closeEvent(QCloseEvent* event)
{
    if (Time.isActive() || job_.copying()) {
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

void transfer::showEvent(QShowEvent* event)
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
void transfer::changeEvent(QEvent* event)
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

transfer* openTransfer(TransferHost& host, const TransferServices& services)
{
    auto* window = new transfer(host, services);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->takeSong();
    return window;
}

} // namespace pendrive
