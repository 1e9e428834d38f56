#include "platform/testing/fakeaudioplayer.h"

#include "platform/testing/scriptedclock.h"

#include <QFileInfo>

#include <algorithm>

namespace platform::testing {

namespace {

// The catalogue's name for a path: itself, or the one name in the same
// folder that differs only in letter case.
QString lookUp(const AudioCatalogue& files, const QString& path)
{
    if (path.isEmpty() || files.contains(path))
        return path.isEmpty() ? QString() : path;
    const QFileInfo wanted(path);
    QString found;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QFileInfo candidate(it.key());
        if (candidate.path() == wanted.path()
            && candidate.fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0) {
            if (!found.isEmpty())
                return {};
            found = it.key();
        }
    }
    return found;
}

} // namespace

FakeAudioPlayer::FakeAudioPlayer(ScriptedClock& clock, std::shared_ptr<const AudioCatalogue> files,
                                 QStringList* log)
    : clock_{clock}, files_{std::move(files)}, log_{log}, status_{clock.create()}
{
    status_->setHandler([this] { statusTick(); });
}

void FakeAudioPlayer::setTimeFormat(TimeFormat)
{
    commands.append(QStringLiteral("TimeFormat"));
    if (log_)
        log_->append(commands.last());
}

void FakeAudioPlayer::issue(const QString& command)
{
    commands.append(command);
    if (log_)
        log_->append(command);
    lastCommand_ = command.section(u' ', 0, 0);
}

bool FakeAudioPlayer::isPlaying() const
{
    return playing_ && runningPosition() < length_;
}

qint64 FakeAudioPlayer::runningPosition() const
{
    if (!playing_)
        return base_;
    return std::min<qint64>(length_, base_ + (clock_.now() - startedAt_));
}

void FakeAudioPlayer::open()
{
    issue(QStringLiteral("Open"));
    const QString file = lookUp(*files_, fileName_);
    if (isOpen() && file == openFile_) {
        statusSoon();
        return;
    }
    openFile_.clear();
    playing_ = false;
    base_ = 0;
    length_ = 0;
    status_->stop();
    if (file.isEmpty())
        return;
    openFile_ = file;
    length_ = files_->value(file);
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
    issue(QStringLiteral("Play"));
    if (isOpen() && !playing_ && base_ < length_) {
        playing_ = true;
        startedAt_ = clock_.now();
    }
    statusSoon();
}

void FakeAudioPlayer::playFrom(qint32 milliseconds)
{
    issue(QStringLiteral("Play %1").arg(milliseconds));
    if (!isOpen())
        return;
    base_ = std::clamp<qint64>(milliseconds, 0, length_);
    playing_ = base_ < length_;
    startedAt_ = clock_.now();
    statusSoon();
}

void FakeAudioPlayer::hold()
{
    base_ = runningPosition();
    playing_ = false;
    statusSoon();
}

void FakeAudioPlayer::pause()
{
    issue(QStringLiteral("Pause"));
    hold();
}

void FakeAudioPlayer::stop()
{
    issue(QStringLiteral("Stop"));
    hold();
}

void FakeAudioPlayer::close()
{
    issue(QStringLiteral("Close"));
    openFile_.clear();
    playing_ = false;
    base_ = 0;
    length_ = 0;
    status_->stop();
}

void FakeAudioPlayer::seek()
{
    issue(QStringLiteral("Seek"));
    statusSoon();
}

void FakeAudioPlayer::statusSoon()
{
    if (isOpen() && !status_->isActive())
        status_->start(StatusIntervalMs);
}

void FakeAudioPlayer::statusTick()
{
    if (playing_ && runningPosition() >= length_) { // the end of the track
        base_ = length_;
        playing_ = false;
    }
    if (playing_)
        status_->start(StatusIntervalMs);
    ++statusEvents_;
    if (handler_)
        handler_();
}

FakeAudioPlayers::FakeAudioPlayers(ScriptedClock& clock)
    : clock_{clock}, files_{std::make_shared<AudioCatalogue>()}
{
}

void FakeAudioPlayers::addFile(const QString& path, qint32 lengthMs)
{
    files_->insert(path, lengthMs);
}

void FakeAudioPlayers::removeFile(const QString& path)
{
    files_->remove(path);
}

std::unique_ptr<AudioPlayer> FakeAudioPlayers::create()
{
    auto player = std::make_unique<FakeAudioPlayer>(clock_, files_, &commands);
    made.append(player.get());
    return player;
}

} // namespace platform::testing
