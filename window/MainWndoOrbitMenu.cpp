// The window's side of the Orbit menu. Applying a whole start at once is the one path by which
// the start dialog, the examples and the command-line options set the window: the controls are
// set quietly (their handlers would each restart the orbit) and then show exactly what runs; the
// orbit then restarts once, as after a change of the radius pop-up.
#include "window/MainWndo.h"

#include "graphics/NumberFormat.h"
#include "graphics/Services.h"
#include "gui/GraphWidget.h"
#include "gui/QtTypes.h"
#include "orbitplot/OrbitPlot.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "sim/ConservedStart.h"
#include "sim/Math.h"
#include "sim/NewtonianTwin.h"
#include "window/ControlScales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMetaMethod>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace {

constexpr int addedRowRole = Qt::UserRole + 1; // marks the row added for an unlisted value

double rowValue(const QComboBox& menu, int row)
{
    return menu.itemData(row, ControlScales::popupValueRole).toDouble();
}

// Removes the row an earlier start added, then selects the row that stands for value, adding one
// in order if there is none.
void selectValue(QComboBox& menu, double value, const QString& text, const QVariant& data = {})
{
    const QSignalBlocker quiet(&menu);
    for (int row = 0; row < menu.count(); ++row)
        if (menu.itemData(row, addedRowRole).toBool() && rowValue(menu, row) != value)
            menu.removeItem(row--);
    int row = 0;
    while (row < menu.count() && rowValue(menu, row) < value)
        ++row;
    if (row == menu.count() || rowValue(menu, row) != value) {
        menu.insertItem(row, text, data);
        menu.setItemData(row, true, addedRowRole);
        menu.setItemData(row, value, ControlScales::popupValueRole);
    }
    menu.setCurrentIndex(row);
}

void setSlider(QSlider& slider, int position)
{
    const QSignalBlocker quiet(&slider);
    slider.setValue(position);
}

} // namespace

OrbitStart MainWndo::currentStart() const { return m_sim.CurrentStart(); }

void MainWndo::applyStart(const OrbitStart& start, const std::string& note)
{
    const double spin = start.newton ? 0 : start.spin;
    const double halfRange = OrbitPlot::halfRangeFor(start.r0);
    selectValue(*m_PMInitR, start.r0, toQt(Str(start.r0)), halfRange);
    selectValue(*m_PMTDiv, double(start.tdiv), QString::number(start.tdiv));
    // A start by L sets the slider where its angular speed stands against the circle's, and its
    // label names L: the fraction is not what the start holds fixed.
    setSlider(*m_SLOmVal, ControlScales::omFracPosition(ConservedStart::shownFraction(start)));
    m_STOmVal->setText(start.L ? QStringLiteral("L ") + toQt(Str(*start.L)) : toQt(Str(start.omFrac)));
    setSlider(*m_SLAVal, ControlScales::spinPosition(spin));
    // Newton's spin reads as the relativity box leaves it; no spin as the window opens, also
    // after a Newtonian twin ran first for comparison.
    m_STAVal->setText(start.newton ? QStringLiteral("0")
                      : spin == 0  ? ControlScales::noSpinText
                                   : toQt(Str(spin)));
    {
        const QSignalBlocker quiet(m_CBGR);
        m_CBGR->setChecked(!start.newton);
    }
    // While a run goes on the controls stay locked; it carries on from the new start.
    m_SLAVal->setEnabled(!start.newton && !m_session.running());

    OrbitStart applied = start;
    applied.spin = spin;
    m_sim.SetStart(applied);
    m_sim.RSFlag = false; // a slider's pending restart is overtaken by this one
    m_MainGraph->CantReturn();
    OrbitPlot::setHalfRange(*m_MainGraph, halfRange);
    restart(ControlScales::tauFormat, note);
}

void MainWndo::launchAt(const OrbitStart& start)
{
    clearTrajectory();
    applyStart(start);
}

bool MainWndo::nudge(int direction)
{
    applyPendingRestart();
    if (m_sim.bad || !m_record.hasOrbit()) {
        services().Beep(); // no particle on its way to push
        return false;
    }
    const double fraction = direction < 0 ? -m_nudgeSize : m_nudgeSize;
    const Nudging::Outcome outcome = m_session.nudge(fraction);
    if (!outcome.ok()) {
        services().MsgBox(nudgeRefusalText(outcome.refusal, m_sim.rn));
        return false;
    }
    drawOrbitNote(); // the legend's "now" line names the nudge
    m_MainGraph->UpdateScreen();
    showTau(ControlScales::tauFormat);
    return true;
}

bool MainWndo::setNudgeSize(double size)
{
    if (!Nudging::validFraction(size) || size < 0)
        return false;
    m_nudgeSize = size;
    return true;
}

void MainWndo::keepForComparison()
{
    if (!m_plot.keepForComparison(*m_MainGraph)) {
        services().Beep(); // nothing stored since the last Reset
        return;
    }
    emit keptOrbitsChanged();
}

bool MainWndo::keepNewtonianTwin()
{
    if (!m_plot.keepNewtonianTwin(*m_MainGraph)) {
        services().Beep(); // no orbit to be the twin of, or no room for its points
        return false;
    }
    emit keptOrbitsChanged();
    return true;
}

void MainWndo::applyInclinedStart(const Orbit3DRun::Start& start, const std::string& note)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&MainWndo::inclinedStartAsked)))
        emit inclinedStartAsked(start, note);
    else
        LessonHost::applyInclinedStart(start, note);
}

void MainWndo::clearTrajectory() { m_plot.clearTrajectory(); }

void MainWndo::clearKeptOrbits()
{
    m_plot.clearKeptOrbits(*m_MainGraph);
    emit keptOrbitsChanged();
}
