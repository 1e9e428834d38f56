#include "editor/mainwindow.h"
#include "editor/pictures.h"

#include "editor/attachcommand.h"
#include "editor/documentcommands.h"
#include "editor/languagebutton.h"
#include "editor/loadprogress.h"
#include "editor/lyricedit.h"
#include "editor/specialstarts.h"
#include "editor/statusbar.h"
#include "editor/testcommand.h"
#include "editor/textjobs.h"
#include "editor/transfercommand.h"
#include "editor/transportstrip.h"
#include "editor/traycontrol.h"
#include "platform/audioplayer.h"
#include "platform/desktop.h"
#include "player/transport.h"
#include "widgets/plasma.h"
#include "widgets/xpprogressbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

using editor::Control;

MAIN::MAIN(EditorServices s, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services{s}, Dialogo{s.dialogs, s.home}
{
    setObjectName(QStringLiteral("MAIN"));
    setWindowIcon(pictures::programIcon());
    buildLayout();
    buildMenus();

    controls_ = {Command1, Command2, Command3,  Command4,  Command5,  Command6, Command7,
                 Command8, Command9, Command10, Command11, Command12, Check1,   Text1,
                 newLRC,   openLRC,  saveLRC,   clearLRC,  attLRC,    recLRC,   transferLRC,
                 testLRC,  min_win,  infoLRC,   exitLRC,   mPopupMenu};
    for (int i = 0; i < editor::ControlCount; ++i)
        Q_ASSERT(controls_[std::size_t(i)]->objectName() == editor::controlName(Control(i)));

    EditorView& view = *this;
    documents_ = std::make_unique<DocumentCommands>(state_, services, Dialogo, view);
    jobs_ = std::make_unique<TextJobs>(state_, services, view);
    trayControl_ = std::make_unique<TrayControl>(
        *this, state_, services, TrayControl::Menus{mPopupMenu, rest_menu, min_win, restwin});
    // Making the player loads nothing: the audio library comes with the
    // first file it opens.
    PMMC_ = services.audio.create();
    transport_ = std::make_unique<player::Transport>(*PMMC_, services.timers);
    strip_ = std::make_unique<TransportStrip>(
        *transport_, TransportStrip::Widgets{Slider1, Label1, Image1, Image2, Image3, Text1});
    attach_ = std::make_unique<AttachCommand>(state_, services, Dialogo, view, *transport_);
    test_ = std::make_unique<TestCommand>(state_, services, view);
    starts_ = std::make_unique<SpecialStarts>(
        state_, services, view,
        SpecialStarts::Hooks{
            [this](const QByteArray& bytes) { return documents_->takeStartText(bytes); },
            [this] { jobs_->startScan(); }, [this] { return jobs_->recognizerRunning(); },
            [this] { test_->handOver(); }, [this] { documents_->resetAfterDemonstration(); }});
    connectCommands();
    connectLanguageButton(*this);
    connectTransferButton(*this);
    showLoadProgress(*Text1, *LoadBar); // a large file shows how far Open has got
    showState();
}

MAIN::~MAIN() = default;

void MAIN::connectCommands()
{
    connect(Command4, &QPushButton::clicked, documents_.get(), &DocumentCommands::New);
    connect(Command2, &QPushButton::clicked, documents_.get(), &DocumentCommands::Open);
    connect(Command1, &QPushButton::clicked, documents_.get(), &DocumentCommands::Save);
    connect(Command8, &QPushButton::clicked, documents_.get(), &DocumentCommands::Clear);
    connect(Command7, &QPushButton::clicked, documents_.get(), &DocumentCommands::Info);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(Check1, &QPushButton::clicked, jobs_.get(), &TextJobs::Check1_Click);
    // recLRC forwards to this signal, so the menu item works while the
    // button is disabled.
    connect(Command10, &QPushButton::clicked, jobs_.get(), &TextJobs::recognizeText);
    connect(Command11, &QPushButton::clicked, trayControl_.get(), &TrayControl::Minimize);
    connect(Text1, &LyricEdit::lyricTextChanged, this, &MAIN::onTextChanged);
    connect(Command5, &QPushButton::clicked, attach_.get(), &AttachCommand::Attach);
    connect(Command9, &QPushButton::clicked, test_.get(), &TestCommand::Test);
    connect(test_.get(), &TestCommand::windowOpening, this, &MAIN::stepAsideForWindow);
    connect(test_.get(), &TestCommand::demonstrationEnded, documents_.get(),
            &DocumentCommands::resetAfterDemonstration);
    connect(test_.get(), &TestCommand::windowClosed, this, &MAIN::bringBack);
    connect(jobs_.get(), &TextJobs::scanEnded, starts_.get(), &SpecialStarts::scanEnded);
}

void MAIN::onTextChanged()
{
    jobs_->stopNormaliser();
    documents_->changeRule();
    emit editorTextChanged();
}

void MAIN::showState()
{
    setWindowTitle(state_.title());
    for (int panel = 1; panel <= 3; ++panel)
        StatusBar1->panel(panel)->setText(state_.panel(panel));
    for (int i = 0; i < editor::ControlCount; ++i) {
        QObject* control = controls_[std::size_t(i)];
        const bool on = state_.enabled[Control(i)];
        if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setEnabled(on);
        else if (auto* action = qobject_cast<QAction*>(control))
            action->setEnabled(on);
    }
    {
        // The toggle shows whether AutoCheck runs; a click changes the job,
        // and the job changes what the toggle shows.
        const QSignalBlocker quiet(Check1);
        Check1->setChecked(state_.job == editor::Job::AutoCheck
                           || state_.job == editor::Job::AutoCheckResult);
    }
}

void MAIN::setLoadBarMax(int max)
{
    LoadBar->setMax(max);
}

void MAIN::setLoadBarValue(int value)
{
    LoadBar->setValue(value);
}

QString MAIN::panelText(int panel) const
{
    return panel <= 3 ? state_.panel(panel) : StatusBar1->panel(panel)->text();
}

QString MAIN::lyricText() const
{
    return Text1->lyricText();
}

bool MAIN::lyricTextIsEmpty() const
{
    return Text1->isEmpty();
}

void MAIN::setLyricText(const QString& text)
{
    Text1->setLyricText(text);
}

void MAIN::stepAsideForWindow()
{
    state_.enabled = editor::whileTestOrTransferOpen(state_.enabled);
    showState();
    setEnabled(false);
    trayControl_->leaveScreen();
}

void MAIN::comeBackFromWindow()
{
    state_.enabled = editor::afterTestOrTransferCloses(state_.enabled);
    showState();
    bringBack();
}

void MAIN::endDemonstration()
{
    documents_->resetAfterDemonstration();
    bringBack();
}

void MAIN::bringBack()
{
    setEnabled(true);
    trayControl_->Restore();
}

std::array<QPushButton*, 12> MAIN::commandButtons() const
{
    return {Command1, Command2, Command3, Command4,  Command5,  Command6,
            Command7, Command8, Command9, Command10, Command11, Command12};
}

void MAIN::closeEvent(QCloseEvent* event)
{
    closingSequence();
    event->accept();
}

void MAIN::closingSequence()
{
    // The window may be asked to close more than once (Exit, then the
    // session ending); the sequence runs once.
    if (std::exchange(closed_, true))
        return;
    if (!Text1->isEmpty())
        documents_->offerSave();
    trayControl_->removeIcon();
    // No file is ever left open between events, so there is none to close.
    documents_->sayFarewell();
    services.quitter.quit();
}

void MAIN::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && trayControl_)
        trayControl_->windowStateChanged();
}

void MAIN::keyPressEvent(QKeyEvent* event)
{
    // Exit is the window's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (state_.enabled[Control::Command3])
            Command3->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
