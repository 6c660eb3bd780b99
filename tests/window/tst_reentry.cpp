// Events that arrive while a modal box is open, or while the window is being resized: the box
// stand-in runs a nested event loop as the desktop's box does, so whatever the window system
// delivers meanwhile re-enters the window's handlers here as it would for a user.
#include "WindowTest.h"

#include <QComboBox>
#include <QCursor>
#include <QPushButton>
#include <QSlider>

namespace {
const QString impossible = QStringLiteral("Circular orbit impossible.");
const QString notTall = QStringLiteral("Graph.DefineGRect: Graph is not tall enough.");
constexpr QSize initialContent{879, 694};
} // namespace

class TestReentry : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void sliderLeaveAfterAnImpossibleStart_data();
    void sliderLeaveAfterAnImpossibleStart();
    void doubleClickWhileABoxIsOpen();
    void shrinkingWindowTellsOncePerStretch();

private:
    void prepare() override
    {
        rec().box = RecordingServices::Box::Modal;
        pointAt(w().MainGraph());
    }
    static void pointAt(QWidget* widget) { QCursor::setPos(widget->mapToGlobal(widget->rect().center())); }
    // Lets whatever a box or a resize left queued run.
    static void settle() { QTest::qWait(100); }
};

void TestReentry::sliderLeaveAfterAnImpossibleStart_data()
{
    QTest::addColumn<bool>("spin");
    QTest::newRow("angular speed") << false;
    QTest::newRow("spin") << true;
}

// Radius 1.5 with GR on has no circular orbit; after its box, a slider dragged a little still
// gives none, and the box of that restart sends the slider (under the pointer) another leave.
void TestReentry::sliderLeaveAfterAnImpossibleStart()
{
    QFETCH(bool, spin);
    QSlider* slider = spin ? w().SLAVal() : w().SLOmVal();
    w().PMInitR()->setCurrentIndex(0);
    QCOMPARE(rec().messages, QStringList{impossible});

    pointAt(slider);
    QCOMPARE(QApplication::widgetAt(QCursor::pos()), slider);
    slider->setValue(slider->value() + 3);
    WindowFixture::leave(slider);
    settle();

    QCOMPARE(rec().messages, (QStringList{impossible, impossible}));
    QCOMPARE(rec().deepestBoxes, 1);
    QVERIFY(!w().sim().RSFlag);
    QVERIFY(w().sim().bad);
}

// The plot's double-click message waits until the open box is dismissed.
void TestReentry::doubleClickWhileABoxIsOpen()
{
    rec().whileOpen = [this] { w().MainGraph_DoublClick(3, 0, 0, 0); };
    w().PMInitR()->setCurrentIndex(0);
    rec().whileOpen = nullptr;
    settle();

    QCOMPARE(rec().messages, (QStringList{impossible, QStringLiteral("Double Click: graph")}));
    QCOMPARE(rec().deepestBoxes, 1);
}

// Sizes arriving in quick steps, the user going on while the box is up: no box opens inside a
// resize, one box tells the failure of the whole stretch with its text, and a new stretch after
// a size that fits tells it again. At three times the plot's text the window's sizes above its
// minimum (369 x 184) leave the plot too low: below a content height of 504 (3 x 160 + 24).
void TestReentry::shrinkingWindowTellsOncePerStretch()
{
    w().MainGraph()->setPlotScale(3);
    settle();
    QCOMPARE(rec().messages, QStringList());
    rec().whileOpen = [this] {
        QVERIFY(fixture().resizeContent({380, 300}));
        QVERIFY(fixture().resizeContent({370, 200}));
    };
    QVERIFY(fixture().resizeContent({600, 560}));
    QVERIFY(fixture().resizeContent({400, 400}));
    settle();
    QCOMPARE(rec().messages, QStringList{notTall});
    QCOMPARE(rec().deepestBoxes, 1);

    rec().whileOpen = nullptr;
    QVERIFY(fixture().resizeContent({372, 250}));
    settle();
    QCOMPARE(rec().messages, QStringList{notTall});

    QVERIFY(fixture().resizeContent(initialContent));
    settle();
    QVERIFY(fixture().resizeContent({380, 300}));
    settle();
    QCOMPARE(rec().messages, (QStringList{notTall, notTall}));
    QCOMPARE(rec().deepestBoxes, 1);

    // Whole again, and still working.
    QVERIFY(fixture().resizeContent(initialContent));
    const auto points = w().thePoints.size();
    w().PB5()->click();
    QCOMPARE(w().thePoints.size(), points + 5);
}

QTEST_MAIN(TestReentry)
#include "tst_reentry.moc"
