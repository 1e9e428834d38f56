// The audio player on Qt Multimedia, built as the module songlade_audio.so
// (see audiomodule.h). Only its entry point is visible outside the module.
#include "platform/audio/audiomodule.h"
#include "platform/audio/audioplayer.h"
#include "platform/audio/positionreading.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

using platform::AudioCommand;
using platform::AudioError;
using platform::AudioPlayer;

// How long Open waits for a file to load before giving up on it.
constexpr int OpenTimeoutMs = 10'000;

class QtAudioPlayer final : public AudioPlayer {
public:
    QtAudioPlayer()
    {
        clock_.start();
        player_.setAudioOutput(&output_);
        status_.setSingleShot(true);
        status_.setInterval(StatusIntervalMs);
        QObject::connect(&status_, &QTimer::timeout, &player_, [this] { statusTick(); });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia)
                                 endTrack();
                         });
        // A file that fails while it plays ends there, and says why.
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_, [this] {
            if (open_ && !loading_ && !ended_) {
                endTrack();
                fail(AudioError::Kind::Unplayable, player_.errorString());
            }
        });
        errorSoon_.setSingleShot(true);
        errorSoon_.setInterval(0);
        QObject::connect(&errorSoon_, &QTimer::timeout, &player_, [this] {
            if (errorHandler_)
                errorHandler_();
        });
    }

    void setFileName(const QString& path) override { fileName_ = path; }
    [[nodiscard]] QString fileName() const override { return fileName_; }

    void open() override
    {
        command(AudioCommand::Open);
        error_ = {};
        if (open_ && fileName_ == openFile_) {
            statusSoon();
            return;
        }
        release();
        if (fileName_.isEmpty())
            return fail(AudioError::Kind::FileMissing, {});
        if (load(fileName_)) {
            applySpeed();
            open_ = true;
            openFile_ = fileName_;
            reading_.settle(0);
            statusSoon();
        } else {
            const QString reason = player_.errorString();
            player_.setSource({});
            fail(AudioError::Kind::Unplayable, reason);
        }
    }

    [[nodiscard]] qint32 length() const override
    {
        if (!open_)
            return 0;
        return static_cast<qint32>(
            std::clamp<qint64>(player_.duration(), 0, std::numeric_limits<qint32>::max()));
    }

    [[nodiscard]] qint32 position() const override
    {
        if (!open_)
            return 0;
        const qint32 end = length();
        if (ended_)
            return end;
        // Held where the last command left it: a pause takes a moment to
        // reach the output, and the position must not creep meanwhile.
        if (!playing_)
            return static_cast<qint32>(reading_.held());
        // The backend may report its position only every ~100 ms.
        return static_cast<qint32>(reading_.read(player_.position(), clock_.elapsed(), end));
    }

    void play() override
    {
        command(AudioCommand::Play);
        if (!open_ || ended_) {
            statusSoon();
            return;
        }
        start();
    }

    void pause() override
    {
        command(AudioCommand::Pause);
        hold();
    }

    void stop() override
    {
        command(AudioCommand::Stop);
        hold();
    }

    void close() override
    {
        command(AudioCommand::Close);
        release();
    }

    void seek(qint32 milliseconds) override
    {
        command(AudioCommand::Seek);
        if (!open_)
            return;
        if (playing_) {
            player_.pause();
            playing_ = false;
        }
        const qint32 end = length();
        const qint32 to = std::clamp(milliseconds, 0, end > 0 ? end : milliseconds);
        // GStreamer may answer with this for a moment after the seek.
        const qint64 before = player_.position();
        player_.setPosition(to);
        ended_ = end > 0 && to >= end;
        reading_.seek(before, to);
        statusSoon();
    }

    void setSpeed(int percent) override
    {
        percent = clampedSpeed(percent);
        if (percent == speed_)
            return;
        reading_.setSpeed(percent, clock_.elapsed());
        speed_ = percent;
        player_.setPlaybackRate(speed_ / 100.0);
    }
    [[nodiscard]] int speed() const override { return speed_; }

    [[nodiscard]] AudioCommand lastCommand() const override { return lastCommand_; }
    [[nodiscard]] AudioError error() const override { return error_; }
    void setStatusHandler(std::function<void()> handler) override { handler_ = std::move(handler); }
    void setErrorHandler(std::function<void()> handler) override
    {
        errorHandler_ = std::move(handler);
    }

