/*
 * Checks the hook-and-tags text block. ai::BuildHookTagBlock trims the ends of the hook and the
 * tags and joins them with two LF characters, and ai::ExtractTagBlock reads such a block back.
 * Reading trims the whole block and splits it at the first empty line, meaning two line endings in
 * a row, each CR LF, LF or CR. It then trims both parts and turns their line endings into LF,
 * succeeding only when both are non-empty and otherwise leaving the outputs as they were.
 * ai::IsLikelyValidHook judges whether a line can serve as a hook.
 */
#include "ai/HookBlock.h"

#include <QtTest>

class TestHookBlock : public QObject
{
    Q_OBJECT

private slots:
    void builds_data();
    void builds();
    void readsBackWhatItWrites();
    void reads_data();
    void reads();
    void judgesHooks_data();
    void judgesHooks();
};

void TestHookBlock::builds_data()
{
    QTest::addColumn<QString>("hook");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QString>("expected");

    QTest::addRow("trimmed around") << "  Hook line \n"
                                    << "\t#a #b\n\n"
                                    << "Hook line\n\n#a #b";
    // Building trims only the ends, so a CR LF or a lone CR inside either part is kept as given.
    QTest::addRow("inner line endings untouched") << "one\r\ntwo"
                                                  << "x\ry"
                                                  << "one\r\ntwo\n\nx\ry";
    // A blank hook still gets the separator, so the block starts with two LF.
    QTest::addRow("blank hook") << " \n"
                                << " tags "
                                << "\n\ntags";
    QTest::addRow("blank tags") << "hook"
                                << ""
                                << "hook\n\n";
    QTest::addRow("both blank") << ""
                                << "\t"
                                << "\n\n";
}

void TestHookBlock::builds()
{
    QFETCH(QString, hook);
    QFETCH(QString, tags);
    QFETCH(QString, expected);
    QCOMPARE(ai::BuildHookTagBlock(hook, tags), expected);
}

void TestHookBlock::readsBackWhatItWrites()
{
    QString hook, tags;
    // In the round trip, the CR LF inside the hook and the tags comes back as LF, and the outer
    // blanks and line endings are gone.
    QVERIFY(ai::ExtractTagBlock(ai::BuildHookTagBlock(" Two\r\nlines ", "\n#a #b\r\n#c "), hook, tags));
    QCOMPARE(hook, QString("Two\nlines"));
    QCOMPARE(tags, QString("#a #b\n#c"));

    // A half-written block reads as no block.
    for (const QString &block :
         {ai::BuildHookTagBlock("", "#a"), ai::BuildHookTagBlock("Hook", ""), ai::BuildHookTagBlock("", "")})
        QVERIFY(!ai::ExtractTagBlock(block, hook, tags));
}

void TestHookBlock::reads_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("hook");
    QTest::addColumn<QString>("tags");

    const QString same = "unchanged";
    QTest::addRow("CR LF") << "Hook line\r\n\r\n#a #b" << true << "Hook line"
                           << "#a #b";
    QTest::addRow("LF") << "Hook line\n\n#a #b" << true << "Hook line"
                        << "#a #b";
    QTest::addRow("CR") << "Hook line\r\r#a #b" << true << "Hook line"
                        << "#a #b";
    QTest::addRow("CR LF then LF") << "Hook line\r\n\n#a #b" << true << "Hook line"
                                   << "#a #b";
    QTest::addRow("LF then CR LF") << "Hook line\n\r\n#a #b" << true << "Hook line"
                                   << "#a #b";
    // LF followed by CR is read as two endings and hence an empty line, whereas CR followed by LF
    // is one ending.
    QTest::addRow("LF CR is two endings") << "Hook line\n\r#a #b" << true << "Hook line"
                                          << "#a #b";
    QTest::addRow("one line ending only") << "Hook line\r\n#a #b" << false << same << same;
    QTest::addRow("line of blanks is not empty") << "Hook line\n \t\n#a #b" << false << same << same;
    // The split comes at the first truly empty line, so the blank-only line stays inside the hook.
    QTest::addRow("true empty line further down") << "Hook\n \nmore\n\n#a" << true << "Hook\n \nmore"
                                                  << "#a";
    QTest::addRow("several empty lines") << "Hook line\n\n\n\n#a #b" << true << "Hook line"
                                         << "#a #b";
    // The block is trimmed before the search, so the leading empty lines are not taken as the
    // separator after an empty hook.
    QTest::addRow("white space around the block") << "\r\n\r\n  Hook line\n\n#a #b \n\n\t" << true << "Hook line"
                                                  << "#a #b";
    QTest::addRow("hook over lines") << "Line one\r\nLine two\r\n\r\n#a" << true << "Line one\nLine two"
                                     << "#a";
    // Only the first empty line splits; later ones stay in the tags.
    QTest::addRow("empty line inside the tags") << "Hook\n\n#a\n\n#b" << true << "Hook"
                                                << "#a\n\n#b";
    QTest::addRow("empty") << "" << false << same << same;
    QTest::addRow("white space only") << " \r\n\t\n" << false << same << same;
}

void TestHookBlock::reads()
{
    QFETCH(QString, block);
    QFETCH(bool, ok);
    QFETCH(QString, hook);
    QFETCH(QString, tags);

    // Both outputs start as "unchanged", so failing rows can show they were never written.
    QString readHook = "unchanged";
    QString readTags = "unchanged";
    QCOMPARE(ai::ExtractTagBlock(block, readHook, readTags), ok);
    QCOMPARE(readHook, hook);
    QCOMPARE(readTags, tags);
}

void TestHookBlock::judgesHooks_data()
{
    QTest::addColumn<QString>("hook");
    QTest::addColumn<bool>("valid");

    // A hook needs at least eight characters once its ends are trimmed.
    QTest::addRow("seven characters") << "abcdefg" << false;
    QTest::addRow("eight characters") << "abcdefgh" << true;
    QTest::addRow("ends do not count") << "  abcdefg \r\n" << false;
    // An inner CR LF counts as a single blank, so abc, a blank and def make seven, while the next
    // row makes 4 + 1 + 3 = 8.
    QTest::addRow("CR LF inside is one blank") << "abc\r\ndef" << false;
    QTest::addRow("CR LF inside makes eight") << "abcd\r\ndef" << true;
    // Characters are counted, not UTF-16 units: seven emoji take fourteen units yet still fail.
    QTest::addRow("seven emoji are seven characters") << QString::fromUtf8("🔥🔥🔥🔥🔥🔥🔥") << false;
    QTest::addRow("hash anywhere") << "This song is #1 on my list" << false;
    // A comma list without blanks reads as tags, not a hook. A blank or a line ending after a
    // comma is enough to pass, but a tab is not.
    QTest::addRow("comma list without blanks") << "music,video,viral,trend" << false;
    QTest::addRow("short comma list") << "a,b,c" << false;
    QTest::addRow("blank after a comma") << "music, video,viral" << true;
    QTest::addRow("line ending between words") << "music,video\nviral" << true;
    QTest::addRow("tab instead of blank") << "music,\tvideo,viral" << false;
    QTest::addRow("single long word") << "Unstoppable" << true;
    QTest::addRow("sentence") << "Wait for the drop at 0:42." << true;
    QTest::addRow("empty") << "" << false;
}

void TestHookBlock::judgesHooks()
{
    QFETCH(QString, hook);
    QFETCH(bool, valid);
    QCOMPARE(ai::IsLikelyValidHook(hook), valid);
}

QTEST_APPLESS_MAIN(TestHookBlock)
#include "tst_hookblock.moc"
