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
    return documentPart.isEmpty() ? version::titleBase()
                                  : version::titleBase() + QStringLiteral(" - ") + documentPart;
}

QString EditorState::panel(int number) const
{
    switch (number) {
    case 1:
        return documentName;
    case 2:
        return panel2;
    case 3:
        return documentDate;
    default:
        return {};
    }
}

QString EditorState::textCodesLengthText() const
{
    return textCodesLength ? QString::number(*textCodesLength) : QStringLiteral("car");
}

} // namespace editor
