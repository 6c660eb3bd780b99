#include "app/App.h"
#include "app/Menu.h"
#include "window/MainWndo.h"

int main(int argc, char* argv[])
{
    App app(argc, argv);
    MainWndo window(std::make_unique<Menu>());
    window.show();
    return App::exec();
}
