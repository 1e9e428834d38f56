#pragma once

#include "player/karaokestep.h"
#include "player/testhost.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;

namespace platform {
class AudioPlayer;
class Timer;
} // namespace platform

namespace player {

class PlayerBody;
class PlayerButton;
class PlayerDisplay;

// The karaoke test player: a small window drawn like a portable player
// that plays the attached audio and shows each lyric line at its time. One
// click on its button plays or pauses, a double click stops and closes it,
// and it closes by itself at the end of the track. Closing it brings the
// editor back.
//
// The window is made when it is opened and deletes itself when it closes.
// Making it runs its load: at the welcome demonstration and after a start
// with a file it starts playing at once; otherwise it waits for a click.
// The opener then sets it up with setUpForTestCommand() or
// setUpForHandOver() and shows it.
//
// Its two timers, the position display `Timer` and the line step
// `karaoke`, are on from a click that plays to the next pause or close.
// While on they wake together when the display is due to change (at each
// whole second of the position) and, after a line was shown, a moment
// later for the line after it; nothing ticks in between or while paused.
class TestPlayerWindow : public QWidget { // the form `test`
    Q_OBJECT
public:
    explicit TestPlayerWindow(TestServices services, QWidget* parent = nullptr);
    ~TestPlayerWindow() override;

    // The Test command's part once the window is loaded: names, title,
    // format and folder from the editor; the file waits for a click.
    void setUpForTestCommand();
    // The start-up's hand-over once the window is loaded (the welcome
    // demonstration, a file named on the command line).
    void setUpForHandOver();

    // ---- Visible parts ----
    PlayerBody* Picture1 = nullptr;   // the player's body
    PlayerButton* Picture2 = nullptr; // the player's one button
    PlayerDisplay* Frame1 = nullptr;  // the light-cyan display
    QLabel* STATUS = nullptr;         // "Play", "Pause" or "Stop"
    QLabel* positionLabel = nullptr;  // playing position "MM:SS"
    QLabel* EST_FILE = nullptr;       // audio format, "MP3" or "WMA"
    QLabel* NOME_FILE = nullptr;      // the lyric file's base name, then the current line

    // ---- Hidden fields ----
    QString playingFlag = QStringLiteral("0");           // "1" while playing
    QString audioFileName = QStringLiteral("file_play"); // audio file name, song.MP3
    QString audioFolder = QStringLiteral("path_file");   // folder of the audio file

    [[nodiscard]] platform::AudioPlayer& MMC() { return *MMC_; }
    [[nodiscard]] const KaraokeStep& lines() const { return lines_; }
    // The folder the audio file name is taken in.
    [[nodiscard]] const QString& workingFolder() const { return workingFolder_; }
    [[nodiscard]] bool TimerOn() const { return timersOn_; }
    [[nodiscard]] bool karaokeOn() const { return timersOn_; }
    // Whether a wake-up of the two timers is pending.
    [[nodiscard]] bool awake() const;

    // The handlers; the window connects them itself, tests may call them.
    void clickPlayer();
    void doubleClickPlayer();
    void onPlayerStatus();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void openWindow();
    void closeWindow();
    // A wake-up of Timer and karaoke.
    void wake();
    void schedule();
    void startTimers();
    void stopTimers();
    void playerFileName(const QString& name);
    // Stop, Close, "Stop", the lines forgotten: the start of every close.
    void stopAll();
    [[nodiscard]] QString lrcName() const;
    [[nodiscard]] QString markerPath(const char* name) const;

    TestServices s;
    std::unique_ptr<platform::AudioPlayer> MMC_; // the test player's own player
    std::unique_ptr<platform::Timer> wake_;      // the wake-ups of Timer and karaoke
    KaraokeStep lines_;
    QString workingFolder_;
    bool timersOn_ = false; // Timer and karaoke start and stop together
    bool stepDue_ = false;  // the line step has something to look at
    qint32 lastPosition_ = -1;
    bool moved_ = true; // the position moved between the last two looks
    bool unloaded_ = false;
    bool centred_ = false;
};

} // namespace player
