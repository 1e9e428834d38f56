// The controls of lyrimport's window and where they sit: the three commands in a
// column, the status picture to their right.
#include "importer/importwindow.h"
#include "widgets/lyrimportlight.h"

#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace importer {

namespace {

// Gives every command the same shape: at least 220 by 34 pixels, free to widen with the column but
// fixed in height, so the three buttons line up at one width.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip)
{
    auto* button = widgets::commandButton(parent, name, caption, tip);
    button->setMinimumSize(220, 34);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

void ImportWindow::buildControls()
{
    setObjectName(QStringLiteral("ImportWindow"));
    setWindowTitle(QStringLiteral("TXT to LRC KaraOKe"));
    setWindowIcon(importerIcon());

    openButton = makeButton(this, "openButton", QStringLiteral("Open TXT text file"),
                            QStringLiteral("Open TXT file"));
    importButton = makeButton(this, "importButton", QStringLiteral("Import to LRC KaraOKe file"),
                              QStringLiteral("Import TXT file to LRC KaraOKe file"));
    exitButton =
        makeButton(this, "exitButton", QStringLiteral("Exit"), QStringLiteral("Exit to Windows"));
    // Import starts disabled, so a first click can only be Open or Exit.
    importButton->setEnabled(false);

    const qreal ratio = devicePixelRatioF();
    idlePicture =
        widgets::statusPicture(this, "idlePicture", trafficLightPicture(Lamp::Green, ratio));
    busyPicture =
        widgets::statusPicture(this, "busyPicture", trafficLightPicture(Lamp::Red, ratio));
    // The two lamp labels are never shown; they only hold the green and red pictures, and the
    // visible statusPicture starts as a copy of the green one.
    idlePicture->hide();
    busyPicture->hide();
    statusPicture = widgets::statusPicture(this, "statusPicture", idlePicture->pixmap());
    statusPicture->setFrameShape(QFrame::StyledPanel);
    statusPicture->setFrameShadow(QFrame::Sunken);
    // The frame adds 20 pixels of width and 16 of height to the lamp's size, leaving room around
    // the picture.
    statusPicture->setFixedSize(TrafficLightSize + QSize(20, 16));

    auto* commands = new QVBoxLayout;
    commands->setSpacing(8);
    commands->addWidget(openButton);
    commands->addWidget(importButton);
    // The stretch pushes Exit to the bottom of the column, apart from Open and Import.
    commands->addStretch(1);
    commands->addWidget(exitButton);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(14);
    layout->addLayout(commands, 1);
    layout->addWidget(statusPicture, 0, Qt::AlignVCenter);

    // The size hint is read only after the layout is filled, so the window is fixed at the size
    // its controls ask for.
    setFixedSize(sizeHint());
}

} // namespace importer
