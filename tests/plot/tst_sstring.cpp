// Layout, drawing, selection and bad input of SString, on the recording context: every character
// is TextSize / 2 pixels wide and a line is 1.2 x TextSize high, so a Helvetica 10 base gives 5 px
// per character and 12 px lines; shifted text is Round(7.2) = 7 px (3.5 px per character) and sits
// Round(3) = 3 px off the baseline.
#include "RecordingGraphics.h"
#include "RecordingServices.h"

#include "gui/Fonts.h"
#include "plot/Graph.h"
#include "plot/MarkupScan.h"
#include "plot/SString.h"

#include <QTest>

#include <memory>
#include <random>

using Widths = QList<Integer>;

namespace {
// Both differ from the graph's black and white, so a recorded colour shows whether it came from
// the label, the context or the graph.
const Color red = RGB(255, 0, 0);
const Color green = RGB(0, 128, 0);

// Each DrawString as "text@x,baseline font size[ bold][ italic]".
QStringList runsOf(const RecordingGraphics& gt)
{
    // Other calls, such as the selection frame, are left out. The font and size are those in force
    // when the text was drawn, so a wrong markup state shows up in the run itself.
    QStringList runs;
    for (const RecordingGraphics::Call& c : gt.callsOf(QStringLiteral("DrawString"))) {
        QString run = QStringLiteral("%1@%2,%3 %4 %5")
                          .arg(c.text)
                          .arg(c.args[0])
                          .arg(c.args[1])
                          .arg(QString::fromStdString(c.textState.font))
                          .arg(c.textState.size);
        if (c.textState.bold)
            run += QStringLiteral(" bold");
        if (c.textState.italic)
            run += QStringLiteral(" italic");
        runs << run;
    }
    return runs;
}

// Reads the first nLines entries of linew, so entries past the current lines do not enter the
// comparison.
Widths measuredWidths(const SString& label)
{
    Widths widths;
    for (Integer k = 0; k < label.nLines; ++k)
        widths << label.linew[static_cast<std::size_t>(k)];
    return widths;
}

// A label's extent in pixels as one value, so that a single comparison checks all four edges and a
// failure prints them together.
struct Box {
    Integer left, top, right, bottom;
    friend bool operator==(const Box&, const Box&) = default;
};

Box boxOf(const SString& label) { return {label.cleft, label.ctop, label.cright, label.cbot}; }

// QCOMPARE finds this overload through the argument's namespace and frees the returned array
// itself, so it has to be allocated the way QTest::toString does it.
char* toString(const Box& b)
{
    return QTest::toString(
        QStringLiteral("(%1..%2 x %3..%4)").arg(b.left).arg(b.right).arg(b.top).arg(b.bottom));
}

// A recording context whose "Symbol" face has taller lines than the others, as a real one may.
class TallGreekGraphics : public RecordingGraphics {
public:
    double TextHeight() override
    {
        // At size 10 the Symbol face is 20 px high instead of 12, and at the shifted size 7 it is
        // 14 px, still taller than a base line.
        return IsSymbolFont(QString::fromStdString(TextFont)) ? 2 * TextSize
                                                              : RecordingGraphics::TextHeight();
    }
};
} // namespace

// Lets a Box be a column of test data. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Box)

class TestSString : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so each row
    // starts with a fresh label, graph and context.
    void init();
    void cleanup();

    void initTakesBaseFromContext();
    void initWithoutTargetFails_data();
    void initWithoutTargetFails();
    void setJustTakesSigns_data();
    void setJustTakesSigns();

    void measure_data();
    void measure();
    void widthIsWidestLineAndHeightCountsLines();
    void emptyTextNeedsNoGraph();
    void ninthLineRejectsText();
    void lineHeightFollowsTallerFaces_data();
    void lineHeightFollowsTallerFaces();

    void drawRuns_data();
    void drawRuns();
    void workedCentredBox();
    void workedTwoLineBox();
    void justification_data();
    void justification();
    void selectedFrameInGraphBlack();
    void nudge();
    void newTextAndNewFontLoseNudgeAndSelection();
    void emptyTextKeepsLastBox();
    void containsIncludesEdges_data();
    void containsIncludesEdges();
    void clearedStopsReDraw();
    void reDrawErasesOldBox();
    void reDrawBeforeAnyDrawingDoesNothing();
    void missingTargetMessages_data();
    void missingTargetMessages();
    void contextRestored_data();
    void contextRestored();

    void sizeMarkupClamped_data();
    void sizeMarkupClamped();
    void tenThousandBars();
    void unmeasuredLinesPastEighthNotDrawn();
    void randomMarkupIsSafe();

private:
    // The first star reaches through the unique_ptr and the second asks the scoped object for the
    // recorder it holds.
    RecordingServices& recorder() { return **m_services; }
    // The anchor and justification most tests draw with: left edge and last baseline at (100, 100).
    void drawAtReference();

    std::unique_ptr<ScopedRecordingServices> m_services;
    std::unique_ptr<RecordingGraphics> m_gt;
    std::unique_ptr<Graph> m_graph;
    std::unique_ptr<SString> m_label;
};

