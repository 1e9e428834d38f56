#pragma once

#include "core/storedtext.h"
#include "core/tagtime.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace platform {
class FileSystem;
}

// Open's reading of a lyric file, away from the window's thread: reading
// and decoding a file of tens of megabytes takes a second or more, and the
// window has to go on painting meanwhile.
//
// The read starts when the object is made and runs on a thread of its own,
// which touches nothing but the file system's readAll() and its own copy
// of the path; the window keeps its commands locked meanwhile, so nothing
// moves the file system's current folder under it. The window looks in
// with waitFor() and takes the result once, or cancels a read it no longer
// wants. Destroying the object waits for the thread, so the file system has
// to outlive it.
class LyricFileRead {
public:
    struct Result {
        bool ok = false;
        lrc::StoredText stored; // the file as lrc::readLyricFile() reads it, or converted
        QString error;          // why it could not be read, when !ok
        QString firstBadTag;    // a converted text's first tag not read
    };

    // What the file holds: a lyric file, or a plain text whose lines come
    // in as lyrimport converts them.
    enum class Kind { LyricFile, PlainText };

    // A plain text's tags are written in whole seconds or in hundredths.
    LyricFileRead(platform::FileSystem& files, const QString& path, Kind kind = Kind::LyricFile,
                  lrc::TagPrecision written = lrc::TagPrecision::Seconds);
    ~LyricFileRead();
    LyricFileRead(const LyricFileRead&) = delete;
    LyricFileRead& operator=(const LyricFileRead&) = delete;

    // Waits up to timeout for the read to end; true once it has ended.
    [[nodiscard]] bool waitFor(std::chrono::milliseconds timeout) const;
    // The result. Once only, after waitFor() said the read has ended.
    [[nodiscard]] Result take();
    // Nobody wants the text any more: a file that has been read is not
    // decoded, so that the thread ends soon. Returns at once.
    void cancel() { cancelled_->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    std::future<Result> result_;
};
