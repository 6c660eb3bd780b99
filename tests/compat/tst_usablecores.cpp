// The processor count follows the affinity mask: the test pins itself to one processor, then to
// two, and the count follows, where the processor count alone would not move. Plain C++ (no Qt),
// so that it runs in a build without Qt.

#include "compat/UsableCores.h"

#include <cstdio>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

int failures = 0;

void expectCount(unsigned expected, const char* what)
{
    const unsigned got = usableCores();
    std::printf("%s: %u usable (hardware_concurrency %u)\n", what, got, std::thread::hardware_concurrency());
    if (got != expected) {
        std::printf("FAIL: %s: expected %u\n", what, expected);
        ++failures;
    }
}

#if defined(__linux__)
void pinTo(const std::vector<int>& cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus)
        CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) {
        std::printf("FAIL: cannot pin to %zu processors\n", cpus.size());
        ++failures;
    }
}
#endif

} // namespace

int main()
{
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        std::printf("FAIL: the affinity mask cannot be read\n");
        return 1;
    }
    expectCount(unsigned(CPU_COUNT(&allowed)), "as started");
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            cpus.push_back(cpu);
    pinTo({cpus.front()});
    expectCount(1, "pinned to one");
    if (cpus.size() >= 2) {
        pinTo({cpus[0], cpus[1]});
        expectCount(2, "pinned to two");
    } else {
        std::printf("SKIP pinned to two: this process may use one processor only\n");
    }
    sched_setaffinity(0, sizeof allowed, &allowed);
#else
    expectCount(std::thread::hardware_concurrency() > 0 ? std::thread::hardware_concurrency() : 1,
                "no affinity mask: the processor count");
#endif
    return failures == 0 ? 0 : 1;
}
