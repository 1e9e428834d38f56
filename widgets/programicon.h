#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

namespace platform {

// The sizes of a window's icon compiled into each program
// (cmake/programicons.cmake).
inline constexpr int WindowIconSides[] = {16, 22, 24, 32, 48, 64};

// A program's icon, the same pictures its menu entry shows. They are
// compiled in as plain RGBA pixels (assets/icons/make_icons.py): decoding
// an image file would first have Qt look through its image plugins, which
// costs the start-up several milliseconds.
[[nodiscard]] inline QIcon programIcon(const QString& program)
{
    QIcon icon;
    for (const int side : WindowIconSides) {
        const QResource pixels(QStringLiteral(":/icons/%1-%2.rgba").arg(program).arg(side));
        const QByteArray bytes = pixels.uncompressedData();
        if (bytes.size() != qsizetype(side) * side * 4)
            continue;
        // The image only looks at bytes; the pixmap is a copy of its own.
        const QImage image(reinterpret_cast<const uchar*>(bytes.constData()), side, side,
                           qsizetype(side) * 4, QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace platform
