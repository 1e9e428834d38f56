#include "platform/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

QString keyPath(const QString& section, const QString& key) { return section + u'/' + key; }

} // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_{std::move(folder)}
{
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtSettingsStore::fileFor(const QString& application) const
{
    return QDir(folder_).filePath(application + QStringLiteral(".ini"));
}

QString QtSettingsStore::get(const QString& application, const QString& section,
                             const QString& key) const
{
    const QSettings settings(fileFor(application), QSettings::IniFormat);
    return settings.value(keyPath(section, key)).toString();
}

void QtSettingsStore::save(const QString& application, const QString& section,
                           const QString& key, const QString& value)
{
    QSettings settings(fileFor(application), QSettings::IniFormat);
    settings.setValue(keyPath(section, key), value);
}

bool QtSettingsStore::remove(const QString& application, const QString& section,
                             const QString& key)
{
    QSettings settings(fileFor(application), QSettings::IniFormat);
    if (!settings.contains(keyPath(section, key)))
        return false;
    settings.remove(keyPath(section, key));
    return true;
}

} // namespace platform
