#pragma once

#include "graphics/HeadlessServices.h"
#include "gui/OffscreenPlot.h"
#include "io/Result.h"
#include "tools/TraceOptions.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

class QGuiApplication;

// What the trace tool needs to draw a plot into a file without a window or a display.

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

// The application that Qt's fonts and painter need: no widget is made. A picture needs no display,
// so the platform is always the offscreen one: a platform the environment names may need a
// display that is not there (xcb without DISPLAY), and Qt aborts when it cannot open its platform.
std::unique_ptr<QGuiApplication> applicationWithoutDisplay();

// Whether a file can be written at path, or why not: tried the way the picture will be written,
// beside it under another name, and taken away again.
Result<void, QString> tryWriting(const std::string& path);

// A plot that is never shown, at the picture's size (OffscreenPlot), drawn into a file.
class PicturePlot : public OffscreenPlot {
public:
    // configure sets the titles, axes and ranges of the opening graph, which then lays itself out.
    PicturePlot(const ImageOptions& image, Draw configure)
        : OffscreenPlot(image.width, image.height, std::move(configure))
    {
    }

    // Draws the plot, with content inside its frame, into image's file, as the window's File >
    // Save Plot Image does, or fails with why not.
    Result<void, QString> draw(const ImageOptions& image, const Draw& content);
};

// A run of the tool with its picture: makes the application and headless services when there
// are none, lays out the plot (BadUsage when its frame finds no room) and tries the file
// (WriteFailed when it cannot be made) before the run costs any output, then runs and draws
// what the run left to draw into the file, whole or not at all. run is given the laid-out graph,
// returns the run's exit status and sets content; the result is that status, or the picture's
// failure.
using PictureRun = std::function<int(const Graph& graph, PicturePlot::Draw& content)>;
// The same set-up for a run that draws the open plot itself, into file: run returns the status.
using PlotRun = std::function<int(PicturePlot& plot)>;
int runWithPlot(const ImageOptions& image, const std::string& file, const PicturePlot::Draw& configure,
                const PlotRun& run, std::ostream& err);
int runWithPicture(const ImageOptions& image, const PicturePlot::Draw& configure, const PictureRun& run,
                   std::ostream& err);
