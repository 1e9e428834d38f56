#pragma once

#include <QWidget>

// The test window's skin, drawn here rather than loaded from pictures: a
// small portable player with one round button at the left and a
// light-cyan display at the right.

namespace player {

// The player's body: a rounded case with a lanyard loop and a plug end.
// The window has no title bar: a drag on the body moves it.
class PlayerBody : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The player's one button. A single click comes as clicked(); a double
// click as clicked() for its first press, then doubleClicked().
class PlayerButton : public QWidget {
    Q_OBJECT
public:
    explicit PlayerButton(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    // The release that ends a double click is not a click of its own.
    bool swallowRelease_ = false;
};

// The display: a light-cyan panel, slightly sunk into the body.
class PlayerDisplay : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    static constexpr QRgb Colour = 0xC0FFFF; // light cyan

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace player
