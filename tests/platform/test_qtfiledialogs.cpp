// The save dialog asks before it lets the user pick a file that exists:
// Save would replace it.

#include "platform/qtfiledialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

// Opens the real save dialog and inspects it from inside its own modal loop, then rejects it.
class TestQtFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void saveAsksBeforeReplacing()
    {
        bool seen = false;
        bool asks = false;
        bool saves = false;
        // The zero-delay timer fires only once the dialog's modal event loop runs, so the dialog
        // is then the active modal widget; if it is not a QFileDialog, seen stays false and the
        // test fails. Rejecting it makes getSaveFileName return an empty name.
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
        // The filter text carries its description and pattern in one string, split by the bar.
        const QString chosen = dialogs.getSaveFileName(
            nullptr, {QStringLiteral("Save LRC file..."),
                      QStringLiteral("LRC KaraOKe file (*.lrc)|*.lrc"), QString()});
        QVERIFY(seen);
        QVERIFY(asks);
        QVERIFY(saves);
        QCOMPARE(chosen, QString());
    }
};

QTEST_MAIN(TestQtFileDialogs)
#include "test_qtfiledialogs.moc"
