#include "compat/UsableCores.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <cerrno>
#include <sched.h>
#endif

namespace {

#if defined(__linux__)
// The processors in the calling thread's affinity mask, or 0 when it cannot be read. The mask
// grows until it holds every processor the kernel knows (more than CPU_SETSIZE on large machines).
unsigned affinityCount()
{
    for (int size = CPU_SETSIZE; size <= (1 << 20); size *= 2) {
        cpu_set_t* const set = CPU_ALLOC(size);
        if (!set)
            return 0;
        const std::size_t bytes = CPU_ALLOC_SIZE(size);
        const int result = sched_getaffinity(0, bytes, set);
        const int error = errno;
        const unsigned count = result == 0 ? unsigned(CPU_COUNT_S(bytes, set)) : 0;
        CPU_FREE(set);
        if (result == 0 || error != EINVAL)
            return count;
    }
    return 0;
}
#else
unsigned affinityCount() { return 0; }
#endif

} // namespace

unsigned usableCores()
{
    if (const unsigned count = affinityCount(); count > 0)
        return count;
    return std::max(std::thread::hardware_concurrency(), 1u);
}
