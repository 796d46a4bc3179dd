// The common update applying one reply with a long list, one benchmark per list key, at 1,000,
// 10,000 and 100,000 rows, with the whole HUD on the stage (its notice column, the chat the
// task notices go to): the time of the one step and the frame after it, and the peak resident
// size above the size before ("peak_MiB"). A step of 100,000 rows is meant to stay within a
// second on its own.
//
// Completed tasks are distinct tasks of the static table (one in three daily, the daily tab
// open), so each one is announced; the ship list replaces one of as many ships held before.
// The reply's text is decoded before the clock runs: the decoding is JSONBench's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>

#include "BenchMain.h"
#include "HudClient.h"
#include "PeakMemory.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/events/common/UpdateEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/model/TaskModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "support/TraceRecorder.h"

namespace {

constexpr int kMostTasks = 100000;

// The static tables with kMostTasks tasks (ids 1 up; one in three daily, the others main).
class Tables : public modeltest::ModelStaticSource {
public:
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name != u"TaskStaticData") return ModelStaticSource::getJson(name, keep);
        std::string rows = "[";
        for (int id = 1; id <= kMostTasks; ++id)
            rows += (id > 1 ? "," : "") + std::string(R"({"task_id":)") + std::to_string(id) + R"(,"name":"Q_)" +
                    std::to_string(id) + R"(","title":"Task )" + std::to_string(id) + R"(","category":")" +
                    (id % 3 ? "TASK_CATEGORY_MAIN" : "TASK_CATEGORY_DAILY") + R"("})";
        return rt::JSON::parse(std::string_view(rows + "]"));
    }
};

class Client : public benchsupport::HudClient {
public:
    Client() {
        // The tables read as the web build reads them (the app build's come in one archive).
        web();
        game::common::CommonNew::res() = rt::make<Tables>();
        game::common::StaticData::getInstance()->initStaticData();
        advance(0);
        app();
        showHud();
        advance(20);
        game::model::MainModelLocator::getInstance()->main->taskID(-1);
    }
    void update(const rt::Value& reply) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                              rt::make<game::events::common::UpdateEvent>(reply));
    }
    using HudClient::advance;
};

// A reply of action holding key as the text list of n rows, each row's text made by row(i); the
// key inside an object of the reply when outer names it, after other keys when before holds them.
std::string replyText(const char* action, const char* key, int n, const std::function<std::string(int)>& row,
                      const char* outer = nullptr, const char* before = "") {
    std::string list = "[";
    for (int i = 1; i <= n; ++i) list += (i > 1 ? "," : "") + row(i);
    const std::string keyed = "\"" + std::string(key) + "\":" + list + "]";
    const std::string text = R"({"action":")" + std::string(action) + R"(",)" + before;
    if (outer) return text + "\"" + outer + "\":{" + keyed + "}}";
    return text + keyed + "}";
}

std::string n(int i) { return std::to_string(i); }
std::string shipRow(int i) {
    return R"({"role_ship_id":"s)" + n(i) + R"(","ship_id":)" + n(1 + i % 40) + R"(,"level":)" + n(i % 50) +
           R"(,"rare":)" + n(i % 6) + R"(,"sort_slot":)" + n(i % 7) + R"(,"sort_route":)" + n(i % 3) + "}";
}

// A kept harbour list, which an arrival's harbours and the route lists patch.
void keepHarbourList(Client&, int) {
    auto& kept = game::commands::discover::DiscoverGetHarborsCommand::cacheData();
    if (!kept) kept = rt::make<rt::DynObject>();
}

struct ListKey {
    const char* name;
    std::function<std::string(int)> reply;  // the reply's text at n rows
    std::function<void(Client&, int)> prepare = [](Client&, int) {};
    double after = 17;  // the time run after the step (the delayed feature switches: 10 ms and a frame)
};

