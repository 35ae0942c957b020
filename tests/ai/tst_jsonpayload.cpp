/*
 * Checks ai::ExtractJSONPayload, which finds the answer object in free text. It scans for balanced
 * braces, ignoring braces inside double-quoted strings, and returns the first complete top-level
 * object whose text mentions tiktok or youtube. The word may appear in any letter case and
 * anywhere in the object, a value included. Line endings in the result become one blank each, and
 * everything else is kept. When no such object closes, the result is an empty string.
 */
#include "ai/JSONPayload.h"

#include <QtTest>

class TestJSONPayload : public QObject
{
    Q_OBJECT

private slots:
    void extracts_data();
    void extracts();
};

void TestJSONPayload::extracts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString answer = R"({"hook":"Sing it loud","tiktok":["#A"],"youtube":["a b"]})";

    QTest::addRow("empty text") << ""
                                << "";
    QTest::addRow("no brace") << "Sorry, I cannot help with that."
                              << "";
    QTest::addRow("exactly the object") << answer << answer;
    QTest::addRow("prose around") << "Here you go: " + answer + " Enjoy!" << answer;
    QTest::addRow("markdown fence") << "```json\r\n" + answer + "\r\n```" << answer;
    QTest::addRow("braces inside a string") << R"(x {"hook":"a } b { c","tiktok":[]} y)"
                                            << R"({"hook":"a } b { c","tiktok":[]})";
    QTest::addRow("escaped quote before a brace") << R"({"hook":"say \"}\" now","tiktok":[]} tail)"
                                                  << R"({"hook":"say \"}\" now","tiktok":[]})";
    // The escaped backslash does not escape the quote after it, so the string ends there and the
    // first object is returned rather than the later {"x":1}.
    QTest::addRow("string ends with an escaped backslash") << R"({"hook":"back\\","tiktok":["#a"]} {"x":1})"
                                                           << R"({"hook":"back\\","tiktok":["#a"]})";
    // Objects that mention neither word are skipped, and the scan goes on to the next one.
    QTest::addRow("note object passed over") << R"({"note":"draft"} )" + answer << answer;
    QTest::addRow("word only in a value, any case")
        << R"({"note":"TIKTOK soon"} )" + answer << R"({"note":"TIKTOK soon"})";
    QTest::addRow("youtube alone is enough") << R"({"YouTube":[]})"
                                             << R"({"YouTube":[]})";
    // The whole outer object is returned even though only the inner one holds the word.
    QTest::addRow("nested answer keeps the outer object") << R"(ok {"data":{"tiktok":[]}} done)"
                                                          << R"({"data":{"tiktok":[]}})";
    QTest::addRow("unclosed brace in prose hides the answer") << "Use { like this " + answer << "";
    // Backslashes escape only inside strings, so the first quote opens a string whose later quotes
    // are all escaped, and the object never closes.
    QTest::addRow("quotes escaped outside any string") << R"({\"tiktok\":[\"#a\"]})"
                                                       << "";
    // A stray closing brace before any opening one is ignored.
    QTest::addRow("closing brace before the first opening one") << "} " + answer << answer;
    // Single quotes do not open a string, so the quoted } closes the object.
    QTest::addRow("single quotes are ordinary characters") << R"({'tiktok': '}'})"
                                                           << R"({'tiktok': '})";
    // CR LF, CR and LF each give one blank, so the final LF LF leaves two blanks before the }.
    QTest::addRow("line endings become one blank each") << "{\r\n\"tiktok\": [],\r\"youtube\":\n[]\n\n}"
                                                        << "{ \"tiktok\": [], \"youtube\": []  }";
    QTest::addRow("tabs and blanks stay") << "{\t\"tiktok\" :  1}"
                                          << "{\t\"tiktok\" :  1}";
}

void TestJSONPayload::extracts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ai::ExtractJSONPayload(text), expected);
}

QTEST_APPLESS_MAIN(TestJSONPayload)
#include "tst_jsonpayload.moc"
