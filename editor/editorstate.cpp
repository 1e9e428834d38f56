#include "editor/editorstate.h"

#include "editor/version.h"

namespace editor {

QString toText(TextStatus status)
{
    switch (status) {
    case TextStatus::Loaded:
        return QStringLiteral("0");
    case TextStatus::Recognised:
        return QStringLiteral("1");
    case TextStatus::Changed:
        return QStringLiteral("3");
    }
    return {};
}

QString toText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

QString EditorState::title() const
{
    return documentTitle.isEmpty() ? version::titleBase()
                                   : version::titleBase() + QStringLiteral(" - ") + documentTitle;
}

QString EditorState::panel(int number) const
{
    switch (number) {
    case 1:
        return documentName;
    case 2:
        return song ? lrc::kindName(song->kind) : formatCaption;
    case 3:
        return documentDate;
    default:
        return {};
    }
}

} // namespace editor
