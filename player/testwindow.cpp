#include "player/testwindow.h"

#include "core/lyricsheet.h"
#include "core/positiontext.h"
#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "platform/audio/audioplayer.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/windowplacement.h"
#include "platform/files/filesystem.h"
#include "platform/timer.h"
#include "player/followclock.h"
#include "player/testskin.h"
#include "songlade_version.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <algorithm>

namespace player {

namespace {

const QString Lrc = QStringLiteral(".lrc");
const QString TitleStart = localisation::englishText(localisation::Caption::TestTitle);

// "Dravik© Songlade v1.7 -> Test LRC file -> ": the title of an automatic
// start, English in every language.
QString versionedTitleStart()
{
    return QStringLiteral("Dravik© Songlade v%1 -> Test LRC file -> ")
        .arg(QLatin1String(songlade_version::ShortForm));
}

// A line just shown may be followed at once by one with the same time code;
// the step looks again this soon.
constexpr int NextStepMs = 1;

// A fixed tool window without control box: no close, minimise or maximise
// button; the double click and the end of the track close it. Window
// managers that put those buttons on every title bar they draw (openbox
// does) are asked for no frame at all: the skin is the frame, and a drag
// on it moves the window.
constexpr Qt::WindowFlags WindowFlags = Qt::Tool | Qt::FramelessWindowHint;

QLabel* displayLabel(QWidget* parent, const char* name, const QString& text, const QString& tooltip,
                     int pointSize)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setToolTip(tooltip);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x10, 0x20, 0x30));
    label->setPalette(palette);
    return label;
}

} // namespace

TestPlayerWindow::TestPlayerWindow(TestServices services, QWidget* parent)
    : QWidget{parent, WindowFlags}, services_{services},
      audioPlayer_{services.audio.create()}, wake_{services.timers.create()}
{
    setObjectName(QStringLiteral("test"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The editor is hidden while the test runs; this window closing does
    // not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(TitleStart);
    buildLayout();

    wake_->setHandler([this] { wake(); });
    audioPlayer_->setStatusHandler([this] { onPlayerStatus(); });
    audioPlayer_->setErrorHandler([this] { onPlayerError(); });
    connect(button, &PlayerButton::clicked, this, &TestPlayerWindow::clickPlayer);
    connect(button, &PlayerButton::doubleClicked, this, &TestPlayerWindow::doubleClickPlayer);

    openWindow();
}

TestPlayerWindow::~TestPlayerWindow()
{
    audioPlayer_->setStatusHandler({});
    audioPlayer_->setErrorHandler({});
}

void TestPlayerWindow::buildLayout()
{
    setFixedSize(400, 150);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);
    setAutoFillBackground(true);

    body = new PlayerBody(this);
    body->setObjectName(QStringLiteral("body"));
    body->setToolTip(QStringLiteral("Redaziri VA3 Duzevo"));
    body->setGeometry(rect());

    button = new PlayerButton(body);
    button->setObjectName(QStringLiteral("button"));
    button->setToolTip(QStringLiteral("1 Click: Play-Pause | 2 Clicks: Stop-Close"));
    button->setGeometry(34, 35, 80, 80);

    display = new PlayerDisplay(body);
    display->setObjectName(QStringLiteral("display"));
    display->setToolTip(QStringLiteral("LCD Display"));
    display->setGeometry(128, 22, 238, 106);

    statusLabel =
        displayLabel(display, "statusLabel", QStringLiteral("Stop"), QStringLiteral("Status"), 9);
    statusLabel->setGeometry(10, 5, 70, 18);
    formatLabel = displayLabel(display, "formatLabel", QStringLiteral("---"),
                               QStringLiteral("Audio Format (MP3 or WMA)"), 9);
    formatLabel->setGeometry(84, 5, 70, 18);
    formatLabel->setAlignment(Qt::AlignCenter);
    positionLabel = displayLabel(display, "positionLabel", QStringLiteral("00:00"),
                                 QStringLiteral("Current position (MM:SS) of audio track"), 9);
    positionLabel->setGeometry(158, 5, 70, 18);
    positionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lineLabel =
        displayLabel(display, "lineLabel", QStringLiteral("---"), QStringLiteral("Lyrics"), 11);
    lineLabel->setGeometry(8, 26, 222, 74);
    lineLabel->setAlignment(Qt::AlignCenter);
    lineLabel->setWordWrap(true);
}

QString TestPlayerWindow::lyricBaseName() const
{
    // Only the file's own extension goes: a folder may be named old.lrc.
    const QString name = services_.host.lyricName();
    return name.endsWith(Lrc) ? name.chopped(Lrc.size()) : name;
}

void TestPlayerWindow::takeNames(const QString& title)
{
    const QString audio = services_.host.audioPath();
    audioFileName = QFileInfo(audio).fileName();
    audioFolder = audio.chopped(audioFileName.size());
    lineLabel->setText(lyricBaseName());
    if (!title.isNull())
        setWindowTitle(title);
    formatLabel->setText(QFileInfo(audio).suffix().toUpper());
    audioPlayer_->setFileName(audio);
}

void TestPlayerWindow::openWindow()
{
    // A start with a file plays at once; so does the welcome demonstration.
    const bool automatic =
        services_.host.takeCommandLineFile() || services_.host.demonstrationRunning();

    // The lines are ready before anything plays.
    lines_.start(services_.host.lyricSheet());
    if (!automatic)
        return;
    takeNames(versionedTitleStart() + services_.host.lyricName());
    startPlaying();
}

void TestPlayerWindow::setUpForTestCommand()
{
    QString title;
    switch (localisation::messageLanguage(services_.settings)) {
    case localisation::MessageLanguage::English:
        title = TitleStart + services_.host.lyricName();
        break;
    case localisation::MessageLanguage::Italian:
        title = localisation::lookup(localisation::Caption::TestTitle, services_.locale)
                + services_.host.lyricName();
        break;
    case localisation::MessageLanguage::Neither:
        break; // the caption stays
    }
    takeNames(title);
    closeIfNothingCanPlay();
}

void TestPlayerWindow::setUpForHandOver()
{
    takeNames(versionedTitleStart() + services_.host.lyricName());
    closeIfNothingCanPlay();
}

// Once the opener has shown the window, from the event loop, as a
// player's own error comes.
void TestPlayerWindow::closeIfNothingCanPlay()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            const platform::AudioError why = services_.audio.unavailable();
            if (!why.failed() || unloaded_)
                return;
            const QString audio = audioPlayer_->fileName();
            stopAll();
            close(); // the editor comes back
            services_.host.audioFailed(audio, why);
        },
        Qt::QueuedConnection);
}

