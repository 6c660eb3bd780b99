// The 3-D Orbit window: opened from the View menu beside the main window, its three views of the
// run, its start form with its messages, its run controls, the turning and zooming of the 3-D
// view, and its commands.
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include "RecordingGraphics.h"
#include "io/Lesson.h"
#include "plot/Axis.h"
#include "session/Lessons.h"
#include "sim/InclinedKerr.h"
#include "sim/InclinedStart.h"
#include "window/Orbit3DWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// The orbit's dots in a recording of a whole plot: the 5 x 5 FillOvals.
std::size_t dotsIn(Graph& graph)
{
    RecordingGraphics recording;
    graph.DrawWhole(recording);
    std::size_t dots = 0;
    for (const auto& call : recording.calls)
        if (call.op == QLatin1String("FillOval") && call.args.size() == 4 && call.args[2] == 5)
            ++dots;
    return dots;
}

} // namespace

class TestOrbit3D : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("QuillonTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_orbit3d"));
        QSettings().clear();
    }

    void opensBesideWithTheFormsOrbit();
    void commands_data();
    void commands();
    void formStarts_data();
    void formStarts();
    void badStartsAreTold_data();
    void badStartsAreTold();
    void runControlsStepOn();
    void goRunsAtTheMainWindowsSpeed();
    void turnAndZoom();
    void tailIsChosen();
    void lessonStartOpensTheWindow_data();
    void lessonStartOpensTheWindow();
    void lessonNoteStaysUntilTheFormStarts();
    void exportIsTheRunsStates();
    void exportCancelledOrFailedLeavesNoFile();
    void copyAndPrintTheView();

private:
    void tidy() override { QSettings().clear(); }

    Orbit3DWindow* open3D() const
    {
        w().menuBar()->findChild<QAction*>(QStringLiteral("ViewOrbit3D"))->trigger();
        auto* window = w().findChild<Orbit3DWindow*>();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }
    template <class T>
    static T* child(const Orbit3DWindow& window, const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    static void set(const Orbit3DWindow& window, const char* field, const QString& text)
    {
        child<QLineEdit>(window, field)->setText(text);
    }
};

// The menu item has its shortcut and tip; the window opens beside the main one on the form's
// orbit, the documentation example of p = 10, e = 0.2, x = 0.5 around a = 0.9, and asked again the
// same window comes back.
void TestOrbit3D::opensBesideWithTheFormsOrbit()
{
    QAction* item = w().menuBar()->findChild<QAction*>(QStringLiteral("ViewOrbit3D"));
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    QVERIFY(!item->statusTip().isEmpty());
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("3-D Orbit"));
    const QRect available = window->screen()->availableGeometry();
    QVERIFY(window->x()
            > std::min(w().frameGeometry().right(), available.right() - window->frameGeometry().width()));
    QVERIFY(window->run().running());
    const InclinedKerr::Orbit expected = *InclinedKerr::solve({0.9, 10, 0.2, 0.5}).orbit;
    QCOMPARE(window->run().orbit().E, expected.E);
    QVERIFY(window->readout()->text().contains(
        QStringLiteral("Q = %1").arg(QString::number(expected.Q, 'g', 7))));
    QVERIFY(window->view(OrbitView3D::Kind::ThreeD).width() >= 500);
    window->close();
    item->trigger();
    QCOMPARE(w().findChildren<Orbit3DWindow*>().size(), 1);
    QVERIFY(window->isVisible());
}

void TestOrbit3D::commands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("save") << "Orbit3DSaveImage" << QKeySequence("Ctrl+S");
    QTest::newRow("export") << "Orbit3DExportTrajectory" << QKeySequence("Ctrl+Shift+S");
    QTest::newRow("print") << "Orbit3DPrint" << QKeySequence("Ctrl+P");
    QTest::newRow("copy") << "Orbit3DCopy" << QKeySequence("Ctrl+C");
    QTest::newRow("close") << "Orbit3DClose" << QKeySequence("Ctrl+W");
    QTest::newRow("start") << "Orbit3DStartCommand" << QKeySequence("Ctrl+Return");
    QTest::newRow("steps") << "Orbit3DStepsCommand" << QKeySequence("Ctrl+T");
    QTest::newRow("one orbit") << "Orbit3DOneOrbitCommand" << QKeySequence("Ctrl+1");
    QTest::newRow("go") << "Orbit3DGoCommand" << QKeySequence("Ctrl+G");
    QTest::newRow("reset view") << "Orbit3DResetCommand" << QKeySequence("Ctrl+0");
}

