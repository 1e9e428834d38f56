/*
 * Binds the transport strip's widgets to a player::Transport in both directions. Button clicks and
 * the user's slider moves go to the transport, and the transport's state, slider and position
 * signals come back through showStatus, showSlider and showPosition. An event filter on the slider
 * wraps each left-button drag in pressSlider and releaseSlider and swallows other buttons and the
 * wheel, while a proxy style makes a groove click jump. The constructor ends by reading the
 * transport's current values, so the strip is right before any signal arrives.
 */
#include "editor/song/transportstrip.h"

#include "core/positiontext.h"
#include "player/transport.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace {

// A left click on the groove puts the handle under the pointer, as a seek
// bar does, instead of paging a step towards it.
class JumpingSliderStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // An absolute set makes the handle land where the press is, so the drag that pressSlider
        // starts begins there.
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        if (hint == QStyle::SH_Slider_PageSetButtons)
            return Qt::NoButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TransportStrip::TransportStrip(player::Transport& transport, Widgets widgets, QObject* parent)
    : QObject{parent}, transport_{transport}, w_{widgets}
{
    // QWidget::setStyle does not take ownership, so the slider is made the style's parent and
    // deletes it.
    auto* style = new JumpingSliderStyle;
    style->setParent(w_.positionSlider);
    w_.positionSlider->setStyle(style);
    w_.positionSlider->setFocusPolicy(Qt::NoFocus);
    // With tracking on, valueChanged fires on each step of a drag, not only at its end.
    w_.positionSlider->setTracking(true);
    w_.positionSlider->installEventFilter(this);

    connect(w_.playButton, &QToolButton::clicked, &transport_, &player::Transport::play);
    connect(w_.pauseButton, &QToolButton::clicked, &transport_, &player::Transport::pause);
    connect(w_.stopButton, &QToolButton::clicked, &transport_, &player::Transport::stop);
    // Only the user's moves arrive here: the program's are made with the
    // slider's signals blocked.
    connect(w_.positionSlider, &QSlider::valueChanged, &transport_, &player::Transport::moveSlider);

    connect(&transport_, &player::Transport::stateChanged, this, &TransportStrip::showStatus);
    connect(&transport_, &player::Transport::sliderChanged, this, &TransportStrip::showSlider);
    connect(&transport_, &player::Transport::positionChanged, this, &TransportStrip::showPosition);
    connect(&transport_, &player::Transport::focusToLyrics, this, [this] {
        // The lyrics box is disabled while a job runs: the focus then stays.
        if (w_.textBox->isEnabled())
            w_.textBox->setFocus(Qt::OtherFocusReason);
    });

    // The transport may already hold state, so the widgets are filled from it at once.
    showStatus(transport_.status());
    showSlider(transport_.sliderValue(), transport_.sliderMaximum());
    showPosition(transport_.reportedPosition());
}

void TransportStrip::showPosition(qint64 milliseconds)
{
    w_.positionLabel->setText(lrc::positionText(milliseconds));
}

void TransportStrip::showStatus(const player::TransportStatus& status)
{
    w_.playButton->setEnabled(status.controls.playButton);
    w_.pauseButton->setEnabled(status.controls.pauseButton);
    w_.stopButton->setEnabled(status.controls.stopButton);
    w_.positionSlider->setEnabled(status.controls.positionSlider);
}

void TransportStrip::showSlider(int value, int maximum)
{
    // setMaximum can clamp the value and emit valueChanged as well, so both calls run blocked and
    // moveSlider never sees them.
    const QSignalBlocker quiet(w_.positionSlider);
    w_.positionSlider->setMaximum(maximum);
    w_.positionSlider->setValue(value);
}

bool TransportStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != w_.positionSlider)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Other buttons are eaten and never reach the slider, so they neither move it nor start a
        // drag. A double click's second press counts as a press.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        // The drag starts before the slider moves under the press.
        transport_.pressSlider();
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        transport_.releaseSlider();
        return false;
    // A wheel step would move the slider without a press or release, so it is eaten.
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}
