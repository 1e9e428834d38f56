/*
 * Implements the strict doubles. Each dialog or question is recorded, its one-shot onShow callback
 * runs, and its answer comes from a queue; a missing answer goes through failUnscripted(), and
 * answers left over are reported by the destructors through failUnused(). MemorySettingsStore
 * keeps settings in a map keyed by application/section/key.
 */
#include "platform/testing/fakes.h"

#include <QTest>

namespace {

// Fails the running test; outside a test (a benchmark) the caller's list
// is all there is.
void failUnscripted(QStringList& list, const QString& what)
{
    list.append(what);
    // Outside a test function there is no test to fail, so only the list shows it.
    if (QTest::currentTestFunction()) {
        const QByteArray message = "Not scripted by the test: " + what.toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
}

// Fails the running test when answers were scripted and never asked for.
void failUnused(qsizetype count, const char* what)
{
    if (count > 0 && QTest::currentTestFunction()) {
        const QByteArray message =
            QByteArray::number(count) + " scripted " + what + " never asked for";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
}

} // namespace

namespace platform::testing {

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    failUnused(answers_.size(), "file dialog answer(s)");
}

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    failUnused(answers_.size(), "message box answer(s)");
}

QString ScriptedFileDialogs::next(Kind kind, const FileDialogRequest& request)
{
    shown.append({kind, request});
    // The callback is cleared before it runs, so it fires for one dialog only, and one it sets
    // from inside is kept for the next.
    if (auto callback = std::exchange(onShow_, {}))
        callback();
    if (answers_.isEmpty()) {
        failUnscripted(unscripted, request.title);
        return {};
    }
    return answers_.dequeue();
}

QString ScriptedFileDialogs::getOpenFileName(QWidget*, const FileDialogRequest& request)
{
    return next(Kind::Open, request);
}

QString ScriptedFileDialogs::getSaveFileName(QWidget*, const FileDialogRequest& request)
{
    return next(Kind::Save, request);
}

MessageAnswer RecordingMessageBoxes::show(QWidget*, const Message& message)
{
    shown.append(message);
    if (auto callback = std::exchange(onShow_, {}))
        callback(message);
    // An OK-only box answers without touching the queue.
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // An empty queue and a scripted Ok are both treated as unscripted and answered No, so a
    // question never passes as Ok by default.
    const MessageAnswer answer = answers_.isEmpty() ? MessageAnswer::Ok : answers_.dequeue();
    if (answer == MessageAnswer::Ok) {
        failUnscripted(unscripted, message.title + u'|' + message.text);
        return MessageAnswer::No;
    }
    return answer;
}

QString MemorySettingsStore::get(const QString& a, const QString& s, const QString& k) const
{
    return values.value(path(a, s, k));
}

bool MemorySettingsStore::save(const QString& a, const QString& s, const QString& k,
                               const QString& value)
{
    // While refusing, nothing is stored and false is returned.
    if (refusing)
        return false;
    values.insert(path(a, s, k), value);
    return true;
}

bool MemorySettingsStore::remove(const QString& a, const QString& s, const QString& k)
{
    if (refusing)
        return false;
    // True only when the key was there to remove.
    return values.remove(path(a, s, k)) > 0;
}

bool MemorySettingsStore::contains(const QString& a, const QString& s, const QString& k) const
{
    return values.contains(path(a, s, k));
}

} // namespace platform::testing
