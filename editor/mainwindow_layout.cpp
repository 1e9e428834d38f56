// Builds the editor window's controls. Their enabled states come from the
// window's state (EditorWindow::showState).

#include "editor/mainwindow.h"
#include "editor/pictures.h"
#include "editor/song/syncmode.h"
#include "editor/statusbar.h"
#include "editor/textbox/lyricedit.h"
#include "localisation/catalogue.h"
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

using localisation::Caption;
using localisation::englishText;

namespace {

// Sets the object name that tests and the other windows use to find a control, and returns the
// same pointer so a control can be created and named in one expression.
template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A command-column button. Qt::TabFocus lets the button take focus only from the keyboard, so
// clicking it leaves focus where it was, for example in the text box.
QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption,
                           const QString& tip)
{
    auto* button = widgets::commandButton(parent, name, caption, tip);
    button->setFocusPolicy(Qt::TabFocus);
    button->setMinimumHeight(28);
    return button;
}

// A transport button: an 18 by 18 icon in a fixed 28 by 28 square, flat until hovered. It starts
// disabled and stays so until other code enables it.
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
    // A range of 0 to 0, with the slider disabled, means there is no audio position to show yet.
    // With a song attached the range counts whole seconds.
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
    // The song captions are built in English here. showSongCaptions later gives the song commands
    // their captions in the desktop's language.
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
    // Hidden at first. The header describes the sign as shown only while a song is attached.
    syncLabel->hide();
    // Stores the starting word for sync mode in syncSign_ through the same setter that later
    // caption changes use.
    setSyncSign(songText(localisation::SongCaption::SyncSign));
    playButton = pictureButton(this, "playButton", pictures::Transport::Play,
                               songText(localisation::SongCaption::PlayTip));
    pauseButton = pictureButton(this, "pauseButton", pictures::Transport::Pause,
                                songText(localisation::SongCaption::PauseTip));
    stopButton =
        pictureButton(this, "stopButton", pictures::Transport::Stop, QStringLiteral("Stop"));
    makerLabel =
        named(new QLabel(QStringLiteral(" Dravik© Software Development "), this), "makerLabel");
    makerLabel->setToolTip(englishText(Caption::MakerTooltip));
    makerLabel->setFrameShape(QFrame::Panel);
    makerLabel->setFrameShadow(QFrame::Raised);

    // Only the slider has a stretch factor, so it takes all the spare width of the top row. The
    // label and the buttons keep their own sizes.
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
    // Both scroll bars stay visible even when the text fits, so the text area keeps the same size.
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Command column, top to bottom.
    newButton = commandButton(this, "newButton", englishText(Caption::New),
                              QStringLiteral("Create new KaraOKe file"));
    openButton = commandButton(this, "openButton", englishText(Caption::Open),
                               QStringLiteral("Open a KaraOKe file"));
    saveButton = commandButton(this, "saveButton", englishText(Caption::Save),
                               QStringLiteral("Save the KaraOKe file with the text by side"));
    clearButton = commandButton(this, "clearButton", englishText(Caption::Clear),
                                QStringLiteral("Reset all"));
    autoCheckButton = commandButton(this, "autoCheckButton", QStringLiteral("LRC AutoCheck"),
                                    QStringLiteral("LRC Automatic Verifier"));
    // The only checkable button in the column. This is why commandButtons() leaves it out and
    // showState sets its checked state as "the toggle".
    autoCheckButton->setCheckable(true);
    attachButton = commandButton(this, "attachButton", englishText(Caption::Attach),
                                 QStringLiteral("Attach LRC KaraOKe file to MP3-WMA file"));
    recognizeButton = commandButton(this, "recognizeButton", englishText(Caption::Recognize),
                                    QStringLiteral("Recognize the lyrics"));
    transferButton =
        commandButton(this, "transferButton", englishText(Caption::Transfer),
                      QStringLiteral("Transfer MP3-WMA and LRC file to MP3-WMA Pen Drive"));
    testButton = commandButton(this, "testButton", englishText(Caption::Test),
                               QStringLiteral("Test LRC file"));
    languageButton = commandButton(this, "languageButton", englishText(Caption::Language),
                                   QStringLiteral("Change Language"));
    minimizeButton = commandButton(this, "minimizeButton", englishText(Caption::Minimize),
                                   QStringLiteral("Minimize this window to Tray"));
    infoButton = commandButton(this, "infoButton", englishText(Caption::Info),
                               QStringLiteral("About this software"));
    exitButton = commandButton(this, "exitButton", englishText(Caption::Exit),
                               QStringLiteral("Exit to Windows"));
    emblem = named(new AnimatedEmblem(services.timers, this), "emblem");
    emblem->setFixedSize(41, 41);

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    // The list order is the top-to-bottom order of the column. The stretch added next pushes the
    // emblem to the bottom right under the last button.
    for (QPushButton* b : {newButton, openButton, saveButton, clearButton, autoCheckButton,
                           attachButton, recognizeButton, transferButton, testButton,
                           languageButton, minimizeButton, infoButton, exitButton})
        column->addWidget(b);
    column->addStretch(1);
    column->addWidget(emblem, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    middle->addWidget(textBox, 1);
    // A fixed 150-pixel holder keeps the column's width constant, so the text box, with stretch 1,
    // gets every remaining pixel of the middle row.
    auto* columnHolder = new QWidget(this);
    columnHolder->setObjectName(QStringLiteral("CommandColumn"));
    columnHolder->setFixedWidth(150);
    column->setContentsMargins(0, 0, 0, 0);
    columnHolder->setLayout(column);
    middle->addWidget(columnHolder);

    // Bottom.
    loadBar = named(new ProgressBar(this), "loadBar");
    loadBar->setFixedHeight(14);
    // A starting maximum of 10. setLoadBarMax can change it while AutoCheck or Recognize Text
    // runs.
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

    // The window cannot be resized. The layouts above share out exactly 665 by 580 pixels.
    setFixedSize(665, 580);
}

