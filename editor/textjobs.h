#pragma once

#include "core/normaliser.h"
#include "core/recogniser.h"
#include "core/slice.h"

#include <QObject>

class MAIN;
class QTimer;

// LRC AutoCheck and Recognize Text in the window: the toggle `Check1`, the
// command `Command10` (and its menu twin `recLRC`), the locking of the
// commands while a job runs, and the looping busy animation on `LoadBar`.
//
// Both jobs run in slices on the window's thread: each tick of their timer
// works for a few milliseconds, so a long text finishes quickly while the
// window keeps answering and a click on the toggle cancels AutoCheck
// between two slices. At the end of every slice the window's work fields
// (testo4, testo5, stringa1, line_pos; temp, tempo, testo, scan_pos) hold
// the job's state, so other windows can read them by name.
class TextJobs : public QObject {
    Q_OBJECT
public:
    explicit TextJobs(MAIN& window);

    QTimer* Timer1 = nullptr;  // AutoCheck: one slice of lines per tick
    QTimer* srcVal = nullptr;  // Recognize Text: one slice of tags per tick
    QTimer* Loading = nullptr; // the looping animation of LoadBar

    // Stops AutoCheck's steps and nothing else. The change rule calls it
    // on every change of the editor text.
    void stopNormaliser();

    // Recognize Text: locks the window and scans the editor text.
    void recognizeText();
    // A scan that the program starts by itself (the welcome demonstration,
    // a file on the command line): the columns are emptied and the scan
    // and the animation start, without locking anything. The caller waits
    // for Loading to stop.
    void startScan();

    [[nodiscard]] bool autoCheckRunning() const;
    [[nodiscard]] bool recognizerRunning() const;

    // How much one tick does: it takes lines or tags in batches of
    // batchSize and stops after the batch that passes sliceMs. With (0, 1)
    // every tick is a single step.
    void setSlice(qint64 sliceMs, qsizetype batchSize);

    // The timers' ticks; tests may drive them by hand.
    void Timer1_Timer();
    void srcVal_Timer();
    void Loading_Timer();

private:
    void Check1_Click(bool on);
    void Check1_Off();
    void finishAutoCheck();
    void syncNormaliserFields();
    void syncRecogniserFields();
    void completeScan();
    void endScan();
    void showNotStandard(bool wrongFormat);

    MAIN& w;
    lrc::SlicePace pace_;
    lrc::Normaliser normaliser_{lrc::Normaliser::Variant::Editor};
    lrc::Recogniser recogniser_;
};
