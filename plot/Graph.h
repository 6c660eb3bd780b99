#pragma once

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "graphics/Types.h"
#include "plot/GraphHost.h"
#include "plot/GraphView.h"
#include "plot/ScrollBar.h"

#include <memory>
#include <optional>
#include <string>

class Axis;
class SString;

// The plotting control: a framed plot with a title, up to four axes with ticks and titles, and
// whatever data its host draws into it through the primitives below. Everything is drawn into the
// off-screen picture GPict through GT; painting the view only copies that picture to the screen.
//
// Picture coordinates: whole pixels of GPict, origin top left, y downwards. The frame rectangle
// GLeft..GRight x GTop..GBot is where the data go; its edges carry the axes.
//
// The graph is a model, shown by a GraphView that gives it its size and forwards paint, mouse and
// key events to the Event_ operations. A view has no open or close notification, so the owner
// calls Event_Open once the view has its size, and Event_Close while the host still exists. The destructor releases what
// the graph owns without raising Close, because by then the host may already be destroyed. The
// axes exist only between the two, and so do the drawing primitives' meaning: they map through
// XC and YC and must not be called on a graph that is not open.
//
// The backing picture is at least 928 x 768 and follows the laid-out area beyond that (a control
// without scroll bars that grows beyond it, and shrinks again), so a large window shows the whole
// plot and a window that has been large keeps no memory for it; with both scroll bars the
// laid-out area is the picture itself and nothing changes size.
class Graph {
public:
    // Without a view the graph has no size, and its pictures draw no text.
    explicit Graph(GraphView* view = nullptr, GraphHost* host = nullptr);
    virtual ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    void setHost(GraphHost* host) { m_host = host; }
    GraphHost* host() const { return m_host; }

    // --- State that the axes, the labels and the host share ------------------------------------
    std::unique_ptr<Picture> GPict; // backing picture; everything is drawn into it
    std::unique_ptr<SString> Title; // plot title, centred above the frame
    bool RErr = false;              // a value outside an axis range was clamped to the frame
    std::unique_ptr<Axis> XB;       // X axis on the bottom edge
    std::unique_ptr<Axis> XT;       // X axis on the top edge
    std::unique_ptr<Axis> YL;       // Y axis on the left edge
    std::unique_ptr<Axis> YR;       // Y axis on the right edge
    Integer FHeight = 0;            // height of the area the frame is laid out in
    Integer FWidth = 0;             // width of that area
    Color CBlack{0, 0, 0};
    Color CWhite{0, 0, 0};
    Axis* XC = nullptr; // the axes through which plot coordinates are mapped
    Axis* YC = nullptr;
    bool UErr = false;        // the last layout failed or an axis cannot map
    bool TErr = false;        // the last line or error bar was shortened to the ranges
    Graphics* GT = nullptr;   // the drawing context everything draws through
    bool Printing = false;    // redrawing for the printer; no screen refresh
    ScrollBar* SBH = nullptr; // the host's scroll bars, or none; not owned
    ScrollBar* SBV = nullptr;
    Integer ScPixH = 0, ScPixV = 0;      // scroll offset: picture pixel at the inner top-left corner
    Integer MaxHeight = 0, MaxWidth = 0; // size of the backing picture
    bool Square = false;                 // keep one unit of X and of Y the same number of pixels

    // The frame rectangle, in picture coordinates: where the data go, its edges carrying the
    // axes. Right and bottom follow from the left and top edges and the size, so they cannot
    // disagree with them; setFrame is the one way to change it.
    Integer GTop() const { return m_frameTop; }
    Integer GBot() const { return m_frameTop + m_frameHeight; }
    Integer GLeft() const { return m_frameLeft; }
    Integer GRight() const { return m_frameLeft + m_frameWidth; }
    Integer GHeight() const { return m_frameHeight; }
    Integer GWidth() const { return m_frameWidth; }
    // Places the frame rectangle as it is given; zSetGRect checks it against the laid-out area
    // first and then places the axes on it.
    void setFrame(Integer left, Integer top, Integer width, Integer height);

