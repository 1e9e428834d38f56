#pragma once

// Test doubles for the platform seams: dialogs answer from a script,
// message boxes record what they were asked to show, settings live in
// memory.
//
// The doubles are strict both ways: a file dialog or a Yes/No question that
// the test did not script fails the running test (and is listed in
// `unscripted`), so a forgotten answer never passes as Cancel or No by
// accident; and an answer still unused when the double goes fails it too,
// so a test that scripts the wrong dialog cannot pass.

#include "platform/dialogs/filedialog.h"
#include "platform/dialogs/messagebox.h"
#include "platform/settingsstore.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace platform::testing {

class ScriptedFileDialogs final : public FileDialogs {
public:
    ~ScriptedFileDialogs() override;
    enum class Kind { Open, Save };
    struct Shown {
        Kind kind;
        FileDialogRequest request;
    };

    // The next dialog returns this path; an empty path is a cancel.
    void answer(const QString& path) { answers_.enqueue(path); }
    // The next dialog is cancelled.
    void cancel() { answers_.enqueue(QString()); }
    // Called while the next dialog is "open", before it returns its answer.
    void onShow(std::function<void()> callback) { onShow_ = std::move(callback); }

    QString getOpenFileName(QWidget*, const FileDialogRequest& request) override;
    QString getSaveFileName(QWidget*, const FileDialogRequest& request) override;

    QList<Shown> shown;
    QStringList unscripted; // the titles of dialogs shown without an answer
    [[nodiscard]] qsizetype pending() const { return answers_.size(); }

private:
    QString next(Kind kind, const FileDialogRequest& request);
    QQueue<QString> answers_;
    std::function<void()> onShow_;
};

class RecordingMessageBoxes final : public MessageBoxes {
public:
    ~RecordingMessageBoxes() override;
    // The next Yes/No question gets this answer. A box with only OK takes
    // no answer from the script: it is recorded and closed.
    void answer(MessageAnswer a) { answers_.enqueue(a); }
    // Called while the next box is "open".
    void onShow(std::function<void(const Message&)> callback) { onShow_ = std::move(callback); }

    MessageAnswer show(QWidget*, const Message& message) override;

    QList<Message> shown;
    QStringList unscripted; // questions shown without a Yes or No to give
    [[nodiscard]] const Message& last() const { return shown.back(); }
    [[nodiscard]] qsizetype pending() const { return answers_.size(); }

private:
    QQueue<MessageAnswer> answers_;
    std::function<void(const Message&)> onShow_;
};

class MemorySettingsStore final : public SettingsStore {
public:
    [[nodiscard]] QString get(const QString& application, const QString& section,
                              const QString& key) const override;
    // Keeps nothing while refusing, as a refused settings file does.
    bool save(const QString& application, const QString& section, const QString& key,
              const QString& value) override;
    bool remove(const QString& application, const QString& section, const QString& key) override;
    bool refusing = false;

    [[nodiscard]] bool contains(const QString& application, const QString& section,
                                const QString& key) const;
    QMap<QString, QString> values; // "application/section/key" -> value

private:
    static QString path(const QString& a, const QString& s, const QString& k)
    {
        return a + u'/' + s + u'/' + k;
    }
};

} // namespace platform::testing
