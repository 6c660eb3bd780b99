// The JSON reader on any bytes: it ends, within its depth limit, with a document or a fault.
// A string it reads writes back (appendJsonString) as a text that reads to the same string.

#include "io/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Result<JsonValue> read = parseJson({reinterpret_cast<const char*>(data), size});
    if (!read.ok() || read->kind != JsonValue::Kind::String)
        return 0;
    std::string written;
    appendJsonString(written, read->text);
    const Result<JsonValue> again = parseJson(written);
    if (!again.ok() || again->text != read->text)
        __builtin_trap();
    return 0;
}