// Each command has its shortcut and a status tip, and no other of the window's commands answers
// the same keys.
void TestOrbit3D::commands()
{
    QFETCH(QString, name);
    QFETCH(QKeySequence, shortcut);
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    QAction* action = window->menuBar()->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), shortcut);
    QVERIFY(!action->statusTip().isEmpty());
    QVERIFY(window->statusBar());
    for (const QAction* other : window->menuBar()->findChildren<QAction*>())
        if (other != action)
            for (const QKeySequence& keys : other->shortcuts())
                QVERIFY2(keys != shortcut, qPrintable(other->objectName()));
}

void TestOrbit3D::formStarts_data()
{
    QTest::addColumn<bool>("byShape");
    QTest::addColumn<QStringList>("values"); // spin, then p, e, x or r0, speed, tilt
    QTest::newRow("retrograde shape") << true << QStringList{"0.5", "12", "0.3", "-0.7"};
    QTest::newRow("polar shape") << true << QStringList{"0.9", "8", "0", "0"};
    QTest::newRow("tilted start") << false << QStringList{"0.9", "15", "0.9", "30"};
}

// The form's start becomes the run, the same orbit the core gives, and the views' range holds its
// apoapsis.
void TestOrbit3D::formStarts()
{
    QFETCH(bool, byShape);
    QFETCH(QStringList, values);
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    child<QRadioButton>(*window, byShape ? "Orbit3DByShape" : "Orbit3DByStart")->setChecked(true);
    set(*window, "Orbit3DSpin", values[0]);
    const char* const fields[2][3] = {{"Orbit3DP", "Orbit3DE", "Orbit3DX"},
                                      {"Orbit3DR0", "Orbit3DOmFrac", "Orbit3DInclination"}};
    for (int i = 0; i < 3; ++i)
        set(*window, fields[byShape ? 0 : 1][i], values[i + 1]);
    child<QPushButton>(*window, "Orbit3DStart")->click();
    QVERIFY2(window->message()->text().isEmpty(), qPrintable(window->message()->text()));
    const double a = values[0].toDouble();
    const InclinedKerr::Orbit expected =
        byShape
            ? *InclinedKerr::solve({a, values[1].toDouble(), values[2].toDouble(), values[3].toDouble()})
                   .orbit
            : *InclinedStart::fromStart({values[1].toDouble(), values[2].toDouble(), a}, values[3].toDouble())
                   .orbit;
    QCOMPARE(window->run().orbit().E, expected.E);
    QCOMPARE(window->run().orbit().Q, expected.Q);
    QCOMPARE(window->run().points().size(), std::size_t(1));
    QVERIFY(window->view(OrbitView3D::Kind::Top).XC->VMax >= expected.apoapsis);
}

void TestOrbit3D::badStartsAreTold_data()
{
    QTest::addColumn<bool>("byShape");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << true << "Orbit3DP"
                                  << "ten"
                                  << "p is not a number: \"ten\".";
    QTest::newRow("empty") << true << "Orbit3DE"
                           << ""
                           << "e is not a number";
    QTest::newRow("inside the separatrix") << true << "Orbit3DP"
                                           << "3"
                                           << "the separatrix is at p = 3.97924";
    QTest::newRow("eccentricity 1") << true << "Orbit3DE"
                                    << "1"
                                    << "The eccentricity e must be from 0 to below 1.";
    QTest::newRow("spin beyond 1") << true << "Orbit3DSpin"
                                   << "1.5"
                                   << "The spin a must be from 0 to 1.";
    QTest::newRow("from rest") << false << "Orbit3DOmFrac"
                               << "0"
                               << "falls into the hole";
    QTest::newRow("tilt beyond 180") << false << "Orbit3DInclination"
                                     << "200"
                                     << "The inclination must be from 0";
}

