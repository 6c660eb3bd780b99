// The examples of the Orbit menu: each sets every control to its start and restarts into it on a
// clean plot.
#include "OrbitMenuFixture.h"
#include "WindowTest.h"

#include "graphics/NumberFormat.h"
#include "session/Lessons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <cmath>

class TestExamples : public WindowTest<OrbitMenuFixture> {
    Q_OBJECT

private slots:
    void restartsIntoItsStart_data();
    void restartsIntoItsStart();
    void newtonIsKeptBesideSchwarzschild();
    void spinLabelKeepsItsOpeningText();
    void tipsAreWholeSentences();
    void frameDraggingKeepsOneAndDropsTheOther();
    void offTheEquatorLeavesTheMainWindow();
    void everyWordHasItsTranslation();
};

void TestExamples::restartsIntoItsStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<qint64>("gr");
    QTest::addColumn<qint64>("tdiv");
    QTest::newRow("circular") << "ExampleCircular" << 15.0 << 1.0 << 0.0 << 1ll << 1000ll;
    QTest::newRow("ellipse") << "ExampleEllipse" << 15.0 << 0.9 << 0.0 << 1ll << 1000ll;
    QTest::newRow("newton vs schwarzschild")
        << "ExampleNewtonVsSchwarzschild" << 15.0 << 0.9 << 0.0 << 1ll << 1000ll;
    QTest::newRow("plunge") << "ExamplePlunge" << 15.0 << 0.0 << 0.0 << 1ll << 1000ll;
    QTest::newRow("isco") << "ExampleIsco" << 6.0 << 1.0 << 0.0 << 1ll << 1000ll;
    QTest::newRow("zoom-whirl") << "ExampleZoomWhirl" << 15.0 << 0.839 << 0.0 << 1ll << 1000ll;
    QTest::newRow("prograde") << "ExampleFrameDraggingPrograde" << 10.0 << 0.9 << 0.9 << 1ll << 1000ll;
    QTest::newRow("retrograde") << "ExampleFrameDraggingRetrograde" << 10.0 << -0.9 << 0.9 << 1ll << 1000ll;
}

void TestExamples::restartsIntoItsStart()
{
    QFETCH(QString, name);
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(qint64, gr);
    QFETCH(qint64, tdiv);
    // From somewhere else entirely: Newtonian, another radius, a trajectory on the plot.
    w().CBGR()->click();
    w().PMInitR()->setCurrentIndex(4);
    w().PB100()->click();

    QAction* item = fixture().command(name);
    QVERIFY(item);
    QVERIFY(!item->statusTip().isEmpty());
    QVERIFY(!item->shortcut().isEmpty());
    item->trigger();

    QCOMPARE(w().sim().r0, r0);
    QCOMPARE(w().sim().OmFrac, omFrac);
    QCOMPARE(w().sim().a, a);
    QCOMPARE(w().sim().gr, gr);
    QCOMPARE(w().sim().tdiv, tdiv);
    QVERIFY(!w().sim().bad);
    QCOMPARE(w().sim().tau, 0.0);
    // A clean plot: the trajectory holds the new start point only, and its record that run only.
    QCOMPARE(w().thePoints, MainWndo::Trajectory{Point(r0, 0)});
    QCOMPARE(w().record().runStarts(), std::vector<std::size_t>{0});
    QCOMPARE(w().record().spans().size(), std::size_t(1));
    QCOMPARE(w().record().spans().front().count, 1);
    // The controls say the same.
    QCOMPARE(w().PMInitR()->currentText(), QString::fromStdString(Str(r0)));
    QCOMPARE(w().PMTDiv()->currentText(), QString::number(tdiv));
    QCOMPARE(w().STOmVal()->text(), QString::fromStdString(Str(omFrac)));
    QCOMPARE(w().STAVal()->text(), QString::fromStdString(a == 0 ? "0.00" : Str(a))); // as the window opens
    QCOMPARE(w().CBGR()->isChecked(), gr == 1);
    QVERIFY(rec().messages.isEmpty());
}