void TestSString::init()
{
    // The services are made first and released last, so messages are recorded during the whole
    // life of the graph and the label.
    m_services = std::make_unique<ScopedRecordingServices>();
    m_gt = std::make_unique<RecordingGraphics>(); // Helvetica 10, not bold, not italic, black
    m_graph = std::make_unique<Graph>();
    m_graph->GT = m_gt.get();
    m_graph->CBlack = RGB(0, 0, 0);
    m_graph->CWhite = RGB(255, 255, 255);
    m_label = std::make_unique<SString>();
    // The label takes its base font from the context here. Later changes to the context's font do
    // not alter that base, which the tests with a Courier context depend on.
    QVERIFY(m_label->InitOK(m_graph.get()));
}

void TestSString::cleanup()
{
    // Released in reverse order of creation: the label points to the graph, and the graph points
    // to the context.
    m_label.reset();
    m_graph.reset();
    m_gt.reset();
    m_services.reset();
}

void TestSString::drawAtReference()
{
    // Drops what earlier calls recorded, so runsOf afterwards lists the runs of this drawing
    // alone.
    m_gt->clear();
    m_label->Draw(100, 100, 1, 1);
}

void TestSString::initTakesBaseFromContext()
{
    m_gt->TextFont = "Times";
    m_gt->TextSize = 14.7;
    m_gt->Bold = true;
    m_gt->Italic = true;
    m_gt->ForeColor = red;
    // A second label is needed because m_label already took Helvetica 10 in init, before the
    // context was changed.
    SString label;
    QVERIFY(label.InitOK(m_graph.get()));
    QCOMPARE(label.Gph, m_graph.get());
    QCOMPARE(QString::fromStdString(label.bFont), QStringLiteral("Times"));
    QCOMPARE(label.bSize, Integer(14)); // truncated
    QVERIFY(label.bBold);
    QVERIFY(label.bItal);
    QCOMPARE(label.bColor, red);
    QCOMPARE(label.justh, Integer(1));
    QCOMPARE(label.justv, Integer(1));
    QCOMPARE(label.nLines, Integer(0));
}

void TestSString::initWithoutTargetFails_data()
{
    QTest::addColumn<bool>("withGraph");
    QTest::newRow("no graph") << false;
    QTest::newRow("graph without context") << true;
}

// A failed InitOK resets the label and unbinds it, but keeps the base font it had.
void TestSString::initWithoutTargetFails()
{
    QFETCH(bool, withGraph);
    // Text, box, selection and nudge are all given values first, since a reset of a fresh label
    // could not be told from no reset. Selection comes before the nudge because an unselected
    // label ignores nudges.
    m_label->SetText("ab");
    m_label->Draw(10, 50);
    m_label->SetSelect(true);
    m_label->Nudge(4, 4, false);
    if (withGraph)
        m_graph->GT = nullptr;

    QVERIFY(!m_label->InitOK(withGraph ? m_graph.get() : nullptr));
    QCOMPARE(m_label->Gph, nullptr);
    QVERIFY(m_label->text.empty());
    QCOMPARE(m_label->nLines, Integer(0));
    QCOMPARE(m_label->linew[0], Integer(0));
    QCOMPARE(boxOf(*m_label), (Box{0, 0, 0, 0}));
    QCOMPARE(m_label->ngx, Integer(0));
    QVERIFY(!m_label->Selected);
    QCOMPARE(QString::fromStdString(m_label->bFont), QStringLiteral("Helvetica"));
    QCOMPARE(m_label->bSize, Integer(10));
}

void TestSString::setJustTakesSigns_data()
{
    QTest::addColumn<Integer>("h");
    QTest::addColumn<Integer>("v");
    QTest::addColumn<Integer>("justh");
    QTest::addColumn<Integer>("justv");
    QTest::newRow("large values") << Integer(5) << Integer(-7) << Integer(1) << Integer(-1);
    QTest::newRow("zero centres") << Integer(0) << Integer(0) << Integer(0) << Integer(0);
    // The smallest Integer has no positive counterpart, so its sign has to be found by comparison.
    // Negating it or taking its absolute value would overflow.
    QTest::newRow("extremes") << std::numeric_limits<Integer>::min() << std::numeric_limits<Integer>::max()
                              << Integer(-1) << Integer(1);
}

void TestSString::setJustTakesSigns()
{
    QFETCH(Integer, h);
    QFETCH(Integer, v);
    m_label->SetJust(h, v);
    QTEST(m_label->justh, "justh");
    QTEST(m_label->justv, "justv");
}

