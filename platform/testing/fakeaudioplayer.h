#pragma once

#include "platform/audioplayer.h"
#include "platform/timer.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

namespace platform::testing {

class ScriptedClock;

// The audio files a test's players can open, with their lengths in ms.
// Any other name cannot be opened, as with a missing or unplayable file.
using AudioCatalogue = QMap<QString, qint32>;

// A player that plays in scripted time: its position runs with the
// ScriptedClock, and its status events come from that clock's timers on
// the same rules as the real player's (see AudioPlayer). It records every
// command so a test can check what a window asked of it.
class FakeAudioPlayer final : public AudioPlayer {
public:
    // log: where every command also goes, if anywhere.
    FakeAudioPlayer(ScriptedClock& clock, std::shared_ptr<const AudioCatalogue> files,
                    QStringList* log = nullptr);

    void setTimeFormat(TimeFormat format) override;
    void setFileName(const QString& path) override { fileName_ = path; }
    [[nodiscard]] QString fileName() const override { return fileName_; }
    void open() override;
    [[nodiscard]] qint32 length() const override;
    [[nodiscard]] qint32 position() const override;
    void play() override;
    void playFrom(qint32 milliseconds) override;
    void pause() override;
    void stop() override;
    void close() override;
    void seek() override;
    [[nodiscard]] QString lastCommand() const override { return lastCommand_; }
    void setStatusHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

    // Every command issued, oldest first: "Open", "Play", "Play 5000"
    // (from a position), "Pause", "Stop", "Close", "Seek"; "TimeFormat" for
    // the time unit.
    QStringList commands;
    [[nodiscard]] bool isOpen() const { return !openFile_.isEmpty(); }
    [[nodiscard]] bool isPlaying() const;
    // The catalogue's name of the open file.
    [[nodiscard]] const QString& openFile() const { return openFile_; }
    [[nodiscard]] int statusEvents() const { return statusEvents_; }

private:
    void issue(const QString& command);
    void hold();
    void statusSoon();
    void statusTick();
    [[nodiscard]] qint64 runningPosition() const;

    ScriptedClock& clock_;
    std::shared_ptr<const AudioCatalogue> files_;
    QStringList* log_;
    std::unique_ptr<Timer> status_;
    std::function<void()> handler_;
    QString fileName_;
    QString openFile_;
    QString lastCommand_;
    qint32 length_ = 0;
    qint64 base_ = 0;      // position when playing last started or stopped
    qint64 startedAt_ = 0; // clock time playing started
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

    [[nodiscard]] std::unique_ptr<AudioPlayer> create() override;
    // The players made so far, oldest first; they belong to whoever asked
    // for them, so a test uses one only while its window lives.
    QList<FakeAudioPlayer*> made;
    // The commands of all of them, in order; this outlives the players.
    QStringList commands;

private:
    ScriptedClock& clock_;
    std::shared_ptr<AudioCatalogue> files_;
};

} // namespace platform::testing
