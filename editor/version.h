#pragma once

#include "songlade_version.h"

#include <QString>

// The editor's version: short form in titles and the notification tip,
// long form in the "Ver" setting and the About box.
namespace version {
inline QString shortForm()
{
    return QString::fromLatin1(songlade_version::ShortForm);
}
inline QString longForm()
{
    return QString::fromLatin1(songlade_version::LongForm);
}
// "Songlade v1.7"
inline QString titleBase()
{
    return QString::fromLatin1(songlade_version::TitleBase);
}
} // namespace version
