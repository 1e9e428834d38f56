#include "editor/mainwindow.h"
#include "editor/pictures.h"

#include "editor/attachcommand.h"
#include "editor/documentcommands.h"
#include "editor/loadprogress.h"
#include "editor/lyricedit.h"
#include "editor/specialstarts.h"
#include "editor/statusbar.h"
#include "editor/testcommand.h"
#include "editor/textjobs.h"
#include "editor/transfercommand.h"
#include "editor/transportstrip.h"
#include "editor/traycontrol.h"
#include "localisation/langwindow.h"
#include "platform/audioplayer.h"
#include "platform/desktop.h"
#include "player/transport.h"
#include "widgets/animatedemblem.h"
#include "widgets/progressbar.h"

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

EditorWindow::EditorWindow(EditorServices s, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services{s}, fileDialog{s.dialogs, s.home}
{
    setObjectName(QStringLiteral("editorWindow"));
    setWindowIcon(pictures::programIcon());
    buildLayout();
    buildMenus();

    controls_ = {saveButton,     openButton,     exitButton,      newButton,    attachButton,
                 transferButton, infoButton,     clearButton,     testButton,   recognizeButton,
                 minimizeButton, languageButton, autoCheckButton, textBox,      newAction,
                 openAction,     saveAction,     clearAction,     attachAction, recognizeAction,
                 transferAction, testAction,     minimizeAction,  infoAction,   exitAction,
                 fileMenu};
    for (int i = 0; i < editor::ControlCount; ++i)
        Q_ASSERT(controls_[std::size_t(i)]->objectName() == editor::controlName(Control(i)));

    EditorView& view = *this;
    documents_ = std::make_unique<DocumentCommands>(state_, services, fileDialog, view);
    jobs_ = std::make_unique<TextJobs>(state_, services, view);
    trayControl_ = std::make_unique<TrayControl>(
        *this, state_, services,
        TrayControl::Menus{fileMenu, restoreMenu, minimizeAction, restoreAction});
    // Making the player loads nothing: the audio library comes with the
    // first file it opens.
    audioPlayer_ = services.audio.create();
    transport_ = std::make_unique<player::Transport>(*audioPlayer_, services.timers);
    strip_ = std::make_unique<TransportStrip>(
        *transport_, TransportStrip::Widgets{positionSlider, positionLabel, playButton, pauseButton,
                                             stopButton, textBox});
    attach_ = std::make_unique<AttachCommand>(state_, services, fileDialog, view, *transport_);
    test_ = std::make_unique<TestCommand>(state_, services, view);
    transfer_ = std::make_unique<TransferCommand>(state_, services, view);
    starts_ = std::make_unique<SpecialStarts>(
        state_, services, view,
        SpecialStarts::Hooks{
            [this](const QByteArray& bytes) { return documents_->takeStartText(bytes); },
            [this] { jobs_->startScan(); }, [this] { return jobs_->recognizerRunning(); },
            [this] { test_->handOver(); }, [this] { documents_->resetAfterDemonstration(); }});
    connectCommands();
    showLoadProgress(*textBox, *loadBar); // a large file shows how far Open has got
    showState();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::connectCommands()
{
    connect(newButton, &QPushButton::clicked, documents_.get(), &DocumentCommands::New);
    connect(openButton, &QPushButton::clicked, documents_.get(), &DocumentCommands::Open);
    connect(saveButton, &QPushButton::clicked, documents_.get(), &DocumentCommands::Save);
    connect(clearButton, &QPushButton::clicked, documents_.get(), &DocumentCommands::Clear);
    connect(infoButton, &QPushButton::clicked, documents_.get(), &DocumentCommands::Info);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(autoCheckButton, &QPushButton::clicked, jobs_.get(), &TextJobs::toggleAutoCheck);
    // recognizeAction forwards to this signal, so the menu item works while the
    // button is disabled.
    connect(recognizeButton, &QPushButton::clicked, jobs_.get(), &TextJobs::recognizeText);
    connect(minimizeButton, &QPushButton::clicked, trayControl_.get(), &TrayControl::Minimize);
    connect(textBox, &LyricEdit::lyricTextChanged, this, &EditorWindow::onTextChanged);
    connect(attachButton, &QPushButton::clicked, attach_.get(), &AttachCommand::Attach);
    connect(testButton, &QPushButton::clicked, test_.get(), &TestCommand::Test);
    connect(test_.get(), &TestCommand::demonstrationEnded, documents_.get(),
            &DocumentCommands::resetAfterDemonstration);
    connect(transferButton, &QPushButton::clicked, transfer_.get(), &TransferCommand::Transfer);
    // Captions follow a new language at the next start; messages follow it
    // at once, since each reads the setting when it is shown.
    connect(languageButton, &QPushButton::clicked, this, [this] {
        stepAside(editor::SideWindow::Language);
        localisation::openLanguageWindow(this, services.settings, services.messages,
                                         [this] { comeBack(editor::SideWindow::Language); });
    });
    connect(jobs_.get(), &TextJobs::scanEnded, starts_.get(), &SpecialStarts::scanEnded);
}

void EditorWindow::onTextChanged()
{
    jobs_->stopNormaliser();
    documents_->changeRule();
    emit editorTextChanged();
}

void EditorWindow::showState()
{
    setWindowTitle(state_.title());
    for (int panel = 1; panel <= 3; ++panel)
        statusBar->panel(panel)->setText(state_.panel(panel));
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
        const QSignalBlocker quiet(autoCheckButton);
        autoCheckButton->setChecked(state_.job == editor::Job::AutoCheck
                                    || state_.job == editor::Job::AutoCheckResult);
    }
}

void EditorWindow::setLoadBarMax(int max)
{
    loadBar->setMax(max);
}

void EditorWindow::setLoadBarValue(int value)
{
    loadBar->setValue(value);
}

QString EditorWindow::panelText(int panel) const
{
    return panel <= 3 ? state_.panel(panel) : statusBar->panel(panel)->text();
}

QString EditorWindow::lyricText() const
{
    return textBox->lyricText();
}

bool EditorWindow::lyricTextIsEmpty() const
{
    return textBox->isEmpty();
}

void EditorWindow::setLyricText(const QString& text)
{
    textBox->setLyricText(text);
}

void EditorWindow::stepAside(editor::SideWindow window)
{
    setEnabled(false);
    if (window == editor::SideWindow::Language)
        return;
    state_.enabled = editor::whileTestOrTransferOpen(state_.enabled);
    showState();
    trayControl_->leaveScreen();
}

void EditorWindow::comeBack(editor::SideWindow window)
{
    if (window == editor::SideWindow::Transfer) {
        state_.enabled = editor::afterTestOrTransferCloses(state_.enabled);
        showState();
    }
    setEnabled(true);
    if (window == editor::SideWindow::Language)
        activateWindow();
    else
        trayControl_->Restore();
}

std::array<QPushButton*, 12> EditorWindow::commandButtons() const
{
    return {saveButton, openButton,  exitButton, newButton,       attachButton,   transferButton,
            infoButton, clearButton, testButton, recognizeButton, minimizeButton, languageButton};
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    closingSequence();
    event->accept();
}

void EditorWindow::closingSequence()
{
    // The window may be asked to close more than once (Exit, then the
    // session ending); the sequence runs once.
    if (std::exchange(closed_, true))
        return;
    if (!textBox->isEmpty())
        documents_->offerSave();
    trayControl_->removeIcon();
    // No file is ever left open between events, so there is none to close.
    documents_->sayFarewell();
    services.quitter.quit();
}

void EditorWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && trayControl_)
        trayControl_->windowStateChanged();
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    // Exit is the window's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (state_.enabled[Control::Exit])
            exitButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