// A start the form cannot begin is told under it, with the reason, and the run stays as it was.
void TestOrbit3D::badStartsAreTold()
{
    QFETCH(bool, byShape);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    child<QPushButton>(*window, "Orbit3DOneOrbit")->click();
    const double E = window->run().orbit().E;
    child<QRadioButton>(*window, byShape ? "Orbit3DByShape" : "Orbit3DByStart")->setChecked(true);
    set(*window, field.toLatin1().constData(), text);
    QVERIFY(!window->startFromForm());
    QVERIFY2(window->message()->text().contains(message), qPrintable(window->message()->text()));
    QCOMPARE(window->run().orbit().E, E);
    QCOMPARE(window->run().steps(), Orbit3DRun::stepsPerOrbit);
}

// Steps makes the number beside it, One Orbit a radial period, and each view then shows the new
// dots; the readout counts the steps and gives the frequencies the run measures.
void TestOrbit3D::runControlsStepOn()
{
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    GraphWidget& view = window->view(OrbitView3D::Kind::ThreeD);
    const std::size_t before = dotsIn(view);
    child<QSpinBox>(*window, "Orbit3DStepCount")->setValue(250);
    child<QPushButton>(*window, "Orbit3DStepButton")->click();
    QCOMPARE(window->run().steps(), std::int64_t(250));
    child<QPushButton>(*window, "Orbit3DOneOrbit")->click();
    QCOMPARE(window->run().steps(), std::int64_t(250) + Orbit3DRun::stepsPerOrbit);
    QCOMPARE(window->run().points().size(), std::size_t(351));
    QVERIFY(dotsIn(view) > before + 200);
    QVERIFY(dotsIn(window->view(OrbitView3D::Kind::Side)) > 100);
    // Three and a half radial periods from the periapsis: at the apoapsis.
    QVERIFY(std::abs(window->run().state().r - window->run().orbit().apoapsis) < 1e-6);
    QVERIFY(window->readout()->text().contains(QStringLiteral("Steps 350")));
    // Three periapses after the start's, and the frequencies measured from them beside the exact.
    QVERIFY2(
        window->readout()->text().contains(QStringLiteral("Measured from 3 periapses and 4 nodes: Ω_r = ")),
        qPrintable(window->readout()->text()));
    const MeasuredFrequencies::Measured measured = window->run().measured();
    QVERIFY(std::abs(*measured.omegaR / window->run().frequencies().omegaR - 1) < 1e-3);
    QVERIFY(window->readout()->text().contains(QString::number(*measured.omegaTheta, 'g', 7)));
}

