/*
 * Tests how the trace tool's command line becomes a TraceOptions, or a one-line message when it is
 * refused. Most tests are table-driven: a data function fills rows of arguments with the expected
 * result, and its partner runs once per row, parses the arguments and compares. Accepted rows sit
 * on the limits and rejected rows just past them, so the two kinds of table together fix each
 * range and must be changed together. The tests share no state. The last two go past the QString
 * helper and hand over raw bytes, because a file name must survive without being decoded.
 */
#include "TraceArguments.h"

#include "io/Lesson.h"
#include "tools/TraceCommandLine.h"
#include "tools/TraceOptions.h"

#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <string>
#include <vector>

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name without the suffix. Renaming one of a pair breaks the link, and QFETCH
// then finds no data. Q_OBJECT in a .cpp file is also why the generated .moc has to be included at
// the end.
class TestTraceOptions : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void imageAccepted_data();
    void imageAccepted();
    void animationAccepted_data();
    void animationAccepted();
    void helpWins();
    void nudgesAccepted();
    void startByConstants();
    void namesPassAsBytes_data();
    void namesPassAsBytes();
    void lessonNamedInBytes();
};

// The values in a row must match the columns in number, order and exact type, since Qt Test does
// not convert them. That is why the counts are written with ll: a plain 100 is an int and would
// not fit a qint64 column.
void TestTraceOptions::accepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("spin");
    QTest::addColumn<bool>("newton");
    QTest::addColumn<qint64>("tdiv");
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("orbits"); // -1: none

    QTest::newRow("defaults") << QStringList() << 15.0 << 0.0 << 0.0 << false << 100ll << 100ll << -1ll;
    // The -0.25 after --omfrac has to be taken as that option's value, although it begins with a
    // dash like an option.
    QTest::newRow("every value") << QStringList{"--r0", "5",      "--omfrac", "-0.25",   "--spin",
                                                "0.9",  "--tdiv", "1000",     "--steps", "7"}
                                 << 5.0 << -0.25 << 0.9 << false << 1000ll << 7ll << -1ll;
    // Both ends of a range are allowed. The partners one step outside are in rejected_data(), such
    // as 10000001 for --tdiv and 1.0000001 for --omfrac.
    QTest::newRow("upper ends") << QStringList{"--omfrac", "1",        "--spin",  "1",
                                               "--tdiv",   "10000000", "--steps", "100000000"}
                                << 15.0 << 1.0 << 1.0 << false << 10000000ll << 100000000ll << -1ll;
    QTest::newRow("lower ends") << QStringList{"--omfrac", "-1", "--spin", "0", "--tdiv", "1", "--steps", "0"}
                                << 15.0 << -1.0 << 0.0 << false << 1ll << 0ll << -1ll;
    // The cube of the radius has to stay an ordinary double: 1e-75 gives 1e-225 and 1e75 gives
    // 1e225, both well inside the range of about 2.2e-308 to 1.8e308.
    QTest::newRow("smallest radius") << QStringList{"--r0", "1e-75"} << 1e-75 << 0.0 << 0.0 << false << 100ll
                                     << 100ll << -1ll;
    QTest::newRow("largest radius") << QStringList{"--r0", "1e75"} << 1e75 << 0.0 << 0.0 << false << 100ll
                                    << 100ll << -1ll;
    // Giving --orbits leaves steps at its default of 100, so code that reads the options has to
    // look at orbits first to know which of the two counts.
    QTest::newRow("orbits") << QStringList{"--orbits", "1000"} << 15.0 << 0.0 << 0.0 << false << 100ll
                            << 100ll << 1000ll;
    // An explicit spin of 0 goes with --newton, while 0.5 is refused in rejected_data(). The clash
    // depends on the value of the spin, not on the option being present.
    QTest::newRow("newton without spin")
        << QStringList{"--newton", "--spin", "0"} << 15.0 << 0.0 << 0.0 << true << 100ll << 100ll << -1ll;
    QTest::newRow("later value wins")
        << QStringList{"--r0", "5", "--r0", "1.5e1"} << 15.0 << 0.0 << 0.0 << false << 100ll << 100ll << -1ll;
}