    // The rectangle a drag selects, in control coordinates, while a press is on: the corner
    // where it began and the moving one, both held to the frame.
    struct Selection {
        Integer fixedX, fixedY, movingX, movingY;
    };
    std::optional<Selection> selection() const;
    // Whether a zoom can be undone: RetFromZoom then returns to the ranges before the first zoom.
    bool canReturn() const { return RestoreOK; }

    // --- Framework notifications ---------------------------------------------------------------
    virtual void Event_MouseUp(Integer x, Integer y);
    virtual void Event_MouseDrag(Integer x, Integer y);
    virtual bool Event_MouseDown(Integer x, Integer y);
    virtual void Event_Close();
    virtual void Event_Paint(Graphics& g);
    virtual void Event_Open();
    // A key pressed while the plot has the keyboard focus: '+' (or '=', the same key without
    // Shift) zooms in about the centre, '-' out, '0' returns from the zoom. False, and nothing
    // done, for any other key.
    bool Event_KeyDown(char key);
    // Between Event_Open and Event_Close; outside it there is nothing to paint or click on.
    bool isOpen() const { return GPict != nullptr; }
    // --- Operations, in slot order ---------------------------------------------------------------
    virtual void zSetGRect(Integer left, Integer top, Integer width, Integer height);
    virtual void DrawPoint(double x, double y);
    virtual void DrawShape(double x, double y, Integer shape);
    virtual void DrawALine(double x1, double y1, double x2, double y2);
    virtual bool GphContains(double x, double y);
    virtual void DrawVector(double x, double y, double dx, double dy);
    virtual void zDrawLabels();
    virtual void DrawXUBar(double x, double y, double plus, double minus);
    virtual void DrawYUBar(double x, double y, double plus, double minus);
    virtual void zDefineGRect();
    // On GT: the font unless empty, the size unless 0, bold and italic always.
    virtual void SetFontInfo(const std::string& font, Integer size, bool bold, bool italic);
    virtual void SetColor(Color c);
    virtual void ClearFrame();
    // On GT: the font unless empty, the size unless 0.
    virtual void SetFontInfo(const std::string& font, Integer size);
    virtual void DefineGraph();
    virtual void zDrawGRect();
    virtual void ReDrawLabels();
    virtual void ReDrawAll();
    virtual void DoZoomToSel(Integer x1, Integer y1, Integer x2, Integer y2);
    // Zooms the current axes about the centre of what they show: factor 2 shows half the
    // range, 0.5 twice it. Like a dragged zoom it can be undone with RetFromZoom; without usable
    // axes, or where a range would not resolve, UErr is set and nothing changes.
    void ZoomAboutCentre(double factor);
    // The factor of one press of + or - while the plot has the keyboard focus.
    static constexpr double keyZoomFactor = 2;
    virtual void GetContent();
    virtual void UpdateScreen();
    virtual void PrintGraph(const std::string& setup);
    // The same, with a line of text centred under the plot on the page (none when empty).
    void PrintGraph(const std::string& setup, const std::string& caption);
    // The whole plot, laid out and drawn as on the screen, into g instead of the picture, in the
    // plot's pixels (FWidth x FHeight from g's origin), with the host's content; the screen's
    // picture stays as it is and no screen update is asked for. Print and the picture files draw
    // through here.
    void DrawWhole(Graphics& g);
    virtual void zSBHAdjust();
    virtual void zSBVAdjust();
    virtual void HandleHScroll(Integer value);
    virtual void HandleVScroll(Integer value);
    virtual void HandleResize();
    virtual void HandleClick(Integer what, Integer axis);
    virtual void HandleNudge(const std::string& key);
    // Whether an axis title or the title is selected, so that the arrow keys move it.
    bool HasSelectedTitle() const;

