// The lesson reader on any bytes: a lesson or one line saying why not. A lesson it reads is
// one writeLesson writes out as a file that reads back to the same lesson.

#include "io/Lesson.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Result<Lesson> read = readLesson({reinterpret_cast<const char*>(data), size});
    if (!read.ok())
        return 0;
    const Result<Lesson> again = readLesson(writeLesson(read.value()));
    if (!again.ok() || !(again.value() == read.value()))
        __builtin_trap();
    return 0;
}
