// Lessons in the window: opened, run by their menu items, added to and saved; a bad file is
// refused with its message and the open lesson stays.
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include "RecordingGraphics.h"
#include "io/Lesson.h"
#include "plot/Graph.h"
#include "session/KeptOrbits.h"
#include "session/Lessons.h"
#include "session/RunSpeed.h"
#include "sim/Math.h"
#include "window/LessonCommands.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Drives lessons as a teacher would, through the menu's actions, and checks the effect on the
// window. A test writes JSON text to a temporary folder, opens it with a prepared answer in place
// of the file dialog, triggers a start's menu item and then reads the simulation, the kept orbits,
// the overlays and the drawn plot. Messages to the user are collected rather than shown, so an
// empty list means success and a refused file leaves one entry. The lesson below is shared by
// several tests, and the bad-file rows are made by altering its exact text, so a change of spacing
// or numbers here can turn those rows into good files.
const char* const twoStarts = R"({"version": 1, "title": "Stability", "starts": [
    {"name": "Unstable circle", "r0": 5.9, "omfrac": 1, "tdiv": 1000, "note": "One nudge sends it in or out."},
    {"name": "Newton vs GR", "r0": 15, "omfrac": 0.9, "tdiv": 500, "speed": 100, "compare": [{"relativity": false}]}]})";

} // namespace

// No dialog opens here: a test first stores a function in rec().openDialog, saveDialog or
// textDialog that returns the answer, then triggers the action that asks. The stored answer stays
// in force until another replaces it, so the order of the two steps matters.
class TestLessons : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void examplesAreTheShippedLesson();
    void openedLessonRunsByItsItems();
    void namesShowAsWritten_data();
    void namesShowAsWritten();
    void badFileKeepsTheOpenLesson_data();
    void badFileKeepsTheOpenLesson();
    void startShowsItsViewSpeedAndNote_data();
    void startShowsItsViewSpeedAndNote();
    void comparisonsAreNotKeptTwice();
    void startMayClearTheKeptOrbits();
    void addedStartSavesAndReadsBack();
    void saveFailureSaysWhy();

private:
    // Replacing the pointer destroys the folder of an earlier run together with its files, so no
    // test finds a lesson another one left. It must have run before writeFile(), which uses m_dir
    // unchecked.
    void prepare() override { m_dir = std::make_unique<QTemporaryDir>(); }
    // Found by type among the menu bar's descendants and dereferenced at once, so the bar must own
    // one.
    LessonCommands& lessons() const { return *fixture().bar()->findChild<LessonCommands*>(); }
    // Actions are found by object name, not by their visible text. The result is null when there
    // is no such action, which some tests use to check that a menu item exists.
    QAction* command(const QString& name) const { return fixture().bar()->findChild<QAction*>(name); }
    QString writeFile(const QString& name, const QByteArray& text) const;
    void open(const QString& path) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Returns the full path of the written file. The QFile closes when the function returns, so the
// whole text is on disk before a caller opens it.
QString TestLessons::writeFile(const QString& name, const QByteArray& text) const
{
    QString path = m_dir->filePath(name);
    QFile file(path);
    // QVERIFY returns without a value and so cannot be used in a function that returns a string; a
    // failed or short write stops the program instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write the test's lesson");
    return path;
}

// Stores the path as the dialog's answer and triggers the menu command. It does not check the
// outcome, since the bad-file test expects a refusal; callers look at rec().messages.
void TestLessons::open(const QString& path) const
{
    // The path is captured by value because the function outlives this call.
    rec().openDialog = [path](const QString&, const QStringList&) { return std::optional<QString>(path); };
    command(QStringLiteral("OpenLesson"))->trigger();
}

// Ties the menu to the lesson data: an example's id must be the object name of its action, and its
// note must be that action's status tip. A new example therefore needs both, and the count here
// raised.
void TestLessons::examplesAreTheShippedLesson()
{
    const Lesson& examples = builtInExamples();
    QCOMPARE(examples.starts.size(), std::size_t(9));
    for (const LessonStart& example : examples.starts) {
        QAction* item = command(QString::fromStdString(example.id));
        QVERIFY2(item, example.id.c_str());
        // Whole sentences, not a line cut short.
        QVERIFY2(example.note.ends_with('.'), example.note.c_str());
        QCOMPARE(item->statusTip(), QString::fromStdString(example.note));
    }
}

