/*
 * Qt Test cases for the About helpers that need no window: VersionText and AuthorshipText,
 * FitPicture onto a fixed 190 by 105 target, and CachedAppPicture reading a file from a folder.
 * Each data-driven slot has a _data method that adds named rows and a body that fetches one row
 * per run. The picture tests paint a four-colour quadrant image so that sampling one pixel per
 * corner shows where each part of the source ended up.
 */
#include "app/MakerInfo.h"
#include "ui/about/AboutTexts.h"
#include "ui/about/CachedAppPicture.h"
#include "ui/about/DonatePayPal.h"
#include "ui/about/PictureFit.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// The pieces of the About window that need no window: the version and authorship texts, the
// picture fit and the cached donate picture.
class TestAboutParts : public QObject
{
    Q_OBJECT

private slots:
    void versionText_data();
    void versionText();
    void authorshipHasThreeLinesAndNoTrailingEnding();
    void fitPicture_data();
    void fitPicture();
    void cachedPictureRetriesUntilLoadedThenKeepsIt();
    void cachedPictureOfAnUnreadableFileIsNull();
    void donatePictureIsShippedAndShared();
};

void TestAboutParts::versionText_data()
{
    QTest::addColumn<qint64>("major");
    QTest::addColumn<qint64>("minor");
    QTest::addColumn<qint64>("bug");
    QTest::addColumn<QString>("expected");

    QTest::addRow("shipped version") << qint64(1) << qint64(4) << qint64(0) << "1.4.0";
    // Under the German default locale that versionText sets, grouped formatting would turn 12345
    // into 12.345, so the expected 10.0.12345 shows the parts are written without grouping.
    QTest::addRow("several digits, no grouping") << qint64(10) << qint64(0) << qint64(12345) << "10.0.12345";
}

void TestAboutParts::versionText()
{
    QFETCH(qint64, major);
    QFETCH(qint64, minor);
    QFETCH(qint64, bug);
    QFETCH(QString, expected);
    // A German default makes any locale-aware number formatting visible, and the C locale is set
    // again afterwards so later rows and tests see the usual default.
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(VersionText(major, minor, bug), expected);
    QLocale::setDefault(QLocale::c());
}

void TestAboutParts::authorshipHasThreeLinesAndNoTrailingEnding()
{
    const QString text = AuthorshipText();
    // Two line endings and none at the end mean exactly three lines, so the split gives three
    // entries and at(2) below is in range.
    QCOMPARE(text.count(EndOfLine()), 2);
    QVERIFY(!text.endsWith(EndOfLine()));
    const QStringList lines = text.split(EndOfLine());
    const QString author = QString::fromUtf8(MakerInfo::AuthorName);
    QCOMPARE(lines.at(0), QStringLiteral("Written by: ") + author);
    QVERIFY(!lines.at(1).isEmpty());
    QVERIFY(lines.at(2).contains(author));
}

// Four coloured quadrants show where each part of the source lands after the fit.
static QImage quadrants(const QSize &size)
{
    // RGB32 carries no alpha, so any alpha channel in the fitted result has to come from
    // FitPicture itself.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width(), h = size.height();
    // Each right or bottom part uses w - w / 2 and h - h / 2 so odd sizes stay fully painted: for
    // width 95 the left part is 47 columns and the right part 48.
    painter.fillRect(0, 0, w / 2, h / 2, Qt::red);
    painter.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    painter.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
    return image;
}

void TestAboutParts::fitPicture_data()
{
    QTest::addColumn<QSize>("sourceSize");

    QTest::addRow("twice as wide: squeezed horizontally") << QSize(380, 105);
    // Against the 190x105 target this doubles the width and halves the height at the same time.
    QTest::addRow("narrow and tall: stretched and squeezed") << QSize(95, 210);
    QTest::addRow("already the viewer's size") << QSize(190, 105);
    QTest::addRow("large") << QSize(1900, 1050);
    // One source pixel per quadrant, so each colour has to be spread over about 95 by 52 target
    // pixels.
    QTest::addRow("tiny") << QSize(2, 2);
}

void TestAboutParts::fitPicture()
{
    QFETCH(QSize, sourceSize);
    const QImage source = quadrants(sourceSize);
    const QImage before = source.copy();

    // 190x105 is the size of the donate picture viewer in the About window.
    const QImage fitted = FitPicture(source, QSize(190, 105));

    QCOMPARE(fitted.size(), QSize(190, 105));
    QVERIFY(fitted.hasAlphaChannel());
    // Whole picture into the whole target: each quadrant lands in the same quadrant, nothing cropped.
    QCOMPARE(fitted.pixelColor(20, 15).rgb(), QColor(Qt::red).rgb());
    // The sample points lie at least 15 pixels from the quadrant borders at x 95 and y 52, so
    // smoothing along the borders cannot change them.
    QCOMPARE(fitted.pixelColor(170, 15).rgb(), QColor(Qt::green).rgb());
    QCOMPARE(fitted.pixelColor(20, 90).rgb(), QColor(Qt::blue).rgb());
    QCOMPARE(fitted.pixelColor(170, 90).rgb(), QColor(Qt::yellow).rgb());
    // Matching the copy taken before the fit shows FitPicture does not change its source image.
    QCOMPARE(source, before);
}

void TestAboutParts::cachedPictureRetriesUntilLoadedThenKeepsIt()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CachedAppPicture cache(folder.path(), QStringLiteral("Donate.png"));

    // Two null results before the file exists show that a failed load is not kept, so a later call
    // tries the file again.
    QVERIFY(cache.Picture().isNull());
    QVERIFY(cache.Picture().isNull());

    QVERIFY(quadrants(QSize(40, 20)).save(folder.filePath(QStringLiteral("Donate.png"))));
    const QPixmap first = cache.Picture();
    // The pixmap comes back at the file's own 40x20, with no fitting applied by the cache.
    QCOMPARE(first.size(), QSize(40, 20));

    // Once loaded, the file is not read again: the same pixmap comes back after it is gone.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Donate.png"))));
    const QPixmap second = cache.Picture();
    QCOMPARE(second.cacheKey(), first.cacheKey());
}

void TestAboutParts::cachedPictureOfAnUnreadableFileIsNull()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Donate.png")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Bytes in no image format make the load fail, and the cache answers with a null pixmap.
    file.write("not a picture");
    file.close();

    QVERIFY(CachedAppPicture(folder.path(), QStringLiteral("Donate.png")).Picture().isNull());
}

void TestAboutParts::donatePictureIsShippedAndShared()
{
    // Reads the shipped picture from beside the test executable; the equal cacheKey of a second
    // call shows both calls share one loaded pixmap.
    const QPixmap first = DonatePayPal();
    QVERIFY2(!first.isNull(), "DonatePayPal.png is expected beside the executable");
    QCOMPARE(first.size(), QSize(190, 105));
    QCOMPARE(DonatePayPal().cacheKey(), first.cacheKey());
}

QTEST_MAIN(TestAboutParts)
#include "tst_aboutparts.moc"
