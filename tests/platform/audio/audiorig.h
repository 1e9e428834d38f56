#pragma once

#include "platform/audio/audioplayer.h"
#include "platform/audio/qtaudioplayers.h"
#include "platform/testing/fakeaudioplayer.h"
#include "platform/testing/scriptedclock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <functional>
#include <memory>

// A player and its time, so one test runs on the real player in real time
// and on the test double in scripted time alike. Everything a test waits
// for is bounded; a real player gets generous time, since tests share the
// machine with others.
class AudioRig {
public:
    virtual ~AudioRig() = default;
    platform::AudioPlayer& player() { return *player_; }
    // Lets the given time pass.
    virtual void wait(int ms) = 0;
    // Lets time pass until done() holds; false when it never did.
    virtual bool waitFor(const std::function<bool()>& done, int timeoutMs = 8000) = 0;
    // Milliseconds since the rig was made, on the player's own time.
    [[nodiscard]] virtual qint64 now() const = 0;
    // A status event counter on the player.
    int statusEvents = 0;

protected:
    void take(std::unique_ptr<platform::AudioPlayer> player)
    {
        player_ = std::move(player);
        player_->setStatusHandler([this] { ++statusEvents; });
    }

private:
    std::unique_ptr<platform::AudioPlayer> player_;
};

class RealRig final : public AudioRig {
public:
    RealRig() : players_{QCoreApplication::applicationDirPath()}
    {
        take(players_.create());
        clock_.start();
    }
    void wait(int ms) override { QTest::qWait(ms); }
    bool waitFor(const std::function<bool()>& done, int timeoutMs = 8000) override
    {
        return QTest::qWaitFor(done, timeoutMs);
    }
    [[nodiscard]] qint64 now() const override { return clock_.elapsed(); }

private:
    platform::QtAudioPlayers players_;
    QElapsedTimer clock_;
};

class ScriptedRig final : public AudioRig {
public:
    // files: the catalogue the double can open, with lengths.
    explicit ScriptedRig(const platform::testing::AudioCatalogue& files) : players_{clock_}
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            players_.addFile(it.key(), it.value());
        take(players_.create());
    }
    void wait(int ms) override { clock_.advance(ms); }
    bool waitFor(const std::function<bool()>& done, int timeoutMs = 8000) override
    {
        for (int waited = 0; !done(); waited += 10) {
            if (waited >= timeoutMs)
                return false;
            clock_.advance(10);
        }
        return true;
    }
    [[nodiscard]] qint64 now() const override { return clock_.now(); }

private:
    platform::testing::ScriptedClock clock_;
    platform::testing::FakeAudioPlayers players_;
};
