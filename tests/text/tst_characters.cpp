/*
 * Table-driven checks of CharacterBoundaryAtOrBefore. Given a UTF-16 index, it must return that
 * index when a user-perceived character starts there, or else the nearest such start before it.
 */
#include "desktop/text/Characters.h"

#include <QtTest>

// Where a text may be cut between characters, as ICU sees them.
class TestCharacters : public QObject
{
    Q_OBJECT

private slots:
    void characterBoundaryAtOrBefore_data();
    void characterBoundaryAtOrBefore();
};

void TestCharacters::characterBoundaryAtOrBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("boundary");

    const QString face = QStringLiteral("😀");
    QTest::addRow("empty text") << QString() << qsizetype(0) << qsizetype(0);
    QTest::addRow("start") << QStringLiteral("ab") << qsizetype(0) << qsizetype(0);
    QTest::addRow("end") << QStringLiteral("ab") << qsizetype(2) << qsizetype(2);
    QTest::addRow("between letters") << QStringLiteral("ab") << qsizetype(1) << qsizetype(1);
    // The accent at index 1 belongs to the e before it, so the only boundary at or before 1 is 0.
    QTest::addRow("after a combining mark's letter") << QStringLiteral("e\u0301x") << qsizetype(1) << qsizetype(0);
    QTest::addRow("before a surrogate pair") << "a" + face + "b" << qsizetype(1) << qsizetype(1);
    // The emoji takes indices 1 and 2. Index 2 falls between its surrogates, so the answer steps
    // back to 1.
    QTest::addRow("inside a surrogate pair") << "a" + face + "b" << qsizetype(2) << qsizetype(1);
    QTest::addRow("inside the first of two pairs") << face + face << qsizetype(1) << qsizetype(0);
    QTest::addRow("between two pairs") << face + face << qsizetype(2) << qsizetype(2);
    QTest::addRow("inside the second of two pairs") << face + face << qsizetype(3) << qsizetype(2);
    // Emoji, joiner and emoji make one cluster of five units. Index 4 is inside the second emoji,
    // and the answer goes back to 0.
    QTest::addRow("inside a pair joined to the one before")
        << face + QStringLiteral("\u200D") + face << qsizetype(4) << qsizetype(0);
}

void TestCharacters::characterBoundaryAtOrBefore()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, boundary);
    QCOMPARE(CharacterBoundaryAtOrBefore(text, position), boundary);
}

QTEST_APPLESS_MAIN(TestCharacters)
#include "tst_characters.moc"
