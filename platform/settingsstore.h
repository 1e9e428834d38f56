#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSettings;

namespace platform {

// Per-user text values addressed by application, section and key. An
// absent key reads as the empty text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    [[nodiscard]] virtual QString get(const QString& application, const QString& section,
                                      const QString& key) const = 0;
    // False when the value could not be kept (the file is refused or
    // cannot be written).
    virtual bool save(const QString& application, const QString& section, const QString& key,
                      const QString& value) = 0;
    // Fails (returns false) when the key is absent.
    virtual bool remove(const QString& application, const QString& section, const QString& key) = 0;
};

// A settings file the store leaves alone, and why.
struct RefusedSettingsFile {
    QString file;
    QString reason; // "It holds 44000000 bytes; a settings file may hold 65536"
    friend bool operator==(const RefusedSettingsFile&, const RefusedSettingsFile&) = default;
};

// Keeps each application's values in its own INI file under the user's
// configuration folder (on Linux, $XDG_CONFIG_HOME or ~/.config).
//
// A file is read whole, so only a regular file of at most MaxFileSize bytes
// is read: anything else (a file grown to millions of entries, a folder, a
// pipe, a device) would hold the program's start for as long, and as much
// memory, as it takes. Such a file is refused: its values read as empty,
// and values saved for it are dropped, so that the file is left exactly as
// it is and nothing the user keeps there is lost.
class QtSettingsStore final : public SettingsStore {
public:
    static constexpr qint64 MaxFileSize = qint64{64} * 1024;

    // folder: where the files live; empty means the user's configuration
    // folder.
    explicit QtSettingsStore(QString folder = {});
    ~QtSettingsStore() override;

    [[nodiscard]] QString get(const QString& application, const QString& section,
                              const QString& key) const override;
    bool save(const QString& application, const QString& section, const QString& key,
              const QString& value) override;
    bool remove(const QString& application, const QString& section, const QString& key) override;

    [[nodiscard]] QString fileFor(const QString& application) const;

    // Every file refused so far, once each, in the order met.
    [[nodiscard]] const QList<RefusedSettingsFile>& refusedFiles() const { return refused_; }
    // Called once for each file as it is first refused (the program says so
    // on standard error).
    std::function<void(const RefusedSettingsFile&)> onRefused;

private:
    // One open file per application, kept for the program's life, so that
    // reading a value does not parse the file again; nullptr while the
    // file is refused. Each use checks the file again: another program may
    // change it at any time.
    QSettings* settingsFor(const QString& application) const;

    QString folder_;
    mutable std::map<QString, std::unique_ptr<QSettings>> open_;
    mutable QList<RefusedSettingsFile> refused_;
};

} // namespace platform
