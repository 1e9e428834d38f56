#pragma once

#include "localisation/texttable.h"

#include <QString>

namespace platform {
class SystemLocale;
}

namespace localisation {

// The editor's 35 numbered texts, in English and Italian, used exactly as
// listed (spaces and "&" access-key marks included).

// The catalogue's entries, under their numbers.
enum class Caption {
    Save = 1, // the command buttons, in their numbers' order
    Open,
    Exit,
    New,
    Attach,
    Transfer,
    Info,
    Clear,
    Test,
    Recognize,
    Minimize,
    Language,      // 12
    ColumnHeading, // 13: "[MIN:SEC]    KARAOKE TEXT"
    TemplateLine,  // 14: "[00:00]        INSERT TEXT HERE"
    NewItem,       // 15: the File menu's items
    SaveItem,
    RecognizeItem,
    TransferItem,
    InfoItem,
    RestoreItem,
    TestItem,
    AttachItem,
    ExitItem,
    ClearItem,
    OpenItem,
    MinimizeItem,  // 26
    CurrentFile,   // 27: the transfer window
    FileCounter,   // 28: "File      of"
    StartTransfer, // 29
    CloseTransfer, // 30
    TransferTitle, // 31
    PleaseWait,    // 32: the transfer's progress window
    CopyingTitle,  // 33
    TestTitle,     // 34: the test player's title, before the lyric file's name
    MakerTooltip,  // 35
};
inline constexpr int CaptionCount = static_cast<int>(Caption::MakerTooltip);

// The text of one entry in the given language; empty for a number outside
// the catalogue.
[[nodiscard]] QString catalogueText(Caption caption, CatalogueLanguage language);

// The catalogue's language for the user's environment: Italian in an
// Italian environment, English in every other.
[[nodiscard]] CatalogueLanguage catalogueLanguage(const platform::SystemLocale& locale);

// The English text, the one a window is built with before its captions
// take the environment's language.
[[nodiscard]] inline QString englishText(Caption caption)
{
    return catalogueText(caption, CatalogueLanguage::English);
}

// The lookup the windows use, in the environment's language.
[[nodiscard]] QString lookup(Caption caption, const platform::SystemLocale& locale);

} // namespace localisation
