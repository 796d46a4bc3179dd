// An achievement list reply of 1,000, 10,000 and 100,000 entries parsed as its command parses it:
// the text decoded and each entry made an achievement (nine in ten over their static definition,
// one in ten of an id without one). Printed per size: the time and the peak resident size above
// the size before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BenchMain.h"
#include "PeakMemory.h"
#include "game/commands/achievement/GetEquipAchievementCommand.h"
#include "game/vo/achievement/AchievementTables.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "support/UiFixture.h"

namespace {

class AchievementClient : public UiFixture {
public:
    AchievementClient() {
        SetUp();
        achievementtest::Tables::installTables();
    }
    ~AchievementClient() override { TearDown(); }
    void TestBody() override {}
};

// The reply's step, open to the benchmark.
class Parse : public game::commands::achievement::GetEquipAchievementCommand {
public:
    using GetEquipAchievementCommand::result;
};

std::string achievesReply(int n) {
    std::string text = R"({"achieves":[)";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        const int id = i % 10 ? 1 + i % 11 : 100000 + i;
        text += R"({"task_id":)" + std::to_string(id) + R"(,"role_task_id":"r)" + std::to_string(i) +
                R"(","status":")" + (i % 3 ? "ACCEPT" : "COMPLETED") + R"(","current":)" + std::to_string(i % 40) +
                R"(,"amount":40,"targets":[{"target_id":)" + std::to_string(i) + R"(,"amount":40}]})";
    }
    return text + "]}";
}

void AchievementReply(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    AchievementClient client;
    const std::string text = achievesReply(n);
    auto command = rt::make<Parse>();
    double peakMiB = 0;
    for (auto _ : state) {
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               command->result(true, rt::JSON::parse(std::string_view(text)).as<rt::DynObject>());
                           }));
    }
    state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(AchievementReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

NAVAL_BENCHMARK_MAIN()