// QVERIFY2 leaves the function when it fails, so value() is reached only for a successful result.
// QTEST compares with the named column of the current row, and needs the same type there, hence
// the casts to qint64.
void TestTraceOptions::accepted()
{
    QFETCH(QStringList, arguments);
    const Result<ParsedArguments> read = parse(arguments);
    QVERIFY2(read.ok(), read.message().c_str());
    const ParsedArguments& parsed = read.value();
    QCOMPARE(parsed.outcome, ParsedArguments::Outcome::Run);
    const TraceOptions& options = parsed.options;
    QTEST(options.start.r0, "r0");
    QTEST(options.start.omFrac, "omFrac");
    QTEST(options.start.spin, "spin");
    QTEST(options.start.newton, "newton");
    QTEST(qint64(options.start.tdiv), "tdiv");
    QTEST(qint64(options.steps), "steps");
    // An absent orbits becomes -1, the table's mark for none. The mark cannot hide a real count as
    // long as negative counts are refused.
    QTEST(qint64(options.orbits.value_or(-1)), "orbits");
}

// The second column is a piece of text that the message must contain. Where it is only an option
// name, the wording is free; where it is a phrase, the row also fixes the reason, so that a
// refusal for some other cause does not pass.
void TestTraceOptions::rejected_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // what the message must name

    QTest::newRow("unknown option") << QStringList{"--radius", "5"} << "--radius";
    QTest::newRow("bare value") << QStringList{"15"} << "15";
    QTest::newRow("missing value") << QStringList{"--steps"} << "--steps";
    QTest::newRow("empty value") << QStringList{"--r0", ""} << "--r0";
    QTest::newRow("trailing text") << QStringList{"--r0", "5x"} << "--r0";
    QTest::newRow("negative infinity") << QStringList{"--r0", "-inf"} << "--r0";
    // 1e400 is beyond the largest double, about 1.8e308, so the text is a well-formed number that
    // still has no finite value.
    QTest::newRow("overflowing") << QStringList{"--r0", "1e400"} << "--r0";
    // r0³ would overflow, or underflow into digits lost, inside the start.
    QTest::newRow("cube overflows") << QStringList{"--r0", "1e200"} << "from 1e-75 to 1e75";
    QTest::newRow("cube underflows") << QStringList{"--r0", "1e-200"} << "from 1e-75 to 1e75";
    QTest::newRow("omfrac above 1") << QStringList{"--omfrac", "1.0000001"} << "--omfrac";
    QTest::newRow("omfrac nan") << QStringList{"--omfrac", "nan"} << "--omfrac";
    QTest::newRow("negative spin") << QStringList{"--spin", "-0.01"} << "--spin";
    QTest::newRow("tdiv above bound") << QStringList{"--tdiv", "10000001"} << "--tdiv";
    // Whole-number options take plain digits only, unlike --r0, which accepts 1.5e1.
    QTest::newRow("tdiv in exponent form") << QStringList{"--tdiv", "1e3"} << "--tdiv";
    QTest::newRow("negative steps") << QStringList{"--steps", "-1"} << "--steps";
    QTest::newRow("orbits above bound") << QStringList{"--orbits", "1001"} << "--orbits";
    QTest::newRow("spin with newton") << QStringList{"--spin", "0.5", "--newton"} << "--newton";
    QTest::newRow("steps and orbits") << QStringList{"--orbits", "1", "--steps", "5"} << "--orbits";
    QTest::newRow("image of unknown kind")
        << QStringList{"--image", "orbit.gif"} << "--image wants a file name ending in .png, .svg or .pdf";
    QTest::newRow("image without suffix") << QStringList{"--image", "orbit"} << "--image";
    QTest::newRow("image named only by suffix") << QStringList{"--image", ".png"} << "--image";
    QTest::newRow("image missing") << QStringList{"--image"} << "--image needs a value";
    QTest::newRow("size without x") << QStringList{"--image", "o.png", "--size", "670"}
                                    << "--size wants WIDTHxHEIGHT";
    QTest::newRow("size with X") << QStringList{"--image", "o.png", "--size", "670X670"} << "--size";
    QTest::newRow("size zero") << QStringList{"--image", "o.png", "--size", "0x670"} << "--size";
    QTest::newRow("size negative") << QStringList{"--image", "o.png", "--size", "670x-1"} << "--size";
    QTest::newRow("size above bound") << QStringList{"--image", "o.pdf", "--size", "10001x10"} << "--size";
    QTest::newRow("size of three") << QStringList{"--image", "o.png", "--size", "1x2x3"} << "--size";
    QTest::newRow("scale 0") << QStringList{"--image", "o.png", "--scale", "0"} << "--scale";
    QTest::newRow("scale 9") << QStringList{"--image", "o.png", "--scale", "9"} << "--scale";
    QTest::newRow("scale of an SVG") << QStringList{"--image", "o.svg", "--scale", "2"}
                                     << "--scale is for PNG";
    // Scale 1 would change nothing, yet it is refused for a PDF: here the presence of the option
    // counts, not its value. It also comes before --image, so the format is not yet known when it
    // is read.
    QTest::newRow("scale 1 of a PDF")
        << QStringList{"--scale", "1", "--image", "o.pdf"} << "--scale is for PNG";
    // The bound is on the scaled side: 8193 times 2 is 16386, over 16384. The size alone is
    // allowed, as is the scale alone.
    QTest::newRow("PNG over its bound")
        << QStringList{"--image", "o.png", "--size", "8193x10", "--scale", "2"}
        << "--scale 2 makes a PNG over 16384";
    QTest::newRow("overlay without image") << QStringList{"--connect"} << "--connect needs --image";
    // Both options lack a picture; the message has to name --scale, which stands first on the
    // command line.
    QTest::newRow("first picture option named")
        << QStringList{"--scale", "2", "--size", "9x9"} << "--scale needs --image";
    // 1922 is even and the height is exactly at its limit, so only the width can be the cause.
    QTest::newRow("animation wider than full HD") << QStringList{"--animate", "o.mp4", "--size", "1922x1080"}
                                                  << "--size 1922x1080 is more than 1920x1080";
    // The limits belong to width and height separately. Turned on its side, full HD has the same
    // number of pixels but is 1920 high, over 1080.
    QTest::newRow("animation taller than full HD")
        << QStringList{"--animate", "o.gif", "--size", "1080x1920"} << "more than 1920x1080";
    QTest::newRow("animation of an odd width")
        << QStringList{"--animate", "o.webm", "--size", "641x480"} << "even width and height";
    // 198 is even, so the rule on even sides is met and the minimum of 200 has to catch it.
    QTest::newRow("animation too small for the plot")
        << QStringList{"--animate", "o.mp4", "--size", "198x400"} << "less than 200 pixels a side";
    // 25 lies between the allowed 24 and 30, which shows that the rates are a fixed set and not a
    // range.
    QTest::newRow("fps 25") << QStringList{"--animate", "o.mp4", "--fps", "25"} << "--fps wants 24, 30 or 60";
    QTest::newRow("steps per frame 0")
        << QStringList{"--animate", "o.mp4", "--steps-per-frame", "0"} << "--steps-per-frame";
    QTest::newRow("steps per frame above bound")
        << QStringList{"--animate", "o.mp4", "--steps-per-frame", "1000001"} << "--steps-per-frame";
    QTest::newRow("tail negative") << QStringList{"--animate", "o.mp4", "--tail", "-1"} << "--tail";
    QTest::newRow("tail without animation") << QStringList{"--tail", "10"} << "--tail needs --animate";
    QTest::newRow("nudge without colon") << QStringList{"--nudge", "100"} << "--nudge wants STEP:DV";
    QTest::newRow("nudge of 0") << QStringList{"--nudge", "10:0"} << "--nudge";
    QTest::newRow("nudge above 1") << QStringList{"--nudge", "10:1.5"} << "--nudge";
    QTest::newRow("nudge at a negative step") << QStringList{"--nudge", "-1:0.01"} << "--nudge";
    QTest::newRow("nudge at a fractional step") << QStringList{"--nudge", "1.5:0.01"} << "--nudge";
    QTest::newRow("nudge nan") << QStringList{"--nudge", "10:nan"} << "--nudge";
    QTest::newRow("nudge empty fraction") << QStringList{"--nudge", "10:"} << "--nudge";
    // The last step itself may still be nudged: nudgesAccepted() takes 50 with --steps 50, and 51
    // is the first one refused.
    QTest::newRow("nudge after the last step")
        << QStringList{"--steps", "50", "--nudge", "51:0.01"} << "--steps";
    QTest::newRow("nudge with light")
        << QStringList{"--light", "--b", "5", "--nudge", "1:0.01"} << "--nudge is for orbits";
    QTest::newRow("tolerance without exact")
        << QStringList{"--tolerance", "1e-9"} << "--tolerance needs --exact";
    // 1e-16 is finer than the spacing of doubles just above 1, about 2.2e-16.
    QTest::newRow("tolerance too fine") << QStringList{"--exact", "--tolerance", "1e-16"} << "--tolerance";
    QTest::newRow("tolerance nan") << QStringList{"--exact", "--tolerance", "nan"} << "--tolerance";
    QTest::newRow("exact with a summary") << QStringList{"--exact", "--summary"} << "--exact";
    QTest::newRow("exact with turns") << QStringList{"--exact", "--orbits", "2"} << "--exact";
    QTest::newRow("exact with a nudge") << QStringList{"--exact", "--nudge", "1:0.1"} << "--exact";
    QTest::newRow("energy alone") << QStringList{"--E", "0.97"} << "--E needs --L";
    QTest::newRow("L and omfrac") << QStringList{"--omfrac", "0.5", "--L", "4"} << "--L and --omfrac exclude";
    QTest::newRow("L nan") << QStringList{"--L", "nan"} << "--L";
    QTest::newRow("L beyond its range") << QStringList{"--L", "1e76"} << "--L";
    QTest::newRow("E with light") << QStringList{"--light", "--b", "6", "--L", "4"} << "--L is for orbits";
    QTest::newRow("L off the equator") << QStringList{"--p", "10", "--L", "4"} << "--L does not go with --p";
    // The message has to be about the two options, not about trouble with reading x.quillon.
    QTest::newRow("L and a lesson") << QStringList{"--lesson", "x.quillon", "--start", "1", "--L", "4"}
                                    << "--L and --lesson exclude";
}

