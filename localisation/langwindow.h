#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;

namespace platform {
class MessageBoxes;
class SettingsStore;
} // namespace platform

namespace localisation {

// The language window: a small tool window in which the user picks
// the language the editor speaks. The choice is stored in "Lang" as soon as
// an item is selected; OK only closes the window. Captions follow the
// choice at the next start of the program, messages at once.
//
// The window opens over its owner (the editor window), which steps aside
// while it is open; however the window closes, it tells the owner once, so
// the owner never stays disabled. The window deletes itself on close.
//
// It takes the focus when it opens and again after each of its messages,
// and works from the keyboard: the arrow keys choose, Tab goes to OK, Enter
// or Space presses it, Escape does what OK does.
class LangWindow final : public QWidget {
    Q_OBJECT
public:
    LangWindow(platform::SettingsStore& settings, platform::MessageBoxes& messages, QWidget* owner,
               std::function<void()> closed);

    QComboBox* languageList = nullptr; // lists English and Italian
    QPushButton* okButton = nullptr;   // "OK" enables the owner and closes

    // Raises the window and gives its list the keyboard focus.
    void takeFocus();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseLanguage(int index);
    void acceptChoice();

    platform::SettingsStore& settings_;
    platform::MessageBoxes& messages_;
    std::function<void()> closed_; // called once, when the window closes
};

// Shows a new language window over the owner, which has stepped aside, and
// gives it the keyboard; closed runs when the window closes. The window is
// a child of the owner, so it goes when the owner goes; settings and
// messages must outlive it.
LangWindow* openLanguageWindow(QWidget* owner, platform::SettingsStore& settings,
                               platform::MessageBoxes& messages, std::function<void()> closed);

} // namespace localisation
