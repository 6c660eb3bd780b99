/*
 * Routes texts through one process-wide function pointer, copying the source while it is null, and
 * fills numbered markers.
 */
#include "compat/Translation.h"

#include <atomic>
#include <utility>

namespace {

// Atomic: the exports and the trace tool make texts on threads of their own.
std::atomic<Translator>& current()
{
    static std::atomic<Translator> translator{nullptr};
    return translator;
}

} // namespace

std::string translate(const char* context, const char* source)
{
    // One load, so the null test and the call see the same pointer.
    const Translator translator = current().load();
    return translator ? translator(context, source) : std::string(source);
}

Translator SetTranslator(Translator translator) { return current().exchange(translator); }

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character below '1' wraps to a huge n and a final % gets args.size(); both fail the
        // next test.
        const std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && n < args.size() && n < 9) {
            filled += args.begin()[n];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
