#pragma once

#include "platform/desktop/desktop.h"

// The desktop's small seams with answers a test sets.
namespace platform::testing {

class FakeHomeFolder final : public HomeFolder {
public:
    [[nodiscard]] QString path() const override { return folder; }
    QString folder; // empty: no home folder known
};

class FakeClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override { return time; }
    QDateTime time{QDate(2005, 9, 17), QTime(12, 0)};
};

class FakeCapsLock final : public CapsLock {
public:
    [[nodiscard]] std::optional<bool> isOn() const override { return on; }
    std::optional<bool> on; // the desktop cannot tell, unless set
};

class FakeSystemLocale final : public SystemLocale {
public:
    [[nodiscard]] QLocale::Language language() const override { return lang; }
    QLocale::Language lang = QLocale::English;
};

class RecordingQuitter final : public Quitter {
public:
    void quit() override { ++quits; }
    int quits = 0;
};

struct FakeDesktop {
    FakeHomeFolder home;
    FakeClock clock;
    FakeCapsLock capsLock;
    FakeSystemLocale locale;
    RecordingQuitter quitter;
};

} // namespace platform::testing
