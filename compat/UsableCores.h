#pragma once

// How many processors this thread may run on: the CPU affinity mask where the system has one
// (a process pinned to 2 of 16 cores gets 2, where std::thread::hardware_concurrency() says 16),
// otherwise the processor count; at least 1.
unsigned usableCores();
