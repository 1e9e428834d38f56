// The controls of the transfer window and where they sit: the file copied
// last, the counter, the drive list, and Start and Close at the bottom.
#include "platform/drivelist.h"
#include "transfer/transferwindow.h"
#include "widgets/controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pendrive {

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

void transfer::buildControls()
{
    setObjectName(QStringLiteral("transfer"));
    setWindowTitle(QStringLiteral("(^.^) Transfer MP3-WMA and LRC file to Pen Drive (^.^)"));

    Label3 = makeLabel(this, "Label3", QStringLiteral("Current file:"));
    Label4 = makeLabel(this, "Label4", QStringLiteral("-"), QStringLiteral("Current File"));
    Label4->setMinimumWidth(280);
    Label4->setTextFormat(Qt::PlainText);

    // The counter reads "File 0 of 2": x and y stand in the gaps of Label5.
    auto* counter = new QWidget(this);
    counter->setObjectName(QStringLiteral("counter"));
    Label5 = makeLabel(counter, "Label5", QStringLiteral("File      of"));
    x = makeLabel(counter, "x", QStringLiteral("0"), QStringLiteral("Current File Number"));
    y = makeLabel(counter, "y", QStringLiteral("2"), QStringLiteral("Total File(s)"));

    PenDrive = new platform::DriveList(services_.drives, this);
    PenDrive->setObjectName(QStringLiteral("PenDrive"));
    PenDrive->setToolTip(QStringLiteral("Select Pen Drive"));
    PenDrive->setMinimumWidth(460); // wide enough for the caption and a long mount point

    Command1 = makeButton(this, "Command1", QStringLiteral("Start"),
                          QStringLiteral("Start the transfer to MP3-WMA Pen Drive"));
    Command2 =
        makeButton(this, "Command2", QStringLiteral("Close"), QStringLiteral("Close this window"));

    auto* current = new QHBoxLayout;
    current->setSpacing(8);
    current->addWidget(Label3);
    current->addWidget(Label4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(counter);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addLayout(current);
    layout->addWidget(PenDrive);
    layout->addLayout(buttons);
}

// x stands after the first word of Label5, y after the whole of it, in
// either language.
void transfer::placeCounter()
{
    const QFontMetrics metrics = Label5->fontMetrics();
    const QString line = Label5->text();
    const QString firstWord = line.section(u' ', 0, 0);
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("00"));
    const int xLeft = metrics.horizontalAdvance(firstWord + u' ');
    const int yLeft = metrics.horizontalAdvance(line + u' ');
    const int height = metrics.height();
    Label5->setGeometry(0, 0, metrics.horizontalAdvance(line) + 2, height);
    x->setGeometry(xLeft, 0, numberWidth, height);
    y->setGeometry(yLeft, 0, numberWidth, height);
    x->raise();
    y->raise();
    Label5->parentWidget()->setFixedSize(yLeft + numberWidth, height);
    setFixedSize(sizeHint());
}

} // namespace pendrive
