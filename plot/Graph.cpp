#include "plot/Graph.h"

#include "plot/Axis.h"
#include "plot/GraphHost.h"
#include "plot/SString.h"

Graph::Graph(QWidget* parent, GraphHost* host) : QWidget(parent), m_host(host) {}

Graph::~Graph() = default;

void Graph::SetFontInfo(const QString& font, Integer size, bool bold, bool italic)
{
    SetFontInfo(font, size);
    GT->Bold = bold;
    GT->Italic = italic;
}

void Graph::SetFontInfo(const QString& font, Integer size)
{
    if (!font.isEmpty())
        GT->TextFont = font;
    if (size != 0)
        GT->TextSize = static_cast<double>(size);
}

void Graph::SetColor(Color c) { GT->ForeColor = c; }

void Graph::Event_MouseUp(Integer, Integer) {}
void Graph::Event_MouseDrag(Integer, Integer) {}
bool Graph::Event_MouseDown(Integer, Integer) { return true; }
void Graph::Event_Close() {}
void Graph::Event_Paint(Graphics&) {}
void Graph::Event_Open() {}
void Graph::zSetGRect(Integer, Integer, Integer, Integer) {}
void Graph::DrawPoint(double, double) {}
void Graph::DrawShape(double, double, Integer) {}
void Graph::DrawALine(double, double, double, double) {}
bool Graph::GphContains(double, double) { return false; }
void Graph::DrawVector(double, double, double, double) {}
void Graph::zDrawLabels() {}
void Graph::DrawXUBar(double, double, double, double) {}
void Graph::DrawYUBar(double, double, double, double) {}
void Graph::zDefineGRect() {}
void Graph::ClearFrame() {}
void Graph::DefineGraph() {}
void Graph::zDrawGRect() {}
void Graph::ReDrawLabels() {}
void Graph::ReDrawAll() {}
void Graph::DoZoomToSel(Integer, Integer, Integer, Integer) {}
void Graph::GetContent() {}
void Graph::UpdateScreen() {}
void Graph::PrintGraph(const QString&) {}
void Graph::zSBHAdjust() {}
void Graph::zSBVAdjust() {}
void Graph::HandleHScroll(Integer) {}
void Graph::HandleVScroll(Integer) {}
void Graph::HandleResize() {}
void Graph::HandleClick(Integer, Integer) {}
void Graph::HandleNudge(const QString&) {}
void Graph::CurveStart(double, double) {}
void Graph::CurveTo(double, double) {}
void Graph::CantReturn() {}
void Graph::RetFromZoom() {}
void Graph::zSquareAdj() {}
void Graph::SetSquare(bool) {}
void Graph::DrawBar(double, double, double) {}
void Graph::ClearGraph() {}
void Graph::paintEvent(QPaintEvent*) {}
void Graph::mousePressEvent(QMouseEvent*) {}
void Graph::mouseMoveEvent(QMouseEvent*) {}
void Graph::mouseReleaseEvent(QMouseEvent*) {}
