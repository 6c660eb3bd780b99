// The window's settings and every control: where it stands, what it is and shows, and how it
// follows a resize.
#include "ControlNames.h"
#include "WindowTest.h"

#include "gui/Fonts.h"
#include "window/Anchoring.h"

#include <QApplication>
#include <QFontInfo>
#include <QTimer>

// Checks the main window from outside: its flags and size limits, the place, class, parent, text
// and font of its controls, their starting values, and their tab and stacking order. Much of it is
// table-driven: a slot whose name ends in _data fills the rows, and Qt Test runs the slot of the
// same name once per row. The rectangles are measured in the window's content at its starting size
// of 879 x 694, also for controls that sit inside a group. The anchoring rule is tested alone with
// plain numbers, then seen at work when the geometry and extreme-size tests resize the content and
// bring it back.
class TestLayout : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void anchoringRule_data();
    void anchoringRule();
    void windowSettings();
    void sizeLimits();
    void geometry_data();
    void geometry();
    void controls_data();
    void controls();
    void initialValues();
    void staticLabelArray();
    void tabOrder();
    void creationOrder();
    void extremeSizes_data();
    void extremeSizes();
};

// The expected rectangles follow from the change in the parent's size. A parent of 500 x 300 has
// grown by 200 x 100: a control locked to the far edge alone moves by that much, and one locked to
// both opposite edges takes it as extra size.
void TestLayout::anchoringRule_data()
{
    QTest::addColumn<int>("locks");
    QTest::addColumn<QSize>("parentNow");
    QTest::addColumn<QRect>("expected");

    // A 100 x 50 control at (10, 20) in a 300 x 200 parent.
    const int l = int(Lock::Left), t = int(Lock::Top), r = int(Lock::Right), b = int(Lock::Bottom);
    QTest::newRow("no change") << (l | t | r | b) << QSize(300, 200) << QRect(10, 20, 100, 50);
    QTest::newRow("no locks keep top left") << 0 << QSize(500, 300) << QRect(10, 20, 100, 50);
    QTest::newRow("left top stay") << (l | t) << QSize(500, 300) << QRect(10, 20, 100, 50);
    QTest::newRow("left right stretch") << (l | r) << QSize(500, 300) << QRect(10, 20, 300, 50);
    // Without the left lock the width stays 100 and the whole growth goes into the position: 10 +
    // 200 = 210.
    QTest::newRow("right alone moves") << r << QSize(500, 300) << QRect(210, 20, 100, 50);
    QTest::newRow("left bottom follows") << (l | b) << QSize(500, 300) << QRect(10, 120, 100, 50);
    QTest::newRow("all four stretch") << (l | t | r | b) << QSize(500, 300) << QRect(10, 20, 300, 150);
    // The parent lost 200 x 100, which would leave a size of -100 x -50; the rule stops both at 0
    // and leaves the top left corner where it was.
    QTest::newRow("shrunk past zero") << (l | t | r | b) << QSize(100, 100) << QRect(10, 20, 0, 0);
    // A position, unlike a size, is not held at zero: 20 - 100 gives -80, above the parent's top
    // edge.
    QTest::newRow("bottom moves up") << b << QSize(300, 100) << QRect(10, -80, 100, 50);
}

// The starting control and parent passed here are the ones the table was worked out from; change
// them and the expected rectangles must change too.
void TestLayout::anchoringRule()
{
    QFETCH(int, locks);
    QFETCH(QSize, parentNow);
    QFETCH(QRect, expected);
    QCOMPARE(Anchoring::place({10, 20, 100, 50}, {300, 200}, parentNow, Locks(locks)), expected);
}

void TestLayout::windowSettings()
{
    QCOMPARE(w().windowTitle(), QStringLiteral("Quillon"));
    QCOMPARE(w().centralWidget()->size(), QSize(879, 694));
    const Qt::WindowFlags flags = w().windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint)); // without it the close button comes back
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(w().isVisible());
}

void TestLayout::sizeLimits()
{
    // The limits are set on the window, but the numbers that matter are those of its content, so
    // what the window adds around the central widget is measured once and taken off both.
    const QSize frame = w().size() - w().centralWidget()->size();
    // The least at which the plot lays out; the most the program can paint.
    QCOMPARE(w().minimumSize() - frame, QSize(369, 184));
    QCOMPARE(w().maximumSize() - frame, QSize(8192, 8192));
    // A window asked to be smaller stops at the minimum content size, its plot laid out.
    w().resize(10, 10);
    // The resize may reach the central widget only after events have been handled, so this
    // compares repeatedly until it matches or times out.
    QTRY_COMPARE(w().centralWidget()->size(), QSize(369, 184));
    QTest::qWait(50); // a box raised inside the resize is shown after it
    QVERIFY2(fixture().services->messages.isEmpty(), qPrintable(fixture().services->messages.join('\n')));
    QVERIFY(!w().MainGraph()->UErr);
}

