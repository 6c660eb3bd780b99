// Reading a font file: the numbers of a small hand-made font, FreeType's rounding of them, and
// data that lies (cut short, offsets beyond the end, counts that do not fit), none of which may
// make the reader look beyond the data (the sanitized build would stop it).
#include "graphics/FontFace.h"

#include <QtTest>
#include <map>
#include <string>

namespace {
// A font of three glyphs: .notdef 250 units wide, 'A' 500, and 'B' and 'C' a whole em (1000);
// 'A' and 'B' are mapped by a delta, 'C' through the glyph array. Windows ascent 800, descent 200.
struct Fixture {
    std::string bytes;
    std::map<std::string, std::size_t> at; // where each table begins, and "directory"
};

void put16(std::string& s, std::size_t at, std::uint32_t v)
{
    s[at] = char(v >> 8 & 0xFF);
    s[at + 1] = char(v & 0xFF);
}

void put32(std::string& s, std::size_t at, std::uint32_t v)
{
    put16(s, at, v >> 16);
    put16(s, at + 2, v & 0xFFFF);
}

std::string words(std::initializer_list<std::uint32_t> values)
{
    std::string s(2 * values.size(), '\0');
    std::size_t at = 0;
    for (std::uint32_t v : values) {
        put16(s, at, v);
        at += 2;
    }
    return s;
}

Fixture fixture()
{
    std::string head(54, '\0');
    put16(head, 18, 1000); // units per em
    std::string hhea(36, '\0');
    put16(hhea, 34, 3); // advances in hmtx
    const std::string hmtx = words({250, 0, 500, 0, 1000, 0});
    std::string os2(78, '\0');
    put16(os2, 74, 800);
    put16(os2, 76, 200);
    // Segments: 'A'..'B' by delta to glyphs 1, 2; 'C' through the glyph array (4 bytes on from
    // its range offset); the closing 0xFFFF one.
    const std::string format4 =
        words({4, 42, 0, 6, 4, 1, 2, 0x42, 0x43, 0xFFFF, 0, 0x41, 0x43, 0xFFFF, std::uint16_t(1 - 0x41),
               0, 1,  0, 4, 0, 2});
    const std::string cmap = words({0, 1, 3, 1, 0, 12}) + format4;

    const std::pair<const char*, const std::string*> tables[] = {
        {"OS/2", &os2}, {"cmap", &cmap}, {"head", &head}, {"hhea", &hhea}, {"hmtx", &hmtx}};
    Fixture f;
    f.bytes = words({1, 0, 5, 0, 0, 0});
    std::size_t offset = 12 + 16 * std::size(tables);
    for (const auto& [tag, table] : tables) {
        std::string record = std::string(tag) + std::string(12, '\0');
        put32(record, 8, std::uint32_t(offset));
        put32(record, 12, std::uint32_t(table->size()));
        f.bytes += record;
        f.at[tag] = offset;
        offset += table->size();
    }
    f.at["directory"] = 0;
    for (const auto& [tag, table] : tables)
        f.bytes += *table;
    return f;
}
} // namespace

class TestFontFace : public QObject {
    Q_OBJECT

private slots:
    void readsTheFixturesNumbers();
    void liesInTheDataAreRefused_data();
    void liesInTheDataAreRefused();
    void everyCutIsRefused();
    void anyByteChangedReadsWithinTheData();
    void aMissingFileSaysWhich();
};

void TestFontFace::readsTheFixturesNumbers()
{
    const Result<FontFace> face = FontFace::Parse(fixture().bytes);
    QVERIFY2(face.ok(), face.message().c_str());
    QVERIFY(face->HasCharacter(U'A') && face->HasCharacter(U'C'));
    QVERIFY(!face->HasCharacter(U'Z'));
    // 500 units at 10 px are 5 px = 320/64. A whole em is 639/64, not 640: FreeType's scale of
    // 10 px per 1000 units is rounded down in 16.16, and the advance is truncated to 1/64.
    QCOMPARE(face->Advance64(U'A', 10), 320);
    QCOMPARE(face->Advance64(U'B', 10), 639);
    QCOMPARE(face->Advance64(U'C', 10), 639);
    QCOMPARE(face->Advance64(U'Z', 10), 160); // the missing glyph's 250 units
    QCOMPARE(face->Advance64(U'A', 1000), 500 * 64);
    // 8 + 2 at 10 px; at 7 px 5.6 and 1.4 each go up to 6 and 2.
    QCOMPARE(face->LineHeight(10), 10);
    QCOMPARE(face->LineHeight(7), 8);
}

