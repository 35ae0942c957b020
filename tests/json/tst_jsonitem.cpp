/*
 * Tests JSONItem, a tree with value semantics that holds either a JSON object or a JSON array.
 * Parsed text becomes typed QVariants: strings, qint64 integers, doubles, bools, an invalid
 * variant for null, and nested JSONItems for objects and arrays. Objects keep member insertion
 * order, and ToString prints compact text. Wrong-shape access, bad indexes, unsupported types,
 * malformed text and nesting past MaxDepth raise JSONException. Nested items come out as copies,
 * so a change reaches the parent only when it is stored back with SetValue.
 */
#include "desktop/json/JSONItem.h"

#include <QTest>

#include <limits>

class TestJSONItem : public QObject
{
    Q_OBJECT

private slots:
    void parsesValuesIntoTypedVariants();
    void keepsInsertionOrderAndPrintsCompact();
    void emptyItemBecomesWhatItIsUsedAs();
    void malformedTextRaises_data();
    void malformedTextRaises();
    void nestingLimit();
    void duplicateMemberTakesLastValueInFirstPlace();
    void stringsKeepALeadingByteOrderMark();
    void largeShapesKeepOrderAndCount();
    void namesCompareWithExactCase();
    void namesWithALoneSurrogateAreFoundAgain();
    void indexOperations();
    void wrongShapeRaises();
    void copiesAreIndependent();
    void nestedItemsStayIndependentOfLaterChanges();
    void addingAnItemByMoveKeepsOthersIntact();
    void roundTripsTextAndNumbers();
};

void TestJSONItem::parsesValuesIntoTypedVariants()
{
    // big is the largest qint64 and stays an integer, while huge does not fit and comes back as a
    // double.
    const JSONItem item(
        QStringLiteral(R"({"s":"h\u00e9llo","i":-42,"big":9223372036854775807,"huge":18446744073709551615,)"
                       R"("r":0.5,"t":true,"f":false,"n":null,"o":{"k":1},"a":[1,"x"]})"));

    QCOMPARE(item.Value("s").metaType(), QMetaType::fromType<QString>());
    QCOMPARE(item.Value("s").toString(), QString::fromUtf8("héllo"));
    QCOMPARE(item.Value("i").metaType(), QMetaType::fromType<qint64>());
    QCOMPARE(item.Value("i").toLongLong(), -42);
    QCOMPARE(item.Value("big").toLongLong(), std::numeric_limits<qint64>::max());
    QCOMPARE(item.Value("huge").metaType(), QMetaType::fromType<double>());
    QCOMPARE(item.Value("r").metaType(), QMetaType::fromType<double>());
    QCOMPARE(item.Value("r").toDouble(), 0.5);
    QCOMPARE(item.Value("t").metaType(), QMetaType::fromType<bool>());
    QCOMPARE(item.Value("t").toBool(), true);
    QCOMPARE(item.Value("f").toBool(), false);
    // null comes back as an invalid QVariant.
    QVERIFY(!item.Value("n").isValid());

    const QVariant object = item.Value("o");
    // Objects and arrays both come back wrapped as JSONItem, and IsArray tells them apart.
    QCOMPARE(object.metaType(), QMetaType::fromType<JSONItem>());
    QVERIFY(!object.value<JSONItem>().IsArray());
    QCOMPARE(object.value<JSONItem>().Value("k").toLongLong(), 1);

    const JSONItem array = item.Value("a").value<JSONItem>();
    QVERIFY(array.IsArray());
    QCOMPARE(array.Count(), 2);
    QCOMPARE(array.ValueAt(1).toString(), QStringLiteral("x"));
}

void TestJSONItem::keepsInsertionOrderAndPrintsCompact()
{
    JSONItem item;
    item.SetValue("zeta", QStringLiteral("a \"quoted\"\nline"));
    item.SetValue("alpha", 1.0);
    item.SetValue("mid", qint64(1024));
    // An invalid QVariant is stored and printed as null.
    item.SetValue("none", QVariant());
    JSONItem inner;
    inner.Add(true);
    item.SetValue("list", QVariant::fromValue(inner));
    item.SetValue("alpha", 0.7); // replacing keeps the member's place

    // Quotes and the line feed are escaped, no white space is written, and members print in the
    // order they were first set.
    QCOMPARE(item.ToString(),
             QStringLiteral(
                 "{\"zeta\":\"a \\\"quoted\\\"\\nline\",\"alpha\":0.7,\"mid\":1024,\"none\":null,\"list\":[true]}"));

    const JSONItem parsed(QStringLiteral(R"({ "b" : 1 , "a" : [ 2 , 3 ] })"));
    // White space in parsed text is not kept.
    QCOMPARE(parsed.ToString(), QStringLiteral(R"({"b":1,"a":[2,3]})"));
}

