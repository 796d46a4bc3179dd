// Where a request's time goes: one loopback POST round trip through URLLoader (multi handle
// polled by the event loop) against a bare libcurl easy POST to the same server, and the game's
// own request (Service::request: the common keys, the masked copy for the monitor, the
// monitor record, the decode and the common update) on the same server.
//
// The rows: each road on its own (Google Benchmark's rows), then BM_Interleaved, which runs the
// roads in turns in one loop (each round a few turns, each turn one request of every road in a
// shuffled order) so that a load on the machine falls on all of them alike. Its figures, printed
// at the end: per road the median over the rounds of (road / bare libcurl), each round's figure
// its median request, and the spread (half the range between the rounds' first and third
// quartile). The parts of the game's request that the transfer does not need are timed apart on
// the same reply, and printed as the game's road with each of them left out, one at a time: the
// monitor record, the body cap (URLLoader with no bound on the reply), the masking and the
// common update.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/events/common/UpdateEvent.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/IOErrorEvent.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"
#include "rt/URLRequestMethod.h"
#include "support/GameServerFixture.h"
#include "BenchMain.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kBody = R"({"guild_id":"123","passkey":"k","s_ver":"1","system":"linux","mute":true})";
const std::string kReply = R"({"result":{"ok":1},"time":1718000000})";
const game::common::ServiceList::Record& kRecord = game::common::ServiceList::CANCEL_JOIN_GUILD;

// The game-server stand-in of the request tests, outside a test: the settings a request needs,
// the neighbours' stand-ins, and the loopback server every road posts to.
class Server : public testsupport::GameServerFixture {
public:
    Server() {
        SetUp();
        server.setDefault("/" + kRecord.actionText().toUtf8(), testsupport::HttpReply::json(kReply));
    }
    // The singletons (the result manager, the main model) hold timers and bindings into the
    // fixture's loop and registry: they go first, as at the client's own exit.
    ~Server() override {
        rt::Singletons::reset();
        TearDown();
    }
    void TestBody() override {}
    std::string url() const { return server.url(kRecord.actionText().toUtf8() + "?1"); }
    // The fixture records what the neighbours were asked; a long run drops the records.
    void forget() { clearCalls(); }
};

Server* server = nullptr;

// One road: a request sent and its end awaited; false when it failed.
using Road = std::function<bool()>;

// A URLLoader posting the request text, with the given bound on the reply body.
Road urlLoaderRoad(std::uint64_t maxBodyBytes) {
    struct State {
        rt::Ref<rt::URLLoader> loader = rt::make<rt::URLLoader>();
        rt::Ref<rt::URLRequest> request;
        bool done = false, failed = false;
    };
    auto s = std::make_shared<State>();
    s->loader->maxBodyBytes = maxBodyBytes;
    s->loader->addEventListener(rt::Event::COMPLETE, [s = s.get()](rt::Event&) { s->done = true; });
    s->loader->addEventListener(rt::IOErrorEvent::IO_ERROR, [s = s.get()](rt::Event&) { s->done = s->failed = true; });
    s->request = rt::make<rt::URLRequest>(rt::String::fromUtf8(server->url()));
    s->request->setMethod(rt::URLRequestMethod::POST);
    s->request->data = rt::String::fromUtf8(kBody);
    return [s] {
        s->done = s->failed = false;
        s->loader->load(s->request);
        rt::EventLoop::current().runUntil([&] { return s->done; }, 5000);
        return s->done && !s->failed;
    };
}

std::size_t sink(char* data, std::size_t size, std::size_t n, void* user) {
    static_cast<std::string*>(user)->assign(data, size * n);
    return size * n;
}