// Two rectangles per control: at the starting size, and after the content has grown by 200 x 100.
// The second one shows which edges a control is locked to.
void TestLayout::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("initial");
    QTest::addColumn<QRect>("grown"); // after the content grew by 200 x 100

    // The control's name is both the row's tag, shown when a check fails, and the column by which
    // geometry() looks the control up.
    const auto row = [](const char* name, QRect initial, QRect grown) {
        QTest::newRow(name) << QString::fromLatin1(name) << initial << grown;
    };
    // Locked to the top left, so growth of the window must not touch it.
    const auto fixed = [&](const char* name, QRect r) { row(name, r, r); };
    // Moves down by the 100 pixels of added height and ignores the added width, so the left column
    // keeps its shape.
    const auto followsBottom = [&](const char* name, QRect r) { row(name, r, r.translated(0, 100)); };

    // The plot alone takes up the growth in both directions: 670 + 200 = 870 wide and 670 + 100 =
    // 770 high.
    row("MainGraph", {189, 4, 670, 670}, {189, 4, 870, 770});
    fixed("STOmVal", {59, 129, 58, 16});
    fixed("CBGR", {48, 13, 80, 20});
    followsBottom("PB1", {12, 397, 72, 20});
    followsBottom("PB5", {92, 397, 76, 20});
    followsBottom("PB20", {12, 427, 72, 20});
    followsBottom("PB100", {92, 427, 76, 20});
    followsBottom("PBReset", {17, 654, 151, 20});
    followsBottom("PB500", {13, 457, 155, 20});
    fixed("GBRCoord", {15, 45, 154, 55});
    fixed("STLabel0", {111, 72, 32, 17});
    fixed("PMInitR", {38, 69, 66, 20});
    fixed("GBAngSpeed", {15, 107, 154, 111});
    fixed("SLOmVal", {38, 149, 100, 21});
    fixed("STLabel2", {19, 143, 14, 20});
    fixed("STLabel3", {144, 143, 17, 20});
    fixed("STLabel1", {25, 172, 136, 39});
    fixed("GBDTau", {12, 230, 156, 78});
    fixed("StaticText1", {27, 251, 137, 15});
    fixed("PMTDiv", {51, 276, 84, 20});
    fixed("Line2", {39, 271, 113, 2}); // (39, 271) to (151, 271), two pixels thick
    fixed("STLabel4", {20, 261, 15, 20});
    fixed("STLabel10", {42, 250, 17, 20});
    fixed("STLabel9", {108, 230, 17, 20});
    fixed("GBSpin", {12, 316, 156, 69});
    fixed("SLAVal", {32, 357, 117, 22});
    fixed("STLabel6", {17, 354, 14, 20});
    fixed("STLabel7", {154, 354, 14, 20});
    fixed("STAVal", {62, 339, 34, 16});
    fixed("STLabel8", {92, 339, 29, 15});
    fixed("STLabel5", {147, 314, 19, 20});
    followsBottom("PBOrbit", {13, 487, 155, 20});
    followsBottom("PBGo", {13, 519, 155, 20});
    followsBottom("GBProper", {12, 574, 156, 46});
    // Inside the proper-time group, which moves with the bottom but does not stretch.
    followsBottom("STLabel11", {39, 596, 20, 16});
    followsBottom("STTVal", {66, 598, 74, 16});
    followsBottom("STLabel12", {140, 597, 26, 15});
}

// The last resize back to the starting size guards against drift: a rule that worked from the
// current rectangle instead of the original one could pass the grown check and still not return to
// where it began.
void TestLayout::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, initial);
    QFETCH(QRect, grown);
    QWidget* control = controlNamed(w(), name);
    QVERIFY(control);
    QCOMPARE(contentRect(w(), control), initial);

    QVERIFY(fixture().resizeContent({879 + 200, 694 + 100}));
    QCOMPARE(contentRect(w(), control), grown);

    QVERIFY(fixture().resizeContent({879, 694}));
    QCOMPARE(contentRect(w(), control), initial);
}

