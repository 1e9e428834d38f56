// The save dialog asks before it lets the user pick a file that exists:
// Save would replace it. Our filters become Qt's.

#include "platform/dialogs/qtfiledialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

// Covers the conversion of our filter strings into Qt name filters, and the options the save
// dialog is opened with.
class TestQtFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void filters_data()
    {
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("qt");
        // Our format alternates label and pattern list, separated by '|'. Semicolons between
        // patterns become spaces and filters are joined with ";;", so "Text (*.txt)|*.txt|Any|*"
        // gives "Text (*.txt);;Any (*)".
        QTest::newRow("one pattern") << "LRC KaraOKe file (*.lrc)|*.lrc"
                                     << "LRC KaraOKe file (*.lrc)";
        QTest::newRow("two patterns") << "MP3-WMA file (*.mp3;*.wma)|*.mp3;*.wma"
                                      << "MP3-WMA file (*.mp3 *.wma)";
        // A label without parenthesised patterns gets its patterns appended: "Icons" becomes
        // "Icons (*.ico)".
        QTest::newRow("label without patterns") << "Icons|*.ico"
                                                << "Icons (*.ico)";
        QTest::newRow("two filters") << "Text (*.txt)|*.txt|Any|*"
                                     << "Text (*.txt);;Any (*)";
        // A string with no '|' passes through unchanged.
        QTest::newRow("no pairs") << "*.lrc"
                                  << "*.lrc";
    }
    void filters()
    {
        QFETCH(QString, ours);
        QFETCH(QString, qt);
        QCOMPARE(platform::QtFileDialogs::toQtFilter(ours), qt);
    }

    void saveAsksBeforeReplacing()
    {
        bool seen = false;
        bool asks = false;
        bool saves = false;
        // A zero-delay timer fires only once the modal dialog's event loop is running, so it can
        // inspect and reject the dialog. If no QFileDialog is the active modal widget, seen stays
        // false and the test fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            asks = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            saves = dialog->acceptMode() == QFileDialog::AcceptSave;
            dialog->reject();
        });
        platform::QtFileDialogs dialogs;
        const QString chosen =
            dialogs.getSaveFileName(nullptr, {QStringLiteral("Save LRC file..."),
                                              QStringLiteral("LRC KaraOKe file (*.lrc)|*.lrc"),
                                              QString(), QString(), QString()});
        QVERIFY(seen);
        QVERIFY(asks);
        QVERIFY(saves);
        // Rejecting the dialog must yield an empty file name.
        QCOMPARE(chosen, QString());
    }
};

QTEST_MAIN(TestQtFileDialogs)
#include "test_qtfiledialogs.moc"
