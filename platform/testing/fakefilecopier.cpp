#include "platform/testing/fakefilecopier.h"

namespace platform::testing {

namespace {

class ScriptedTask final : public CopyTask {
public:
    ScriptedTask(ScriptedFileCopier& owner, ScriptedFileCopier::Copy copy, FileError outcome)
        : owner_{owner}, copy_{std::move(copy)}, outcome_{std::move(outcome)},
          looksLeft_{owner.looksToFinish}
    {
        ++owner_.running;
    }
    ~ScriptedTask() override { --owner_.running; }

    [[nodiscard]] bool finished() const override
    {
        if (looksLeft_ > 0) {
            --looksLeft_;
            return false;
        }
        if (!recorded_) {
            recorded_ = true;
            if (outcome_.ok())
                owner_.completed.append(copy_);
        }
        return true;
    }
    [[nodiscard]] FileError result() const override { return outcome_; }
    void wait() override
    {
        looksLeft_ = 0;
        (void)finished();
    }

private:
    ScriptedFileCopier& owner_;
    ScriptedFileCopier::Copy copy_;
    FileError outcome_;
    mutable int looksLeft_;
    mutable bool recorded_ = false;
};

} // namespace

std::unique_ptr<CopyTask> ScriptedFileCopier::start(const QString& source,
                                                    const QString& destination)
{
    Copy copy{source, destination};
    started.append(copy);
    return std::make_unique<ScriptedTask>(*this, std::move(copy), failures_.value(destination));
}

FileError ScriptedFileCopier::flushFolder(const QString& folder)
{
    flushed.append(folder);
    return {};
}

} // namespace platform::testing
