// Long random use of the real window from a fixed seed: every control, continuous runs with timer
// ticks, zooms and returns, title selection and nudging, resizes from the smallest window to a
// very large one. After every action the window must still be consistent: finite numbers (or a
// failed orbit), only the system's own messages, the plot's drawing state as it was, and the
// controls' enabled states matching the run state. A failure names the seed and the action.
#include "WindowTest.h"

#include "plot/Axis.h"
#include "plot/SString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr quint32 seed = 20261215;
constexpr int actionCount = 3000;
// Every resize and zoom redraws the whole trajectory; beyond this many points the next action is
// a Reset, which keeps the run within its time under the sanitizers.
constexpr std::size_t trajectoryCap = 20000;
// More than this many ticks between two clicks makes them two clicks rather than a double click.
constexpr Integer doubleClickTicks = 30;

// Every text the system can show in a message box.
QStringList systemTexts()
{
    QStringList texts = {
        QStringLiteral("Circular orbit impossible."),
        QStringLiteral("Graph.Open: GPict Initialization Error"),
        QStringLiteral("Graph.Open: GT Initialization Error"),
        QStringLiteral("Graph.Open: Axis Initialization Error"),
        QStringLiteral("Graph.Open: Title Initialization Error"),
        QStringLiteral("Graph.Open: Title Target Error"),
        QStringLiteral("Graph.DefineGRect: Graph is not tall enough."),
        QStringLiteral("Graph.DefineGRect: A vertical axis has an illegal range."),
        QStringLiteral("Axis.InitOK: Label Initialization Error"),
        QStringLiteral("Axis.InitOK: Label Target Error"),
        QStringLiteral("Axis.InitOK: PLabel Initialization Error"),
        QStringLiteral("Axis.InitOK: PLabel Target Error"),
        QStringLiteral("Axis.Enable: Can't link to Master"),
        QStringLiteral("SetCoords: Undefined Axis Type"),
        QStringLiteral("SString.SetText: Number of lines > 8"),
        QStringLiteral("SString.SetText: Reference to graph is nil"),
        QStringLiteral("SString.SetText: Reference to graphics target is nil"),
        QStringLiteral("SSTring.Draw: Graph reference is nil"),
        QStringLiteral("SSTring.Draw: Graphics Target reference is nil"),
        QStringLiteral("SString.Redraw: Graph reference is nil"),
        QStringLiteral("SString.Redraw: Target Graphics object is nil"),
    };
    // The plot reports only hit kinds and axis codes it knows, so the words for codes outside
    // the tables ("illegal") are no text of a sound run.
    for (const char* axis : {"", "X Bottom ", "Y Left ", "X Top ", "Y Right "})
        for (const char* object : {"elsewhere", "label", "axis", "graph", "title"})
            texts << QStringLiteral("Double Click: ") + QLatin1String(axis) + QLatin1String(object);
    return texts;
}

// The drawing state that every drawing routine must leave as it found it.
struct DrawingState {
    Color color;
    TextState text;

    static DrawingState of(const Graphics& g) { return {g.ForeColor, TextState::of(g)}; }
    bool operator==(const DrawingState& o) const
    {
        return color == o.color && text.font == o.text.font && text.size == o.text.size
               && text.bold == o.text.bold && text.italic == o.text.italic;
    }
};

} // namespace

class TestSoak : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void randomUseKeepsTheWindowSound();

private:
    struct Action {
        const char* name;
        int weight;
        std::function<void()> run;
    };

    QList<Action> actions();
    const Action& pick(const QList<Action>& list);
    // 0 .. bound - 1; 0 for an empty range (a plot squeezed to nothing by a small window).
    int below(int bound) { return bound > 1 ? int(m_random.bounded(bound)) : 0; }
    bool chance(int percent) { return below(100) < percent; }

    // The actions, as the user takes them; a disabled control ignores the user.
    void clickButton(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void choosePopupRow(QComboBox* popup);
    void moveSlider(QSlider* slider);
    void tickTimer();
    void dragOverPlot();
    void clickInPlot();
    void clickAxisTitle();
    void pressKeys();
    void resize();
    void advanceClock();

    // What is wrong with the window now, or nothing.
    QString unsoundness();
    QString unsoundControls() const;
    QString unsoundNumbers();

    QRandomGenerator m_random{seed};
    QStringList m_systemTexts = systemTexts();
    DrawingState m_drawingState;
    std::size_t m_pointsChecked = 0;
};