// Follows both starts of the shared lesson from file to simulation. The items are numbered from 1,
// in the order of the file, and the number also gives the shortcut.
void TestLessons::openedLessonRunsByItsItems()
{
    QCOMPARE(command(QStringLiteral("OpenLesson"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    open(writeFile(QStringLiteral("stability.quillon"), twoStarts));
    QVERIFY(rec().messages.isEmpty());

    QAction* first = command(QStringLiteral("LessonStart1"));
    QVERIFY(first);
    QCOMPARE(first->shortcut(), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_1));
    QCOMPARE(first->statusTip(), QStringLiteral("One nudge sends it in or out."));
    first->trigger();
    QCOMPARE(w().sim().r0, 5.9);
    QCOMPARE(w().sim().OmFrac, 1.0);
    QCOMPARE(w().sim().tdiv, std::int64_t(1000));
    // This start lists no comparisons, so running it must keep no orbit.
    QVERIFY(w().keptOrbits().orbits().empty());

    command(QStringLiteral("LessonStart2"))->trigger();
    QCOMPARE(w().sim().r0, 15.0);
    // The "relativity": false belongs to the comparison alone; the start itself runs with
    // relativity on.
    QCOMPARE(w().sim().gr, std::int64_t(1));
    QCOMPARE(w().runSpeed().stepsPerTick(), 100);
    // The Newtonian twin ran one turn and is kept; the relativistic run starts on a clean plot.
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    // The comparison names relativity and nothing else, so the radius 15, the fraction 0.90 and
    // the 500 steps in the legend come from its start, and the spin, given by neither, is 0.
    QCOMPARE(w().keptOrbits().orbits().front().legend,
             std::string("Newton, r 15, ω 0.90, a 0.00, 500 steps/period"));
    // Exactly one point: the start is set up but has not yet been stepped.
    QCOMPARE(w().thePoints, MainWndo::Trajectory{Point(15, 0)});
}

// The first column is a piece of JSON put into the start; the rest is the view expected
// afterwards, given that the reader had the horizon and the lines on, the special orbits off and
// 100 steps per tick.
void TestLessons::startShowsItsViewSpeedAndNote_data()
{
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<bool>("horizon");
    QTest::addColumn<bool>("orbits");
    QTest::addColumn<bool>("connect");
    QTest::addColumn<int>("speed");
    QTest::newRow("horizon and orbits")
        << QByteArray(R"("show-horizon": true, "show-orbits": true, "connect": false, "speed": 1000)") << true
        << true << false << 1000;
    // Naming one overlay settles all three: the horizon, which the reader had on, is expected off
    // because this start names "connect" and leaves the horizon out.
    QTest::newRow("lines only") << QByteArray(R"("connect": true, "speed": 10)") << false << false << true
                                << 10;
    // A start that names none leaves the view as the reader set it.
    QTest::newRow("no change") << QByteArray(R"("note2": 0)") << true << false << true << 100;
}

// A start's view overlays and run speed are chosen, and the menus tick them; its note is in the
// plot's corner until another start comes.
void TestLessons::startShowsItsViewSpeedAndNote()
{
    QFETCH(QByteArray, view);
    QFETCH(bool, horizon);
    QFETCH(bool, orbits);
    QFETCH(bool, connect);
    QFETCH(int, speed);
    // The reader's own choices first: the horizon and the lines on, 100 steps a tick.
    command(QStringLiteral("ViewShowHorizon"))->setChecked(true);
    command(QStringLiteral("ViewShowSpecialOrbits"))->setChecked(false);
    command(QStringLiteral("ViewConnectDots"))->setChecked(true);
    command(QStringLiteral("RunSpeed100"))->trigger();
    // The fixed part ends in a comma, so the row must supply at least one field or the JSON would
    // be invalid. That is why the row that changes nothing still carries a field, "note2", which
    // the reader of the file passes over.
    const QByteArray text =
        R"({"version": 1, "title": "View", "starts": [{"name": "Dragged", "r0": 10, "omfrac": 0.9,
        "spin": 0.9, "note": "Frame dragging at a 0.9: the orbit turns on.", )"
        + view + "}]}";
    open(writeFile(QStringLiteral("view.quillon"), text));
    QVERIFY(rec().messages.isEmpty());
    command(QStringLiteral("LessonStart1"))->trigger();

    QCOMPARE(w().overlays().horizon, horizon);
    QCOMPARE(w().overlays().specialOrbits, orbits);
    QCOMPARE(w().overlays().connectDots, connect);
    QCOMPARE(command(QStringLiteral("ViewShowHorizon"))->isChecked(), horizon);
    QCOMPARE(command(QStringLiteral("ViewShowSpecialOrbits"))->isChecked(), orbits);
    QCOMPARE(command(QStringLiteral("ViewConnectDots"))->isChecked(), connect);
    QCOMPARE(w().runSpeed().stepsPerTick(), speed);
    // Goes through all the speeds, so the old choice must also have lost its tick, not just the
    // new one gained it.
    for (const int steps : RunSpeed::Choices)
        QCOMPARE(command(QStringLiteral("RunSpeed%1").arg(steps))->isChecked(), steps == speed);

    // The note, word for word, in the frame's top-left corner of the plot as a full redraw draws it.
    const auto noteLines = [this] {
        // Draws the whole plot into a recorder and picks out the note by its colour, since it may
        // be broken over several lines. Text of that colour elsewhere would be taken for the note.
        RecordingGraphics recording;
        w().MainGraph()->DrawWhole(recording);
        QStringList lines;
        for (const RecordingGraphics::Call& call : recording.calls)
            if (call.op == "DrawString" && call.color == Color{0, 60, 140}) {
                // The first two arguments are the text's x and y. A line left of the frame or
                // below its middle returns a marked string in place of the note, so the comparison
                // fails and shows which text was misplaced.
                if (call.args[0] < w().MainGraph()->GLeft()
                    || call.args[1] > w().MainGraph()->GTop() + w().MainGraph()->GHeight() / 2)
                    return QStringList{QStringLiteral("outside the corner: ") + call.text};
                lines << call.text;
            }
        return lines;
    };
    // Joining the lines with a space restores the sentence wherever it was wrapped, so the check
    // does not depend on the font's width.
    QCOMPARE(noteLines().join(' '), QStringLiteral("Frame dragging at a 0.9: the orbit turns on."));
    // A step, a Reset and a zoom keep it; a start from the controls ends it.
    w().PB100()->click();
    w().PBReset()->click();
    QCOMPARE(noteLines().join(' '), QStringLiteral("Frame dragging at a 0.9: the orbit turns on."));
    // Setting a combo box to the index it already has sends no signal, so an index that surely
    // differs is chosen: 1 if it stands at 0, otherwise 0.
    w().PMInitR()->setCurrentIndex(w().PMInitR()->currentIndex() == 0 ? 1 : 0);
    QVERIFY(w().startNote().isEmpty());
    QCOMPARE(noteLines(), QStringList());
}

// Run twice, a start with comparisons shows each once.
void TestLessons::comparisonsAreNotKeptTwice()
{
    open(writeFile(QStringLiteral("stability.quillon"), twoStarts));
    command(QStringLiteral("LessonStart2"))->trigger();
    command(QStringLiteral("LessonStart2"))->trigger();
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    // A start without comparisons leaves what is kept.
    command(QStringLiteral("LessonStart1"))->trigger();
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
}

// A start with "clear-kept" opens with nothing kept but its own comparisons, so that no legend
// names an orbit its plot does not show; the kept ones are gone from the plot and the legend.
void TestLessons::startMayClearTheKeptOrbits()
{
    // The first start puts a Newtonian orbit among the kept ones, so that the second has something
    // to clear.
    const char* const lesson = R"({"version": 1, "title": "t", "starts": [
        {"name": "Newton vs GR", "r0": 15, "omfrac": 0.9, "compare": [{"relativity": false}]},
        {"name": "Plunge", "r0": 15, "omfrac": 0, "clear-kept": true}]})";
    open(writeFile(QStringLiteral("clear.quillon"), lesson));
    command(QStringLiteral("LessonStart1"))->trigger();
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    command(QStringLiteral("LessonStart2"))->trigger();
    QVERIFY(w().keptOrbits().orbits().empty());
    // The recorder must be in place before the redraw, or it would have no calls to look through.
    PlotRecorder recorder(graph());
    graph().ReDrawAll();
    // A kept Newtonian orbit's legend begins with "Newton", so any such text in the redraw would
    // mean that the orbit had left the list but not the picture.
    for (const auto& call : recorder.recorder.callsOf(QStringLiteral("DrawString")))
        QVERIFY2(!call.text.startsWith(QStringLiteral("Newton")), qPrintable(call.text));
}

