#include "platform/testing/fakes.h"

namespace platform::testing {

QString ScriptedFileDialogs::next(Kind kind, const FileDialogRequest& request)
{
    shown.append({kind, request});
    if (auto callback = std::exchange(onShow_, {}))
        callback();
    return answers_.isEmpty() ? QString() : answers_.dequeue();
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
    if (message.buttons == MessageButtons::Ok)
        return answers_.isEmpty() ? MessageAnswer::Ok : answers_.dequeue();
    return answers_.isEmpty() ? MessageAnswer::No : answers_.dequeue();
}

QString MemorySettingsStore::get(const QString& a, const QString& s, const QString& k) const
{
    return values.value(path(a, s, k));
}

void MemorySettingsStore::save(const QString& a, const QString& s, const QString& k,
                               const QString& value)
{
    values.insert(path(a, s, k), value);
}

bool MemorySettingsStore::remove(const QString& a, const QString& s, const QString& k)
{
    return values.remove(path(a, s, k)) > 0;
}

bool MemorySettingsStore::contains(const QString& a, const QString& s, const QString& k) const
{
    return values.contains(path(a, s, k));
}

} // namespace platform::testing