// One easy handle, kept for every request (its connection stays open between them).
Road curlRoad() {
    struct State {
        CURL* e = curl_easy_init();
        curl_slist* headers = nullptr;
        std::string url, reply;
        ~State() {
            curl_slist_free_all(headers);
            curl_easy_cleanup(e);
        }
    };
    auto s = std::make_shared<State>();
    s->url = server->url();
    s->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    s->headers = curl_slist_append(s->headers, "Expect:");
    curl_easy_setopt(s->e, CURLOPT_URL, s->url.c_str());
    curl_easy_setopt(s->e, CURLOPT_HTTPHEADER, s->headers);
    curl_easy_setopt(s->e, CURLOPT_POSTFIELDS, kBody.c_str());
    curl_easy_setopt(s->e, CURLOPT_POSTFIELDSIZE, static_cast<long>(kBody.size()));
    curl_easy_setopt(s->e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(s->e, CURLOPT_WRITEFUNCTION, &sink);
    curl_easy_setopt(s->e, CURLOPT_WRITEDATA, &s->reply);
    return [s] { return curl_easy_perform(s->e) == CURLE_OK; };
}

// The game's request of one record, with the same parameters.
Road serviceRoad() {
    auto params = rt::JSON::parse(std::string_view(R"({"guild_id":"123"})"));
    return [params] {
        bool done = false, ok = false;
        game::net::Service::getInstance(kRecord.channelText())->failureFun([&](const auto&, const auto&) { done = true; });
        game::net::Service::request(
            kRecord, params, [&](bool success, const auto&, const auto&) { done = true, ok = success; },
            {.isAlertError = false});
        rt::EventLoop::current().runUntil([&] { return done; }, 5000);
        return ok;
    };
}

struct NamedRoad {
    const char* name;
    Road run;
};

std::vector<NamedRoad>& roads() {
    static std::vector<NamedRoad> all;
    if (all.empty()) {
        all.push_back({"bare libcurl", curlRoad()});
        all.push_back({"URLLoader", urlLoaderRoad(rt::HttpRequest::kDefaultMaxBodyBytes)});
        all.push_back({"URLLoader, no body cap", urlLoaderRoad(std::numeric_limits<std::uint64_t>::max())});
        all.push_back({"Service::request", serviceRoad()});
    }
    return all;
}

void runRoad(benchmark::State& state, std::size_t i) {
    Road& road = roads()[i].run;
    for (auto _ : state) {
        if (!road()) {
            state.SkipWithError("the request failed");
            break;
        }
    }
    server->forget();
}
BENCHMARK_CAPTURE(runRoad, CurlEasyPost, 0)->UseRealTime();
BENCHMARK_CAPTURE(runRoad, URLLoaderPost, 1)->UseRealTime();
BENCHMARK_CAPTURE(runRoad, URLLoaderPostNoBodyCap, 2)->UseRealTime();
BENCHMARK_CAPTURE(runRoad, ServiceRequest, 3)->UseRealTime();

// ---- the parts of the game's request, each timed apart -------------------------------------

// The request's parameters with the common keys, as Service sends them.
rt::Value requestBody() { return rt::JSON::parse(std::string_view(kBody)); }

void BM_Masking(benchmark::State& state) {
    rt::Value body = requestBody();
    for (auto _ : state) benchmark::DoNotOptimize(game::net::Service::masked(body));
}
BENCHMARK(BM_Masking);

void monitorRecord(const rt::Value& shown) {
    auto monitor = rt::make<game::vo::monitor::MonitorNetVO>();
    monitor->action = kRecord.actionText();
    monitor->requestClintFixTime = rt::make<rt::Date>();
    monitor->requestClintDataTime = rt::Date::now();
    monitor->urlVariablesData = shown;
    monitor->responeClintDateTime = rt::Date::now();
    monitor->responeString = rt::String::fromUtf8(kReply);
    game::module::monitor::MonitorManager::getInstance()->addMessage(monitor);
}

void BM_MonitorRecord(benchmark::State& state) {
    rt::Value shown = game::net::Service::masked(requestBody());
    for (auto _ : state) monitorRecord(shown);
}
BENCHMARK(BM_MonitorRecord);

void commonUpdate() {
    auto data = rt::JSON::parse(std::string_view(kReply)).as<rt::DynObject>();
    data->set(u"action", kRecord.actionText());
    game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                          rt::make<game::events::common::UpdateEvent>(rt::Value(data)));
}

void BM_CommonUpdate(benchmark::State& state) {
    for (auto _ : state) commonUpdate();
    server->forget();
}
BENCHMARK(BM_CommonUpdate);

// ---- the roads in turns -------------------------------------------------------------------

struct Figure {
    double median = 0, spread = 0;
};

Figure figureOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)]; };
    return {at(0.5), (at(0.75) - at(0.25)) / 2};
}

