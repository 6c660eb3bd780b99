// Lesson files: what is written reads back as it was, and a bad file is refused with a message
// that names the start and the field.
#include "io/Lesson.h"
#include "io/TrajectoryCsv.h"
#include "sim/InclinedKerr.h"
#include "sim/InclinedStart.h"

#include <QTest>
#include <cmath>

namespace {

// Checks that readLesson and writeLesson agree with each other, and that readLesson gives the
// right values or the right message for texts written by hand. fullLesson builds a lesson in
// memory that goes to text and back, while the accepting tests compare the parsed starts with
// expected OrbitStart and InclinedLessonStart values. The refused table pairs a faulty text with
// its whole message; where the wording or a number comes from the physics code, the row calls that
// code for it. The two small helpers build the expected starts off the equator, by shape or by
// tilt.
InclinedLessonStart shapeOf(double p, double e, double x)
{
    InclinedLessonStart shape;
    shape.p = p;
    shape.e = e;
    shape.x = x;
    return shape;
}

// byShape tells the two kinds apart, and shapeOf leaves it at its default. The shape's own fields
// stay at their defaults here, and since the tests compare whole structs, a reader that put
// something else in them for a tilted start would fail.
InclinedLessonStart tiltOf(double degrees)
{
    InclinedLessonStart tilt;
    tilt.byShape = false;
    tilt.inclination = degrees;
    return tilt;
}

// Every field set, and values chosen to be hard to write back: 0.1 and 1/3 have no short
// binary form, 1e-75 is the smallest radius, and the texts hold quotes, a new line and Greek.
Lesson fullLesson()
{
    // Filled by position, so the values must follow the order of the members; a member inserted in
    // the middle would shift those after it.
    LessonStart ellipse{"Precessing \"Ellipse\"",
                        "ExampleEllipse",
                        {15, 0.9, 0, false, 1000},
                        "Each turn,\nthe closest point moves on: ω 0.9.",
                        100,
                        std::nullopt,
                        ViewOverlays{true, false, true},
                        {}};
    // The first comparison differs from its start in the newton flag alone, the second in r0,
    // omfrac and tdiv as well. The fraction is the same expression in both places, so both hold
    // the same double.
    LessonStart compared{"Newton vs Schwarzschild",
                         "",
                         {1.0 / 3 + 14, 0.1, 0, false, 7},
                         "",
                         std::nullopt,
                         std::nullopt,
                         std::nullopt,
                         {{1.0 / 3 + 14, 0.1, 0, true, 7}, {20, 0.5, 0, true, 50}}};
    // Takes the top of the range of tdiv, 10000000, the lowest speed, and a negative omfrac beside
    // a positive spin.
    LessonStart kerr{"Kerr", "", {10, -0.9, 0.9, false, 10'000'000}, "", 1, 0.1 / 3, std::nullopt, {}, true};
    // A start by its constants, with its twin and a comparison from a fraction.
    LessonStart drop;
    drop.name = "From afar";
    // omfrac is not given here, since L takes its place. The constants come to L ≈ -4.033 and E ≈
    // 1.033, neither with an exact binary form.
    drop.start = {.r0 = 30, .spin = 0.5, .L = -0.1 / 3 - 4, .E = 1.0 / 3 + 0.7};
    drop.compare = {{30, 0.5, 0.5, false, 100}};
    drop.twin = true;
    // Off the equator: by shape, by shape with the other inclination, and by a tilted start.
    LessonStart shape;
    // The spin of a start by shape stays in its OrbitStart; p, e and x are held in inclined.
    shape.name = "Shape";
    shape.start.spin = 0.9;
    shape.speed = 10;
    shape.inclined = shapeOf(12, 0.1, -0.1 / 3);
    LessonStart byXL;
    byXL.name = "By xl";
    byXL.start.spin = 0.5;
    byXL.inclined = shapeOf(10, 0.2, 0.5);
    // The x of 0.5 set above does not belong to this xL. roundTrip puts the matching x in its
    // place before it compares.
    byXL.inclined->xL = 0.5;
    LessonStart tilted;
    tilted.name = "Tilted";
    tilted.start = {12, 0.95, 0.9, false, 100};
    tilted.note = "Tilted by ι = 40/3 degrees.";
    tilted.inclined = tiltOf(40.0 / 3);
    // roundTrip picks byXL by its index, 5, so a start added before it must move that index too.
    return {"Orbits: a \\ first lesson", {ellipse, compared, kerr, drop, shape, byXL, tilted}};
}

} // namespace

