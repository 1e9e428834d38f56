/*
 * Shows a fixed-size dialog while files copy. It holds a caption, a ProgressBar in marquee style
 * between "0%" and " 100%" labels, and a label the owner fills through showFileProgress. A
 * repeating timer calls marqueeTick every 40 ms, stepping the bar through 0 to 19 and round again.
 * Close requests are ignored until finish() sets closing_, and the window deletes itself on close.
 */
#include "transfer/copyprogresswindow.h"

#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "localisation/messagetexts.h"
#include "platform/desktop/desktop.h"
#include "platform/settingsstore.h"
#include "widgets/progressbar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pendrive {

CopyProgressWindow::CopyProgressWindow(const platform::SettingsStore& settings,
                                       const platform::SystemLocale& locale,
                                       platform::Timers& timers, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      marqueeTimer{timers, MarqueeIntervalMs, [this] { marqueeTick(); }}
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();

    using namespace localisation;
    // buildControls has set the English texts; only an Italian message language replaces caption
    // and title with catalogue texts.
    if (messageLanguage(settings) == MessageLanguage::Italian) {
        pleaseWaitLabel->setText(lookup(Caption::PleaseWait, locale));
        setWindowTitle(lookup(Caption::CopyingTitle, locale));
    }
    marquee->setMinimum(0);
    marquee->setMaximum(Steps);

    marqueeTimer.start();
}

void CopyProgressWindow::buildControls()
{
    setObjectName(QStringLiteral("CopyProgressWindow"));
    setWindowTitle(localisation::englishText(localisation::Caption::CopyingTitle));

    pleaseWaitLabel =
        new QLabel(localisation::englishText(localisation::Caption::PleaseWait), this);
    pleaseWaitLabel->setObjectName(QStringLiteral("pleaseWaitLabel"));
    pleaseWaitLabel->setAlignment(Qt::AlignCenter);
    zeroPercentLabel = new QLabel(QStringLiteral("0%"), this);
    zeroPercentLabel->setObjectName(QStringLiteral("zeroPercentLabel"));
    fullPercentLabel = new QLabel(QStringLiteral(" 100%"), this);
    fullPercentLabel->setObjectName(QStringLiteral("fullPercentLabel"));
    marquee = new ProgressBar(this);
    marquee->setObjectName(QStringLiteral("marquee"));
    marquee->setFillStyle(1);
    marquee->setProgressLook(1);
    marquee->setFixedSize(220, 17);

    fileProgressLabel = new QLabel(this);
    fileProgressLabel->setObjectName(QStringLiteral("fileProgressLabel"));
    fileProgressLabel->setAlignment(Qt::AlignCenter);
    // Room for the longest text, so that the window does not change size.
    fileProgressLabel->setMinimumWidth(fileProgressLabel->fontMetrics().horizontalAdvance(
        localisation::messageText(localisation::MessageText::CopiedOf, QStringLiteral("8888,8"),
                                  QStringLiteral("8888,8"))
            .italian));

    auto* bar = new QHBoxLayout;
    bar->setSpacing(6);
    bar->addWidget(zeroPercentLabel);
    bar->addWidget(marquee);
    bar->addWidget(fullPercentLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(pleaseWaitLabel);
    layout->addLayout(bar);
    layout->addWidget(fileProgressLabel);
    setFixedSize(sizeHint());
}

void CopyProgressWindow::marqueeTick()
{
    marquee->setValue(marqueeStep);
    ++marqueeStep;
    // The tick that writes 19 brings the step to 20, which wraps it to 0 and writes 0 at once, so
    // the bar never holds the maximum of 20.
    if (marqueeStep == Steps) {
        marqueeStep = 0;
        marquee->setValue(0);
    }
}

void CopyProgressWindow::showFileProgress(const QString& text)
{
    fileProgressLabel->setText(text);
}

void CopyProgressWindow::finish()
{
    // closing_ is set before close() so closeEvent lets this close through; the timer stops first,
    // so no step runs while closing.
    closing_ = true;
    marqueeTimer.stop();
    close();
}

void CopyProgressWindow::closeEvent(QCloseEvent* event)
{
    // Any close not started by finish(), such as from the title bar, is ignored.
    if (!closing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace pendrive
