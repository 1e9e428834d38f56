#pragma once

#include <QObject>

class QLabel;
class QSlider;
class QToolButton;
class QWidget;
namespace player {
class Transport;
struct TransportStatus;
} // namespace player

// The transport strip along the top of the editor, bound to the transport
// that holds its state: the widgets pass the user's actions in and show
// what the transport says. The program's own moves of the slider never
// count as the user's.
//
// The slider follows the mouse only: a press anywhere on it (the handle or
// the groove, which jumps there) starts a drag, and its release seeks. It
// takes no keyboard focus and ignores the wheel, which would move it
// without a seek.
class TransportStrip : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QSlider* positionSlider = nullptr;  // position in whole seconds
        QLabel* positionLabel = nullptr;    // "MM:SS"
        QToolButton* playButton = nullptr;  // Play
        QToolButton* pauseButton = nullptr; // Pause
        QToolButton* stopButton = nullptr;  // Stop
        QWidget* textBox = nullptr;         // the lyrics, which get the focus back after a seek
    };

    TransportStrip(player::Transport& transport, Widgets widgets, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStatus(const player::TransportStatus& status);
    // The display shows the position as "MM:SS".
    void showPosition(qint64 milliseconds);
    void showSlider(int value, int maximum);

    player::Transport& transport_;
    Widgets w_;
};
