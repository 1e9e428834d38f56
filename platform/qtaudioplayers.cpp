/*
 * Makes audio players that load a shared library module only when a player first has a file to
 * open, so a program that never plays sound never loads it. Until then each LazyAudioPlayer
 * records its time format, status handler and last command. Once the module's factory yields a
 * real player, it passes those settings on and forwards every later call. The module is looked up
 * once per process through a static record, first in the given folder and then by bare name on the
 * system's library search path.
 */
#include "platform/qtaudioplayers.h"

#include "platform/audiomodule.h"
#include "platform/filecase.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <dlfcn.h>

namespace platform {

namespace {

// Loaded once per process and never unloaded: players made by it may live
// to the end of the program.
struct Module {
    bool tried = false;
    AudioModuleCreate create = nullptr;
};

Module& module()
{
    static Module m;
    return m;
}

AudioModuleCreate loadModule(const QString& folder)
{
    Module& m = module();
    if (m.tried)
        return m.create;
    // This is set before trying, so a failed load is never retried: later players get the same
    // null factory without another dlopen or another message.
    m.tried = true;

    void* handle = nullptr;
    if (!folder.isEmpty()) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(AudioModuleName));
        handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    }
    // This also runs when a folder was given but held no loadable module; the bare name leaves the
    // search to dlopen.
    if (!handle)
        handle = dlopen(AudioModuleName, RTLD_NOW | RTLD_LOCAL);
    if (handle)
        m.create = reinterpret_cast<AudioModuleCreate>(dlsym(handle, AudioModuleEntry));
    if (!m.create)
        std::fprintf(stderr, "Cannot load the audio player: %s\n", dlerror());
    return m.create;
}

// Holds what is set on it until there is a file to open, then hands over
// to the player of the module.
class LazyAudioPlayer final : public AudioPlayer {
public:
    explicit LazyAudioPlayer(QString moduleFolder) : moduleFolder_{std::move(moduleFolder)} {}

    void setTimeFormat(TimeFormat format) override
    {
        format_ = format;
        if (real_)
            real_->setTimeFormat(format);
    }
    void setFileName(const QString& path) override { fileName_ = path; }
    [[nodiscard]] QString fileName() const override { return fileName_; }

    void open() override
    {
        const QString file = findFileIgnoringCase(fileName_);
        // Loading waits until findFileIgnoringCase returns a non-empty name, so setting a name
        // alone loads nothing.
        if (!real_ && !file.isEmpty())
            load();
        if (!real_) {
            // Without a real player the command is only recorded, and lastCommand reports it.
            lastCommand_ = QStringLiteral("Open");
            return;
        }
        // The name is looked up at each Open: the file may have come or
        // gone since the name was set.
        real_->setFileName(file);
        real_->open();
    }
    [[nodiscard]] qint32 length() const override { return real_ ? real_->length() : 0; }
    [[nodiscard]] qint32 position() const override { return real_ ? real_->position() : 0; }
    void play() override { forward(&AudioPlayer::play, "Play"); }
    void playFrom(qint32 milliseconds) override
    {
        if (real_)
            real_->playFrom(milliseconds);
        else
            lastCommand_ = QStringLiteral("Play");
    }
    void pause() override { forward(&AudioPlayer::pause, "Pause"); }
    void stop() override { forward(&AudioPlayer::stop, "Stop"); }
    void close() override { forward(&AudioPlayer::close, "Close"); }
    void seek() override { forward(&AudioPlayer::seek, "Seek"); }
    [[nodiscard]] QString lastCommand() const override
    {
        return real_ ? real_->lastCommand() : lastCommand_;
    }
    void setStatusHandler(std::function<void()> handler) override
    {
        handler_ = std::move(handler);
        if (real_)
            real_->setStatusHandler(handler_);
    }

private:
    void load()
    {
        const AudioModuleCreate create = loadModule(moduleFolder_);
        if (!create)
            return;
        // The saved format and handler are replayed, so settings made before loading still apply
        // to the real player.
        real_.reset(create());
        real_->setTimeFormat(format_);
        real_->setStatusHandler(handler_);
    }

    // A pointer to member lets each command without arguments share one path: it is forwarded once
    // loaded, otherwise its name is kept as the last command.
    void forward(void (AudioPlayer::*command)(), const char* name)
    {
        if (real_)
            (real_.get()->*command)();
        else
            lastCommand_ = QLatin1String(name);
    }

    QString moduleFolder_;
    std::unique_ptr<AudioPlayer> real_;
    TimeFormat format_ = TimeFormat::Milliseconds;
    QString fileName_;
    QString lastCommand_;
    std::function<void()> handler_;
};

} // namespace

QtAudioPlayers::QtAudioPlayers(QString moduleFolder) : moduleFolder_{std::move(moduleFolder)} {}

std::unique_ptr<AudioPlayer> QtAudioPlayers::create()
{
    return std::make_unique<LazyAudioPlayer>(moduleFolder_);
}

bool QtAudioPlayers::moduleLoaded()
{
    // This is false until some player has successfully loaded the module, even when the module
    // exists on disk.
    return module().create != nullptr;
}

} // namespace platform
