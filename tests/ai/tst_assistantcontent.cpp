/*
 * Checks ai::ExtractAssistantContent, which turns a parsed content value into text. Null and an
 * invalid QVariant give an empty string, strings come back untrimmed, and array elements are run
 * together. An object yields its "text", else "value", else "content" member, with names matched
 * exactly, and otherwise its own JSON text; numbers and booleans give their text form. Nesting
 * through arrays and content objects is followed down to ai::MaxContentDepth levels, and deeper
 * values give an empty string.
 */
#include "ai/AssistantContent.h"
#include "desktop/json/JSONItem.h"

#include <QtTest>

class TestAssistantContent : public QObject
{
    Q_OBJECT

private slots:
    void extracts_data();
    void extracts();
    void emptyValue();
    void depthIsBounded_data();
    void depthIsBounded();
};

// The value of a "content" member written as JSON text.
static QVariant ContentValue(const QString &json)
{
    // Wrapping the text in an object lets bare scalars, null and arrays be parsed and handed over
    // as the QVariant that a real "content" member yields.
    return JSONItem(QStringLiteral("{\"content\":") + json + QStringLiteral("}")).Value("content");
}

void TestAssistantContent::extracts_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expected");

    QTest::addRow("null") << "null"
                          << "";
    QTest::addRow("string untrimmed") << R"("  a\r\n ")"
                                      << "  a\r\n ";
    QTest::addRow("array of strings") << R"(["ab","cd"])"
                                      << "abcd";
    QTest::addRow("empty array") << "[]"
                                 << "";
    QTest::addRow("null element adds nothing") << R"([null,"ab"])"
                                               << "ab";
    QTest::addRow("text parts") << R"([{"type":"text","text":"Hi "},{"text":"there"}])"
                                << "Hi there";
    // With all three present, "text" is taken and the other two are never used.
    QTest::addRow("text before value and content") << R"({"text":"a","value":"b","content":"c"})"
                                                   << "a";
    QTest::addRow("value before content") << R"({"value":"b","content":"c"})"
                                          << "b";
    QTest::addRow("nested content") << R"({"content":[{"text":"x"},"y"]})"
                                    << "xy";
    // "Text" does not match "text", so the whole object falls back to its JSON text.
    QTest::addRow("name case is exact") << R"({"Text":"a"})"
                                        << R"({"Text":"a"})";
    QTest::addRow("no known member") << R"({"type":"output"})"
                                     << R"({"type":"output"})";
    // A non-string member is turned into text too, 42 becoming "42".
    QTest::addRow("number under text") << R"({"text":42})"
                                       << "42";
    QTest::addRow("null content") << R"({"content":null})"
                                  << "";
    QTest::addRow("number") << "3.5"
                            << "3.5";
    QTest::addRow("boolean") << "true"
                             << "true";
}

void TestAssistantContent::extracts()
{
    QFETCH(QString, content);
    QFETCH(QString, expected);
    QCOMPARE(ai::ExtractAssistantContent(ContentValue(content)), expected);
}

void TestAssistantContent::emptyValue()
{
    QCOMPARE(ai::ExtractAssistantContent(QVariant()), QString());
}

void TestAssistantContent::depthIsBounded_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("levels");
    QTest::addColumn<QString>("expected");

    // The rows are tied to the constant, so the boundary moves with it.
    const int limit = ai::MaxContentDepth;
    QTest::addRow("content objects at the limit") << R"({"content":)"
                                                  << "}" << limit << "x";
    QTest::addRow("content objects past the limit") << R"({"content":)"
                                                    << "}" << limit + 1 << "";
    QTest::addRow("arrays at the limit") << "["
                                         << "]" << limit << "x";
    // Far past the limit the result is still just an empty string.
    QTest::addRow("hostile nesting") << "["
                                     << "]" << 500 << "";
}

void TestAssistantContent::depthIsBounded()
{
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(int, levels);
    QFETCH(QString, expected);

    // Builds the nesting; for example, two levels of "[" give [["x"]]. At the limit "x" survives,
    // and one level more makes the whole value give an empty string.
    const QString json = open.repeated(levels) + "\"x\"" + close.repeated(levels);
    QCOMPARE(ai::ExtractAssistantContent(ContentValue(json)), expected);
}

QTEST_APPLESS_MAIN(TestAssistantContent)
#include "tst_assistantcontent.moc"
