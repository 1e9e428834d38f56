#include "editor/statusbar.h"

#include "platform/desktop/desktop.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

// The Lock bit in the keyboard state an X11 or Wayland key event carries.
constexpr quint32 NativeLockMask = 0x2;

} // namespace

StatusBar::StatusBar(const platform::Clock& clock, const platform::CapsLock& capsLock,
                     platform::Timers& timers, QWidget* parent)
    : QWidget(parent), clock_{clock}, capsLock_{capsLock}, dateTimer_{timers.create()},
      noteTimer_{timers.create()}
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(3);
    // Flat sunken panels, the same under every widget style.
    setStyleSheet(QStringLiteral(
        "QLabel { border: 1px solid palette(mid); border-right-color: palette(light);"
        " border-bottom-color: palette(light); padding: 0px 3px; }"
        // A note covers the panels beneath it.
        " QLabel#notePanel { background-color: palette(window); }"));
    const std::array<QString, 5> design = {QStringLiteral("LRC"), QStringLiteral("MP3-WMA"),
                                           QString(), QStringLiteral("BLOC MAIUSC"),
                                           QStringLiteral("17/09/2005")};
    const std::array<int, 5> stretch = {4, 1, 2, 0, 0};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(design[i], this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        // Panel 3 holds a date and time once a file is open.
        const QString widest = i == 2 ? QStringLiteral("00/00/0000 00:00:00") : design[i];
        label->setMinimumWidth(std::max(40, label->fontMetrics().horizontalAdvance(widest) + 16));
        panels_[i] = label;
        layout->addWidget(label, stretch[i]);
    }
    // The keyboard and date panels are as wide as their texts; the others
    // share the rest.
    for (QLabel* fixed : {panels_[3], panels_[4]}) {
        fixed->setAlignment(Qt::AlignCenter);
        const int text = fixed->fontMetrics().horizontalAdvance(
            fixed == panels_[4] ? QStringLiteral("00/00/0000") : fixed->text());
        fixed->setFixedWidth(text + 2 * fixed->frameWidth() + 14);
        layout->setStretch(layout->indexOf(fixed), 0);
    }

    dateTimer_->setHandler([this] { showTodayAndWaitForMidnight(); });
    showTodayAndWaitForMidnight();

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("notePanel"));
    note_->setFrameShape(QFrame::StyledPanel);
    note_->setFrameShadow(QFrame::Sunken);
    note_->setContentsMargins(4, 0, 4, 0);
    note_->setAutoFillBackground(true);
    note_->hide();
    noteTimer_->setHandler([this] { note_->hide(); });

    queryCapsLock();
    qApp->installEventFilter(this);
}

StatusBar::~StatusBar()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool StatusBar::capsLockShown() const
{
    return panels_[3]->isEnabled();
}

void StatusBar::showCapsLock(bool on)
{
    panels_[3]->setEnabled(on);
}

void StatusBar::showDate(const QDate& date)
{
    panels_[4]->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
}

void StatusBar::showTodayAndWaitForMidnight()
{
    const QDateTime now = clock_.now();
    showDate(now.date());
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    // A second past midnight, so the new day has surely begun.
    const qint64 wait = now.msecsTo(midnight) + 1000;
    dateWait_ = int(std::clamp<qint64>(wait, 1000, 25LL * 3600 * 1000));
    dateTimer_->start(dateWait_);
}

void StatusBar::showNote(const QString& text)
{
    note_->setText(text);
    placeNote();
    note_->show();
    note_->raise();
    noteTimer_->start(NoteMs);
}

void StatusBar::placeNote()
{
    note_->setGeometry(panels_[0]->geometry().united(panels_[2]->geometry()));
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeNote();
}

void StatusBar::queryCapsLock()
{
    showCapsLock(capsLock_.isOn().value_or(false));
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A key event carries the keyboard state from before the key, so
        // the caps-lock key itself is asked about once it is handled.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_CapsLock)
            QMetaObject::invokeMethod(this, &StatusBar::queryCapsLock, Qt::QueuedConnection);
        else if (key->nativeScanCode() != 0)
            showCapsLock((key->nativeModifiers() & NativeLockMask) != 0);
        break;
    }
    case QEvent::ApplicationStateChange:
        // The state may have changed while another program had the keyboard.
        queryCapsLock();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
