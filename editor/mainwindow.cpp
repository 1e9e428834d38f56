#include "editor/mainwindow.h"
#include "editor/pictures.h"

#include "editor/documents/documentcommands.h"
#include "editor/documents/textjobs.h"
#include "editor/sidewindows/testcommand.h"
#include "editor/sidewindows/transfercommand.h"
#include "editor/song/attachcommand.h"
#include "editor/song/finishcommand.h"
#include "editor/song/sungline.h"
#include "editor/song/syncmode.h"
#include "editor/song/transportstrip.h"
#include "editor/starts/specialstarts.h"
#include "editor/statusbar.h"
#include "editor/tagprecisionsetting.h"
#include "editor/textbox/linemarks.h"
#include "editor/textbox/loadprogress.h"
#include "editor/textbox/lyricedit.h"
#include "editor/textbox/lyriclines.h"
#include "editor/traycontrol.h"
#include "localisation/language.h"
#include "localisation/langwindow.h"
#include "localisation/songcaptions.h"
#include "platform/audio/audioplayer.h"
#include "platform/desktop/desktop.h"
#include "player/transport.h"
#include "widgets/animatedemblem.h"
#include "widgets/progressbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

using editor::Control;

namespace {
// Back, Forward and the arrow keys of sync mode move the song this far.
constexpr qint32 SkipMs = 2000;
// Escape presses closer than this to the one before, after an Escape left
// sync mode, are a held key: longer than a desktop's delay before a held
// key repeats.
constexpr qint64 EscapeHeldMs = 1000;
// Space and Enter this soon after sync mode ended were meant for stamps,
// not for the text.
constexpr qint64 StampKeysAfterSyncMs = 1000;

bool isStampKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

EditorWindow::EditorWindow(EditorServices s, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services{s}, fileDialog{s.dialogs, s.home}
{
    setObjectName(QStringLiteral("editorWindow"));
    setWindowIcon(pictures::programIcon());
    state_.tagPrecision = editor::storedTagPrecision(services.settings);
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
    lines_ = std::make_unique<LyricLines>(*textBox->document());
    connect(textBox, &LyricEdit::lyricTextChanged, lines_.get(), &LyricLines::invalidate);
    marks_ = std::make_unique<LineMarks>(*textBox);
    sync_ = std::make_unique<SyncMode>(state_, view, *textBox, *lines_, *marks_, *transport_);
    sungLine_ = std::make_unique<SungLine>(*textBox, *lines_, *marks_, *transport_, services.timers,
                                           state_.syncMode);
    finish_ = std::make_unique<FinishCommand>(state_, *jobs_, *attach_, *test_);
    setAcceptDrops(true);
    connectCommands();
    showLoadProgress(*textBox, *loadBar); // a large file shows how far Open has got
    showState();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::connectCommands()
{
    connect(newAction, &QAction::triggered, documents_.get(), &DocumentCommands::New);
    connect(openAction, &QAction::triggered, documents_.get(), &DocumentCommands::Open);
    connect(saveAction, &QAction::triggered, documents_.get(), &DocumentCommands::Save);
    connect(clearAction, &QAction::triggered, documents_.get(), &DocumentCommands::Clear);
    connect(infoAction, &QAction::triggered, documents_.get(), &DocumentCommands::Info);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    connect(recognizeAction, &QAction::triggered, jobs_.get(), &TextJobs::recognizeText);
    connect(minimizeAction, &QAction::triggered, trayControl_.get(), &TrayControl::Minimize);
    connect(attachAction, &QAction::triggered, attach_.get(), &AttachCommand::Attach);
    connect(testAction, &QAction::triggered, test_.get(), &TestCommand::Test);
    connect(transferAction, &QAction::triggered, transfer_.get(), &TransferCommand::Transfer);
    // A button runs its item's action whatever the item's own enabled state
    // (the menu's Recognize may be off while the button is on), so it emits
    // the action's signal rather than asking a disabled action to trigger.
    for (const auto& [action, button] : menuButtons())
        connect(button, &QPushButton::clicked, action, [this, action = action] {
            const QScopedValueRollback fromButton(buttonRuns_, true);
            emit action->triggered();
        });
    connect(autoCheckButton, &QPushButton::clicked, jobs_.get(), &TextJobs::toggleAutoCheck);
    connect(hundredthsAction, &QAction::triggered, this, &EditorWindow::setTagPrecision);
    connect(textBox, &LyricEdit::lyricTextChanged, this, &EditorWindow::onTextChanged);
    connect(test_.get(), &TestCommand::demonstrationEnded, documents_.get(),
            &DocumentCommands::resetAfterDemonstration);
    // Once the test player has gone and the editor is back.
    connect(test_.get(), &TestCommand::demonstrationEnded, starts_.get(),
            &SpecialStarts::demonstrationEnded, Qt::QueuedConnection);
    // Captions follow a new language at the next start; messages follow it
    // at once, since each reads the setting when it is shown.
    connect(languageButton, &QPushButton::clicked, this, [this] {
        stepAside(editor::SideWindow::Language);
        localisation::openLanguageWindow(this, services.settings, services.messages,
                                         [this] { comeBack(editor::SideWindow::Language); });
    });
    connect(jobs_.get(), &TextJobs::scanEnded, starts_.get(), &SpecialStarts::scanEnded);

    // Any other command first ends sync mode, so it finds the editor as
    // usual (its menu twins do the same, see buildMenus). Save writes the
    // timed lines and Minimize hides the window: the timing goes on.
    for (QPushButton* button : commandButtons())
        if (button != saveButton && button != minimizeButton)
            connect(button, &QPushButton::pressed, sync_.get(), &SyncMode::leave);
    connect(sync_.get(), &SyncMode::modeChanged, this, [this](bool on) {
        if (!on)
            syncEnded_.start();
    });
    connect(sync_.get(), &SyncMode::notice, this,
            [this](SyncMode::Notice notice) { showSyncNotice(int(notice)); });
    connect(autoCheckButton, &QPushButton::pressed, sync_.get(), &SyncMode::leave);
    connect(transport_.get(), &player::Transport::stateChanged, this,
            &EditorWindow::showSongCommands);
    connect(transport_.get(), &player::Transport::speedChanged, this,
            &EditorWindow::showSongCommands);
    textBox->installEventFilter(this);
    textBox->viewport()->installEventFilter(this);
    syncLabel->installEventFilter(this);
}

void EditorWindow::showSyncNotice(int notice)
{
    using localisation::SongCaption;
    SongCaption caption = SongCaption::SongEndedNote;
    switch (SyncMode::Notice(notice)) {
    case SyncMode::Notice::SongEnded:
        caption = SongCaption::SongEndedNote;
        break;
    case SyncMode::Notice::SongNotPlaying:
        caption = SongCaption::SongNotPlayingNote;
        break;
    case SyncMode::Notice::AllLinesTimed:
        caption = SongCaption::AllLinesTimedNote;
        break;
    }
    // A word to the user, in the messages' language.
    const auto language =
        localisation::messageLanguage(services.settings) == localisation::MessageLanguage::Italian
            ? localisation::CatalogueLanguage::Italian
            : localisation::CatalogueLanguage::English;
    showNote(localisation::songCaption(caption, language));
}

void EditorWindow::showNote(const QString& text)
{
    statusBar->showNote(text);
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
    showSongCommands();
    {
        // The toggle shows whether AutoCheck runs; a click changes the job,
        // and the job changes what the toggle shows.
        const QSignalBlocker quiet(autoCheckButton);
        autoCheckButton->setChecked(state_.job == editor::Job::AutoCheck
                                    || state_.job == editor::Job::AutoCheckResult);
    }
    hundredthsAction->setChecked(state_.tagPrecision == lrc::TagPrecision::Hundredths);
}

void EditorWindow::setTagPrecision(bool hundredths)
{
    state_.tagPrecision = hundredths ? lrc::TagPrecision::Hundredths : lrc::TagPrecision::Seconds;
    // A store that cannot keep it leaves the setting for this run only.
    editor::storeTagPrecision(services.settings, state_.tagPrecision);
    showSongCaptions(); // the nudges name their step
    showState();
}

void EditorWindow::showSongCaptions()
{
    using localisation::SongCaption;
    const auto language = localisation::catalogueLanguage(services.locale);
    const auto step = state_.tagPrecision == lrc::TagPrecision::Hundredths
                          ? localisation::NudgeStep::Tenth
                          : localisation::NudgeStep::Second;
    const auto song = [&](SongCaption caption) {
        return localisation::songCaption(caption, language, step);
    };
    // An item's keys stay: its text shows them in the captions' language.
    for (QAction* item : findChildren<QAction*>()) {
        if (const QVariant caption = item->property(localisation::SongCaptionProperty);
            caption.isValid())
            item->setText(editor::songItemText(SongCaption(caption.toInt()), item->shortcuts(),
                                               language, step));
    }
    syncKeysMenu->setTitle(song(SongCaption::SyncKeysMenu));
    setSyncSign(song(SongCaption::SyncSign));
    playButton->setToolTip(song(SongCaption::PlayTip));
    pauseButton->setToolTip(song(SongCaption::PauseTip));
    positionSlider->setToolTip(song(SongCaption::SliderTip));
    syncLabel->setToolTip(song(SongCaption::SyncSignTip));
}

void EditorWindow::setSyncSign(const QString& sign)
{
    syncSign_ = sign;
    // Wide enough for any speed, so the strip does not shift as it changes.
    syncLabel->setMinimumWidth(
        syncLabel->fontMetrics().horizontalAdvance(sign + QStringLiteral(" 100 %")) + 12);
    showSongCommands();
}

editor::SongCommandStates EditorWindow::songCommandStates() const
{
    const editor::SongFacts facts{
        .editorFree = state_.enabled[Control::TextBox] && state_.job == editor::Job::None
                      && !state_.demonstrationRunning && !textBox->isLoading(),
        .syncMode = state_.syncMode,
        .attachEnabled = state_.enabled[Control::AttachItem],
    };
    return editor::songCommandStates(transport_->status(), facts);
}

void EditorWindow::showSongCommands()
{
    if (!sync_)
        return; // still being built
    const editor::SongCommandStates on = songCommandStates();
    const auto& items = editor::songItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        songItemActions_[i]->setEnabled(on[items[i].command]
                                        && (state_.syncMode || !items[i].syncKey));

    // The sign stands beside the position while a song is attached: grey
    // while sync mode is off, lit while it is on; a click turns it on or
    // off, and its tooltip lists the keys.
    const int speed = transport_->speed();
    QString sign = syncSign_;
    if (speed != 100)
        sign += QStringLiteral(" %1 %").arg(speed);
    syncLabel->setText(sign);
    syncLabel->setVisible(transport_->hasAudio() || speed != 100);
    if (syncLabel->property("on") != QVariant(state_.syncMode)) {
        syncLabel->setProperty("on", state_.syncMode);
        syncLabel->setStyleSheet(state_.syncMode ? QStringLiteral("QLabel { background: #c8e0ff; }")
                                                 : QStringLiteral("QLabel { color: #808080; }"));
    }
}

void EditorWindow::runSongCommand(editor::SongCommand command)
{
    using editor::SongCommand;
    if (!songCommandStates()[command])
        return;
    switch (command) {
    case SongCommand::PlayPause:
        transport_->playPause();
        break;
    case SongCommand::Back:
        transport_->skip(-SkipMs);
        break;
    case SongCommand::Forward:
        transport_->skip(SkipMs);
        break;
    case SongCommand::SyncMode:
        sync_->toggle();
        break;
    case SongCommand::Finish:
        sync_->leave();
        finish_->Finish();
        break;
    case SongCommand::AnotherSong:
        attach_->AttachToAnotherSong();
        break;
    case SongCommand::Stamp:
        sync_->stamp();
        break;
    case SongCommand::PreviousLine:
        sync_->moveLine(-1);
        break;
    case SongCommand::NextLine:
        sync_->moveLine(1);
        break;
    case SongCommand::TagEarlier:
        sync_->nudge(-1);
        break;
    case SongCommand::TagLater:
        sync_->nudge(1);
        break;
    case SongCommand::Replay:
        sync_->replay();
        break;
    case SongCommand::Speed:
        transport_->setSpeed(editor::nextSpeed(transport_->speed()));
        break;
    case SongCommand::UndoStamp:
        sync_->undoStamp();
        break;
    }
}

int EditorWindow::songItemForKey(const QKeyEvent* event) const
{
    // The sync-mode keys type into the text box outside sync mode.
    const auto& items = editor::songItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if ((state_.syncMode || !items[i].syncKey)
            && editor::isKeyOf(songItemActions_[i]->shortcuts(), event->key(), event->modifiers(),
                               items[i].syncKey))
            return int(i);
    return -1;
}

bool EditorWindow::songKey(QKeyEvent* event)
{
    const int item = songItemForKey(event);
    if (item < 0)
        return false;
    if (event->key() == Qt::Key_Escape && state_.syncMode)
        escapeLeftSync_.start();
    // A key held down repeats only the moves: one stamp, one toggle.
    const editor::SongCommand command = editor::songItems()[std::size_t(item)].command;
    const bool held = keyRepeats_.press(event->key(), event->timestamp(), event->isAutoRepeat());
    if (!held || editor::repeatsWhileHeld(command)) {
        // The key is taken even when its command is off now; the action
        // runs only when it is on.
        showSongCommands();
        songItemActions_[std::size_t(item)]->trigger();
    }
    event->accept();
    return true;
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == syncLabel && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        runSongCommand(editor::SongCommand::SyncMode);
        return true;
    }
    if (watched == textBox->viewport()
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        // A file dropped on the text opens, as anywhere on the window.
        auto* drop = static_cast<QDropEvent*>(event);
        if (!droppedFile(drop->mimeData()).isEmpty()) {
            if (event->type() == QEvent::DragEnter)
                dragEnterEvent(static_cast<QDragEnterEvent*>(event));
            else
                dropEvent(drop);
            return true;
        }
    }
    if (watched == textBox && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        keyRepeats_.release(key->key(), key->timestamp(), key->isAutoRepeat());
    }
    if (watched == textBox && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (songKey(key))
            return true;
        if (stampKeyAfterSync(key))
            return true;
        // Sync mode keeps the keyboard in the text box: a Tab to the
        // buttons would make the next Space a click on one of them.
        if (state_.syncMode && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool EditorWindow::stampKeyAfterSync(const QKeyEvent* event) const
{
    return !state_.syncMode && isStampKey(event->key()) && syncEnded_.isValid()
           && syncEnded_.elapsed() < StampKeysAfterSyncMs;
}

QString EditorWindow::droppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return path.endsWith(u".lrc") || path.endsWith(u".txt") ? path : QString();
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (state_.enabled[Control::Open] && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty() || !state_.enabled[Control::Open])
        return;
    event->acceptProposedAction();
    sync_->leave();
    documents_->openDroppedFile(path);
}

void EditorWindow::setLoadBarMax(int max)
{
    loadBar->setMaximum(max);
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

void EditorWindow::replaceLyricText(const QString& text)
{
    textBox->replaceLyricText(text);
}

void EditorWindow::stepAside(editor::SideWindow window)
{
    sync_->leave();
    // The test player plays the song itself: the editor's own would drown it.
    if (window == editor::SideWindow::TestPlayer)
        transport_->pause();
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

std::array<std::pair<QAction*, QPushButton*>, 11> EditorWindow::menuButtons() const
{
    return {{{newAction, newButton},
             {openAction, openButton},
             {saveAction, saveButton},
             {clearAction, clearButton},
             {attachAction, attachButton},
             {recognizeAction, recognizeButton},
             {transferAction, transferButton},
             {testAction, testButton},
             {minimizeAction, minimizeButton},
             {infoAction, infoButton},
             {exitAction, exitButton}}};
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
    // The song's keys reach the window from any control that does not take
    // them; in sync mode Escape only ends the mode.
    if (songKey(event))
        return;
    // Exit is the window's cancel button, for a fresh press only: Escape
    // held down to leave sync mode must not go on to close the program. Not
    // every desktop marks a held key's repeats, so an Escape that follows
    // the one that left sync mode within a moment counts as held too.
    const bool escapeHeld =
        event->key() == Qt::Key_Escape
        && keyRepeats_.press(event->key(), event->timestamp(), event->isAutoRepeat());
    if (event->key() == Qt::Key_Escape
        && (escapeHeld
            || (escapeLeftSync_.isValid() && escapeLeftSync_.elapsed() < EscapeHeldMs))) {
        escapeLeftSync_.start();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (state_.enabled[Control::Exit])
            exitButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EditorWindow::keyReleaseEvent(QKeyEvent* event)
{
    keyRepeats_.release(event->key(), event->timestamp(), event->isAutoRepeat());
    QWidget::keyReleaseEvent(event);
}
