#pragma once

#include "player/testhost.h"

#include <QStringList>

// The editor as the test window sees it: fields a test sets, and a record
// of what the window told it, in order.
class TestHostDouble final : public player::TestHost {
public:
    [[nodiscard]] QString documentPart() const override { return document; }
    [[nodiscard]] QString panelText(int panel) const override
    {
        return panel == 1 ? panel1 : panel == 2 ? panel2 : QString();
    }
    [[nodiscard]] QString filepath() const override { return folder; }
    [[nodiscard]] QString programFolder() const override { return program; }
    [[nodiscard]] QString timeCodes() const override { return timeCodesColumn; }
    [[nodiscard]] QString textCodes() const override { return textCodesColumn; }
    [[nodiscard]] QString car() const override { return carColumn; }
    [[nodiscard]] QString load_file() const override { return loadFile; }
    void setLoad_file(const QString& value) override { loadFile = value; }

    void enableTestMenuItems() override { told << QStringLiteral("enable test menu items"); }
    void resetAfterDemonstration() override { told << QStringLiteral("reset"); }
    void bringBack() override { told << QStringLiteral("bring back"); }

    QString document = QStringLiteral("song.lrc");
    QString panel1 = QStringLiteral("song.lrc");
    QString panel2 = QStringLiteral("MP3");
    QString folder = QStringLiteral("/music/");
    QString program;
    QString timeCodesColumn;
    QString textCodesColumn;
    QString carColumn = QStringLiteral("car");
    QString loadFile = QStringLiteral("0");
    QStringList told;
};
