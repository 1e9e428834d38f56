// Builds the editor window's controls. Their enabled states come from the
// window's state (MAIN::showState).

#include "editor/lyricedit.h"
#include "editor/mainwindow.h"
#include "editor/pictures.h"
#include "editor/statusbar.h"
#include "widgets/controls.h"
#include "widgets/plasma.h"
#include "widgets/xpprogressbar.h"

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

void MAIN::buildLayout()
{
    // Transport strip.
    Slider1 = named(new QSlider(Qt::Horizontal, this), "Slider1");
    Slider1->setMinimum(0);
    Slider1->setMaximum(0);
    Slider1->setValue(0);
    Slider1->setEnabled(false);
    Label1 = named(new QLabel(QStringLiteral("00:00"), this), "Label1");
    Label1->setToolTip(QStringLiteral("Current position (MM:SS) of audio track"));
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumWidth(56);
    Image1 = pictureButton(this, "Image1", pictures::Transport::Play, QStringLiteral("Play"));
    Image2 = pictureButton(this, "Image2", pictures::Transport::Pause, QStringLiteral("Pause"));
    Image3 = pictureButton(this, "Image3", pictures::Transport::Stop, QStringLiteral("Stop"));
    Label2 = named(new QLabel(QStringLiteral(" Dravik© Software Development "), this), "Label2");
    Label2->setToolTip(QStringLiteral("We are the one that you looking for"));
    Label2->setFrameShape(QFrame::Panel);
    Label2->setFrameShadow(QFrame::Raised);

    auto* transport = new QHBoxLayout;
    transport->setSpacing(4);
    transport->addWidget(Slider1, 1);
    transport->addWidget(Label1);
    transport->addWidget(Image1);
    transport->addWidget(Image2);
    transport->addWidget(Image3);
    transport->addSpacing(8);
    transport->addWidget(Label2);

    // Editor.
    Text1 = named(new LyricEdit(this), "Text1");
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Command column, top to bottom.
    Command4 = commandButton(this, "Command4", QStringLiteral("New"),
                             QStringLiteral("Create new KaraOKe file"));
    Command2 = commandButton(this, "Command2", QStringLiteral("Open"),
                             QStringLiteral("Open a KaraOKe file"));
    Command1 = commandButton(this, "Command1", QStringLiteral("Save"),
                             QStringLiteral("Save the KaraOKe file with the text by side"));
    Command8 =
        commandButton(this, "Command8", QStringLiteral("Clear"), QStringLiteral("Reset all"));
    Check1 = commandButton(this, "Check1", QStringLiteral("LRC AutoCheck"),
                           QStringLiteral("LRC Automatic Verifier"));
    Check1->setCheckable(true);
    Command5 = commandButton(this, "Command5", QStringLiteral("Attach to MP3-WMA"),
                             QStringLiteral("Attach LRC KaraOKe file to MP3-WMA file"));
    Command10 = commandButton(this, "Command10", QStringLiteral("Recognize Text"),
                              QStringLiteral("Recognize the lyrics"));
    Command6 = commandButton(this, "Command6", QStringLiteral("Transfer to Pen Drive"),
                             QStringLiteral("Transfer MP3-WMA and LRC file to MP3-WMA Pen Drive"));
    Command9 =
        commandButton(this, "Command9", QStringLiteral("Test"), QStringLiteral("Test LRC file"));
    Command12 = commandButton(this, "Command12", QStringLiteral("Language"),
                              QStringLiteral("Change Language"));
    Command11 = commandButton(this, "Command11", QStringLiteral("Minimize"),
                              QStringLiteral("Minimize this window to Tray"));
    Command7 = commandButton(this, "Command7", QStringLiteral("Info"),
                             QStringLiteral("About this software"));
    Command3 =
        commandButton(this, "Command3", QStringLiteral("Exit"), QStringLiteral("Exit to Windows"));
    Plasma1 = named(new Plasma(this), "Plasma1");
    Plasma1->setFixedSize(41, 41);

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    for (QPushButton* b : {Command4, Command2, Command1, Command8, Check1, Command5, Command10,
                           Command6, Command9, Command12, Command11, Command7, Command3})
        column->addWidget(b);
    column->addStretch(1);
    column->addWidget(Plasma1, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    middle->addWidget(Text1, 1);
    auto* columnHolder = new QWidget(this);
    columnHolder->setObjectName(QStringLiteral("CommandColumn"));
    columnHolder->setFixedWidth(150);
    column->setContentsMargins(0, 0, 0, 0);
    columnHolder->setLayout(column);
    middle->addWidget(columnHolder);

    // Bottom.
    LoadBar = named(new Xp_ProgressBar(this), "LoadBar");
    LoadBar->setFixedHeight(14);
    LoadBar->setMax(10);
    LoadBar->setStyle(1);
    LoadBar->setProgressLook(1);
    StatusBar1 = named(new StatusBar(services.clock, services.capsLock, this), "StatusBar1");

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 2);
    root->setSpacing(4);
    root->addLayout(transport);
    root->addLayout(middle, 1);
    root->addWidget(LoadBar);
    root->addWidget(StatusBar1);

    setFixedSize(665, 580);
}

void MAIN::buildMenus()
{
    mPopupMenu = named(new QMenu(QStringLiteral("File"), this), "mPopupMenu");
    auto item = [this](const char* name, const QString& caption) {
        QAction* action = mPopupMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    newLRC = item("newLRC", QStringLiteral("&New"));
    openLRC = item("openLRC", QStringLiteral("&Open"));
    saveLRC = item("saveLRC", QStringLiteral("&Save"));
    clearLRC = item("clearLRC", QStringLiteral("&Clear"));
    mPopupMenu->addSeparator();
    attLRC = item("attLRC", QStringLiteral("Attach to &MP3-WMA"));
    recLRC = item("recLRC", QStringLiteral("&Recognize Text"));
    mPopupMenu->addSeparator();
    transferLRC = item("transferLRC", QStringLiteral("Transfer to &Pen Drive"));
    testLRC = item("testLRC", QStringLiteral("&Test"));
    mPopupMenu->addSeparator();
    min_win = item("min_win", QStringLiteral("M&inimize"));
    infoLRC = item("infoLRC", QStringLiteral("&?"));
    mPopupMenu->addSeparator();
    exitLRC = item("exitLRC", QStringLiteral("&Exit"));

    rest_menu = named(new QMenu(QStringLiteral("Restore"), this), "rest_menu");
    restwin = rest_menu->addAction(QStringLiteral("&Restore window"));
    restwin->setObjectName(QStringLiteral("restwin"));

    // A menu item only forwards to its button's operation; its enabled
    // state is kept separately from the button's.
    const std::pair<QAction*, QPushButton*> twins[] = {
        {newLRC, Command4},   {openLRC, Command2}, {saveLRC, Command1},     {clearLRC, Command8},
        {attLRC, Command5},   {recLRC, Command10}, {transferLRC, Command6}, {testLRC, Command9},
        {min_win, Command11}, {infoLRC, Command7}, {exitLRC, Command3},
    };
    for (const auto& [action, button] : twins)
        connect(action, &QAction::triggered, button, &QPushButton::clicked);
}
