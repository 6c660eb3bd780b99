// The strict JSON reader under the lesson files: what it accepts, what it refuses and where it
// says the fault is.
#include "io/Json.h"

#include <QTest>

// Feeds small JSON texts to parseJson and checks either the JsonValue tree it returns or the exact
// message of the refusal, position included. Two tests are driven by tables: the _data slot fills
// the rows, and Qt Test then runs the slot of the same name once per row, fetching the columns by
// name. The remaining tests build their input in code: nested brackets, a very large object, and a
// string sent through appendJsonString and read back. The tests share no state, so their order
// does not matter.
class TestJson : public QObject {
    Q_OBJECT

private slots:
    void reads();
    void texts_data();
    void texts();
    void refused_data();
    void refused();
    void depthLimit();
    void manyKeys();
    void writtenTextReadsBack();
};

void TestJson::reads()
{
    // Blank space around the document is accepted, and -0.5e2 tries sign, fraction and exponent at
    // once: -0.5 × 10^2 is exactly -50.
    const Result<JsonValue> read = parseJson(" {\"a\": [1, -0.5e2, true, false, null], \"b\": {}}\n");
    QVERIFY2(read.ok(), read.message().c_str());
    const JsonValue* a = read->find("a");
    QVERIFY(a && a->kind == JsonValue::Kind::Array);
    // The count comes first because the checks below index up to item 4.
    QCOMPARE(a->items.size(), std::size_t(5));
    QCOMPARE(a->items[1].number, -50.0);
    QVERIFY(a->items[2].boolean && !a->items[3].boolean);
    QVERIFY(a->items[4].kind == JsonValue::Kind::Null);
    QVERIFY(read->find("b")->members.empty());
    QVERIFY(!read->find("c"));
}

void TestJson::texts_data()
{
    // These columns are QByteArray, so the rows wrap their literals: Qt Test would store a bare
    // literal as QString, which does not fit the column.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QByteArray(R"("abc")") << QByteArray("abc");
    QTest::newRow("escapes") << QByteArray(R"("\"\\\/\b\f\n\r\t")") << QByteArray("\"\\/\b\f\n\r\t");
    QTest::newRow("greek by escape") << QByteArray(R"("\u03c9")") << QByteArray("ω");
    QTest::newRow("greek as it is") << QByteArray("\"ω\"") << QByteArray("ω");
    // The pair joins into one character, 0x10000 + 0x3D × 0x400 + 0x200 = 0x1F600, four bytes in
    // UTF-8; halves encoded one by one would give six.
    QTest::newRow("surrogate pair") << QByteArray(R"("\ud83d\ude00")") << QByteArray("\xF0\x9F\x98\x80");
}

void TestJson::texts()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, text);
    const Result<JsonValue> read = parseJson(json.toStdString());
    QVERIFY2(read.ok(), read.message().c_str());
    QCOMPARE(QByteArray::fromStdString(read->text), text);
}

