#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// Small things the desktop session tells a program, and the one thing it
// does for it: ending it. Each is a seam of its own, so a window asks only
// for what it uses, and a test sets them through the doubles of
// platform/testing/fakedesktop.h instead of the process's environment.
namespace platform {

// The user's home folder.
class HomeFolder {
public:
    virtual ~HomeFolder() = default;
    // Empty when the desktop knows none.
    [[nodiscard]] virtual QString path() const = 0;
};

// The wall clock, in local time.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDateTime now() const = 0;
};

// The caps-lock state of the keyboard.
class CapsLock {
public:
    virtual ~CapsLock() = default;
    // nullopt where the desktop cannot tell.
    [[nodiscard]] virtual std::optional<bool> isOn() const = 0;
};

// The language of the user's environment (on Unix LC_ALL, then
// LC_MESSAGES, then LANG).
class SystemLocale {
public:
    virtual ~SystemLocale() = default;
    [[nodiscard]] virtual QLocale::Language language() const = 0;
};

// Ends the program once control is back in its event loop.
class Quitter {
public:
    virtual ~Quitter() = default;
    virtual void quit() = 0;
};

// The desktop's own answers.
class QtHomeFolder final : public HomeFolder {
public:
    [[nodiscard]] QString path() const override;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override;
};

// Asks the X server where the desktop is X11; elsewhere it cannot tell.
class QtCapsLock final : public CapsLock {
public:
    [[nodiscard]] std::optional<bool> isOn() const override;
};

// Read once, when the program starts.
class QtSystemLocale final : public SystemLocale {
public:
    [[nodiscard]] QLocale::Language language() const override;
};

class QtQuitter final : public Quitter {
public:
    void quit() override;
};

// All of them, for a program's setup file.
struct QtDesktop {
    QtHomeFolder home;
    SystemClock clock;
    QtCapsLock capsLock;
    QtSystemLocale locale;
    QtQuitter quitter;
};

} // namespace platform
