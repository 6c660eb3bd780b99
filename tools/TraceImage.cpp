#include "tools/TraceImage.h"

#include "gui/PlotExport.h"
#include "gui/Services.h"
#include "gui/WholeFile.h"
#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OrbitScene.h"
#include "plot/Graph.h"
#include "sim/Math.h"
#include "tools/PicturePoints.h"
#include "tools/TraceRun.h"

#include <QApplication>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Services for a program without a desktop: messages are kept for stderr instead of shown in a
// box that nobody could dismiss; nothing beeps, prints, asks for a file or quits.
class HeadlessServices : public Services {
public:
    QStringList messages;

    void Beep() override {}
    Integer Ticks() override { return 0; }
    bool ShiftKey() override { return false; }
    bool AltKey() override { return false; }
    void Quit() override {}
    std::unique_ptr<Graphics> ShowPrinterDialog(const QString&, Integer, Integer) override
    {
        return nullptr;
    }
    std::optional<SaveChoice> AskSaveFile(const QString&, const QString&, const QStringList&,
                                          const QString&) override
    {
        return std::nullopt;
    }

protected:
    void ShowMsgBox(const QString& text) override { messages << text; }
};

// Installs services for as long as it lives, then puts back the ones it replaced.
class ServicesScope {
public:
    explicit ServicesScope(std::unique_ptr<Services> s) : m_previous(InstallServices(std::move(s))) {}
    ~ServicesScope() { InstallServices(std::move(m_previous)); }
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    std::unique_ptr<Services> m_previous;
};

// The application that Qt's widgets need. A picture needs no display, so the platform is always
// the offscreen one: a platform the environment names may need a display that is not there
// (xcb without DISPLAY), and Qt aborts when it cannot open its platform.
std::unique_ptr<QApplication> applicationWithoutDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quillon-trace";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// Why a file could not be written at path, or an empty text: tried the way the picture will be
// written, beside it under another name, and taken away again.
QString cannotWrite(const std::string& path)
{
    WholeFile file(QString::fromStdString(path));
    if (!file.open())
        return file.reason();
    file.discard();
    return {};
}

// The orbit plot of the run, in a plot control that is never shown: set up as the window sets
// its plot up, at the picture's size, and closed again while its host still lives.
class TracePlot : public GraphHost {
public:
    TracePlot(const ImageOptions& image, double halfRange) : m_halfRange(halfRange), m_graph(nullptr, this)
    {
        m_graph.resize(image.width, image.height);
    }
    ~TracePlot() override
    {
        if (m_graph.GPict)
            m_graph.Event_Close();
    }
    TracePlot(const TracePlot&) = delete;
    TracePlot& operator=(const TracePlot&) = delete;

    // Opens and lays out the plot; false when the frame and its axes find no room in it.
    bool open()
    {
        m_graph.Event_Open();
        return m_graph.GPict && !m_graph.UErr && m_graph.GWidth() > 0;
    }

    const Graph& graph() const { return m_graph; }

    // Draws the scene into image's file, as the window's File > Save Plot Image does; returns
    // why that failed, or an empty text.
    QString draw(const OrbitScene& scene, const ImageOptions& image)
    {
        m_scene = &scene;
        const PlotExport::Target target{QString::fromStdString(image.path), image.format, image.scale};
        return PlotExport::write(target, m_graph.FWidth, m_graph.FHeight, 1,
                                 [this](Graphics& g) { m_graph.DrawWhole(g); });
    }

private:
    void Open(Graph& graph) override
    {
        OrbitPlot::configure(graph, m_halfRange);
        graph.DefineGraph();
    }
    void DrawContent(Graph& graph) override
    {
        if (m_scene)
            OrbitPlot::drawScene(graph, *m_scene, m_arrow);
    }

    double m_halfRange;
    Graph m_graph;
    const OrbitScene* m_scene = nullptr;
    MovingArrow m_arrow;
};

} // namespace

int runTraceWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    const ImageOptions& image = options.image;
    const std::unique_ptr<QApplication> application = qApp ? nullptr : applicationWithoutDisplay();
    auto headless = std::make_unique<HeadlessServices>();
    const QStringList& messages = headless->messages;
    const ServicesScope installed(std::move(headless));

    TracePlot plot(image, OrbitPlot::halfRangeFor(options.start.r0));
    if (!plot.open()) {
        err << "quillon-trace: --size " << image.width << 'x' << image.height
            << " leaves no room for the plot's frame and axes";
        if (!messages.isEmpty())
            err << " (" << messages.join(QStringLiteral("; ")).toStdString() << ')';
        err << '\n';
        return TraceExit::BadUsage;
    }
    // A file that cannot be written is refused before the run, not after it.
    if (const QString failure = cannotWrite(image.path); !failure.isEmpty()) {
        err << "quillon-trace: cannot write " << image.path << ": " << failure.toStdString() << '\n';
        return TraceExit::WriteFailed;
    }

    PicturePoints kept(plot.graph(), image.connect);
    RunFacts facts;
    const int status = runTrace(options, out, err, [&kept](const Point& p) { kept.add(p); }, &facts);
    const std::vector<std::size_t> runStarts{0};
    const OrbitScene scene{kept.points(),
                           runStarts,
                           {image.horizon, image.specialOrbits, image.connect},
                           {modelOf(Math::gr, Math::a), Math::a},
                           OrbitNote(facts),
                           {},
                           {}};
    if (const QString failure = plot.draw(scene, image); !failure.isEmpty()) {
        err << "quillon-trace: the picture could not be written to " << image.path << ": "
            << failure.toStdString() << '\n';
        return TraceExit::WriteFailed;
    }
    return status;
}
