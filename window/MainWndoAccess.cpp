// What the window offers besides its looks: the order in which Tab visits the controls, a tool
// tip on each, and the names and descriptions that a screen reader reads.
#include "window/MainWndo.h"

#include "graphics/NumberFormat.h"
#include "gui/GraphWidget.h"
#include "gui/QtTypes.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "session/KeptOrbits.h"
#include "sim/Math.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// A control's tool tip, and where its caption does not say what it is, its accessible name and
// description. Buttons, the check box and the group boxes are named by their captions.
struct Description {
    QWidget* control;
    QString toolTip;
    QString name = {};
    QString description = {};
};

void describe(const Description& row)
{
    row.control->setToolTip(row.toolTip);
    if (!row.name.isEmpty())
        row.control->setAccessibleName(row.name);
    if (!row.description.isEmpty())
        row.control->setAccessibleDescription(row.description);
}

QString stepsTip(int count)
{
    return count == 1 ? MainWndo::tr("Advance the orbit by one step of proper time")
                      : MainWndo::tr("Advance the orbit by %1 steps of proper time").arg(count);
}

} // namespace

void MainWndo::describeControls()
{
    // The plot takes the focus too, so that it can be zoomed from the keyboard (+, -, 0).
    m_MainGraph->setFocusPolicy(Qt::StrongFocus);
    // Top to bottom down the controls, then the plot beside them.
    const QWidget* order[] = {m_CBGR, m_PMInitR, m_SLOmVal, m_PMTDiv,  m_SLAVal, m_PB1,     m_PB5,
                              m_PB20, m_PB100,   m_PB500,   m_PBOrbit, m_PBGo,   m_PBReset, m_MainGraph};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

    const Description rows[] = {
        {m_MainGraph,
         tr("Drag a rectangle to zoom in and click to return. With the plot focused, + and - "
            "zoom about the centre and 0 returns; a clicked title moves with the arrow keys."),
         {},
         {}},
        {m_CBGR, tr("Switch between general relativity and Newtonian gravity; the orbit restarts")},
        {m_PMInitR, tr("The radius the particle starts at; the plot's range follows"),
         tr("Initial r-coordinate"), tr("in units of GM")},
        {m_SLOmVal,
         tr("The starting angular speed as a fraction of a circular orbit's: -1 retrograde, 0 a "
            "radial fall, +1 a circle. The orbit restarts when the pointer leaves the slider."),
         tr("Initial angular speed"),
         tr("as a fraction of the speed required for a circular orbit at the given initial "
            "radius, from -1 to +1")},
        {m_STOmVal, tr("The starting angular speed, as a fraction of a circular orbit's"),
         tr("Initial angular speed value")},
        {m_PMTDiv,
         tr("Steps per period of the circular orbit at the starting radius: more "
            "steps, smaller steps of proper time"),
         tr("Steps per circular orbit"),
         tr("the step size is the circular orbit's period "
            "divided by this number")},
        {m_SLAVal,
         tr("The spin a of the central object, from 0 to 1: above 0 the geometry is "
            "Kerr's. The orbit restarts when the pointer leaves the slider."),
         tr("Central object spin a"), tr("from 0 to 1, in units of GM")},
        {m_STAVal, tr("The spin a of the central object, in units of GM"), tr("Central object spin value")},
        {m_PB1, stepsTip(1)},
        {m_PB5, stepsTip(5)},
        {m_PB20, stepsTip(20)},
        {m_PB100, stepsTip(100)},
        {m_PB500, stepsTip(500)},
        {m_PBOrbit, tr("Advance the orbit until it has gone once around the centre")},
        {m_PBGo, tr("Advance the orbit continuously until Stop is pressed")},
        {m_PBReset, tr("Start the orbit again and forget its trajectory")},
        {m_STTVal, tr("The particle's elapsed proper time, in units of GM")},
        {m_Line2, tr("The step size: a circular orbit's period divided by the number below"),
         tr("Fraction bar")},
    };
    for (const Description& row : rows)
        describe(row);
    announceTau(m_STTVal->text());
}

// The readout's name carries its value, so that a screen reader says the time, not "0.000", and
// each change of it is announced as a change of the name. A reader that speaks only the focused
// control (Orca) would not hear that: the buttons that step carry the time in their description
// too, which it speaks when the focused one's changes. A continuous run tells it once it stops,
// rather than twenty times a second.
void MainWndo::announceTau(const QString& shown)
{
    const QString value = shown.endsWith(QLatin1String(" GM")) ? shown.chopped(3) : shown;
    const QString said = tr("Elapsed proper time τ = %1 GM").arg(value);
    m_STTVal->setAccessibleName(said);
    if (m_session.running())
        return;
    for (QPushButton* button : {m_PB1, m_PB5, m_PB20, m_PB100, m_PB500, m_PBOrbit, m_PBGo})
        if (button->accessibleDescription() != said)
            button->setAccessibleDescription(said);
}

QString MainWndo::plotDescription() const
{
    const Axis* x = m_MainGraph->XC;
    const Axis* y = m_MainGraph->YC;
    const QString run = toQt(describeRun(currentStart(), m_sim.tau));
    const QString points = tr("points: %1").arg(thePoints.size());
    if (!x || !y)
        return run + QStringLiteral("; ") + points;
    const QString view =
        tr("x from %1 to %2, y from %3 to %4 GM")
            .arg(toQt(Str(x->VMin)), toQt(Str(x->VMax)), toQt(Str(y->VMin)), toQt(Str(y->VMax)));
    const QString zoom = m_MainGraph->canReturn() ? tr("zoomed in") : tr("not zoomed");
    return run + QStringLiteral("; ") + points + QStringLiteral("; ") + view + QStringLiteral(", ") + zoom;
}