void TestJSONItem::emptyItemBecomesWhatItIsUsedAs()
{
    // A default item reads as an empty object until something is added.
    JSONItem empty;
    QVERIFY(!empty.IsArray());
    QCOMPARE(empty.Count(), 0);
    QCOMPARE(empty.ToString(), QStringLiteral("{}"));

    JSONItem list;
    // The first Add turns the empty item into an array.
    list.Add(QStringLiteral("b"));
    // AddAt inserts before the given index: 0 puts "a" at the front, and an index equal to the
    // count appends.
    list.AddAt(0, QStringLiteral("a"));
    list.AddAt(2, qint64(3));
    QVERIFY(list.IsArray());
    QCOMPARE(list.ToString(), QStringLiteral(R"(["a","b",3])"));
    // RemoveAll keeps the item's shape, so an emptied array prints [] and accepts Add again.
    list.RemoveAll();
    QVERIFY(list.IsArray());
    QCOMPARE(list.ToString(), QStringLiteral("[]"));
    list.Add(false);
    QCOMPARE(list.ToString(), QStringLiteral("[false]"));

    JSONItem object(QStringLiteral(R"({"a":1})"));
    object.RemoveAll();
    QCOMPARE(object.ToString(), QStringLiteral("{}"));
    // An emptied object stays an object, and Add on an object raises.
    QVERIFY_THROWS_EXCEPTION(JSONException, object.Add(1));
}

void TestJSONItem::malformedTextRaises_data()
{
    QTest::addColumn<QString>("text");
    // Empty or blank text is refused rather than giving an empty item.
    QTest::addRow("empty") << QString();
    QTest::addRow("blank") << QStringLiteral("   ");
    QTest::addRow("unclosed object") << QStringLiteral(R"({"a":1)");
    QTest::addRow("trailing comma") << QStringLiteral(R"([1,2,])");
    QTest::addRow("single quotes") << QStringLiteral("{'a':1}");
    QTest::addRow("trailing text") << QStringLiteral(R"({"a":1} x)");
    // Only an object or an array is accepted at the top level, so bare scalars raise.
    QTest::addRow("bare string") << QStringLiteral(R"("text")");
    QTest::addRow("bare number") << QStringLiteral("42");
    QTest::addRow("bare null") << QStringLiteral("null");
    QTest::addRow("prose around object") << QStringLiteral(R"(Here: {"a":1})");
}

void TestJSONItem::malformedTextRaises()
{
    QFETCH(QString, text);
    try {
        JSONItem item(text);
        QFAIL("no JSONException");
    } catch (const JSONException &error) {
        // Every refusal carries a non-empty message.
        QVERIFY(!error.Message().isEmpty());
    }
}

void TestJSONItem::nestingLimit()
{
    const auto nested = [](int depth) {
        // depth opening brackets followed by as many closing ones nest depth arrays.
        return QString(depth, QLatin1Char('[')) + QString(depth, QLatin1Char(']'));
    };
    // Exactly MaxDepth levels parse, and the outer array holds its one inner array.
    const JSONItem deepest(nested(JSONItem::MaxDepth));
    QCOMPARE(deepest.Count(), 1);
    QVERIFY_THROWS_EXCEPTION(JSONException, JSONItem{nested(JSONItem::MaxDepth + 1)});

    // Far beyond any stack: must be refused, not crash.
    QVERIFY_THROWS_EXCEPTION(JSONException, JSONItem{QString(1000000, QLatin1Char('['))});
    // Unclosed objects nested 100000 deep must also hit the limit.
    QString objects;
    for (int i = 0; i < 100000; ++i)
        objects += QStringLiteral(R"({"a":)");
    QVERIFY_THROWS_EXCEPTION(JSONException, JSONItem{objects});
}

