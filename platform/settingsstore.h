#pragma once

#include <QString>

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
    virtual void save(const QString& application, const QString& section, const QString& key,
                      const QString& value) = 0;
    // Fails (returns false) when the key is absent.
    virtual bool remove(const QString& application, const QString& section, const QString& key) = 0;
};

// Keeps each application's values in its own INI file under the user's
// configuration folder (on Linux, $XDG_CONFIG_HOME or ~/.config).
class QtSettingsStore final : public SettingsStore {
public:
    // folder: where the files live; empty means the user's configuration
    // folder.
    explicit QtSettingsStore(QString folder = {});
    ~QtSettingsStore() override;

    [[nodiscard]] QString get(const QString& application, const QString& section,
                              const QString& key) const override;
    void save(const QString& application, const QString& section, const QString& key,
              const QString& value) override;
    bool remove(const QString& application, const QString& section, const QString& key) override;

    [[nodiscard]] QString fileFor(const QString& application) const;

private:
    // One open file per application, kept for the program's life, so that
    // reading a value does not parse the file again.
    QSettings& settingsFor(const QString& application) const;

    QString folder_;
    mutable std::map<QString, std::unique_ptr<QSettings>> open_;
};

} // namespace platform