const ListKey keys[] = {
    {"task_completes",
     [](int size) { return replyText("tasks/submit", "task_completes", size, [](int i) { return n(i); }); },
     [](Client&, int) {
         game::model::TaskModelLocator::getInstance()->profession = rt::make<game::vo::task::ProfessionTaskVO>();
         game::common::Common::dailyTaskTabIsOpen() = true;
         game::vo::main::StaticTables::table(u"tasksStaticData");  // the table is built when first read
     }},
    {"notifies",
     [](int size) {
         return replyText("role/get", "notifies", size, [](int i) {
             static const char* const types[] = {"NOTIFY_NEW_EMAIL", "NOTIFY_NEW_REPORT", "NOTIFY_ARENA", "NOTIFY_NEW_PACK"};
             return "\"" + std::string(types[i % 4]) + "@" + n(i) + "\"";
         });
     }},
    {"ship_briefs", [](int size) { return replyText("role/get", "ship_briefs", size, shipRow); },
     [](Client& c, int size) { c.update(rt::JSON::parse(std::string_view(replyText("role/get", "ship_briefs", size, shipRow)))); }},
    {"ships", [](int size) { return replyText("items/getequips", "ships", size, shipRow); }},
    {"equipments",
     [](int size) {
         return replyText("role/get", "equipments", size, [](int i) {
             return R"({"role_item_id":"e)" + n(i) + R"(","item_id":)" + n(1 + i % 90) + R"(,"level":)" + n(i % 20) +
                    R"(,"rare":)" + n(i % 6) + R"(,"role_ship_id":")" + (i % 2 ? "s" + n(i) : "") + R"("})";
         });
     }},
    {"packs",
     [](int size) {
         return replyText("role/get", "packs", size, [](int i) {
             return R"({"pack_id":)" + n(i) + R"(,"next_take_time":)" + n((i * 7919) % 100000) + R"(,"online_seconds":)" +
                    n(1 + i % 600) + "}";
         });
     }},
    {"role_harbors",
     [](int size) {
         return replyText("role/get", "role_harbors", size,
                          [](int i) { return R"({"harbor_id":)" + n(i) + R"(,"level":)" + n(i % 10) + "}"; });
     }},
    {"online_rewards",
     [](int size) {
         return replyText("role/get", "online_rewards", size,
                          [](int i) { return R"({"chest_id":)" + n(i) + R"(,"online_seconds":)" + n(i * 60) + "}"; });
     }},
    {"invite_rewards",
     [](int size) {
         return replyText("role/get", "invite_rewards", size,
                          [](int i) { return R"({"chest_id":)" + n(i) + R"(,"invite_count":)" + n(i % 30) + "}"; });
     }},
    {"games",
     [](int size) {
         return replyText("role/get", "games", size, [](int i) {
             static const char* const categories[] = {"GAME_CATEGORY_NORMAL", "GAME_CATEGORY_REPUTATION", "GAME_CATEGORY_FORCE"};
             return R"({"game_id":)" + n(i) + R"(,"category":")" + categories[i % 3] + R"(","left_seconds":)" + n(i % 900) + "}";
         });
     }},
    {"harbors.found",
     [](int size) { return replyText("discover/sail", "harbors", size, [](int i) { return n(i); }); }},
    {"harbors.arrival",
     [](int size) {
         return replyText("navigate/sail", "harbors", size, [](int i) { return R"({"harbor_id":)" + n(i) + "}"; },
                          nullptr, R"("harbor":{"harbor_id":1},)");
     },
     keepHarbourList},
    {"auto_trades.trades",
     [](int size) {
         return replyText("role/get", "trades", size,
                          [](int i) {
                              return R"({"purchase_harbor_id":)" + n(1 + i) + R"(,"sell_harbor_id":)" + n(2 + i) +
                                     R"(,"profit":)" + n(i % 5000) + "}";
                          },
                          "auto_trades");
     },
     keepHarbourList},
    {"uiconfig.shows",
     [](int size) { return replyText("role/get", "shows", size, [](int i) { return n(i); }, "uiconfig"); },
     [](Client&, int) {}, 27},
};

void CommonUpdateList(benchmark::State& state, const ListKey& key) {
    const int size = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    Client client;
    key.prepare(client, size);
    client.advance(20);
    const std::string text = key.reply(size);
    double peakMiB = 0;
    testsupport::TraceRecorder trace;
    for (auto _ : state) {
        state.PauseTiming();
        const rt::Value reply = rt::JSON::parse(std::string_view(text));
        state.ResumeTiming();
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               client.update(reply);
                               client.advance(key.after);
                           }));
    }
    state.counters["peak_MiB"] = peakMiB;
    // A step that refused its list measured nothing.
    for (const char* owner : {"UpdateCommand", "DiscoverGetHarborsCommand"})
        for (const auto& line : trace.tagged(owner))
            if (line.text.find("step failed") != std::string::npos) state.SkipWithError(line.text.c_str());
}

const bool registered = [] {
    for (const ListKey& key : keys)
        benchmark::RegisterBenchmark((std::string("CommonUpdateList/") + key.name).c_str(),
                                     [&key](benchmark::State& s) { CommonUpdateList(s, key); })
            ->Arg(1000)
            ->Arg(10000)
            ->Arg(kMostTasks)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace

NAVAL_BENCHMARK_MAIN()
