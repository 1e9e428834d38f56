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

// Test (`testButton` and its menu twin `testAction`) and the start's hand-over:
// both open the karaoke test player over the editor's state, and the editor
// steps aside while it is open. The window reads the editor through the
// TestHost side of this class and, when it closes, tells it whether the
// welcome demonstration has ended.
class TestCommand : public QObject, public player::TestHost {
    Q_OBJECT
public:
    TestCommand(editor::EditorState& state, const EditorServices& services,
                editor::EditorView& view);
    ~TestCommand() override;

    // The Test command: the window waits for a click.
    void Test();
    // The hand-over of the welcome demonstration and of a start with a
    // file: the window starts playing by itself.
    void handOver();

    // The open test player, if any.
    [[nodiscard]] player::TestPlayerWindow* window() const;

    // ---- TestHost ----
    [[nodiscard]] QString documentPart() const override;
    [[nodiscard]] QString panelText(int panel) const override;
    [[nodiscard]] QString filepath() const override;
    [[nodiscard]] QString programFolder() const override;
    [[nodiscard]] QString timeCodes() const override;
    [[nodiscard]] QString textCodes() const override;
    [[nodiscard]] QString car() const override;
    [[nodiscard]] QString load_file() const override;
    void setLoad_file(const QString& value) override;
    void enableTestMenuItems() override;
    void resetAfterDemonstration() override;
    void bringBack() override;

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