// The spin label reads as the window opened ("0.00") after every example without spin: after
// one with spin, and after one whose Newtonian twin ran first for comparison.
void TestExamples::spinLabelKeepsItsOpeningText()
{
    QCOMPARE(w().STAVal()->text(), QStringLiteral("0.00"));
    fixture().trigger(QStringLiteral("ExampleCircular"));
    QCOMPARE(w().STAVal()->text(), QStringLiteral("0.00"));
    fixture().trigger(QStringLiteral("ExampleFrameDraggingPrograde"));
    QCOMPARE(w().STAVal()->text(), QStringLiteral("0.9"));
    fixture().trigger(QStringLiteral("ExampleEllipse"));
    QCOMPARE(w().STAVal()->text(), QStringLiteral("0.00"));
    fixture().trigger(QStringLiteral("ExampleNewtonVsSchwarzschild"));
    QCOMPARE(w().STAVal()->text(), QStringLiteral("0.00"));
}

// Each tip is whole sentences: it ends with a full stop and says what the example shows.
void TestExamples::tipsAreWholeSentences()
{
    for (const LessonStart& example : builtInExamples().starts) {
        const QString tip = fixture().command(QString::fromStdString(example.id))->toolTip();
        QVERIFY2(tip.endsWith(QLatin1Char('.')) && tip.size() > 40, qPrintable(tip));
    }
}

void TestExamples::newtonIsKeptBesideSchwarzschild()
{
    fixture().trigger(QStringLiteral("ExampleNewtonVsSchwarzschild"));
    const auto& kept = w().keptOrbits().orbits();
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept.front().legend, std::string("Newton, r 15, ω 0.90, a 0.00, 1000 steps/period"));
    QCOMPARE(kept.front().spans.size(), std::size_t(1)); // that run alone, for its export too
    // One whole Newtonian turn, from its start point on: the ellipse closes on its start.
    QCOMPARE(kept.front().points.front(), Point(15, 0));
    QVERIFY(kept.front().points.size() > 500);
    const Point& last = kept.front().points.back();
    QVERIFY(std::hypot(last.x() - 15, last.y()) < 0.1);
}

void TestExamples::frameDraggingKeepsOneAndDropsTheOther()
{
    // The lesson the two examples teach, checked on the orbits they start.
    fixture().trigger(QStringLiteral("ExampleFrameDraggingPrograde"));
    for (int i = 0; i < 20 && !w().sim().bad; ++i)
        w().PB500()->click();
    QVERIFY(!w().sim().bad);
    fixture().trigger(QStringLiteral("ExampleFrameDraggingRetrograde"));
    for (int i = 0; i < 20 && !w().sim().bad; ++i)
        w().PB500()->click();
    QVERIFY(w().sim().bad);
}

// The example off the equator runs in the 3-D Orbit window; a main window without one (here
// without its View menu) says so, and its run and plot stay as they were.
void TestExamples::offTheEquatorLeavesTheMainWindow()
{
    fixture().startEllipse();
    w().PB100()->click();
    const MainWndo::Trajectory points = w().thePoints;
    const OrbitStart start = w().currentStart();
    fixture().trigger(QStringLiteral("ExampleFrameDraggingOffEquator"));
    QCOMPARE(w().thePoints, points);
    QVERIFY(w().currentStart() == start);
    QCOMPARE(rec().messages.size(), 1);
    QVERIFY2(rec().messages.front().contains(QStringLiteral("3-D Orbit")),
             qPrintable(rec().messages.front()));
}

// The list the translations are gathered from holds each name and note of the built-in lesson,
// word for word: an example added or reworded without it would stay English in every language.
void TestExamples::everyWordHasItsTranslation()
{
    std::vector<std::string> inLesson;
    for (const LessonStart& example : builtInExamples().starts) {
        inLesson.push_back(example.name);
        inLesson.push_back(example.note);
    }
    QCOMPARE(exampleTexts(), inLesson);
}

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
