// The main window on screens lower than its layout: the column of controls keeps its layout and
// scrolls, nothing moves over anything else, every control can be brought into view, and at the
// layout's height and above nothing differs from the layout.
#include "ControlNames.h"
#include "WindowTest.h"

#include "window/ControlColumn.h"
#include "window/LightRaysWindow.h"
#include "window/OrbitDataWindow.h"
#include "window/StartDialog.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

constexpr QSize layoutContent{879, 694};

// Every control of the layout (in the content area or in one of its group boxes), with the
// column's scroll bar, by where it stands in the content area.
struct Placed {
    QWidget* control;
    QRect rect;
};

QList<Placed> placedControls(const MainWndo& w)
{
    QList<Placed> placed;
    for (QWidget* widget : w.centralWidget()->findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        if ((parent == w.centralWidget() || qobject_cast<QGroupBox*>(parent)) && widget->isVisibleTo(&w))
            placed << Placed{widget, contentRect(w, widget)};
    }
    return placed;
}

QString identify(const QWidget* control)
{
    QString text = control->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(control))
        text = box->title();
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(control->metaObject()->className()), text);
}

// The pairs of controls that overlap, neither inside the other's group box. The layout has
// a few by design ("a" over the spin's group box, "τ" over the fraction), which stay.
QSet<QPair<QWidget*, QWidget*>> overlaps(const QList<Placed>& placed)
{
    QSet<QPair<QWidget*, QWidget*>> pairs;
    for (qsizetype i = 0; i < placed.size(); ++i)
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            QWidget* a = placed[i].control;
            QWidget* b = placed[j].control;
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (placed[i].rect.intersects(placed[j].rect))
                pairs.insert(a < b ? qMakePair(a, b) : qMakePair(b, a));
        }
    return pairs;
}

} // namespace

class TestSmallScreens : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void layoutSizeUnchanged_data();
    void layoutSizeUnchanged();
    void nothingOverlaps_data();
    void nothingOverlaps();
    void everyControlReachable_data();
    void everyControlReachable();
    void wheelOverTheColumnScrolls();
    void toolWindowsFitTheScreen_data();
    void toolWindowsFitTheScreen();

private:
    QScrollBar& bar() const { return *w().controlColumn()->scrollBar(); }
};

void TestSmallScreens::layoutSizeUnchanged_data()
{
    QTest::addColumn<QSize>("content");
    QTest::newRow("the layout's") << layoutContent;
    QTest::newRow("wider and higher") << QSize(1920, 1000);
    QTest::newRow("narrower, as high") << QSize(600, 694);
}

// At the layout's height and above the scroll bar is not there and the column stands where its
// anchors put it (tst_layout checks each control's place), also after it was scrolled at a
// smaller size.
void TestSmallScreens::layoutSizeUnchanged()
{
    QFETCH(QSize, content);
    QVERIFY(fixture().resizeContent(content));
    QVERIFY(!bar().isVisible());
    QCOMPARE(bar().maximum(), 0);
    const QList<Placed> before = placedControls(w());

    QVERIFY(fixture().resizeContent({1024, 500}));
    bar().setValue(bar().maximum());
    QVERIFY(fixture().resizeContent(content));
    QVERIFY(!bar().isVisible());
    for (const Placed& p : before)
        QCOMPARE(contentRect(w(), p.control), p.rect);
}

void TestSmallScreens::nothingOverlaps_data()
{
    QTest::addColumn<QSize>("content");
    // Content areas under a title bar, a menu bar and a panel.
    QTest::newRow("one pixel lower") << QSize(879, 693);
    QTest::newRow("1366 x 768 laptop") << QSize(1366, 660);
    QTest::newRow("1024 x 768 projector") << QSize(1024, 640);
    QTest::newRow("1024 x 600 netbook") << QSize(1024, 500);
    QTest::newRow("1920 x 1080 at 200 %") << QSize(960, 460);
    QTest::newRow("the smallest window") << QSize(369, 184);
}

// Below the layout's height the controls keep their places in the column and scroll, rather
// than the buttons that follow the bottom edge rising over the controls above them; the plot
// takes all the height there is, and the scroll bar lies between the column and the plot.
void TestSmallScreens::nothingOverlaps()
{
    QFETCH(QSize, content);
    const QSet<QPair<QWidget*, QWidget*>> designed = overlaps(placedControls(w()));
    QVERIFY(fixture().resizeContent(content));
    QVERIFY(bar().isVisible());
    QCOMPARE(bar().maximum(), layoutContent.height() - content.height());
    for (const int offset : {0, bar().maximum() / 2, bar().maximum()}) {
        bar().setValue(offset);
        const QList<Placed> placed = placedControls(w());
        for (const auto& [a, b] : overlaps(placed))
            QVERIFY2(designed.contains(qMakePair(a, b)),
                     qPrintable(identify(a) + QStringLiteral(" over ") + identify(b)));
        QCOMPARE(contentRect(w(), w().MainGraph()),
                 QRect(189, 4, content.width() - 209, content.height() - 24));
        // Nothing in the column reaches the plot or the scroll bar.
        for (const Placed& p : placed)
            if (p.control != w().MainGraph() && p.control != &bar()) {
                QVERIFY2(p.rect.right() < contentRect(w(), &bar()).left(), qPrintable(identify(p.control)));
            }
        QVERIFY(contentRect(w(), &bar()).right() < 189);
        QCOMPARE(contentRect(w(), &bar()).height(), content.height());
    }
}

