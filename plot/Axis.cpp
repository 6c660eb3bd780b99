#include "plot/Axis.h"

#include "plot/Graph.h"
#include "plot/SString.h"

Axis::Axis() = default;
Axis::~Axis() = default;

bool Axis::InitOK(Integer type, bool active, Graph* graph)
{
    XYType = type;
    Active = active;
    Gph = graph;
    Label = std::make_unique<SString>();
    PLabel = std::make_unique<SString>();
    return true;
}
void Axis::SetLabel(const QString&) {}
void Axis::SetNoAdj(bool on) { NoAdj = on; }
void Axis::SetMinTPix(Integer) {}
void Axis::SetNoTix(bool on) { NoTix = on; }
void Axis::SetShoGrid(bool on) { ShoGrid = on; }
void Axis::Enable() {}
void Axis::zDrawNX() {}
Integer Axis::Coord(double) { return 0; }
void Axis::SetInclZero(double) {}
void Axis::SetGridColor(Color) {}
void Axis::SetShoLAZ(bool on) { ShoLAZ = on; }
void Axis::Disable() {}
void Axis::SetActive(bool on) { Active = on; }
bool Axis::Contains(double) const { return false; }
double Axis::zTickSize(Integer) const { return 1; }
QString Axis::zTickFormat(double) const { return {}; }
void Axis::Draw() {}
void Axis::SetCoords() {}
void Axis::zDrawNY() {}
void Axis::Close() {}
Integer Axis::TickWidth() { return 0; }
void Axis::SetRange(double, double) {}
double Axis::CToVal(Integer) const { return 0; }
void Axis::SetColor(Color) {}
void Axis::SetMaster(Axis*) {}
void Axis::SetNoMinTix(bool) {}