// A line's width is summed in fractions of a pixel and truncated once at its end. Truncating each
// run would give the same result for one superscript but lose pixels where several half-pixel runs
// meet.
void TestSString::measure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Widths>("widths");
    QTest::addColumn<Integer>("maxHeight");

    QTest::newRow("plain") << "abc" << Widths{15} << Integer(12);
    QTest::newRow("two lines") << "ab|cde" << Widths{10, 15} << Integer(12);
    QTest::newRow("bar at the end adds an empty line") << "ab|" << Widths{10, 0} << Integer(12);
    QTest::newRow("eight lines") << "a|b|c|d|e|f|g|h" << Widths{5, 5, 5, 5, 5, 5, 5, 5} << Integer(12);
    // "x10" at 10 px, then "3" at 7 px: 15 + 3.5, truncated.
    QTest::newRow("power of ten") << "x10^3^" << Widths{18} << Integer(12);
    // The space already belongs to the text at base size: 5 + 3.5 + 10 = 18.5, truncated to 18.
    QTest::newRow("space ends superscript at base size") << "a^2 b" << Widths{18} << Integer(12);
    // Italic subscripts start 3 px to the left: 5 - 3 + 3.5.
    QTest::newRow("italic subscript steps back") << "\\a_b_" << Widths{5} << Integer(12);
    // The widths add up to 5 + 10 = 15, and the line height becomes 1.2 x 20 = 24. A smaller size
    // leaves it at 12, because the height is the largest one met, starting from the base font.
    QTest::newRow("larger size raises line height") << "a#20#b" << Widths{15} << Integer(24);
    QTest::newRow("smaller size keeps line height") << "a#6#b" << Widths{8} << Integer(12);
    // Four characters remain, a, |, b and &, all on one line: 4 x 5 = 20. An escaped bar must not
    // count as a line break.
    QTest::newRow("escapes are literal") << "a&|b&&" << Widths{20} << Integer(12);
    QTest::newRow("ampersand at the end") << "ab&" << Widths{10} << Integer(12);
    // Three characters give 15 px, although their UTF-8 form has seven bytes. The ampersand has to
    // take the whole following character, not its first byte.
    QTest::newRow("a letter beyond ASCII is one character") << "τ&ω…" << Widths{15} << Integer(12);
    QTest::newRow("unclosed font drops the rest") << "ab@Times" << Widths{10} << Integer(12);
    QTest::newRow("unclosed size drops the rest") << "ab#20 cd" << Widths{10} << Integer(12);
    QTest::newRow("lone caret") << "^" << Widths{0} << Integer(12);
    QTest::newRow("lone underscore") << "_" << Widths{0} << Integer(12);
}

void TestSString::measure()
{
    QFETCH(QString, text);
    m_label->SetText(text.toStdString());
    QTEST(measuredWidths(*m_label), "widths");
    QTEST(m_label->maxHeight, "maxHeight");
    // The text is stored with its markup. Measuring and drawing each interpret it, so both have to
    // read the markup in the same way.
    QCOMPARE(QString::fromStdString(m_label->text), text);
    QVERIFY(recorder().messages.isEmpty());
    QVERIFY2(m_gt->calls.empty(), "measuring draws nothing");
}

void TestSString::widthIsWidestLineAndHeightCountsLines()
{
    m_label->SetText("abc|abcdefg|ab");
    // The middle line is the widest, 7 x 5 = 35, and three lines of 12 px make 36.
    QCOMPARE(m_label->SSWidth(), Integer(35));
    QCOMPARE(m_label->SSHeight(), Integer(36));
    // A line height of zero means that nothing is measured, so the width is zero even though linew
    // still holds the old values.
    m_label->maxHeight = 0;
    QCOMPARE(m_label->SSWidth(), Integer(0));
}

void TestSString::emptyTextNeedsNoGraph()
{
    // This label was not given to InitOK. Empty text is dealt with before the graph is looked at,
    // so neither SetText nor Draw reports a missing graph. It counts as one line of zero width,
    // while a fresh label has none.
    SString unbound;
    unbound.SetText({});
    QCOMPARE(unbound.nLines, Integer(1));
    QCOMPARE(unbound.SSWidth(), Integer(0));
    QCOMPARE(unbound.SSHeight(), Integer(0));
    unbound.Draw(10, 10);
    QVERIFY(recorder().messages.isEmpty());
}

// The ninth line empties the text; the line height measured on the way stays.
void TestSString::ninthLineRejectsText()
{
    // Nine lines, with size 20 set on the first, so the height is already 24 when the ninth line
    // causes the rejection.
    m_label->SetText("#20#a|b|c|d|e|f|g|h|i");
    QCOMPARE(recorder().messages, QStringList{QStringLiteral("SString.SetText: Number of lines > 8")});
    QVERIFY(m_label->text.empty());
    QCOMPARE(m_label->nLines, Integer(1));
    QCOMPARE(m_label->linew[0], Integer(0));
    QCOMPARE(m_label->maxHeight, Integer(24));
    m_label->Draw(10, 10);
    QVERIFY(m_gt->callsOf(QStringLiteral("DrawString")).empty());
}

void TestSString::lineHeightFollowsTallerFaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Integer>("maxHeight");
    QTest::newRow("plain") << "ab" << Integer(12);
    QTest::newRow("greek run") << "a$b$c" << Integer(20);
    QTest::newRow("font change to the Greek face") << "a@Symbol@b" << Integer(20);
    // The Greek face is measured at size 7, so the height is 2 x 7 = 14 and not 20.
    QTest::newRow("greek run in a superscript measures at the shifted size") << "^$b$^" << Integer(14);
}

void TestSString::lineHeightFollowsTallerFaces()
{
    QFETCH(QString, text);
    TallGreekGraphics gt;
    // The label reaches the context through its graph on each call, so replacing GT after InitOK
    // changes how it measures while its base font stays Helvetica 10.
    m_graph->GT = &gt;
    m_label->SetText(text.toStdString());
    QTEST(m_label->maxHeight, "maxHeight");
}