struct Summary {
    std::vector<Figure> ratios;        // per road, to the bare road
    std::vector<double> perRequestUs;  // per road, the median round's time per request
    double maskingUs = 0, monitorUs = 0, updateUs = 0;
    int rounds = 0;
} summary;

double microsecondsPer(const std::function<void()>& f, int n) {
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) f();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / n;
}

void BM_Interleaved(benchmark::State& state) {
    constexpr int kRounds = 31, kPerRound = 32;
    std::vector<NamedRoad>& all = roads();
    const std::size_t n = all.size();
    std::vector<std::vector<double>> ratios(n), perRequest(n);
    std::vector<double> masking, monitor, update;
    const rt::Value body = requestBody();
    const rt::Value shown = game::net::Service::masked(body);
    std::vector<std::size_t> order(n);
    for (std::size_t k = 0; k < n; ++k) order[k] = k;
    std::mt19937 shuffler(141);
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            std::vector<std::vector<double>> times(n);
            for (int i = 0; i < kPerRound; ++i) {
                // Each turn in its own order: a road that always came after the same other road
                // would find that road's connection and caches warm (or cold) every time.
                std::shuffle(order.begin(), order.end(), shuffler);
                for (const std::size_t k : order) {
                    const auto t0 = Clock::now();
                    if (!all[k].run()) {
                        state.SkipWithError("a request failed");
                        return;
                    }
                    times[k].push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
                }
            }
            // A round's figure per road is its median request: a request that meets a burst of
            // load elsewhere on the machine moves a sum of the round, not its median.
            const double bare = figureOf(times[0]).median;
            for (std::size_t k = 0; k < n; ++k) {
                const double t = figureOf(times[k]).median;
                ratios[k].push_back(t / bare);
                perRequest[k].push_back(t);
            }
            masking.push_back(microsecondsPer([&] { benchmark::DoNotOptimize(game::net::Service::masked(body)); }, 50));
            monitor.push_back(microsecondsPer([&] { monitorRecord(shown); }, 50));
            update.push_back(microsecondsPer(commonUpdate, 50));
            server->forget();
        }
    }
    summary.rounds = kRounds;
    summary.ratios.clear();
    summary.perRequestUs.clear();
    for (std::size_t k = 0; k < n; ++k) {
        summary.ratios.push_back(figureOf(ratios[k]));
        summary.perRequestUs.push_back(figureOf(perRequest[k]).median);
    }
    summary.maskingUs = figureOf(masking).median;
    summary.monitorUs = figureOf(monitor).median;
    summary.updateUs = figureOf(update).median;
    state.counters["URLLoader/curl"] = summary.ratios[1].median;
    state.counters["spread"] = summary.ratios[1].spread;
}
BENCHMARK(BM_Interleaved)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void printSummary() {
    if (summary.ratios.empty()) return;
    const auto& all = roads();
    std::printf("\nThe roads in turns, %d rounds; per road: time per request (median round), median of "
                "road / bare libcurl over the rounds, spread\n",
                summary.rounds);
    for (std::size_t k = 0; k < all.size(); ++k)
        std::printf("  %-28s %8.1f us   %.3f  +-%.3f\n", all[k].name, summary.perRequestUs[k], summary.ratios[k].median,
                    summary.ratios[k].spread);
    const double service = summary.perRequestUs[3], bare = summary.perRequestUs[0];
    const double cap = summary.perRequestUs[1] - summary.perRequestUs[2];
    std::printf("The game's request with one part left out (its part timed apart), per request, / bare libcurl:\n");
    auto row = [&](const char* what, double partUs) {
        std::printf("  without %-20s %8.1f us  (part %6.1f us)   %.3f\n", what, service - partUs, partUs,
                    (service - partUs) / bare);
    };
    row("the monitor record", summary.monitorUs);
    row("the body cap", cap);
    row("the masking", summary.maskingUs);
    row("the common update", summary.updateUs);
    std::printf("URLLoader / bare libcurl round trip: %.3f +-%.3f\n", summary.ratios[1].median, summary.ratios[1].spread);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        Server srv;
        server = &srv;
        benchmark::RunSpecifiedBenchmarks();
        printSummary();
        roads().clear();
        server = nullptr;
    }
    benchsupport::endRun();
    return 0;
}
