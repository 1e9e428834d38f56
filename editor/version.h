#pragma once

#include <QString>

// The editor's version: short form in titles and the notification tip,
// long form in the "Ver" setting and the About box.
namespace version {
inline constexpr int Major = 1;
inline constexpr int Minor = 7;
inline constexpr int Revision = 5;
inline QString shortForm()
{
    return QStringLiteral("%1.%2").arg(Major).arg(Minor);
}
inline QString longForm()
{
    return QStringLiteral("%1.%2.0.%3").arg(Major).arg(Minor).arg(Revision);
}
// "Songlade v1.7"
inline QString titleBase()
{
    return QStringLiteral("Songlade v") + shortForm();
}
} // namespace version
