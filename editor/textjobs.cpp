#include "editor/textjobs.h"

#include "core/lyricrules.h"
#include "editor/lyricedit.h"
#include "editor/mainwindow.h"
#include "localisation/language.h"
#include "platform/messagebox.h"
#include "widgets/xpprogressbar.h"

#include <QAction>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// The animation moves at a rate the eye can follow.
constexpr int LoadingIntervalMs = 40;
constexpr int LoadingSteps = 10;

QTimer* namedTimer(QObject* parent, const char* name, int interval)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

void enable(std::initializer_list<QWidget*> widgets, bool on = true)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(on);
}

} // namespace

TextJobs::TextJobs(MAIN& window) : QObject(&window), w{window}
{
    Timer1 = namedTimer(this, "Timer1", 0);
    srcVal = namedTimer(this, "srcVal", 0);
    Loading = namedTimer(this, "Loading", LoadingIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TextJobs::Timer1_Timer);
    connect(srcVal, &QTimer::timeout, this, &TextJobs::srcVal_Timer);
    connect(Loading, &QTimer::timeout, this, &TextJobs::Loading_Timer);

    // Only a click switches the toggle on; every change to off, whoever
    // makes it, runs the off actions.
    connect(w.Check1, &QPushButton::clicked, this, [this](bool on) {
        if (on)
            Check1_Click(true);
    });
    connect(w.Check1, &QPushButton::toggled, this, [this](bool on) {
        if (!on)
            Check1_Off();
    });
    // recLRC forwards to this signal, so the menu item works while the
    // button is disabled.
    connect(w.Command10, &QPushButton::clicked, this, &TextJobs::recognizeText);
}

// A slice works about 8 ms before the timer hands the thread back to the
// event loop; lines and tags are taken in batches between two looks at the
// clock.
void TextJobs::setSlice(qint64 sliceMs, qsizetype batchSize)
{
    pace_ = {qMax<qsizetype>(1, batchSize), sliceMs};
}

bool TextJobs::autoCheckRunning() const
{
    return w.Check1->isChecked();
}

bool TextJobs::recognizerRunning() const
{
    return srcVal->isActive();
}

void TextJobs::stopNormaliser()
{
    Timer1->stop();
}

// ---- LRC AutoCheck ----

void TextJobs::Check1_Click(bool)
{
    if (recognizerRunning()) {
        // One job at a time; taking the click back is no switching off.
        const QSignalBlocker quiet(w.Check1);
        w.Check1->setChecked(false);
        return;
    }
    const QString text = w.Text1->lyricText();
    if (!lrc::passesFinalLineBreakTest(text)) {
        showNotStandard(false);
        enable({w.Command5, w.Command10}, false);
        w.Check1->setChecked(false);
        return;
    }

    for (QPushButton* button : w.commandButtons())
        button->setEnabled(false);
    w.Text1->setEnabled(false);
    w.LoadBar->setMax(LoadingSteps);
    Loading->start();

    normaliser_.start(text);
    syncNormaliserFields();
    Timer1->start();
}

void TextJobs::Check1_Off()
{
    enable({w.Command1, w.Command2, w.Command3, w.Command4, w.Command7, w.Command8, w.Command11,
            w.Command12, w.Text1});
    Loading->stop();
    w.LoadBar->setMax(0);
    w.LoadBar->setValue(0);
    Timer1->stop();
}

void TextJobs::Timer1_Timer()
{
    using Progress = lrc::Normaliser::Progress;
    if (!autoCheckRunning() || normaliser_.progress() == Progress::Finished) {
        Timer1->stop(); // a late tick after the run ended
        return;
    }
    // Let go of the window's share of the result, so the job appends to it
    // in place instead of copying it on every slice.
    w.testo5.clear();

    const Progress progress = lrc::runSlice(
        pace_, [this](qsizetype n) { return normaliser_.run(n); },
        [](Progress p) { return p != Progress::Running; });
    syncNormaliserFields();

    if (progress == Progress::Finished) {
        finishAutoCheck();
    } else if (progress == Progress::Stalled) {
        // A text without any CR LF: no step can get anywhere. The commands
        // stay locked and the bar keeps moving until the toggle is switched
        // off; the steps themselves need not keep spinning.
        Timer1->stop();
    }
}

void TextJobs::finishAutoCheck()
{
    // Replacing the text runs the change rule (ok "3", Attach, Recognize,
    // Test and Transfer disabled).
    w.Text1->setLyricText(w.testo5);
    w.Check1->setChecked(false);
    enable({w.Command1, w.Command2, w.Command3, w.Command4, w.Command5, w.Command7, w.Command8,
            w.Command10, w.Command11, w.Command12, w.Text1});
    Timer1->stop();
}

