#include "editor/statusbar.h"

#include <QHBoxLayout>
#include <QLabel>

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    const std::array<QString, 5> design = {QStringLiteral("LRC"), QStringLiteral("MP3-WMA"), QString(),
                                           QStringLiteral("BLOC MAIUSC"), QStringLiteral("17/09/2005")};
    const std::array<int, 5> stretch = {4, 1, 2, 1, 1};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(design[i], this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        label->setMinimumWidth(40);
        panels_[i] = label;
        layout->addWidget(label, stretch[i]);
    }
}
