/*
 * Carries the program's service calls over to JavaScript: messages, beeps and translations go to
 * hooks on Module, while the clock and posted calls use Emscripten's own functions.
 */
#include "web/app/WebServices.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The page's side (web/page/quillon.js) sets these hooks on the module before it opens the window.
EM_JS(void, quillon_show_message, (const char* text), { Module.showMessage(UTF8ToString(text)); });
EM_JS(void, quillon_beep, (), { Module.beep(); });
// The page's language (languages.js): the text in memory the caller frees.
EM_JS(char*, quillon_translate, (const char* context, const char* source), {
    const text = Module.translate(UTF8ToString(context), UTF8ToString(source));
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

namespace {
// Sixty ticks to the second; Ticks drops the fraction, so 40 ms gives 2.4 and reads as 2.
constexpr double ticksPerMillisecond = 60.0 / 1000;

void runPosted(void* call)
{
    // Takes back ownership of the function Post allocated, so it is freed once the call has run.
    const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(call));
    (*owned)();
}
} // namespace

void WebServices::Beep() { quillon_beep(); }

Integer WebServices::Ticks() { return static_cast<Integer>(emscripten_get_now() * ticksPerMillisecond); }

bool WebServices::Post(std::function<void()> call)
{
    // The C callback carries just a void pointer, so the function moves to the heap to outlive
    // this call.
    emscripten_async_call(runPosted, new std::function<void()>(std::move(call)), 0);
    return true;
}

std::string WebServices::Translate(const char* context, const char* source)
{
    char* translated = quillon_translate(context, source);
    std::string text(translated);
    // Freed only after text has copied the characters.
    std::free(translated);
    return text;
}

void WebServices::ShowMsgBox(const std::string& text) { quillon_show_message(text.c_str()); }