// A row gives the control's exact class, its parent by name, its text and its font. An empty text
// stands for controls that have none to show, such as the sliders, the plot and the dividing line.
void TestLayout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face"); // "" = the system face
    QTest::addColumn<int>("size");     // pixels; 0 = the default size
    QTest::addColumn<bool>("italic");

    // The defaults describe a plain control: the system face at its default size, upright. Rows
    // name a face, a size or italics just where a control departs from that.
    const auto row = [](const char* name, const char* kind, const char* parent, const QString& text,
                        const char* face = "", int size = 0, bool italic = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                            << QString::fromLatin1(parent) << text << QString::fromLatin1(face) << size
                            << italic;
    };
    row("MainGraph", "GraphWidget", "window", {});
    row("STOmVal", "QLabel", "window", "0");
    row("CBGR", "QCheckBox", "window", "GR Is On");
    row("PB1", "QPushButton", "window", "One Step", "", 12);
    row("PB5", "QPushButton", "window", "5 Steps", "", 12);
    row("PB20", "QPushButton", "window", "20 Steps", "", 12);
    row("PB100", "QPushButton", "window", "100 Steps", "", 12);
    row("PBReset", "QPushButton", "window", "Reset", "", 12);
    row("PB500", "QPushButton", "window", "500 Steps", "", 12);
    row("GBRCoord", "QGroupBox", "window", "Initial r-Coordinate");
    row("STLabel0", "QLabel", "GBRCoord", "GM", "", 0, true);
    row("PMInitR", "QComboBox", "GBRCoord", "15");
    row("GBAngSpeed", "QGroupBox", "window", "Initial Angular Speed");
    row("SLOmVal", "QSlider", "GBAngSpeed", {});
    row("STLabel2", "QLabel", "GBAngSpeed", "-1", "", 12);
    row("STLabel3", "QLabel", "GBAngSpeed", "+1", "", 12);
    row("STLabel1", "QLabel", "GBAngSpeed",
        "as a fraction of the speed required for a circular orbit at the given initial radius", "", 10);
    row("GBDTau", "QGroupBox", "window", "Step Size for");
    row("StaticText1", "QLabel", "GBDTau", "   for circular orbit", "", 12);
    row("PMTDiv", "QComboBox", "GBDTau", "100");
    row("Line2", "QFrame", "GBDTau", {});
    row("STLabel4", "QLabel", "GBDTau", "=");
    row("STLabel10", "QLabel", "GBDTau", QStringLiteral("τ"), "Times", 0, true);
    row("STLabel9", "QLabel", "GBDTau", QStringLiteral("τ"), "Times", 0, true);
    row("GBSpin", "QGroupBox", "window", "Central Object Spin");
    row("SLAVal", "QSlider", "GBSpin", {});
    row("STLabel6", "QLabel", "GBSpin", "0", "", 12);
    row("STLabel7", "QLabel", "GBSpin", "1", "", 12);
    row("STAVal", "QLabel", "GBSpin", "0.00");
    row("STLabel8", "QLabel", "GBSpin", "GM", "", 0, true);
    // This label is drawn over the top edge of GBSpin, yet its parent is the window and not the
    // group. Its stacking among the window's children therefore matters, which creationOrder()
    // checks.
    row("STLabel5", "QLabel", "window", "a", "", 0, true);
    row("PBOrbit", "QPushButton", "window", "One Orbit", "", 12);
    row("PBGo", "QPushButton", "window", "Go Continuously", "", 12);
    row("GBProper", "QGroupBox", "window", "Elapsed Proper Time");
    row("STLabel11", "QLabel", "GBProper", QStringLiteral("τ ="), "Times", 14, true);
    row("STTVal", "QLabel", "GBProper", "0.000", "", 12);
    row("STLabel12", "QLabel", "GBProper", "GM", "", 0, true);
}

namespace {
// Reads the visible text through the base class that holds it, so check boxes and push buttons
// share one branch. A control of another kind gives an empty string, which matches the empty text
// in its row.
QString textOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (auto* popup = qobject_cast<const QComboBox*>(control))
        return popup->currentText();
    return {};
}
} // namespace

