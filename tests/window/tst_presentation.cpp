// In front of a class: the presentation text size in every window that shows text, the large
// live readout on the plot and the particle's marker, both off by default, leaving the plot as
// it was.
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include "graphics/NumberFormat.h"
#include "gui/PixelPainting.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "window/HandbookWindow.h"
#include "window/LightRaysWindow.h"
#include "window/OrbitDataWindow.h"
#include "window/PotentialPlotWidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBrowser>

class TestPresentation : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("QuillonTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_presentation"));
        QSettings().clear();
    }

    void textSizeReachesEveryWindow();
    void optionsOffLeaveThePlotAsItWas();
    void readoutFollowsTheRun();
    void readoutShowsInfinityPastTheHorizon();
    void particleMarkedOnScreenAndInPictures();

private:
    void tidy() override { QSettings().clear(); }
    QAction* item(const QString& name) const { return w().menuBar()->findChild<QAction*>(name); }
    static int pixels(const QWidget& widget) { return QFontInfo(widget.font()).pixelSize(); }
    // The texts a full redraw of the plot draws.
    QStringList redrawnTexts() const
    {
        PlotRecorder recorder(graph());
        graph().ReDrawAll();
        QStringList texts;
        for (const RecordingGraphics::Call& call : recorder.recorder.callsOf(QStringLiteral("DrawString")))
            texts << call.text;
        return texts;
    }
};

// One step of Larger Plot Text reaches Orbit Data (its numbers, its potential and clock plots),
// Light Rays and the handbook, opened before or after; Normal Plot Text takes it back everywhere.
void TestPresentation::textSizeReachesEveryWindow()
{
    const int normal = QFontInfo(QApplication::font()).pixelSize();
    item(QStringLiteral("ViewLargerPlotText"))->trigger();
    item(QStringLiteral("ViewLargerPlotText"))->trigger(); // 2x
    item(QStringLiteral("ViewOrbitData"))->trigger();
    item(QStringLiteral("ViewLightRays"))->trigger();
    item(QStringLiteral("HelpHandbook"))->trigger();
    auto* data = w().findChild<OrbitDataWindow*>();
    auto* rays = w().findChild<LightRaysWindow*>();
    auto* handbook = w().findChild<HandbookWindow*>();
    QVERIFY(data && rays && handbook);
    QVERIFY(QTest::qWaitForWindowExposed(rays));

    QCOMPARE(pixels(*data->value(QStringLiteral("tau"))), 2 * normal);
    QCOMPARE(pixels(data->clockView()), 2 * normal);
    QCOMPARE(pixels(handbook->browser()), 2 * normal);
    QCOMPARE(pixels(*rays->centralWidget()), 2 * normal);
    GraphWidget& potential = data->potential().graph();
    QCOMPARE(potential.plotScale(), 2.0);
    QCOMPARE(potential.size(), QSize(880, 680));
    QCOMPARE(data->clockGraph().plotScale(), 2.0);
    QTRY_COMPARE(rays->findChild<GraphWidget*>()->plotScale(), 2.0);

    item(QStringLiteral("ViewNormalPlotText"))->trigger();
    QCOMPARE(pixels(*data->value(QStringLiteral("tau"))), normal);
    QCOMPARE(pixels(handbook->browser()), normal);
    QCOMPARE(pixels(*rays->centralWidget()), normal);
    QCOMPARE(potential.plotScale(), 1.0);
    QCOMPARE(potential.size(), QSize(440, 340));
    QCOMPARE(rays->findChild<GraphWidget*>()->plotScale(), 1.0);
    QCOMPARE(w().MainGraph()->plotScale(), 1.0);
}

