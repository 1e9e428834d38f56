/*
 * Derives the window title and the three status panel texts from the editor state's document
 * fields.
 */
#include "editor/editorstate.h"

#include "editor/version.h"

namespace editor {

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
        // An attached song's kind overrides formatCaption.
        return song ? lrc::kindName(song->kind) : formatCaption;
    case 3:
        return documentDate;
    default:
        return {};
    }
}

} // namespace editor
