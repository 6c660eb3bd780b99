#pragma once

#include "WindowFixture.h"

#include "window/OrbitCommands.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

// A fresh window with the Orbit menu's commands in a menu of their own, as the menu bar holds
// them, and the ways a test drives them.
class OrbitMenuFixture : public WindowFixture {
public:
    OrbitMenuFixture() { new OrbitCommands(w(), menu); }

    QAction* command(const QString& name) const { return menu.findChild<QAction*>(name); }
    void trigger(const QString& name) const { command(name)->trigger(); }

    // A bound orbit that never fails, from a Reset (empty trajectory): radius 15 at 0.9 of the
    // circular speed, the ellipse whose closest point moves on each turn.
    void startEllipse() const
    {
        w().SLOmVal()->setValue(190);
        leave(w().SLOmVal());
        w().PBReset()->click();
    }

    QMenu menu; // after the window: destroyed first, with the commands
};
