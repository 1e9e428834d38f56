// The controls of TXT_LRC and where they sit: the three commands in a
// column, the status picture to their right.
#include "importer/pictures.h"
#include "importer/txt_lrc.h"

#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace importer {

namespace {

// Shared button shape: a minimum of 220 by 34, widening with the column but never taller, so all
// three commands end up equally wide.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip)
{
    auto* button = widgets::commandButton(parent, name, caption, tip);
    button->setMinimumSize(220, 34);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

void TXT_LRC::buildControls()
{
    setObjectName(QStringLiteral("TXT_LRC"));
    setWindowTitle(QStringLiteral("TXT to LRC KaraOKe"));
    setWindowIcon(importerIcon());

    Command2 = makeButton(this, "Command2", QStringLiteral("Open TXT text file"),
                          QStringLiteral("Open TXT file"));
    Command1 = makeButton(this, "Command1", QStringLiteral("Import to LRC KaraOKe file"),
                          QStringLiteral("Import TXT file to LRC KaraOKe file"));
    Command3 =
        makeButton(this, "Command3", QStringLiteral("Exit"), QStringLiteral("Exit to Windows"));
    // Command1, the Import command, stays disabled until a run finishes; Command2, created first,
    // is Open.
    Command1->setEnabled(false);

    const qreal ratio = devicePixelRatioF();
    Image1 = widgets::statusPicture(this, "Image1", trafficLightPicture(Lamp::Green, ratio));
    Image2 = widgets::statusPicture(this, "Image2", trafficLightPicture(Lamp::Red, ratio));
    // Image1 and Image2 are hidden stores for the green and red pictures; Image3 is the one on
    // screen and starts as a copy of the green one.
    Image1->hide();
    Image2->hide();
    Image3 = widgets::statusPicture(this, "Image3", Image1->pixmap());
    Image3->setFrameShape(QFrame::StyledPanel);
    Image3->setFrameShadow(QFrame::Sunken);
    // The label is 20 pixels wider and 16 taller than the lamp, leaving room for the sunken frame.
    Image3->setFixedSize(TrafficLightSize + QSize(20, 16));

    auto* commands = new QVBoxLayout;
    commands->setSpacing(8);
    // Open goes on top, then Import, then a stretch that keeps Exit at the bottom.
    commands->addWidget(Command2);
    commands->addWidget(Command1);
    commands->addStretch(1);
    commands->addWidget(Command3);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(14);
    // Stretch 1 for the column and 0 for the picture, so any extra width goes to the buttons.
    layout->addLayout(commands, 1);
    layout->addWidget(Image3, 0, Qt::AlignVCenter);

    // Fixing the size after both layouts are filled removes resizing.
    setFixedSize(sizeHint());
}

} // namespace importer
