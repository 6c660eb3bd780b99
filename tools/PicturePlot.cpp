#include "tools/PicturePlot.h"

#include "gui/PlotExport.h"
#include "io/FileWriting.h"
#include "tools/TraceRun.h"

#include <QApplication>
#include <QBuffer>
#include <ostream>

std::unique_ptr<QApplication> applicationWithoutDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quillon-trace";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

Result<void, QString> tryWriting(const std::string& path)
{
    if (Result<void> writable = checkWritable(path); !writable.ok())
        return Failure{QString::fromStdString(writable.message())};
    return {};
}

PicturePlot::PicturePlot(const ImageOptions& image, Draw configure)
    : m_configure(std::move(configure)),
      m_graph(nullptr, this)
{
    m_graph.resize(image.width, image.height);
}

PicturePlot::~PicturePlot()
{
    if (m_graph.GPict)
        m_graph.Event_Close();
}

bool PicturePlot::open()
{
    m_graph.Event_Open();
    return m_graph.GPict && !m_graph.UErr && m_graph.GWidth() > 0;
}

Result<void, QString> PicturePlot::draw(const ImageOptions& image, Draw content)
{
    m_content = std::move(content);
    // Encoded in memory and written by the name's bytes: Qt's files would take the name as text.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    const PlotExport::Target target{{}, image.format, image.scale};
    if (Result<void, QString> drawn = PlotExport::encode(buffer, target, m_graph.FWidth, m_graph.FHeight, 1,
                                                         [this](Graphics& g) { m_graph.DrawWhole(g); });
        !drawn.ok())
        return drawn;
    if (Result<void> written = writeFileWhole(image.path, {encoded.constData(), std::size_t(encoded.size())});
        !written.ok())
        return Failure{QString::fromStdString(written.message())};
    return {};
}

void PicturePlot::Open(Graph& graph)
{
    m_configure(graph);
    graph.DefineGraph();
}

void PicturePlot::DrawContent(Graph& graph)
{
    if (m_content)
        m_content(graph);
}

int runWithPicture(const ImageOptions& image, const PicturePlot::Draw& configure, const PictureRun& run,
                   std::ostream& err)
{
    const std::unique_ptr<QApplication> application = qApp ? nullptr : applicationWithoutDisplay();
    auto headless = std::make_unique<HeadlessServices>();
    const QStringList& messages = headless->messages;
    const ServicesScope installed(std::move(headless));

    PicturePlot plot(image, configure);
    if (!plot.open()) {
        err << "quillon-trace: --size " << image.width << 'x' << image.height
            << " leaves no room for the plot's frame and axes";
        if (!messages.isEmpty())
            err << " (" << messages.join(QStringLiteral("; ")).toStdString() << ')';
        err << '\n';
        return TraceExit::BadUsage;
    }
    // A file that cannot be written is refused before the run, not after it.
    if (const Result<void, QString> writable = tryWriting(image.path); !writable.ok()) {
        err << "quillon-trace: cannot write " << image.path << ": " << writable.message().toStdString()
            << '\n';
        return TraceExit::WriteFailed;
    }

    PicturePlot::Draw content;
    const int status = run(plot.graph(), content);
    if (const Result<void, QString> drawn = plot.draw(image, content); !drawn.ok()) {
        err << "quillon-trace: the picture could not be written to " << image.path << ": "
            << drawn.message().toStdString() << '\n';
        return TraceExit::WriteFailed;
    }
    return status;
}
