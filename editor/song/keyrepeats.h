#pragma once

#include <QHash>
#include <QtGlobal>

// Tells a held key's repeats from fresh presses, for the keys that act once
// per press (a stamp, a toggle, Exit). A desktop may mark the repeats, or
// send them as a release and a press at the same moment, or as presses
// with no release between them; a person needs longer than RepeatGapMs to
// lift a key and press it again.
//
// Times are the key events' own (the window system's clock, in ms), which
// stay true when the program is busy and events wait in the queue; a time
// of 0 means the event carries none.
class KeyRepeats {
public:
    // A release shorter than this before the next press of the same key is
    // the key being held.
    static constexpr quint64 RepeatGapMs = 30;
    // A press without a release still counts as held for this long: a
    // release that went to another window is not waited for forever.
    static constexpr quint64 HeldMs = 2000;

    // A key went down: true when it is a repeat of the key held down.
    bool press(int key, quint64 timestamp, bool autoRepeat);
    // A key came up.
    void release(int key, quint64 timestamp, bool autoRepeat);

private:
    struct KeyTimes {
        bool down = false;
        quint64 pressed = 0;
        quint64 released = 0;
    };
    QHash<int, KeyTimes> keys_;
};
