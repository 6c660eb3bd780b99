// Opening, closing, painting, frame layout, square aspect, resizing and the redraw cycle of Graph.
// Layout tests measure on the recording context: a character is TextSize / 2 pixels wide and a
// line 1.2 x TextSize high, so a 10-pixel label line is 12 pixels and "-16" in the 9-pixel tick
// font is 13 pixels wide.
#include "GraphTestHost.h"
#include "RecordingGraphics.h"
#include "RecordingServices.h"
#include "gui/GraphWidget.h"
#include "gui/PixelPainting.h"

#include "graphics/Picture.h"

#include <QScrollBar>
#include <QTest>

namespace {
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// Empty labels, ranges -16 .. 16 with 5-pixel minor ticks on every axis.
void plainRanges(Graph& g)
{
    for (Axis* axis : {g.XB.get(), g.XT.get(), g.YL.get(), g.YR.get()}) {
        axis->SetMinTPix(5);
        axis->SetRange(-16, 16);
    }
}

struct Frame {
    Integer left, top, width, height;
    friend bool operator==(const Frame&, const Frame&) = default;
};

Frame frameOf(const Graph& g) { return {g.GLeft(), g.GTop(), g.GWidth(), g.GHeight()}; }

char* toString(const Frame& f)
{
    return QTest::toString(QStringLiteral("(%1,%2 %3x%4)").arg(f.left).arg(f.top).arg(f.width).arg(f.height));
}

} // namespace

class TestGraphFrame : public QObject {
    Q_OBJECT

private slots:
    void openingWithoutScrollBars();
    void openingWithBothScrollBars();
    void disabledScrollBarWhenPictureFits();
    void closingReleasesAndRaisesClose();
    void destructionDoesNotCallTheHost();
    void margins_data();
    void margins();
    void plotHeight_data();
    void plotHeight();
    void illegalVerticalRangeIsReported();
    void setGRect_data();
    void setGRect();
    void titlesArePlacedAroundTheFrame();
    void squareAdjustment_data();
    void squareAdjustment();
    void squareAdjustmentWithEqualScalesKeepsRanges();
    void squareAdjustmentEndsWhenTheAxisNeverFits();
    void squareAdjustmentBeyondADoubleKeepsTheRanges();
    void clearingAndBorderNeedAFrame();
    void clearGraphWipesOnlyTheFrame();
    void reDrawLabelsRedrawsShownTitlesOnly();
    void updateScreenIsSilentWhilePrinting();
    void resizeLaysOutAgainAndAsksForContent();
    void resizeWithBothScrollBarsChangesNothing();
    void pictureFollowsTheControl();
    void pictureKeepsItsSizeWithScrollBars();
    void paintCopiesPictureInsideBorder();
    void paintShowsSelectionOnScreenOnly();

    void init();
    void cleanup();

private:
    // Opens g at the given size on host, which supplies no scroll bars unless asked to.
    void open(int width, int height);
    void useScrollBars();

    std::unique_ptr<ScopedRecordingServices> services;
    std::unique_ptr<RecordingGraphics> gt; // for layout tests, which point GT at it
    std::unique_ptr<HostWithScrollBars> host;
    std::unique_ptr<GraphWidget> g;
};

void TestGraphFrame::init()
{
    services = std::make_unique<ScopedRecordingServices>();
    gt = std::make_unique<RecordingGraphics>();
    host = std::make_unique<HostWithScrollBars>();
    host->hBar = nullptr;
    host->vBar = nullptr;
}

// The graph goes first: closing it may still reach the host and the services.
void TestGraphFrame::cleanup()
{
    g.reset();
    host.reset();
    gt.reset();
    services.reset();
}

void TestGraphFrame::open(int width, int height) { g = openGraph(*host, width, height); }

void TestGraphFrame::useScrollBars()
{
    host->hBar = &host->h;
    host->vBar = &host->v;
}

