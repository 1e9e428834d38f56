#pragma once

#include <QWidget>
#include <array>

class QLabel;

// The editor's status bar: five sunken panels. 1: the document's name,
// 2: the audio format, 3: the document's date, 4: caps lock, 5: today.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // panel: 1 to 5.
    [[nodiscard]] QLabel* panel(int panel) const { return panels_.at(panel - 1); }

private:
    std::array<QLabel*, 5> panels_{};
};