void TestJSONItem::duplicateMemberTakesLastValueInFirstPlace()
{
    // a repeats with an object and b with a string. Each keeps its first position but takes its
    // last value, so the count is three.
    const JSONItem item(QStringLiteral(R"({"a":1,"b":{"x":[1]},"a":{"y":2},"c":3,"b":"last"})"));
    QCOMPARE(item.ToString(), QStringLiteral(R"({"a":{"y":2},"b":"last","c":3})"));
    QCOMPARE(item.Count(), 3);
}

void TestJSONItem::stringsKeepALeadingByteOrderMark()
{
    const JSONItem item(
        QString::fromUtf8("{\"escaped\":\"\\ufeff#x\",\"raw\":\"\xEF\xBB\xBF#y\",\"inner\":\"a\\ufeffb\"}"));
    QCOMPARE(item.Value("escaped").toString(), QString(QChar(0xFEFF)) + QStringLiteral("#x"));
    QCOMPARE(item.Value("raw").toString(), QString(QChar(0xFEFF)) + QStringLiteral("#y"));
    QCOMPARE(item.Value("inner").toString(), QStringLiteral("a") + QChar(0xFEFF) + QStringLiteral("b"));
    // Printing keeps the mark in the output text.
    QVERIFY(item.ToString().contains(QChar(0xFEFF)));
}

void TestJSONItem::largeShapesKeepOrderAndCount()
{
    // Many members, with one repeated at the end: order kept, the repeat replaces in place.
    QString members = QStringLiteral("{");
    for (int i = 0; i < 100000; ++i)
        members += QStringLiteral("\"k%1\":%1,").arg(i);
    // k5 repeated at the end replaces the earlier value in place, so the count stays 100000.
    members += QStringLiteral("\"k5\":-5}");
    const JSONItem object(members);
    QCOMPARE(object.Count(), 100000);
    QCOMPARE(object.Value("k99999").toLongLong(), 99999);
    QCOMPARE(object.Value("k5").toLongLong(), -5);
    QVERIFY(object.ToString().startsWith(QStringLiteral(R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":-5,"k6":6,)")));

    QString emptyObjects = QStringLiteral("[");
    // 330000 empty objects plus one more give 330001 elements.
    for (int i = 0; i < 330000; ++i)
        emptyObjects += QStringLiteral("{},");
    emptyObjects += QStringLiteral("{\"last\":true}]");
    const JSONItem array(emptyObjects);
    QCOMPARE(array.Count(), 330001);
    QCOMPARE(array.ChildAt(329999).Count(), 0);
    QVERIFY(array.ChildAt(330000).Value("last").toBool());

    // The limit holds for objects and mixed nesting too, with the same error.
    const auto nestedObjects = [](int depth) {
        // Levels alternate: odd levels open an object member, even levels open an array, and {} is
        // the innermost level, so depth 3 gives {"a":[{}]}.
        QString text;
        for (int i = 1; i < depth; ++i)
            text += i % 2 ? QStringLiteral(R"({"a":)") : QStringLiteral("[");
        text += QStringLiteral("{}");
        for (int i = depth - 1; i >= 1; --i)
            text += i % 2 ? QStringLiteral("}") : QStringLiteral("]");
        return text;
    };
    QCOMPARE(JSONItem(nestedObjects(JSONItem::MaxDepth)).Count(), 1);
    try {
        JSONItem tooDeep(nestedObjects(JSONItem::MaxDepth + 1));
        QFAIL("no JSONException");
    } catch (const JSONException &error) {
        // The message names the limit, and objects share it with arrays.
        QCOMPARE(error.Message(), QStringLiteral("JSON text is nested deeper than 512 levels"));
    }
}

