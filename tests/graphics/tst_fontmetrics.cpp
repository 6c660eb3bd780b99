// The font files' measures against Qt's on this machine: the texts the plot measures (tick labels,
// axis titles, Greek runs, the notes, translated titles) in every face at every size from 1 to 40
// pixels; which faces the family names stand for; what happens without the files; and that the
// desktop's pictures take their measures from the files.
#include "graphics/FontMetrics.h"
#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "gui/Fonts.h"
#include "gui/PixelPainting.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int largestSize = 40;

FontMetrics filesIn(const QString& directory, std::vector<std::string>* reports = nullptr)
{
    return FontMetrics(directory.toStdString(), [reports](const std::string& message) {
        if (reports)
            reports->push_back(message);
    });
}

FontMetrics& shippedFiles()
{
    static FontMetrics metrics = filesIn(QStringLiteral(QUILLON_FONT_DIR));
    return metrics;
}

// Qt's measures of a text state, taken as the desktop takes them: the font it resolves, on a
// picture's image.
QFontMetricsF qtMetrics(const QString& family, int size, bool bold, bool italic)
{
    static const QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetricsF(ResolveFont(family, size, bold, italic), &device);
}

QString shown(const QString& family, const QString& text)
{
    return IsSymbolFont(family) ? SymbolToGreek(text) : text;
}

void addFaceColumns()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
}

struct Style {
    const char* name;
    bool bold;
    bool italic;
};
constexpr Style styles[] = {
    {"", false, false}, {" bold", true, false}, {" italic", false, true}, {" bold italic", true, true}};
} // namespace

class TestFontMetrics : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void widthsAreQts_data();
    void widthsAreQts();
    void heightsAreQts_data();
    void heightsAreQts();
    void textsOutsideTheFacesAreLeftToQt_data();
    void textsOutsideTheFacesAreLeftToQt();
    void sizesAreTakenAsTheFontTakesThem_data();
    void sizesAreTakenAsTheFontTakesThem();
    void missingFilesAreReportedOnceAndMeasureNothing();
    void aFileThatIsNoFontIsReported();
    void symbolRunsTakeTheFirstFaceWithTheGreekLetters();
    void eachFamilyNamesTheFileItIsMeasuredIn_data();
    void eachFamilyNamesTheFileItIsMeasuredIn();
    void picturesMeasureFromTheFiles_data();
    void picturesMeasureFromTheFiles();
    void aFaceQtDrawsOtherwiseIsMeasuredByQt();
};

void TestFontMetrics::initTestCase()
{
    // "System" is the application's font, which the window sets to Helvetica.
    QGuiApplication::setFont(ResolveFont(QStringLiteral("Helvetica"), 12, false, false));
}

void TestFontMetrics::widthsAreQts_data()
{
    addFaceColumns();
    QTest::addColumn<QString>("text");
    struct Text {
        const char* name;
        const char* text;
    };
    // What the plot measures: tick labels, axis titles and the power label's parts, a Greek
    // run's letters, the notes (with the ellipsis a cut note ends in), the overlay labels, a
    // kept orbit's line, titles in German and Spanish, and a whole em, where FreeType's rounding
    // shows (639/64 px at 10 px, not 10).
    const Text texts[] = {{"tick -16", "-16"},
                          {"tick 0.001", "0.001"},
                          {"tick 1e+06", "1e+06"},
                          {"tick -2.5e-05", "-2.5e-05"},
                          {"axis title", "units of GM"},
                          {"axis title's last line", "GM)"},
                          {"power label", "x10"},
                          {"potential's title", "Effective potential for L = 3.873"},
                          {"potential's axis", "V_eff_(r)"},
                          {"Greek letters", "abcdefghijklmnopqrstuvwxyz"},
                          {"Greek capitals", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                          {"note with tau", "Fell to the centre at \u03c4 = 81.621"},
                          {"note cut short", "Step too coarse: the exact orbit turns at r = \u2026"},
                          {"overlay label", "photon orbit retro"},
                          {"kept orbit", "r 15, \u03c9 0.9, a 0, \u2212120 steps/period"},
                          {"German title", "Effektives Potential f\u00fcr L = 3,873"},
                          {"Spanish title", "Potencial efectivo para \u00f1, \u00e1, \u00bfL?"},
                          {"every printable ASCII", " !\"#$%&'()*+,-./0123456789:;<=>?@[\\]^_`{|}~"},
                          {"soft hyphen and joiners, which Qt hides", "a\u00adb\u200dc\u200bd\ufeff"},
                          {"a whole em", "\u2014"},
                          {"nothing", ""}};
    for (const char* family : {"Helvetica", "Times", "Symbol", "System"})
        for (const Style& style : styles)
            for (const Text& t : texts)
                QTest::newRow((QByteArray(family) + style.name + ": " + t.name).constData())
                    << QString::fromLatin1(family) << style.bold << style.italic << QString::fromUtf8(t.text);
}

void TestFontMetrics::widthsAreQts()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    for (int size = 1; size <= largestSize; ++size) {
        const std::optional<double> width =
            shippedFiles().StringWidth(family.toStdString(), size, bold, italic, text.toStdString());
        QVERIFY2(width, qPrintable(QStringLiteral("no width at %1 px").arg(size)));
        const double qt = qtMetrics(family, size, bold, italic).horizontalAdvance(shown(family, text));
        QVERIFY2(*width == qt, qPrintable(QStringLiteral("%1 px: %2, Qt %3").arg(size).arg(*width).arg(qt)));
    }
}