// The limit is 60 UTF-16 units, the ellipsis included: 60 letters stay whole, while 200 become 59
// and the ellipsis. With 58 letters and an emoji, a cut at 59 would split the emoji's pair, so the
// text stops at 58.
void TestLessons::namesShowAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown"); // the menu's text, '&' doubled as a menu writes it
    QTest::newRow("an ampersand") << "Newton & GR"
                                  << "Newton && GR";
    QTest::newRow("sixty characters") << QString(60, 'x') << QString(60, 'x');
    QTest::newRow("longer") << QString(200, 'x') << QString(59, 'x') + QChar(0x2026);
    // An emoji is two UTF-16 units: cut before it, not through it.
    QTest::newRow("a character cut in two")
        << QString(58, 'x') + QStringLiteral("\U0001F600 and on") << QString(58, 'x') + QChar(0x2026);
}

// A start's name and the lesson's title as the teacher wrote them, kept short enough for a menu
// that fits on the screen.
void TestLessons::namesShowAsWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // The same name serves as title and as start name, so one row tests both places. It goes into
    // the JSON unescaped, so a row must not contain quotes or backslashes.
    const QByteArray text = R"({"version": 1, "title": ")" + name.toUtf8() + R"(", "starts": [{"name": ")"
                            + name.toUtf8() + R"(", "r0": 15, "omfrac": 1}]})";
    open(writeFile(QStringLiteral("names.quillon"), text));
    QVERIFY2(rec().messages.isEmpty(), qPrintable(rec().messages.join('\n')));
    // The number and two spaces come on top of the shortened name and do not count towards its
    // limit.
    QCOMPARE(command(QStringLiteral("LessonStart1"))->text(), QStringLiteral("1  ") + shown);
    QCOMPARE(fixture().bar()->findChild<QMenu*>(QStringLiteral("LessonMenu"))->title(),
             QStringLiteral("Lesson: ") + shown);
}

