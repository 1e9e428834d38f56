#include "platform/settingsstore.h"

#include "platform/files/localfile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

namespace {

QString keyPath(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

// Why a settings file may not be read; empty when it may (a missing file
// is an empty one, made at the first save).
QString refusalOf(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return errno == ENOENT ? QString() : systemReason(errno);
    if (!S_ISREG(st.st_mode))
        return inspectInput(path, false).error;
    if (st.st_size > QtSettingsStore::MaxFileSize)
        return QStringLiteral("It holds %1 bytes; a settings file may hold %2")
            .arg(st.st_size)
            .arg(QtSettingsStore::MaxFileSize);
    return {};
}

} // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_{std::move(folder)}
{
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QtSettingsStore::~QtSettingsStore() = default;

QSettings* QtSettingsStore::settingsFor(const QString& application) const
{
    const QString file = fileFor(application);
    if (const QString refusal = refusalOf(file); !refusal.isEmpty()) {
        // The object already open is kept but not used: dropping it now
        // could write what it holds over the file.
        const RefusedSettingsFile refused{file, refusal};
        if (!refused_.contains(refused)) {
            refused_.append(refused);
            if (onRefused)
                onRefused(refused);
        }
        return nullptr;
    }
    std::unique_ptr<QSettings>& settings = open_[application];
    if (!settings)
        settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    return settings.get();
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
    QSettings* settings = settingsFor(application);
    if (settings == nullptr)
        return {};
    settings->sync();
    return settings->value(keyPath(section, key)).toString();
}

bool QtSettingsStore::save(const QString& application, const QString& section, const QString& key,
                           const QString& value)
{
    QSettings* settings = settingsFor(application);
    if (settings == nullptr)
        return false;
    settings->setValue(keyPath(section, key), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool QtSettingsStore::remove(const QString& application, const QString& section, const QString& key)
{
    QSettings* settings = settingsFor(application);
    if (settings == nullptr || !settings->contains(keyPath(section, key)))
        return false;
    settings->remove(keyPath(section, key));
    settings->sync();
    return true;
}

} // namespace platform
