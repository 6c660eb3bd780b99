#pragma once

#include <thread>
#include <type_traits>
#include <utility>
#include <version>

// std::jthread where the standard library has it; the libc++ of Debian's emscripten does not.
namespace compat {

namespace fallback {

// A thread that is joined when it is destroyed or assigned over, as std::jthread is. Without the
// stop token: nothing here asks a thread to stop.
class jthread {
public:
    jthread() noexcept = default;
    template <typename Function, typename... Args>
    requires(!std::is_same_v<std::remove_cvref_t<Function>, jthread>) explicit jthread(Function&& function,
                                                                                       Args&&... args)
        : m_thread(std::forward<Function>(function), std::forward<Args>(args)...)
    {
    }
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept
    {
        joinIfRunning();
        m_thread = std::move(other.m_thread);
        return *this;
    }
    ~jthread() { joinIfRunning(); }

    bool joinable() const noexcept { return m_thread.joinable(); }
    void join() { m_thread.join(); }
    std::thread::id get_id() const noexcept { return m_thread.get_id(); }

private:
    void joinIfRunning()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    std::thread m_thread;
};

} // namespace fallback

#if defined(__cpp_lib_jthread)
using std::jthread;
#else
using fallback::jthread;
#endif

} // namespace compat
