#pragma once

#include "WindowFixture.h"

#include "app/Menu.h"

#include <QMenuBar>

// A fresh window with the application's menu bar, opened and attached in the program's order.
class MenuBarFixture : public WindowFixture {
public:
    MenuBarFixture() : WindowFixture(openWithMenuBar) {}

    QMenuBar* bar() const { return window->menuBar(); }

private:
    static void openWithMenuBar(MainWndo& window)
    {
        auto menu = std::make_unique<Menu>();
        Menu& bar = *menu;
        menu->open();
        window.open(std::move(menu));
        bar.attach(window);
    }
};
