#pragma once

#include "platform/fileerror.h"

#include <QString>
#include <atomic>
#include <memory>

namespace platform {

// One copy under way. It runs on a thread of its own, so that windows keep
// drawing while a large file goes to a slow drive (the flush at the end
// alone can take seconds); the window looks at it between its timer ticks.
class CopyTask {
public:
    virtual ~CopyTask() = default;
    [[nodiscard]] virtual bool finished() const = 0;
    // The outcome; only meaningful once finished() holds.
    [[nodiscard]] virtual FileError result() const = 0;
    // Blocks until the copy has finished.
    virtual void wait() = 0;
};

// Copies files onto drives. A copy goes to a temporary name beside the
// destination and takes the destination's name only when it is complete
// and flushed to the device, so an existing file is replaced only by a
// whole new one and a failed copy leaves nothing behind; the folder is
// flushed too, so that a drive pulled out after success holds the file.
// A destination that already holds the source's bytes is left as it is.
class FileCopier {
public:
    virtual ~FileCopier() = default;

    // Starts a copy. Dropping the task before it finishes stops the copy
    // and removes what it had written.
    [[nodiscard]] virtual std::unique_ptr<CopyTask> start(const QString& source,
                                                          const QString& destination) = 0;
    // Makes the folder's entries (new, replaced and deleted files) lasting
    // on its device.
    [[nodiscard]] virtual FileError flushFolder(const QString& folder) = 0;

    // Copies and waits until done.
    [[nodiscard]] FileError copy(const QString& source, const QString& destination);
};

class LocalFileCopier final : public FileCopier {
public:
    [[nodiscard]] std::unique_ptr<CopyTask> start(const QString& source,
                                                  const QString& destination) override;
    [[nodiscard]] FileError flushFolder(const QString& folder) override;
};

// The copy itself, on the calling thread, as LocalFileCopier's tasks run
// it; stop is looked at between pieces. A write that fails on a volume
// with no free space left is reported as "No space left on device",
// whatever the file system said (a FUSE FAT driver says "Operation not
// permitted").
[[nodiscard]] FileError copyFileDurably(const QString& source, const QString& destination,
                                        const std::atomic<bool>& stop);

} // namespace platform
