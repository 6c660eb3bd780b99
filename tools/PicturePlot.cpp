/*
 * Lets a command-line run end in a drawn file. runWithPlot prepares the application, the services,
 * the laid-out plot and the file test in that order, and then hands the plot to the run.
 * runWithPicture builds on it: it draws what the run left and writes it through PicturePlot::draw.
 */
#include "tools/PicturePlot.h"

#include "gui/PixelPainting.h"
#include "gui/PlotExport.h"
#include "io/FileWriting.h"
#include "tools/TraceRun.h"

#include <QBuffer>
#include <QGuiApplication>
#include <ostream>

std::unique_ptr<QGuiApplication> applicationWithoutDisplay()
{
    // Qt reads this variable while the application is constructed, so it has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps referring to argc and argv for its whole life, so they are static and
    // outlast this call.
    static int argc = 1;
    static char name[] = "quillon-trace";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

Result<void, QString> tryWriting(const std::string& path)
{
    if (Result<void> writable = checkWritable(path); !writable.ok())
        return Failure{QString::fromStdString(writable.message())};
    return {};
}

Result<void, QString> PicturePlot::draw(const ImageOptions& image, const Draw& content)
{
    // Encoded in memory and written by the name's bytes: Qt's files would take the name as text.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    const PlotExport::Target target{{}, image.format, image.scale};
    if (Result<void, QString> drawn = PlotExport::encode(buffer, target, graph().FWidth, graph().FHeight, 1,
                                                         [&](Graphics& g) { drawInto(g, content); });
        !drawn.ok())
        return drawn;
    // Reached after the encoding succeeded, so a drawing that fails does not touch the file.
    if (Result<void> written = writeFileWhole(image.path, {encoded.constData(), std::size_t(encoded.size())});
        !written.ok())
        return Failure{QString::fromStdString(written.message())};
    return {};
}

int runWithPlot(const ImageOptions& image, const std::string& file, const PicturePlot::Draw& configure,
                const PlotRun& run, std::ostream& err)
{
    // A process may hold one application object, so an existing one is used and left to its owner.
    const std::unique_ptr<QGuiApplication> application = qApp ? nullptr : applicationWithoutDisplay();
    auto headless = std::make_unique<HeadlessServices>();
    // Bound before the move below: the unique_ptr passes on ownership without moving the object,
    // so the reference holds while the services stay installed.
    const std::vector<std::string>& messages = headless->messages;
    const ServicesScope installed(std::move(headless));

    PicturePlot plot(image, configure);
    if (!plot.open()) {
        err << "quillon-trace: --size " << image.width << 'x' << image.height
            << " leaves no room for the plot's frame and axes";
        // Two messages a and b come out as " (a; b)"; with none, nothing is added.
        for (std::size_t i = 0; i < messages.size(); ++i)
            err << (i == 0 ? " (" : "; ") << messages[i] << (i + 1 == messages.size() ? ")" : "");
        err << '\n';
        return TraceExit::BadUsage;
    }
    // A file that cannot be written is refused before the run, not after it.
    if (const Result<void, QString> writable = tryWriting(file); !writable.ok()) {
        err << "quillon-trace: cannot write " << file << ": " << writable.message().toStdString() << '\n';
        return TraceExit::WriteFailed;
    }
    return run(plot);
}

int runWithPicture(const ImageOptions& image, const PicturePlot::Draw& configure, const PictureRun& run,
                   std::ostream& err)
{
    return runWithPlot(
        image, image.path, configure,
        [&](PicturePlot& plot) {
            PicturePlot::Draw content;
            // The picture is drawn whatever status the run returns; a failure to draw it replaces
            // that status.
            const int status = run(plot.graph(), content);
            if (const Result<void, QString> drawn = plot.draw(image, content); !drawn.ok()) {
                err << "quillon-trace: the picture could not be written to " << image.path << ": "
                    << drawn.message().toStdString() << '\n';
                return TraceExit::WriteFailed;
            }
            return status;
        },
        err);
}
