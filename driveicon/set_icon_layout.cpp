// The controls of SET_ICON and where they sit: the drive list across the
// top, the commands in a column below it, the status picture beside them.
#include "driveicon/pictures.h"
#include "driveicon/set_icon.h"
#include "platform/drivelist.h"

#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace driveicon {

namespace {

// Wraps widgets::commandButton with a 200 by 32 minimum and a policy that lets the button widen
// but never grow taller, so each command stretches to the width of its column.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip)
{
    auto* button = widgets::commandButton(parent, name, caption, tip);
    button->setMinimumSize(200, 32);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

// Builds every child with this window as its parent and fills the public control pointers, which
// stay null until this has run.
void SET_ICON::buildControls()
{
    setObjectName(QStringLiteral("SET_ICON"));
    setWindowTitle(QStringLiteral("Setup Icon"));
    setWindowIcon(penmarkIcon());

    PenDrive = new platform::DriveList(services_.drives, this);
    PenDrive->setObjectName(QStringLiteral("PenDrive"));
    PenDrive->setToolTip(QStringLiteral("Select Pen Drive"));
    PenDrive->setMinimumWidth(300);

    Command2 = makeButton(this, "Command2", QStringLiteral("Open ICO icon file"),
                          QStringLiteral("Open ICO file"));
    Command1 = makeButton(this, "Command1", QStringLiteral("Transfer to Pen Drive"),
                          QStringLiteral("Transfer to Pen Drive"));
    Command4 = makeButton(this, "Command4", QStringLiteral("Remove icon"),
                          QStringLiteral("Remove Pen Drive icon"));
    Command3 =
        makeButton(this, "Command3", QStringLiteral("Exit"), QStringLiteral("Exit to Windows"));

    // The pictures are made for the screen's device pixel ratio, read once here.
    const qreal ratio = devicePixelRatioF();
    Image1 = widgets::statusPicture(this, "Image1", trafficLightPicture(Light::Green, ratio));
    Image2 = widgets::statusPicture(this, "Image2", trafficLightPicture(Light::Red, ratio));
    Image1->hide();
    Image2->hide();
    // Image1 must exist before this line: the picture on show starts as the idle green lamp.
    Image3 = widgets::statusPicture(this, "Image3", Image1->pixmap());
    Image3->setFrameShape(QFrame::StyledPanel);
    Image3->setFrameShadow(QFrame::Sunken);
    // The 24 by 20 added to the lamp's size leaves room around it for the sunken frame.
    Image3->setFixedSize(TrafficLightSize + QSize(24, 20));

    auto* commands = new QVBoxLayout;
    commands->setSpacing(8);
    commands->addWidget(Command2);
    commands->addWidget(Command1);
    commands->addWidget(Command4);
    // The stretch pushes Exit to the bottom of the column, apart from the three working commands.
    commands->addStretch(1);
    commands->addWidget(Command3);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(14);
    lower->addLayout(commands, 1);
    // Stretch 1 against 0 gives any spare width to the commands; the picture keeps its fixed size,
    // centred on the column's height.
    lower->addWidget(Image3, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    layout->addWidget(PenDrive);
    layout->addLayout(lower);

    // Fixing the window at its size hint only works once every widget is in the layout; after this
    // the window cannot be resized.
    setFixedSize(sizeHint());
}

} // namespace driveicon
