#pragma once

#include "localisation/catalogue.h"

#include <QList>
#include <QString>

class QKeySequence;

// The texts of the editor's song commands (the transport's keys, sync mode
// and Attach to another song) and of the tag setting, in English and
// Italian. A menu item's
// caption names no key: its action's shortcuts do, and keysText() shows
// them after a tab, in the menu's key column.
namespace localisation {

enum class SongCaption {
    // The File menu's items.
    PlayPauseItem,
    BackItem,
    ForwardItem,
    SyncModeItem,
    FinishItem,
    AnotherSongItem, // Attach to another song
    SyncKeysMenu,    // the submenu of the keys that work in sync mode
    // Its items.
    StampItem,
    PreviousLineItem,
    NextLineItem,
    TagEarlierItem,
    TagLaterItem,
    SyncBackItem,
    SyncForwardItem,
    SyncPlayPauseItem,
    ReplayItem,
    SpeedItem,
    UndoStampItem,
    LeaveSyncItem,
    SyncSign, // beside the position while sync mode is on
    PlayTip,  // tooltips
    PauseTip,
    SliderTip,
    SyncSignTip,
    // The status bar's word when a stamp cannot be written.
    SongEndedNote,
    SongNotPlayingNote,
    AllLinesTimedNote,
    // The setting that writes time tags in hundredths of a second.
    HundredthsItem,
};

// How far Alt+Up and Alt+Down move a tag: a second, or a tenth of one
// when tags are written in hundredths. The captions that name it say so.
enum class NudgeStep { Second, Tenth };

[[nodiscard]] QString songCaption(SongCaption caption, CatalogueLanguage language,
                                  NudgeStep step = NudgeStep::Second);

// The keys as a menu shows them, in the language of the captions: "Space,
// Enter", "Alt+Su".
[[nodiscard]] QString keysText(const QList<QKeySequence>& keys, CatalogueLanguage language);

// The property of a menu item that names its SongCaption, so that a change
// of language finds every item's text in one place.
inline constexpr char SongCaptionProperty[] = "songCaption";

} // namespace localisation
