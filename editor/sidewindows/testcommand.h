#pragma once

#include "player/testhost.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

struct EditorServices;
namespace editor {
struct EditorState;
class EditorView;
} // namespace editor
namespace player {
class TestPlayerWindow;
}

// Test and the start's hand-over: both open the karaoke test player over
// the editor's state, and the editor steps aside while it is open. The
// window reads the editor through the TestHost side of this class: the
// lyric file's name, the song's audio file and the recognised lines. When it closes it tells
// the editor whether the welcome demonstration has ended, and when its
// audio could not be played the editor, back on the screen, says why.
class TestCommand : public QObject, public player::TestHost {
    Q_OBJECT
public:
    TestCommand(editor::EditorState& state, const EditorServices& services,
                editor::EditorView& view);
    ~TestCommand() override;

    // The Test command: the window waits for a click.
    void Test();
    // Test, with the song playing from its start at once, as a click on
    // the player would start it.
    void testPlaying();
    // The hand-over of the welcome demonstration and of a start with a
    // file: the window starts playing by itself.
    void handOver();

    // The open test player, if any.
    [[nodiscard]] player::TestPlayerWindow* window() const;

    // ---- TestHost ----
    [[nodiscard]] QString lyricName() const override;
    [[nodiscard]] QString audioPath() const override;
    [[nodiscard]] bool demonstrationRunning() const override;
    [[nodiscard]] lrc::LyricSheet lyricSheet() const override;
    [[nodiscard]] bool takeCommandLineFile() override;
    void enableTestMenuItems() override;
    void resetAfterDemonstration() override;
    void bringBack() override;
    void audioFailed(const QString& audioPath, const platform::AudioError& error) override;

signals:
    // The welcome demonstration ended with it: the editor becomes an empty
    // document, ready for work.
    void demonstrationEnded();

private:
    // Steps aside and makes the window; its load has run on return.
    player::TestPlayerWindow* open();

    editor::EditorState& state_;
    const EditorServices& services_;
    editor::EditorView& view_;
    QPointer<QWidget> window_; // the player::TestPlayerWindow, while it lives
};