// Go runs on at the main window's run speed, a tick at a time, until Stop.
void TestOrbit3D::goRunsAtTheMainWindowsSpeed()
{
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    QVERIFY(w().setRunSpeed(100));
    auto* go = child<QPushButton>(*window, "Orbit3DGo");
    go->click();
    QVERIFY(window->isGoing());
    QCOMPARE(go->text(), QStringLiteral("Stop"));
    QVERIFY(QTest::qWaitFor([window] { return window->run().steps() >= 200; }, 10'000));
    go->click();
    QVERIFY(!window->isGoing());
    QCOMPARE(window->run().steps() % 100, std::int64_t(0)); // whole ticks of 100 steps
    const std::int64_t stopped = window->run().steps();
    QTest::qWait(120);
    QCOMPARE(window->run().steps(), stopped);
}

// The arrow keys and a drag turn the 3-D view, the wheel zooms it, Reset View brings both back;
// the top and side views keep their own cameras.
void TestOrbit3D::turnAndZoom()
{
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    GraphWidget& view = window->view(OrbitView3D::Kind::ThreeD);
    view.setFocus();
    const OrbitView3D::Camera start = window->camera();
    QCOMPARE(start, OrbitView3D::defaultView);
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(window->camera().azimuth, start.azimuth + 5);
    QTest::keyClick(&view, Qt::Key_Up);
    QCOMPARE(window->camera().elevation, start.elevation + 5);
    // A drag 40 pixels right and 20 down: 20° the other way round, 10° higher.
    const QPoint from = view.rect().center();
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, from + QPoint(40, 20));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, from + QPoint(40, 20));
    QCOMPARE(window->camera().azimuth, start.azimuth + 5 - 20);
    QCOMPARE(window->camera().elevation, start.elevation + 15);
    QVERIFY(!view.canReturn()); // the drag turned the view and did not zoom
    const auto rangeOf = [](const Graph& g) { return g.XC->VMax - g.XC->VMin; };
    const double range = rangeOf(view);
    const double topRange = rangeOf(window->view(OrbitView3D::Kind::Top));
    QTest::keyClick(&view, Qt::Key_Plus);
    QVERIFY(rangeOf(view) < 0.75 * range);
    QWheelEvent wheel(QPointF(view.rect().center()), view.mapToGlobal(QPointF(view.rect().center())), {},
                      {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    const double zoomed = rangeOf(view);
    QApplication::sendEvent(&view, &wheel);
    QVERIFY(rangeOf(view) < 0.9 * zoomed);
    QCOMPARE(rangeOf(window->view(OrbitView3D::Kind::Top)), topRange);
    child<QPushButton>(*window, "Orbit3DResetView")->click();
    QCOMPARE(window->camera(), OrbitView3D::defaultView);
    QCOMPARE(view.XC->VMax - view.XC->VMin, range);
}

// The fading tail, when chosen, pales the older dots and rings the latest point.
void TestOrbit3D::tailIsChosen()
{
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    child<QSpinBox>(*window, "Orbit3DStepCount")->setValue(1000);
    child<QPushButton>(*window, "Orbit3DStepButton")->click();
    GraphWidget& view = window->view(OrbitView3D::Kind::ThreeD);
    const auto ringed = [&view] {
        RecordingGraphics recording;
        view.DrawWhole(recording);
        for (const auto& call : recording.calls)
            if (call.op == QLatin1String("DrawOval") && call.color == OrbitView3D::tailHeadColor)
                return true;
        return false;
    };
    QVERIFY(!ringed());
    child<QCheckBox>(*window, "Orbit3DTail")->setChecked(true);
    QVERIFY(ringed());
}

namespace {

// The texts the 3-D view draws, joined.
QString textIn(Graph& graph)
{
    RecordingGraphics recording;
    graph.DrawWhole(recording);
    QString text;
    for (const auto& call : recording.calls)
        if (call.op == QLatin1String("DrawString"))
            text += call.text + QLatin1Char(' ');
    return text;
}

} // namespace

void TestOrbit3D::lessonStartOpensTheWindow_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<bool>("byShape");
    QTest::addColumn<QStringList>("form"); // spin, then p, e, x or r0, speed, tilt
    QTest::newRow("by shape") << R"({"name": "s", "p": 12, "e": 0.1, "x": 0.6, "spin": 0.9, "speed": 10,
        "note": "The plane turns."})"
                              << true << QStringList{"0.9", "12", "0.1", "0.6"};
    QTest::newRow("tilted") << R"({"name": "t", "r0": 12, "omfrac": 0.95, "spin": 0.5, "inclination": 40,
        "speed": 10, "note": "The plane turns."})"
                            << false << QStringList{"0.5", "12", "0.95", "40"};
}

