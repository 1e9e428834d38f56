/*
 * Simulates an audio player on a ScriptedClock. open() resolves the file name against the shared
 * AudioWorld, and play() notes the clock time. While playing, the position is worked out from that
 * start time, the held position in base_ and the speed, rather than stored. Status events come
 * from the status_ timer, which statusSoon() arms after each change and which re-arms each
 * interval while playing. Errors are set by fail() and delivered by a zero-delay errorSoon_ timer,
 * so both kinds of handler run only when the test moves the clock on. FakeAudioPlayers makes
 * players that share one clock, one AudioWorld and one command log.
 */
#include "platform/testing/fakeaudioplayer.h"

#include "platform/testing/scriptedclock.h"

#include <QFileInfo>

#include <algorithm>

namespace platform::testing {

namespace {

// The catalogue's name for a path: itself, or the one name in the same
// folder that differs only in letter case.
template <typename Value> QString lookUp(const QMap<QString, Value>& files, const QString& path)
{
    // An exact key is returned as it is, and an empty path gives an empty name before any search.
    if (path.isEmpty() || files.contains(path))
        return path.isEmpty() ? QString() : path;
    const QFileInfo wanted(path);
    QString found;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QFileInfo candidate(it.key());
        if (candidate.path() == wanted.path()
            && candidate.fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0) {
            // The folder must match exactly and only the file name may differ in case; two such
            // names, e.g. a/Song.mp3 and a/SONG.mp3 for a/song.mp3, are ambiguous and give an
            // empty name, which open() treats as a missing file.
            if (!found.isEmpty())
                return {};
            found = it.key();
        }
    }
    return found;
}

} // namespace

FakeAudioPlayer::FakeAudioPlayer(ScriptedClock& clock, std::shared_ptr<const AudioWorld> world,
                                 QStringList* log)
    : clock_{clock}, world_{std::move(world)}, log_{log}, status_{clock.create()},
      errorSoon_{clock.create()}
{
    // The player owns both timers, so these handlers that capture this are destroyed with it.
    status_->setHandler([this] { statusTick(); });
    // The error handler is looked up when the timer fires, so one set after fail() still hears of
    // the error.
    errorSoon_->setHandler([this] {
        if (errorHandler_)
            errorHandler_();
    });
}

void FakeAudioPlayer::issue(AudioCommand command, const QString& text)
{
    record(text);
    lastCommand_ = command;
}

void FakeAudioPlayer::record(const QString& text)
{
    commands.append(text);
    if (log_)
        log_->append(text);
}

void FakeAudioPlayer::fail(AudioError::Kind kind, const QString& detail)
{
    error_ = {kind, detail};
    // A 0 ms start defers the error handler until the clock next fires, after the calling command
    // has returned; error_ stays set until the next open().
    errorSoon_->start(0);
}

void FakeAudioPlayer::failWhilePlaying(const QString& reason)
{
    if (!isOpen())
        return;
    // With base_ at the length and playing_ off, position() reports the end and isPlaying() is
    // false.
    base_ = length_; // it ends here
    playing_ = false;
    statusSoon();
    fail(AudioError::Kind::Unplayable, reason);
}

bool FakeAudioPlayer::isPlaying() const
{
    // playing_ stays set past the end until the next status tick notices it, so the position is
    // checked as well.
    return playing_ && runningPosition() < length_;
}

qint64 FakeAudioPlayer::runningPosition() const
{
    if (!playing_)
        return base_;
    // Example: base 1000, started at 5000, now 7000, speed 50 gives 1000 + 2000 * 50 / 100 = 2000
    // ms, capped at length_.
    return std::min<qint64>(length_, base_ + (clock_.now() - startedAt_) * speed_ / 100);
}

void FakeAudioPlayer::open()
{
    issue(AudioCommand::Open, QStringLiteral("Open"));
    error_ = {};
    // Resolving first lets a reopen of the same catalogue file, even under another letter case,
    // only report status instead of rewinding.
    const QString file = lookUp(world_->files, fileName_);
    if (isOpen() && file == openFile_) {
        statusSoon();
        return;
    }
    // Any other open drops the current file without a Close command, then checks in order: module
    // missing, unplayable, missing file.
    openFile_.clear();
    playing_ = false;
    base_ = 0;
    length_ = 0;
    status_->stop();
    if (world_->moduleMissing)
        return fail(AudioError::Kind::ModuleMissing, QStringLiteral("songlade_audio.so: missing"));
    // Unplayable is checked before the catalogue, so a name in both fails as Unplayable.
    if (const QString unplayable = lookUp(world_->unplayable, fileName_); !unplayable.isEmpty())
        return fail(AudioError::Kind::Unplayable, world_->unplayable.value(unplayable));
    if (file.isEmpty())
        return fail(AudioError::Kind::FileMissing, {});
    openFile_ = file;
    length_ = world_->files.value(file);
    statusSoon();
}

