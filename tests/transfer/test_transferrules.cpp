// The names on the drive, the copies of each step and the window's states.
#include "transfer/transferphase.h"
#include "transfer/transferrules.h"

#include <QTest>

using pendrive::SongFile;
using pendrive::StepPlan;
using pendrive::TransferControls;
using pendrive::TransferPhase;

// Registers the three value types with Qt's meta-type system so the data functions below can
// declare columns of them with QTest::addColumn and read them back with QFETCH.
Q_DECLARE_METATYPE(StepPlan)
Q_DECLARE_METATYPE(TransferControls)
Q_DECLARE_METATYPE(TransferPhase)

class TestTransferRules : public QObject {
    Q_OBJECT
private slots:
    void destinationBase_data();
    void destinationBase();
    void steps_data();
    void steps();
    void controls_data();
    void controls();
};

// Each row pairs a song name with the base name expected on the drive. The length cut-off is
// pinned down by neighbouring rows: 26 and 27 characters pass whole, while 28 and 36 are cut to
// the first 27.
void TestTransferRules::destinationBase_data()
{
    QTest::addColumn<QString>("song");
    QTest::addColumn<QString>("base");
    // Thirty-six different characters, so that left(n) gives a name exactly n characters long and
    // the point of any cut can be seen.
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QTest::newRow("short") << "song"
                           << "song";
    QTest::newRow("26") << alphabet.left(26) << alphabet.left(26);
    QTest::newRow("27 used whole") << alphabet.left(27) << alphabet.left(27);
    QTest::newRow("28 cut to 27") << alphabet.left(28) << alphabet.left(27);
    QTest::newRow("36 cut to 27") << alphabet << alphabet.left(27);
    QTest::newRow("empty") << QString() << QString();
    // A character beyond 16 bits counts as one and is never cut in half.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    // Twenty-six letters, the clef and "x" make 28 characters, although the clef takes two 16-bit
    // units. Keeping 27 characters ends the name right after the clef, with both of its halves
    // kept.
    QTest::newRow("wide character at the cut")
        << alphabet.left(26) + clef + QStringLiteral("x") << alphabet.left(26) + clef;
    // Thirty clefs are 60 16-bit units. Keeping 27 clefs, which is 54 units, shows that the limit
    // counts characters and not units.
    QTest::newRow("wide characters") << clef.repeated(30) << clef.repeated(27);
    // What a FAT drive cannot hold in a name becomes "_".
    QTest::newRow("question mark") << "Q?uestion"
                                   << "Q_uestion";
    QTest::newRow("colon") << "co:lon"
                           << "co_lon";
    QTest::newRow("angle brackets") << "lt<gt>"
                                    << "lt_gt_";
    QTest::newRow("bar") << "pi|pe"
                         << "pi_pe";
    QTest::newRow("star, quote, backslash") << "a*b\"c\\d"
                                            << "a_b_c_d";
    // Tab, \001 and \177 each become "_", so the nine-unit input "a\tb\001c\177" comes out as
    // "a_b_c_".
    QTest::newRow("control characters") << QString::fromLatin1("a\tb\001c\177") << "a_b_c_";
    // Each trailing dot and space is replaced one for one, so "song. ." keeps its seven characters
    // as "song___".
    QTest::newRow("dots and spaces at the end") << "song. ."
                                                << "song___";
    // Only the trailing run after "ng" is replaced. The leading ". " and the dot inside the word
    // are kept.
    QTest::newRow("dots and spaces inside stay") << ". so.ng ."
                                                 << ". so.ng__";
    // This title has 29 characters and is cut to 27 first, which gives "Greatest Hits Collection
    // Vo". The space at position 28 is dropped by the cut, so no "_" appears.
    QTest::newRow("cut first, then a space at the end") << "Greatest Hits Collection Vo l"
                                                        << "Greatest Hits Collection Vo";
    // Here the 27th character is a space. After the cut it stands at the end of the name, so the
    // trailing rule turns it into "_": the end is checked on the name as cut.
    QTest::newRow("a space where the cut falls") << "Greatest Hits Collection V  - 2"
                                                 << "Greatest Hits Collection V_";
    // Accented letters are not among the characters a FAT name refuses, so they pass unchanged.
    QTest::newRow("accented letters stay")
        << QString::fromUtf8("Perché è così") << QString::fromUtf8("Perché è così");
}

void TestTransferRules::destinationBase()
{
    QFETCH(QString, song);
    QFETCH(QString, base);
    QCOMPARE(pendrive::destinationBase(song), base);
}

