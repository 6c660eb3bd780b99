#pragma once

#include "gui/Services.h"
#include "io/Result.h"
#include "plot/Graph.h"
#include "plot/GraphHost.h"
#include "tools/TraceOptions.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

class QApplication;

// What the trace tool needs to draw a plot into a file without a window or a display.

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
    std::unique_ptr<Graphics> ShowPrinterDialog(const QString&, Integer, Integer) override { return nullptr; }
    std::optional<SaveChoice> AskSaveFile(const QString&, const QString&, const QStringList&, const QString&,
                                          ReplaceCheck) override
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
std::unique_ptr<QApplication> applicationWithoutDisplay();

// Whether a file can be written at path, or why not: tried the way the picture will be written,
// beside it under another name, and taken away again.
Result<void, QString> tryWriting(const std::string& path);

// A plot control that is never shown, at the picture's size, set up as a window sets its plot
// up, and closed again while its host still lives.
class PicturePlot : public GraphHost {
public:
    using Draw = std::function<void(Graph&)>;

    // configure sets the titles, axes and ranges of the opening graph, which then lays itself out.
    PicturePlot(const ImageOptions& image, Draw configure);
    ~PicturePlot() override;
    PicturePlot(const PicturePlot&) = delete;
    PicturePlot& operator=(const PicturePlot&) = delete;

    // Opens and lays out the plot; false when the frame and its axes find no room in it.
    bool open();

    const Graph& graph() const { return m_graph; }

    // Draws the plot, with content inside its frame, into image's file, as the window's File >
    // Save Plot Image does, or fails with why not.
    Result<void, QString> draw(const ImageOptions& image, Draw content);

private:
    void Open(Graph& graph) override;
    void DrawContent(Graph& graph) override;

    Draw m_configure;
    Draw m_content;
    Graph m_graph;
};

// A run of the tool with its picture: makes the application and headless services when there
// are none, lays out the plot (BadUsage when its frame finds no room) and tries the file
// (WriteFailed when it cannot be made) before the run costs any output, then runs and draws
// what the run left to draw into the file, whole or not at all. run is given the laid-out graph,
// returns the run's exit status and sets content; the result is that status, or the picture's
// failure.
using PictureRun = std::function<int(const Graph& graph, PicturePlot::Draw& content)>;
int runWithPicture(const ImageOptions& image, const PicturePlot::Draw& configure, const PictureRun& run,
                   std::ostream& err);