QList<TestSoak::Action> TestSoak::actions()
{
    const auto button = [this](QAbstractButton* b) { return [this, b] { clickButton(b); }; };
    return {
        {"One Step", 4, button(w().PB1())},
        {"5 Steps", 4, button(w().PB5())},
        {"20 Steps", 4, button(w().PB20())},
        {"100 Steps", 4, button(w().PB100())},
        {"500 Steps", 3, button(w().PB500())},
        {"One Orbit", 3, button(w().PBOrbit())},
        {"Reset", 3, button(w().PBReset())},
        {"Go Continuously / Stop", 5, button(w().PBGo())},
        {"timer ticks", 8, [this] { tickTimer(); }},
        {"GR switch", 3, button(w().CBGR())},
        {"initial radius", 3, [this] { choosePopupRow(w().PMInitR()); }},
        {"step size", 3, [this] { choosePopupRow(w().PMTDiv()); }},
        {"angular speed slider", 4, [this] { moveSlider(w().SLOmVal()); }},
        {"spin slider", 4, [this] { moveSlider(w().SLAVal()); }},
        {"leave angular speed slider", 3, [this] { WindowFixture::leave(w().SLOmVal()); }},
        {"leave spin slider", 3, [this] { WindowFixture::leave(w().SLAVal()); }},
        {"drag over the plot", 4, [this] { dragOverPlot(); }},
        {"click in the plot", 4, [this] { clickInPlot(); }},
        {"click an axis title", 4, [this] { clickAxisTitle(); }},
        {"arrow keys", 4, [this] { pressKeys(); }},
        {"resize", 2, [this] { resize(); }},
    };
}

const TestSoak::Action& TestSoak::pick(const QList<Action>& list)
{
    int total = 0;
    for (const Action& a : list)
        total += a.weight;
    int r = below(total);
    for (const Action& a : list) {
        if (r < a.weight)
            return a;
        r -= a.weight;
    }
    return list.last();
}

void TestSoak::choosePopupRow(QComboBox* popup)
{
    if (popup->isEnabled())
        popup->setCurrentIndex(below(popup->count())); // the same row again changes nothing
}

void TestSoak::moveSlider(QSlider* slider)
{
    if (!slider->isEnabled())
        return;
    if (chance(50)) {
        slider->setValue(slider->minimum() + below(slider->maximum() - slider->minimum() + 1));
        return;
    }
    const Qt::Key keys[] = {Qt::Key_Home,  Qt::Key_End,    Qt::Key_Left,
                            Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown};
    QTest::keyClick(slider, keys[below(std::size(keys))]);
}

// The timer's ticks come only while it runs.
void TestSoak::tickTimer()
{
    if (!w().TMCont()->isActive())
        return;
    for (int n = 1 + below(20); n > 0 && w().TMCont()->isActive(); --n)
        w().TMCont_Action();
}

// A press and a release anywhere on the control, frame or not; a short one is a click.
void TestSoak::dragOverPlot()
{
    const auto anywhere = [this] {
        return QPoint(below(graph().width() + 40) - 20, below(graph().height() + 40) - 20);
    };
    const QPoint from = anywhere();
    const QPoint to = anywhere();
    QTest::mousePress(&graph(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&graph(), (from + to) / 2);
    QTest::mouseRelease(&graph(), Qt::LeftButton, {}, to);
}

// A click inside the frame returns from a zoom; one elsewhere clears the selection.
void TestSoak::clickInPlot()
{
    const GraphWidget& g = graph();
    const QPoint inside(int(g.GLeft() + 1 + below(int(g.GWidth() - 1))),
                        int(g.GTop() + 1 + below(int(g.GHeight() - 1))));
    const QPoint anywhere(below(g.width()), below(g.height()));
    QTest::mouseClick(&graph(), Qt::LeftButton, {}, chance(80) ? inside : anywhere);
}

// On the box where the title was last drawn, with Shift now and then to select both.
void TestSoak::clickAxisTitle()
{
    const SString& label = chance(50) ? *graph().XB->Label : *graph().YL->Label;
    rec().shift = chance(30);
    const QPoint centre(int((label.cleft + label.cright) / 2), int((label.ctop + label.cbot) / 2));
    QTest::mouseClick(&graph(), Qt::LeftButton, {}, centre);
    rec().shift = false;
}

void TestSoak::pressKeys()
{
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_A};
    rec().alt = chance(30);
    for (int n = 1 + below(5); n > 0; --n)
        fixture().pressKey(keys[below(std::size(keys))]);
    rec().alt = false;
}