void TestGraphFrame::openingWithoutScrollBars()
{
    open(500, 400);

    QCOMPARE(host->events, (QStringList{"ScBarVQuery", "ScBarHQuery", "Open"}));
    QCOMPARE(g->FWidth, 500);
    QCOMPARE(g->FHeight, 400);
    QCOMPARE(g->ScPixH, 0);
    QCOMPARE(g->ScPixV, 0);
    QCOMPARE(g->GPict->Width(), 928);
    QCOMPARE(g->GPict->Height(), 768);
    QCOMPARE(g->GT, g->GPict->graphics());
    QCOMPARE(frameOf(*g), (Frame{0, 0, 0, 0}));
    QCOMPARE(g->CWhite, RGB(255, 255, 255));
    QCOMPARE(g->CBlack, RGB(0, 0, 0));
    QCOMPARE(QString::fromStdString(g->GT->TextFont), QStringLiteral("Helvetica"));
    QCOMPARE(g->GT->TextSize, 10.0);
    QCOMPARE(g->XC, g->XB.get());
    QCOMPARE(g->YC, g->YL.get());
    const QList<Integer> types{g->XB->XYType, g->XT->XYType, g->YL->XYType, g->YR->XYType};
    QCOMPARE(types, (QList<Integer>{1, -1, 2, -2}));
    const QList<bool> active{g->XB->Active, g->XT->Active, g->YL->Active, g->YR->Active};
    QCOMPARE(active, (QList<bool>{true, false, true, false}));
    QCOMPARE(g->Title->bSize, 12);
    QVERIFY(g->Title->bBold);
    QCOMPARE(g->Title->justh, 0);
    QCOMPARE(g->Title->justv, 0);
    // White, with a black border around the control's area.
    const QImage& image = ImageOf(*g->GPict);
    QCOMPARE(image.pixel(0, 0), black);
    QCOMPARE(image.pixel(499, 399), black);
    QCOMPARE(image.pixel(250, 0), black);
    QCOMPARE(image.pixel(250, 200), white);
    QCOMPARE(image.pixel(500, 200), white);
    QVERIFY((*services)->messages.isEmpty());
    QCOMPARE((*services)->quits, 0);
}

void TestGraphFrame::openingWithBothScrollBars()
{
    useScrollBars();
    open(400, 300);

    QCOMPARE(g->FWidth, 928);
    QCOMPARE(g->FHeight, 768);
    QCOMPARE(host->h.minimum(), 0);
    QCOMPARE(host->h.maximum(), 528);
    QCOMPARE(host->h.singleStep(), 10);
    QCOMPARE(host->h.pageStep(), 50);
    QVERIFY(host->h.isEnabled());
    QCOMPARE(host->v.maximum(), 468);
    QVERIFY(host->v.isEnabled());
}

void TestGraphFrame::disabledScrollBarWhenPictureFits()
{
    host->hBar = &host->h; // the horizontal one alone
    open(400, 300);
    g->HandleHScroll(120);
    QCOMPARE(g->ScPixH, 120);

    g->resize(928, 300);
    g->HandleResize();
    QVERIFY(!host->h.isEnabled());
    QCOMPARE(g->ScPixH, 0);
}

