// Graph's SetColor and SetFontInfo: what they change on the drawing context GT, and that they
// draw nothing themselves.
#include "RecordingGraphics.h"
#include "gui/PixelPainting.h"

#include "graphics/Picture.h"
#include "plot/Graph.h"

#include <QtTest>
#include <functional>

using GraphCall = std::function<void(Graph&)>;
// Lets a GraphCall be a column of the test table, so that each row can carry the very call it
// tests.
Q_DECLARE_METATYPE(GraphCall)

namespace {
// The state GT has before each call: every field differs from what the calls below set.
const TextState before{"Times", 14, true, false};
} // namespace

// Each test uses a bare Graph, without a window or DefineGraph(), and sets GT by hand: to a small
// Picture whose pixels can be read back, or to a recording that lists the drawing calls. Both are
// declared before the graph and so outlive it.
class TestGraphState : public QObject {
    Q_OBJECT

private slots:
    void setFontInfo_data();
    void setFontInfo();
    void setColorColoursWhatIsDrawnAfterwards();
    void settersDrawNothing();
};

// An empty font or a size of 0 means "keep the present one". Bold and italic have no such value:
// the form with two arguments leaves them alone, and the form with four sets both, even to false.
void TestGraphState::setFontInfo_data()
{
    QTest::addColumn<GraphCall>("call");
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // The lambda keeps only the pointer to the font name, which works because the rows pass string
    // literals; a temporary string would be gone when the call runs.
    const auto two = [](const char* font, Integer size) {
        return GraphCall([=](Graph& g) { g.SetFontInfo(font, size); });
    };
    const auto four = [](const char* font, Integer size, bool bold, bool italic) {
        return GraphCall([=](Graph& g) { g.SetFontInfo(font, size, bold, italic); });
    };
    QTest::newRow("empty font and size 9 change only the size")
        << two("", 9) << "Times" << 9.0 << true << false;
    QTest::newRow("a font and size 0 change only the font")
        << two("Symbol", 0) << "Symbol" << 14.0 << true << false;
    QTest::newRow("font and size") << two("Helvetica", 10) << "Helvetica" << 10.0 << true << false;
    QTest::newRow("no change") << two("", 0) << "Times" << 14.0 << true << false;
    QTest::newRow("four arguments set bold and italic with empty font and size 0")
        << four("", 0, false, true) << "Times" << 14.0 << false << true;
    QTest::newRow("four arguments with empty font and size 9")
        << four("", 9, true, true) << "Times" << 9.0 << true << true;
    QTest::newRow("four arguments, all set")
        << four("Helvetica", 12, false, false) << "Helvetica" << 12.0 << false << false;
}

void TestGraphState::setFontInfo()
{
    QFETCH(GraphCall, call);
    QFETCH(QString, font);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    Picture picture(20, 20, 1, PaintPixels);
    Graph graph;
    graph.GT = picture.graphics();
    // Must come before the call: the rows that expect "Times", 14 or bold to remain rely on this
    // state.
    before.applyTo(*graph.GT);
    call(graph);
    QCOMPARE(QString::fromStdString(graph.GT->TextFont), font);
    QCOMPARE(graph.GT->TextSize, size);
    QCOMPARE(graph.GT->Bold, bold);
    QCOMPARE(graph.GT->Italic, italic);
}

void TestGraphState::setColorColoursWhatIsDrawnAfterwards()
{
    Picture picture(20, 20, 1, PaintPixels);
    Graph graph;
    graph.GT = picture.graphics();
    graph.SetColor(RGB(200, 30, 10));
    QCOMPARE(graph.GT->ForeColor, RGB(200, 30, 10));
    graph.GT->FillRect(2, 2, 3, 3);
    graph.GT->DrawLine(10, 0, 10, 19);
    // (3, 3) lies inside the square, which covers 2 to 4, and (10, 12) lies on the vertical line,
    // so fills and lines are both shown to take the colour.
    QCOMPARE(ImageOf(picture).pixel(3, 3), qRgb(200, 30, 10));
    QCOMPARE(ImageOf(picture).pixel(10, 12), qRgb(200, 30, 10));

    graph.SetColor(graph.CBlack);
    graph.GT->FillOval(12, 12, 5, 5);
    QCOMPARE(ImageOf(picture).pixel(14, 14), qRgb(0, 0, 0));
    QCOMPARE(ImageOf(picture).pixel(3, 3), qRgb(200, 30, 10)); // what was drawn stays
}

void TestGraphState::settersDrawNothing()
{
    RecordingGraphics recording;
    Graph graph;
    graph.GT = &recording;
    graph.SetColor(RGB(1, 2, 3));
    graph.SetFontInfo("Helvetica", 12, true, true);
    graph.SetFontInfo("Times", 9);
    QVERIFY2(recording.calls.empty(), qPrintable(recording.log().join(QLatin1Char(' '))));
    // Shows that the calls did reach this context, so the empty recording above is not simply that
    // of a context nobody used.
    QCOMPARE(recording.ForeColor, RGB(1, 2, 3));
}

QTEST_MAIN(TestGraphState)
#include "tst_graphstate.moc"
