/*
 * Lets a test pick a control by a string, such as a data row's column, and compare places of
 * controls that sit in different group boxes.
 */
#pragma once

#include "gui/GraphWidget.h"
#include "window/MainWndo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>

#include "plot/Graph.h"

// A window's control by the name the layout gives it; "STLabel3" is STLabel(3).
inline QWidget* controlNamed(const MainWndo& w, const QString& name)
{
    // The prefix is seven characters long, so "STLabel12" gives 12; toInt() yields 0 when no
    // number follows.
    if (name.startsWith(QLatin1String("STLabel")))
        return w.STLabel(name.mid(7).toInt());
    // Built anew on each call, because the pointers belong to the window passed in and each test
    // opens its own.
    const std::pair<const char*, QWidget*> controls[] = {
        {"MainGraph", w.MainGraph()},
        {"STOmVal", w.STOmVal()},
        {"CBGR", w.CBGR()},
        {"PB1", w.PB1()},
        {"PB5", w.PB5()},
        {"PB20", w.PB20()},
        {"PB100", w.PB100()},
        {"PBReset", w.PBReset()},
        {"PB500", w.PB500()},
        {"GBRCoord", w.GBRCoord()},
        {"PMInitR", w.PMInitR()},
        {"GBAngSpeed", w.GBAngSpeed()},
        {"SLOmVal", w.SLOmVal()},
        {"GBDTau", w.GBDTau()},
        {"StaticText1", w.StaticText1()},
        {"PMTDiv", w.PMTDiv()},
        {"Line2", w.Line2()},
        {"GBSpin", w.GBSpin()},
        {"SLAVal", w.SLAVal()},
        {"STAVal", w.STAVal()},
        {"PBOrbit", w.PBOrbit()},
        {"PBGo", w.PBGo()},
        {"GBProper", w.GBProper()},
        {"STTVal", w.STTVal()},
    };
    for (const auto& [controlName, control] : controls)
        if (name == QLatin1String(controlName))
            return control;
    // An unknown or differently capitalised name ends here.
    return nullptr;
}

// Where a control stands in the content area, whatever its parent.
inline QRect contentRect(const MainWndo& w, const QWidget* control)
{
    // mapTo() needs the content area to be an ancestor of the control; a control at 10,20 in a box
    // at 100,50 gives 110,70.
    return {control->mapTo(w.centralWidget(), QPoint(0, 0)), control->size()};
}
