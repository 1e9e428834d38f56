// Each program's windows wear the icon its menu entry shows: the same
// pictures, compiled in at every size a window uses.
#include "editor/pictures.h"
#include "widgets/lyrimportlight.h"
#include "widgets/penmarklight.h"
#include "widgets/programicon.h"

#include <QImage>
#include <QTest>

#include <functional>

class TestWindowIcons : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs the name used in the installed icon's path with the function that builds that
    // program's window icon. std::function lets one column hold all three functions.
    void sameAsTheMenuEntry_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<std::function<QIcon()>>("windowIcon");
        QTest::newRow("lyredit") << "lyredit" << std::function<QIcon()>(pictures::programIcon);
        QTest::newRow("lyrimport") << "lyrimport" << std::function<QIcon()>(importer::importerIcon);
        QTest::newRow("penmark") << "penmark" << std::function<QIcon()>(driveicon::penmarkIcon);
    }

    void sameAsTheMenuEntry()
    {
        QFETCH(QString, program);
        QFETCH(std::function<QIcon()>, windowIcon);
        const QIcon icon = windowIcon();
        // The icon must hold exactly one size per entry of platform::WindowIconSides.
        QCOMPARE(icon.availableSizes().size(), qsizetype(std::size(platform::WindowIconSides)));
        for (const int side : platform::WindowIconSides) {
            // For example, side 48 and "lyredit" give ".../48x48/apps/lyredit.png" under
            // SONGLADE_ICONS.
            const QString installed =
                QStringLiteral(SONGLADE_ICONS "/%1x%1/apps/%2.png").arg(side).arg(program);
            // Both images are converted to one pixel format so that the comparison looks only at
            // pixels, not at how each image is stored.
            const QImage expected =
                QImage(installed).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(!expected.isNull(), qPrintable(installed));
            QCOMPARE(
                icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                expected);
        }
    }
};

// QTEST_MAIN creates the application object that QPixmap needs.
QTEST_MAIN(TestWindowIcons)
#include "test_windowicons.moc"
