#pragma once

#include "localisation/catalogue.h"

#include <QString>

// The texts of the editor's song commands (the transport's keys, sync mode
// and Attach to another song), in English and Italian. A menu item's text
// carries its keys after a tab, which the menu shows in its key column.
namespace localisation {

enum class SongCaption {
    PlayPauseItem,   // F5
    BackItem,        // F6
    ForwardItem,     // F7
    SyncModeItem,    // F8
    FinishItem,      // F9
    AnotherSongItem, // Attach to another song
    SyncKeysMenu,    // the submenu of the keys that work in sync mode
    StampItem,       // Space, Enter
    PreviousLineItem,
    NextLineItem,
    TagEarlierItem,
    TagLaterItem,
    SyncBackItem,      // Left
    SyncForwardItem,   // Right
    SyncPlayPauseItem, // P
    ReplayItem,        // R
    SpeedItem,         // S
    UndoStampItem,     // Ctrl+Z, Backspace
    LeaveSyncItem,     // Escape
    SyncSign,          // beside the position while sync mode is on
    PlayTip,           // tooltips
    PauseTip,
    SliderTip,
    SyncSignTip,
    // The status bar's word when a stamp cannot be written.
    SongEndedNote,
    SongNotPlayingNote,
    AllLinesTimedNote,
};

[[nodiscard]] QString songCaption(SongCaption caption, CatalogueLanguage language);

// The property of a menu item that names its SongCaption, so that a change
// of language finds every item's text in one place.
inline constexpr char SongCaptionProperty[] = "songCaption";

} // namespace localisation