void TestGraphFrame::closingReleasesAndRaisesClose()
{
    open(400, 300);
    SString* xbLabel = g->XB->Label.get();
    QVERIFY(xbLabel);

    g->Event_Close();
    QCOMPARE(host->events.last(), QStringLiteral("Close"));
    QVERIFY(!g->GPict);
    QVERIFY(!g->GT);
    QVERIFY(!g->XB && !g->XT && !g->YL && !g->YR && !g->Title);
    QVERIFY(!g->XC && !g->YC);
    // A closed graph is still a widget that may be painted or clicked until it is destroyed.
    RecordingGraphics screen;
    g->Event_Paint(screen);
    QCOMPARE(screen.callsOf("DrawPicture").size(), std::size_t(0));
    QTest::mouseClick(g.get(), Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(host->eventsNamed("Click").size(), 0);
}

// A window destroys its plot while tearing itself down, its host half gone: the plot must raise
// nothing then, neither Close nor a redraw.
void TestGraphFrame::destructionDoesNotCallTheHost()
{
    open(400, 300);
    const QStringList before = host->events;
    g.reset();
    QCOMPARE(host->events, before);
}

void TestGraphFrame::margins_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("topActive");
    QTest::addColumn<QString>("bottomLabel");
    QTest::addColumn<bool>("bottomNoTix");
    QTest::addColumn<QString>("leftLabel");
    QTest::addColumn<bool>("leftNoTix");
    QTest::addColumn<bool>("rightActive");
    // top, bottom, left and right margins
    QTest::addColumn<QList<Integer>>("expected");

    QTest::newRow("bare: top 16, ticks below 22, no ticks left 16")
        << "" << false << "" << false << "" << true << false << QList<Integer>{16, 22, 16, 16};
    QTest::newRow("no ticks below: 16")
        << "" << false << "" << true << "" << true << false << QList<Integer>{16, 16, 16, 16};
    QTest::newRow("title of 14: 14 + 8 + 8")
        << "Ab" << false << "" << false << "" << true << false << QList<Integer>{30, 22, 16, 16};
    QTest::newRow("active top axis: ticks 14 + 8")
        << "" << true << "" << false << "" << true << false << QList<Integer>{22, 22, 16, 16};
    QTest::newRow("title and top axis: 14 + 8 + 14 + 8")
        << "Ab" << true << "" << false << "" << true << false << QList<Integer>{44, 22, 16, 16};
    QTest::newRow("bottom label of 12: 12 + 8 + 14 + 8")
        << "" << false << "units" << false << "" << true << false << QList<Integer>{16, 42, 16, 16};
    QTest::newRow("left ticks: tick width 13 + 8 + 8 + 8")
        << "" << false << "" << false << "" << false << false << QList<Integer>{16, 22, 37, 16};
    QTest::newRow("left label of 25 without ticks: 25 + 8 + 8")
        << "" << false << "" << false << "units" << true << false << QList<Integer>{16, 22, 41, 16};
    QTest::newRow("left label and ticks: 25 + 13 + 8 + 8 + 8")
        << "" << false << "" << false << "units" << false << false << QList<Integer>{16, 22, 62, 16};
    QTest::newRow("active right axis with ticks: 13 + 8 + 8 + 8")
        << "" << false << "" << false << "" << true << true << QList<Integer>{16, 22, 16, 37};
}

void TestGraphFrame::margins()
{
    QFETCH(QString, title);
    QFETCH(bool, topActive);
    QFETCH(QString, bottomLabel);
    QFETCH(bool, bottomNoTix);
    QFETCH(QString, leftLabel);
    QFETCH(bool, leftNoTix);
    QFETCH(bool, rightActive);
    QFETCH(QList<Integer>, expected);

    host->onOpen = [&](Graph& g) {
        g.GT = gt.get();
        plainRanges(g);
        g.Title->SetText(title.toStdString());
        g.XT->SetActive(topActive);
        g.XB->SetLabel(bottomLabel.toStdString());
        g.XB->SetNoTix(bottomNoTix);
        g.YL->SetLabel(leftLabel.toStdString());
        g.YL->SetNoTix(leftNoTix);
        g.YR->SetActive(rightActive);
        g.DefineGraph();
    };
    open(500, 400);

    QVERIFY(!g->UErr);
    QCOMPARE((QList<Integer>{g->GTop(), g->FHeight - g->GBot(), g->GLeft(), g->FWidth - g->GRight()}),
             expected);
    QCOMPARE(g->GRight(), g->GLeft() + g->GWidth());
    QCOMPARE(g->GBot(), g->GTop() + g->GHeight());
    QVERIFY((*services)->messages.isEmpty());
}

void TestGraphFrame::plotHeight_data()
{
    QTest::addColumn<int>("controlHeight");
    QTest::addColumn<bool>("laidOut");

    // Top margin 16 and bottom margin 22 leave the control's height less 38 for the plot.
    QTest::newRow("100 pixels: laid out") << 138 << true;
    QTest::newRow("99 pixels: not tall enough") << 137 << false;
}

void TestGraphFrame::plotHeight()
{
    QFETCH(int, controlHeight);
    QFETCH(bool, laidOut);

    host->onOpen = [&](Graph& g) {
        g.GT = gt.get();
        plainRanges(g);
        g.YL->SetNoTix(true);
        g.DefineGraph();
    };
    open(400, controlHeight);

    QCOMPARE(g->UErr, !laidOut);
    if (laidOut) {
        QCOMPARE(frameOf(*g), (Frame{16, 16, 368, 100}));
        QVERIFY((*services)->messages.isEmpty());
    } else {
        QCOMPARE((*services)->messages, QStringList{"Graph.DefineGRect: Graph is not tall enough."});
        QCOMPARE(frameOf(*g), (Frame{0, 0, 0, 0}));
        QVERIFY(gt->calls.empty());
    }
}

