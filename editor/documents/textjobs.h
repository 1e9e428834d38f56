#pragma once

#include "core/normaliser.h"
#include "core/recogniser.h"
#include "core/slice.h"

#include "platform/timer.h"

#include <QObject>

#include <memory>

struct EditorServices;
namespace editor {
struct EditorState;
enum class Job;
class EditorView;
} // namespace editor

// LRC AutoCheck and Recognize Text: the AutoCheck toggle, the Recognize Text
// command, the locking of the commands while a job runs, and the looping
// busy animation on the load bar. Which job runs is the editor state's
// job; the toggle only shows it.
//
// Both jobs run in slices on the window's thread: each tick of their timer
// works for a few milliseconds, so a long text finishes quickly while the
// window keeps answering and a click on the toggle cancels AutoCheck
// between two slices. At the end of every AutoCheck slice the state holds
// its input and its result so far (workCopy, normalisedText). AutoCheck
// writes its tags as the state's tagPrecision says; a completed
// Recognize pass leaves its lyric sheet there.
class TextJobs : public QObject {
    Q_OBJECT
public:
    TextJobs(editor::EditorState& state, const EditorServices& services, editor::EditorView& view);

    // AutoCheck: one slice of lines per tick.
    std::unique_ptr<platform::RepeatingTimer> autoCheckTimer;
    // Recognize Text: one slice of tags per tick.
    std::unique_ptr<platform::RepeatingTimer> recogniserTimer;
    // The looping animation of the load bar.
    std::unique_ptr<platform::RepeatingTimer> busyTimer;

    // A click on the toggle: starts AutoCheck when no job runs, cancels the
    // run under way, and is dropped while the result goes into the editor
    // or while the recogniser runs.
    void toggleAutoCheck();

    // Stops AutoCheck's steps and nothing else. The change rule calls it
    // on every change of the editor text.
    void stopNormaliser();

    // Recognize Text: locks the window and scans the editor text.
    void recognizeText();
    // A scan that the program starts by itself (the welcome demonstration,
    // a file on the command line): the scan and the animation start,
    // without locking anything. The caller waits for the busy animation to
    // stop, or for scanEnded().
    void startScan();

    [[nodiscard]] bool autoCheckRunning() const;
    [[nodiscard]] bool recognizerRunning() const;

    // How much one tick does: it takes lines or tags in batches of
    // batchSize and stops after the batch that passes sliceMs. With (0, 1)
    // every tick is a single step.
    void setSlice(qint64 sliceMs, qsizetype batchSize);

    // The timers' ticks; tests may drive them by hand.
    void autoCheckTick();
    void recogniserTick();
    void loadingTick();

signals:
    // A recogniser pass ended, completed or refused; the state holds the
    // sheet of a completed one.
    void scanEnded();

private:
    void startAutoCheck();
    // The off actions, run whenever the toggle goes off.
    void switchAutoCheckOff(bool refused);
    void finishAutoCheck();
    // Names the first tag AutoCheck could not read, which it left in the
    // text as words.
    void showBadTag(const QString& tag);
    // Lets the input that queued up while the window was busy arrive at
    // locked controls, where it is dropped.
    void dropQueuedInput();
    void startLoading();
    void stopLoading();
    void syncNormaliserFields();
    // A recogniser pass over the editor text as the given job.
    void startPass(editor::Job job);
    void completeScan();
    void endScan(bool completed);
    void showNotStandard(bool wrongFormat);

    editor::EditorState& state_;
    const EditorServices& services_;
    editor::EditorView& view_;
    lrc::SlicePace pace_;
    lrc::Normaliser normaliser_{lrc::Normaliser::Variant::Editor};
    lrc::Recogniser recogniser_;
};