private:
    void command(AudioCommand which) { lastCommand_ = which; }

    // The error handler hears of it from the event loop.
    void fail(AudioError::Kind kind, const QString& detail)
    {
        error_ = {kind, detail};
        errorSoon_.start();
    }

    // Waits for the file to load, without taking user input meanwhile: a
    // click cannot reach a window whose command is still running. The wait
    // looks at where the player stands, not at the signal that woke it: a
    // late word about the file closed before may arrive first, and the
    // length of some files is known only a moment after they have loaded.
    bool load(const QString& path)
    {
        loading_ = true;
        bool failed = false;
        QEventLoop wait;
        QTimer timeout;
        timeout.setSingleShot(true);
        const auto loaded = [this] {
            switch (player_.mediaStatus()) {
            case QMediaPlayer::LoadedMedia:
            case QMediaPlayer::BufferingMedia:
            case QMediaPlayer::BufferedMedia:
                return player_.duration() > 0;
            default:
                return false;
            }
        };
        const auto settled = [&] {
            return failed || loaded() || player_.mediaStatus() == QMediaPlayer::InvalidMedia;
        };
        const auto check = [&] {
            if (settled())
                wait.quit();
        };
        QObject::connect(&timeout, &QTimer::timeout, &wait, [&] {
            failed = true;
            wait.quit();
        });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &wait, [&] {
            failed = true;
            wait.quit();
        });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &wait, check);
        QObject::connect(&player_, &QMediaPlayer::durationChanged, &wait, check);
        player_.setSource(QUrl::fromLocalFile(path));
        if (!settled()) {
            timeout.start(OpenTimeoutMs);
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        }
        loading_ = false;
        return !failed && loaded();
    }

    // A file just loaded plays at the song's own speed, though the player
    // still tells the rate set before (Qt 6.4 on GStreamer); the rate it
    // takes for a rate it already has is dropped, so it goes by the song's
    // own first. Set while stopped, the rate takes effect at Play.
    void applySpeed()
    {
        player_.setPlaybackRate(1.0);
        if (speed_ != NormalSpeed)
            player_.setPlaybackRate(speed_ / 100.0);
    }

    void start()
    {
        player_.play();
        playing_ = true;
        reading_.start(player_.position(), clock_.elapsed());
        if (!status_.isActive())
            status_.start();
    }

    void hold()
    {
        if (open_ && playing_) {
            reading_.hold(position());
            player_.pause();
            playing_ = false;
        }
        statusSoon();
    }

    void release()
    {
        if (open_)
            player_.setSource({});
        open_ = false;
        playing_ = false;
        ended_ = false;
        openFile_.clear();
        reading_.settle(0);
        status_.stop();
    }

    void endTrack()
    {
        if (!open_ || ended_)
            return;
        ended_ = true;
        playing_ = false;
        statusSoon();
    }

    // One status event an interval from now, while a file is open.
    void statusSoon()
    {
        if (open_ && !status_.isActive())
            status_.start();
    }

    void statusTick()
    {
        // A position at the length is the end, whether or not the backend
        // has said so yet.
        if (playing_ && length() > 0 && position() >= length()) {
            ended_ = true;
            playing_ = false;
        }
        if (playing_)
            status_.start();
        if (handler_)
            handler_();
    }

    QAudioOutput output_; // outlives the player that plays to it
    QMediaPlayer player_;
    QTimer status_;
    QTimer errorSoon_;
    std::function<void()> handler_;
    std::function<void()> errorHandler_;

    QString fileName_;
    QString openFile_;
    AudioCommand lastCommand_ = AudioCommand::None;
    AudioError error_;
    int speed_ = NormalSpeed;
    bool open_ = false;
    bool loading_ = false;
    bool playing_ = false;
    bool ended_ = false;

    // Reading the position (see position()).
    mutable platform::PositionReading reading_;
    QElapsedTimer clock_;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::AudioPlayer* songlade_audio_player_create()
{
    // GStreamer is the backend: the FFmpeg one of this Qt release fails
    // where there is no audio device, and GStreamer then plays to a silent
    // output that keeps real time.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return new QtAudioPlayer;
}
