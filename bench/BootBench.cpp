// The client's start-up on static data of a realistic size (the bundled tables grown to 20,000
// rows and 5 MB of JSON), against the bundled local servers: from process start to static data
// ready (`client --until staticData`: the launcher's road, the boot loader and the game
// initialisation on the real clock, a fresh local state each time, so nothing comes from the
// cache). Beside it, the raw cost of the same bytes: every archive entry inflated and decoded into
// values. The ratio benchmark reports start-up time / raw time, in wall time and in CPU time.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/zip/ZipReader.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/JSON.h"
#include "support/LargeStaticData.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "StaticDataStandIns.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/utils/Log.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/EventLoop.h"
#include "rt/RuntimeSettings.h"
#include "rt/Singletons.h"
#include "BenchMain.h"
#include <ctime>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A placeholder signing key for the launcher's web login, shared with the local platform service.
constexpr const char* kSignKey = "BENCHKEY";

struct Fixture {
    testsupport::TempDir dir{"boot-bench"};
    fs::path content = dir.path() / "content";
    testsupport::LargeStaticData tables;
    std::unique_ptr<testsupport::LocalServer> server;
    std::string archive;
    fs::path client = fs::read_symlink("/proc/self/exe").parent_path() / "client";

    Fixture() {
        fs::copy(testsupport::bundledContent(), content, fs::copy_options::recursive);
        tables = testsupport::growStaticTables(content);
        testsupport::LocalServer::Options o;
        o.contentDir = content;
        o.loginSignKey = kSignKey;
        server = std::make_unique<testsupport::LocalServer>(o);
        httplib::Client http("127.0.0.1", server->gamePort());
        auto reply = http.Get("/static/data.gz");
        if (reply && reply->status == 200) archive = reply->body;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// One start-up in a child process; true when it reached the milestone. use, when given, gets
// what the child used.
struct ChildUsage {
    double cpuMs = 0;    // user and system, all its threads
    double maxRssMB = 0; // the largest resident set
    double faults = 0;   // page faults served without I/O (first touches of fresh memory)
};

bool bootTo(const Fixture& f, const fs::path& state, const char* milestone = "staticData", ChildUsage* use = nullptr) {
    std::vector<std::string> args = {f.client.string(), "--content",  f.content.string(),
                                     "--storage",       state.string(), "--platform",
                                     f.server->platformUrl(), "--game", f.server->gameUrl(),
                                     "--headless",      "--until",    milestone,
                                     "--login-sign-key", kSignKey,     "--language", "en"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    if (rc != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    if (use) {
        use->cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        use->maxRssMB = static_cast<double>(usage.ru_maxrss) / 1024;
        use->faults = static_cast<double>(usage.ru_minflt);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void inflateAndDecodeAll(const Fixture& f) {
    auto zip = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(f.archive));
    const auto& names = zip->names();
    for (std::uint32_t i = 0; i < names->length(); ++i) {
        auto bytes = zip->getFile(rt::toString(names->get(i)));
        benchmark::DoNotOptimize(rt::JSON::parse(bytes->view()));
    }
}

void describe(benchmark::State& state, const Fixture& f) {
    state.counters["rows"] = static_cast<double>(f.tables.rows);
    state.counters["jsonMB"] = static_cast<double>(f.tables.bytes) / (1 << 20);
}

void BM_BootToStaticData(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::TempDir local("boot-bench-state");
        state.ResumeTiming();
        if (!bootTo(f, local.path())) {
            state.SkipWithError("the client did not reach staticData (is it built next to this benchmark?)");
            break;
        }
    }
    describe(state, f);
}

// The same start-up up to the step before static data: what the rest of the start-up costs.
void BM_BootToStaticVersion(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::TempDir local("boot-bench-state");
        state.ResumeTiming();
        if (!bootTo(f, local.path(), "staticVersion")) {
            state.SkipWithError("the client did not reach staticVersion");
            break;
        }
    }
}

void BM_InflateAndDecodeArchive(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.archive.empty()) state.SkipWithError("the local game server gave no archive");
    for (auto _ : state) inflateAndDecodeAll(f);
    describe(state, f);
}

double threadCpuMs();

// The static-data step alone, in process, on the same archive: the archive opened and the app
// build's start-up tables built from it, as the client's step does (a fresh registry each time,
// no local cache). "step/raw" compares its CPU time with the raw inflate and decode of every
// entry, taken in turns in the same run.
void BM_StaticDataStepVsRaw(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.archive.empty()) state.SkipWithError("the local game server gave no archive");
    double stepCpu = 0, rawCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rt::Singletons::reset();
        auto& loop = rt::EventLoop::installManual();
        game::utils::Log::setVerbose(false);
        auto res = rt::make<benchsupport::ArchiveResource>();
        game::common::CommonNew::res() = res;
        game::common::CommonNew::config() = rt::make<benchsupport::PlainConfig>();
        game::common::AppConfig::isApp() = true;
        auto data = game::common::StaticData::getInstance();
        bool done = false;
        data->addEventListener(game::common::StaticData::INIT_STATIC_DATA_COMPLETE, [&](rt::Event&) { done = true; });
        state.ResumeTiming();
        const double c0 = threadCpuMs();
        res->zip = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(f.archive));
        data->initStaticData();
        loop.advance(0);
        const double c1 = threadCpuMs();
        inflateAndDecodeAll(f);
        const double c2 = threadCpuMs();
        stepCpu += c1 - c0;
        rawCpu += c2 - c1;
        if (!done) {
            state.SkipWithError("the static-data step did not complete");
            break;
        }
        state.PauseTiming();
        rt::Singletons::reset();
        state.ResumeTiming();
    }
    const double n = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["step cpuMs"] = stepCpu / n;
    state.counters["raw cpuMs"] = rawCpu / n;
    state.counters["step/raw"] = rawCpu > 0 ? stepCpu / rawCpu : 0;
    describe(state, f);
}

