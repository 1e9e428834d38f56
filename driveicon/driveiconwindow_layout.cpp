// The controls of penmark's window and where they sit: the drive list across the
// top, the commands in a column below it, the status picture beside them.
#include "driveicon/driveiconwindow.h"
#include "platform/drives/drivelist.h"
#include "widgets/penmarklight.h"

#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace driveicon {

namespace {

// Every command button goes through here, so all four share one minimum size and fill the column's
// width while keeping a fixed height.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip)
{
    auto* button = widgets::commandButton(parent, name, caption, tip);
    button->setMinimumSize(200, 32);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

void DriveIconWindow::buildControls()
{
    setObjectName(QStringLiteral("DriveIconWindow"));
    setWindowTitle(QStringLiteral("Setup Icon"));
    setWindowIcon(penmarkIcon());

    driveList = new platform::DriveList(services_.drives, this);
    driveList->setObjectName(QStringLiteral("driveList"));
    driveList->setToolTip(QStringLiteral("Select Pen Drive"));
    driveList->setMinimumWidth(300);

    openButton = makeButton(this, "openButton", QStringLiteral("Open ICO icon file"),
                            QStringLiteral("Open ICO file"));
    transferButton = makeButton(this, "transferButton", QStringLiteral("Transfer to Pen Drive"),
                                QStringLiteral("Transfer to Pen Drive"));
    removeButton = makeButton(this, "removeButton", QStringLiteral("Remove icon"),
                              QStringLiteral("Remove Pen Drive icon"));
    exitButton =
        makeButton(this, "exitButton", QStringLiteral("Exit"), QStringLiteral("Exit to Windows"));

    // The lamps are drawn for the screen's pixel ratio when the controls are built, so they stay
    // sharp on a scaled display.
    const qreal ratio = devicePixelRatioF();
    idlePicture =
        widgets::statusPicture(this, "idlePicture", trafficLightPicture(Light::Green, ratio));
    busyPicture =
        widgets::statusPicture(this, "busyPicture", trafficLightPicture(Light::Red, ratio));
    // The two lamp labels are never shown; they only hold the green and red pixmaps that
    // showPicture copies into the status picture.
    idlePicture->hide();
    busyPicture->hide();
    // The status picture starts with the green lamp, the idle state.
    statusPicture = widgets::statusPicture(this, "statusPicture", idlePicture->pixmap());
    statusPicture->setFrameShape(QFrame::StyledPanel);
    statusPicture->setFrameShadow(QFrame::Sunken);
    // The fixed size leaves room around the drawn light for the sunken frame.
    statusPicture->setFixedSize(TrafficLightSize + QSize(24, 20));

    auto* commands = new QVBoxLayout;
    commands->setSpacing(8);
    commands->addWidget(openButton);
    commands->addWidget(transferButton);
    commands->addWidget(removeButton);
    // The stretch keeps Exit at the bottom of the column, apart from the three commands.
    commands->addStretch(1);
    commands->addWidget(exitButton);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(14);
    lower->addLayout(commands, 1);
    lower->addWidget(statusPicture, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    layout->addWidget(driveList);
    layout->addLayout(lower);

    // Fixing the window at the size the layout asks for stops it from being resized; this must
    // come after every control has been added.
    setFixedSize(sizeHint());
}

} // namespace driveicon
