#include "editor/documents/lyricfileread.h"

#include "core/importjob.h"
#include "core/lyricfile.h"
#include "platform/files/filesystem.h"

#include <system_error>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The reading thread gives way to the window's: where both want a core (a
// busy machine, a single core), the window would otherwise wait for a time
// slice of its own and go unpainted for a tenth of a second and more.
void giveWayToTheWindow()
{
#ifdef Q_OS_LINUX
    // On Linux a thread has a nice value of its own.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

LyricFileRead::Result readAndDecode(platform::FileSystem& files, const QString& path,
                                    LyricFileRead::Kind kind, lrc::TagPrecision written,
                                    const std::atomic<bool>& cancelled)
{
    platform::ReadResult read = files.readAll(path);
    if (!read.ok || cancelled)
        return {false, {}, read.error, {}};
    if (kind == LyricFileRead::Kind::PlainText) {
        lrc::StoredText stored = lrc::decodeStoredText(read.bytes);
        read.bytes = {};
        QString badTag;
        stored.text = lrc::importText(stored.text, written, &badTag);
        return {true, std::move(stored), {}, badTag};
    }
    LyricFileRead::Result result{true, lrc::readLyricFile(read.bytes), {}, {}};
    read.bytes = {}; // the bytes go before the text travels on
    return result;
}

} // namespace

LyricFileRead::LyricFileRead(platform::FileSystem& files, const QString& path, Kind kind,
                             lrc::TagPrecision written)
{
    // The thread shares the flag, not this object, which may move.
    const auto read = [&files, path, kind, written, cancelled = cancelled_] {
        return readAndDecode(files, path, kind, written, *cancelled);
    };
    try {
        result_ = std::async(std::launch::async, [read] {
            giveWayToTheWindow();
            return read();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the file is read when the result is taken.
        result_ = std::async(std::launch::deferred, read);
    }
}

// A future made by std::async waits for its thread as it goes; one that
// never started (deferred) is dropped without reading.
LyricFileRead::~LyricFileRead() = default;

bool LyricFileRead::waitFor(std::chrono::milliseconds timeout) const
{
    if (!result_.valid())
        return true;
    return result_.wait_for(timeout) != std::future_status::timeout;
}

LyricFileRead::Result LyricFileRead::take()
{
    return result_.valid() ? result_.get() : Result{};
}
