// Text on a Picture: font families through fontconfig, pixel sizes, Greek for "Symbol" runs,
// antialiased text beside aliased shapes.
#include "PixelArt.h"
#include "gui/PixelPainting.h"

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "gui/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QtTest>
#include <limits>

namespace {
// Draws one text on a fresh picture, so that two results can be compared pixel by pixel. The font
// size and position are the same for each call unless a size is given.
QImage textPicture(const QString& font, const QString& text, double size = 40)
{
    Picture picture(120, 60, 1, PaintPixels);
    Graphics& g = *picture.graphics();
    g.TextFont = font.toStdString();
    g.TextSize = size;
    g.DrawString(text.toStdString(), 10, 45);
    // copy() gives the image its own pixels, because the picture ends with this function.
    return ImageOf(picture).copy();
}

int greyPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The comparison adds 1 for each pixel that is neither pure white nor pure black. In a
            // black-on-white drawing such pixels are the mark of antialiasing.
            count += p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0);
        }
    return count;
}
} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void familiesResolveToInstalledFaces_data();
    void familiesResolveToInstalledFaces();
    void symbolFaceHasTheGreekLetters();
    void pixelSizeIsClamped_data();
    void pixelSizeIsClamped();
    void symbolLettersBecomeGreek_data();
    void symbolLettersBecomeGreek();
    void symbolRunDrawsTheGreekLetter();
    void symbolRunMeasuresAsItsGreekText();
    void textSizeCountsPixels();
    void textIsAntialiasedAndShapesAreNot();
    void savesAPictureOfTheFaces();
};

void TestFonts::familiesResolveToInstalledFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    // The metric-compatible URW faces of fonts-urw-base35 stand in for the classic ones.
    QTest::newRow("Helvetica") << "Helvetica"
                               << "Nimbus Sans";
    QTest::newRow("Times") << "Times"
                           << "Nimbus Roman";
    // The expected face is asked of the running application, since it differs between systems.
    QTest::newRow("System is the application's font")
        << "System" << QFontInfo(QGuiApplication::font()).family();
    QTest::newRow("no name is the application's font") << "" << QFontInfo(QGuiApplication::font()).family();
}

void TestFonts::familiesResolveToInstalledFaces()
{
    QFETCH(QString, name);
    QFETCH(QString, face);
    // QFontInfo names the face that was really matched, whereas the font itself would only repeat
    // the family asked for. Comparing the start of the name also accepts a longer variant of it.
    const QString family = QFontInfo(ResolveFont(name, 12, false, false)).family();
    QVERIFY2(family.startsWith(face), qPrintable(family));
}

void TestFonts::symbolFaceHasTheGreekLetters()
{
    // QRawFont stands for one physical face, so a letter that Qt would borrow from another font
    // counts as missing.
    const QRawFont raw = QRawFont::fromFont(ResolveFont(QStringLiteral("Symbol"), 12, false, false));
    const QString greek =
        SymbolToGreek(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // All 52 letters are checked, because a single gap would show only in a label that happens to
    // use it.
    for (const QChar c : greek)
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
}

// Sizes end up as whole pixels from 1 to 1000. The rows for NaN and the infinities matter because
// converting those to int is undefined, so the limits have to apply before the conversion.
void TestFonts::pixelSizeIsClamped_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("pixels");
    QTest::newRow("ordinary") << 10.0 << 10;
    QTest::newRow("rounded to whole pixels") << 12.4 << 12;
    QTest::newRow("zero") << 0.0 << 1;
    QTest::newRow("negative") << -5.0 << 1;
    QTest::newRow("huge") << 1e6 << 1000;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 1000;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 1;
}

void TestFonts::pixelSizeIsClamped()
{
    QFETCH(double, size);
    QFETCH(int, pixels);
    // pixelSize() is -1 for a font whose size was set in points, so this also shows that the size
    // is set in pixels.
    QCOMPARE(ResolveFont(QStringLiteral("Helvetica"), size, false, false).pixelSize(), pixels);
}

void TestFonts::symbolLettersBecomeGreek_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("greek");
    // The letters follow the Symbol font's layout and not the order of the Greek alphabet: c is
    // chi, not gamma.
    QTest::newRow("a b c") << "abc"
                           << "αβχ";
    QTest::newRow("the letters that are not plain Greek") << "jJvV"
                                                          << "ϕϑϖς";
    // The expected text holds the Greek capitals Alpha and Zeta, which only look like A and Z;
    // typing Latin letters here would break the row.
    QTest::newRow("first and last capitals") << "AZ"
                                             << "ΑΖ";
    // Only w and t change; everything that is not a letter has to survive, so numbers can stand in
    // a Symbol run.
    QTest::newRow("digits, spaces and signs stay") << "w = 2.5 + t!"
                                                   << "ω = 2.5 + τ!";
    QTest::newRow("no change") << ""
                               << "";
}

void TestFonts::symbolLettersBecomeGreek()
{
    QFETCH(QString, text);
    QFETCH(QString, greek);
    QCOMPARE(SymbolToGreek(text), greek);
}

