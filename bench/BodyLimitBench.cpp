// Peak memory of a load whose reply never ends: a loopback server sends an endless chunked
// body, the URLLoader (default limit, 64 MiB) cuts it off and ends in IO_ERROR. Counters:
// "peak_MiB" is the process's peak resident size during the load above its size before it (after
// one small load, so the connection and the server's worker exist)
// (the peak is reset before each load through /proc/self/clear_refs), "limit_MiB" the limit.
// The same for a Content-Length of a terabyte, which is refused before any body.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/Http.h"
#include "rt/IOErrorEvent.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"
#include "PeakMemory.h"
#include "support/HttpTestServer.h"
#include "BenchMain.h"

namespace {

std::string baseUrl;  // of the server process

void loadUntilRefused(benchmark::State& state, const std::string& path) {
    rt::EventLoop& loop = rt::EventLoop::current();
    auto loader = rt::make<rt::URLLoader>();
    bool done = false, refused = false;
    loader->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { done = true; });
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, [&](rt::Event&) { done = refused = true; });
    auto request = rt::make<rt::URLRequest>(rt::String::fromUtf8(baseUrl + path.substr(1)));
    // The client's normal size includes a connection made and a small reply taken.
    loader->load(rt::make<rt::URLRequest>(rt::String::fromUtf8(baseUrl + "small")));
    loop.runUntil([&] { return done; }, 5000);
    double peakMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        done = refused = false;
        const std::uint64_t before = benchsupport::statusKb("VmRSS");
        benchsupport::resetPeak();
        state.ResumeTiming();
        loader->load(request);
        loop.runUntil([&] { return done; }, 60000);
        state.PauseTiming();
        peakMiB = std::max(peakMiB, benchsupport::peakAboveMiB(before));
        state.ResumeTiming();
        if (!refused) {
            state.SkipWithError("the endless body was not refused");
            break;
        }
    }
    state.counters["peak_MiB"] = peakMiB;
    state.counters["limit_MiB"] = double(rt::HttpRequest::kDefaultMaxBodyBytes >> 20);
}

void EndlessBody(benchmark::State& state) { loadUntilRefused(state, "/endless"); }
BENCHMARK(EndlessBody)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(3));

void TerabyteContentLength(benchmark::State& state) { loadUntilRefused(state, "/terabyte"); }
BENCHMARK(TerabyteContentLength)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(3));

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The server runs in a child process, so its own buffers stay out of the measured peak.
    int up[2], down[2];  // child to parent (the port), parent to child (closed at the end)
    if (::pipe(up) != 0 || ::pipe(down) != 0) return 1;
    const pid_t child = ::fork();
    if (child == 0) {
        testsupport::HttpTestServer::Options options;
        options.maxWaitMs = 60000;
        testsupport::HttpTestServer s(options);
        s.setDefault("/endless", testsupport::HttpReply::endless());
        s.setDefault("/small", testsupport::HttpReply::json("{}"));
        s.setDefault("/terabyte", testsupport::HttpReply::claimingLength(std::uint64_t(1) << 40));
        const int port = s.port();
        ::close(down[1]);
        if (::write(up[1], &port, sizeof port) != sizeof port) ::_exit(1);
        char c;
        while (::read(down[0], &c, 1) > 0) {}  // until the parent closes its end
        ::_exit(0);
    }
    ::close(down[0]);
    int port = 0;
    if (::read(up[0], &port, sizeof port) != sizeof port) return 1;
    baseUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
    benchmark::RunSpecifiedBenchmarks();
    benchsupport::endRun();
    ::close(down[1]);
    ::waitpid(child, nullptr, 0);
    return 0;
}
