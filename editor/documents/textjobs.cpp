#include "editor/documents/textjobs.h"

#include "core/lyricrules.h"
#include "editor/documents/busyanimation.h"
#include "editor/documents/messages.h"
#include "editor/editorservices.h"
#include "editor/editorstate.h"
#include "editor/editorview.h"
#include "localisation/messagetexts.h"
#include "platform/dialogs/messagebox.h"

#include <QCoreApplication>

using editor::Job;

namespace {

// How long the input that queued up during a long fill may take to arrive.
constexpr int QueuedInputMs = 100;

} // namespace

TextJobs::TextJobs(editor::EditorState& state, const EditorServices& services,
                   editor::EditorView& view)
    : state_{state}, services_{services}, view_{view}
{
    platform::Timers& timers = services.jobTimers;
    autoCheckTimer =
        std::make_unique<platform::RepeatingTimer>(timers, 0, [this] { autoCheckTick(); });
    recogniserTimer =
        std::make_unique<platform::RepeatingTimer>(timers, 0, [this] { recogniserTick(); });
    busyTimer = std::make_unique<platform::RepeatingTimer>(timers, editor::BusyIntervalMs,
                                                           [this] { loadingTick(); });
}

// A slice works about 8 ms before the timer hands the thread back to the
// event loop; lines and tags are taken in batches between two looks at the
// clock.
void TextJobs::setSlice(qint64 sliceMs, qsizetype batchSize)
{
    pace_ = {qMax<qsizetype>(1, batchSize), sliceMs};
}

bool TextJobs::autoCheckRunning() const
{
    return state_.job == Job::AutoCheck || state_.job == Job::AutoCheckResult;
}

bool TextJobs::recognizerRunning() const
{
    return state_.job == Job::Recognize || state_.job == Job::Scan;
}

void TextJobs::stopNormaliser()
{
    autoCheckTimer->stop();
}

void TextJobs::startLoading()
{
    view_.setLoadBarMax(editor::BusySteps);
    busyTimer->start();
}

void TextJobs::stopLoading()
{
    busyTimer->stop();
    view_.setLoadBarMax(0);
    view_.setLoadBarValue(0);
}

// ---- LRC AutoCheck ----

void TextJobs::toggleAutoCheck()
{
    switch (state_.job) {
    case Job::None:
        startAutoCheck();
        break;
    case Job::AutoCheck:
        switchAutoCheckOff(false);
        break;
    case Job::AutoCheckResult: // too late to cancel, and no second run
    case Job::Recognize:       // one job at a time
    case Job::Scan:
    case Job::Open:
        break;
    }
    // The click pressed or released the toggle; it shows the job again.
    view_.showState();
}

void TextJobs::startAutoCheck()
{
    const QString text = view_.lyricText();
    if (!lrc::passesFinalLineBreakTest(text)) {
        showNotStandard(false);
        switchAutoCheckOff(true);
        return;
    }

    state_.job = Job::AutoCheck;
    state_.enabled = editor::lockedForJob(state_.enabled, editor::LockedJob::AutoCheck);
    startLoading();
    normaliser_.start(text, state_.tagPrecision);
    syncNormaliserFields();
    autoCheckTimer->start();
}

void TextJobs::switchAutoCheckOff(bool refused)
{
    // The state keeps what the windows read; the job's own copies of the
    // input and of a partial result are dead from here on.
    normaliser_.release();
    state_.job = Job::None;
    state_.enabled = editor::afterAutoCheck(
        state_.enabled, refused ? editor::AutoCheckEnd::Refused : editor::AutoCheckEnd::Cancelled,
        false);
    stopLoading();
    autoCheckTimer->stop();
}

void TextJobs::autoCheckTick()
{
    using Progress = lrc::Normaliser::Progress;
    if (state_.job != Job::AutoCheck || normaliser_.progress() == Progress::Finished) {
        autoCheckTimer->stop(); // a late tick after the run ended
        return;
    }
    // Let go of the state's share of the result, so the job appends to it
    // in place instead of copying it on every slice.
    state_.normalisedText.clear();

    const Progress progress = lrc::runSlice(
        pace_, [this](qsizetype n) { return normaliser_.run(n); },
        [](Progress p) { return p != Progress::Running; });
    syncNormaliserFields();

    if (progress == Progress::Finished) {
        finishAutoCheck();
    } else if (progress == Progress::Stalled) {
        // A text without any CR LF: no step can get anywhere. The commands
        // stay locked and the bar keeps moving until the toggle is switched
        // off; the steps themselves need not keep spinning.
        autoCheckTimer->stop();
    }
}

