/*
 * Ties the strip's buttons, slider and position label to a player::Transport in both directions:
 * clicks and the user's slider moves go to the transport's handlers, and its status, slider and
 * position signals come back to enable the controls and redraw them. The program moves the slider
 * only with its signals blocked, so each valueChanged that reaches Slider1_Change is a user's
 * move. An event filter tells the transport where a left-button drag starts and ends, and swallows
 * other buttons and the wheel.
 */
#include "editor/transportstrip.h"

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
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        // With no button left for paging, a left click on the groove can only set the value where
        // the pointer is.
        if (hint == QStyle::SH_Slider_PageSetButtons)
            return Qt::NoButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TransportStrip::TransportStrip(player::Transport& transport, Widgets widgets, QObject* parent)
    : QObject{parent}, transport_{transport}, w_{widgets}
{
    auto* style = new JumpingSliderStyle;
    // setStyle does not take ownership of the style; parented to the slider, it is deleted with
    // it.
    style->setParent(w_.Slider1);
    w_.Slider1->setStyle(style);
    // Without focus the slider takes no keys, so only the mouse moves it.
    w_.Slider1->setFocusPolicy(Qt::NoFocus);
    // With tracking, valueChanged comes on each step of a drag, not only at the release.
    w_.Slider1->setTracking(true);
    w_.Slider1->installEventFilter(this);

    connect(w_.Image1, &QToolButton::clicked, &transport_, &player::Transport::Image1_Click);
    connect(w_.Image2, &QToolButton::clicked, &transport_, &player::Transport::Image2_Click);
    connect(w_.Image3, &QToolButton::clicked, &transport_, &player::Transport::Image3_Click);
    // Only the user's moves arrive here: the program's are made with the
    // slider's signals blocked.
    connect(w_.Slider1, &QSlider::valueChanged, &transport_, &player::Transport::Slider1_Change);

    connect(&transport_, &player::Transport::stateChanged, this, &TransportStrip::showStatus);
    connect(&transport_, &player::Transport::sliderChanged, this, &TransportStrip::showSlider);
    connect(&transport_, &player::Transport::positionChanged, w_.Label1, &QLabel::setText);
    connect(&transport_, &player::Transport::focusToLyrics, this, [this] {
        // The lyrics box is disabled while a job runs: the focus then stays.
        if (w_.Text1->isEnabled())
            w_.Text1->setFocus(Qt::OtherFocusReason);
    });

    // The signals report later changes only, so the transport's present state is shown once here.
    showStatus(transport_.status());
    showSlider(transport_.sliderValue(), transport_.sliderMaximum());
    w_.Label1->setText(transport_.positionText());
}

void TransportStrip::showStatus(const player::TransportStatus& status)
{
    w_.Image1->setEnabled(status.controls.Image1);
    w_.Image2->setEnabled(status.controls.Image2);
    w_.Image3->setEnabled(status.controls.Image3);
    w_.Slider1->setEnabled(status.controls.Slider1);
}

void TransportStrip::showSlider(int value, int maximum)
{
    const QSignalBlocker quiet(w_.Slider1);
    // The maximum goes first so that the new value is not clamped by the old one: with maximum 100
    // and a new pair (250, 300), setting the value first would leave it at 100.
    w_.Slider1->setMaximum(maximum);
    w_.Slider1->setValue(value);
}

bool TransportStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != w_.Slider1)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A right or middle press is swallowed: it neither moves the slider nor starts a drag.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        // The drag starts before the slider moves under the press.
        transport_.Slider1_MouseDown();
        // Not consumed, so the slider still handles the press and jumps under the pointer.
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        transport_.Slider1_MouseUp();
        return false;
    case QEvent::Wheel:
        // The wheel is swallowed so that it cannot seek.
        return true;
    default:
        return false;
    }
}
