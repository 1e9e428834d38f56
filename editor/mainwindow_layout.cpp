// Builds the editor window's controls. Their enabled states come from the
// window's state (EditorWindow::showState).

#include "editor/lyricedit.h"
#include "editor/mainwindow.h"
#include "editor/pictures.h"
#include "editor/statusbar.h"
#include "editor/syncmode.h"
#include "localisation/songcaptions.h"
#include "widgets/animatedemblem.h"
#include "widgets/controls.h"
#include "widgets/progressbar.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption,
                           const QString& tip)
{
    auto* button = widgets::commandButton(parent, name, caption, tip);
    button->setFocusPolicy(Qt::TabFocus);
    button->setMinimumHeight(28);
    return button;
}

QToolButton* pictureButton(QWidget* parent, const char* name, pictures::Transport picture,
                           const QString& tip)
{
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(pictures::transportIcon(picture));
    button->setIconSize(QSize(18, 18));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setEnabled(false);
    button->setFixedSize(28, 28);
    return button;
}

} // namespace

void EditorWindow::buildLayout()
{
    // Transport strip.
    positionSlider = named(new QSlider(Qt::Horizontal, this), "positionSlider");
    positionSlider->setMinimum(0);
    positionSlider->setMaximum(0);
    positionSlider->setValue(0);
    positionSlider->setEnabled(false);
    positionLabel = named(new QLabel(QStringLiteral("00:00"), this), "positionLabel");
    positionLabel->setToolTip(QStringLiteral("Current position (MM:SS) of audio track"));
    positionLabel->setFrameShape(QFrame::Panel);
    positionLabel->setFrameShadow(QFrame::Sunken);
    positionLabel->setAlignment(Qt::AlignCenter);
    positionLabel->setMinimumWidth(56);
    const auto songText = [](localisation::SongCaption caption) {
        return localisation::songCaption(caption, localisation::CatalogueLanguage::English);
    };
    positionSlider->setToolTip(songText(localisation::SongCaption::SliderTip));
    syncLabel = named(new QLabel(this), "syncLabel");
    syncLabel->setToolTip(songText(localisation::SongCaption::SyncSignTip));
    syncLabel->setFrameShape(QFrame::Panel);
    syncLabel->setFrameShadow(QFrame::Sunken);
    syncLabel->setAlignment(Qt::AlignCenter);
    syncLabel->setCursor(Qt::PointingHandCursor);
    syncLabel->hide();
    setSyncSign(songText(localisation::SongCaption::SyncSign));
    playButton = pictureButton(this, "playButton", pictures::Transport::Play,
                               songText(localisation::SongCaption::PlayTip));
    pauseButton = pictureButton(this, "pauseButton", pictures::Transport::Pause,
                                songText(localisation::SongCaption::PauseTip));
    stopButton =
        pictureButton(this, "stopButton", pictures::Transport::Stop, QStringLiteral("Stop"));
    makerLabel =
        named(new QLabel(QStringLiteral(" Dravik© Software Development "), this), "makerLabel");
    makerLabel->setToolTip(QStringLiteral("We are the one that you looking for"));
    makerLabel->setFrameShape(QFrame::Panel);
    makerLabel->setFrameShadow(QFrame::Raised);

    auto* transport = new QHBoxLayout;
    transport->setSpacing(4);
    transport->addWidget(positionSlider, 1);
    transport->addWidget(positionLabel);
    transport->addWidget(syncLabel);
    transport->addWidget(playButton);
    transport->addWidget(pauseButton);
    transport->addWidget(stopButton);
    transport->addSpacing(8);
    transport->addWidget(makerLabel);

    // Editor.
    textBox = named(new LyricEdit(services.timers, this), "textBox");
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Command column, top to bottom.
    newButton = commandButton(this, "newButton", QStringLiteral("New"),
                              QStringLiteral("Create new KaraOKe file"));
    openButton = commandButton(this, "openButton", QStringLiteral("Open"),
                               QStringLiteral("Open a KaraOKe file"));
    saveButton = commandButton(this, "saveButton", QStringLiteral("Save"),
                               QStringLiteral("Save the KaraOKe file with the text by side"));
    clearButton =
        commandButton(this, "clearButton", QStringLiteral("Clear"), QStringLiteral("Reset all"));
    autoCheckButton = commandButton(this, "autoCheckButton", QStringLiteral("LRC AutoCheck"),
                                    QStringLiteral("LRC Automatic Verifier"));
    autoCheckButton->setCheckable(true);
    attachButton = commandButton(this, "attachButton", QStringLiteral("Attach to MP3-WMA"),
                                 QStringLiteral("Attach LRC KaraOKe file to MP3-WMA file"));
    recognizeButton = commandButton(this, "recognizeButton", QStringLiteral("Recognize Text"),
                                    QStringLiteral("Recognize the lyrics"));
    transferButton =
        commandButton(this, "transferButton", QStringLiteral("Transfer to Pen Drive"),
                      QStringLiteral("Transfer MP3-WMA and LRC file to MP3-WMA Pen Drive"));
    testButton =
        commandButton(this, "testButton", QStringLiteral("Test"), QStringLiteral("Test LRC file"));
    languageButton = commandButton(this, "languageButton", QStringLiteral("Language"),
                                   QStringLiteral("Change Language"));
    minimizeButton = commandButton(this, "minimizeButton", QStringLiteral("Minimize"),
                                   QStringLiteral("Minimize this window to Tray"));
    infoButton = commandButton(this, "infoButton", QStringLiteral("Info"),
                               QStringLiteral("About this software"));
    exitButton = commandButton(this, "exitButton", QStringLiteral("Exit"),
                               QStringLiteral("Exit to Windows"));
    emblem = named(new AnimatedEmblem(services.timers, this), "emblem");
    emblem->setFixedSize(41, 41);

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    for (QPushButton* b : {newButton, openButton, saveButton, clearButton, autoCheckButton,
                           attachButton, recognizeButton, transferButton, testButton,
                           languageButton, minimizeButton, infoButton, exitButton})
        column->addWidget(b);
    column->addStretch(1);
    column->addWidget(emblem, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    middle->addWidget(textBox, 1);
    auto* columnHolder = new QWidget(this);
    columnHolder->setObjectName(QStringLiteral("CommandColumn"));
    columnHolder->setFixedWidth(150);
    column->setContentsMargins(0, 0, 0, 0);
    columnHolder->setLayout(column);
    middle->addWidget(columnHolder);

    // Bottom.
    loadBar = named(new ProgressBar(this), "loadBar");
    loadBar->setFixedHeight(14);
    loadBar->setMaximum(10);
    loadBar->setFillStyle(1);
    loadBar->setProgressLook(1);
    statusBar =
        named(new StatusBar(services.clock, services.capsLock, services.timers, this), "statusBar");

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 2);
    root->setSpacing(4);
    root->addLayout(transport);
    root->addLayout(middle, 1);
    root->addWidget(loadBar);
    root->addWidget(statusBar);

    setFixedSize(665, 580);
}

