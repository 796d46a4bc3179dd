// A reply that replaces the role, through the common update, while the whole HUD is built (the
// role panel's redraw, the change effects and the bindings), beside the same update applying it
// without a HUD; both per-reply figures are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/events/common/UpdateEvent.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "FigureReporter.h"
#include "HudClient.h"
#include "BenchMain.h"

namespace {

// The HUD client, with or without the whole HUD, once a first role has been applied.
class Client : public benchsupport::HudClient {
public:
    explicit Client(bool withHud) {
        reply(0);
        if (withHud) {
            showHud();
            advance(20);
        }
    }
    // A reply whose role differs from the last in gold, coins, level and reputation.
    void reply(int i) {
        const int step = i % 2;
        auto data = rt::JSON::parse(rt::String::fromUtf8(
                                        R"({"role":{"uid":"10001","nickname":"Captain","level":)" + std::to_string(12 + step) +
                                        R"(,"gold":)" + std::to_string(500 + 10 * step) + R"(,"coins":)" +
                                        std::to_string(9000 - 100 * step) +
                                        R"(,"max_coins":20000,"military":40,"max_military":100,"vip":1,"cash":10,)"
                                        R"("supplies":20,"sailors":30,"reputation":)" +
                                        std::to_string(40 + 5 * step) + R"(,"max_reputation":100}})"))
                        .as<rt::DynObject>();
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<game::events::common::UpdateEvent>(rt::Value(data)));
    }
};

void run(benchmark::State& state, bool withHud) {
    Client client(withHud);
    int i = 1;
    for (auto _ : state) {
        client.reply(i++);
        state.PauseTiming();
        client.frame();
        state.ResumeTiming();
    }
}

void RoleReplyWithTheWholeHud(benchmark::State& state) { run(state, true); }
BENCHMARK(RoleReplyWithTheWholeHud)->Unit(benchmark::kMicrosecond);

void RoleReplyWithoutAHud(benchmark::State& state) { run(state, false); }
BENCHMARK(RoleReplyWithoutAHud)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registry (and the HUD it holds) goes before the static state its bindings use.
    rt::Singletons::reset();
    for (const char* name : {"RoleReplyWithTheWholeHud", "RoleReplyWithoutAHud"}) {
        auto it = reporter.perRunUs.find(name);
        if (it != reporter.perRunUs.end())
            std::printf("%s: %.3f ms per reply%s\n", name, it->second / 1000.0,
                        std::string(name) == "RoleReplyWithTheWholeHud" ? " (budget 2 ms)" : "");
    }
    benchsupport::endRun();
    return 0;
}
