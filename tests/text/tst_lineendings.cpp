/*
 * Table-driven checks that SplitLines counts CR LF, a lone CR and a lone LF each as one line
 * ending and keeps empty lines. They also check that it finds the same endings ReplaceLineEndings
 * replaces.
 */
#include "desktop/text/LineEndings.h"

#include <QtTest>

// Cutting text into lines at CR LF, CR and LF.
class TestLineEndings : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data();
    void splitLines();
};

void TestLineEndings::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::addRow("empty text is one empty line") << "" << QStringList{""};
    QTest::addRow("no line ending") << "one" << QStringList{"one"};
    QTest::addRow("LF, CR LF and CR") << "a\nb\r\nc\rd" << QStringList{"a", "b", "c", "d"};
    // LF followed by CR is not a pair. Each one ends a line, so an empty line sits between a and
    // b.
    QTest::addRow("LF CR is two endings") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::addRow("empty lines kept") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    // A trailing ending still opens a line, so "a\r\n" yields two entries and the second is empty.
    QTest::addRow("ending last gives an empty last line") << "a\r\n" << QStringList{"a", ""};
    QTest::addRow("other separators stay in the line")
        << QString::fromUtf8("a\u2028b\u2029c\td") << QStringList{QString::fromUtf8("a\u2028b\u2029c\td")};
}

void TestLineEndings::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitLines(text), lines);
    // Both operations find the same line endings.
    QCOMPARE(SplitLines(text).join(u'|'), ReplaceLineEndings(text, QStringLiteral("|")));
}

QTEST_APPLESS_MAIN(TestLineEndings)
#include "tst_lineendings.moc"
