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
#include "sim/Math.h"
#include "window/ControlScales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace {

constexpr int addedRowRole = Qt::UserRole + 1; // marks the row added for an unlisted value

// Removes the row an earlier start added, then selects the row that reads value, adding one
// in order if there is none.
void selectValue(QComboBox& menu, double value, const QString& text, const QVariant& data = {})
{
    const QSignalBlocker quiet(&menu);
    for (int row = 0; row < menu.count(); ++row)
        if (menu.itemData(row, addedRowRole).toBool() && Val(toUtf8(menu.itemText(row))) != value)
            menu.removeItem(row--);
    int row = 0;
    while (row < menu.count() && Val(toUtf8(menu.itemText(row))) < value)
        ++row;
    if (row == menu.count() || Val(toUtf8(menu.itemText(row))) != value) {
        menu.insertItem(row, text, data);
        menu.setItemData(row, true, addedRowRole);
    }
    menu.setCurrentIndex(row);
}

void setSlider(QSlider& slider, int position)
{
    const QSignalBlocker quiet(&slider);
    slider.setValue(position);
}

} // namespace

OrbitStart MainWndo::currentStart() const
{
    return {Math::r0, Math::OmFrac, Math::a, Math::gr == 0, Math::tdiv};
}

void MainWndo::applyStart(const OrbitStart& start, const QString& note)
{
    const double spin = start.newton ? 0 : start.spin;
    const double halfRange = OrbitPlot::halfRangeFor(start.r0);
    selectValue(*m_PMInitR, start.r0, toQt(Str(start.r0)), halfRange);
    selectValue(*m_PMTDiv, double(start.tdiv), QString::number(start.tdiv));
    setSlider(*m_SLOmVal, ControlScales::omFracPosition(start.omFrac));
    m_STOmVal->setText(toQt(Str(start.omFrac)));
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
    m_SLAVal->setEnabled(!start.newton && !m_TMCont->isActive());

    OrbitStart applied = start;
    applied.spin = spin;
    Math::SetStart(applied);
    Math::RSFlag = false; // a slider's pending restart is overtaken by this one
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
    if (Math::bad || !m_record.hasOrbit()) {
        services().Beep(); // no particle on its way to push
        return false;
    }
    const double fraction = direction < 0 ? -m_nudgeSize : m_nudgeSize;
    const Nudging::Outcome outcome = Nudging::push(fraction);
    if (!outcome.ok()) {
        services().MsgBox(
            toUtf8(outcome.refusal == Nudging::Refusal::NoCircularOrbit
                       ? tr("No nudge at r = %1: there is no circular orbit here to measure it against.")
                             .arg(toQt(Str(Math::rn)))
                       : tr("No nudge at r = %1: the energy after it would not be a finite number.")
                             .arg(toQt(Str(Math::rn)))));
        return false;
    }
    m_record.nudged(fraction, outcome.orbit);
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
    if (thePoints.empty()) {
        services().Beep(); // nothing stored since the last Reset
        return;
    }
    m_keptOrbits.keep(thePoints, m_record.spans(), comparisonReadouts(m_record));
    m_dotMemory.forget();
    m_record.cleared();                                  // the run goes on into an empty trajectory
    if (Math::ended == Math::OrbitEnd::TrajectoryFull) { // room again: the run may go on
        Math::bad = false;
        Math::ended = Math::OrbitEnd::None;
    }
    m_MainGraph->ReDrawAll();
}

void MainWndo::clearTrajectory()
{
    Trajectory().swap(thePoints); // its blocks given back, not kept
    m_dotMemory.forget();
    m_record.cleared();
}

void MainWndo::clearKeptOrbits()
{
    m_keptOrbits.clear();
    m_MainGraph->ReDrawAll();
}
