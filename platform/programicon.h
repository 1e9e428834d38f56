#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace platform {

// The sizes of a window's icon compiled into each program
// (cmake/programicons.cmake).
inline constexpr int WindowIconSides[] = {16, 22, 24, 32, 48, 64};

// A program's icon, the same pictures its menu entry shows. The pictures
// are compiled in and decoded only when a window or the notification area
// asks for one, so building the icon costs nothing at start-up.
[[nodiscard]] inline QIcon programIcon(const QString& program)
{
    QIcon icon;
    for (const int side : WindowIconSides)
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(side).arg(program),
                     QSize(side, side));
    return icon;
}

} // namespace platform