void TextJobs::syncNormaliserFields()
{
    w.testo4 = normaliser_.testo4();
    w.testo5 = normaliser_.testo5();
    w.stringa1 = normaliser_.stringa1();
    w.line_pos = normaliser_.line_pos();
}

// ---- Recognize Text ----

void TextJobs::recognizeText()
{
    // The commands are locked while a job runs; a menu item left open
    // across the start of a job must not start a second one.
    if (recognizerRunning() || autoCheckRunning())
        return;
    w.Text1->setEnabled(false);
    w.Text2.clear();
    w.Text3.clear();
    for (QPushButton* button : w.commandButtons())
        button->setEnabled(false);
    w.Check1->setEnabled(false);
    startScan();
}

void TextJobs::startScan()
{
    recogniser_.start(w.Text1->lyricText());
    syncRecogniserFields();
    srcVal->start();
    w.LoadBar->setMax(LoadingSteps);
    Loading->start();
}

void TextJobs::srcVal_Timer()
{
    using Outcome = lrc::Recogniser::Outcome;
    if (recogniser_.outcome() != Outcome::Running) {
        srcVal->stop(); // a late tick after the pass ended
        return;
    }
    // As in Timer1_Timer: the scan appends to its columns in place.
    w.tempo.clear();
    w.testo.clear();

    const Outcome outcome = lrc::runSlice(
        pace_, [this](qsizetype n) { return recogniser_.run(n); },
        [](Outcome o) { return o != Outcome::Running; });
    syncRecogniserFields();
    if (outcome == Outcome::Running)
        return;

    // The pass is over: no further tick may run while a warning is open.
    srcVal->stop();
    switch (outcome) {
    case Outcome::RefusedNotStandard:
        showNotStandard(false);
        endScan();
        break;
    case Outcome::RefusedWrongFormat:
        showNotStandard(true);
        endScan();
        break;
    case Outcome::Completed:
        completeScan();
        break;
    case Outcome::Running:
        break;
    }
}

void TextJobs::completeScan()
{
    w.car = recogniser_.car();
    w.Text3 = w.tempo;
    w.Text2 = w.testo;
    if (w.example == u"0") {
        w.ok = QStringLiteral("1");
        if (w.ok2 == u"1") {
            enable({w.Command9, w.Command6});
            w.transferLRC->setEnabled(true);
            w.testLRC->setEnabled(true);
        }
    }
    endScan();
}

void TextJobs::endScan()
{
    Loading->stop();
    w.LoadBar->setMax(0);
    w.LoadBar->setValue(0);
    if (w.example == u"0") {
        enable({w.Command1, w.Command2, w.Command3, w.Command4, w.Command5, w.Command7, w.Command8,
                w.Command10, w.Command11, w.Command12, w.Check1, w.Text1});
    }
    srcVal->stop();
}

void TextJobs::syncRecogniserFields()
{
    w.temp = recogniser_.temp();
    w.tempo = recogniser_.tempo();
    w.testo = recogniser_.testo();
    w.scan_pos = recogniser_.scan_pos();
}

// ---- Both ----

void TextJobs::Loading_Timer()
{
    w.LoadBar->setValue(w.loading_step);
    ++w.loading_step;
    if (w.loading_step >= LoadingSteps) {
        w.LoadBar->setValue(0);
        w.loading_step = 0;
    }
}

void TextJobs::showNotStandard(bool wrongFormat)
{
    using localisation::Bilingual;
    const Bilingual text =
        wrongFormat
            ? Bilingual{QStringLiteral("This is a non standard file or wrong format.\r\n"
                                       "The advanced mode will be not avaiable.\r\n"
                                       "Click on LRC AutoCheck for import any text format."),
                        QStringLiteral("Questo file non è conforme al formato LRC KaraOKe o il "
                                       "formato non è LRC.\r\n"
                                       "La modalità avanzata non sarà disponibile.\r\n"
                                       "Clicca su LRC AutoCheck per importare qualsiasi formato di "
                                       "testo.")}
            : Bilingual{QStringLiteral("This is a non standard file.\r\n"
                                       "Press the Enter Key at text bottom."),
                        QStringLiteral("Questo file non è conforme al formato LRC KaraOKe.\r\n"
                                       "Inserisci un ritorno a capo in fondo al testo.")};
    // The title is the same whatever the language.
    w.services.messages.show(
        &w, localisation::twoLanguageMessage(w.services.settings, text,
                                             Bilingual{QStringLiteral("File non standard")},
                                             platform::MessageIcon::Warning));
}
