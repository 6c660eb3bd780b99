// SString drawn with the installed fonts into a Picture: Greek runs, superscripts, a font that
// does not exist, and a picture of a few labels for a reader to look at.
#include "RecordingServices.h"
#include "gui/PixelPainting.h"

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "gui/Fonts.h"
#include "plot/Graph.h"
#include "plot/SString.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <memory>

namespace {
// The bounding box of the pixels in area that are not white; empty when there are none.
QRect inkIn(const QImage& image, const QRect& area)
{
    QRect ink;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A white picture with a graph drawing into it and one label bound to that graph.
struct Canvas {
    Canvas(Integer width, Integer height) : picture(width, height, 1, PaintPixels)
    {
        graph.GT = picture.graphics();
        graph.CBlack = RGB(0, 0, 0);
        graph.CWhite = RGB(255, 255, 255);
        graph.GT->TextFont = "Helvetica";
        graph.GT->TextSize = 40;
        label.InitOK(&graph);
    }

    QImage drawn(const QString& text, Integer x, Integer y)
    {
        label.SetText(text.toStdString());
        label.Draw(x, y);
        return ImageOf(picture);
    }

    Picture picture;
    Graph graph;
    SString label;
};
} // namespace

class TestSStringRender : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void greekRunShowsGreekLetters();
    void superscriptRaisedAndSmaller();
    void unknownFontFallsBackToInstalledFace();
    void labelsPicture();

private:
    std::unique_ptr<ScopedRecordingServices> m_services;
};

void TestSStringRender::init() { m_services = std::make_unique<ScopedRecordingServices>(); }

void TestSStringRender::cleanup()
{
    QVERIFY((*m_services)->messages.isEmpty());
    m_services.reset();
}

// $a$ shows the letter alpha: the same pixels as a Unicode α in the face a Greek run uses, and
// not those of a Latin a.
void TestSStringRender::greekRunShowsGreekLetters()
{
    Canvas greek(120, 80), latin(120, 80), alpha(120, 80);
    greek.drawn(QStringLiteral("$a$"), 20, 60);
    latin.drawn(QStringLiteral("a"), 20, 60);
    alpha.graph.GT->TextFont = "Symbol";
    alpha.graph.GT->DrawString("α", 20, 60);

    QVERIFY(!inkIn(ImageOf(greek.picture), ImageOf(greek.picture).rect()).isEmpty());
    QVERIFY(ImageOf(greek.picture) != ImageOf(latin.picture));
    QVERIFY(ImageOf(greek.picture) == ImageOf(alpha.picture));
}

// Base size 40: the superscript is an x of Round(0.72 x 40) = 29 px whose baseline lies
// Round(0.3 x 40) = 12 px above the line's.
void TestSStringRender::superscriptRaisedAndSmaller()
{
    Canvas base(160, 120), raised(160, 120), reference(160, 120);
    const QImage& baseImage = base.drawn(QStringLiteral("x"), 20, 100);
    const int pen = 20 + static_cast<int>(base.label.linew[0]);
    const QImage& raisedImage = raised.drawn(QStringLiteral("x^x^"), 20, 100);

    const QRect baseInk = inkIn(baseImage, QRect(0, 0, pen, 120));
    const QRect superInk = inkIn(raisedImage, QRect(pen, 0, 160 - pen, 120));
    QVERIFY(!superInk.isEmpty());
    QVERIFY2(qAbs(baseInk.bottom() - superInk.bottom() - 12) <= 1, "raised by 12 px");
    QVERIFY(superInk.height() < baseInk.height() * 0.8);

    Graphics& gt = *reference.graph.GT;
    gt.DrawString("x", 20, 100);
    gt.TextSize = 29;
    gt.DrawString("x", pen, 88);
    QVERIFY(raisedImage == ImageOf(reference.picture));
}

// A font change to a family nobody installed still shows the text, in a face that exists.
void TestSStringRender::unknownFontFallsBackToInstalledFace()
{
    const QFont font = ResolveFont(QStringLiteral("NoSuchFaceAnywhere"), 40, false, false);
    QVERIFY(QFontDatabase::families().contains(QFontInfo(font).family()));

    Canvas canvas(200, 80);
    const QImage& image = canvas.drawn(QStringLiteral("@NoSuchFaceAnywhere@abc"), 20, 60);
    QVERIFY(canvas.label.SSWidth() > 40);
    const QRect ink = inkIn(image, image.rect());
    QVERIFY(ink.width() > 40);
    QVERIFY(ink.height() > 15);
}

// Labels in several justifications, one selected, with a grey cross at each anchor; saved for a
// reader to check that they look right.
void TestSStringRender::labelsPicture()
{
    Canvas canvas(520, 300);
    Graph& graph = canvas.graph;
    Graphics& gt = *graph.GT;
    struct Shown {
        QString text;
        QString font;
        Integer size;
        Integer x, y, h, v;
        bool selected;
    };
    const Shown labels[] = {
        {QStringLiteral("!bold! \\italic\\ $abg$ E = mc^2^ H_2_O"), QStringLiteral("Helvetica"), 20, 260, 40,
         0, 0, true},
        {QStringLiteral("units|of|GM)"), QStringLiteral("Times"), 16, 80, 150, 0, 0, false},
        {QStringLiteral("x10^3^"), QStringLiteral("Helvetica"), 16, 500, 110, -1, 1, false},
        {QStringLiteral("$w$ = 0.25|\\r\\_s_ = #24#2 M"), QStringLiteral("Helvetica"), 16, 500, 200, -1, -1,
         false},
        {QStringLiteral("@Times@$DF$ = !42!|\\x\\^2^ + \\y\\^2^"), QStringLiteral("Helvetica"), 18, 160, 230,
         1, -1, false},
    };
    for (const Shown& s : labels) {
        gt.ForeColor = RGB(160, 160, 160);
        gt.DrawLine(s.x - 4, s.y, s.x + 4, s.y);
        gt.DrawLine(s.x, s.y - 4, s.x, s.y + 4);
        gt.ForeColor = RGB(0, 0, 0);
        SString label;
        QVERIFY(label.InitOK(&graph));
        label.SetFontInfo(s.font.toStdString(), s.size, false, false);
        label.SetColor(s.selected ? RGB(0, 0, 160) : RGB(0, 0, 0));
        label.SetText(s.text.toStdString());
        label.SetSelect(s.selected);
        label.Draw(s.x, s.y, s.h, s.v);
        QVERIFY(label.cright > label.cleft);
    }

    const QString path = QDir(qEnvironmentVariable("QUILLON_TEST_OUTPUT", QDir::tempPath()))
                             .filePath(QStringLiteral("sstring_labels.png"));
    QVERIFY(ImageOf(canvas.picture).save(path));
    qInfo("labels saved to %s", qPrintable(path));
}

QTEST_MAIN(TestSStringRender)
#include "tst_sstring_render.moc"