// The accepting tests below use JSON typed by hand, so a key that writeLesson and readLesson
// misspell alike, which a round trip cannot notice, shows up there.
class TestLesson : public QObject {
    Q_OBJECT

private slots:
    void roundTrip();
    void defaultsAreTheOptions();
    void comparisonTakesTheStartsValues();
    void startByConstants();
    void unknownKeysAreIgnored();
    void startsOffTheEquator();
    void refused_data();
    void refused();
};

void TestLesson::roundTrip()
{
    Lesson lesson = fullLesson();
    // "xl" is read into the x of the orbit it names, and written back as given.
    InclinedLessonStart& byXL = *lesson.starts.at(5).inclined;
    // The first argument is the spin that fullLesson gives this start, 0.5, and has to change with
    // it. Without this line the lesson would hold x = 0.5 while the reader returns the x worked
    // out from xl, and the comparison below would fail.
    byXL.x = InclinedKerr::inclinationFromAngularMomentum(0.5, byXL.p, byXL.e, *byXL.xL).value();
    const std::string text = writeLesson(lesson);
    const Result<Lesson> read = readLesson(text);
    QVERIFY2(read.ok(), read.message().c_str());
    // Compared without tolerance: a double that loses its last digit in the text makes this fail.
    QVERIFY(read.value() == lesson);
    // Writing again what was read gives the same text, so a file made from this lesson does not
    // change when it is opened and saved.
    QCOMPARE(writeLesson(read.value()), text);
}

void TestLesson::defaultsAreTheOptions()
{
    const Result<Lesson> read =
        readLesson(R"({"version": 1, "title": "t", "starts": [{"name": "n", "r0": 20, "omfrac": 0.5}]})");
    QVERIFY2(read.ok(), read.message().c_str());
    const LessonStart& start = read->starts.at(0);
    // What the text leaves out becomes spin 0, relativity and tdiv 100. The fourth value is the
    // newton flag, the opposite of the "relativity" key, so false here means relativity is on.
    QVERIFY(start.start == (OrbitStart{20, 0.5, 0, false, 100}));
    QVERIFY(start.note.empty());
    // These three are optionals, so the checks ask whether a value was given at all, not whether
    // it is zero or off.
    QVERIFY(!start.speed);
    QVERIFY(!start.nudge);
    QVERIFY(!start.overlays);
    QVERIFY(start.compare.empty());
    QVERIFY(!start.clearKept);
}

void TestLesson::comparisonTakesTheStartsValues()
{
    // Newton of a spinning start: the spin is dropped, since Newton has none; the rest stays.
    const Result<Lesson> read = readLesson(R"({"version": 1, "title": "t", "starts": [{"name": "n", "r0": 10,
        "omfrac": 0.9, "spin": 0.9, "tdiv": 500, "compare": [{"relativity": false}, {"omfrac": 0.8}]}]})");
    QVERIFY2(read.ok(), read.message().c_str());
    const std::vector<OrbitStart>& compare = read->starts.at(0).compare;
    QCOMPARE(compare.size(), std::size_t(2));
    // "relativity": false arrives as newton = true, and the inherited spin of 0.9 becomes 0.
    QVERIFY(compare[0] == (OrbitStart{10, 0.9, 0, true, 500}));
    // Each comparison starts from the start itself and not from the comparison before it: had this
    // one followed the first, it would be Newton's with spin 0.
    QVERIFY(compare[1] == (OrbitStart{10, 0.8, 0.9, false, 500}));
}

