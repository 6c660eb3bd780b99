// The notes in the plot's corner drawn into the recording stand-in: a start's note that fits is
// shown whole, one too long for its room shows how it begins, ending in "…", and stays inside it.
#include "RecordingGraphics.h"
#include "orbitplot/OrbitNote.h"
#include "tests/plot/GraphTestHost.h"

#include <QTest>

namespace {

// The DrawString calls of the notes, in order.
std::vector<RecordingGraphics::Call> drawnLines(Graph& graph, const CornerNotes& notes)
{
    RecordingGraphics recorder;
    Graphics* screen = graph.GT;
    graph.GT = &recorder;
    DrawCornerNotes(graph, notes);
    graph.GT = screen;
    std::vector<RecordingGraphics::Call> lines;
    for (const RecordingGraphics::Call& call : recorder.calls)
        if (call.op == QLatin1String("DrawString"))
            lines.push_back(call);
    return lines;
}

} // namespace

class TestCornerNotes : public QObject {
    Q_OBJECT

private slots:
    void startNote_data();
    void startNote();
    void horizonNoteGivesTheCrossing();
};

// A Kerr run that a step would take past the horizon stops at its last point outside (τ 62.739
// here); the note names the crossing within that step, the time the readouts and the summary give.
void TestCornerNotes::horizonNoteGivesTheCrossing()
{
    RunFacts facts;
    facts.ended = Math::OrbitEnd::CrossedHorizon;
    facts.tau = 62.739;
    facts.horizonTau = 63.0604;
    QCOMPARE(OrbitNote(facts), std::string("Crossed the horizon at τ = 63.060"));
    facts.horizonTau = 0;
    QCOMPARE(OrbitNote(facts), std::string("Started inside the horizon"));
}

void TestCornerNotes::startNote_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("whole");
    QTest::newRow("one sentence") << QStringLiteral("One nudge sends it in or out.") << true;
    QTest::newRow("a paragraph") << QStringLiteral("A note a teacher wrote. ").repeated(4).trimmed() << true;
    QTest::newRow("three hundred words") << QStringLiteral("word ").repeated(300).trimmed() << false;
    // At the smallest text each word nearly fills the 300-pixel room, so the last line that fits
    // loses a letter to its ellipsis, and the text shown is still whole letters.
    const QString greekWord(85, QChar(0x03C9));
    QTest::newRow("long words of Greek letters")
        << (greekWord + QLatin1Char(' ')).repeated(20).trimmed() << false;
}

void TestCornerNotes::startNote()
{
    QFETCH(QString, note);
    QFETCH(bool, whole);
    GraphTestHost host;
    host.onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.DefineGraph();
    };
    const std::unique_ptr<Graph> graph = openGraph(host, 600, 600);
    const std::vector<RecordingGraphics::Call> lines = drawnLines(*graph, {{}, note.toStdString()});
    QVERIFY(!lines.empty());
    QString shown;
    for (const RecordingGraphics::Call& line : lines)
        shown += (shown.isEmpty() ? QString() : QStringLiteral(" ")) + line.text;
    const QString ellipsis(QChar(0x2026));
    if (whole) {
        QCOMPARE(shown, note);
        return;
    }
    QVERIFY2(shown.endsWith(ellipsis), qPrintable(shown.right(20)));
    shown.chop(1);
    QVERIFY2(note.startsWith(shown) && shown.size() < note.size(), qPrintable(shown));
    // Within the start note's room: a fifth of the frame's height below the frame's top.
    const Integer lastBaseline = lines.back().args.at(1);
    QVERIFY2(lastBaseline <= graph->GTop() + graph->GHeight() / 5,
             qPrintable(QStringLiteral("%1 below %2").arg(lastBaseline).arg(graph->GTop())));
    for (const RecordingGraphics::Call& line : lines)
        QVERIFY(line.args.at(0) >= graph->GLeft());
}

QTEST_MAIN(TestCornerNotes)
#include "tst_cornernotes.moc"