void TestLayout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, size);
    QFETCH(bool, italic);

    QWidget* control = controlNamed(w(), name);
    QVERIFY(control);
    // The class name comes from the meta-object, so the match is exact: a subclass with its own
    // Q_OBJECT would report its own name and fail, where a cast to the base class would succeed.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QWidget* expectedParent =
        parent == QLatin1String("window") ? w().centralWidget() : controlNamed(w(), parent);
    QCOMPARE(control->parentWidget(), expectedParent);
    QCOMPARE(textOf(control), text);
    QVERIFY(control->isEnabled());

    const QFont font = control->font();
    const QFont system = QApplication::font();
    // QFont::family() is the family that was asked for, not the one the system found, so the rows
    // with "Times" hold on a machine without that font.
    QCOMPARE(font.family(), face.isEmpty() ? system.family() : face);
    // A font set in points has no pixel size of its own and QFont reports -1 for it. QFontInfo
    // gives the size really used, which can be compared however the font was set.
    const int defaultPixels = QFontInfo(system).pixelSize();
    QCOMPARE(QFontInfo(font).pixelSize(), size > 0 ? size : defaultPixels);
    QCOMPARE(font.italic(), italic);
    QVERIFY(!font.bold());
}

// The state before the reader has touched a control. The values here must agree with the texts in
// controls_data(): index 2 of the radii is "15" and index 0 of the divisors is "100".
void TestLayout::initialValues()
{
    QCOMPARE(w().PMInitR()->count(), 5);
    const QStringList radii = {"1.5", "5", "15", "50", "150"};
    for (int i = 0; i < radii.size(); ++i)
        QCOMPARE(w().PMInitR()->itemText(i), radii[i]);
    QCOMPARE(w().PMInitR()->currentIndex(), 2);

    const QStringList divisors = {"100", "200", "500", "1000", "2000", "5000", "10000"};
    QCOMPARE(w().PMTDiv()->count(), divisors.size());
    for (int i = 0; i < divisors.size(); ++i)
        QCOMPARE(w().PMTDiv()->itemText(i), divisors[i]);
    QCOMPARE(w().PMTDiv()->currentIndex(), 0);

    // The macros return from the lambda when a check fails, not from the test, so the second
    // slider and the checks after it still run and report.
    const auto checkSlider = [](QSlider* s, int maximum, int value) {
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), maximum);
        QCOMPARE(s->value(), value);
        QCOMPARE(s->singleStep(), 1);
        QCOMPARE(s->pageStep(), 1);
        QVERIFY(s->hasTracking());
        QCOMPARE(s->tickPosition(), QSlider::NoTicks);
        QCOMPARE(s->orientation(), Qt::Horizontal);
    };
    // The value 100 is the middle of 0 to 200, which is the zero between the labels "-1" and "+1"
    // at the slider's ends; the spin slider starts at its left end, under a value of "0.00".
    checkSlider(w().SLOmVal(), 200, 100);
    checkSlider(w().SLAVal(), 100, 0);

    QVERIFY(w().CBGR()->isChecked());
    // The timer is set up as a repeating one at 50 ms, but must not be running until it is asked
    // for.
    QCOMPARE(w().TMCont()->interval(), 50);
    QVERIFY(!w().TMCont()->isActive());
    QVERIFY(!w().TMCont()->isSingleShot());
    // The plot takes the focus, to be zoomed from the keyboard.
    QCOMPARE(w().MainGraph()->focusPolicy(), Qt::StrongFocus);

    // Centred values; the rest left-aligned.
    QVERIFY(w().STOmVal()->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(w().STAVal()->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(w().StaticText1()->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(w().STTVal()->alignment().testFlag(Qt::AlignLeft));
    // The long sentence stands in a box 136 pixels wide and 39 high, so without wrapping most of
    // it would be cut off.
    QVERIFY(w().STLabel(1)->wordWrap());
}

// The labels are also reached by number, and that number is the one in their name: index 5 is "a",
// the text of STLabel5. The order of this list is therefore fixed.
void TestLayout::staticLabelArray()
{
    const QStringList texts = {"GM",
                               "as a fraction of the speed required for a circular orbit at "
                               "the given initial radius",
                               "-1",
                               "+1",
                               "=",
                               "a",
                               "0",
                               "1",
                               "GM",
                               QStringLiteral("τ"),
                               QStringLiteral("τ"),
                               QStringLiteral("τ ="),
                               "GM"};
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY(w().STLabel(i));
        QCOMPARE(w().STLabel(i)->text(), texts[i]);
    }
    // The valid indexes run from 0 to 12; one step outside at either end must give null rather
    // than read past the array.
    QCOMPARE(w().STLabel(-1), nullptr);
    QCOMPARE(w().STLabel(13), nullptr);
}

void TestLayout::tabOrder()
{
    // Top to bottom down the controls, then the plot beside them.
    const QList<QWidget*> expected = {w().CBGR(),    w().PMInitR(),  w().SLOmVal(), w().PMTDiv(),
                                      w().SLAVal(),  w().PB1(),      w().PB5(),     w().PB20(),
                                      w().PB100(),   w().PB500(),    w().PBOrbit(), w().PBGo(),
                                      w().PBReset(), w().MainGraph()};
    QList<QWidget*> chain;
    // The focus chain is a ring that also holds widgets the Tab key skips, such as labels, so
    // those are filtered out. If too few controls took the focus, the walk would go round and
    // collect some twice, and the comparison would fail.
    for (QWidget* next = expected.first(); chain.size() < expected.size(); next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus && next->window() == &w())
            chain << next;
    }
    QCOMPARE(chain, expected);
}