void TestSmallScreens::everyControlReachable_data() { nothingOverlaps_data(); }

// Tab brings each control into view, and the scroll bar's range reaches every label.
void TestSmallScreens::everyControlReachable()
{
    QFETCH(QSize, content);
    QVERIFY(fixture().resizeContent(content));
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    const QList<QWidget*> order = {w().CBGR(),    w().PMInitR(), w().SLOmVal(), w().PMTDiv(), w().SLAVal(),
                                   w().PB1(),     w().PB5(),     w().PB20(),    w().PB100(),  w().PB500(),
                                   w().PBOrbit(), w().PBGo(),    w().PBReset(), w().CBGR()};
    for (QWidget* control : order) {
        control->setFocus(Qt::TabFocusReason);
        const QRect rect = contentRect(w(), control);
        QVERIFY2(rect.top() >= 0 && rect.bottom() < content.height(), qPrintable(identify(control)));
    }
    const auto inView = [&](const Placed& p) {
        return p.rect.top() >= 0 && p.rect.bottom() < content.height();
    };
    for (const Placed& p : placedControls(w())) {
        if (p.control == w().MainGraph() || p.control == &bar())
            continue;
        // Scrolled so that the control's top is at the window's top, or as far as the bar goes.
        bar().setValue(0);
        const int top = contentRect(w(), p.control).top();
        bar().setValue(top);
        Placed now{p.control, contentRect(w(), p.control)};
        QVERIFY2(inView(now) || now.rect.height() > content.height(), qPrintable(identify(p.control)));
    }
}

void TestSmallScreens::wheelOverTheColumnScrolls()
{
    QVERIFY(fixture().resizeContent({1024, 500}));
    QWidget* content = w().centralWidget();
    // In the column's margin, beside the group boxes (a label's wheel reaches the content too).
    const QPoint margin(5, 300);
    QWheelEvent down(QPointF(margin), content->mapToGlobal(QPointF(margin)), {}, {0, -120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(content, &down);
    QVERIFY(bar().value() > 0);
    const int scrolled = bar().value();
    QCOMPARE(contentRect(w(), w().PBReset()), QRect(17, 654 - scrolled, 151, 20));
    // Over the plot the wheel is the plot's.
    bar().setValue(0);
    const QPoint overPlot = contentRect(w(), w().MainGraph()).center();
    QWheelEvent onPlot(QPointF(w().MainGraph()->mapFrom(content, overPlot)),
                       content->mapToGlobal(QPointF(overPlot)), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(w().MainGraph(), &onPlot);
    QCOMPARE(bar().value(), 0);
}

void TestSmallScreens::toolWindowsFitTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Orbit Data") << "Orbit Data";
    QTest::newRow("Light Rays") << "Light Rays";
    QTest::newRow("Set Start") << "Set Start";
}

// On a netbook's 1024 x 600 screen (netbook-screen.json): each tool window opens whole on it, and
// a page that had to shrink scrolls rather than squeezing its rows over one another.
void TestSmallScreens::toolWindowsFitTheScreen()
{
    QFETCH(QString, window);
    const QRect available = w().screen()->availableGeometry();
    QVERIFY2(available.height() <= 600, "the test needs a screen no higher than 600 pixels");
    QWidget* shown = nullptr;
    if (window == QLatin1String("Orbit Data")) {
        auto* data = new OrbitDataWindow(w());
        data->showBeside();
        shown = data;
    } else if (window == QLatin1String("Light Rays")) {
        auto* rays = new LightRaysWindow(w());
        rays->showBeside();
        shown = rays;
    } else {
        auto* dialog = new StartDialog(w().currentStart(), &w());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        shown = dialog;
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY2(available.contains(shown->frameGeometry()), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                                        .arg(shown->frameGeometry().width())
                                                                        .arg(shown->frameGeometry().height())
                                                                        .arg(shown->x())
                                                                        .arg(shown->y())));
    // Each scrolled page keeps the size its rows need, and needs no sideways scrolling.
    for (QScrollArea* area : shown->findChildren<QScrollArea*>()) {
        const QWidget* page = area->widget();
        if (!page || !area->isVisible())
            continue;
        QVERIFY(page->height() >= page->minimumSizeHint().height());
        QVERIFY(page->width() >= page->minimumSizeHint().width());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }
    // Wherever the window had to shrink, its plot keeps its least size.
    for (const GraphWidget* graph : shown->findChildren<GraphWidget*>())
        if (graph->isVisible())
            QVERIFY(graph->width() >= graph->minimumWidth() && graph->height() >= graph->minimumHeight());
    shown->close();
}

QTEST_MAIN(TestSmallScreens)
#include "tst_smallscreens.moc"
