#include "app/App.h"
#include "app/Menu.h"
#include "window/MainWndo.h"

int main(int argc, char* argv[])
{
    App app(argc, argv);
    auto menu = std::make_unique<Menu>();
    Menu& bar = *menu;
    menu->open();
    MainWndo window;
    window.open(std::move(menu));
    bar.attach(window);
    window.show();
    return App::exec();
}
