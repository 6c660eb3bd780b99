// The joining thread, the standard one where there is one and the fallback always: each is
// joined when it goes out of scope and when it is assigned over, so the work it did is seen
// afterwards. Plain C++ (no Qt), so that it runs in a build without Qt.

#include "compat/JThread.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

int failures = 0;

void expect(bool ok, const char* what)
{
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

// Work that finishes late, so that a thread not joined would still be running when checked.
void slowAdd(std::atomic<int>& sum, int amount)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    sum += amount;
}

template <typename Thread>
void joinsAtTheEndOfItsScope(const char* name)
{
    std::atomic<int> sum = 0;
    {
        std::vector<Thread> threads;
        for (int i = 1; i <= 4; ++i)
            threads.emplace_back(slowAdd, std::ref(sum), i);
    }
    std::printf("%s: scope end\n", name);
    expect(sum == 10, "every thread has finished when its scope ends");
}

template <typename Thread>
void joinsWhenAssignedOver(const char* name)
{
    std::atomic<int> sum = 0;
    Thread thread(slowAdd, std::ref(sum), 1);
    thread = Thread(slowAdd, std::ref(sum), 2);
    std::printf("%s: assigned over\n", name);
    expect(sum >= 1, "the first thread has finished when it is assigned over");
    thread.join();
    expect(sum == 3 && !thread.joinable(), "join waits for the second");
    Thread moved(std::move(thread));
    expect(!moved.joinable(), "a joined thread moves as an empty one");
}

} // namespace

int main()
{
    joinsAtTheEndOfItsScope<compat::jthread>("compat::jthread");
    joinsAtTheEndOfItsScope<compat::fallback::jthread>("fallback::jthread");
    joinsWhenAssignedOver<compat::jthread>("compat::jthread");
    joinsWhenAssignedOver<compat::fallback::jthread>("fallback::jthread");
    return failures == 0 ? 0 : 1;
}
