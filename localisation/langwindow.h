#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace platform {
class MessageBoxes;
class SettingsStore;
} // namespace platform

namespace localisation {

// The language window `lang`: a small tool window in which the user picks
// the language the editor speaks. The choice is stored in "Lang" as soon as
// an item is selected; OK only closes the window. Captions follow the
// choice at the next start of the program, messages at once.
//
// The owner (the editor window) is disabled while this window is open and
// enabled again when it closes. The window deletes itself on close.
//
// It takes the focus when it opens and again after each of its messages,
// and works from the keyboard: the arrow keys choose, Tab goes to OK, Enter
// or Space presses it, Escape does what OK does.
class LangWindow final : public QWidget {
    Q_OBJECT
public:
    LangWindow(platform::SettingsStore& settings, platform::MessageBoxes& messages, QWidget* owner);

    QComboBox* Combo1 = nullptr;     // "Language": lists English and Italian
    QPushButton* Command1 = nullptr; // "OK": enables the owner and closes

    // Raises the window and gives its list the keyboard focus.
    void takeFocus();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Combo1_Click(int index);
    void Command1_Click();
    void releaseOwner();

    platform::SettingsStore& settings_;
    platform::MessageBoxes& messages_;
    QPointer<QWidget> owner_;
};

// What the Language button of the editor does: disables the owner and shows
// a new language window over it. The window is a child of the owner, so it
// goes when the owner goes; settings and messages must outlive it.
//
//   connect(Command12, &QPushButton::clicked, this,
//           [this] { localisation::openLanguageWindow(this, settings_, messages_); });
LangWindow* openLanguageWindow(QWidget* owner, platform::SettingsStore& settings,
                               platform::MessageBoxes& messages);

} // namespace localisation
