/*
 * Checks ai::ResultBlocksFromAnswer, which turns a model answer and the video description into the
 * TikTok and YouTube blocks. When an answer object with a tiktok or youtube list is found, each
 * block is the trimmed hook, two EndOfLine() endings, then the tags. TikTok tags are joined by a
 * blank and YouTube tags by a comma and a blank, and a blank hook is replaced by the description
 * flattened onto one line. Otherwise both areas get the trimmed answer as it stands.
 */
#include "ai/ResultBlocks.h"
#include "desktop/text/LineEndings.h"

#include <QtTest>

// What one answer puts in the two result areas.
class TestResultBlocks : public QObject
{
    Q_OBJECT

private slots:
    void fromAnswer_data();
    void fromAnswer();
};

namespace {

QString Block(const QString &hook, const QString &tags)
{
    // Built with EndOfLine() rather than a literal, so the expectations follow whatever that
    // function returns.
    return hook + EndOfLine() + EndOfLine() + tags;
}

} // namespace

void TestResultBlocks::fromAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("tiktok");
    QTest::addColumn<QString>("youtube");

    const QString hook = QStringLiteral("Ride the wave tonight");
    QTest::addRow("answer object inside prose")
        << "Here you go:\n```json\n"
           R"({"hook":" Ride the wave tonight ","tiktok":["#A","#B"],"youtube":["x y","z"]})"
           "\n```"
        << "ignored" << Block(hook, "#A #B") << Block(hook, "x y, z");
    // Each line ending in the description becomes a blank and the ends are trimmed, giving "City
    // lights at night".
    QTest::addRow("blank hook: the description on one line")
        << R"({"hook":"  ","tiktok":["#A"],"youtube":["a"]})"
        << " City\r\nlights\rat\nnight " << Block("City lights at night", "#A") << Block("City lights at night", "a");
    // A missing list gives empty tags, but its block still carries the hook and the separator.
    QTest::addRow("no hook and no description") << R"({"tiktok":["#A"]})"
                                                << "" << Block("", "#A") << Block("", "");
    QTest::addRow("hook and empty lists") << R"({"hook":"Only a hook here","tiktok":[]})"
                                          << "" << Block("Only a hook here", "") << Block("Only a hook here", "");
    // Only an object that names one of the lists is taken for the answer.
    QTest::addRow("hook alone") << R"({"hook":"Only a hook here"})"
                                << "desc"
                                << R"({"hook":"Only a hook here"})"
                                << R"({"hook":"Only a hook here"})";
    QTest::addRow("no answer object: the trimmed answer in both") << "  I can't help with that.\n"
                                                                  << "desc"
                                                                  << "I can't help with that."
                                                                  << "I can't help with that.";
    // An object that mentions tiktok only in a value holds no list, so both areas get the answer
    // unchanged.
    QTest::addRow("object without the members") << R"({"note":"tiktok later"})"
                                                << "desc"
                                                << R"({"note":"tiktok later"})"
                                                << R"({"note":"tiktok later"})";
    // As the areas give them back: the hashtag with a no-break space is two pieces then.
    QTest::addRow("separators and no-break spaces")
        << QString::fromUtf8(R"({"hook":"Ride\u00a0the wave tonight","tiktok":["#A\u00a0B"],"youtube":["x\u2029y"]})")
        << "" << Block(hook, "#A B") << Block(hook, "x\ny");
    QTest::addRow("raw answer with a line separator") << QString::fromUtf8("first\u2028second\u00a0third") << "desc"
                                                      << "first\nsecond third"
                                                      << "first\nsecond third";
    // An object that names a list but does not parse also falls back to the trimmed answer.
    QTest::addRow("malformed object") << R"({"tiktok":[,]})"
                                      << "desc"
                                      << R"({"tiktok":[,]})"
                                      << R"({"tiktok":[,]})";
}

void TestResultBlocks::fromAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, description);
    QFETCH(QString, tiktok);
    QFETCH(QString, youtube);
    // The description is passed alongside the answer because it stands in for a blank or missing
    // hook.
    const ai::ResultBlocks blocks = ai::ResultBlocksFromAnswer(answer, description);
    QCOMPARE(blocks.tiktok, tiktok);
    QCOMPARE(blocks.youtube, youtube);
}

QTEST_APPLESS_MAIN(TestResultBlocks)
#include "tst_resultblocks.moc"