// The start by L (and E) goes into the start as given; --E belongs to it, --e to an inclined orbit.
void TestTraceOptions::startByConstants()
{
    const Result<ParsedArguments> parsed = parse({"--r0", "20", "--L", "-4.5", "--E", "1", "--spin", "0.5"});
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    // An empty optional differs from one that holds a number, so this fails both when the value is
    // lost and when it is changed.
    QCOMPARE(parsed->options.start.L, std::optional<double>(-4.5));
    QCOMPARE(parsed->options.start.E, std::optional<double>(1.0));
    const Result<ParsedArguments> inclined = parse({"--p", "10", "--e", "0.5", "--spin", "0.5"});
    QVERIFY2(inclined.ok(), inclined.message().c_str());
    // The option names differ only in case, so this catches a reader that ignores case and puts
    // the 0.5 of --e into start.E.
    QVERIFY(!inclined->options.start.E);
}

void TestTraceOptions::nudgesAccepted()
{
    // --steps stands between the nudges, so the limit has to apply to those before it as well as
    // after it. Steps 0 and 50 are the two ends of the allowed range, and the fractions show that
    // a negative one and exactly 1 are taken.
    const Result<ParsedArguments> parsed =
        parse({"--nudge", "3:-0.5", "--steps", "50", "--nudge", "50:1", "--nudge", "0:0.01"});
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    QCOMPARE(parsed->outcome, ParsedArguments::Outcome::Run);
    // The nudges keep the order of the command line, 3, 50, 0; they are neither sorted by step nor
    // replaced by the last one given.
    QCOMPARE(parsed->options.nudges, (std::vector<Nudge>{{3, -0.5}, {50, 1}, {0, 0.01}}));
    // With --orbits the last step is not known in advance: a late nudge is reported when the run ends.
    const Result<ParsedArguments> late = parse({"--orbits", "1", "--nudge", "100000000:0.01"});
    // The default of 100 steps must not act as a limit here, although steps still holds it when
    // --orbits is given.
    QVERIFY2(late.ok(), late.message().c_str());
    QCOMPARE(late->outcome, ParsedArguments::Outcome::Run);
}

