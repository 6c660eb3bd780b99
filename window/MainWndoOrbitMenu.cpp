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

OrbitStart MainWndo::currentStart() const { return m_sim.GetStart(); }

void MainWndo::applyStart(const OrbitStart& start, const QString& note)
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
        services().MsgBox(
            toUtf8(outcome.refusal == Nudging::Refusal::NoCircularOrbit
                       ? tr("No nudge at r = %1: there is no circular orbit here to measure it against.")
                             .arg(toQt(Str(m_sim.rn)))
                       : tr("No nudge at r = %1: the energy after it would not be a finite number.")
                             .arg(toQt(Str(m_sim.rn)))));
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
    if (thePoints.empty()) {
        services().Beep(); // nothing stored since the last Reset
        return;
    }
    m_keptOrbits.keep(thePoints, m_record.spans(), comparisonReadouts(m_sim, m_record));
    m_dotMemory.forget();
    m_session.pointsTaken(m_keptOrbits.points());
    m_MainGraph->ReDrawAll();
    emit keptOrbitsChanged();
}

namespace {

// The view of a run made apart from the window's: nothing of it is drawn until it is kept.
class UnseenRun : public SessionView {
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}
};

} // namespace

bool MainWndo::keepNewtonianTwin()
{
    const std::optional<OrbitStart> twin =
        m_record.hasOrbit() ? NewtonianTwin::of(m_record.runStart()) : std::nullopt;
    const std::size_t held = thePoints.size() + m_keptOrbits.points();
    if (!twin || held >= pointLimit()) {
        services().Beep(); // no orbit to be the twin of, or no room for its points
        return false;
    }
    UnseenRun view;
    Session run(view);
    run.setPointLimit(pointLimit() - held);
    run.sim().SetStart(*twin);
    run.start();
    run.stepOneOrbit();
    m_keptOrbits.keep(run.points(), run.record().spans(), comparisonReadouts(run.sim(), run.record()));
    m_session.pointsFreed(m_keptOrbits.points()); // keeping it may have let the oldest go
    m_MainGraph->ReDrawAll();
    emit keptOrbitsChanged();
    return true;
}

void MainWndo::clearTrajectory()
{
    m_session.clearTrajectory();
    m_dotMemory.forget();
}

void MainWndo::clearKeptOrbits()
{
    m_keptOrbits.clear();
    m_session.pointsFreed(0);
    m_MainGraph->ReDrawAll();
    emit keptOrbitsChanged();
}