void TestFontMetrics::heightsAreQts_data()
{
    addFaceColumns();
    for (const char* family : {"Helvetica", "Times", "Symbol", "System"})
        for (const Style& style : styles)
            QTest::newRow((QByteArray(family) + style.name).constData())
                << QString::fromLatin1(family) << style.bold << style.italic;
}

void TestFontMetrics::heightsAreQts()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // Among these, Times at 19 px has a Windows ascent of 20.007 px, which Qt takes as 20: the
    // scaled ascent is rounded to 1/64 pixel before it is rounded up.
    for (int size = 1; size <= largestSize; ++size) {
        const std::optional<double> height =
            shippedFiles().TextHeight(family.toStdString(), size, bold, italic);
        QVERIFY2(height, qPrintable(QStringLiteral("no height at %1 px").arg(size)));
        QCOMPARE(*height, qtMetrics(family, size, bold, italic).height());
    }
}

void TestFontMetrics::textsOutsideTheFacesAreLeftToQt_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("utf8");
    // Qt finds these in other faces (or sets tab stops); the files cannot say how wide they are.
    QTest::newRow("a face not among the files") << "Courier" << QByteArray("-16");
    QTest::newRow("a letter the face lacks") << "Helvetica" << QByteArray("\u202f");
    QTest::newRow("beyond the Basic Multilingual Plane") << "Times" << QByteArray("a\U0001F600");
    QTest::newRow("a tab") << "Helvetica" << QByteArray("a\tb");
    QTest::newRow("a broken UTF-8 byte, read as U+FFFD") << "Helvetica" << QByteArray("a\xff");
    QTest::newRow("a lone surrogate's bytes") << "Helvetica" << QByteArray("a\xed\xa0\x80");
}

void TestFontMetrics::textsOutsideTheFacesAreLeftToQt()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, utf8);
    QVERIFY(!shippedFiles().StringWidth(family.toStdString(), 12, false, false, utf8.toStdString()));
    QVERIFY(shippedFiles().StringWidth("Helvetica", 12, false, false, "a"));
}

void TestFontMetrics::sizesAreTakenAsTheFontTakesThem_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("pixels");
    QTest::newRow("no change") << 12.0 << 12;
    QTest::newRow("rounded") << 9.5 << 10;
    QTest::newRow("below one") << 0.2 << 1;
    QTest::newRow("negative") << -5.0 << 1;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1;
    QTest::newRow("beyond 1000") << 1e9 << 1000;
}

void TestFontMetrics::sizesAreTakenAsTheFontTakesThem()
{
    QFETCH(double, size);
    QFETCH(int, pixels);
    QCOMPARE(PixelSizeOf(size), pixels);
    QCOMPARE(ResolveFont(QStringLiteral("Helvetica"), size, false, false).pixelSize(), pixels);
    QCOMPARE(shippedFiles().StringWidth("Helvetica", size, false, false, "-16"),
             shippedFiles().StringWidth("Helvetica", pixels, false, false, "-16"));
}

void TestFontMetrics::missingFilesAreReportedOnceAndMeasureNothing()
{
    std::vector<std::string> reports;
    FontMetrics metrics = filesIn(QStringLiteral("/nonexistent"), &reports);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!metrics.StringWidth("Helvetica", 10, false, false, "-16"));
        QVERIFY(!metrics.TextHeight("Helvetica", 10, false, false));
    }
    QCOMPARE(reports.size(), std::size_t(1));
    QVERIFY2(reports[0].find("/nonexistent/NimbusSans-Regular.otf") != std::string::npos, reports[0].c_str());
    QVERIFY(metrics.Face("Times", false, false) == nullptr);
    QCOMPARE(reports.size(), std::size_t(2));
}

