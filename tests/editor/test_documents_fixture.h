#pragma once

// An editor window over test doubles, with its own program folder, current
// folder and home folder in a temporary directory.

#include "editor/documents/documentcommands.h"
#include "editor/mainwindow.h"
#include "editor/textbox/lyricedit.h"
#include "editordoubles.h"
#include "langsetting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>

// Local files, except that writes into the listed folders fail, that
// reads wait while the gate is shut, as on a slow disk, and that another
// editor may write a file the moment this one has looked for it. Reads come
// from Open's own thread.
class GuardedFileSystem final : public platform::FileSystem {
public:
    QStringList unwritable;
    // A file another editor writes with otherBytes right after this one
    // first asks about it, by any call, before this one writes it.
    QString racedIn;
    QByteArray otherBytes;

    void shutGate()
    {
        const std::lock_guard lock(gateMutex_);
        gateShut_ = true;
    }
    void openGate()
    {
        {
            const std::lock_guard lock(gateMutex_);
            gateShut_ = false;
        }
        gateOpened_.notify_all();
    }

    platform::ReadResult readAll(const QString& path) override
    {
        {
            std::unique_lock lock(gateMutex_);
            gateOpened_.wait(lock, [this] { return !gateShut_; });
        }
        return local_.readAll(path);
    }
    platform::WriteResult writeAll(const QString& path, const QByteArray& bytes) override
    {
        if (isUnwritable(path))
            return {false, QStringLiteral("locked")};
        return local_.writeAll(path, bytes);
    }
    platform::WriteResult writeNew(const QString& path, const QByteArray& bytes) override
    {
        if (isUnwritable(path))
            return {false, QStringLiteral("locked")};
        raceIn(path);
        return local_.writeNew(path, bytes);
    }
    QDateTime lastModified(const QString& path) override
    {
        const QDateTime modified = local_.lastModified(path);
        raceIn(path);
        return modified;
    }
    bool remove(const QString& path) override { return local_.remove(path); }
    QString currentFolder() override { return local_.currentFolder(); }
    bool setCurrentFolder(const QString& path) override { return local_.setCurrentFolder(path); }
    QString findIgnoringCase(const QString& path) override { return local_.findIgnoringCase(path); }

private:
    bool isUnwritable(const QString& path) const
    {
        return unwritable.contains(QFileInfo(path).absolutePath());
    }
    void raceIn(const QString& path)
    {
        if (racedIn.isEmpty() || QFileInfo(path).absoluteFilePath() != racedIn)
            return;
        racedIn.clear();
        QFile file(path);
        if (file.open(QIODevice::NewOnly))
            file.write(otherBytes);
    }

    platform::LocalFileSystem local_;
    std::mutex gateMutex_;
    std::condition_variable gateOpened_;
    bool gateShut_ = false;
};

struct DocumentsEditor : EditorDoubles {
    QTemporaryDir root;
    GuardedFileSystem files;
    std::unique_ptr<EditorWindow> w;

    // Folders under root: "program" (holds the template when asked),
    // "work" (made current), "home" (the user's home folder).
    explicit DocumentsEditor(const QByteArray& templateBytes = {}, bool withTemplate = false)
    {
        for (const char* folder : {"program", "work", "home"})
            QDir(root.path()).mkdir(QString::fromLatin1(folder));
        if (withTemplate)
            write(QStringLiteral("program/Normal.lrcm"), templateBytes);
        desktop.home.folder = folder(QStringLiteral("home"));
        files.setCurrentFolder(folder(QStringLiteral("work")));
        w = std::make_unique<EditorWindow>(services(files, folder(QStringLiteral("program"))));
    }
    // A read still waiting at the gate ends before the window goes.
    ~DocumentsEditor() { files.openGate(); }
    DocumentsEditor(const DocumentsEditor&) = delete;
    DocumentsEditor& operator=(const DocumentsEditor&) = delete;

    [[nodiscard]] QString folder(const QString& name) const { return root.filePath(name); }
    [[nodiscard]] QString path(const QString& name) const { return root.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    [[nodiscard]] QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    [[nodiscard]] bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

    // "" removes "Lang"; any other text is stored as it is.
    void setLang(const QString& lang) { setLangSetting(settings, lang); }

    // Open, until the file is in or a message said why not.
    void open(const QString& name)
    {
        dialogs.answer(path(name));
        w->openButton->click();
        QVERIFY(waitMovingClock([this] { return !w->documents().isOpening(); }));
    }

    // "Save+ Check- ..." for the controls the document commands switch.
    [[nodiscard]] QString enabledStates() const
    {
        QStringList out;
        const std::pair<const char*, QWidget*> buttons[] = {
            {"Save", w->saveButton},         {"Check", w->autoCheckButton},
            {"Attach", w->attachButton},     {"Recognize", w->recognizeButton},
            {"Transfer", w->transferButton}, {"Test", w->testButton}};
        for (const auto& [name, button] : buttons)
            out << QString::fromLatin1(name) + (button->isEnabled() ? u'+' : u'-');
        for (const QAction* item :
             {w->saveAction, w->attachAction, w->recognizeAction, w->transferAction, w->testAction})
            out << item->objectName() + (item->isEnabled() ? u'+' : u'-');
        return out.join(u' ');
    }
};