void TextJobs::finishAutoCheck()
{
    using editor::LockedJob;
    // Putting a long result into the editor takes a moment, and a click on
    // the toggle made meanwhile waits in the queue: the run is over by the
    // time it arrives. It must not start a second run, so the toggle stays
    // locked until such input has arrived and been dropped.
    state_.job = Job::AutoCheckResult;
    state_.enabled = editor::lockedForJob(state_.enabled, LockedJob::AutoCheckResult);
    view_.showState();
    // Replacing the text runs the change rule (ok "3", Attach, Recognize,
    // Test and Transfer disabled).
    // The result becomes the editor text, which normalisedText goes on sharing;
    // the input goes from workCopy by the change rule, and from the job here.
    // One step of the undo history: Ctrl+Z gives the text back as it was.
    view_.replaceLyricText(state_.normalisedText);
    const QString badTag = normaliser_.firstBadTag();
    normaliser_.release();
    const bool resultNotEmpty = !state_.normalisedText.isEmpty();
    state_.enabled = editor::lockedForJob(state_.enabled, LockedJob::AutoCheckResult);
    view_.showState();
    dropQueuedInput();

    state_.job = Job::None;
    state_.enabled =
        editor::afterAutoCheck(state_.enabled, editor::AutoCheckEnd::Finished, resultNotEmpty);
    stopLoading();
    autoCheckTimer->stop();
    view_.showState();
    if (!badTag.isEmpty())
        showBadTag(badTag);
}

void TextJobs::showBadTag(const QString& tag)
{
    if (const QString note = editor_messages::tagNotRead(services_.settings, tag); !note.isEmpty())
        view_.showNote(note);
}

void TextJobs::dropQueuedInput()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, QueuedInputMs);
}

void TextJobs::syncNormaliserFields()
{
    state_.workCopy = normaliser_.workCopy();
    state_.normalisedText = normaliser_.normalisedText();
}

// ---- Recognize Text ----

void TextJobs::recognizeText()
{
    // The commands are locked while a job runs; a menu item left open
    // across the start of a job must not start a second one.
    if (state_.job != Job::None)
        return;
    state_.sheet.clear();
    state_.enabled = editor::lockedForJob(state_.enabled, editor::LockedJob::Recognize);
    startPass(Job::Recognize);
}

void TextJobs::startScan()
{
    startPass(Job::Scan);
}

void TextJobs::startPass(Job job)
{
    state_.job = job;
    recogniser_.start(view_.lyricText());
    recogniserTimer->start();
    startLoading();
    view_.showState();
}

void TextJobs::recogniserTick()
{
    using Outcome = lrc::Recogniser::Outcome;
    if (recogniser_.outcome() != Outcome::Running) {
        recogniserTimer->stop(); // a late tick after the pass ended
        return;
    }
    const Outcome outcome = lrc::runSlice(
        pace_, [this](qsizetype n) { return recogniser_.run(n); },
        [](Outcome o) { return o != Outcome::Running; });
    if (outcome == Outcome::Running)
        return;

    // The pass is over: no further tick may run while a warning is open.
    recogniserTimer->stop();
    switch (outcome) {
    case Outcome::RefusedNotStandard:
        showNotStandard(false);
        endScan(false);
        break;
    case Outcome::RefusedWrongFormat:
        showNotStandard(true);
        endScan(false);
        break;
    case Outcome::Completed:
        completeScan();
        break;
    case Outcome::Running:
        break;
    }
}

void TextJobs::completeScan()
{
    state_.sheet = recogniser_.takeSheet();
    if (!state_.demonstrationRunning)
        state_.textStatus = editor::TextStatus::Recognised;
    endScan(true);
}

void TextJobs::endScan(bool completed)
{
    // The state holds the sheet; the scanned text is the editor's.
    recogniser_.release();
    stopLoading();
    state_.enabled = editor::afterScan(
        state_.enabled, {completed, state_.demonstrationRunning, state_.song.has_value()});
    state_.job = Job::None;
    recogniserTimer->stop();
    view_.showState();
    emit scanEnded();
}

// ---- Both ----

void TextJobs::loadingTick()
{
    editor::stepBusyAnimation(view_, state_.busyStep);
}

void TextJobs::showNotStandard(bool wrongFormat)
{
    using localisation::MessageText;
    using localisation::messageText;
    // The title is the same whatever the language.
    services_.messages.show(view_.dialogParent(),
                            localisation::twoLanguageMessage(
                                services_.settings,
                                messageText(wrongFormat ? MessageText::NotStandardWrongFormat
                                                        : MessageText::NotStandard),
                                messageText(MessageText::NotStandardTitle),
                                platform::MessageIcon::Warning));
}
