// Standard icons loaded at their first drawing look exactly as the style's own, at every size,
// including the file dialog's and the message boxes'.
#include <QApplication>
#include <QTest>

#include "app/DeferredIconStyle.h"

class DeferredIconStyleTest : public QObject {
    Q_OBJECT
  private slots:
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

    void DrawsTheStylesOwnIcon() {
        QFETCH(QStyle::StandardPixmap, which);
        const barwick::DeferredIconStyle style;
        const QIcon own = style.baseStyle()->standardIcon(which);
        QIcon deferred = style.standardIcon(which);
        QVERIFY(!deferred.isNull());
        for (const int side : {16, 22, 32, 64}) {
            const QSize size(side, side);
            QVERIFY(!own.pixmap(size).isNull());
            QCOMPARE(deferred.pixmap(size).toImage(), own.pixmap(size).toImage());
            QCOMPARE(deferred.actualSize(size), own.actualSize(size));
        }
        QCOMPARE(deferred.availableSizes(), own.availableSizes());
    }
};

QTEST_MAIN(DeferredIconStyleTest)
#include "DeferredIconStyleTest.moc"