qint32 FakeAudioPlayer::length() const
{
    return isOpen() ? length_ : 0;
}

qint32 FakeAudioPlayer::position() const
{
    return isOpen() ? static_cast<qint32>(runningPosition()) : 0;
}

void FakeAudioPlayer::play()
{
    issue(AudioCommand::Play, QStringLiteral("Play"));
    // When closed, already playing or at the end, Play only arranges a status event.
    if (isOpen() && !playing_ && base_ < length_) {
        playing_ = true;
        startedAt_ = clock_.now();
    }
    statusSoon();
}

void FakeAudioPlayer::hold()
{
    // The running position is frozen into base_; Pause and Stop share this, so Stop keeps the
    // position instead of rewinding.
    base_ = runningPosition();
    playing_ = false;
    statusSoon();
}

void FakeAudioPlayer::pause()
{
    issue(AudioCommand::Pause, QStringLiteral("Pause"));
    hold();
}

void FakeAudioPlayer::stop()
{
    issue(AudioCommand::Stop, QStringLiteral("Stop"));
    hold();
}

void FakeAudioPlayer::close()
{
    issue(AudioCommand::Close, QStringLiteral("Close"));
    openFile_.clear();
    playing_ = false;
    base_ = 0;
    length_ = 0;
    // No status event follows Close: the pending tick is cancelled and statusSoon() needs an open
    // file.
    status_->stop();
}

void FakeAudioPlayer::seek(qint32 milliseconds)
{
    issue(AudioCommand::Seek, QStringLiteral("Seek %1").arg(milliseconds));
    if (!isOpen())
        return;
    // The target is clamped into 0..length_ and the player is left stopped; seek(-5) on a 3000 ms
    // track lands at 0.
    base_ = std::clamp<qint64>(milliseconds, 0, length_);
    playing_ = false;
    statusSoon();
}

void FakeAudioPlayer::setSpeed(int percent)
{
    // Only recorded, so lastCommand() is unchanged, and it takes effect whether or not a file is
    // open.
    record(QStringLiteral("Speed %1").arg(percent));
    // What has played so far went at the old speed.
    base_ = runningPosition();
    // Restarting the time origin keeps the position continuous across the speed change.
    startedAt_ = clock_.now();
    speed_ = clampedSpeed(percent);
}

void FakeAudioPlayer::statusSoon()
{
    // A tick already pending is not pushed back, so a burst of commands gives one status event.
    if (isOpen() && !status_->isActive())
        status_->start(StatusIntervalMs);
}

void FakeAudioPlayer::statusTick()
{
    // The end is noticed only here; the position freezes at length_ and the timer is not re-armed.
    if (playing_ && runningPosition() >= length_) { // the end of the track
        base_ = length_;
        playing_ = false;
    }
    if (playing_)
        status_->start(StatusIntervalMs);
    // Counted even when no handler is set.
    ++statusEvents_;
    if (handler_)
        handler_();
}

FakeAudioPlayers::FakeAudioPlayers(ScriptedClock& clock)
    : clock_{clock}, world_{std::make_shared<AudioWorld>()}
{
}

void FakeAudioPlayers::addFile(const QString& path, qint32 lengthMs)
{
    world_->files.insert(path, lengthMs);
}

void FakeAudioPlayers::removeFile(const QString& path)
{
    world_->files.remove(path);
}

void FakeAudioPlayers::addUnplayableFile(const QString& path, const QString& reason)
{
    world_->unplayable.insert(path, reason);
}

void FakeAudioPlayers::setModuleMissing(bool missing)
{
    world_->moduleMissing = missing;
}

AudioError FakeAudioPlayers::unavailable()
{
    if (world_->moduleMissing)
        return {AudioError::Kind::ModuleMissing, QStringLiteral("songlade_audio.so: missing")};
    return {};
}

std::unique_ptr<AudioPlayer> FakeAudioPlayers::create()
{
    // Every player shares world_, so files added later are seen by players already made, and each
    // logs into commands.
    auto player = std::make_unique<FakeAudioPlayer>(clock_, world_, &commands);
    made.append(player.get());
    return player;
}

} // namespace platform::testing
