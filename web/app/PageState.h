#pragma once

#include <string>

class WebWindow;

// The page's one window, for the module's functions (PageApi.cpp, PageMenus.cpp).
WebWindow& pageWindow();

// Keeps value until the next text is handed out, and gives it to the page as a C string, which
// the page copies at once.
const char* handOut(std::string value);

// Runs the built-in example at index (from 0) as Orbit > Examples does; nothing for another.
void runExample(int index);