void TestFonts::symbolRunDrawsTheGreekLetter()
{
    const QString greekFace = ResolveFont(QStringLiteral("Symbol"), 40, false, false).family();
    const QImage symbolA = textPicture(QStringLiteral("Symbol"), QStringLiteral("a"));
    // Equal pictures mean that the letter and the face are both right: Symbol's "a" is the alpha
    // of the resolved face.
    QCOMPARE(symbolA, textPicture(greekFace, QStringLiteral("α")));
    QVERIFY(symbolA != textPicture(QStringLiteral("Helvetica"), QStringLiteral("a")));
    // The Latin "a" of the same face must look different; otherwise a run that changed only the
    // font and not the letter would pass.
    QVERIFY(symbolA != textPicture(greekFace, QStringLiteral("a")));
}

void TestFonts::symbolRunMeasuresAsItsGreekText()
{
    Picture picture(10, 10, 1, PaintPixels);
    Graphics& g = *picture.graphics();
    g.TextSize = 20;
    g.TextFont = ResolveFont("Symbol", 20, false, false).family().toStdString();
    // The width is measured with the Greek letters in the resolved family, then again with "pw" in
    // Symbol. Labels are placed by this width, so measuring the Latin letters would shift them.
    const double greekWidth = g.StringWidth("πω");
    g.TextFont = "Symbol";
    QCOMPARE(g.StringWidth("pw"), greekWidth);
}

void TestFonts::textSizeCountsPixels()
{
    // Helvetica's capitals are 0.72 of the size high: 72 pixels at size 100 (96 at 100 points on a
    // 96-dpi screen).
    Picture picture(120, 140, 1, PaintPixels);
    Graphics& g = *picture.graphics();
    g.TextFont = "Helvetica";
    g.TextSize = 100;
    g.DrawString("H", 10, 120);
    // The height of the H is counted as the rows that hold at least one dark pixel. The threshold
    // of 128 leaves out rows at the edge that antialiasing has only lightly tinted.
    int inkRows = 0;
    for (int y = 0; y < ImageOf(picture).height(); ++y) {
        bool ink = false;
        for (int x = 0; x < ImageOf(picture).width(); ++x)
            ink = ink || qGray(ImageOf(picture).pixel(x, y)) < 128;
        inkRows += ink;
    }
    // Two rows either way allow for the face and its rounding, while a size taken as points would
    // give about 96 and fail.
    QVERIFY2(inkRows >= 70 && inkRows <= 74, qPrintable(QString::number(inkRows)));

    // The line height follows the size.
    g.TextSize = 10;
    const double small = g.TextHeight();
    g.TextSize = 100;
    // Heights may be rounded to whole pixels. An error of one pixel at size 10 becomes ten when
    // multiplied, hence the tolerance of 10.
    QVERIFY2(std::abs(g.TextHeight() - 10 * small) <= 10, qPrintable(QString::number(small)));
}

void TestFonts::textIsAntialiasedAndShapesAreNot()
{
    Picture picture(120, 60, 1, PaintPixels);
    Graphics& g = *picture.graphics();
    g.TextFont = "Helvetica";
    g.TextSize = 30;
    g.DrawString("Os", 5, 40);
    // Some grey is enough here; how much depends on the face and the rasteriser.
    QVERIFY(greyPixels(ImageOf(picture)) > 0);

    // The shapes get a picture of their own, because the grey edges of the text would spoil the
    // count.
    Picture shapes(120, 60, 1, PaintPixels);
    Graphics& s = *shapes.graphics();
    s.FillOval(3, 3, 50, 40);
    s.DrawOval(60, 3, 50, 50);
    s.DrawLine(0, 59, 119, 0);
    s.FillPolygon({10, 50, 100, 20, 60, 58});
    // Ovals, a slanted line and a slanted polygon are the shapes where smoothing would show, so
    // each of their pixels has to be pure black or white.
    QCOMPARE(greyPixels(ImageOf(shapes)), 0);
}

void TestFonts::savesAPictureOfTheFaces()
{
    // For a reader: each family, bold and italic, and a Greek run.
    Picture picture(360, 150, 1, PaintPixels);
    Graphics& g = *picture.graphics();
    // Four lines at 34 pixels each put the baselines at 24, 58, 92 and 126, within the height of
    // 150.
    int baseline = 24;
    for (const char* family : {"Helvetica", "Times", "System", "Symbol"}) {
        g.TextFont = family;
        g.TextSize = 20;
        // The styles stay set on the Graphics object, so the italic of the previous family must be
        // cleared before the plain sample.
        g.Bold = false;
        g.Italic = false;
        g.DrawString(std::string(family) + " abc xyz", 6, baseline);
        g.Bold = true;
        g.DrawString("Bold", 250, baseline);
        // Bold is switched off first, so that the last sample is italic alone.
        g.Bold = false;
        g.Italic = true;
        g.DrawString("Italic", 300, baseline);
        baseline += 34;
    }
    // The picture is written only when the output folder is set, at twice its size. Without the
    // folder the test still runs and checks only that the picture is valid.
    SaveForReview(ImageOf(picture), QStringLiteral("fonts-faces"), 2);
    QVERIFY(picture.isValid());
}

// The fonts need a running application object, also for the rows that ask for its default font, so
// QTEST_MAIN is used here.
QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