void TestGraphFrame::illegalVerticalRangeIsReported()
{
    host->onOpen = [&](Graph& g) {
        g.GT = gt.get();
        plainRanges(g);
        g.YL->VMax = g.YL->VMin; // SetRange refuses this; only a direct write gets it there
        g.DefineGraph();
    };
    open(400, 300);

    QVERIFY(g->UErr);
    QCOMPARE((*services)->messages, QStringList{"Graph.DefineGRect: A vertical axis has an illegal range."});
    QVERIFY(gt->calls.empty());
}

void TestGraphFrame::setGRect_data()
{
    QTest::addColumn<Frame>("asked");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("the whole 100 x 100 area") << Frame{0, 0, 100, 100} << true;
    QTest::newRow("width 99") << Frame{0, 0, 99, 100} << false;
    QTest::newRow("height 99") << Frame{0, 0, 100, 99} << false;
    QTest::newRow("negative left") << Frame{-1, 0, 100, 100} << false;
    QTest::newRow("negative top") << Frame{0, -1, 100, 100} << false;
    QTest::newRow("one pixel beyond the right") << Frame{1, 0, 100, 100} << false;
    QTest::newRow("one pixel beyond the bottom") << Frame{0, 1, 100, 100} << false;
}

void TestGraphFrame::setGRect()
{
    QFETCH(Frame, asked);
    QFETCH(bool, accepted);

    open(100, 100);
    g->zSetGRect(asked.left, asked.top, asked.width, asked.height);

    QCOMPARE(g->UErr, !accepted);
    QCOMPARE(frameOf(*g), (accepted ? asked : Frame{0, 0, 0, 0}));
    if (accepted) {
        QCOMPARE(g->GRight(), 100);
        QCOMPARE(g->GBot(), 100);
        // Every axis took its edge of the new rectangle.
        QCOMPARE(g->XB->CLength, 100);
        QCOMPARE(g->XB->CofAxis, 100);
        QCOMPARE(g->XT->CofAxis, 0);
        QCOMPARE(g->YL->CofMin, 100);
        QCOMPARE(g->YR->CofAxis, 100);
    }
    QVERIFY((*services)->messages.isEmpty());
}

// The title and the axis titles are centred on points beside the frame, each clear of the tick
// labels of its axis.
void TestGraphFrame::titlesArePlacedAroundTheFrame()
{
    host->onOpen = [&](Graph& g) {
        g.GT = gt.get();
        plainRanges(g);
        g.Title->SetText("Ab"); // 14 high
        g.XT->SetActive(true);
        g.XT->SetLabel("top");    // 12 high, 15 wide
        g.XB->SetLabel("bottom"); // 12 high
        g.YL->SetLabel("left");   // 20 wide
        g.YR->SetActive(true);
        g.YR->SetNoTix(true);
        g.YR->SetLabel("right"); // 25 wide
        g.Title->SetSelect(true);
        g.DefineGraph();
    };
    open(600, 500);
    QVERIFY(!g->UErr);

    const Integer xc = g->GLeft() + g->GWidth() / 2;
    const Integer yc = (g->GTop() + g->GBot()) / 2;
    auto anchor = [](const SString& s) { return QList<Integer>{s.lastx, s.lasty}; };
    QCOMPARE(anchor(*g->XT->Label), (QList<Integer>{xc, g->GTop() - 22 - 6}));
    QCOMPARE(anchor(*g->Title), (QList<Integer>{xc, g->GTop() - 22 - 20 - 7}));
    QCOMPARE(anchor(*g->XB->Label), (QList<Integer>{xc, g->GBot() + 22 + 6}));
    QCOMPARE(anchor(*g->YL->Label), (QList<Integer>{g->GLeft() - 13 - 16 - 10, yc}));
    QCOMPARE(anchor(*g->YR->Label), (QList<Integer>{g->GRight() + 8 + 12, yc}));
    QVERIFY(!g->Title->Selected); // laying the plot out deselects what it draws
}

