#pragma once

#include "platform/audio/audioplayer.h"
#include "player/testhost.h"

#include <QStringList>

#include <utility>

// The editor as the test window sees it: fields a test sets, and a record
// of what the window told it, in order.
class TestHostDouble final : public player::TestHost {
public:
    [[nodiscard]] QString lyricName() const override { return lyrics; }
    [[nodiscard]] QString audioPath() const override { return audio; }
    [[nodiscard]] bool demonstrationRunning() const override { return demonstration; }
    [[nodiscard]] lrc::LyricSheet lyricSheet() const override
    {
        return lrc::sheetOfText(lyricText);
    }
    [[nodiscard]] bool takeCommandLineFile() override
    {
        return std::exchange(commandLineFile, false);
    }

    void enableTestMenuItems() override { told << QStringLiteral("enable test menu items"); }
    void resetAfterDemonstration() override
    {
        demonstration = false;
        told << QStringLiteral("reset");
    }
    void bringBack() override { told << QStringLiteral("bring back"); }
    void audioFailed(const QString& audioPath, const platform::AudioError& error) override
    {
        told << QStringLiteral("cannot play ") + audioPath;
        failure = error;
    }

    QString lyrics = QStringLiteral("song.lrc");
    QString audio = QStringLiteral("/music/song.mp3");
    QString lyricText; // the recognised text whose lines the window shows
    bool commandLineFile = false;
    bool demonstration = false; // the welcome demonstration runs
    QStringList told;
    platform::AudioError failure; // the last one told
};
