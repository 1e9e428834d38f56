#pragma once

#include "platform/dialogs/filedialog.h"

#include <functional>

namespace platform {

class QtFileDialogs final : public FileDialogs {
public:
    QString getOpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString getSaveFileName(QWidget* parent, const FileDialogRequest& request) override;

    // "LRC file (*.lrc)|*.lrc" -> "LRC file (*.lrc)"; several pairs become
    // several filters, and several patterns of one pair ("*.mp3;*.wma")
    // one filter that shows them all ("(*.mp3 *.wma)").
    [[nodiscard]] static QString toQtFilter(const QString& filter);

    // Runs before each dialog is made: the program brings Qt's own texts
    // into the language of its messages there.
    std::function<void()> beforeShowing;
};

} // namespace platform
