/*
 * Checks ProgramNameFromDisplayName, which, given a count of 4, drops the last four characters of
 * a display name and returns an empty string when four or fewer are there. Each Unicode character
 * counts once, even when it takes two UTF-16 units. The last test calls it with its default count,
 * whose result depends on the platform.
 */
#include "app/ProgramName.h"

#include <QtTest>

// The program name cut from the executable's display name.
class TestProgramName : public QObject
{
    Q_OBJECT

private slots:
    void programNameCut_data();
    void programNameCut();
    void programNameKeepsAnExtensionlessExecutableWhole();
};

void TestProgramName::programNameCut_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("expected");

    QTest::addRow("windows executable") << "Quillora.exe"
                                        << "Quillora";
    // The cut does not look for an extension: "Quillora" has eight characters, so the last four go
    // and "Quil" is left.
    QTest::addRow("extension hidden: four letters of the name go") << "Quillora"
                                                                   << "Quil";
    QTest::addRow("exactly four characters") << ".exe"
                                             << "";
    QTest::addRow("fewer than four characters") << "abc"
                                                << "";
    QTest::addRow("empty") << ""
                           << "";
    QTest::addRow("letters outside ASCII count once") << QString::fromUtf8("Grüße.exe") << QString::fromUtf8("Grüße");
    // The four trailing characters each take two UTF-16 units, eight units in all, yet only four
    // characters are removed.
    QTest::addRow("characters beyond 16 bits count once")
        << QString::fromUtf8("Tags\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5") << "Tags";
    QTest::addRow("emoji kept before the cut")
        << QString::fromUtf8("Tags\U0001F3B5.exe") << QString::fromUtf8("Tags\U0001F3B5");
}

void TestProgramName::programNameCut()
{
    QFETCH(QString, displayName);
    QFETCH(QString, expected);
    QCOMPARE(ProgramNameFromDisplayName(displayName, 4), expected);
}

void TestProgramName::programNameKeepsAnExtensionlessExecutableWhole()
{
#ifdef Q_OS_WIN
    QCOMPARE(ProgramNameFromDisplayName(QStringLiteral("Quillora.exe")), QStringLiteral("Quillora"));
#else
    QCOMPARE(ProgramNameFromDisplayName(QStringLiteral("Quillora")), QStringLiteral("Quillora"));
#endif
}

QTEST_APPLESS_MAIN(TestProgramName)
#include "tst_programname.moc"
