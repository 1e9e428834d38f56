#pragma once

#include "editor/editorview.h"

// The looping busy sign on loadBar while a job or a long Open has the
// window: the bar's maximum is BusySteps, and every tick writes the next
// value of step, 0 to 9 and over again. It shows activity, not how
// far the work has got.
namespace editor {

inline constexpr int BusySteps = 10;
// A pace the eye can follow.
inline constexpr int BusyIntervalMs = 40;

inline void stepBusyAnimation(EditorView& view, int& step)
{
    view.setLoadBarValue(step);
    ++step;
    if (step >= BusySteps) {
        view.setLoadBarValue(0);
        step = 0;
    }
}

} // namespace editor