// The test first makes sure that parsing failed, then reads the message. A failed comparison
// prints the actual message, which shows whether the wrong rule fired or only the wording changed.
void TestTraceOptions::rejected()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Result<ParsedArguments> parsed = parse(arguments);
    QVERIFY(!parsed.ok());
    const QString error = QString::fromStdString(parsed.message());
    QVERIFY2(error.contains(named), qPrintable(error));
    // The message has to fit on one line, whatever the arguments were.
    QVERIFY(!error.contains('\n'));
}

void TestTraceOptions::imageAccepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path"); // empty: no picture
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("overlays"); // h, o, c for horizon, special orbits, connect

    // Formats are stored in the table as int, and imageAccepted() casts the parsed format the same
    // way, so ImageFormat need not be known to Qt's type system.
    const int png = int(ImageFormat::Png);
    const int svg = int(ImageFormat::Svg);
    const int pdf = int(ImageFormat::Pdf);
    // Without a picture the other fields still hold usable defaults, 670x670 at scale 1; only the
    // empty path says that nothing is to be written.
    QTest::newRow("no picture") << QStringList() << "" << png << QSize(670, 670) << 1 << "";
    QTest::newRow("PNG at the window's size")
        << QStringList{"--image", "a.png"} << "a.png" << png << QSize(670, 670) << 1 << "";
    // The suffix is matched without regard to case, but the path is kept as typed.
    QTest::newRow("suffix in capitals")
        << QStringList{"--image", "dir/A.PNG"} << "dir/A.PNG" << png << QSize(670, 670) << 1 << "";
    QTest::newRow("SVG") << QStringList{"--image", "b.svg"} << "b.svg" << svg << QSize(670, 670) << 1 << "";
    QTest::newRow("PDF, sized first") << QStringList{"--size", "300x200", "--image", "c.Pdf"} << "c.Pdf"
                                      << pdf << QSize(300, 200) << 1 << "";
    // A side may run from 1 to 10000. Scale 1 is allowed here because the picture is a PNG.
    QTest::newRow("largest") << QStringList{"--image", "d.png", "--size", "10000x1", "--scale", "1"}
                             << "d.png" << png << QSize(10000, 1) << 1 << "";
    // 2048 times 8 is exactly 16384, the largest scaled side allowed.
    QTest::newRow("PNG at its bound") << QStringList{"--image", "d.png", "--size", "2048x100", "--scale", "8"}
                                      << "d.png" << png << QSize(2048, 100) << 8 << "";
    QTest::newRow("every overlay") << QStringList{"--connect", "--show-orbits", "--show-horizon", "--image",
                                                  "e.png"}
                                   << "e.png" << png << QSize(670, 670) << 1 << "hoc";
    // The scale is judged against the last picture named. Checked against f.svg, it would be
    // refused.
    QTest::newRow("later picture wins") << QStringList{"--image", "f.svg", "--image", "g.png", "--scale", "2"}
                                        << "g.png" << png << QSize(670, 670) << 2 << "";
}