// "boot/raw": the start-up's wall time to static data against the wall time of the raw inflate
// and decode (the start-up's own waits included: the launcher's enter movie plays its frames on
// the real clock, and the answers of the servers are awaited). "cpu boot/raw": the CPU time the
// client process spent on its way there against the CPU time of the raw work, which a load on
// the machine barely moves. Both raw figures come from this process, between the start-ups.
// "to staticVersion cpuMs": the CPU time of a start-up that stops before the static data (taken
// outside the timing), so that the static-data step's share shows.
void BM_BootVsRawRatio(benchmark::State& state) {
    Fixture& f = fixture();
    using Clock = std::chrono::steady_clock;
    Clock::duration boot{}, raw{};
    double bootCpu = 0, rawCpu = 0, versionCpu = 0, versionFaults = 0, rss = 0, faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::TempDir local("boot-bench-state");
        state.ResumeTiming();
        auto t0 = Clock::now();
        ChildUsage child;
        if (!bootTo(f, local.path(), "staticData", &child)) {
            state.SkipWithError("the client did not reach staticData");
            break;
        }
        auto t1 = Clock::now();
        const double c0 = threadCpuMs();
        inflateAndDecodeAll(f);
        rawCpu += threadCpuMs() - c0;
        auto t2 = Clock::now();
        boot += t1 - t0;
        raw += t2 - t1;
        bootCpu += child.cpuMs;
        rss = std::max(rss, child.maxRssMB);
        faults += child.faults;
        state.PauseTiming();
        testsupport::TempDir before("boot-bench-state");
        ChildUsage beforeStep;
        if (bootTo(f, before.path(), "staticVersion", &beforeStep)) {
            versionCpu += beforeStep.cpuMs;
            versionFaults += beforeStep.faults;
        }
        state.ResumeTiming();
    }
    state.counters["boot/raw"] = raw.count() ? static_cast<double>(boot.count()) / raw.count() : 0;
    state.counters["cpu boot/raw"] = rawCpu > 0 ? bootCpu / rawCpu : 0;
    state.counters["boot cpuMs"] = bootCpu / std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["raw cpuMs"] = rawCpu / std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["to staticVersion cpuMs"] = versionCpu / std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["boot maxRssMB"] = rss;
    state.counters["boot faults"] = faults / std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["to staticVersion faults"] = versionFaults / std::max<double>(1, static_cast<double>(state.iterations()));
    describe(state, f);
}

// The start-up in process on the manual clock against the loopback servers over the bundled
// content, from AppMain (the launcher's whole road, the boot loader, the game initialisation) to
// "serverTime": the CPU time of the client's own thread (the servers' threads and the waits for
// their answers are not counted; timers and frames are advanced at once). "ratio" compares it
// with the figure of the earlier start-up chain (client::Boot: region list, configuration,
// tables, libraries, static data and server time, no launcher), measured the same way on the
// same content before that chain was replaced (bench/StartUpRatio.md); the road may cost at most
// 1.5 times it.
constexpr double kEarlierChainCpuMs = 6.19;
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

template <class Road>
bool runInProcess(Road& road) {
    road.start();
    auto& loop = rt::EventLoop::current();
    for (int i = 0; i < 3000 && !road.finished(); ++i) {
        loop.advance(100);
        loop.runUntil([&] { return road.finished(); }, 100);
    }
    return road.finished() && road.exitCode() == 0;
}

void BM_InProcessToServerTime(benchmark::State& state) {
    testsupport::LocalServer::Options o;
    o.contentDir = testsupport::bundledContent();
    o.loginSignKey = kSignKey;
    testsupport::LocalServer server(o);
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::TempDir local("boot-bench-state");
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        client::Settings s;
        s.contentDir = testsupport::bundledContent().string();
        s.storageDir = local.path().string();
        s.platformUrl = server.platformUrl();
        s.language = "en";
        s.until = "serverTime";
        s.loginSignKey = kSignKey;
        s.deviceId = "bench-device";
        s.headless = true;
        state.ResumeTiming();
        const double t0 = threadCpuMs();
        bool ok = false;
        {
            client::Launch launch(s, {[](const std::string&) {}, [](const std::string& l) { std::fprintf(stderr, "%s\n", l.c_str()); }});
            ok = runInProcess(launch);
        }
        cpu += threadCpuMs() - t0;
        if (!ok) {
            state.SkipWithError("the start-up did not reach serverTime");
            break;
        }
    }
    const double perRun = cpu / std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["cpuMs"] = benchmark::Counter(perRun);
    state.counters["ratio"] = benchmark::Counter(perRun / kEarlierChainCpuMs);
    rt::Singletons::reset();
}

BENCHMARK(BM_InProcessToServerTime)->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(10));
BENCHMARK(BM_BootToStaticData)->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(5));
BENCHMARK(BM_BootToStaticVersion)->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(5));
BENCHMARK(BM_InflateAndDecodeArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootVsRawRatio)->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(5));
BENCHMARK(BM_StaticDataStepVsRaw)->Unit(benchmark::kMillisecond)->Iterations(benchsupport::iterations(10));

}  // namespace

NAVAL_BENCHMARK_MAIN()
