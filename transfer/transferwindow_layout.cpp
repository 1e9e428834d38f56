// The controls of the transfer window and where they sit: the file copied
// last, the counter, the drive list, and Start and Close at the bottom.
#include "localisation/catalogue.h"
#include "platform/drives/drivelist.h"
#include "transfer/transferwindow.h"
#include "widgets/controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrive {

using localisation::Caption;
using localisation::englishText;

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QString& tip = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setToolTip(tip);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip)
{
    auto* button = widgets::commandButton(parent, name, caption, tip);
    button->setMinimumSize(100, 30);
    return button;
}

} // namespace

void TransferWindow::buildControls()
{
    setObjectName(QStringLiteral("TransferWindow"));
    setWindowTitle(englishText(Caption::TransferTitle));

    currentFileHeading = makeLabel(this, "currentFileHeading", englishText(Caption::CurrentFile));
    lastFileLabel =
        makeLabel(this, "lastFileLabel", QStringLiteral("-"), QStringLiteral("Current File"));
    lastFileLabel->setMinimumWidth(280);
    lastFileLabel->setTextFormat(Qt::PlainText);

    // The counter reads "File 0 of 2": the two numbers stand in its gaps.
    auto* counter = new QWidget(this);
    counter->setObjectName(QStringLiteral("counter"));
    counterLabel = makeLabel(counter, "counterLabel", englishText(Caption::FileCounter));
    stepsDoneLabel = makeLabel(counter, "stepsDoneLabel", QStringLiteral("0"),
                               QStringLiteral("Current File Number"));
    stepsTotalLabel =
        makeLabel(counter, "stepsTotalLabel", QStringLiteral("2"), QStringLiteral("Total File(s)"));

    driveList = new platform::DriveList(services_.drives, this);
    driveList->setObjectName(QStringLiteral("driveList"));
    driveList->setToolTip(QStringLiteral("Select Pen Drive"));
    driveList->setMinimumWidth(460); // wide enough for the caption and a long mount point

    startButton = makeButton(this, "startButton", englishText(Caption::StartTransfer),
                             QStringLiteral("Start the transfer to MP3-WMA Pen Drive"));
    closeButton = makeButton(this, "closeButton", englishText(Caption::CloseTransfer),
                             QStringLiteral("Close this window"));

    auto* current = new QHBoxLayout;
    current->setSpacing(8);
    current->addWidget(currentFileHeading);
    current->addWidget(lastFileLabel, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(counter);
    buttons->addStretch(1);
    buttons->addWidget(startButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addLayout(current);
    layout->addWidget(driveList);
    layout->addLayout(buttons);
}

// The steps done stand after the first word of the counter line, the steps
// in all after the whole of it, in either language.
void TransferWindow::placeCounter()
{
    const QFontMetrics metrics = counterLabel->fontMetrics();
    const QString line = counterLabel->text();
    const QString firstWord = line.section(u' ', 0, 0);
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("00"));
    const int doneLeft = metrics.horizontalAdvance(firstWord + u' ');
    const int totalLeft = metrics.horizontalAdvance(line + u' ');
    const int height = metrics.height();
    counterLabel->setGeometry(0, 0, metrics.horizontalAdvance(line) + 2, height);
    stepsDoneLabel->setGeometry(doneLeft, 0, numberWidth, height);
    stepsTotalLabel->setGeometry(totalLeft, 0, numberWidth, height);
    stepsDoneLabel->raise();
    stepsTotalLabel->raise();
    counterLabel->parentWidget()->setFixedSize(totalLeft + numberWidth, height);
    setFixedSize(sizeHint());
}

} // namespace pendrive