void TestGraphFrame::squareAdjustment_data()
{
    QTest::addColumn<bool>("noAdj");
    QTest::addColumn<Frame>("frame");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");

    // The laid-out frame is 400 x 200 at (16, 16) over -16 .. 16 both ways. The X scale (12.5 px
    // per unit) is twice the Y scale (6.25), so X is widened about its centre to -32 .. 32.
    QTest::newRow("NoAdj: range widened, frame kept") << true << Frame{16, 16, 400, 200} << -32.0 << 32.0;
    // Rounded to major ticks of 5, -35 .. 35 is too wide; three passes of 3 % shrink it until it
    // rounds to -30 .. 30, which needs 60 x 6.25 = 375 pixels, centred 13 pixels in.
    QTest::newRow("tick rounding: range and frame narrowed")
        << false << Frame{29, 16, 375, 200} << -30.0 << 30.0;
}

void TestGraphFrame::squareAdjustment()
{
    QFETCH(bool, noAdj);
    QFETCH(Frame, frame);
    QFETCH(double, xMin);
    QFETCH(double, xMax);

    host->onOpen = [&](Graph& g) {
        g.GT = gt.get();
        plainRanges(g);
        g.YL->SetNoTix(true);
        g.YL->SetNoAdj(true); // the reference keeps -16 .. 16 instead of rounding to -20 .. 20
        g.XB->SetNoAdj(noAdj);
        g.SetSquare(true);
        g.DefineGraph();
    };
    open(432, 238);

    QVERIFY(!g->UErr);
    QCOMPARE(frameOf(*g), frame);
    QCOMPARE(g->XB->VMin, xMin);
    QCOMPARE(g->XB->VMax, xMax);
    QCOMPARE(g->XB->VToPix, g->YL->VToPix);
    QCOMPARE(g->YL->VMin, -16.0);
    QCOMPARE(g->YL->VMax, 16.0);
    QVERIFY(g->XB->Enabled && g->XT->Enabled && g->YL->Enabled && g->YR->Enabled);
    // The frame drawn is the adjusted one.
    QCOMPARE(gt->callsOf("DrawRect").front().args,
             (std::vector<Integer>{frame.left, frame.top, frame.width, frame.height}));
}

void TestGraphFrame::squareAdjustmentWithEqualScalesKeepsRanges()
{
    host->onOpen = [&](Graph& g) {
        g.GT = gt.get();
        plainRanges(g);
        g.YL->SetNoTix(true);
        g.SetSquare(true);
        g.DefineGraph();
    };
    open(432, 438); // a 400 x 400 frame

    QVERIFY(!g->UErr);
    QCOMPARE(frameOf(*g), (Frame{16, 16, 400, 400}));
    QCOMPARE(g->XB->VMin, -16.0);
    QCOMPARE(g->XB->VMax, 16.0);
    QCOMPARE(g->YL->VMin, -16.0);
    QCOMPARE(g->YL->VMax, 16.0);
}

// An axis that, once widened, accepts every range but never reaches the reference scale: the
// adjustment must end by itself, whatever the axis makes of the shrinking ranges.
class NeverFittingAxis : public Axis {
public:
    Enabling Enable() override
    {
        if (enabledOnce) {
            Enabled = true;
            VToPix = 1e-3;
            return Enabling::Enabled;
        }
        enabledOnce = true;
        return Axis::Enable();
    }
    bool enabledOnce = false;
};

void TestGraphFrame::squareAdjustmentEndsWhenTheAxisNeverFits()
{
    open(600, 300);
    auto axis = std::make_unique<NeverFittingAxis>();
    QVERIFY(axis->InitOK(1, true, g.get()));
    g->XB = std::move(axis);
    g->XC = g->XB.get();
    plainRanges(*g);
    g->SetSquare(true);

    g->DefineGraph(); // must return
    QVERIFY(g->UErr);
    QVERIFY((*services)->messages.isEmpty());
}

// 4e300 pixels per unit against 4e-10: the ratio of the scales is beyond a double, and widening
// by it would leave an infinite range in the axis.
void TestGraphFrame::squareAdjustmentBeyondADoubleKeepsTheRanges()
{
    host->onOpen = [](Graph& g) {
        plainRanges(g);
        g.XB->SetRange(0, 1e12);
        g.YL->SetRange(0, 1e-298);
        g.SetSquare(true);
        g.DefineGraph();
    };
    open(432, 438);
    QVERIFY(g->UErr);
    QCOMPARE(g->YL->VMin, 0.0);
    QCOMPARE(g->YL->VMax, 1e-298);
    QCOMPARE(g->XB->VMax, 1e12);
}