bool TestPlayerWindow::awake() const
{
    return wake_->isActive();
}

void TestPlayerWindow::startPlaying()
{
    playing = true;
    // A paused file resumes where it paused.
    audioPlayer_->open();
    audioPlayer_->play();
    statusLabel->setText(QStringLiteral("Play"));
    startFollowing();
}

void TestPlayerWindow::clickPlayer()
{
    if (!playing) {
        startPlaying();
    } else {
        playing = false;
        stopFollowing();
        audioPlayer_->pause();
        statusLabel->setText(QStringLiteral("Pause"));
    }
}

void TestPlayerWindow::doubleClickPlayer()
{
    stopAll();
    close();
}

void TestPlayerWindow::onPlayerStatus()
{
    if (audioPlayer_->position() != audioPlayer_->length())
        return;
    // The end of the track.
    lineLabel->setText(lyricBaseName());
    stopAll();
    close();
}

void TestPlayerWindow::onPlayerError()
{
    const platform::AudioError error = audioPlayer_->error();
    if (!error.failed() || unloaded_)
        return;
    const QString audio = audioPlayer_->fileName();
    stopAll();
    close(); // the editor comes back
    services_.host.audioFailed(audio, error);
}

void TestPlayerWindow::stopAll()
{
    stopFollowing();
    playing = false;
    audioPlayer_->stop();
    audioPlayer_->close();
    statusLabel->setText(QStringLiteral("Stop"));
    lines_.clear();
}

void TestPlayerWindow::startFollowing()
{
    following_ = true;
    lastPosition_ = -1;
    wake_->start(NextStepMs);
}

void TestPlayerWindow::stopFollowing()
{
    following_ = false;
    wake_->stop();
}

void TestPlayerWindow::wake()
{
    if (!following_) {
        schedule();
        return;
    }
    const qint32 position = audioPlayer_->position();
    moved_ = position != lastPosition_;
    lastPosition_ = position;
    positionLabel->setText(lrc::positionText(position));
    if (const std::optional<QString> line = lines_.step(position))
        lineLabel->setText(*line);
    schedule();
}

void TestPlayerWindow::schedule()
{
    if (!following_) {
        wake_->stop();
        return;
    }
    // The next look comes when the display's second changes or the next
    // line's time comes, whichever is first.
    // A position that has not moved is looked at no sooner than
    // msToNextSecond allows.
    int due = msToNextSecond(lastPosition_, moved_);
    if (const std::optional<qint64> line = lines_.msToNextLine(lastPosition_); line && moved_)
        due = int(std::clamp<qint64>(*line, NextStepMs, due));
    wake_->start(due);
}

void TestPlayerWindow::closeWindow()
{
    stopFollowing();
    audioPlayer_->stop();
    audioPlayer_->close();
    // Closing the welcome demonstration's window ends the demonstration.
    if (services_.host.demonstrationRunning())
        services_.host.resetAfterDemonstration();
    else
        services_.host.enableTestMenuItems();
    services_.host.bringBack();
}

void TestPlayerWindow::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        unloaded_ = true;
        closeWindow();
    }
    event->accept();
}

void TestPlayerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
}

} // namespace player
