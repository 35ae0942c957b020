/*
 * Tests ai::ReadAnswerObject, which turns a JSON answer text into a hook string and two ordered
 * tag lists, and IsUsable, which holds when any of the three comes out non-empty. Each row pairs a
 * payload with the hook and lists expected from it, including malformed and wrongly typed input.
 */
#include "ai/AnswerObject.h"

#include <QtTest>

class TestAnswerObject : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
};

void TestAnswerObject::reads_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("hook");
    QTest::addColumn<QStringList>("tiktok");
    QTest::addColumn<QStringList>("youtube");

    const QStringList none;
    // Member order in the text does not matter, unknown members are ignored and the hook is
    // trimmed.
    QTest::addRow("whole answer")
        << R"({"youtube":["x y","z"],"hook":" Big drop tonight ","tiktok":["#A","#b"],"extra":1})"
        << "Big drop tonight" << QStringList{"#A", "#b"} << QStringList{"x y", "z"};
    // Entries are trimmed, blank ones dropped, and duplicates compared without case, keeping the
    // first spelling: "#Music" stays and " #music " goes.
    QTest::addRow("case duplicates and blanks dropped")
        << R"({"tiktok":["#Music"," #music ","","  ","#Beat"],"youtube":["Pop","pop"]})"
        << "" << QStringList{"#Music", "#Beat"} << QStringList{"Pop"};
    // No hash is added or removed and commas do not split an entry.
    QTest::addRow("elements taken as they stand") << R"({"tiktok":["no hash"],"youtube":["a, b","#x"]})"
                                                  << "" << QStringList{"no hash"} << QStringList{"a, b", "#x"};
    QTest::addRow("hook with empty lists") << R"({"hook":"Only a hook here","tiktok":[],"youtube":[]})"
                                           << "Only a hook here" << none << none;
    // "TikTok" and "YOUTUBE" are not the members being read, so both lists stay empty.
    QTest::addRow("member names are case exact") << R"({"hook":"h","TikTok":["#a"],"YOUTUBE":["a"]})"
                                                 << "h" << none << none;
    // An empty object counts as an empty list and reading goes on to youtube.
    QTest::addRow("tiktok an empty object") << R"({"tiktok":{},"youtube":["a"]})"
                                            << "" << none << QStringList{"a"};
    // A non-empty object or a string in tiktok also leaves youtube empty, while the hook read
    // before it is kept.
    QTest::addRow("tiktok an object with members stops reading")
        << R"({"hook":"h","tiktok":{"a":"#a"},"youtube":["a"]})"
        << "h" << none << none;
    QTest::addRow("tiktok a string stops reading") << R"({"hook":"h","tiktok":"#a #b","youtube":["a"]})"
                                                   << "h" << none << none;
    // A wrong youtube keeps the tiktok list read before it.
    QTest::addRow("youtube an object keeps tiktok") << R"({"hook":"h","tiktok":["#a"],"youtube":{"a":1}})"
                                                    << "h" << QStringList{"#a"} << none;
    // Text that is not valid JSON gives nothing at all, hook included.
    QTest::addRow("unquoted member name") << R"({hook:"h","tiktok":["#a"]})"
                                          << "" << none << none;
    QTest::addRow("trailing comma") << R"({"hook":"h","tiktok":["#a"],})"
                                    << "" << none << none;
    // Only members of the outermost object are read.
    QTest::addRow("members only in a nested object") << R"({"data":{"hook":"h","tiktok":["#a"]}})"
                                                     << "" << none << none;
    // Non-string values become text: the number 12345678 as "12345678", true as "true", a nested
    // array in compact JSON, and null dropped from the list.
    QTest::addRow("values that are not strings") << R"({"hook":12345678,"tiktok":[1,true,null,["x"]]})"
                                                 << "12345678" << QStringList{"1", "true", R"(["x"])"} << none;
    // A null hook reads as empty, as if it were missing.
    QTest::addRow("null hook") << R"({"hook":null,"youtube":["a"]})"
                               << "" << none << QStringList{"a"};
    // An empty payload gives an empty answer that is not usable.
    QTest::addRow("empty payload") << ""
                                   << "" << none << none;
}

void TestAnswerObject::reads()
{
    QFETCH(QString, payload);
    QFETCH(QString, hook);
    QFETCH(QStringList, tiktok);
    QFETCH(QStringList, youtube);

    const ai::AnswerObject answer = ai::ReadAnswerObject(payload);
    QCOMPARE(answer.hook, hook);
    // values() returns the entries in the order they were first met.
    QCOMPARE(answer.tiktok.values(), tiktok);
    QCOMPARE(answer.youtube.values(), youtube);
    // Usable exactly when at least one of hook, tiktok and youtube holds something.
    QCOMPARE(answer.IsUsable(), !hook.isEmpty() || !tiktok.isEmpty() || !youtube.isEmpty());
}

QTEST_APPLESS_MAIN(TestAnswerObject)
#include "tst_answerobject.moc"
