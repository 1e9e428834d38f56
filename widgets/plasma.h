#pragma once

#include <QWidget>

// The animated emblem: a 50 x 50 cloud pattern whose colours cycle through
// a blue, cyan and white palette. Disabled, it shows one still grey frame.
// It ticks at the display's rate and stops while the window is hidden or
// minimised.
class Plasma : public QWidget {
    Q_OBJECT
public:
    explicit Plasma(QWidget* parent = nullptr);
    // implementation and further members: widgets/plasma.cpp
};
