#pragma once

#include "platform/audio/audioplayer.h"
#include "platform/timer.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

namespace platform::testing {

class ScriptedClock;

// The audio files a test's players can open, with their lengths in ms.
// Any other name is a missing file.
using AudioCatalogue = QMap<QString, qint32>;

// What the players of a test know: the files they can open, the files that
// are there but cannot be played (with the backend's reason), and whether
// the audio module is missing, so that no Open succeeds.
struct AudioWorld {
    AudioCatalogue files;
    QMap<QString, QString> unplayable;
    bool moduleMissing = false;
};

// A player that plays in scripted time: its position runs with the
// ScriptedClock at the player's speed, and its status events come from that clock's timers on
// the same rules as the real player's (see AudioPlayer). It records every
// command so a test can check what a window asked of it.
class FakeAudioPlayer final : public AudioPlayer {
public:
    // log: where every command also goes, if anywhere.
    FakeAudioPlayer(ScriptedClock& clock, std::shared_ptr<const AudioWorld> world,
                    QStringList* log = nullptr);

    void setFileName(const QString& path) override { fileName_ = path; }
    [[nodiscard]] QString fileName() const override { return fileName_; }
    void open() override;
    [[nodiscard]] qint32 length() const override;
    [[nodiscard]] qint32 position() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    void seek(qint32 milliseconds) override;
    void setSpeed(int percent) override;
    [[nodiscard]] int speed() const override { return speed_; }
    [[nodiscard]] AudioCommand lastCommand() const override { return lastCommand_; }
    [[nodiscard]] AudioError error() const override { return error_; }
    void setStatusHandler(std::function<void()> handler) override { handler_ = std::move(handler); }
    void setErrorHandler(std::function<void()> handler) override
    {
        errorHandler_ = std::move(handler);
    }

    // The open file fails as it plays: it ends there, with this reason.
    void failWhilePlaying(const QString& reason);

    // Every command issued, oldest first: "Open", "Play", "Pause", "Stop",
    // "Close", "Seek 5000" (with its target), "Speed 75" (as asked).
    QStringList commands;
    [[nodiscard]] bool isOpen() const { return !openFile_.isEmpty(); }
    [[nodiscard]] bool isPlaying() const;
    // The catalogue's name of the open file.
    [[nodiscard]] const QString& openFile() const { return openFile_; }
    [[nodiscard]] int statusEvents() const { return statusEvents_; }

private:
    void issue(AudioCommand command, const QString& text);
    void record(const QString& text);
    void fail(AudioError::Kind kind, const QString& detail);
    void hold();
    void statusSoon();
    void statusTick();
    [[nodiscard]] qint64 runningPosition() const;

    ScriptedClock& clock_;
    std::shared_ptr<const AudioWorld> world_;
    QStringList* log_;
    std::unique_ptr<Timer> status_;
    std::unique_ptr<Timer> errorSoon_;
    std::function<void()> handler_;
    std::function<void()> errorHandler_;
    QString fileName_;
    QString openFile_;
    AudioCommand lastCommand_ = AudioCommand::None;
    AudioError error_;
    qint32 length_ = 0;
    qint64 base_ = 0;      // position when playing last started or stopped
    qint64 startedAt_ = 0; // clock time playing started, or the speed changed
    int speed_ = NormalSpeed;
    bool playing_ = false;
    int statusEvents_ = 0;
};

// Makes FakeAudioPlayers on one clock and one catalogue, and keeps track
// of them so a test can reach the player a window made for itself.
class FakeAudioPlayers final : public AudioPlayers {
public:
    explicit FakeAudioPlayers(ScriptedClock& clock);

    void addFile(const QString& path, qint32 lengthMs);
    void removeFile(const QString& path);
    // A file that is there but that the backend refuses, for this reason.
    void addUnplayableFile(const QString& path, const QString& reason);
    // No Open succeeds, as when the audio module cannot be loaded.
    void setModuleMissing(bool missing);

    [[nodiscard]] std::unique_ptr<AudioPlayer> create() override;
    [[nodiscard]] AudioError unavailable() override;
    // The players made so far, oldest first; they belong to whoever asked
    // for them, so a test uses one only while its window lives.
    QList<FakeAudioPlayer*> made;
    // The commands of all of them, in order; this outlives the players.
    QStringList commands;

private:
    ScriptedClock& clock_;
    std::shared_ptr<AudioWorld> world_;
};

} // namespace platform::testing
