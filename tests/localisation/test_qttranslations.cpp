// Qt's own texts in the desktop's language: the answers of a question and
// the file dialog.
#include "localisation/qttranslations.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void desktopLanguage_data();
    void desktopLanguage();
};

void TestQtTranslations::desktopLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("lookIn"); // the file dialog's folder label
    QTest::newRow("Italian") << "it_IT"
                             << "&S\u00ec"
                             << "&No"
                             << "Cerca in:";
    QTest::newRow("Italian of Switzerland") << "it_CH"
                                            << "&S\u00ec"
                                            << "&No"
                                            << "Cerca in:";
    QTest::newRow("English") << "en_GB"
                             << "&Yes"
                             << "&No"
                             << "Look in:";
    QTest::newRow("no language (C)") << "C"
                                     << "&Yes"
                                     << "&No"
                                     << "Look in:";
}

void TestQtTranslations::desktopLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, lookIn);
    const std::unique_ptr<QTranslator> translator{
        localisation::installQtTranslations(*QCoreApplication::instance(), QLocale(locale))};

    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(box.button(QMessageBox::No)->text(), no);

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), lookIn);
}

QTEST_MAIN(TestQtTranslations)
#include "test_qttranslations.moc"