// Each altered row works on its own copy of the shared lesson, with a piece of text that occurs
// once in it, so a single start or field is wrong. The expected error is a part of the message,
// with starts counted from 1.
void TestLessons::badFileKeepsTheOpenLesson_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    const QByteArray whole(twoStarts);
    QTest::newRow("truncated") << whole.left(whole.size() / 2) << "the text ends";
    QTest::newRow("wrong type") << QByteArray(whole).replace("\"tdiv\": 500", "\"tdiv\": \"500\"")
                                << "start 2 (\"Newton vs GR\"): \"tdiv\" must be a whole number";
    // Here the expected text ends after the start's name: the row checks which start is blamed,
    // not how the range is worded.
    QTest::newRow("out of range") << QByteArray(whole).replace("\"r0\": 5.9", "\"r0\": 2")
                                  << "start 1 (\"Unstable circle\"): ";
    QTest::newRow("missing field") << QByteArray(whole).replace("\"omfrac\": 0.9, ", "")
                                   << "start 2 (\"Newton vs GR\"): \"omfrac\" is missing";
    QTest::newRow("unknown version") << QByteArray(whole).replace("\"version\": 1", "\"version\": 2")
                                     << "not a lesson of version 1";
    // An empty text is the sign for the test to open a path where it has written no file.
    QTest::newRow("no such file") << QByteArray() << "No such file or directory";
}