void TestSString::drawRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("runs");

    QTest::newRow("plain") << "ab" << QStringList{"ab@100,100 Helvetica 10"};
    // Positions keep their fractions and are truncated when drawn. The superscript starts at 100 +
    // 15 = 115, and y starts at 118.5, drawn at 118.
    QTest::newRow("superscript rises 3 px, smaller")
        << "x10^3^y"
        << QStringList{"x10@100,100 Helvetica 10", "3@115,97 Helvetica 7", "y@118,100 Helvetica 10"};
    QTest::newRow("subscript drops 3 px")
        << "H_2_O"
        << QStringList{"H@100,100 Helvetica 10", "2@105,103 Helvetica 7", "O@108,100 Helvetica 10"};
    // The upright position would be 105. The italic step of 3 px to the left puts the subscript at
    // 102, closer under the slanted letter.
    QTest::newRow("italic subscript steps back")
        << "\\H_2_" << QStringList{"H@100,100 Helvetica 10 italic", "2@102,103 Helvetica 7 italic"};
    QTest::newRow("space ends superscript")
        << "m^2 s"
        << QStringList{"m@100,100 Helvetica 10", "2@105,97 Helvetica 7", " s@108,100 Helvetica 10"};
    // The underscore is used up in closing the superscript and does not open a subscript as well,
    // so b stands on the baseline at base size.
    QTest::newRow("underscore ends superscript")
        << "a^2_b" << QStringList{"a@100,100 Helvetica 10", "2@105,97 Helvetica 7", "b@108,100 Helvetica 10"};
    QTest::newRow("caret ends subscript")
        << "a_2^b"
        << QStringList{"a@100,100 Helvetica 10", "2@105,103 Helvetica 7", "b@108,100 Helvetica 10"};
    QTest::newRow("greek run") << "$ab$c" << QStringList{"ab@100,100 Symbol 10", "c@110,100 Helvetica 10"};
    QTest::newRow("space ends greek run")
        << "$a b" << QStringList{"a@100,100 Symbol 10", " b@105,100 Helvetica 10"};
    QTest::newRow("bold and italic toggles")
        << "!a!\\b\\c"
        << QStringList{"a@100,100 Helvetica 10 bold", "b@105,100 Helvetica 10 italic",
                       "c@110,100 Helvetica 10"};
    QTest::newRow("font change") << "a@Times@b"
                                 << QStringList{"a@100,100 Helvetica 10", "b@105,100 Times 10"};
    // The font change replaces Symbol at once and becomes the font to return to, so c after the
    // closing $ is in Times, not Helvetica.
    QTest::newRow("font change inside greek run")
        << "$a@Times@b$c" << QStringList{"a@100,100 Symbol 10", "b@105,100 Times 10", "c@110,100 Times 10"};
    // The new size takes effect while the shift is still open, so b is raised and 20 px in size.
    // Closing the shift lowers the baseline again but keeps that size, hence c at 103.5 + 10 =
    // 113.5, drawn at 113.
    QTest::newRow("size change inside shift lasts after it")
        << "^a#20#b^c"
        << QStringList{"a@100,97 Helvetica 7", "b@103,97 Helvetica 20", "c@113,100 Helvetica 20"};
    // An escape starts a new run that begins with the literal character, so ^b and &c are separate
    // runs. The last ampersand has nothing to escape and draws nothing.
    QTest::newRow("escaped markup is literal")
        << "a&^b&&c&"
        << QStringList{"a@100,100 Helvetica 10", "^b@105,100 Helvetica 10", "&c@115,100 Helvetica 10"};
    QTest::newRow("unclosed font drops the rest") << "ab@Times" << QStringList{"ab@100,100 Helvetica 10"};
    QTest::newRow("unclosed size drops the rest") << "ab#20 cd" << QStringList{"ab@100,100 Helvetica 10"};
    QTest::newRow("lone underscore at the end") << "a_" << QStringList{"a@100,100 Helvetica 10"};
    // The break moves to the next baseline without closing the superscript: c is still small and 3
    // px up, at 97. The caret after it closes the shift, so d is back at 100.
    QTest::newRow("shift carries over a line break")
        << "a^b|c^d"
        << QStringList{"a@100,88 Helvetica 10", "b@105,85 Helvetica 7", "c@100,97 Helvetica 7",
                       "d@103,100 Helvetica 10"};
    // One line height serves the whole label. The 24 px of the second line also places the first,
    // at 100 - 24 = 76.
    QTest::newRow("size change spaces every line")
        << "a|#20#b" << QStringList{"a@100,76 Helvetica 10", "b@100,100 Helvetica 20"};
}

void TestSString::drawRuns()
{
    QFETCH(QString, text);
    m_label->SetText(text.toStdString());
    drawAtReference();
    QTEST(runsOf(*m_gt), "runs");
}

// One line of width 50, centred both ways at (100, 100) with lines 16 px high.
void TestSString::workedCentredBox()
{
    m_label->SetText("abcdefghij");
    // Set by hand after measuring, which works because Draw uses the stored line height. The top
    // is 100 - 8 - 2 = 90 and the baseline 90 + 16 = 106. The box runs from 75 - 2 to 75 + 50 + 1,
    // and down to 106 + 4.8, truncated to 110.
    m_label->maxHeight = 16;
    m_label->Draw(100, 100, 0, 0);
    QCOMPARE(runsOf(*m_gt), QStringList{"abcdefghij@75,106 Helvetica 10"});
    QCOMPARE(boxOf(*m_label), (Box{73, 90, 126, 110}));
    QCOMPARE(m_label->lastx, Integer(100));
    QCOMPARE(m_label->lasty, Integer(100));
}

