#pragma once

// An editor window whose program folder holds what an installation puts
// beside the program (the welcome demonstration and its markers), for the
// starts that end in the test player. The window is made by start(), with
// the command line of the start.

#include "editor/mainwindow.h"
#include "editor/sidewindows/testcommand.h"
#include "editor/starts/specialstarts.h"
#include "editor/starts/startup.h"
#include "editordoubles.h"
#include "langsetting.h"
#include "player/testwindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Local files, except that deleting a file named in undeletable fails, as
// in a read-only installation.
class MarkerGuardFileSystem final : public platform::FileSystem {
public:
    QStringList undeletable;

    platform::ReadResult readAll(const QString& path) override { return local_.readAll(path); }
    platform::WriteResult writeAll(const QString& path, const QByteArray& bytes) override
    {
        return local_.writeAll(path, bytes);
    }
    platform::WriteResult writeNew(const QString& path, const QByteArray& bytes) override
    {
        return local_.writeNew(path, bytes);
    }
    QDateTime lastModified(const QString& path) override { return local_.lastModified(path); }
    bool remove(const QString& path) override
    {
        return !undeletable.contains(QFileInfo(path).fileName()) && local_.remove(path);
    }
    QString currentFolder() override { return local_.currentFolder(); }
    bool setCurrentFolder(const QString& path) override { return local_.setCurrentFolder(path); }
    QString findIgnoringCase(const QString& path) override { return local_.findIgnoringCase(path); }

private:
    platform::LocalFileSystem local_;
};

inline const QByteArray WelcomeText = "[00:00]Welcome\r\n[00:02]second line\r\n[00:04]third\r\n";
inline constexpr const char* Markers[] = {"frst000.tmp", "frst001.tmp", "frst002.tmp",
                                          "frst003.tmp"};

struct StartEditor : EditorDoubles {
    QTemporaryDir root;
    MarkerGuardFileSystem files;
    // The files the window is started on: those above, unless a test puts
    // a layer over them.
    platform::FileSystem* startFiles = &files;
    std::unique_ptr<EditorWindow> w;

    // Folders under root: "program" (the installation), "music" (the
    // songs, and the folder the program is started from), "home".
    StartEditor()
    {
        for (const char* folder : {"program", "music", "home"})
            QDir(root.path()).mkdir(QString::fromLatin1(folder));
        desktop.home.folder = path(QStringLiteral("home"));
        files.setCurrentFolder(path(QStringLiteral("music")));
    }
    ~StartEditor()
    {
        // The test player goes first, as in the program: it may still be
        // playing.
        w.reset();
    }

    [[nodiscard]] QString path(const QString& name) const { return root.filePath(name); }
    [[nodiscard]] bool exists(const QString& name) const { return QFile::exists(path(name)); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // What the installation leaves: the demonstration, its tune of the
    // given length, the four markers.
    void install(qint32 tuneMs = 6'000, bool withLyrics = true)
    {
        if (withLyrics)
            write(QStringLiteral("program/Welcome.lrc"), WelcomeText);
        write(QStringLiteral("program/Welcome.MP3"), "ID3");
        audio.addFile(path(QStringLiteral("program/Welcome.MP3")), tuneMs);
        for (const char* marker : Markers)
            write(QStringLiteral("program/") + QLatin1String(marker), {});
    }
    // A song in the music folder (or a folder of it) with its lyric file.
    void song(const QString& name, const QByteArray& lyrics, qint32 lengthMs = 6'000)
    {
        QDir(path(QStringLiteral("music"))).mkpath(QFileInfo(name).path());
        write(QStringLiteral("music/") + name, "ID3");
        audio.addFile(path(QStringLiteral("music/") + name), lengthMs);
        if (!lyrics.isNull())
            write(QStringLiteral("music/") + QString(name).chopped(4) + QStringLiteral(".lrc"),
                  lyrics);
    }
    [[nodiscard]] QStringList markersLeft() const
    {
        QStringList left;
        for (const char* marker : Markers) {
            if (exists(QStringLiteral("program/") + QLatin1String(marker)))
                left << QLatin1String(marker);
        }
        return left;
    }

    // Builds the window and runs the start.
    void start(const QString& commandLine = {})
    {
        w = std::make_unique<EditorWindow>(
            services(*startFiles, path(QStringLiteral("program")), commandLine));
        startUp(*w);
    }
    [[nodiscard]] player::TestPlayerWindow* testPlayer() const { return w->testCommand().window(); }
    // Waits for the recogniser and the hand-over, which run on the
    // window's own timers.
    // The hand-over runs on the scripted clock: the wait fires what is due
    // one timer at a time, so that nothing the test player arms for the
    // same moment runs before the test looks.
    [[nodiscard]] bool waitForTestPlayer()
    {
        return QTest::qWaitFor(
            [this] {
                if (!testPlayer())
                    audioClock.fireNextDue();
                return testPlayer() != nullptr;
            },
            10'000);
    }
    // Plays on in scripted time, then lets a closed window go.
    void play(qint64 ms)
    {
        audioClock.advance(ms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void setLang(const QString& lang) { setLangSetting(settings, lang); }

    // "Save+ Check- ..." over the commands and menu items the starts switch.
    [[nodiscard]] QString enabledStates() const
    {
        QStringList out;
        for (int i = 0; i < editor::ControlCount; ++i) {
            const auto control = editor::Control(i);
            if (w->state().enabled[control])
                out << editor::controlName(control);
        }
        return out.join(u' ');
    }
};
