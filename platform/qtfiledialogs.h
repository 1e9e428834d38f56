#pragma once

#include "platform/filedialog.h"

namespace platform {

class QtFileDialogs final : public FileDialogs {
public:
    QString getOpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString getSaveFileName(QWidget* parent, const FileDialogRequest& request) override;

    // "LRC file (*.lrc)|*.lrc" -> "LRC file (*.lrc)"; several pairs become
    // several filters.
    [[nodiscard]] static QString toQtFilter(const QString& filter);
};

} // namespace platform
