#include "platform/audio/qtaudioplayers.h"

#include "platform/audio/audiomodule.h"
#include "platform/files/filecase.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <dlfcn.h>

namespace platform {

namespace {

// Loaded once per process and never unloaded: players made by it may live
// to the end of the program.
struct Module {
    bool tried = false;
    AudioModuleCreate create = nullptr;
    QString failure; // the loader's words when it could not load the module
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
    m.tried = true;

    void* handle = nullptr;
    if (!folder.isEmpty()) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(AudioModuleName));
        handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!handle)
        handle = dlopen(AudioModuleName, RTLD_NOW | RTLD_LOCAL);
    if (handle)
        m.create = reinterpret_cast<AudioModuleCreate>(dlsym(handle, AudioModuleEntry));
    if (!m.create) {
        const char* why = dlerror();
        m.failure = why ? QString::fromLocal8Bit(why) : QString();
        std::fprintf(stderr, "Cannot load the audio player: %s\n", qPrintable(m.failure));
    }
    return m.create;
}

// Holds what is set on it until there is a file to open, then hands over
// to the player of the module.
class LazyAudioPlayer final : public AudioPlayer {
public:
    explicit LazyAudioPlayer(QString moduleFolder) : moduleFolder_{std::move(moduleFolder)}
    {
        errorSoon_.setSingleShot(true);
        errorSoon_.setInterval(0);
        errorSoon_.callOnTimeout([this] {
            if (errorHandler_)
                errorHandler_();
        });
    }

    void setFileName(const QString& path) override { fileName_ = path; }
    [[nodiscard]] QString fileName() const override { return fileName_; }

    void open() override
    {
        lastCommand_ = AudioCommand::Open;
        error_ = {};
        // The name is looked up at each Open: the file may have come or
        // gone since the name was set.
        const QString file = findFileIgnoringCase(fileName_);
        if (file.isEmpty()) {
            // Whatever was open is closed, as by the Open of another file.
            if (real_)
                real_->close();
            return fail(AudioError::Kind::FileMissing, {});
        }
        if (!real_)
            load();
        if (!real_)
            return fail(AudioError::Kind::ModuleMissing, module().failure);
        real_->setFileName(file);
        real_->open();
    }
    [[nodiscard]] qint32 length() const override { return real_ ? real_->length() : 0; }
    [[nodiscard]] qint32 position() const override { return real_ ? real_->position() : 0; }
    void play() override { forward(&AudioPlayer::play, AudioCommand::Play); }
    void pause() override { forward(&AudioPlayer::pause, AudioCommand::Pause); }
    void stop() override { forward(&AudioPlayer::stop, AudioCommand::Stop); }
    void close() override { forward(&AudioPlayer::close, AudioCommand::Close); }
    void seek(qint32 milliseconds) override
    {
        lastCommand_ = AudioCommand::Seek;
        if (real_)
            real_->seek(milliseconds);
    }
    void setSpeed(int percent) override
    {
        speed_ = clampedSpeed(percent);
        if (real_)
            real_->setSpeed(speed_);
    }
    [[nodiscard]] int speed() const override { return speed_; }
    [[nodiscard]] AudioCommand lastCommand() const override { return lastCommand_; }
    [[nodiscard]] AudioError error() const override
    {
        return error_.failed() || !real_ ? error_ : real_->error();
    }
    void setStatusHandler(std::function<void()> handler) override
    {
        handler_ = std::move(handler);
        if (real_)
            real_->setStatusHandler(handler_);
    }
    void setErrorHandler(std::function<void()> handler) override
    {
        errorHandler_ = std::move(handler);
        if (real_)
            real_->setErrorHandler(errorHandler_);
    }

private:
    void load()
    {
        const AudioModuleCreate create = loadModule(moduleFolder_);
        if (!create)
            return;
        real_.reset(create());
        real_->setSpeed(speed_);
        real_->setStatusHandler(handler_);
        real_->setErrorHandler(errorHandler_);
    }

    void forward(void (AudioPlayer::*command)(), AudioCommand which)
    {
        lastCommand_ = which;
        if (real_)
            (real_.get()->*command)();
    }

    // An error found here, before the module's player: the handler hears
    // of it from the event loop, as of the player's own.
    void fail(AudioError::Kind kind, const QString& detail)
    {
        error_ = {kind, detail};
        errorSoon_.start();
    }

    QString moduleFolder_;
    std::unique_ptr<AudioPlayer> real_;
    QString fileName_;
    AudioCommand lastCommand_ = AudioCommand::None;
    int speed_ = NormalSpeed; // for the module's player, once it is there
    AudioError error_;        // this side's own; the module's player keeps its
    QTimer errorSoon_;
    std::function<void()> handler_;
    std::function<void()> errorHandler_;
};

} // namespace

QtAudioPlayers::QtAudioPlayers(QString moduleFolder) : moduleFolder_{std::move(moduleFolder)} {}

std::unique_ptr<AudioPlayer> QtAudioPlayers::create()
{
    return std::make_unique<LazyAudioPlayer>(moduleFolder_);
}

AudioError QtAudioPlayers::unavailable()
{
    if (loadModule(moduleFolder_))
        return {};
    return {AudioError::Kind::ModuleMissing, module().failure};
}

bool QtAudioPlayers::moduleLoaded()
{
    return module().create != nullptr;
}

} // namespace platform
