#include "editor/song/keyrepeats.h"

namespace {

// How long after `earlier` `later` came, when both times are known and in
// order.
bool within(quint64 earlier, quint64 later, quint64 limit)
{
    return earlier != 0 && later != 0 && later >= earlier && later - earlier < limit;
}

} // namespace

bool KeyRepeats::press(int key, quint64 timestamp, bool autoRepeat)
{
    KeyTimes& times = keys_[key];
    bool repeat = autoRepeat;
    if (times.down) {
        // A press while the key is down: the key is held, unless its
        // release went elsewhere long ago.
        const bool timesKnown = timestamp != 0 && times.pressed != 0;
        repeat = repeat || !timesKnown || within(times.pressed, timestamp, HeldMs);
    } else {
        repeat = repeat || within(times.released, timestamp, RepeatGapMs);
    }
    times.down = true;
    times.pressed = timestamp;
    return repeat;
}

void KeyRepeats::release(int key, quint64 timestamp, bool autoRepeat)
{
    KeyTimes& times = keys_[key];
    times.down = false;
    times.released = timestamp;
    // A release the desktop marks as part of a repeat is followed by the
    // next press: the key is still held.
    if (autoRepeat)
        times.down = true;
}