// "L" (and "E") instead of "omfrac"; a comparison inherits them unless it gives "omfrac", and
// one under the other gravity gives its own "E", whose meaning changes with it.
void TestLesson::startByConstants()
{
    const Result<Lesson> read = readLesson(R"({"version": 1, "title": "t", "starts": [{"name": "n", "r0": 2.5,
        "L": 0, "twin": true, "compare": [{"spin": 0.9}, {"r0": 15, "omfrac": 0.5}]},
        {"name": "m", "r0": 40, "L": 4.5, "E": 1, "compare": [{"relativity": false, "E": -0.01}]}]})");
    QVERIFY2(read.ok(), read.message().c_str());
    const LessonStart& drop = read->starts.at(0);
    // "L": 0 counts as given. A reader that took 0 for absent would refuse this start for its
    // missing "omfrac".
    QVERIFY(drop.start == (OrbitStart{.r0 = 2.5, .L = 0.0}));
    QVERIFY(drop.twin);
    QVERIFY(drop.compare.at(0) == (OrbitStart{.r0 = 2.5, .spin = 0.9, .L = 0.0}));
    // Its own "omfrac" drops the inherited L, as a start is given by one or the other; spin 0 and
    // tdiv 100 still come from the start.
    QVERIFY(drop.compare.at(1) == (OrbitStart{15, 0.5, 0, false, 100}));
    const LessonStart& afar = read->starts.at(1);
    QVERIFY(afar.start == (OrbitStart{.r0 = 40, .L = 4.5, .E = 1.0}));
    // r0 and L carry over, while E is the comparison's own. Newton's energy has no rest mass in
    // it, so a bound orbit is below 0, and -0.01 is still above the potential at r = 40: -1/40 +
    // 4.5²/(2 × 40²) ≈ -0.0187.
    QVERIFY(afar.compare.at(0) == (OrbitStart{.r0 = 40, .newton = true, .L = 4.5, .E = -0.01}));
    QVERIFY(!afar.twin);
}

void TestLesson::unknownKeysAreIgnored()
{
    // The unknown keys stand at both levels and hold an object, a list and null, so skipping them
    // cannot depend on the kind of their value.
    const Result<Lesson> read = readLesson(R"({"version": 1, "title": "t", "author": {"name": "x"},
        "starts": [{"name": "n", "r0": 15, "omfrac": 1, "colour": [1, 2], "future": null}]})");
    QVERIFY2(read.ok(), read.message().c_str());
    QCOMPARE(read->starts.size(), std::size_t(1));
}

// A start by shape takes e = 0 and x = 1 unless given; "xl" names the orbit whose
// L/√(L² + Q) it is; a tilted start keeps r0, omfrac and spin in its OrbitStart.
void TestLesson::startsOffTheEquator()
{
    const Result<Lesson> read = readLesson(R"({"version": 1, "title": "t", "starts": [
        {"name": "a", "p": 9, "spin": 0.7},
        {"name": "b", "p": 10, "e": 0.1, "xl": 0.5, "spin": 0.9, "relativity": true},
        {"name": "c", "r0": 12, "omfrac": 0.95, "spin": 0.9, "inclination": 40, "speed": 100}]})");
    QVERIFY2(read.ok(), read.message().c_str());
    const LessonStart& a = read->starts.at(0);
    QVERIFY(a.inclined == shapeOf(9, 0, 1));
    QCOMPARE(a.start.spin, 0.7);
    const LessonStart& b = read->starts.at(1);
    QVERIFY(b.inclined && b.inclined->xL == 0.5);
    // Solves the orbit again from the x that was read, in the order spin, p, e, x, to test the
    // conversion by its result and not by a stored number.
    const std::optional<InclinedKerr::Orbit> orbit = InclinedKerr::solve({0.9, 10, 0.1, b.inclined->x}).orbit;
    QVERIFY(orbit);
    // The orbit's own L/√(L² + Q), from its constants; the two inclinations differ by 1e-3 here.
    QVERIFY(std::abs(orbit->L / std::sqrt(orbit->L * orbit->L + orbit->Q) - 0.5) < 1e-12);
    // Shows that x was converted: a reader that copied "xl" into x would leave a difference of 0
    // here.
    QVERIFY(std::abs(b.inclined->x - 0.5) > 1e-4);
    const LessonStart& c = read->starts.at(2);
    QVERIFY(c.inclined == tiltOf(40));
    QVERIFY(c.start == (OrbitStart{12, 0.95, 0.9, false, 100}));
    QCOMPARE(c.speed, std::optional<int>(100));
}