void TestTraceOptions::imageAccepted()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, overlays);
    const Result<ParsedArguments> parsed = parse(arguments);
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    QCOMPARE(parsed->outcome, ParsedArguments::Outcome::Run);
    const ImageOptions& image = parsed->options.image;
    QTEST(QString::fromStdString(image.path), "path");
    QCOMPARE(image.wanted(), !image.path.empty());
    QTEST(int(image.format), "format");
    QTEST(QSize(image.width, image.height), "size");
    QTEST(image.scale, "scale");
    // Each letter is checked in both directions, so an overlay that switches itself on fails the
    // rows with an empty string. The order of the letters does not matter.
    QCOMPARE(image.horizon, overlays.contains('h'));
    QCOMPARE(image.specialOrbits, overlays.contains('o'));
    QCOMPARE(image.connect, overlays.contains('c'));
}

// No row names an --image, yet a size is expected in each: an animation takes its frame size from
// the width and height in the image options.
void TestTraceOptions::animationAccepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fps");
    QTest::addColumn<qint64>("stepsPerFrame");
    QTest::addColumn<qint64>("tail");

    QTest::newRow("defaults") << QStringList{"--animate", "a.mp4"} << QSize(670, 670) << 30 << 1ll << 0ll;
    // All the upper limits are met at once, and the suffix is in capitals. A million steps per
    // frame passes although the run has only its default 100 steps, so the two are not checked
    // against each other.
    QTest::newRow("full HD at its bounds")
        << QStringList{"--animate",         "a.GIF",   "--size", "1920x1080", "--fps", "60",
                       "--steps-per-frame", "1000000", "--tail", "100000000"}
        << QSize(1920, 1080) << 60 << 1000000ll << 100000000ll;
    QTest::newRow("smallest") << QStringList{"--size", "200x200", "--fps", "24", "--animate", "a.webm"}
                              << QSize(200, 200) << 24 << 1ll << 0ll;
}

