#pragma once

#include <QDateTime>
#include <QString>

namespace editor {

// Status panel 3: when the document's file was last changed.
[[nodiscard]] inline QString fileDateText(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace editor