// A good lesson is opened first, so that there is something to keep when the second file is
// refused.
void TestLessons::badFileKeepsTheOpenLesson()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    open(writeFile(QStringLiteral("good.quillon"), twoStarts));
    // This must be a copy: a reference would follow the lesson if the bad file replaced it, and
    // the comparison below would always hold.
    const Lesson before = lessons().lesson();

    const QString path = text.isEmpty() ? m_dir->filePath(QStringLiteral("missing.quillon"))
                                        : writeFile(QStringLiteral("bad.quillon"), text);
    open(path);
    // One message, not several, and it must give both the file's path and the reason.
    QCOMPARE(rec().messages.size(), 1);
    QVERIFY2(rec().messages.front().contains(path) && rec().messages.front().contains(error),
             qPrintable(rec().messages.front()));
    QVERIFY(lessons().lesson() == before);
    QVERIFY(command(QStringLiteral("LessonStart2")));
}

// Builds a lesson without a file: run an example, add it under a name given by the dialog, and do
// so twice. The lesson is then saved and read back with the file reader itself, so that writer and
// reader are checked against each other.
void TestLessons::addedStartSavesAndReadsBack()
{
    command(QStringLiteral("ExampleNewtonVsSchwarzschild"))->trigger();
    rec().textDialog = [](const QString&, const QString&) {
        return std::optional<QString>(QStringLiteral("Compare"));
    };
    command(QStringLiteral("AddStartToLesson"))->trigger();
    command(QStringLiteral("ExampleIsco"))->trigger();
    rec().textDialog = [](const QString&, const QString&) {
        return std::optional<QString>(QStringLiteral("ISCO"));
    };
    command(QStringLiteral("AddStartToLesson"))->trigger();

    const Lesson& lesson = lessons().lesson();
    QCOMPARE(lesson.starts.size(), std::size_t(2));
    QCOMPARE(lesson.starts[0].name, std::string("Compare"));
    // The example's comparison is taken along with its start. The two differ in one value, false
    // for the start and true for the comparison, so a mix-up of them would show.
    QVERIFY(lesson.starts[0].start == (OrbitStart{15, 0.9, 0, false, 1000}));
    QCOMPARE(lesson.starts[0].compare.size(), std::size_t(1));
    QVERIFY(lesson.starts[0].compare[0] == (OrbitStart{15, 0.9, 0, true, 1000}));
    QVERIFY(command(QStringLiteral("LessonStart2")));

    // The name is given without an extension, and the file is later read with ".quillon" added, so
    // saving has to append it.
    const QString path = m_dir->filePath(QStringLiteral("saved"));
    rec().saveDialog = [path](const QString&, const QString&, const QStringList&, const QString& filter) {
        return std::optional<SaveChoice>(SaveChoice{path.toStdString(), filter.toStdString()});
    };
    command(QStringLiteral("SaveLesson"))->trigger();
    QVERIFY(rec().messages.isEmpty());
    const Result<Lesson> read = readLessonFile((path + QStringLiteral(".quillon")).toStdString());
    QVERIFY2(read.ok(), read.message().c_str());
    QVERIFY(read.value() == lesson);
}

// The path leads through folders that do not exist, so the file cannot be created. The save must
// report that in one message and must not make the folders itself.
void TestLessons::saveFailureSaysWhy()
{
    open(writeFile(QStringLiteral("good.quillon"), twoStarts));
    const QString path = m_dir->filePath(QStringLiteral("no/such/folder/lesson.quillon"));
    rec().saveDialog = [path](const QString&, const QString&, const QStringList&, const QString& filter) {
        return std::optional<SaveChoice>(SaveChoice{path.toStdString(), filter.toStdString()});
    };
    command(QStringLiteral("SaveLesson"))->trigger();
    QCOMPARE(rec().messages.size(), 1);
    QVERIFY2(rec().messages.front().startsWith(QStringLiteral("The lesson was not saved")),
             qPrintable(rec().messages.front()));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestLessons)
#include "tst_lessons.moc"
