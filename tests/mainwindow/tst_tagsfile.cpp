#include "ui/mainwindow/TagsFile.h"

#include "desktop/text/LineEndings.h"

#include <QtTest>

class TestTagsFile : public QObject
{
    Q_OBJECT

private slots:
    void textHasElevenLinesWithHeadingsAndTrimmedResults();
    void textKeepsMultiLineResults();
    void suggestedFileName_data();
    void suggestedFileName();
};

void TestTagsFile::textHasElevenLinesWithHeadingsAndTrimmedResults()
{
    const QString text = TagsFile::Text("Night Drive", "  #Lofi #Chill \n", "\tlofi, chill beats  ");
    const QStringList expected = {
        "Night Drive",       "", "TikTok - Choose less than 20 of them", "====================================", "",
        "#Lofi #Chill",      "", "YouTube - Choose 1 to 3 of them",      "===============================",      "",
        "lofi, chill beats",
    };
    QCOMPARE(text, expected.join(EndOfLine()));
    QVERIFY(!text.endsWith(EndOfLine()));
}

void TestTagsFile::textKeepsMultiLineResults()
{
    // An AI result is a hook, an empty line and the tags: it stays whole.
    const QString eol = EndOfLine();
    const QString tikTok = "A hook." + eol + eol + "#One #Two";
    const QString text = TagsFile::Text("", tikTok, "");
    QVERIFY(text.startsWith(eol + eol + "TikTok"));
    QVERIFY(text.contains(eol + eol + tikTok + eol + eol + "YouTube"));
    QVERIFY(text.endsWith("===" + eol + eol));
}

void TestTagsFile::suggestedFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");

    QTest::addRow("plain") << "Night Drive"
                           << "Night Drive.txt";
    QTest::addRow("forbidden characters dropped") << "AC/DC: \"Live\" <1979>?*|\\"
                                                  << "ACDC Live 1979.txt";
    QTest::addRow("tab as a blank, other control characters dropped") << QString("Tab\there\x01") << "Tab here.txt";
    QTest::addRow("surrounding blanks and trailing dots") << "  Intro...  "
                                                          << "Intro.txt";
    QTest::addRow("accents and emoji kept") << QString::fromUtf8("Café 🎵") << QString::fromUtf8("Café 🎵.txt");
    QTest::addRow("extension not doubled") << "notes.TXT"
                                           << "notes.TXT";
    QTest::addRow("blank title") << "   "
                                 << "Quillora Tags.txt";
    QTest::addRow("only forbidden characters") << "?*|/:<>"
                                               << "Quillora Tags.txt";
    QTest::addRow("only dots") << "..."
                               << "Quillora Tags.txt";
    QTest::addRow("leading dots would hide the file") << " ...Ready For It?"
                                                      << "Ready For It.txt";
    // 244 bytes of name, the extension and a temporary file's ".XXXXXX" fill 255 bytes.
    QTest::addRow("long Latin title") << QString(300, 'a') << QString(244, 'a') + ".txt";
    QTest::addRow("long Japanese title, cut between characters")
        << QString::fromUtf8("夜の歌").repeated(30) << QString::fromUtf8("夜の歌").repeated(27) + ".txt";
    QTest::addRow("an emoji with its skin tone is kept or dropped whole")
        << QString(240, 'a') + QString::fromUtf8("👍🏽 x") << QString(240, 'a') + ".txt";
    QTest::addRow("cut leaves a trailing dot") << QString(243, 'a') + ". b" << QString(243, 'a') + ".txt";
}

void TestTagsFile::suggestedFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(TagsFile::SuggestedFileName(title), expected);
}

QTEST_APPLESS_MAIN(TestTagsFile)
#include "tst_tagsfile.moc"