void EditorWindow::buildMenus()
{
    fileMenu = named(new QMenu(QStringLiteral("File"), this), "fileMenu");
    auto item = [this](const char* name, const QString& caption) {
        QAction* action = fileMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    newAction = item("newAction", QStringLiteral("&New"));
    openAction = item("openAction", QStringLiteral("&Open"));
    saveAction = item("saveAction", QStringLiteral("&Save"));
    clearAction = item("clearAction", QStringLiteral("&Clear"));
    fileMenu->addSeparator();
    attachAction = item("attachAction", QStringLiteral("Attach to &MP3-WMA"));
    recognizeAction = item("recognizeAction", QStringLiteral("&Recognize Text"));
    buildSongMenu();
    fileMenu->addSeparator();
    transferAction = item("transferAction", QStringLiteral("Transfer to &Pen Drive"));
    testAction = item("testAction", QStringLiteral("&Test"));
    fileMenu->addSeparator();
    minimizeAction = item("minimizeAction", QStringLiteral("M&inimize"));
    infoAction = item("infoAction", QStringLiteral("&?"));
    fileMenu->addSeparator();
    exitAction = item("exitAction", QStringLiteral("&Exit"));

    restoreMenu = named(new QMenu(QStringLiteral("Restore"), this), "restoreMenu");
    restoreAction = restoreMenu->addAction(QStringLiteral("&Restore window"));
    restoreAction->setObjectName(QStringLiteral("restoreAction"));

    // A menu item only forwards to its button's operation; its enabled
    // state is kept separately from the button's.
    const std::pair<QAction*, QPushButton*> twins[] = {
        {newAction, newButton},           {openAction, openButton},
        {saveAction, saveButton},         {clearAction, clearButton},
        {attachAction, attachButton},     {recognizeAction, recognizeButton},
        {transferAction, transferButton}, {testAction, testButton},
        {minimizeAction, minimizeButton}, {infoAction, infoButton},
        {exitAction, exitButton},
    };
    for (const auto& [action, button] : twins) {
        // Any command ends sync mode first, as its button does.
        connect(action, &QAction::triggered, this, [this] {
            if (sync_)
                sync_->leave();
        });
        connect(action, &QAction::triggered, button, &QPushButton::clicked);
    }
}

void EditorWindow::buildSongMenu()
{
    using editor::SongCommand;
    using localisation::SongCaption;
    const auto english = [](SongCaption caption) {
        return localisation::songCaption(caption, localisation::CatalogueLanguage::English);
    };
    const auto song = [&](SongCommand command, const char* name, SongCaption caption) {
        auto* action = new QAction(english(caption), this);
        action->setObjectName(QString::fromLatin1(name));
        action->setProperty(localisation::SongCaptionProperty, int(caption));
        songActions[std::size_t(command)] = action;
        return action;
    };
    QAction* anotherSong =
        song(SongCommand::AnotherSong, "anotherSongAction", SongCaption::AnotherSongItem);
    fileMenu->insertAction(recognizeAction, anotherSong);
    fileMenu->addSeparator();
    fileMenu->addAction(
        song(SongCommand::PlayPause, "playPauseAction", SongCaption::PlayPauseItem));
    fileMenu->addAction(song(SongCommand::Back, "backAction", SongCaption::BackItem));
    fileMenu->addAction(song(SongCommand::Forward, "forwardAction", SongCaption::ForwardItem));
    fileMenu->addAction(song(SongCommand::SyncMode, "syncModeAction", SongCaption::SyncModeItem));
    fileMenu->addAction(song(SongCommand::Finish, "finishAction", SongCaption::FinishItem));

    syncKeysMenu = named(new QMenu(english(SongCaption::SyncKeysMenu), this), "syncKeysMenu");
    // Twins of the transport's items and of F8, under the keys they have
    // in sync mode.
    const auto twin = [&](SongCommand command, const char* name, SongCaption caption) {
        QAction* action = syncKeysMenu->addAction(english(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setProperty(localisation::SongCaptionProperty, int(caption));
        action->setData(int(command));
        connect(action, &QAction::triggered, this, [this, command] { runSongCommand(command); });
    };
    syncKeysMenu->addAction(song(SongCommand::Stamp, "stampAction", SongCaption::StampItem));
    syncKeysMenu->addAction(
        song(SongCommand::PreviousLine, "previousLineAction", SongCaption::PreviousLineItem));
    syncKeysMenu->addAction(
        song(SongCommand::NextLine, "nextLineAction", SongCaption::NextLineItem));
    syncKeysMenu->addAction(
        song(SongCommand::TagEarlier, "tagEarlierAction", SongCaption::TagEarlierItem));
    syncKeysMenu->addAction(
        song(SongCommand::TagLater, "tagLaterAction", SongCaption::TagLaterItem));
    twin(SongCommand::Back, "syncBackAction", SongCaption::SyncBackItem);
    twin(SongCommand::Forward, "syncForwardAction", SongCaption::SyncForwardItem);
    twin(SongCommand::PlayPause, "syncPlayPauseAction", SongCaption::SyncPlayPauseItem);
    syncKeysMenu->addAction(song(SongCommand::Replay, "replayAction", SongCaption::ReplayItem));
    syncKeysMenu->addAction(song(SongCommand::Speed, "speedAction", SongCaption::SpeedItem));
    syncKeysMenu->addAction(
        song(SongCommand::UndoStamp, "undoStampAction", SongCaption::UndoStampItem));
    twin(SongCommand::SyncMode, "leaveSyncAction", SongCaption::LeaveSyncItem);
    fileMenu->addMenu(syncKeysMenu);

    // The text box's own menu offers them too.
    QList<QAction*> extras{anotherSong};
    for (SongCommand command : {SongCommand::PlayPause, SongCommand::Back, SongCommand::Forward,
                                SongCommand::SyncMode, SongCommand::Finish})
        extras << songActions[std::size_t(command)];
    extras << syncKeysMenu->menuAction();
    textBox->setMenuExtras(extras);
}