void TestFontFace::liesInTheDataAreRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("at");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("parses");
    // Records of the directory: 12 + 16 * i; OS/2 is the first, hmtx the last.
    QTest::newRow("no change") << "head" << 18 << 1000u << 2 << true;
    QTest::newRow("a table beyond the data") << "directory" << 12 + 8 << 0xFFFFFF00u << 4 << false;
    QTest::newRow("an offset that wraps with its length")
        << "directory" << 12 + 8 << 0xFFFFFFF0u << 4 << false;
    QTest::newRow("a table longer than the data") << "directory" << 12 + 64 + 12 << 0x10000u << 4 << false;
    QTest::newRow("more tables counted than there are") << "directory" << 4 << 0xFFFFu << 2 << true;
    QTest::newRow("no units per em") << "head" << 18 << 0u << 2 << false;
    QTest::newRow("hmtx shorter than hhea says") << "hhea" << 34 << 4u << 2 << false;
    QTest::newRow("no advances") << "hhea" << 34 << 0u << 2 << false;
    QTest::newRow("OS/2 too short for the ascent") << "directory" << 12 + 12 << 74u << 4 << false;
    QTest::newRow("a character map beyond its table") << "cmap" << 8 << 0xFFFFu << 4 << false;
    QTest::newRow("a character map longer than its table") << "cmap" << 12 + 2 << 0xFFFFu << 2 << false;
    QTest::newRow("more segments than the map holds") << "cmap" << 12 + 6 << 0xFFFEu << 2 << false;
    QTest::newRow("segments that overlap") << "cmap" << 12 + 24 << 0x40u << 2 << false;
    QTest::newRow("a glyph array entry beyond the map") << "cmap" << 12 + 36 << 0x7FF0u << 2 << true;
    QTest::newRow("a glyph beyond the advances") << "cmap" << 12 + 28 << 0x7000u << 2 << true;
}

void TestFontFace::liesInTheDataAreRefused()
{
    QFETCH(QString, table);
    QFETCH(int, at);
    QFETCH(quint32, value);
    QFETCH(int, bytes);
    QFETCH(bool, parses);
    Fixture f = fixture();
    const std::size_t where = f.at.at(table.toStdString()) + std::size_t(at);
    if (bytes == 2)
        put16(f.bytes, where, value);
    else
        put32(f.bytes, where, value);
    const Result<FontFace> face = FontFace::Parse(f.bytes);
    QCOMPARE(face.ok(), parses);
    if (!face.ok()) {
        QVERIFY(!face.message().empty());
        return;
    }
    // What still reads answers within the data: a glyph beyond the advances takes the last one.
    QVERIFY(face->Advance64(U'A', 10) > 0);
    QVERIFY(face->Advance64(U'C', 10) > 0);
    QCOMPARE(face->LineHeight(10), 10);
}

void TestFontFace::everyCutIsRefused()
{
    const std::string whole = fixture().bytes;
    for (std::size_t length = 0; length < whole.size(); ++length)
        QVERIFY2(!FontFace::Parse(std::string_view(whole).substr(0, length)).ok(),
                 qPrintable(QStringLiteral("cut to %1 bytes").arg(length)));
}

void TestFontFace::anyByteChangedReadsWithinTheData()
{
    const std::string whole = fixture().bytes;
    for (std::size_t i = 0; i < whole.size(); ++i)
        for (const char changed : {'\x00', '\x7F', '\xFF'}) {
            std::string bytes = whole;
            bytes[i] = changed;
            // Kept in a string of exactly that size, so that a read beyond it is seen.
            const Result<FontFace> face = FontFace::Parse(bytes);
            if (face.ok())
                QVERIFY(face->Advance64(U'B', 12) >= 0 && face->LineHeight(12) >= 0);
        }
}

void TestFontFace::aMissingFileSaysWhich()
{
    const Result<FontFace> face = FontFace::Read("/nonexistent/NoSuchFace.otf");
    QVERIFY(!face.ok());
    QVERIFY2(face.message().find("/nonexistent/NoSuchFace.otf") != std::string::npos, face.message().c_str());
}

QTEST_APPLESS_MAIN(TestFontFace)
#include "tst_fontface.moc"
