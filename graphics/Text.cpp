/*
 * Looks up user-visible texts through the installed services and puts arguments into their
 * numbered placeholders.
 */
#include "graphics/Text.h"

#include "graphics/Services.h"

std::string translate(const char* context, const char* source)
{
    return services().Translate(context, source);
}

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%2" gives n = 1, the second argument; "%0" wraps to a huge n and, like a final "%",
        // stays as written.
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