    // How many of the control's logical pixels one pixel of the plot takes: 1 normally, more to
    // make text, dots and lines larger for a room that sits far from the screen. The plot is laid
    // out in its own pixels, so at any scale it keeps its proportions, with fewer ticks. Values
    // outside 1 .. maxPlotScale are clamped; a change lays out and redraws the whole plot.
    static constexpr double maxPlotScale = 4;
    double plotScale() const { return m_plotScale; }
    void setPlotScale(double scale);
    // The least frame a layout accepts, each side in plot pixels.
    static constexpr Integer minFrameSide = 100;
    // Whether the frame, laid out now, would keep minFrameSide at scale: its margins (titles, tick
    // labels) keep their plot pixels while the control holds fewer of them.
    bool frameFitsAtScale(double scale) const;
    virtual void CurveStart(double x, double y);
    virtual void CurveTo(double x, double y);
    virtual void CantReturn();
    virtual void RetFromZoom();
    virtual void zSquareAdj();
    virtual void SetSquare(bool on);
    virtual void DrawBar(double x, double y, double w);
    virtual void ClearGraph();

private:
    // What a click hit: a HitKind, and the AxisType of the axis concerned.
    struct Hit {
        Integer kind = HitKind::Elsewhere;
        Integer axis = AxisType::None;
    };

    // The view's size in its logical pixels, and in the plot's.
    Integer viewWidth() const { return m_view ? m_view->ViewWidth() : 0; }
    Integer viewHeight() const { return m_view ? m_view->ViewHeight() : 0; }
    Integer areaWidth() const;
    Integer areaHeight() const;
    // The view's device pixels per plot pixel, and the way its pictures draw text.
    double pictureRatio() const;
    PixelPainter painter() const;

    // The picture is shown inside the control's one-pixel border.
    static constexpr Integer pictureInset = 1;
    // The backing picture's first size, and the smallest it shrinks back to.
    static constexpr Integer pictureWidth = 928;
    static constexpr Integer pictureHeight = 768;

    // Opening (Graph.cpp): each shows its message and answers false when it failed.
    bool createPicture();
    bool createAxes();
    bool createTitle();

    // Zooming (GraphInteraction.cpp): the new ranges of the current axes, either may stay.
    struct ValueRange {
        double min, max;
    };
    bool currentAxesUsable() const;
    void zoomTo(const std::optional<ValueRange>& x, const std::optional<ValueRange>& y);

    // Layout and redraw (GraphLayout.cpp).
    void enableInMasterOrder(Axis& leader, Axis& other);
    void startFromSetRanges();
    void redrawInPlace();
    void fitPictureToFrameArea();

    // Drawing primitives (GraphPrimitives.cpp).
    enum class ErrorBar { Horizontal, Vertical };
    void rememberCurvePoint(PointF exact, Integer px, Integer py);
    void drawErrorBar(const Axis& along, const Axis& across, ErrorBar orientation, double value, double at,
                      double plus, double minus);

    // Interaction (GraphInteraction.cpp). Mouse positions are control coordinates.
    Integer pictureX(Integer x) const;
    Integer pictureY(Integer y) const;
    Integer clampX(Integer x) const;
    Integer clampY(Integer y) const;
    Hit hitTest(Integer px, Integer py) const;
    Axis* axisOfCode(Integer code) const;
    void adjustScrollBar(ScrollBar* bar, Integer extent, Integer visible, Integer& offset);

    Color frameColor() const;
    // Asks the view to paint again.
    void requestPaint();

    GraphView* m_view = nullptr;
    GraphHost* m_host = nullptr;
    double m_plotScale = 1;

    // The frame rectangle (setFrame).
    Integer m_frameLeft = 0, m_frameTop = 0, m_frameWidth = 0, m_frameHeight = 0;

    // Working state of the mouse, the zoom and the curve: written and read by the graph alone.
    Integer MDFirstX = 0, MDFirstY = 0; // mouse position of the last press (control coordinates)
    Integer MULastT = 0;                // ticks of the last reported Click
    Integer MDGX = 0, MDGY = 0;         // fixed corner of the selection rectangle
    bool MDFlag = false;                // a press, and with it a possible drag selection, is on
    Integer CurrGX = 0, CurrGY = 0;     // moving corner of the selection rectangle
    double LastXCMin = 0, LastXCMax = 0, LastYCMin = 0, LastYCMax = 0; // ranges before zooming
    bool RestoreOK = false;                                            // a zoom can be undone
    double PrevCX = 0, PrevCY = 0; // pixel position of the last curve point
    bool CErr = false;             // the last curve point lay outside an axis range
    PointF m_prevCurveExact;       // the last curve point before rounding, for vector files
};