void TestGraphFrame::clearingAndBorderNeedAFrame()
{
    open(400, 300);
    g->GT = gt.get();

    g->ClearGraph();
    g->zDrawGRect();
    QVERIFY(gt->calls.empty());
    g->ClearFrame();
    QCOMPARE(gt->log(), QStringList{"FillRect(0,0,928,768)"});
}

void TestGraphFrame::clearGraphWipesOnlyTheFrame()
{
    host->onOpen = [&](Graph& g) {
        g.GT = gt.get();
        plainRanges(g);
        g.YL->SetNoTix(true);
        g.DefineGraph();
    };
    open(432, 438);
    const Color red = RGB(255, 0, 0);
    g->SetColor(red);
    gt->clear();

    g->ClearGraph();
    QCOMPARE(gt->log(), (QStringList{"FillRect(16,16,400,400)", "DrawRect(16,16,400,400)"}));
    QCOMPARE(gt->calls[0].color, g->CWhite);
    QCOMPARE(gt->calls[1].color, g->CBlack);
    QCOMPARE(gt->ForeColor, red);
}

void TestGraphFrame::reDrawLabelsRedrawsShownTitlesOnly()
{
    host->onOpen = [&](Graph& g) {
        g.GT = gt.get();
        plainRanges(g);
        g.XB->SetLabel("shown");
        g.XT->SetLabel("hidden"); // the top axis is inactive
        g.Title->SetText("T");
        g.DefineGraph();
    };
    open(500, 400);
    gt->clear();

    g->ReDrawLabels();
    QStringList drawn;
    for (const auto& c : gt->callsOf("DrawString"))
        drawn << c.text;
    QCOMPARE(drawn, (QStringList{"shown", "T"}));
    // Each is wiped at its old box first.
    QCOMPARE(gt->callsOf("FillRect").size(), std::size_t(2));
}

void TestGraphFrame::updateScreenIsSilentWhilePrinting()
{
    open(300, 200);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.get()));
    QCoreApplication::processEvents();
    PaintCounter counter(g.get());

    g->Printing = true;
    g->UpdateScreen();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    g->Printing = false;
    g->UpdateScreen();
    QTRY_VERIFY(counter.paints > 0);
}

void TestGraphFrame::resizeLaysOutAgainAndAsksForContent()
{
    host->onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.DefineGraph();
    };
    open(500, 400);
    const Frame before = frameOf(*g);
    host->events.clear();

    g->resize(700, 600);
    g->HandleResize();
    QCOMPARE(g->FWidth, 700);
    QCOMPARE(g->FHeight, 600);
    QVERIFY(!g->UErr);
    QVERIFY(g->GHeight() > before.height);
    QCOMPARE(host->events, QStringList{"DrawContent"});

    // A layout that fails still asks for the content, and says why it failed.
    g->resize(700, 120);
    g->HandleResize();
    QVERIFY(g->UErr);
    QCOMPARE((*services)->messages, QStringList{"Graph.DefineGRect: Graph is not tall enough."});
    QCOMPARE(host->events, (QStringList{"DrawContent", "DrawContent"}));
}

void TestGraphFrame::resizeWithBothScrollBarsChangesNothing()
{
    useScrollBars();
    host->onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.DefineGraph();
    };
    open(400, 300);
    const Frame before = frameOf(*g);
    host->events.clear();

    g->resize(1200, 1000);
    g->HandleResize();
    QCOMPARE(frameOf(*g), before);
    QVERIFY(host->events.isEmpty());
    QVERIFY(!host->h.isEnabled());
    QVERIFY(!host->v.isEnabled());
    QCOMPARE(g->GPict->Width(), 928);
    QCOMPARE(g->GPict->Height(), 768);
}