void TestLesson::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // The first start is a good one, so a fault in what a row adds must be reported for start 2,
    // counted from 1. The text stops after a comma inside the list: a row adds the second start
    // and closes both the list and the lesson.
    const QString head = R"({"version": 1, "title": "t", "starts": [{"name": "ok", "r0": 15, "omfrac": 1}, )";
    // The text has 61 characters, so it ends at column 62. A fault in the JSON itself carries the
    // parser's position and names no start, since nothing has been read yet.
    QTest::newRow("truncated") << R"({"version": 1, "title": "t", "starts": [{"name": "a", "r0": 1)"
                               << "not a lesson: line 1, column 62: the text ends inside an object";
    QTest::newRow("not json") << "r0 = 15"
                              << "not a lesson: line 1, column 1: expected a value";
    QTest::newRow("a list")
        << "[]"
        << "not a lesson: a lesson is a JSON object with \"version\", \"title\" and \"starts\"";
    // The list of starts is empty too, yet the version is what gets reported. The next rows show
    // the same order: version first, then title, then starts.
    QTest::newRow("no version") << R"({"title": "t", "starts": []})"
                                << "\"version\" is missing";
    QTest::newRow("version 2") << R"({"version": 2, "title": "t", "starts": []})"
                               << "this is not a lesson of version 1, the one this program reads "
                                  "(a newer version of the program may have written it)";
    QTest::newRow("no title") << R"({"version": 1, "starts": []})"
                              << "\"title\" is missing";
    QTest::newRow("no starts") << R"({"version": 1, "title": "t", "starts": []})"
                               << "\"starts\" is empty: a lesson has at least one start";
    QTest::newRow("starts not a list") << R"({"version": 1, "title": "t", "starts": {}})"
                                       << "\"starts\" must be a list of starts";
    // Without a name the message has the number alone; the rows below, which have one, show it in
    // brackets.
    QTest::newRow("missing name") << head + R"({"r0": 15, "omfrac": 1}]})"
                                  << "start 2: \"name\" is missing";
    QTest::newRow("missing omfrac") << head + R"({"name": "b", "r0": 15}]})"
                                    << "start 2 (\"b\"): \"omfrac\" is missing";
    // A value of the wrong kind gets the same message as one out of range, here and for "nudge",
    // "p" and "tdiv".
    QTest::newRow("r0 a text") << head + R"({"name": "b", "r0": "15", "omfrac": 1}]})"
                               << "start 2 (\"b\"): \"r0\" must be a number from 1e-75 to 1e+75";
    QTest::newRow("omfrac above 1") << head + R"({"name": "b", "r0": 15, "omfrac": 1.5}]})"
                                    << "start 2 (\"b\"): \"omfrac\" must be a number from -1 to 1";
    QTest::newRow("tdiv not whole") << head + R"({"name": "b", "r0": 15, "omfrac": 1, "tdiv": 10.5}]})"
                                    << "start 2 (\"b\"): \"tdiv\" must be a whole number from 1 to 10000000";
    QTest::newRow("tdiv 0") << head + R"({"name": "b", "r0": 15, "omfrac": 1, "tdiv": 0}]})"
                            << "start 2 (\"b\"): \"tdiv\" must be a whole number from 1 to 10000000";
    QTest::newRow("relativity a number")
        << head + R"({"name": "b", "r0": 15, "omfrac": 1, "relativity": 0}]})"
        << "start 2 (\"b\"): \"relativity\" must be true or false";
    // A spin written in the start itself is refused under Newton, unlike the one a Newton
    // comparison inherits, which is dropped without a message.
    QTest::newRow("spin with newton")
        << head + R"({"name": "b", "r0": 15, "omfrac": 1, "spin": 0.5, "relativity": false}]})"
        << "start 2 (\"b\"): \"spin\" must be 0 when \"relativity\" is false";
    QTest::newRow("speed 50") << head + R"({"name": "b", "r0": 15, "omfrac": 1, "speed": 50}]})"
                              << "start 2 (\"b\"): \"speed\" must be 1, 10, 100 or 1000";
    // 0 lies inside the range that the next row's message gives, so it has a message of its own.
    QTest::newRow("nudge 0") << head + R"({"name": "b", "r0": 15, "omfrac": 1, "nudge": 0}]})"
                             << "start 2 (\"b\"): \"nudge\" must be a number greater than 0 and at most 1";
    QTest::newRow("nudge above 1") << head + R"({"name": "b", "r0": 15, "omfrac": 1, "nudge": 2}]})"
                                   << "start 2 (\"b\"): \"nudge\" must be a number from 0 to 1";
    QTest::newRow("nudge a text") << head + R"({"name": "b", "r0": 15, "omfrac": 1, "nudge": "small"}]})"
                                  << "start 2 (\"b\"): \"nudge\" must be a number from 0 to 1";
    // The values passed to checkStart must be those the reader makes of this row, defaults
    // included, or the two messages may differ.
    QTest::newRow("no circular orbit")
        << head + R"({"name": "b", "r0": 2, "omfrac": 1}]})"
        << "start 2 (\"b\"): " + QString::fromStdString(checkStart({2, 1, 0, false, 100}).message);
    // The empty first comparison is accepted as a plain copy of the start, and comparisons are
    // counted from 1 as starts are.
    QTest::newRow("bad comparison")
        << head + R"({"name": "b", "r0": 15, "omfrac": 1, "compare": [{}, {"omfrac": 2}]}]})"
        << "start 2 (\"b\"), comparison 2: \"omfrac\" must be a number from -1 to 1";
    // An entry that is not an object is a fault of the list, so the message names "compare" and no
    // comparison number.
    QTest::newRow("comparison not an object")
        << head + R"({"name": "b", "r0": 15, "omfrac": 1, "compare": [1]}]})"
        << "start 2 (\"b\"): \"compare\" must be a list of starts";
    QTest::newRow("start not an object")
        << head + R"("b"]})"
        << "start 2 must be an object with at least \"name\", \"r0\" and \"omfrac\" (or \"L\")";
    // A name is shown on one line and cut as the menu cuts it, so that no box outgrows the screen.
    QTest::newRow("a name of many lines")
        << head + R"({"name": "a\nb\r\nc\td", "r0": 15, "omfrac": 2}]})"
        << "start 2 (\"a b  c d\"): \"omfrac\" must be a number from -1 to 1";
    // 300 line breaks become 300 spaces, cut to 59 and an ellipsis, 60 characters in all. Leading
    // blanks are not trimmed, or nothing would be left to cut.
    QTest::newRow("300 line breaks") << head + R"({"name": ")" + QString("\\n").repeated(300)
                                            + R"(", "r0": 15, "omfrac": 2}]})"
                                     << "start 2 (\"" + QString(59, ' ') + QChar(0x2026)
                                            + "\"): \"omfrac\" must be a number from -1 to 1";
    // 60 characters is the longest name shown whole; at 61, the next row, the last two make room
    // for the ellipsis.
    QTest::newRow("sixty characters, whole")
        << head + R"({"name": ")" + QString(60, 'x') + R"(", "r0": 15, "omfrac": 2}]})"
        << "start 2 (\"" + QString(60, 'x') + "\"): \"omfrac\" must be a number from -1 to 1";
    QTest::newRow("sixty-one, cut") << head + R"({"name": ")" + QString(61, 'x')
                                           + R"(", "r0": 15, "omfrac": 2}]})"
                                    << "start 2 (\"" + QString(59, 'x') + QChar(0x2026)
                                           + "\"): \"omfrac\" must be a number from -1 to 1";
    // é takes two bytes in UTF-8. A cut after 59 bytes would leave 29 letters and half of another,
    // while the expected text has 59 whole ones.
    QTest::newRow("cut between characters, not bytes")
        << head + R"({"name": ")" + QString(70, QChar(0xE9)) + R"(", "r0": 15, "omfrac": 2}]})"
        << "start 2 (\"" + QString(59, QChar(0xE9)) + QChar(0x2026)
               + "\"): \"omfrac\" must be a number from -1 to 1";
    QTest::newRow("clear-kept not a flag")
        << head + R"({"name": "b", "r0": 15, "omfrac": 1, "clear-kept": 1}]})"
        << "start 2 (\"b\"): \"clear-kept\" must be true or false";
    QTest::newRow("L and omfrac") << head + R"({"name": "b", "r0": 15, "omfrac": 1, "L": 4}]})"
                                  << "start 2 (\"b\"): \"L\" and \"omfrac\" exclude each other: a start is "
                                     "given by one of them";
    // Each value is in range by itself, but an energy goes with "L" and cannot stand beside
    // "omfrac".
    QTest::newRow("E alone") << head + R"({"name": "b", "r0": 15, "omfrac": 1, "E": 0.97}]})"
                             << "start 2 (\"b\"): "
                                    + QString::fromStdString(checkStart({.r0 = 15, .E = 0.97}).message);
    // At r = 10 with L = 4 the lowest possible energy is √((1 - 2/10)(1 + 16/100)) = √0.928 ≈
    // 0.963, so 0.9 is too little.
    QTest::newRow("E below the potential")
        << head + R"({"name": "b", "r0": 10, "L": 4, "E": 0.9}]})"
        << "start 2 (\"b\"): " + QString::fromStdString(checkStart({.r0 = 10, .L = 4.0, .E = 0.9}).message);
    QTest::newRow("L inside the horizon") << head + R"({"name": "b", "r0": 1.5, "L": 0}]})"
                                          << "start 2 (\"b\"): No start by L at r = 1.5: it is on or inside "
                                             "the horizon (r > 2 for a start by L).";
    // The counterpart of startByConstants, where the comparison brings its own E. Here the 1 would
    // be inherited across the change of gravity and silently mean another energy, so it is
    // refused.
    QTest::newRow("E taken over by Newton")
        << head + R"({"name": "b", "r0": 40, "L": 4.5, "E": 1, "compare": [{"relativity": false}]}]})"
        << "start 2 (\"b\"), comparison 1: \"E\" means the classical energy under Newton and the energy "
           "per unit rest mass under relativity: give the comparison its own \"E\"";
    QTest::newRow("twin not a flag") << head + R"({"name": "b", "r0": 15, "omfrac": 1, "twin": "yes"}]})"
                                     << "start 2 (\"b\"): \"twin\" must be true or false";
    QTest::newRow("overlay not a flag")
        << head + R"({"name": "b", "r0": 15, "omfrac": 1, "connect": "yes"}]})"
        << "start 2 (\"b\"): \"connect\" must be true or false";

    // Off the equator.
    const auto number = [](double value) {
        std::string text;
        TrajectoryCsv::appendNumber(text, value);
        return QString::fromStdString(text);
    };
    QTest::newRow("p 0") << head + R"({"name": "b", "p": 0}]})"
                         << "start 2 (\"b\"): \"p\" must be a number above 0 and at most 1e+06";
    QTest::newRow("p a text") << head + R"({"name": "b", "p": "12"}]})"
                              << "start 2 (\"b\"): \"p\" must be a number above 0 and at most 1e+06";
    // The range is open at this end: e = 1 would no longer be a bound orbit.
    QTest::newRow("e 1") << head + R"({"name": "b", "p": 12, "e": 1}]})"
                         << "start 2 (\"b\"): \"e\" must be a number from 0 to below 1";
    QTest::newRow("x beyond 1") << head + R"({"name": "b", "p": 12, "x": 1.5}]})"
                                << "start 2 (\"b\"): \"x\" must be a number from -1 to 1";
    QTest::newRow("x and xl") << head + R"({"name": "b", "p": 12, "x": 0.5, "xl": 0.5}]})"
                              << "start 2 (\"b\"): \"x\" and \"xl\" exclude each other: one inclination";
    QTest::newRow("spin beyond 1") << head + R"({"name": "b", "p": 12, "spin": 2}]})"
                                   << "start 2 (\"b\"): \"spin\" must be a number from 0 to 1";
    // All four values are within their own ranges; it is together that they give no stable orbit.
    // separatrix takes spin, e and x in that order, which is not the order of the keys in the
    // text.
    QTest::newRow("inside the separatrix")
        << head + R"({"name": "b", "p": 3.5, "e": 0.2, "x": 0.5, "spin": 0.9}]})"
        << "start 2 (\"b\"): no stable bound orbit at p = 3.5, e = 0.2, x = 0.5 around spin 0.9: the "
           "separatrix is at p = "
               + number(InclinedKerr::separatrix(0.9, 0.2, 0.5));
    // No x can be found for this xl, so the message names the ratio that was asked for, and gives
    // no separatrix. It also shows e = 0, the default, as the text has no "e".
    QTest::newRow("no orbit of that xl") << head + R"({"name": "b", "p": 3.5, "xl": 0.5, "spin": 0.9}]})"
                                         << "start 2 (\"b\"): no stable bound orbit at p = 3.5, e = 0, has "
                                            "L/sqrt(L^2 + Q) = 0.5 around spin 0.9";
    // A key that belongs to the other way of giving a start is refused, not ignored: unlike an
    // unknown key, it shows that the text contradicts itself.
    QTest::newRow("r0 with p") << head + R"({"name": "b", "p": 12, "r0": 12}]})"
                               << "start 2 (\"b\"): \"r0\" does not go with \"p\": a start by its shape is "
                                  "given by \"p\", \"e\" and \"x\"";
    QTest::newRow("p and inclination")
        << head + R"({"name": "b", "p": 12, "inclination": 30}]})"
        << "start 2 (\"b\"): \"p\" and \"inclination\" exclude each other: a start off the equatorial "
           "plane is given by its shape or by a tilted start";
    // The key itself is refused, before its content counts: the message is about "compare" and not
    // about the Newton entry inside it.
    QTest::newRow("compare off the equator")
        << head + R"({"name": "b", "p": 12, "compare": [{"relativity": false}]}]})"
        << "start 2 (\"b\"): \"compare\" does not go with a start off the equatorial plane (\"p\" or "
           "\"inclination\"), which runs in the 3-D Orbit window";
    QTest::newRow("tdiv off the equator")
        << head + R"({"name": "b", "r0": 12, "omfrac": 0.9, "inclination": 30, "tdiv": 1000}]})"
        << "start 2 (\"b\"): \"tdiv\" does not go with a start off the equatorial plane (\"p\" or "
           "\"inclination\"), which runs in the 3-D Orbit window";
    // "relativity": true may still be written for such a start, as startsOffTheEquator does; false
    // is what gets refused.
    QTest::newRow("newton off the equator")
        << head + R"({"name": "b", "p": 12, "relativity": false}]})"
        << "start 2 (\"b\"): \"relativity\" must be true for a start off the equatorial plane: Newton's "
           "orbits keep their plane";
    QTest::newRow("e with inclination")
        << head + R"({"name": "b", "r0": 12, "omfrac": 0.9, "inclination": 30, "e": 0.1}]})"
        << "start 2 (\"b\"): \"e\" does not go with \"inclination\": the start's \"r0\", \"omfrac\" and "
           "\"spin\" give the orbit's shape";
    // A tilted start still needs its "omfrac", because r0, omfrac and spin set the orbit and the
    // inclination only tilts it.
    QTest::newRow("inclination without omfrac") << head + R"({"name": "b", "r0": 12, "inclination": 30}]})"
                                                << "start 2 (\"b\"): \"omfrac\" is missing";
    QTest::newRow("inclination 200")
        << head + R"({"name": "b", "r0": 12, "omfrac": 0.9, "inclination": 200}]})"
        << "start 2 (\"b\"): \"inclination\" must be a number from 0 to 180";
    // The values are allowed one by one, and the refusal comes from InclinedStart, which is asked
    // here with the same r0, omfrac, spin and angle as in the text.
    QTest::newRow("tilted start falls in")
        << head + R"({"name": "b", "r0": 5, "omfrac": 0.6, "spin": 0.9, "inclination": 60}]})"
        << "start 2 (\"b\"): " + QString::fromStdString(InclinedStart::fromStart({5, 0.6, 0.9}, 60).message);
}

void TestLesson::refused()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    // toStdString gives UTF-8, so the names with é reach the reader as two bytes a letter.
    const Result<Lesson> read = readLesson(text.toStdString());
    QVERIFY(!read.ok());
    // The whole message is compared, so a change of wording in the reader has to be made in the
    // table as well.
    QCOMPARE(QString::fromStdString(read.message()), error);
}

QTEST_APPLESS_MAIN(TestLesson)
#include "tst_lesson.moc"