// Later controls lie above earlier ones: the labels that overlap their neighbours ("τ" over the
// numerator, "GM" beside the values) must come after them.
void TestLayout::creationOrder()
{
    // The table mixes controls of different parents, in one overall order. Only the order among
    // children of the same parent is checked, since that is what decides which of them is drawn on
    // top.
    const QStringList table = {
        "MainGraph", "STOmVal",  "CBGR",        "PB1",      "PB5",        "PB20",     "PB100",     "PBReset",
        "PB500",     "GBRCoord", "STLabel0",    "PMInitR",  "GBAngSpeed", "SLOmVal",  "STLabel2",  "STLabel3",
        "STLabel1",  "GBDTau",   "StaticText1", "PMTDiv",   "Line2",      "STLabel4", "STLabel10", "STLabel9",
        "GBSpin",    "SLAVal",   "STLabel6",    "STLabel7", "STAVal",     "STLabel8", "STLabel5",  "PBOrbit",
        "PBGo",      "GBProper", "STLabel11",   "STTVal",   "STLabel12"};
    QHash<QWidget*, qsizetype> lastIndex; // per parent, the stacking index of the last control seen
    for (const QString& name : table) {
        QWidget* control = controlNamed(w(), name);
        QVERIFY2(control, qPrintable(name));
        // Qt keeps a widget's children in the order they were created and draws later ones over
        // earlier ones, so the index in children() serves as the stacking position.
        const qsizetype index = control->parentWidget()->children().indexOf(control);
        // The default of -1 lets the first control of a parent pass at index 0. Gaps are allowed,
        // so children that are not in the table do no harm.
        QVERIFY2(index > lastIndex.value(control->parentWidget(), -1), qPrintable(name));
        lastIndex[control->parentWidget()] = index;
    }
}

void TestLayout::extremeSizes_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QRect>("plot");
    QTest::addColumn<QRect>("resetButton");

    // At the minimum the plot is 160 pixels square; the column keeps its layout, scrolled to its
    // top, rather than the bottom-locked buttons rising over its upper controls (tst_smallscreens).
    QTest::newRow("minimum") << QSize(369, 184) << QRect(189, 4, 160, 160) << QRect(17, 654, 151, 20);
    // The content grew by 3121 x 2306, so the plot becomes 670 + 3121 = 3791 by 670 + 2306 = 2976,
    // and the button moves down to 654 + 2306 = 2960.
    QTest::newRow("4000 x 3000") << QSize(4000, 3000) << QRect(189, 4, 3791, 2976)
                                 << QRect(17, 2960, 151, 20);
}

// Checks that the window survives a far resize with an orbit on the plot: the layout is right at
// that size, steps can still be taken, and the way back restores the starting geometry.
void TestLayout::extremeSizes()
{
    QFETCH(QSize, content);
    QFETCH(QRect, plot);
    QFETCH(QRect, resetButton);
    // Run some steps before resizing, so that there are points to lose; their number is compared
    // at the end.
    w().PB100_Action();
    const auto points = w().thePoints.size();

    QVERIFY(fixture().resizeContent(content));
    QCOMPARE(contentRect(w(), w().MainGraph()), plot);
    QCOMPARE(contentRect(w(), w().PBReset()), resetButton);

    // The window works on at that size and comes back whole.
    w().PB5_Action();
    QVERIFY(fixture().resizeContent({879, 694}));
    QCOMPARE(contentRect(w(), w().MainGraph()), QRect(189, 4, 670, 670));
    // The five steps taken at the extreme size may add points, so the count is a lower bound, not
    // an exact number.
    QVERIFY(w().thePoints.size() >= points);
}

// The class is declared in this source file, so the moc output must be included here, after the
// class; without it the link fails for want of the meta-object. The macro supplies main(), which
// makes this test a program of its own.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