// A control larger than 928 x 768 without scroll bars used to lay its frame out over the whole
// control but draw into a 928 x 768 picture, cutting the plot off.
void TestGraphFrame::pictureFollowsTheControl()
{
    host->onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.SetSquare(false);
        g.DefineGraph();
    };
    host->onDrawContent = [](Graph& g) { g.DrawPoint(g.XB->VMax, g.YL->VMin); }; // bottom right
    open(600, 400);
    g->SetColor(RGB(255, 0, 0));

    g->resize(1400, 1000);
    g->HandleResize();
    QCOMPARE(g->GPict->Width(), 1400);
    QCOMPARE(g->GPict->Height(), 1000);
    QCOMPARE(g->MaxWidth, 1400);
    QCOMPARE(g->MaxHeight, 1000);
    QCOMPARE(g->GT, g->GPict->graphics());
    QCOMPARE(g->GT->ForeColor, RGB(255, 0, 0)); // the drawing state moved with it
    QVERIFY(g->GRight() > 928 && g->GBot() > 768);
    const QImage& image = ImageOf(*g->GPict);
    QCOMPARE(image.pixel(int(g->GRight()), int(g->GBot())), qRgb(255, 0, 0));

    // It shrinks back with the control, but never below its first size, and what is drawn
    // afterwards still lands where the layout puts it.
    g->resize(1000, 700);
    g->HandleResize();
    QCOMPARE(QSize(int(g->GPict->Width()), int(g->GPict->Height())), QSize(1000, 768));
    QCOMPARE(QSize(int(g->MaxWidth), int(g->MaxHeight)), QSize(1000, 768));
    g->resize(500, 400);
    g->HandleResize();
    QCOMPARE(QSize(int(g->GPict->Width()), int(g->GPict->Height())), QSize(928, 768));
    QCOMPARE(g->FWidth, 500);
    QCOMPARE(g->GT, g->GPict->graphics());
    QCOMPARE(g->GT->ForeColor, RGB(255, 0, 0));
    QCOMPARE(ImageOf(*g->GPict).pixel(int(g->GRight()), int(g->GBot())), qRgb(255, 0, 0));

    // Opened large, it starts large.
    GraphTestHost other;
    auto big = openGraph(other, 1100, 900);
    QCOMPARE(big->GPict->Width(), 1100);
    QCOMPARE(big->GPict->Height(), 900);
    QCOMPARE(ImageOf(*big->GPict).pixel(1099, 899), black);
}

void TestGraphFrame::pictureKeepsItsSizeWithScrollBars()
{
    useScrollBars();
    open(1200, 1000);
    QCOMPARE(g->GPict->Width(), 928);
    QCOMPARE(g->GPict->Height(), 768);
    QCOMPARE(g->FWidth, 928);
}

void TestGraphFrame::paintCopiesPictureInsideBorder()
{
    useScrollBars();
    open(300, 200);
    g->HandleHScroll(40);
    g->HandleVScroll(30);

    RecordingGraphics screen;
    g->Event_Paint(screen);
    QCOMPARE(screen.log(), (QStringList{"DrawPicture(1,1,298,198,40,30,298,198)", "DrawRect(0,0,299,199)"}));
    const QColor frame = g->palette().color(QPalette::Dark);
    QCOMPARE(screen.calls[1].color, RGB(frame.red(), frame.green(), frame.blue()));

    // On the real widget: the border, then the picture shifted by the scroll offset.
    g->GT->ForeColor = RGB(0, 0, 255);
    g->GT->FillRect(40, 30, 1, 1);
    const QImage shown = g->grab().toImage();
    QCOMPARE(shown.pixel(0, 0), frame.rgb());
    QCOMPARE(shown.pixel(1, 1), qRgb(0, 0, 255));
}

void TestGraphFrame::paintShowsSelectionOnScreenOnly()
{
    host->onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.DefineGraph();
    };
    open(500, 400);
    const QImage before = ImageOf(*g->GPict).copy();
    g->Event_MouseDown(150, 120);
    g->Event_MouseDrag(250, 220);

    RecordingGraphics screen;
    g->Event_Paint(screen);
    QCOMPARE(screen.log().last(), QStringLiteral("DrawRect(150,120,100,100)"));
    QCOMPARE(screen.calls.back().color, RGB(128, 128, 128));

    const QImage shown = g->grab().toImage();
    QCOMPARE(shown.pixel(200, 120), qRgb(128, 128, 128));
    QCOMPARE(ImageOf(*g->GPict), before);
}

QTEST_MAIN(TestGraphFrame)
#include "tst_graphframe.moc"