// Lines of widths 30 and 44 (the second ends in a 14 px superscript), left and bottom at (10, 50).
void TestSString::workedTwoLineBox()
{
    m_label->SetText("abcdef|ghijkl^mnop^");
    // The second line is 6 x 5 + 4 x 3.5 = 44. As the wider line it sets the right edge of the
    // box, 10 + 44 + 3 = 57. The top is two lines above the last baseline, 50 - 24 = 26.
    QCOMPARE(measuredWidths(*m_label), (Widths{30, 44}));
    m_label->Draw(10, 50, 1, 1);
    const QStringList runs = runsOf(*m_gt);
    QCOMPARE(runs.value(0), QStringLiteral("abcdef@10,38 Helvetica 10"));
    QCOMPARE(runs.value(1), QStringLiteral("ghijkl@10,50 Helvetica 10"));
    QCOMPARE(boxOf(*m_label), (Box{8, 26, 57, 53}));
}

void TestSString::justification_data()
{
    QTest::addColumn<Integer>("h");
    QTest::addColumn<Integer>("v");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<Box>("box");

    // Lines of widths 10 and 20 at (100, 100): 2 px margin on the left, 3 on the right when
    // left-justified and 1 otherwise; the box reaches 0.3 line (3.6 px) below the last baseline.
    QTest::newRow("left, last baseline")
        << Integer(1) << Integer(1) << QStringList{"ab@100,88 Helvetica 10", "abcd@100,100 Helvetica 10"}
        << Box{98, 76, 123, 103};
    // Each line is placed by its own width, 100 - 10 and 100 - 20, but the box follows the wider
    // one: 80 - 2 = 78 to 100 + 1 = 101.
    QTest::newRow("right ends every line at the anchor")
        << Integer(-1) << Integer(1) << QStringList{"ab@90,88 Helvetica 10", "abcd@80,100 Helvetica 10"}
        << Box{78, 76, 101, 103};
    QTest::newRow("centres every line")
        << Integer(0) << Integer(1) << QStringList{"ab@95,88 Helvetica 10", "abcd@90,100 Helvetica 10"}
        << Box{88, 76, 111, 103};
    // The block starts at 100 - 2 = 98, so the first baseline is 98 + 12 = 110 and the last 122.
    // The box ends at 122 + 3.6, truncated to 125.
    QTest::newRow("top of block 2 px above")
        << Integer(1) << Integer(-1) << QStringList{"ab@100,110 Helvetica 10", "abcd@100,122 Helvetica 10"}
        << Box{98, 98, 123, 125};
    // Half of the 24 px block and the 2 px put the top at 100 - 12 - 2 = 86, and the first
    // baseline at 98.
    QTest::newRow("block centred 2 px above")
        << Integer(1) << Integer(0) << QStringList{"ab@100,98 Helvetica 10", "abcd@100,110 Helvetica 10"}
        << Box{98, 86, 123, 113};
}

void TestSString::justification()
{
    QFETCH(Integer, h);
    QFETCH(Integer, v);
    m_label->SetText("ab|abcd");
    m_label->Draw(100, 100, h, v);
    QTEST(runsOf(*m_gt), "runs");
    QTEST(boxOf(*m_label), "box");
    // Draw stores the justification it is given in the label, so it replaces whatever SetJust had
    // set.
    QCOMPARE(m_label->justh, h);
}

void TestSString::selectedFrameInGraphBlack()
{
    // Context, label and frame have three different colours, so each check below shows which of
    // them was used.
    m_gt->ForeColor = green;
    m_label->SetColor(red);
    m_label->SetText("abcdef|ghijkl^mnop^");
    m_label->SetSelect(true);
    m_label->Draw(10, 50, 1, 1);

    const auto rects = m_gt->callsOf(QStringLiteral("DrawRect"));
    QCOMPARE(rects.size(), std::size_t(1));
    // The frame is one pixel smaller each way than the box's 49 x 27, which the wipe in
    // reDrawErasesOldBox fills completely.
    QCOMPARE(rects[0].toString(), QStringLiteral("DrawRect(8,26,48,26)"));
    QCOMPARE(rects[0].color, m_graph->CBlack);
    for (const RecordingGraphics::Call& c : m_gt->callsOf(QStringLiteral("DrawString")))
        QCOMPARE(c.color, red);
    QCOMPARE(m_gt->ForeColor, green);

    m_label->SetSelect(false);
    m_gt->clear();
    m_label->Draw(10, 50);
    QVERIFY(m_gt->callsOf(QStringLiteral("DrawRect")).empty());
}

void TestSString::nudge()
{
    m_label->SetText("ab");
    // The label is not selected yet, so this nudge is ignored and the text stays at the anchor.
    m_label->Nudge(3, -2, false);
    drawAtReference();
    QCOMPARE(runsOf(*m_gt), QStringList{"ab@100,100 Helvetica 10"});

    m_label->SetSelect(true);
    // Nudges add up: two of (3, -2) move the text and its box by (6, -4), from 98..113 x 88..103
    // to 104..119 x 84..99.
    m_label->Nudge(3, -2, false);
    m_label->Nudge(3, -2, false);
    drawAtReference();
    QCOMPARE(runsOf(*m_gt), QStringList{"ab@106,96 Helvetica 10"});
    QCOMPARE(boxOf(*m_label), (Box{104, 84, 119, 99}));
    QCOMPARE(m_label->lastx, Integer(100)); // the anchor stays; the offset is the label's own

    m_label->SetSelect(false);
    // True as the last argument clears the offset, and it works on a label that is not selected,
    // unlike an ordinary nudge.
    m_label->Nudge(0, 0, true);
    drawAtReference();
    QCOMPARE(runsOf(*m_gt), QStringList{"ab@100,100 Helvetica 10"});
}

