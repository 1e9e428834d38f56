#pragma once

#include "songlade_version.h"

#include <QString>

// The editor's version: short form in titles and the notification tip,
// long form in the "Ver" setting and the About box.
namespace version {
inline constexpr int Major = songlade_version::Major;
inline constexpr int Minor = songlade_version::Minor;
inline constexpr int Revision = songlade_version::Revision;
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
