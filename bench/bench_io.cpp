#include "io/Json.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// An object of n distinct keys: at 443 633 it is a lesson file just under the 4 MB cap.
std::string objectOf(std::int64_t n)
{
    std::string text = "{";
    for (std::int64_t i = 0; i < n; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

// Reading an object whose keys are all checked against each other for duplicates: linear in
// the number of keys, where a search of the members for each was quadratic (201 s at 443 633).
void BM_ParseManyKeys(benchmark::State& state)
{
    const std::string text = objectOf(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(parseJson(text).ok());
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_ParseManyKeys)->Arg(10'000)->Arg(443'633)->Unit(benchmark::kMillisecond);

} // namespace