// A lesson's start off the equator opens the 3-D Orbit window on its orbit, the form showing it
// and its note in the 3-D view, at the start's run speed; the main window's run and plot stay.
void TestOrbit3D::lessonStartOpensTheWindow()
{
    QFETCH(QString, lesson);
    QFETCH(bool, byShape);
    QFETCH(QStringList, form);
    w().PB100()->click();
    const MainWndo::Trajectory points = w().thePoints;
    const OrbitStart before = w().currentStart();
    const Result<Lesson> read =
        readLesson(R"({"version": 1, "title": "t", "starts": [)" + lesson.toStdString() + "]}");
    QVERIFY2(read.ok(), read.message().c_str());
    runLessonStart(w(), read->starts.front());

    auto* window = w().findChild<Orbit3DWindow*>();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const double a = form[0].toDouble();
    const InclinedKerr::Orbit expected =
        byShape ? *InclinedKerr::solve({a, form[1].toDouble(), form[2].toDouble(), form[3].toDouble()}).orbit
                : *InclinedStart::fromStart({form[1].toDouble(), form[2].toDouble(), a}, form[3].toDouble())
                       .orbit;
    QCOMPARE(window->run().orbit().E, expected.E);
    QCOMPARE(window->run().orbit().Q, expected.Q);
    QVERIFY(child<QRadioButton>(*window, byShape ? "Orbit3DByShape" : "Orbit3DByStart")->isChecked());
    const char* const fields[2][4] = {{"Orbit3DSpin", "Orbit3DP", "Orbit3DE", "Orbit3DX"},
                                      {"Orbit3DSpin", "Orbit3DR0", "Orbit3DOmFrac", "Orbit3DInclination"}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(child<QLineEdit>(*window, fields[byShape ? 0 : 1][i])->text(), form[i]);
    QVERIFY(textIn(window->view(OrbitView3D::Kind::ThreeD)).contains(QStringLiteral("The plane turns.")));
    QVERIFY(!textIn(window->view(OrbitView3D::Kind::Side)).contains(QStringLiteral("The plane turns.")));
    QCOMPARE(w().runSpeed().stepsPerTick(), 10);
    QCOMPARE(w().thePoints, points);
    QVERIFY(w().currentStart() == before);
    QVERIFY(rec().messages.isEmpty());
}

// The example from the Orbit menu opens the window with its note; the form's own Start lets go of
// the note, a start the form refuses keeps it.
void TestOrbit3D::lessonNoteStaysUntilTheFormStarts()
{
    QAction* example = w().menuBar()->findChild<QAction*>(QStringLiteral("ExampleFrameDraggingOffEquator"));
    QVERIFY(example);
    QVERIFY(!example->shortcut().isEmpty());
    example->trigger();
    auto* window = w().findChild<Orbit3DWindow*>();
    QVERIFY(window);
    QCOMPARE(window->run().orbit().shape, (InclinedKerr::Shape{0.9, 12, 0.1, 0.6}));
    QVERIFY(window->startNote().find("4πa/p^(3/2)") != std::string::npos);
    set(*window, "Orbit3DP", QStringLiteral("3"));
    QVERIFY(!window->startFromForm());
    QVERIFY(!window->startNote().empty());
    set(*window, "Orbit3DP", QStringLiteral("14"));
    QVERIFY(window->startFromForm());
    QVERIFY(window->startNote().empty());
    QVERIFY(!textIn(window->view(OrbitView3D::Kind::ThreeD)).contains(QStringLiteral("Lense")));
}

namespace {

// A save dialog that chooses path.
auto choosing(const QString& path)
{
    return [path](const QString&, const QString&, const QStringList&, const QString&) {
        return std::optional<SaveChoice>(SaveChoice{path.toStdString(), {}});
    };
}

} // namespace

// Export Trajectory writes the run as it stands when the dialog closes, with θ and z: the
// header, then the start and every step, each row the orbit at its λ to the bit, as the trace
// tool writes it; a name without a suffix gets ".csv".
void TestOrbit3D::exportIsTheRunsStates()
{
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    child<QSpinBox>(*window, "Orbit3DStepCount")->setValue(250);
    child<QPushButton>(*window, "Orbit3DStepButton")->click();
    QTemporaryDir folder;
    rec().saveDialog = choosing(folder.filePath(QStringLiteral("tilted")));
    rec().saveDialogOpenMs = 50;
    QTimer::singleShot(10, window, [window] { child<QPushButton>(*window, "Orbit3DOneOrbit")->click(); });
    window->menuBar()->findChild<QAction*>(QStringLiteral("Orbit3DExportTrajectory"))->trigger();
    QVERIFY2(rec().messages.isEmpty(), qPrintable(rec().messages.join(QLatin1Char('\n'))));
    QFile file(folder.filePath(QStringLiteral("tilted.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.front(), QByteArray("step,lambda,tau,t,r,theta,phi,x,y,z"));
    QCOMPARE(lines.size(), 1 + 351 + 1); // the header, the start and 350 steps, the last line ends
    const InclinedKerr::Orbit orbit = *InclinedKerr::solve({0.9, 10, 0.2, 0.5}).orbit;
    InclinedOrbit expected(orbit);
    const double step = window->run().frequencies().minoRadialPeriod / double(Orbit3DRun::stepsPerOrbit);
    for (int k = 0; k <= 350; ++k) {
        const InclinedOrbit::State s = expected.at(double(k) * step);
        const QList<QByteArray> row = lines[k + 1].split(',');
        QCOMPARE(row.size(), 10);
        QCOMPARE(row[0].toInt(), k);
        QCOMPARE(row[1].toDouble(), s.lambda);
        QCOMPARE(row[5].toDouble(), s.theta);
        QCOMPARE(row[6].toDouble(), s.phi);
        QCOMPARE(row[9].toDouble(), cartesian(s).z);
    }
    QCOMPARE(lines[1].split(',')[9], QByteArray("0")); // on the ascending node
}

// Cancel in the progress, or a folder that cannot take the file, leave no file; the failure is
// told once.
void TestOrbit3D::exportCancelledOrFailedLeavesNoFile()
{
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    child<QSpinBox>(*window, "Orbit3DStepCount")->setValue(10'000);
    child<QPushButton>(*window, "Orbit3DStepButton")->click();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.csv"));
    rec().saveDialog = choosing(path);
    rec().cancelProgressAt = 1;
    QAction* exportCommand =
        window->menuBar()->findChild<QAction*>(QStringLiteral("Orbit3DExportTrajectory"));
    exportCommand->trigger();
    QVERIFY(rec().messages.isEmpty());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    QCOMPARE(rec().progressTotals.back(), std::int64_t(10'001));

    rec().cancelProgressAt = 0;
    rec().saveDialog = choosing(QStringLiteral("/nonexistent-folder/run.csv"));
    exportCommand->trigger();
    QCOMPARE(rec().messages.size(), 1);
    QVERIFY(rec().messages.front().startsWith(QStringLiteral("The trajectory was not exported.")));
}

// Copy puts the 3-D view on the clipboard at its size; Print draws it with the orbit's shape
// under it.
void TestOrbit3D::copyAndPrintTheView()
{
    Orbit3DWindow* window = open3D();
    QVERIFY(window);
    QGuiApplication::clipboard()->clear();
    window->menuBar()->findChild<QAction*>(QStringLiteral("Orbit3DCopy"))->trigger();
    const GraphWidget& view = window->view(OrbitView3D::Kind::ThreeD);
    QCOMPARE(QGuiApplication::clipboard()->image().size(),
             QSize(int(view.FWidth), int(view.FHeight)) * view.devicePixelRatioF());
    std::vector<RecordingGraphics::Call> printed;
    rec().printerDialog = [&printed](const QString&, Integer, Integer) {
        return std::unique_ptr<Graphics>(std::make_unique<ReleasedRecording>(printed));
    };
    window->menuBar()->findChild<QAction*>(QStringLiteral("Orbit3DPrint"))->trigger();
    QString text;
    for (const auto& call : printed)
        if (call.op == QLatin1String("DrawString"))
            text += call.text + QLatin1Char(' ');
    QVERIFY2(text.contains(QStringLiteral("p = 10, e = 0.2")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("3-D view")));
}

QTEST_MAIN(TestOrbit3D)
#include "tst_orbit3d.moc"
