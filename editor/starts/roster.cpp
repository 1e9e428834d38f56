#include "editor/starts/roster.h"

#include "platform/settingsstore.h"

namespace {

// The search reads slots 1 to 199 but compares only up to 198.
constexpr int LastReadSlot = 199;
constexpr int LastComparedSlot = 198;
// The search for an empty slot ends here, whatever the roster holds: each
// slot is one read, and a start is not held by a roster of millions.
constexpr int LastSearchedSlot = 1000;

} // namespace

QString rosterKey(int slot)
{
    return QStringLiteral("Prog") + QString::number(slot);
}

void registerInRoster(platform::SettingsStore& settings, const QString& name)
{
    const auto read = [&](int slot) {
        return settings.get(RosterApplication, RosterSection, rosterKey(slot));
    };

    const QString first = read(1);
    if (first.isEmpty()) {
        settings.save(RosterApplication, RosterSection, rosterKey(1), name);
        return;
    }
    if (first == name)
        return;

    // One pass does the search and notes the first empty slot, so a start
    // reads each slot at most once.
    int firstEmpty = 0;
    for (int slot = 1; slot <= LastReadSlot; ++slot) {
        const QString value = slot == 1 ? first : read(slot);
        if (slot <= LastComparedSlot && value == name)
            return;
        if (firstEmpty == 0 && value.isEmpty())
            firstEmpty = slot;
    }
    for (int slot = LastReadSlot + 1; firstEmpty == 0 && slot <= LastSearchedSlot; ++slot) {
        if (read(slot).isEmpty())
            firstEmpty = slot;
    }
    if (firstEmpty == 0)
        return; // full as far as it is searched: left as it is
    settings.save(RosterApplication, RosterSection, rosterKey(firstEmpty), name);
}