void TestJson::refused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    // Columns count from 1. When the text runs out, the position is one past its last character:
    // "abc without its closing quote has 4 characters and fails at column 5.
    QTest::newRow("empty") << QByteArray("") << "line 1, column 1: the text ends where a value is expected";
    QTest::newRow("trailing comma") << QByteArray("[1,]") << "line 1, column 4: expected a value";
    QTest::newRow("comment") << QByteArray("{} // x")
                             << "line 1, column 4: unexpected text after the end of the document";
    QTest::newRow("second line") << QByteArray("{\n  \"a\" 1}")
                                 << "line 2, column 7: expected ':' after a key";
    // A number that begins with 0 ends there, so the 1 at column 3 is seen as something after a
    // finished item.
    QTest::newRow("leading zero") << QByteArray("[01]")
                                  << "line 1, column 3: expected ',' or ']' after a list item";
    QTest::newRow("plus sign") << QByteArray("+1") << "line 1, column 1: expected a value";
    QTest::newRow("bare point") << QByteArray("[1.]") << "line 1, column 4: expected a digit";
    QTest::newRow("NaN") << QByteArray("NaN") << "line 1, column 1: expected a value";
    // The position is where the number starts, not where it ends; a double reaches about 1.8 ×
    // 10^308.
    QTest::newRow("beyond double") << QByteArray(
        "[1e400]") << "line 1, column 2: the number is beyond the range of the program's numbers";
    // Column 10 is the opening quote of the second "a", not of the first.
    QTest::newRow("duplicate key") << QByteArray(R"({"a": 1, "a": 2})")
                                   << "line 1, column 10: the key \"a\" appears twice";
    QTest::newRow("key unquoted") << QByteArray("{a: 1}")
                                  << "line 1, column 2: expected a key in double quotes";
    QTest::newRow("open text") << QByteArray("\"abc")
                               << "line 1, column 5: the text ends inside a quoted text";
    QTest::newRow("raw new line")
        << QByteArray("\"a\nb\"")
        << "line 1, column 3: a control character inside a quoted text (write \\n for a new line)";
    QTest::newRow("unknown escape") << QByteArray(R"("\x")")
                                    << "line 1, column 3: an unknown escape in a text";
    QTest::newRow("lone surrogate") << QByteArray(R"("\ud83d")")
                                    << "line 1, column 8: a high surrogate without its low one";
    QTest::newRow("short hex") << QByteArray(R"("\u03")")
                               << "line 1, column 6: expected four hexadecimal digits after \\u";
    QTest::newRow("open object") << QByteArray(R"({"a": 1)")
                                 << "line 1, column 8: the text ends inside an object";
}

void TestJson::refused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    const Result<JsonValue> read = parseJson(json.toStdString());
    QVERIFY(!read.ok());
    QCOMPARE(QString::fromStdString(read.message()), error);
}

void TestJson::depthLimit()
{
    const auto nested = [](int depth) {
        return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
    };
    // The limit is inclusive: maxJsonDepth nested lists pass and one more is refused.
    QVERIFY(parseJson(nested(maxJsonDepth)).ok());
    const Result<JsonValue> tooDeep = parseJson(nested(maxJsonDepth + 1));
    QVERIFY(!tooDeep.ok());
    // Far deeper than any stack would take, refused just the same.
    QVERIFY(!parseJson(nested(1'000'000)).ok());
}

void TestJson::writtenTextReadsBack()
{
    // The space after \x01 is needed, since a hex escape in C++ takes in all hex digits that
    // follow it and "a" is one.
    const std::string text = "a \"quote\", a \\ and\na new line,\ttab, \x01 and ω";
    std::string json;
    appendJsonString(json, text);
    const Result<JsonValue> read = parseJson(json);
    QVERIFY2(read.ok(), read.message().c_str());
    QCOMPARE(read->text, text);
}

// An object of 300 000 distinct keys, as a file under the lesson's size cap can hold, is read
// whole, and a key written again at its end is still found: a reader that searched the members
// for every key would take some 10^10 comparisons here and never finish the test.
void TestJson::manyKeys()
{
    constexpr int count = 300'000;
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text.append("\"k").append(std::to_string(i)).append("\": ").append(std::to_string(i)).append(",");
    // text keeps its last comma: here a closing brace replaces it, and further down the repeated
    // key follows it.
    const std::string whole = text.substr(0, text.size() - 1) + "}";
    const Result<JsonValue> read = parseJson(whole);
    QVERIFY2(read.ok(), read.message().c_str());
    QCOMPARE(read->members.size(), std::size_t(count));
    // Appended, not "k" + a temporary: g++ 12 at -O3 takes that for an overlapping copy (-Wrestrict).
    QCOMPARE(read->members.back().key, std::string("k").append(std::to_string(count - 1)));

    const Result<JsonValue> twice = parseJson(text + "\"k0\": 1}");
    QVERIFY(!twice.ok());
    QVERIFY2(twice.message().ends_with("the key \"k0\" appears twice"), twice.message().c_str());
}

QTEST_APPLESS_MAIN(TestJson)
#include "tst_json.moc"