void TestSString::newTextAndNewFontLoseNudgeAndSelection()
{
    m_label->SetText("ab");
    m_label->SetSelect(true);
    m_label->Nudge(5, 5, false);
    m_label->SetText("abc");
    QVERIFY(!m_label->Selected);
    QCOMPARE(m_label->ngx, Integer(0));
    QCOMPARE(m_label->ngy, Integer(0));

    m_label->SetSelect(true);
    m_label->Nudge(5, 5, false);
    // A new font measures the stored text again without another SetText: three characters of 10 px
    // give 30, and the line height is 24.
    m_label->SetFontInfo("Times", 20, true, false);
    QVERIFY(!m_label->Selected);
    QCOMPARE(m_label->ngx, Integer(0));
    QCOMPARE(m_label->linew[0], Integer(30));
    QCOMPARE(m_label->maxHeight, Integer(24));
    drawAtReference();
    QCOMPARE(runsOf(*m_gt), QStringList{"abc@100,100 Times 20 bold"});
}

void TestSString::emptyTextKeepsLastBox()
{
    m_label->SetText("ab");
    drawAtReference();
    const Box box = boxOf(*m_label);
    m_label->SetText({});
    m_gt->clear();
    // With empty text Draw returns before it stores the anchor or the box, so a hit test still
    // answers for the place where the label was last drawn.
    m_label->Draw(300, 300);
    QVERIFY(m_gt->calls.empty());
    QCOMPARE(boxOf(*m_label), box);
    QCOMPARE(m_label->lastx, Integer(100));
    QVERIFY(m_label->Contains(105, 95));
}

void TestSString::containsIncludesEdges_data()
{
    QTest::addColumn<Integer>("x");
    QTest::addColumn<Integer>("y");
    QTest::addColumn<bool>("inside");
    // The box of "ab" at (100, 100): 98..113 x 88..103.
    QTest::newRow("top left corner") << Integer(98) << Integer(88) << true;
    QTest::newRow("bottom right corner") << Integer(113) << Integer(103) << true;
    QTest::newRow("left of the box") << Integer(97) << Integer(95) << false;
    QTest::newRow("right of the box") << Integer(114) << Integer(95) << false;
    QTest::newRow("above the box") << Integer(100) << Integer(87) << false;
    QTest::newRow("below the box") << Integer(100) << Integer(104) << false;
}

void TestSString::containsIncludesEdges()
{
    QFETCH(Integer, x);
    QFETCH(Integer, y);
    m_label->SetText("ab");
    drawAtReference();
    QCOMPARE(boxOf(*m_label), (Box{98, 88, 113, 103}));
    QTEST(m_label->Contains(x, y), "inside");
}

void TestSString::clearedStopsReDraw()
{
    m_label->SetText("ab");
    m_label->SetSelect(true);
    m_label->Nudge(2, 2, false);
    drawAtReference();
    // Cleared says that the picture no longer shows the label. It zeroes the box and keeps the
    // anchor, offset and selection.
    m_label->Cleared();
    QCOMPARE(boxOf(*m_label), (Box{0, 0, 0, 0}));
    // The edges are inclusive, so even the zeroed box contains the point (0, 0).
    QVERIFY(m_label->Contains(0, 0));
    QCOMPARE(m_label->lastx, Integer(100));
    QCOMPARE(m_label->ngx, Integer(2));
    QVERIFY(m_label->Selected);

    m_gt->clear();
    // ReDraw takes a zeroed box as a label that is not on the picture, so it neither wipes nor
    // draws.
    m_label->ReDraw();
    QVERIFY(m_gt->calls.empty());
}

// Moving a label: nudge, then ReDraw wipes the old box in white and draws at the new offset.
void TestSString::reDrawErasesOldBox()
{
    m_gt->ForeColor = green;
    m_label->SetText("abcdef|ghijkl^mnop^");
    m_label->Draw(10, 50, 1, 1);
    // Selected after the first drawing, so that drawing has no frame. The nudge changes the offset
    // without drawing, and the box still describes the old place until ReDraw.
    m_label->SetSelect(true);
    m_label->Nudge(5, 0, false);
    m_gt->clear();
    m_label->ReDraw();

    const auto& calls = m_gt->calls;
    QVERIFY(!calls.empty());
    // The wipe has to come first: the new box 13..62 overlaps the old one 8..57, so a later wipe
    // would erase part of the new text. Its size is 57 - 8 = 49 by 53 - 26 = 27.
    QCOMPARE(calls.front().toString(), QStringLiteral("FillRect(8,26,49,27)"));
    QCOMPARE(calls.front().color, m_graph->CWhite);
    QCOMPARE(runsOf(*m_gt).value(0), QStringLiteral("abcdef@15,38 Helvetica 10"));
    QCOMPARE(calls.back().toString(), QStringLiteral("DrawRect(13,26,48,26)"));
    QCOMPARE(boxOf(*m_label), (Box{13, 26, 62, 53}));
    QCOMPARE(m_gt->ForeColor, green);
}

