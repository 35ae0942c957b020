#include "desktop/widgets/DesktopImageViewer.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/ShowURL.h"
#include "tests/support/AppTestMain.h"
#include "ui/about/DonatePayPal.h"
#include "ui/about/winAbout.h"

#include <QDir>
#include <QFileInfo>

// The About window of a program whose donate picture is missing: this test runs from a folder
// that holds no DonatePayPal.png.
class TestWinAboutNoPicture : public QObject
{
    Q_OBJECT

private slots:
    void opensWithAnEmptyViewerAndEverythingElseInPlace();
};

void TestWinAboutNoPicture::opensWithAnEmptyViewerAndEverythingElseInPlace()
{
    QVERIFY(!QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath("DonatePayPal.png")));
    QVERIFY(DonatePayPal().isNull());

    winAbout *window = winAbout::Instance();
    QVERIFY(window->imgDonate()->Image().isNull());
    QCOMPARE(window->lblVersionNumber()->text(), QStringLiteral("1.4.0"));
    QVERIFY(window->lblCopywrite()->text().startsWith(QStringLiteral("Written by: ")));
    QCOMPARE(window->ControlNames().size(), 7);

    // The empty viewer still opens the donation page.
    QList<QUrl> opened;
    SetShowURLHandler([&opened](const QUrl &url) { opened << url; });
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->imgDonate(), Qt::LeftButton);
    SetShowURLHandler({});
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().path(), QStringLiteral("/donate/"));
    delete window;
}

QUILLORA_APP_TEST_MAIN(TestWinAboutNoPicture)
#include "tst_winabout_nopicture.moc"