// Each row gives the steps already done, which audio files exist, the attached kind as text, and
// the plan expected for the next step.
void TestTransferRules::steps_data()
{
    QTest::addColumn<int>("stepsDone");
    QTest::addColumn<bool>("mp3");
    QTest::addColumn<bool>("wma");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<StepPlan>("plan");
    // copies makes a plan with its flag cleared that copies the listed files in order. stop is the
    // plan with its flag set and nothing to copy.
    const auto copies = [](QList<SongFile> files) { return StepPlan{false, std::move(files)}; };
    const StepPlan stop{true, {}};

    // With a single audio file present, step 0 copies only the lyric file and step 1 copies that
    // audio file.
    QTest::newRow("MP3 only, step 0") << 0 << true << false << "MP3" << copies({SongFile::Lyric});
    QTest::newRow("MP3 only, step 1") << 1 << true << false << "MP3" << copies({SongFile::Mp3});
    QTest::newRow("WMA only, step 1") << 1 << false << true << "WMA" << copies({SongFile::Wma});
    // With only a WMA file present, an attached MP3 kind is ignored and step 1 still copies the
    // WMA file.
    QTest::newRow("kind ignored with one file")
        << 1 << false << true << "MP3" << copies({SongFile::Wma});
    QTest::newRow("no audio, step 0") << 0 << false << false << "MP3" << copies({SongFile::Lyric});
    // The attached kind's file, so that its absence fails the run.
    QTest::newRow("no audio, step 1") << 1 << false << false << "MP3" << copies({SongFile::Mp3});
    QTest::newRow("no audio, WMA attached, step 1")
        << 1 << false << false << "WMA" << copies({SongFile::Wma});
    // When both kinds are present, step 0 copies the lyric file together with the attached kind's
    // audio file, and step 1 copies that same audio file again. Either way the other kind's file
    // is never planned.
    QTest::newRow("both, MP3, step 0")
        << 0 << true << true << "MP3" << copies({SongFile::Lyric, SongFile::Mp3});
    QTest::newRow("both, MP3, step 1") << 1 << true << true << "MP3" << copies({SongFile::Mp3});
    QTest::newRow("both, WMA, step 0")
        << 0 << true << true << "WMA" << copies({SongFile::Lyric, SongFile::Wma});
    QTest::newRow("both, WMA, step 1") << 1 << true << true << "WMA" << copies({SongFile::Wma});
    // With both kinds present and no recognised attached kind, the plan stops at any step, whether
    // at step 0 or step 1.
    QTest::newRow("both, no kind") << 0 << true << true << "" << stop;
    QTest::newRow("both, lower-case kind") << 1 << true << true << "mp3" << stop;
}

void TestTransferRules::steps()
{
    QFETCH(int, stepsDone);
    QFETCH(bool, mp3);
    QFETCH(bool, wma);
    QFETCH(QString, kind);
    QFETCH(StepPlan, plan);
    // Only the exact upper-case texts "MP3" and "WMA" map to a kind. An empty or lower-case text
    // gives nullopt, which is how the last two rows reach the stop plan.
    const std::optional<lrc::AudioKind> attached =
        kind == QLatin1String("MP3")   ? std::optional(lrc::AudioKind::Mp3)
        : kind == QLatin1String("WMA") ? std::optional(lrc::AudioKind::Wma)
                                       : std::nullopt;
    QCOMPARE(pendrive::planStep(stepsDone, mp3, wma, attached), plan);
}

void TestTransferRules::controls_data()
{
    QTest::addColumn<TransferPhase>("phase");
    QTest::addColumn<bool>("penDrive");
    QTest::addColumn<TransferControls>("controls");
    // Start, Close, drive list, step timer, progress window
    QTest::newRow("Ready") << TransferPhase::Ready << true
                           << TransferControls{true, true, true, false, false};
    QTest::newRow("Running") << TransferPhase::Running << true
                             << TransferControls{false, false, false, true, true};
    QTest::newRow("Completed") << TransferPhase::Completed << true
                               << TransferControls{false, true, false, false, false};
    // Failed enables the same controls as Ready, so Start can be pressed again. Completed and
    // Stopped leave Close as the only enabled control.
    QTest::newRow("Failed") << TransferPhase::Failed << true
                            << TransferControls{true, true, true, false, false};
    QTest::newRow("Stopped") << TransferPhase::Stopped << true
                             << TransferControls{false, true, false, false, false};
    // Without a pen drive, Start is off in both Ready and Failed. Close and the drive list stay
    // on, so a drive can still be picked.
    QTest::newRow("Ready, no pen drive")
        << TransferPhase::Ready << false << TransferControls{false, true, true, false, false};
    QTest::newRow("Failed, no pen drive")
        << TransferPhase::Failed << false << TransferControls{false, true, true, false, false};
}

void TestTransferRules::controls()
{
    QFETCH(TransferPhase, phase);
    QFETCH(bool, penDrive);
    QFETCH(TransferControls, controls);
    QVERIFY(pendrive::controlsIn(phase, penDrive) == controls);
}

// The rules are plain functions that need no widgets, so the tests run under a GUI-less
// application.
QTEST_GUILESS_MAIN(TestTransferRules)
#include "test_transferrules.moc"