void TestSString::reDrawBeforeAnyDrawingDoesNothing()
{
    m_label->ReDraw();
    m_label->SetText("ab");
    // Setting a text measures it but gives it no place, so there is still nothing to redraw. Both
    // calls return without a message, as this is a normal state.
    m_label->ReDraw();
    QVERIFY(m_gt->calls.empty());
    QVERIFY(recorder().messages.isEmpty());
}

void TestSString::missingTargetMessages_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("withGraph");
    QTest::addColumn<QString>("message");
    // The whole message is compared, including the differing spelling of its prefix, so a changed
    // letter in SString fails a row here.
    QTest::newRow("SetText, no graph") << "SetText" << false << "SString.SetText: Reference to graph is nil";
    QTest::newRow("SetText, no context")
        << "SetText" << true << "SString.SetText: Reference to graphics target is nil";
    QTest::newRow("Draw, no graph") << "Draw" << false << "SSTring.Draw: Graph reference is nil";
    QTest::newRow("Draw, no context") << "Draw" << true << "SSTring.Draw: Graphics Target reference is nil";
    QTest::newRow("ReDraw, no graph") << "ReDraw" << false << "SString.Redraw: Graph reference is nil";
    QTest::newRow("ReDraw, no context")
        << "ReDraw" << true << "SString.Redraw: Target Graphics object is nil";
}

// The operation is abandoned: nothing drawn, the box, anchor and measurements as they were.
void TestSString::missingTargetMessages()
{
    QFETCH(QString, operation);
    QFETCH(bool, withGraph);
    // The label is drawn at (10, 50) first and later asked to draw at (200, 200), so an anchor or
    // box changed before the target check would be noticed.
    m_label->SetText("ab");
    m_label->Draw(10, 50);
    m_label->SetSelect(true);
    m_gt->clear();
    const Box box = boxOf(*m_label);
    // One link is broken at a time: the graph without its context, or the label without its graph.
    // Each has its own message.
    if (withGraph)
        m_graph->GT = nullptr;
    else
        m_label->Gph = nullptr;

    if (operation == QLatin1String("SetText"))
        m_label->SetText("abc");
    else if (operation == QLatin1String("Draw"))
        m_label->Draw(200, 200);
    else
        m_label->ReDraw();

    QFETCH(QString, message);
    QCOMPARE(recorder().messages, QStringList{message});
    QVERIFY(m_gt->calls.empty());
    QCOMPARE(boxOf(*m_label), box);
    QCOMPARE(m_label->lastx, Integer(10));
    QCOMPARE(m_label->linew[0], Integer(10));
    // SetText stores the new text and drops the selection before it looks for the target. The
    // widths are then still those of "ab", so text and measurements disagree until the text is
    // measured again.
    if (operation == QLatin1String("SetText")) {
        QCOMPARE(QString::fromStdString(m_label->text), QStringLiteral("abc"));
        QVERIFY(!m_label->Selected);
    }
}

void TestSString::contextRestored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    // These rows end with markup still open or switched on, where no closing sign puts the context
    // back and the label has to do it at the end.
    QTest::newRow("greek run left open") << "$ab" << false;
    QTest::newRow("superscript left open") << "x^2" << false;
    QTest::newRow("italic subscript left open") << "\\x_2" << false;
    QTest::newRow("bold left on") << "!a" << false;
    QTest::newRow("italic left on") << "\\a" << false;
    QTest::newRow("font change") << "@Times@a" << false;
    QTest::newRow("size change") << "#30#a" << false;
    QTest::newRow("unclosed font") << "a@Tim" << false;
    QTest::newRow("selected frame") << "abc" << true;
    // Here SetText gives up halfway, so this row checks that the early exit restores the context
    // too.
    QTest::newRow("too many lines") << "a|b|c|d|e|f|g|h|i" << false;
}

// The context is the whole plot's: every label operation leaves it as it found it.
void TestSString::contextRestored()
{
    QFETCH(QString, text);
    QFETCH(bool, selected);
    m_label->SetColor(red);
    // Font, size and colour differ from the label's own base, so putting back the base instead of
    // the saved state would fail. The half in 13.5 also shows a size saved as a whole number.
    m_gt->TextFont = "Courier";
    m_gt->TextSize = 13.5;
    m_gt->ForeColor = green;
    const TextState before = TextState::of(*m_gt);
    // A failed QCOMPARE returns from the lambda, not from the test. The failure is still recorded,
    // and the later steps run.
    auto checkRestored = [&] {
        const TextState after = TextState::of(*m_gt);
        QCOMPARE(after.font, before.font);
        QCOMPARE(after.size, before.size);
        QCOMPARE(after.bold, before.bold);
        QCOMPARE(after.italic, before.italic);
        QCOMPARE(m_gt->ForeColor, green);
    };

    m_label->SetText(text.toStdString());
    checkRestored();
    // Selected after SetText, because a new text clears the selection.
    m_label->SetSelect(selected);
    m_label->Draw(50, 50);
    checkRestored();
    m_label->ReDraw();
    checkRestored();
}

