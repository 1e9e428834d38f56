/*
 * Shows the `stat` dialog while files copy: a "Please wait..." caption over a ProgressBar in
 * marquee style between "0%" and " 100%" labels. A QTimer calls Status_Timer every 40 ms, stepping
 * the bar through 0 to 19 and round again. Close requests are ignored until finish() sets
 * closing_, and the window deletes itself on close.
 */
#include "transfer/statwindow.h"

#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "platform/desktop.h"
#include "platform/settingsstore.h"
#include "widgets/progressbar.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pendrive {

stat::stat(const platform::SettingsStore& settings, const platform::SystemLocale& locale,
           QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();

    using namespace localisation;
    // Only an Italian message language replaces the English caption and title with catalogue
    // texts.
    if (messageLanguage(settings) == MessageLanguage::Italian) {
        Label3->setText(lookup(Caption::PleaseWait, locale));
        setWindowTitle(lookup(Caption::CopyingTitle, locale));
    }
    StatusBar->setMin(0);
    StatusBar->setMax(Steps);

    Status.setObjectName(QStringLiteral("Status"));
    Status.setInterval(StatusIntervalMs);
    // The connection's context is this window, so it ends when the window is deleted.
    connect(&Status, &QTimer::timeout, this, &stat::Status_Timer);
    Status.start();
}

void stat::buildControls()
{
    setObjectName(QStringLiteral("stat"));
    setWindowTitle(QStringLiteral("Copiyng files..."));

    Label3 = new QLabel(QStringLiteral("Please wait..."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel(QStringLiteral("0%"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral(" 100%"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    StatusBar = new ProgressBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setStyle(1);
    StatusBar->setProgressLook(1);
    StatusBar->setFixedSize(220, 17);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(6);
    bar->addWidget(Label1);
    bar->addWidget(StatusBar);
    bar->addWidget(Label2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(Label3);
    layout->addLayout(bar);
    setFixedSize(sizeHint());
}

void stat::Status_Timer()
{
    StatusBar->setValue(busy_step);
    ++busy_step;
    // The tick that writes 19 brings the step to 20, which wraps it to 0 and writes 0 at once, so
    // the value never reaches the maximum of 20.
    if (busy_step == Steps) {
        busy_step = 0;
        StatusBar->setValue(0);
    }
}

void stat::finish()
{
    closing_ = true;
    Status.stop();
    close();
}

void stat::closeEvent(QCloseEvent* event)
{
    // A close not started by finish() is ignored.
    if (!closing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace pendrive