void TestTraceOptions::animationAccepted()
{
    QFETCH(QStringList, arguments);
    const Result<ParsedArguments> parsed = parse(arguments);
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    const TraceOptions& options = parsed->options;
    QVERIFY(options.animation.wanted());
    QTEST(QSize(options.image.width, options.image.height), "size");
    QTEST(options.animation.fps, "fps");
    QTEST(qint64(options.animation.stepsPerFrame), "stepsPerFrame");
    QTEST(qint64(options.animation.tail), "tail");
}

// Help is an outcome of a successful parse, not an error, and it replaces Run even when other
// options came before it.
void TestTraceOptions::helpWins()
{
    QCOMPARE(parse({"--r0", "5", "--help"}).value().outcome, ParsedArguments::Outcome::Help);
    QVERIFY(QString::fromStdString(traceUsage()).startsWith("Usage: quillon-trace"));
}

// This main() creates no application object, so the parsing under test has to work without one.
QTEST_APPLESS_MAIN(TestTraceOptions)
// A file name need not be UTF-8: through Qt's syntax and the tool's checks it stays the bytes
// given, in either spelling, so that the file written is the one named.
void TestTraceOptions::namesPassAsBytes_data()
{
    // The columns hold bytes because a QString would have to decode them, and a lone 0xe9 is not
    // valid UTF-8 and would not come back unchanged.
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("path");
    // A hex escape takes in all the hex digits that follow it. These literals work because the
    // next character, such as the dot here, is not one; a name like "caf\xe9e" would need to be
    // split into two literals.
    QTest::newRow("Latin-1") << QByteArrayList{"--image", "caf\xe9.png"} << QByteArray("caf\xe9.png");
    QTest::newRow("written onto the option")
        << QByteArrayList{"--image=caf\xe9.svg"} << QByteArray("caf\xe9.svg");
    QTest::newRow("Latin-1 folder") << QByteArrayList{"--steps", "5", "--image", "d\xe9j\xe0/o.pdf"}
                                    << QByteArray("d\xe9j\xe0/o.pdf");
    QTest::newRow("UTF-8 stays UTF-8")
        << QByteArrayList{"--image", "caf\xc3\xa9.png"} << QByteArray("caf\xc3\xa9.png");
}

void TestTraceOptions::namesPassAsBytes()
{
    QFETCH(QByteArrayList, arguments);
    // The views only point into the byte arrays, so arguments has to outlive the parse. The call
    // goes straight to readTraceCommandLine(), since parse() is given QString arguments elsewhere
    // and could not carry these bytes.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const Result<ParsedArguments> parsed = readTraceCommandLine(views);
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    QTEST(QByteArray::fromStdString(parsed->options.image.path), "path");
}

// Writes a lesson to a file whose name holds a Latin-1 byte, then starts from it by that name. The
// byte has to reach the opening of the file intact, not just the stored options.
void TestTraceOptions::lessonNamedInBytes()
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/le\xe7on.quillon";
    Lesson lesson;
    lesson.starts.push_back({});
    lesson.starts.back().name = "Circle";
    // 1 differs from the default of 0, so the final comparison can only pass if the start really
    // came from the lesson.
    lesson.starts.back().start.omFrac = 1;
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the file before it is read below. A named stream would have to be closed first.
    std::ofstream(path) << writeLesson(lesson);
    const Result<ParsedArguments> parsed = readTraceCommandLine({"--lesson", path, "--start", "Circle"});
    // The removal stands before the checks because a failed QVERIFY2 returns at once and would
    // leave the file behind.
    std::remove(path.c_str()); // Qt's listing of the folder cannot name it to remove it
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    QCOMPARE(parsed->options.start.omFrac, 1.0);
}

#include "tst_traceoptions.moc"