void EditorWindow::buildMenus()
{
    fileMenu = named(new QMenu(QStringLiteral("File"), this), "fileMenu");
    // Each call appends to fileMenu, so the order of the calls below is the order of the menu's
    // items.
    auto item = [this](const char* name, const QString& caption) {
        QAction* action = fileMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    newAction = item("newAction", englishText(Caption::NewItem));
    openAction = item("openAction", englishText(Caption::OpenItem));
    saveAction = item("saveAction", englishText(Caption::SaveItem));
    clearAction = item("clearAction", englishText(Caption::ClearItem));
    fileMenu->addSeparator();
    attachAction = item("attachAction", englishText(Caption::AttachItem));
    recognizeAction = item("recognizeAction", englishText(Caption::RecognizeItem));
    // This call must come after recognizeAction exists, because buildSongMenu inserts AnotherSong
    // just before it. The song items also end up after Recognize and before the Transfer group.
    buildSongMenu();
    fileMenu->addSeparator();
    transferAction = item("transferAction", englishText(Caption::TransferItem));
    testAction = item("testAction", englishText(Caption::TestItem));
    fileMenu->addSeparator();
    minimizeAction = item("minimizeAction", englishText(Caption::MinimizeItem));
    infoAction = item("infoAction", englishText(Caption::InfoItem));
    fileMenu->addSeparator();
    exitAction = item("exitAction", englishText(Caption::ExitItem));

    // A separate menu holding one item, used while the editor is minimised.
    restoreMenu = named(new QMenu(QStringLiteral("Restore"), this), "restoreMenu");
    restoreAction = restoreMenu->addAction(englishText(Caption::RestoreItem));
    restoreAction->setObjectName(QStringLiteral("restoreAction"));

    // Each of these items is its command's action, which its button runs
    // too (EditorWindow::connectCommands). An item and its button keep
    // enabled states of their own. Chosen from the menu, any of them ends
    // sync mode first; the buttons do that as they are pressed.
    for (const auto& [action, button] : menuButtons()) {
        // Adds the item to the button's action list. Clicking the button to run the action is
        // wired separately in connectCommands.
        button->addAction(action);
        connect(action, &QAction::triggered, this, [this] {
            // buttonRuns_ is set while a button runs its item, because the button already handled
            // sync mode when it was pressed. If sync_ does not exist yet, choosing the item does
            // nothing here.
            if (sync_ && !buttonRuns_)
                sync_->leave();
        });
    }
}

// Makes one QAction for each entry of songItems(), in that order, and places it either in the
// sync-keys submenu or in the File menu. The actions go to songItemActions_, which
// songItemForKey's indices refer to.
void EditorWindow::buildSongMenu()
{
    using editor::SongCommand;
    const auto english = localisation::CatalogueLanguage::English;
    syncKeysMenu =
        named(new QMenu(localisation::songCaption(localisation::SongCaption::SyncKeysMenu, english),
                        this),
              "syncKeysMenu");
    fileMenu->addSeparator();
    QList<QAction*> extras; // the text box's own menu offers the File menu's items too
    for (const editor::SongItem& item : editor::songItems()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(item.name));
        // These keys are not bound by Qt's shortcut map: songKey matches them against key events
        // itself.
        action->setShortcuts(item.keys);
        // The window's key handler runs these shortcuts (songKey), so that
        // the text box keeps its own keys outside sync mode and a held key
        // runs a stamp once: Qt's shortcut map must not take them first,
        // and it never does for a widget shortcut of a menu's item.
        action->setShortcutContext(Qt::WidgetShortcut);
        // The caption includes the shortcuts, so it must be built after setShortcuts.
        action->setText(editor::songItemText(item.caption, action->shortcuts(), english));
        // The caption id stored on the action lets a later caption change rebuild its text. The
        // data field holds the command for code that reads an action back.
        action->setProperty(localisation::SongCaptionProperty, int(item.caption));
        action->setData(int(item.command));
        connect(action, &QAction::triggered, this,
                [this, command = item.command] { runSongCommand(command); });
        songItemActions_.push_back(action);
        // Several items can run the same command, for example one in the File menu and one under
        // the sync keys. songActions keeps the first item met for each command, and every item
        // stays in songItemActions_.
        if (!songActions[std::size_t(item.command)])
            songActions[std::size_t(item.command)] = action;
        // Sync-key items go only into the submenu and not into extras. The text box's menu reaches
        // them through the submenu's own entry, added after the loop.
        if (item.syncKey) {
            syncKeysMenu->addAction(action);
            continue;
        }
        // AnotherSong is placed above Recognize. Every other item is appended after the separator
        // added at the start of this function.
        if (item.command == SongCommand::AnotherSong)
            fileMenu->insertAction(recognizeAction, action);
        else
            fileMenu->addAction(action);
        extras << action;
    }
    fileMenu->addMenu(syncKeysMenu);
    extras << syncKeysMenu->menuAction();
    // The setting that decides how stamps, nudges and AutoCheck write their
    // tags, with the File menu's items where a user looks for it.
    fileMenu->addSeparator();
    hundredthsAction = fileMenu->addAction(
        localisation::songCaption(localisation::SongCaption::HundredthsItem, english));
    hundredthsAction->setObjectName(QStringLiteral("hundredthsAction"));
    // Checkable, with no triggered connection here. What it does when chosen is wired elsewhere
    // (setTagPrecision).
    hundredthsAction->setCheckable(true);
    hundredthsAction->setProperty(localisation::SongCaptionProperty,
                                  int(localisation::SongCaption::HundredthsItem));
    extras << hundredthsAction;
    // textBox must already exist, so buildLayout has to run before buildMenus. The text box's menu
    // then shows the same QAction objects as the File menu, so their enabled states and captions
    // always match.
    textBox->setMenuExtras(extras);
}
