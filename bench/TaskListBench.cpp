// A main and a daily task list reply of 1,000, 10,000 and 100,000 tasks parsed as their commands
// parse them: the text decoded and each task made a task record over its static task (nine in
// ten of a known task id, one in ten of one the table lacks), each with a target and a reward.
// Printed per size: the time and the peak resident size above the size before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BenchMain.h"
#include "PeakMemory.h"
#include "game/commands/task/daily/GetDailyTaskListCommand.h"
#include "game/commands/task/main/GetMainTaskListCommand.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/ModelStaticSource.h"
#include "rt/DynObject.h"
#include "rt/EventLoop.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "support/UiFixture.h"

namespace {

// Ten main tasks (QM_1 to QM_10) and ten daily ones (QD_11 to QD_20), one in five of a
// profession, and three professions.
class Tables : public modeltest::ModelStaticSource {
public:
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"ProfessionStaticData")
            return rt::JSON::parse(std::string_view(R"([
              {"prof_id":1,"title":"Navigator","introduction":"Sails faster.","prof_level":1,"require_level":5},
              {"prof_id":2,"title":"Merchant","introduction":"Trades cheaper.","prof_level":2,"require_level":10},
              {"prof_id":3,"title":"Gunner","introduction":"Fights harder.","prof_level":3,"require_level":15}])"));
        if (name != u"TaskStaticData") return ModelStaticSource::getJson(name, keep);
        std::string rows = "[";
        for (int id = 1; id <= 20; ++id) {
            const bool daily = id > 10;
            rows += (id > 1 ? "," : "") + std::string(R"({"task_id":)") + std::to_string(id) + R"(,"name":")" +
                    (daily ? "QD_" : "QM_") + std::to_string(id) + R"(","title":"Task )" + std::to_string(id) +
                    R"(","introduction":"Sail out and come back.","detail":"Leave the harbour once.","category":")" +
                    (daily ? "TASK_CATEGORY_DAILY" : "TASK_CATEGORY_MAIN") + R"(","require_min_level":)" +
                    std::to_string(id % 5) + R"(,"prof_id":)" + std::to_string(id % 5 ? 0 : 1 + id % 3) +
                    R"(,"price":20})";
        }
        return rt::JSON::parse(std::string_view(rows + "]"));
    }
};

class TaskClient : public UiFixture {
public:
    TaskClient() {
        SetUp();
        game::common::CommonNew::res() = rt::make<Tables>();
        game::common::StaticData::getInstance()->initStaticData();
        rt::EventLoop::current().advance(0);
    }
    ~TaskClient() override { TearDown(); }
    void TestBody() override {}
};

// The replies' steps, open to the benchmark.
class MainList : public game::commands::task::main::GetMainTaskListCommand {
public:
    using GetMainTaskListCommand::result;
};
class DailyList : public game::commands::task::daily::GetDailyTaskListCommand {
public:
    using GetDailyTaskListCommand::result;
};

std::string tasksReply(int n, bool daily) {
    std::string text = daily ? R"({"total":)" + std::to_string(n) + R"(,"refresh_price":10,"completed":3,"tasks":[)"
                             : std::string(R"({"tasks":[)");
    for (int i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        const int id = i % 10 ? (daily ? 11 : 1) + i % 10 : 100000 + i;
        text += R"({"role_task_id":"r)" + std::to_string(i) + R"(","task_id":)" + std::to_string(id) +
                R"(,"rare":)" + std::to_string(i % 10) + R"(,"status":")" + (i % 3 ? "ACCEPT" : "COMPLETED") +
                R"(","targets":[{"text":"Deliver a cargo","is_completed":)" + (i % 2 ? "true" : "false") +
                R"(}],"rewards":{"changes":[{"type":"COINS","amount":)" + std::to_string(100 + i % 7) +
                R"(,"title":"Coins"}]}})";
    }
    return text + "]}";
}

template <class Command>
void TaskReply(benchmark::State& state, bool daily) {
    const int n = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    TaskClient client;
    const std::string text = tasksReply(n, daily);
    auto command = rt::make<Command>();
    double peakMiB = 0;
    for (auto _ : state) {
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               command->result(true, rt::JSON::parse(std::string_view(text)).as<rt::DynObject>());
                           }));
    }
    state.counters["peak_MiB"] = peakMiB;
}

void MainTaskReply(benchmark::State& state) { TaskReply<MainList>(state, false); }
void DailyTaskReply(benchmark::State& state) { TaskReply<DailyList>(state, true); }
BENCHMARK(MainTaskReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DailyTaskReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

NAVAL_BENCHMARK_MAIN()
