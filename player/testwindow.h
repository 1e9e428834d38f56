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
// and it closes by itself at the end of the track, or when its audio cannot
// be played. Closing it brings the editor back.
//
// The window is made when it is opened and deletes itself when it closes.
// Making it runs its load: at the welcome demonstration and after a start
// with a file it starts playing at once; otherwise it waits for a click.
// The opener then sets it up with setUpForTestCommand() or
// setUpForHandOver() and shows it.
//
// The position display and the line step are on from a click that plays
// to the next pause or close. While on they wake together when the display
// is due to change (at each whole second of the position) or the next
// line's time comes, whichever is first; nothing ticks in between or while
// paused.
class TestPlayerWindow : public QWidget {
    Q_OBJECT
public:
    explicit TestPlayerWindow(TestServices services, QWidget* parent = nullptr);
    ~TestPlayerWindow() override;

    // The Test command's part once the window is loaded: names, title and
    // format from the editor; the file waits for a click. Without the
    // audio module the window closes at once, and the editor says why.
    void setUpForTestCommand();
    // The start-up's hand-over once the window is loaded (the welcome
    // demonstration, a file named on the command line).
    void setUpForHandOver();

    // ---- Visible parts ----
    PlayerBody* body = nullptr;       // the player's body
    PlayerButton* button = nullptr;   // the player's one button
    PlayerDisplay* display = nullptr; // the light-cyan display
    QLabel* statusLabel = nullptr;    // "Play", "Pause" or "Stop"
    QLabel* positionLabel = nullptr;  // playing position "MM:SS"
    QLabel* formatLabel = nullptr;    // audio format, "MP3" or "WMA"
    QLabel* lineLabel = nullptr;      // the file's base name, then the line sung

    // ---- Hidden fields ----
    bool playing = false;  // playing now
    QString audioFileName; // audio file name, song.mp3; empty until a song is taken
    QString audioFolder;   // its folder

    // The test player's own player.
    [[nodiscard]] platform::AudioPlayer& audioPlayer() { return *audioPlayer_; }
    [[nodiscard]] const KaraokeStep& lines() const { return lines_; }
    // Whether the position display and the line step run; they start and
    // stop together.
    [[nodiscard]] bool following() const { return following_; }
    // Whether a wake-up of the two is pending.
    [[nodiscard]] bool awake() const;

    // The handlers; the window connects them itself, tests may call them.
    void clickPlayer();
    void doubleClickPlayer();
    void onPlayerStatus();
    void onPlayerError();
    // Without the audio module nothing can play: the window closes at once
    // with the reason instead of waiting for a click that could only fail.
    void closeIfNothingCanPlay();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void openWindow();
    void closeWindow();
    // The audio file and the lyric file's base name from the editor, and
    // this title.
    void takeNames(const QString& title);
    // A wake-up of the position display and the line step.
    void wake();
    void schedule();
    void startFollowing();
    void stopFollowing();
    // Open, then Play: the start of playing, and of resuming a pause.
    void startPlaying();
    // Stop, Close, "Stop", the lines forgotten: the start of every close.
    void stopAll();
    // The lyric file's name without its extension ".lrc".
    [[nodiscard]] QString lyricBaseName() const;

    TestServices services_;
    std::unique_ptr<platform::AudioPlayer> audioPlayer_;
    std::unique_ptr<platform::Timer> wake_; // the wake-ups of the display and the line step
    KaraokeStep lines_;
    bool following_ = false; // the display and the line step run
    qint32 lastPosition_ = -1;
    bool moved_ = true; // the position moved between the last two looks
    bool unloaded_ = false;
    bool centred_ = false;
};

} // namespace player
