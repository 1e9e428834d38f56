/*
 * Finish runs in two halves joined by the TextJobs scanEnded signal: Finish raises
 * waitingForRecognize_ and starts recognition, and scanEnded continues with Attach and then
 * testPlaying, but only when the text came out Recognised.
 */
#include "editor/song/finishcommand.h"

#include "editor/documents/textjobs.h"
#include "editor/editorstate.h"
#include "editor/sidewindows/testcommand.h"
#include "editor/song/attachcommand.h"

#include <utility>

FinishCommand::FinishCommand(editor::EditorState& state, TextJobs& jobs, AttachCommand& attach,
                             TestCommand& test, QObject* parent)
    : QObject{parent}, state_{state}, jobs_{jobs}, attach_{attach}, test_{test}
{
    connect(&jobs_, &TextJobs::scanEnded, this, &FinishCommand::scanEnded);
}

void FinishCommand::Finish()
{
    if (state_.job != editor::Job::None || waitingForRecognize_)
        return;
    waitingForRecognize_ = true;
    jobs_.recognizeText();
}

void FinishCommand::scanEnded()
{
    // Clears the flag either way, so a scan started by some other command is ignored.
    if (!std::exchange(waitingForRecognize_, false))
        return;
    if (state_.textStatus != editor::TextStatus::Recognised)
        return; // refused: its message has been shown
    if (attach_.Attach())
        test_.testPlaying();
}
