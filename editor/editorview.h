#pragma once

#include <QString>

class QWidget;

namespace editor {

// The windows that open over the editor and take its place for a while.
enum class SideWindow {
    TestPlayer, // the karaoke test player: the editor leaves the screen
    Transfer,   // Transfer to Pen Drive: the editor leaves the screen
    Language,   // the language window: the editor stays in view, disabled
};

// What the editor's command classes may ask of its window. They keep the
// window's state in EditorState and call showState() once they have
// changed it; only the window touches its widgets.
class EditorView {
public:
    virtual ~EditorView() = default;

    // The window that dialogs and message boxes belong to.
    [[nodiscard]] virtual QWidget* dialogParent() = 0;

    // The editor text (textBox).
    [[nodiscard]] virtual QString lyricText() const = 0;
    [[nodiscard]] virtual bool lyricTextIsEmpty() const = 0;
    // Replaces the editor text. Like any change of it, this runs the
    // change rule before it returns.
    virtual void setLyricText(const QString& text) = 0;
    // Replaces the editor text as one edit the user can undo, where the
    // text is short enough to keep a history of (otherwise as
    // setLyricText).
    virtual void replaceLyricText(const QString& text) = 0;

    // Shows the whole state: title, status panels 1 to 3, enabled states
    // and the AutoCheck toggle.
    virtual void showState() = 0;

    // A short word to the user in the status bar, over panels 1 to 3, for a
    // few seconds or until the next one.
    virtual void showNote(const QString& text) = 0;

    // loadBar, the busy sign. It is an animation rather than state: each
    // write of its value moves its marquee one place, so it is written
    // step by step, not redrawn from the state.
    virtual void setLoadBarMax(int max) = 0;
    virtual void setLoadBarValue(int value) = 0;

    // A side window opens over the editor: the editor is disabled, and for
    // the test player and the transfer the menu's Test and Transfer go and
    // the editor leaves the screen for the notification area.
    virtual void stepAside(SideWindow window) = 0;
    // It closed: the editor is enabled and back in its normal state, in
    // front; after the transfer the menu's Test and Transfer come back (the
    // test player gives them back itself, before the demonstration's end).
    virtual void comeBack(SideWindow window) = 0;

protected:
    EditorView() = default;
    EditorView(const EditorView&) = default;
    EditorView& operator=(const EditorView&) = default;
};

} // namespace editor