void TestJSONItem::namesCompareWithExactCase()
{
    const JSONItem item(QStringLiteral(R"({"TikTok":["#a"],"hook":"H"})"));
    QVERIFY(item.HasName("TikTok"));
    // Member names are case-sensitive.
    QVERIFY(!item.HasName("tiktok"));
    // Lookup returns the fallback for a missing name, where Value raises.
    QCOMPARE(item.Lookup("hook", QString()).toString(), QStringLiteral("H"));
    QCOMPARE(item.Lookup("Hook", QStringLiteral("default")).toString(), QStringLiteral("default"));
    QVERIFY_THROWS_EXCEPTION(JSONException, item.Value("Hook"));
    QCOMPARE(item.Count(), 2);

    const JSONItem array(QStringLiteral("[1]"));
    // Name queries on an array do not raise: HasName is false and Lookup gives the fallback.
    QVERIFY(!array.HasName("0"));
    QCOMPARE(array.Lookup("x", 5).toInt(), 5);
}

// A lone surrogate has no UTF-8 form: however it is replaced, a name stored with
// one is found again by the same name.
void TestJSONItem::namesWithALoneSurrogateAreFoundAgain()
{
    // Lone surrogates at the end, at the start, and as a reversed pair inside a name.
    for (const QString &name : {QStringLiteral("tag") + QChar(0xD800), QChar(0xDC00) + QStringLiteral("tag"),
                                QStringLiteral("a") + QChar(0xDC00) + QChar(0xD800) + QStringLiteral("b")}) {
        JSONItem item;
        item.SetValue(name, 1);
        QVERIFY(item.HasName(name));
        QCOMPARE(item.Value(name).toInt(), 1);
        item.SetValue(name, 2);
        QCOMPARE(item.Count(), 1); // replaced, not a second member
        QCOMPARE(item.Lookup(name, 0).toInt(), 2);

        // A name parsed from text must be found again by the same QString.
        const JSONItem parsed(QStringLiteral("{\"") + name + QStringLiteral("\":3}"));
        QCOMPARE(parsed.Lookup(name, 0).toInt(), 3);
    }
}

void TestJSONItem::indexOperations()
{
    const JSONItem array(QStringLiteral(R"([{"role":"user"},[1],null,"s"])"));
    QCOMPARE(array.ChildAt(0).Value("role").toString(), QStringLiteral("user"));
    QVERIFY(array.ChildAt(1).IsArray());
    // A null element reads as an invalid variant.
    QVERIFY(!array.ValueAt(2).isValid());
    // ChildAt on a string element raises, and so do indexes past the end or below zero.
    QVERIFY_THROWS_EXCEPTION(JSONException, array.ChildAt(3));
    QVERIFY_THROWS_EXCEPTION(JSONException, array.ValueAt(4));
    QVERIFY_THROWS_EXCEPTION(JSONException, array.ValueAt(-1));

    JSONItem list;
    // AddAt past the count raises even on an empty item.
    QVERIFY_THROWS_EXCEPTION(JSONException, list.AddAt(1, 1));
    QVERIFY_THROWS_EXCEPTION(JSONException, list.ValueAt(0));
}

void TestJSONItem::wrongShapeRaises()
{
    JSONItem object(QStringLiteral(R"({"a":1,"b":2})"));
    // Index operations on an object raise, as do name operations on an array.
    QVERIFY_THROWS_EXCEPTION(JSONException, object.ValueAt(0));
    QVERIFY_THROWS_EXCEPTION(JSONException, object.ChildAt(0));
    QVERIFY_THROWS_EXCEPTION(JSONException, object.AddAt(0, 1));

    JSONItem array(QStringLiteral("[]"));
    QVERIFY_THROWS_EXCEPTION(JSONException, array.SetValue("a", 1));
    QVERIFY_THROWS_EXCEPTION(JSONException, array.Value("a"));

    // Types JSON has no form for are refused, and the item stays as it was.
    QVERIFY_THROWS_EXCEPTION(JSONException, object.SetValue("c", QByteArray("x")));
    QVERIFY_THROWS_EXCEPTION(JSONException, array.Add(QVariant::fromValue(QStringList{"x"})));
    // After the refused calls, both items print as before.
    QCOMPARE(object.ToString(), QStringLiteral(R"({"a":1,"b":2})"));
    QCOMPARE(array.ToString(), QStringLiteral("[]"));
}

void TestJSONItem::copiesAreIndependent()
{
    JSONItem original(QStringLiteral(R"({"list":[1]})"));
    JSONItem copy = original;
    copy.SetValue("extra", true);
    // Value hands out a copy of the nested list, so adding to it leaves original unchanged.
    JSONItem list = original.Value("list").value<JSONItem>();
    list.Add(2);
    QCOMPARE(original.ToString(), QStringLiteral(R"({"list":[1]})"));

    // Storing it back is how a nested item changes.
    original.SetValue("list", QVariant::fromValue(list));
    QCOMPARE(original.ToString(), QStringLiteral(R"({"list":[1,2]})"));

    JSONItem moved = std::move(copy);
    QCOMPARE(moved.ToString(), QStringLiteral(R"({"list":[1],"extra":true})"));
    copy = moved; // a moved-from item is usable again
    // After assignment copy is whole again, with two members.
    QCOMPARE(copy.Count(), 2);
}

void TestJSONItem::nestedItemsStayIndependentOfLaterChanges()
{
    JSONItem parent(QStringLiteral(R"({"list":[1,{"k":"v"}]})"));
    JSONItem list = parent.Value("list").value<JSONItem>();
    const JSONItem inner = list.ChildAt(1);

    // Replacing the parent's member does not affect the list taken out earlier.
    parent.SetValue("list", QStringLiteral("gone"));
    QCOMPARE(list.ToString(), QStringLiteral(R"([1,{"k":"v"}])"));
    list.RemoveAll();
    // Clearing that list leaves the item taken from it intact.
    QCOMPARE(inner.ToString(), QStringLiteral(R"({"k":"v"})"));
    QCOMPARE(parent.ToString(), QStringLiteral(R"({"list":"gone"})"));
}

void TestJSONItem::addingAnItemByMoveKeepsOthersIntact()
{
    JSONItem list;
    JSONItem alone(QStringLiteral(R"({"a":[1]})"));
    // A standalone item moved in is stored as an element.
    list.Add(std::move(alone));

    const JSONItem reply(QStringLiteral(R"({"message":{"b":2}})"));
    JSONItem shared = reply.Value("message").value<JSONItem>();
    // shared came from reply, and moving it into the list must leave reply's member unchanged.
    list.Add(std::move(shared));
    // A default item goes in as an empty object.
    list.Add(JSONItem());
    QCOMPARE(list.ToString(), QStringLiteral(R"([{"a":[1]},{"b":2},{}])"));
    QCOMPARE(reply.ToString(), QStringLiteral(R"({"message":{"b":2}})"));

    JSONItem object(QStringLiteral("{}"));
    // Add on an object item raises even when the value is itself an item.
    QVERIFY_THROWS_EXCEPTION(JSONException, object.Add(JSONItem(QStringLiteral("[]"))));

    // An item added to itself goes in as the copying form puts it.
    JSONItem self(QStringLiteral("[1,2]"));
    self.Add(std::move(self));
    JSONItem copied(QStringLiteral("[1,2]"));
    copied.Add(QVariant::fromValue(copied));
    // The new last element holds the two elements that were present before the call.
    QCOMPARE(self.ToString(), QStringLiteral("[1,2,[1,2]]"));
    QCOMPARE(copied.ToString(), self.ToString());
}

void TestJSONItem::roundTripsTextAndNumbers()
{
    const QString text = QString::fromUtf8(R"({"t":"ü 🎵 \u0001 \\ /","one":1.0,"neg":-0.25,"e":1e+300,"max":1024})");
    const JSONItem item(text);
    QCOMPARE(item.Value("t").toString(), QString::fromUtf8("ü 🎵 \x01 \\ /"));
    // 1.0 parses as a double even though its fraction is zero.
    QCOMPARE(item.Value("one").metaType(), QMetaType::fromType<double>());
    // Parsing the printed text gives the same printed text again.
    const JSONItem again(item.ToString());
    QCOMPARE(again.ToString(), item.ToString());
    QCOMPARE(again.Value("e").toDouble(), 1e300);
    QCOMPARE(item.ToString(),
             QString::fromUtf8(R"({"t":"ü 🎵 \u0001 \\ /","one":1.0,"neg":-0.25,"e":1e+300,"max":1024})"));
}

// QTEST_GUILESS_MAIN creates a core application without a GUI before running the slots.
QTEST_GUILESS_MAIN(TestJSONItem)
#include "tst_jsonitem.moc"
