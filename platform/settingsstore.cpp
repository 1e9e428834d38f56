#include "platform/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

QString keyPath(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

} // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_{std::move(folder)}
{
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QtSettingsStore::~QtSettingsStore() = default;

QSettings& QtSettingsStore::settingsFor(const QString& application) const
{
    std::unique_ptr<QSettings>& settings = open_[application];
    if (!settings)
        settings = std::make_unique<QSettings>(fileFor(application), QSettings::IniFormat);
    return *settings;
}

QString QtSettingsStore::fileFor(const QString& application) const
{
    return QDir(folder_).filePath(application + QStringLiteral(".ini"));
}

QString QtSettingsStore::get(const QString& application, const QString& section,
                             const QString& key) const
{
    // Another program (another editor) may have changed the file: sync()
    // reads it again only when it changed on disk.
    QSettings& settings = settingsFor(application);
    settings.sync();
    return settings.value(keyPath(section, key)).toString();
}

void QtSettingsStore::save(const QString& application, const QString& section, const QString& key,
                           const QString& value)
{
    QSettings& settings = settingsFor(application);
    settings.setValue(keyPath(section, key), value);
    settings.sync();
}

bool QtSettingsStore::remove(const QString& application, const QString& section, const QString& key)
{
    QSettings& settings = settingsFor(application);
    if (!settings.contains(keyPath(section, key)))
        return false;
    settings.remove(keyPath(section, key));
    settings.sync();
    return true;
}

} // namespace platform