// Switched on and off again, the readout and the marker leave the very pixels of a plot that
// never had them.
void TestPresentation::optionsOffLeaveThePlotAsItWas()
{
    w().SLOmVal()->setValue(190);
    WindowFixture::leave(w().SLOmVal());
    w().PB100()->click();
    graph().ReDrawAll();
    const QImage before = ImageOf(*graph().GPict).copy();
    for (const char* name : {"ViewShowParticle", "ViewShowLiveReadout"})
        item(QLatin1String(name))->trigger();
    QVERIFY(ImageOf(*graph().GPict) != before);
    for (const char* name : {"ViewShowParticle", "ViewShowLiveReadout"})
        item(QLatin1String(name))->trigger();
    graph().ReDrawAll();
    QCOMPARE(ImageOf(*graph().GPict), before);
}

// After each command the readout shows τ and t as they are now, and the orbit's class; a full
// redraw (a resize, a saved picture) shows the same.
void TestPresentation::readoutFollowsTheRun()
{
    item(QStringLiteral("ViewShowLiveReadout"))->trigger();
    w().SLOmVal()->setValue(190); // 0.9 of the circular speed: a bound orbit
    WindowFixture::leave(w().SLOmVal());
    QStringList texts;
    {
        PlotRecorder recorder(graph());
        w().PB20()->click();
        for (const RecordingGraphics::Call& call : recorder.recorder.callsOf(QStringLiteral("DrawString")))
            texts << call.text;
    }
    const QString tau = QStringLiteral("τ = ") + QString::fromStdString(Printed(w().sim().tau, 'f', 3));
    QVERIFY2(texts.contains(tau), qPrintable(texts.join(QStringLiteral(" | "))));
    QVERIFY(std::any_of(texts.begin(), texts.end(),
                        [](const QString& t) { return t.startsWith(QStringLiteral("t = ")); }));
    QVERIFY(std::any_of(texts.begin(), texts.end(),
                        [](const QString& t) { return t.startsWith(QStringLiteral("Bound: ")); }));
    QVERIFY(redrawnTexts().contains(tau));
}

void TestPresentation::readoutShowsInfinityPastTheHorizon()
{
    item(QStringLiteral("ViewShowLiveReadout"))->trigger();
    w().PMInitR()->setCurrentIndex(1); // r 5, falling from rest through the horizon to the centre
    for (int i = 0; i < 4 && w().PB500()->isEnabled(); ++i)
        w().PB500()->click();
    QVERIFY(w().sim().rn < 2); // within the horizon: the far observer never sees it cross
    const QStringList texts = redrawnTexts();
    QVERIFY2(texts.contains(QStringLiteral("t = ∞")), qPrintable(texts.join(QStringLiteral(" | "))));
    QVERIFY(texts.contains(QStringLiteral("Plunging")));
}

// The ring and the arrow are drawn at the latest point after each command and in a full redraw,
// which every picture file and print draws too.
void TestPresentation::particleMarkedOnScreenAndInPictures()
{
    item(QStringLiteral("ViewShowParticle"))->trigger();
    w().SLOmVal()->setValue(190);
    WindowFixture::leave(w().SLOmVal());
    w().PB20()->click();
    const Point latest = w().thePoints.back();
    const auto px = Integer(std::lround(graph().XC->linePositionOf(latest.x())));
    const auto py = Integer(std::lround(graph().YC->linePositionOf(latest.y())));
    const auto marked = [&](const QImage& image) {
        const QColor arrow(OverlayStyle::arrow.r, OverlayStyle::arrow.g, OverlayStyle::arrow.b);
        int count = 0;
        for (Integer y = py - 30; y <= py + 30; ++y)
            for (Integer x = px - 30; x <= px + 30; ++x)
                count += image.pixelColor(int(x), int(y)) == arrow;
        return count;
    };
    QVERIFY(marked(ImageOf(*graph().GPict)) > 20);
    graph().ReDrawAll();
    QVERIFY(marked(ImageOf(*graph().GPict)) > 20);
    // One marker only: the one at the point before is gone.
    w().PB1()->click();
    PlotRecorder recorder(graph());
    graph().ReDrawAll();
    int rings = 0;
    for (const RecordingGraphics::Call& call : recorder.recorder.callsOf(QStringLiteral("DrawOval")))
        rings += call.color == OverlayStyle::arrow;
    QCOMPARE(rings, 2); // the ring is two pixels wide
}

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
