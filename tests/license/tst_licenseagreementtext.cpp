/*
 * Checks the agreement as two related outputs: LicenseAgreementLines gives the 22 lines for a
 * program name, and LicenseAgreementText gives the same lines joined by the ending that EndOfLine
 * returns. The tests pin where the six empty lines and three headings fall, which lines start with
 * a pictograph or a bullet, and where the program name and the MakerInfo author, web domain and
 * support address are filled in. Each test builds its lines afresh from a name, so the tests share
 * no state and can run in any order.
 */
#include "app/MakerInfo.h"
#include "desktop/text/LineEndings.h"
#include "ui/license/LicenseAgreementText.h"

#include <QtTest>

// The donationware agreement: its 22 lines, their fixed shapes and the values filled in.
class TestLicenseAgreementText : public QObject
{
    Q_OBJECT

private slots:
    void hasTwentyTwoLinesJoinedByTheNativeEnding();
    void emptyLinesAndHeadings();
    void pictographsAndBullets_data();
    void pictographsAndBullets();
    void valuesFilledIn_data();
    void valuesFilledIn();
};

void TestLicenseAgreementText::hasTwentyTwoLinesJoinedByTheNativeEnding()
{
    const QString text = LicenseAgreementText(QStringLiteral("Quillora"));
    // 22 lines need exactly 21 separators, and counting the whole EndOfLine string means a CR LF
    // ending counts once, not twice.
    QCOMPARE(text.count(EndOfLine()), 21);
    QVERIFY(!text.startsWith(EndOfLine()));
    QVERIFY(!text.endsWith(EndOfLine()));
    // No stray CR or LF other than the endings themselves.
    QString rest = text;
    // With every ending removed first, any CR or LF still present must come from inside a line or
    // from a mismatched ending, such as a bare LF where CR LF is native.
    rest.remove(EndOfLine());
    QVERIFY(!rest.contains(QLatin1Char('\r')));
    QVERIFY(!rest.contains(QLatin1Char('\n')));
    // Splitting on the same ending must give back the list exactly, so the text is a plain join
    // with nothing else added.
    QCOMPARE(text.split(EndOfLine()), LicenseAgreementLines(QStringLiteral("Quillora")));
}

void TestLicenseAgreementText::emptyLinesAndHeadings()
{
    const QStringList lines = LicenseAgreementLines(QStringLiteral("Quillora"));
    QCOMPARE(lines.size(), 22);
    for (int number = 1; number <= 22; ++number) {
        const bool shouldBeEmpty = QList<int>{2, 5, 7, 9, 15, 18}.contains(number);
        QVERIFY2(lines.at(number - 1).isEmpty() == shouldBeEmpty, qPrintable(QString::number(number)));
        // No fixed part begins or ends with white space other than the bullets' leading blank.
        if (!shouldBeEmpty && !(number >= 11 && number <= 14))
            QVERIFY2(lines.at(number - 1) == lines.at(number - 1).trimmed(), qPrintable(QString::number(number)));
        // The bullet lines are exempt from the trim check because of their leading blank, but they
        // too must not end in a space.
        QVERIFY2(!lines.at(number - 1).endsWith(QLatin1Char(' ')), qPrintable(QString::number(number)));
    }
    QCOMPARE(lines.at(9), QString::fromUtf8("\u2696\uFE0F Terms of Use"));
    QCOMPARE(lines.at(15), QString::fromUtf8("\u26A0\uFE0F Disclaimer"));
    QCOMPARE(lines.at(18), QString::fromUtf8("\U0001F4AC Contact"));
    QVERIFY(lines.at(16).contains(QStringLiteral("\"as-is\"")));
}

void TestLicenseAgreementText::pictographsAndBullets_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("prefix");

    // Each row gives a one-based line and its exact prefix, trailing blank included, so a
    // variation selector that is added or dropped makes that row fail.
    QTest::addRow("1 page") << 1 << QString::fromUtf8("\U0001F4C4 ");
    QTest::addRow("8 light bulb") << 8 << QString::fromUtf8("\U0001F4A1 ");
    QTest::addRow("10 scales, selector") << 10 << QString::fromUtf8("\u2696\uFE0F ");
    QTest::addRow("11 bullet") << 11 << " - ";
    QTest::addRow("12 bullet") << 12 << " - ";
    QTest::addRow("13 bullet") << 13 << " - ";
    QTest::addRow("14 bullet") << 14 << " - ";
    QTest::addRow("16 warning, selector") << 16 << QString::fromUtf8("\u26A0\uFE0F ");
    QTest::addRow("19 balloon") << 19 << QString::fromUtf8("\U0001F4AC ");
    QTest::addRow("21 globe, no selector") << 21 << QString::fromUtf8("\U0001F310 ");
    QTest::addRow("22 envelope, selector") << 22 << QString::fromUtf8("\u2709\uFE0F ");
}

void TestLicenseAgreementText::pictographsAndBullets()
{
    QFETCH(int, line);
    QFETCH(QString, prefix);
    const QString text = LicenseAgreementLines(QStringLiteral("Quillora")).at(line - 1);
    QVERIFY2(text.startsWith(prefix), qPrintable(text));
    // The line needs words after the prefix, and exactly one blank before them: a second space
    // would make the rest start with a blank.
    QVERIFY2(text.size() > prefix.size(), "the line has words after its prefix");
    QVERIFY(!text.mid(prefix.size()).startsWith(QLatin1Char(' ')));
}

void TestLicenseAgreementText::valuesFilledIn_data()
{
    QTest::addColumn<QString>("programName");

    QTest::addRow("plain") << "Quillora";
    // An empty name still leaves the label with its trailing blank, because the expected line is
    // just the label plus the name.
    QTest::addRow("empty name keeps the trailing blank") << "";
    QTest::addRow("non-ASCII") << QString::fromUtf8("Quillöra \U0001F3B5");
}

void TestLicenseAgreementText::valuesFilledIn()
{
    QFETCH(QString, programName);
    const QStringList lines = LicenseAgreementLines(programName);
    QCOMPARE(lines.at(2), QStringLiteral("Software Title: ") + programName);
    QCOMPARE(lines.at(3), QStringLiteral("Author: ") + QString::fromUtf8(MakerInfo::AuthorName));
    QCOMPARE(lines.at(20), QString::fromUtf8("\U0001F310 ") + QString::fromUtf8(MakerInfo::WebDomain));
    QCOMPARE(lines.at(21), QString::fromUtf8("\u2709\uFE0F ") + QString::fromUtf8(MakerInfo::SupportAddress));
}

QTEST_MAIN(TestLicenseAgreementText)
#include "tst_licenseagreementtext.moc"