void TestSoak::resize()
{
    const QSize least = w().minimumSize() - (w().size() - w().centralWidget()->size());
    const QSize content(least.width() + below(3000 - least.width() + 1),
                        least.height() + below(2000 - least.height() + 1));
    QVERIFY2(fixture().resizeContent(content),
             qPrintable(QStringLiteral("the content area never reached %1 x %2")
                            .arg(content.width())
                            .arg(content.height())));
}

// Mostly far apart, now and then close enough for the plot to take two clicks as a double one.
void TestSoak::advanceClock()
{
    const bool close = chance(15);
    rec().ticks += close ? below(int(doubleClickTicks) + 1) : doubleClickTicks + 1 + below(200);
}

QString TestSoak::unsoundControls() const
{
    const QString caption = w().PBGo()->text();
    if (caption != QLatin1String("Go Continuously") && caption != QLatin1String("Stop"))
        return QStringLiteral("PBGo reads \"%1\"").arg(caption);
    const bool running = caption == QLatin1String("Stop");
    if (w().TMCont()->isActive() != running)
        return QStringLiteral("the timer runs while PBGo reads \"%1\"").arg(caption);
    if (!w().PBReset()->isEnabled() || !w().PBGo()->isEnabled())
        return QStringLiteral("Reset or Go is disabled");
    const QList<QWidget*> locked = {w().CBGR(),   w().PB1(),    w().PB5(),     w().PB20(),
                                    w().PB100(),  w().PB500(),  w().PBOrbit(), w().PMInitR(),
                                    w().PMTDiv(), w().SLAVal(), w().SLOmVal()};
    for (QWidget* control : locked) {
        const bool spin = control == w().SLAVal();
        const bool expected = !running && (!spin || w().CBGR()->isChecked());
        if (control->isEnabled() != expected)
            return QStringLiteral("a %1 is %2 while PBGo reads \"%3\" and GR is %4")
                .arg(QLatin1String(control->metaObject()->className()),
                     QLatin1String(control->isEnabled() ? "enabled" : "disabled"), caption,
                     QLatin1String(w().CBGR()->isChecked() ? "on" : "off"));
    }
    return {};
}

// Only the points added since the last check: the older ones cannot have changed.
QString TestSoak::unsoundNumbers()
{
    if (!w().sim().bad && !std::isfinite(w().sim().tau))
        return QStringLiteral("tau is %1 on a sound orbit").arg(w().sim().tau);
    const MainWndo::Trajectory& points = w().thePoints;
    if (points.size() < m_pointsChecked)
        m_pointsChecked = 0; // a Reset emptied the list
    for (; m_pointsChecked < points.size(); ++m_pointsChecked) {
        const Point& p = points[m_pointsChecked];
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return QStringLiteral("point %1 is (%2, %3)").arg(m_pointsChecked).arg(p.x()).arg(p.y());
    }
    return {};
}

QString TestSoak::unsoundness()
{
    for (const QString& message : std::as_const(rec().messages))
        if (!m_systemTexts.contains(message))
            return QStringLiteral("the message \"%1\" is none of the system's").arg(message);
    rec().messages.clear();
    if (!(DrawingState::of(*graph().GT) == m_drawingState))
        return QStringLiteral("the plot's drawing state changed");
    QString problem = unsoundControls();
    return problem.isEmpty() ? unsoundNumbers() : problem;
}

void TestSoak::randomUseKeepsTheWindowSound()
{
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    // What it was: the plot's opening sets black, Helvetica 10, neither bold nor italic.
    m_drawingState = {graph().CBlack, {"Helvetica", 10, false, false}};
    QVERIFY2(DrawingState::of(*graph().GT) == m_drawingState, "the opening left another drawing state");
    const QList<Action> all = actions();
    const Action& reset = *std::find_if(all.begin(), all.end(),
                                        [](const Action& a) { return a.name == QLatin1String("Reset"); });

    for (int i = 0; i < actionCount; ++i) {
        const Action& action = w().thePoints.size() > trajectoryCap ? reset : pick(all);
        advanceClock();
        action.run();
        const QString where = QStringLiteral("seed %1, action %2 (%3)").arg(seed).arg(i).arg(action.name);
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(where));
        const QString problem = unsoundness();
        QVERIFY2(problem.isEmpty(), qPrintable(where + QStringLiteral(": ") + problem));
    }
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
