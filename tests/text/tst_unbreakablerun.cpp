/*
 * Table-driven checks of LongestUnbreakableRun, which returns the length in UTF-16 units of the
 * longest stretch that a line can't break inside. White space where a run ends is not counted.
 * Ideographs, kana, numbers and punctuation each have their own rules about where a break may
 * fall.
 */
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
    // The runs are "ab", "cde" and "f". The spaces and tab after them are dropped, so the answer
    // is 3.
    QTest::addRow("white space at a run's end does not count") << "ab  cde \t f" << qsizetype(3);
    QTest::addRow("leading white space") << "   abcd" << qsizetype(4);
    QTest::addRow("line endings and separators break") << "ab\ncd\r\nef" + QString(QChar::LineSeparator) + "gh"
            + QString(QChar::ParagraphSeparator) + "ij" << qsizetype(2);
    QTest::addRow("ideographic and other wide spaces break")
        << "ab" + QString(QChar(0x3000)) + "cde" + QString(QChar(0x2003)) + "f" << qsizetype(3);
    QTest::addRow("numbers between blanks") << QStringLiteral("12 34 12 34 5") << qsizetype(2);
    QTest::addRow("full stops between blanks") << QStringLiteral(". . . .") << qsizetype(1);
    // Twenty copies of one ideograph give 1, so a break may fall between any two of them.
    QTest::addRow("between two ideographs") << QString(20, QChar(0x4E2D)) << qsizetype(1);
    QTest::addRow("between ideographs and full-size kana") << QStringLiteral("夏の夜に歌う") << qsizetype(1);
    // Small kana and the prolonged sound mark hold on to the letter before them.
    QTest::addRow("small kana and the prolonged sound mark")
        << QStringLiteral("きょうはテーマです。ァィ") << qsizetype(4);
    // These look like gaps, or are gaps only in some scripts' rules, but are not counted.
    QTest::addRow("no-break space") << x5 + QChar(QChar::Nbsp) + x5 << qsizetype(11);
    QTest::addRow("narrow no-break space") << x5 + QChar(0x202F) + x5 << qsizetype(11);
    QTest::addRow("figure space") << x5 + QChar(0x2007) + x5 << qsizetype(11);
    QTest::addRow("word joiner") << x5 + QChar(0x2060) + x5 << qsizetype(11);
    // The whole six-unit string is one run, with the zero-width space counted inside it.
    QTest::addRow("zero-width space") << "abc" + QString(QChar(0x200B)) + "de" << qsizetype(6);
    QTest::addRow("hyphens and slashes") << QStringLiteral("abc-def/gh") << qsizetype(10);
    QTest::addRow("full stops between letters") << "x.x.x.x.x" << qsizetype(9);
    QTest::addRow("Hangul without blanks") << QStringLiteral("한국어한국어한국어") << qsizetype(9);
    // Each three-syllable word is its own run, so 3 is the longest.
    QTest::addRow("Hangul words") << QStringLiteral("한국어 단어를 씁니다") << qsizetype(3);
    QTest::addRow("Thai without blanks") << QStringLiteral("ภาษาไทยสวัสดีครับ") << qsizetype(17);
    // Each emoji is two UTF-16 units, so the three before the space make 6.
    QTest::addRow("emoji, two units each") << QStringLiteral("🎵🎶🎵 🎤") << qsizetype(6);
    QTest::addRow("Devanagari and Arabic words") << QStringLiteral("नमस्ते दुनिया مرحبا بالعالم") << qsizetype(7);
}

void TestUnbreakableRun::longestUnbreakableRun()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, longest);
    QCOMPARE(LongestUnbreakableRun(text), longest);
}

QTEST_APPLESS_MAIN(TestUnbreakableRun)
#include "tst_unbreakablerun.moc"
