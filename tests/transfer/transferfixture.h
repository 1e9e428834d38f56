#pragma once

#include "localisation/language.h"
#include "platform/drives/drivelist.h"
#include "platform/testing/fakedesktop.h"
#include "platform/testing/fakes.h"
#include "transfer/transferhost.h"
#include "transfer/transferwindow.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// A kind as the tests name it: "MP3" or "WMA"; any other name is no kind.
inline std::optional<lrc::AudioKind> kindNamed(const QString& name)
{
    if (name == QLatin1String("MP3"))
        return lrc::AudioKind::Mp3;
    if (name == QLatin1String("WMA"))
        return lrc::AudioKind::Wma;
    return std::nullopt;
}

// The editor as the transfer window sees it.
class FakeTransferHost final : public pendrive::TransferHost {
public:
    QString song = QStringLiteral("song");
    QString folder;
    QString kind = QStringLiteral("MP3");
    int closed = 0; // how often the window told the editor it closed

    [[nodiscard]] QString songName() const override { return song; }
    [[nodiscard]] QString sourceFolder() const override { return folder; }
    [[nodiscard]] std::optional<lrc::AudioKind> audioKind() const override
    {
        return kindNamed(kind);
    }
    void transferClosed() override { ++closed; }
};

// A song folder with the files a test names, and the transfer window
// opened on it as the Transfer command opens it.
struct TransferFixture {
    QTemporaryDir dir;
    FakeTransferHost host;
    platform::testing::RecordingMessageBoxes messages;
    platform::testing::MemorySettingsStore settings;
    platform::LocalFileSystem fileSystem;
    platform::QtTimers timers;
    platform::testing::FakeSystemLocale locale;
    QPointer<pendrive::TransferWindow> w;

    explicit TransferFixture(const QStringList& files) { addFiles(files); }
    ~TransferFixture() { delete w.data(); }

    void addFiles(const QStringList& files)
    {
        host.folder = dir.path() + u'/';
        for (const QString& name : files) {
            QFile file(host.folder + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name.toUtf8());
        }
    }

    void setLang(const QString& lang)
    {
        using namespace localisation;
        settings.save(SettingsApplication, SettingsSection, LangKey, lang);
    }

    void open(platform::Drives& drives, platform::FileCopier& copier)
    {
        w = pendrive::openTransfer(
            host, {messages, settings, fileSystem, locale, drives, copier, timers});
    }

    // Ticks the step timer by hand until the run ends.
    void runToEnd(int maxTicks = 50)
    {
        for (int i = 0; i < maxTicks && w && w->stepTimer.isActive(); ++i)
            w->stepTick();
    }
};
