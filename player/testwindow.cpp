#include "player/testwindow.h"

#include "core/lyricsheet.h"
#include "core/positiontext.h"
#include "localisation/catalogue.h"
#include "localisation/language.h"
#include "platform/audioplayer.h"
#include "platform/desktop.h"
#include "platform/filesystem.h"
#include "platform/timer.h"
#include "platform/windowplacement.h"
#include "player/followclock.h"
#include "player/testskin.h"
#include "songlade_version.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>

namespace player {

namespace {

const QString Lrc = QStringLiteral(".lrc");
const QString TitleStart = QStringLiteral("Dravik© Songlade -> Test LRC file -> ");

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
    : QWidget{parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint}, s{services},
      MMC_{services.audio.create()}, wake_{services.timers.create()}
{
    setObjectName(QStringLiteral("test"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The editor is hidden while the test runs; this window closing does
    // not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(TitleStart);
    buildLayout();

    wake_->setHandler([this] { wake(); });
    MMC_->setStatusHandler([this] { onPlayerStatus(); });
    connect(Picture2, &PlayerButton::clicked, this, &TestPlayerWindow::clickPlayer);
    connect(Picture2, &PlayerButton::doubleClicked, this, &TestPlayerWindow::doubleClickPlayer);

    openWindow();
}

TestPlayerWindow::~TestPlayerWindow()
{
    MMC_->setStatusHandler({});
}

void TestPlayerWindow::buildLayout()
{
    setFixedSize(400, 150);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);
    setAutoFillBackground(true);

    Picture1 = new PlayerBody(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Redaziri VA3 Duzevo"));
    Picture1->setGeometry(rect());

    Picture2 = new PlayerButton(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setToolTip(QStringLiteral("1 Click: Play-Pause | 2 Clicks: Stop-Close"));
    Picture2->setGeometry(34, 35, 80, 80);

    Frame1 = new PlayerDisplay(Picture1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setToolTip(QStringLiteral("LCD Display"));
    Frame1->setGeometry(128, 22, 238, 106);

    STATUS = displayLabel(Frame1, "STATUS", QStringLiteral("Stop"), QStringLiteral("Status"), 9);
    STATUS->setGeometry(10, 5, 70, 18);
    EST_FILE = displayLabel(Frame1, "EST_FILE", QStringLiteral("---"),
                            QStringLiteral("Audio Format (MP3 or WMA)"), 9);
    EST_FILE->setGeometry(84, 5, 70, 18);
    EST_FILE->setAlignment(Qt::AlignCenter);
    positionLabel = displayLabel(Frame1, "positionLabel", QStringLiteral("00:00"),
                                 QStringLiteral("Current position (MM:SS) of audio track"), 9);
    positionLabel->setGeometry(158, 5, 70, 18);
    positionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NOME_FILE =
        displayLabel(Frame1, "NOME_FILE", QStringLiteral("---"), QStringLiteral("Lyrics"), 11);
    NOME_FILE->setGeometry(8, 26, 222, 74);
    NOME_FILE->setAlignment(Qt::AlignCenter);
    NOME_FILE->setWordWrap(true);
}

QString TestPlayerWindow::lrcName() const
{
    return s.host.documentPart();
}

QString TestPlayerWindow::markerPath(const char* name) const
{
    return QDir(s.host.programFolder()).filePath(QLatin1String(name));
}

void TestPlayerWindow::playerFileName(const QString& name)
{
    MMC_->setFileName(workingFolder_.isEmpty() ? name : QDir(workingFolder_).filePath(name));
}

void TestPlayerWindow::openWindow()
{
    const QString programFolder = s.host.programFolder();
    bool automatic = true;
    if (s.host.load_file() != u"1") {
        workingFolder_ = programFolder;
        // The welcome demonstration leaves this marker for the window.
        automatic = s.files.remove(markerPath("frst002.tmp"));
    } else {
        s.host.setLoad_file(QStringLiteral("0"));
    }

    // The lines are ready before anything plays.
    lines_.start(lrc::lyricSheet(s.host.timeCodes(), s.host.textCodes(), s.host.car()));
    if (!automatic)
        return;

    const QString lrc = lrcName();
    const QString format = s.host.panelText(2);
    audioFileName = QString(lrc).replace(Lrc, u'.' + format);
    NOME_FILE->setText(QString(lrc).remove(Lrc));
    setWindowTitle(versionedTitleStart() + lrc);
    EST_FILE->setText(format);
    audioFolder = programFolder;
    workingFolder_ = programFolder;
    playerFileName(s.host.panelText(1).replace(Lrc, u'.' + format));

    playingFlag = QStringLiteral("1");
    MMC_->open();
    MMC_->play();
    STATUS->setText(QStringLiteral("Play"));
    startTimers();
}

void TestPlayerWindow::setUpForTestCommand()
{
    const QString lrc = lrcName();
    const QString format = s.host.panelText(2);
    audioFileName = QString(lrc).replace(Lrc, u'.' + format);
    NOME_FILE->setText(QString(lrc).remove(Lrc));
    switch (localisation::messageLanguage(s.settings)) {
    case localisation::MessageLanguage::English:
        setWindowTitle(TitleStart + lrc);
        break;
    case localisation::MessageLanguage::Italian:
        setWindowTitle(localisation::lookup(localisation::Caption::TestTitle, s.locale) + lrc);
        break;
    case localisation::MessageLanguage::Neither:
        break;
    }
    EST_FILE->setText(format.toUpper());
    audioFolder = s.host.filepath();
    workingFolder_ = audioFolder;
    playerFileName(audioFileName);
}

void TestPlayerWindow::setUpForHandOver()
{
    const QString lrc = lrcName();
    const QString format = s.host.panelText(2);
    audioFileName = QString(lrc).replace(Lrc, u'.' + format);
    NOME_FILE->setText(QString(lrc).remove(Lrc));
    setWindowTitle(versionedTitleStart() + lrc);
    EST_FILE->setText(format.toUpper());
    audioFolder = s.host.filepath();
    workingFolder_ = s.host.programFolder();
    playerFileName(audioFileName);
}

bool TestPlayerWindow::awake() const
{
    return wake_->isActive();
}

void TestPlayerWindow::clickPlayer()
{
    if (playingFlag == u"0") {
        playingFlag = QStringLiteral("1");
        // A paused file resumes where it paused.
        MMC_->open();
        MMC_->play();
        STATUS->setText(QStringLiteral("Play"));
        startTimers();
    } else {
        playingFlag = QStringLiteral("0");
        stopTimers();
        MMC_->pause();
        STATUS->setText(QStringLiteral("Pause"));
    }
}

void TestPlayerWindow::doubleClickPlayer()
{
    stopAll();
    close();
}

void TestPlayerWindow::onPlayerStatus()
{
    if (MMC_->position() != MMC_->length())
        return;
    // The end of the track.
    NOME_FILE->setText(lrcName().remove(Lrc));
    stopAll();
    close();
}

void TestPlayerWindow::stopAll()
{
    stopTimers();
    playingFlag = QStringLiteral("0");
    MMC_->stop();
    MMC_->close();
    STATUS->setText(QStringLiteral("Stop"));
    lines_.clear();
}

void TestPlayerWindow::startTimers()
{
    timersOn_ = true;
    stepDue_ = true;
    lastPosition_ = -1;
    wake_->start(NextStepMs);
}

void TestPlayerWindow::stopTimers()
{
    timersOn_ = false;
    wake_->stop();
}

void TestPlayerWindow::wake()
{
    // Timer: the position display.
    if (timersOn_) {
        const qint32 position = MMC_->position();
        moved_ = position != lastPosition_;
        lastPosition_ = position;
        const QString text = lrc::positionText(position);
        if (text != positionLabel->text()) {
            positionLabel->setText(text);
            stepDue_ = true;
        }
    }
    // karaoke: the line step, which only a new display or a line just shown
    // can move on.
    if (timersOn_ && stepDue_) {
        stepDue_ = false;
        if (const auto line = lines_.step(positionLabel->text())) {
            NOME_FILE->setText(*line);
            stepDue_ = true;
        }
    }
    schedule();
}

void TestPlayerWindow::schedule()
{
    if (timersOn_ && stepDue_ && !lines_.finished())
        wake_->start(NextStepMs);
    else if (timersOn_)
        wake_->start(msToNextSecond(lastPosition_, moved_));
    else
        wake_->stop();
}

void TestPlayerWindow::closeWindow()
{
    stopTimers();
    MMC_->stop();
    MMC_->close();
    workingFolder_ = s.host.programFolder();
    // The welcome demonstration leaves this marker to be reset at its end.
    if (s.files.remove(markerPath("frst003.tmp")))
        s.host.resetAfterDemonstration();
    else
        s.host.enableTestMenuItems();
    s.host.bringBack();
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
