#include "web/app/WebServices.h"

#include <emscripten/emscripten.h>

// The page's side (web/page/quillon.js) sets these hooks on the module before it opens the window.
EM_JS(void, quillon_show_message, (const char* text), { Module.showMessage(UTF8ToString(text)); });
EM_JS(void, quillon_beep, (), { Module.beep(); });

namespace {
constexpr double ticksPerMillisecond = 60.0 / 1000;

void runPosted(void* call)
{
    const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(call));
    (*owned)();
}
} // namespace

void WebServices::Beep() { quillon_beep(); }

Integer WebServices::Ticks() { return static_cast<Integer>(emscripten_get_now() * ticksPerMillisecond); }

bool WebServices::Post(std::function<void()> call)
{
    emscripten_async_call(runPosted, new std::function<void()>(std::move(call)), 0);
    return true;
}

void WebServices::ShowMsgBox(const std::string& text) { quillon_show_message(text.c_str()); }