void TestSString::sizeMarkupClamped_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("shown");
    QTest::newRow("plain size, no change") << "20" << 20.0;
    // 2.6 is rounded to 3, not truncated to 2.
    QTest::newRow("rounded") << "2.6" << 3.0;
    QTest::newRow("largest") << "1000" << 1000.0;
    QTest::newRow("just too large") << "1001" << 1000.0;
    QTest::newRow("huge") << "1e308" << 1000.0;
    QTest::newRow("zero") << "0" << 1.0;
    QTest::newRow("negative") << "-5" << 1.0;
    QTest::newRow("huge negative") << "-1e308" << 1.0;
    // NaN compares false with every number, so a plain pair of limit checks could let it through.
    // It has to end at the lower limit, as text that is no number does.
    QTest::newRow("nan") << "nan" << 1.0;
    QTest::newRow("not a number") << "big" << 1.0;
    QTest::newRow("empty") << "" << 1.0;
}

// #n# sizes stay within 1 .. 1000 pixels, and the line height follows the clamped size.
void TestSString::sizeMarkupClamped()
{
    QFETCH(QString, size);
    QFETCH(double, shown);
    QCOMPARE(MinMarkupSize, Integer(1));
    QCOMPARE(MaxMarkupSize, Integer(1000));
    m_label->SetText(('#' + size + "#a^b^").toStdString());
    // The base font's 12 px is the least height. Size 3 gives 3.6 and leaves 12, while 1001 is cut
    // to 1000 and gives 1200.
    QCOMPARE(m_label->maxHeight, std::max(Integer(12), static_cast<Integer>(1.2 * shown)));
    drawAtReference();
    const auto strings = m_gt->callsOf(QStringLiteral("DrawString"));
    QCOMPARE(strings.size(), std::size_t(2));
    QCOMPARE(strings[0].textState.size, shown);
    QCOMPARE(strings[1].textState.size, 7.0); // shifts still follow the base size
}

void TestSString::tenThousandBars()
{
    m_label->SetText(std::string(10000, '|'));
    // One message for ten thousand breaks: the scan stops at the first line too many instead of
    // reporting each.
    QCOMPARE(recorder().messages, QStringList{QStringLiteral("SString.SetText: Number of lines > 8")});
    QCOMPARE(m_label->nLines, Integer(1));

    // Cleared so that the next check sees the messages of the second text alone. Its bars are
    // escaped, so they form one line of 10000 x 5 = 50000 px.
    recorder().messages.clear();
    m_label->SetText(QStringLiteral("&|").repeated(10000).toStdString());
    QVERIFY(recorder().messages.isEmpty());
    QCOMPARE(m_label->nLines, Integer(1));
    QCOMPARE(m_label->linew[0], Integer(50000));
}

// A text stored while the label could not measure it may hold more lines than a label places;
// drawing it must stay within the eight measured lines.
void TestSString::unmeasuredLinesPastEighthNotDrawn()
{
    m_label->SetText("ab");
    m_graph->GT = nullptr;
    // Without a context the text is stored but not measured, so nLines still says one line, from
    // "ab", while the text has over a thousand.
    m_label->SetText("a|b|c|d|e|f|g|h|i|j" + std::string(1000, '|') + "k");
    m_graph->GT = m_gt.get();
    m_label->Draw(100, 100);
    const QStringList runs = runsOf(*m_gt);
    QCOMPARE(runs.size(), 8);
    // With one counted line the first baseline is at the anchor, and the eighth is 7 x 12 = 84 px
    // below it, at 184. Drawing stops there because linew holds no width for a ninth.
    QCOMPARE(runs.last(), QStringLiteral("h@100,184 Helvetica 10"));
}

// Random texts of markup, letters and spaces: no crash or hang, 1 to 8 lines, an ordered box and
// the context as it was.
void TestSString::randomMarkupIsSafe()
{
    // Holds every markup sign, and digits, point, minus and e, which can form sizes between two #
    // signs. The repeated spaces are there in number because a space ends shifts and Greek runs.
    const QString alphabet = QStringLiteral("^_ $!\\|@#&aZ9.-e   ");
    // The fixed seed gives the same texts on each run of a build, so a failure can be repeated.
    std::mt19937 random(20240611);
    // The upper bound is inclusive, hence the size less one as the last index.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> just(-1, 1);
    m_gt->TextFont = "Courier";
    m_gt->ForeColor = green;
    const TextState before = TextState::of(*m_gt);

    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        // The same label is used in all rounds, so state left over from one text would disturb the
        // next. The lower bound of one line holds for empty texts and for rejected ones too.
        m_label->SetText(text.toStdString());
        // Every second round draws the selection frame as well, so its colour change is covered by
        // the check of the context.
        m_label->SetSelect(round % 2 == 0);
        m_label->Draw(200, 200, just(random), just(random));

        // Printed with a failure, as the text is random and could not be told from the round
        // alone.
        const QByteArray context = "text: " + text.toUtf8();
        QVERIFY2(m_label->nLines >= 1 && m_label->nLines <= 8, context);
        QVERIFY2(m_label->cleft <= m_label->cright, context);
        QVERIFY2(m_label->ctop <= m_label->cbot, context);
        const TextState after = TextState::of(*m_gt);
        QVERIFY2(after.font == before.font && after.size == before.size && after.bold == before.bold
                     && after.italic == before.italic && m_gt->ForeColor == green,
                 context);
        // Keeps the recorded calls from piling up over the 3000 rounds.
        m_gt->clear();
    }
}

// Unlike the graph view's tests, these run with an application object, which this macro creates
// before the first test.
QTEST_MAIN(TestSString)
#include "tst_sstring.moc"
