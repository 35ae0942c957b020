/*
 * Checks that ai::AssistantAnswer picks the answer out of a parsed conversation array. The last
 * message whose role is assistant, in any letter case, decides, and its content is used as it is
 * unless blank or null, when its reasoning member is used instead. Each row holds the conversation
 * as JSON text and the expected string, and answer() parses it with JSONItem and compares. Rows
 * with no assistant message, or no role at all, expect an empty string.
 */
#include "ai/AssistantAnswer.h"
#include "desktop/json/JSONItem.h"

#include <QtTest>

// The answer found in a conversation as the chat client hands it back.
class TestAssistantAnswer : public QObject
{
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
};

void TestAssistantAnswer::answer_data()
{
    QTest::addColumn<QString>("conversation");
    QTest::addColumn<QString>("expected");

    QTest::addRow("last assistant message wins")
        << R"([{"role":"user","content":"q"},{"role":"assistant","content":"first"},)"
           R"({"role":"user","content":"again"},{"role":"assistant","content":"second"}])"
        << "second";
    QTest::addRow("later messages of others passed over")
        << R"([{"role":"assistant","content":"a"},{"role":"user","content":"u"}])"
        << "a";
    QTest::addRow("role letter case ignored") << R"([{"role":"ASSISTANT","content":"a"}])"
                                              << "a";
    QTest::addRow("entries that are not objects skipped") << R"([{"role":"assistant","content":"a"},"stray",3,null])"
                                                          << "a";
    QTest::addRow("content parts run together") << R"([{"role":"assistant","content":[{"text":"a"},{"text":"b"}]}])"
                                                << "ab";
    QTest::addRow("content untrimmed") << R"([{"role":"assistant","content":" a\n"}])"
                                       << " a\n";
    // Content of blanks and line endings alone counts as blank, so reasoning "r" is taken even
    // though the content is not empty.
    QTest::addRow("blank content: reasoning") << R"([{"role":"assistant","content":" \n","reasoning":"r"}])"
                                              << "r";
    QTest::addRow("null content: reasoning") << R"([{"role":"assistant","content":null,"reasoning":"r"}])"
                                             << "r";
    // Reasoning that is an object comes back as its compact JSON text, {"x":1}.
    QTest::addRow("reasoning that is not a string") << R"([{"role":"assistant","content":"","reasoning":{"x":1}}])"
                                                    << R"({"x":1})";
    QTest::addRow("content before reasoning") << R"([{"role":"assistant","content":"c","reasoning":"r"}])"
                                              << "c";
    // With no reasoning to fall back to, blank content is returned unchanged rather than trimmed
    // to empty.
    QTest::addRow("blank content without reasoning stays as it is") << R"([{"role":"assistant","content":" \n"}])"
                                                                    << " \n";
    // The last assistant message is chosen before its content is read, so its empty content wins
    // over "old" in the earlier one.
    QTest::addRow("a blank last answer hides earlier ones")
        << R"([{"role":"assistant","content":"old"},{"role":"assistant","content":""}])"
        << "";
    QTest::addRow("no role") << R"([{"content":"x"}])"
                             << "";
    QTest::addRow("no assistant") << R"([{"role":"system","content":"s"},{"role":"user","content":"u"}])"
                                  << "";
    QTest::addRow("empty conversation") << "[]"
                                        << "";
}

void TestAssistantAnswer::answer()
{
    QFETCH(QString, conversation);
    QFETCH(QString, expected);
    QCOMPARE(ai::AssistantAnswer(JSONItem(conversation)), expected);
}

QTEST_APPLESS_MAIN(TestAssistantAnswer)
#include "tst_assistantanswer.moc"
