// Standard icons loaded at their first drawing look exactly as the style's own, at every size,
// including the file dialog's and the message boxes'; our artwork's icons are read at their
// first use and look and measure exactly as the SVG file's own icon.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/DeferredIconStyle.h"
#include "shell/DeferredIcon.h"

class DeferredIconStyleTest : public QObject {
    Q_OBJECT
  private slots:
    // Seven rows, each one standard pixmap. They cover an arrow, three file-dialog buttons, a
    // folder, a drive and a message-box icon, so the deferred loading is checked for each kind of
    // caller named in the tests.
    void DrawsTheStylesOwnIcon_data() {
        QTest::addColumn<QStyle::StandardPixmap>("which");
        QTest::newRow("back") << QStyle::SP_ArrowBack;
        QTest::newRow("parent folder") << QStyle::SP_FileDialogToParent;
        QTest::newRow("new folder") << QStyle::SP_FileDialogNewFolder;
        QTest::newRow("detail view") << QStyle::SP_FileDialogDetailedView;
        QTest::newRow("folder") << QStyle::SP_DirIcon;
        QTest::newRow("drive") << QStyle::SP_DriveHDIcon;
        QTest::newRow("warning") << QStyle::SP_MessageBoxWarning;
    }

    // Builds the expected icon from the style's base style. The deferred one comes from
    // DeferredIconStyle itself, so any difference can only come from the deferral.
    void DrawsTheStylesOwnIcon() {
        QFETCH(QStyle::StandardPixmap, which);
        const barwick::DeferredIconStyle style;
        const QIcon own = style.baseStyle()->standardIcon(which);
        QIcon deferred = style.standardIcon(which);
        QVERIFY(!deferred.isNull());
        for (const int side : {16, 22, 32, 64}) {
            const QSize size(side, side);
            // The base icon is checked for a real pixmap first, so the comparison below cannot
            // pass by matching two null images.
            QVERIFY(!own.pixmap(size).isNull());
            QCOMPARE(deferred.pixmap(size).toImage(), own.pixmap(size).toImage());
            QCOMPARE(deferred.actualSize(size), own.actualSize(size));
        }
        // The size list is compared after the drawing, since drawing is what loads the deferred
        // icon.
        QCOMPARE(deferred.availableSizes(), own.availableSizes());
    }

    void ArtworkIsReadAtFirstUseAndDrawsAsTheFile_data() {
        QTest::addColumn<QByteArray>("svg");
        QTest::newRow("square") << QByteArray(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\">"
            "<circle cx=\"12\" cy=\"12\" r=\"9\" fill=\"#2f6fbf\"/></svg>");
        // A 40 by 20 picture, so the size checks also cover a shape that does not fill the square
        // sizes asked for.
        QTest::newRow("wide") << QByteArray(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
            "<rect x=\"2\" y=\"3\" width=\"30\" height=\"11\" fill=\"#f28c1e\"/></svg>");
    }

    void ArtworkIsReadAtFirstUseAndDrawsAsTheFile() {
        QFETCH(QByteArray, svg);
        const QTemporaryDir folder;
        const QString path = folder.filePath("picture.svg");
        QFile file(path);
        // Checks the byte count written, so a short write fails here rather than leaving a partial
        // file for both icons to read.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size());
        file.close();
        const QIcon own(path);
        int made = 0;
        // The factory counts its calls, which shows when and how often the file is actually read.
        QIcon counted = barwick::DeferredIcon([&] {
            ++made;
            return QIcon(path);
        });
        QVERIFY(!counted.isNull());
        // Constructing the icon and asking isNull must not call the factory.
        QCOMPARE(made, 0);
        QIcon artwork = barwick::ArtworkIcon(path);
        for (const int side : {16, 24, 48}) {
            const QSize size(side, side);
            QCOMPARE(counted.actualSize(size), own.actualSize(size));
            QCOMPARE(artwork.actualSize(size), own.actualSize(size));
            QCOMPARE(artwork.pixmap(size).toImage(), own.pixmap(size).toImage());
            QCOMPARE(counted.pixmap(size).toImage(), own.pixmap(size).toImage());
        }
        // Exactly one call after twelve size and pixmap requests, so the first result is kept and
        // reused.
        QCOMPARE(made, 1);
    }
};

QTEST_MAIN(DeferredIconStyleTest)
#include "DeferredIconStyleTest.moc"
