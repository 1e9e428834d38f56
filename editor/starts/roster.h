#pragma once

#include <QString>

namespace platform {
class SettingsStore;
}

// The maker keeps a list of its programs installed for this user, one name
// per slot, under application "Dravik© Software Development", section
// "AppID", keys Prog1, Prog2, ... Every start adds this program's name when
// it is missing; the list is never read for anything else and no entry is
// ever removed.
inline const QString RosterApplication = QStringLiteral("Dravik\u00a9 Software Development");
inline const QString RosterSection = QStringLiteral("AppID");

// The key of slot n: "Prog" and n in decimal.
[[nodiscard]] QString rosterKey(int slot);

// Adds name to the roster unless it is already there. An empty Prog1 takes
// the name at once. Otherwise slots 1 to 198 are searched; when the name is
// in none of them it goes into the first empty slot from Prog1 upward, up
// to Prog1000: a roster with no empty slot up to there is left as it is.
// Slot 199 is read by the search but not compared, so a name that sits only
// there is added a second time.
void registerInRoster(platform::SettingsStore& settings,
                      const QString& name = QStringLiteral("Songlade"));