void TestFontMetrics::aFileThatIsNoFontIsReported()
{
    QTemporaryDir directory;
    QFile file(directory.filePath(QStringLiteral("NimbusSans-Bold.otf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("OTTO but nothing else");
    file.close();
    std::vector<std::string> reports;
    FontMetrics metrics = filesIn(directory.path(), &reports);
    QVERIFY(!metrics.StringWidth("helvetica", 10, true, false, "-16"));
    QCOMPARE(reports.size(), std::size_t(1));
    QVERIFY2(reports[0].find("no usable font") != std::string::npos, reports[0].c_str());
}

void TestFontMetrics::symbolRunsTakeTheFirstFaceWithTheGreekLetters()
{
    // Standard Symbols PS has its Greek letters at Latin codes only, so Nimbus Roman serves, with
    // or without the symbol font's file beside it.
    QTemporaryDir withoutSymbols;
    QVERIFY(QFile::copy(QStringLiteral(QUILLON_FONT_DIR "/NimbusRoman-Italic.otf"),
                        withoutSymbols.filePath(QStringLiteral("NimbusRoman-Italic.otf"))));
    QVERIFY(QFile::copy(QStringLiteral(QUILLON_FONT_DIR "/NimbusRoman-Regular.otf"),
                        withoutSymbols.filePath(QStringLiteral("NimbusRoman-Regular.otf"))));
    FontMetrics alone = filesIn(withoutSymbols.path());
    for (FontMetrics* metrics : {&shippedFiles(), &alone}) {
        QVERIFY(metrics->Face("Symbol", false, true) != nullptr);
        QCOMPARE(metrics->Face("Symbol", false, true)->HeadTable(),
                 metrics->Face("Times", false, true)->HeadTable());
        QCOMPARE(metrics->StringWidth("Symbol", 12, false, true, "w"),
                 metrics->StringWidth("Times", 12, false, true, "\u03c9"));
    }
}

void TestFontMetrics::eachFamilyNamesTheFileItIsMeasuredIn_data()
{
    addFaceColumns();
    QTest::addColumn<QString>("file");
    QTest::newRow("no name") << QString() << false << false << QStringLiteral("NimbusSans-Regular.otf");
    QTest::newRow("System bold") << QStringLiteral("System") << true << false
                                 << QStringLiteral("NimbusSans-Bold.otf");
    QTest::newRow("helvetica italic")
        << QStringLiteral("helvetica") << false << true << QStringLiteral("NimbusSans-Italic.otf");
    QTest::newRow("Times bold italic")
        << QStringLiteral("Times") << true << true << QStringLiteral("NimbusRoman-BoldItalic.otf");
    // The shipped symbol font lacks the Greek letters at their own codes: Times' face serves.
    QTest::newRow("Symbol italic") << QStringLiteral("Symbol") << false << true
                                   << QStringLiteral("NimbusRoman-Italic.otf");
    QTest::newRow("unknown") << QStringLiteral("Courier") << false << false << QString();
}

// The file named is the one whose face measures the text, so that what draws from it matches.
void TestFontMetrics::eachFamilyNamesTheFileItIsMeasuredIn()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, file);
    const std::optional<std::string> named = shippedFiles().FileOf(family.toStdString(), bold, italic);
    QCOMPARE(named.has_value(), !file.isEmpty());
    if (!named)
        return;
    QCOMPARE(QString::fromStdString(*named), file);
    const Result<FontFace> read = FontFace::Read(QUILLON_FONT_DIR "/" + *named);
    QVERIFY(read.ok());
    QCOMPARE(read.value().HeadTable(), shippedFiles().Face(family.toStdString(), bold, italic)->HeadTable());
}

void TestFontMetrics::picturesMeasureFromTheFiles_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2 (Larger Plot Text)") << 2.0;
}

void TestFontMetrics::picturesMeasureFromTheFiles()
{
    QFETCH(double, ratio);
    Picture picture(100, 50, ratio, PaintPixels);
    Graphics& g = *picture.graphics();
    g.TextFont = "Symbol";
    g.TextSize = 10;
    g.Italic = true;
    QCOMPARE(std::optional(g.StringWidth("Dt")), shippedFiles().StringWidth("Symbol", 10, false, true, "Dt"));
    QCOMPARE(std::optional(g.TextHeight()), shippedFiles().TextHeight("Symbol", 10, false, true));
    // Where the files do not serve, Qt's own measure holds.
    g.TextFont = "Courier";
    QCOMPARE(g.StringWidth("-16"),
             qtMetrics(QStringLiteral("Courier"), 10, false, true).horizontalAdvance("-16"));
}

void TestFontMetrics::aFaceQtDrawsOtherwiseIsMeasuredByQt()
{
    // With DejaVu Sans as the application's font, Qt draws "System" in a face the files do not
    // hold, and kerns it: its own measure holds, and it says so once.
    const QFont before = QGuiApplication::font();
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    Picture picture(100, 50, 1, PaintPixels);
    Graphics& g = *picture.graphics();
    g.TextFont = "System";
    g.TextSize = 20;
    const QString text = QStringLiteral("AV To");
    QTest::ignoreMessage(QtWarningMsg,
                         "Qt draws System in another face than the font file's. Qt measures its text "
                         "instead.");
    const double width = g.StringWidth(text.toStdString());
    QCOMPARE(g.StringWidth(text.toStdString()), width);
    QGuiApplication::setFont(before);
    QCOMPARE(width, qtMetrics(QStringLiteral("DejaVu Sans"), 20, false, false).horizontalAdvance(text));
    QVERIFY(std::optional(width)
            != shippedFiles().StringWidth("System", 20, false, false, text.toStdString()));
}

QTEST_MAIN(TestFontMetrics)
#include "tst_fontmetrics.moc"
