#pragma once

#include <QObject>

class AttachCommand;
class TestCommand;
class TextJobs;
namespace editor {
struct EditorState;
}

// Finish (F9): the end of a timing in one key. Recognize Text runs over the
// timed lines; when it takes them, Attach writes them beside the song the
// document is attached to (without the dialog, as a second Attach does),
// and the test player opens with the song already playing from its start.
// A refused text, or a lyric file that cannot be written, stops the way
// with the message that step gives.
class FinishCommand : public QObject {
    Q_OBJECT
public:
    FinishCommand(editor::EditorState& state, TextJobs& jobs, AttachCommand& attach,
                  TestCommand& test, QObject* parent = nullptr);

    void Finish();

private:
    void scanEnded();

    editor::EditorState& state_;
    TextJobs& jobs_;
    AttachCommand& attach_;
    TestCommand& test_;
    bool waitingForRecognize_ = false;
};
