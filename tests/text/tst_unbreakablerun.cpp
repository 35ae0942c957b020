#include "desktop/text/UnbreakableRun.h"

#include <QtTest>

// How long a stretch of text is that a line cannot break inside.
class TestUnbreakableRun : public QObject
{
    Q_OBJECT

private slots:
    void longestUnbreakableRun_data();
    void longestUnbreakableRun();
};

void TestUnbreakableRun::longestUnbreakableRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("longest");

    const QString x5(5, QLatin1Char('x'));
    QTest::addRow("empty") << QString() << qsizetype(0);
    QTest::addRow("white space at a run's end does not count") << "ab  cde \t f" << qsizetype(3);
    QTest::addRow("leading white space") << "   abcd" << qsizetype(4);
    QTest::addRow("line endings and separators break") << "ab\ncd\r\nef" + QString(QChar::LineSeparator) + "gh"
            + QString(QChar::ParagraphSeparator) + "ij" << qsizetype(2);
    QTest::addRow("a line can break after a hyphen or a slash") << "abc-def/gh" << qsizetype(4);
    QTest::addRow("and between ideographs") << QString(20, QChar(0x4E2D)) << qsizetype(1);
    QTest::addRow("and at a zero-width space") << "abc" + QString(QChar(0x200B)) + "de" << qsizetype(4);
    // These look like gaps but hold the run together.
    QTest::addRow("no-break space") << x5 + QChar(QChar::Nbsp) + x5 << qsizetype(11);
    QTest::addRow("narrow no-break space") << x5 + QChar(0x202F) + x5 << qsizetype(11);
    QTest::addRow("word joiner") << x5 + QChar(0x2060) + x5 << qsizetype(11);
    QTest::addRow("full stops between letters") << "x.x.x.x.x" << qsizetype(9);
}

void TestUnbreakableRun::longestUnbreakableRun()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, longest);
    QCOMPARE(LongestUnbreakableRun(text), longest);
}

QTEST_APPLESS_MAIN(TestUnbreakableRun)
#include "tst_unbreakablerun.moc"
