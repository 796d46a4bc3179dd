#pragma once
// One timer tick of a view beside the same text and frame assignments made on bare fields, timed
// in turn on each iteration so both see the same machine state. The client gives tick() and
// assign(i); the counters tick_us, bare_us and ratio are set, and the two figures (µs an
// iteration) returned.
#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace benchsupport {

template <class Client>
std::pair<double, double> timeTickAgainstBare(benchmark::State& state, Client& client) {
    using Clock = std::chrono::steady_clock;
    double tickNs = 0, bareNs = 0;
    int i = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        client.tick();
        const auto b = Clock::now();
        client.assign(++i);
        const auto c = Clock::now();
        tickNs += std::chrono::duration<double, std::nano>(b - a).count();
        bareNs += std::chrono::duration<double, std::nano>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    const double tickUs = n > 0 ? tickNs / n / 1000 : 0, bareUs = n > 0 ? bareNs / n / 1000 : 0;
    state.counters["tick_us"] = tickUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = bareNs > 0 ? tickNs / bareNs : 0;
    return {tickUs, bareUs};
}

}  // namespace benchsupport
