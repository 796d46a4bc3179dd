// The common update applying one reply with a long list, one benchmark per list key, at 1,000,
// 10,000 and 100,000 rows, with the whole HUD on the stage (its notice column, the chat the
// task notices go to): the time of the one step and the frame after it, and the peak resident
// size above the size before ("peak_MiB"). A step of 100,000 rows is meant to stay within a
// second on its own.
//
// Completed tasks are distinct tasks of the static table (one in three daily, the daily tab
// open), so each one is announced; the ship list replaces one of as many ships held before.
// Ship rows take the form the bundled replies write (shipRow), of designs the catalogue holds.
// The reply is decoded before the clock runs: the decoding is JSONBench's.
#include <benchmark/benchmark.h>

#include <malloc.h>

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
constexpr int kDesigns = 40;

// The static tables with kMostTasks tasks (ids 1 up; one in three daily, the others main) and
// kDesigns ship designs of the form the bundled catalogue writes (the ship rows' designs).
class Tables : public modeltest::ModelStaticSource {
public:
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"ShipsStaticData") return designs();
        if (name != u"TaskStaticData") return ModelStaticSource::getJson(name, keep);
        std::string rows = "[";
        for (int id = 1; id <= kMostTasks; ++id)
            rows += (id > 1 ? "," : "") + std::string(R"({"task_id":)") + std::to_string(id) + R"(,"name":"Q_)" +
                    std::to_string(id) + R"(","title":"Task )" + std::to_string(id) + R"(","category":")" +
                    (id % 3 ? "TASK_CATEGORY_MAIN" : "TASK_CATEGORY_DAILY") + R"("})";
        return rt::JSON::parse(std::string_view(rows + "]"));
    }

private:
    static rt::Value designs() {
        std::string rows = "[";
        for (int id = 1; id <= kDesigns; ++id) {
            const std::string n = std::to_string(id);
            rows += (id > 1 ? "," : "") + std::string(R"({"ship_id":)") + n + R"(,"name":"M_)" + n + R"(","title":"Sloop )" +
                    n + R"(","level":1,"price":2000,"golds":0,"rare":)" + std::to_string(1 + id % 5) +
                    R"(,"introduction":"A small, quick coastal vessel.","max_supply_space":2,"max_cargo_space":2,)"
                    R"("max_artilleries":1,"max_sailor_room":1,"max_space":6,"prev_level":1,"magic":"Light Hull",)"
                    R"("magic_intro":"Quick to get under way.","source":"Shipyard","original":{"spaces":[)"
                    R"({"space_id":1,"category":"SAILOR"},{"space_id":2,"category":"ARTILLERY"},)"
                    R"({"space_id":3,"category":"SUPPLY"},{"space_id":4,"category":"SUPPLY"},)"
                    R"({"space_id":5,"category":"CARGO"},{"space_id":6,"category":"CARGO"}]},)"
                    R"("base":{"sailors":40,"attack":10,"defence":8,"speed":14,"supplies":40},"star":1,)"
                    R"("prev_target_id":0,"prev_peerage":0})";
        }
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

// A reply of action holding key as the list of n rows, each row decoded from the text row(i); the
// key inside an object of the reply when outer names it, after other keys when before holds them.
// The rows are decoded a thousand at a time: 100,000 ship rows of the bundled form are some 120 MB
// of text, past what the decoder takes in one text.
rt::Value reply(const char* action, const char* key, int n, const std::function<std::string(int)>& row,
                const char* outer = nullptr, const char* before = "") {
    const std::string keyed = "\"" + std::string(key) + "\":[]";
    const std::string text = R"({"action":")" + std::string(action) + R"(",)" + before;
    const rt::Value decoded =
        rt::JSON::parse(std::string_view(outer ? text + "\"" + outer + "\":{" + keyed + "}}" : text + keyed + "}"));
    rt::Value holder = outer ? decoded.as<rt::DynObject>()->get(rt::String::fromUtf8(outer)) : decoded;
    const auto list = holder.as<rt::DynObject>()->get(rt::String::fromUtf8(key)).as<rt::Array>();
    list->items().reserve(static_cast<std::size_t>(n));
    for (int first = 1; first <= n; first += 1000) {
        std::string rows = "[";
        for (int i = first; i <= std::min(n, first + 999); ++i) rows += (i > first ? "," : "") + row(i);
        const auto chunk = rt::JSON::parse(std::string_view(rows + "]")).as<rt::Array>();
        for (const rt::Value& decodedRow : chunk->items()) list->push(decodedRow);
    }
    return decoded;
}

std::string n(int i) { return std::to_string(i); }
// A ship row of the form the bundled replies write (the login's and the fleet's: 17 fields,
// with the ship's base, three cabins, a worn item, a blessing and its spirit state), its id,
// design, level, slot and route told apart by i.
std::string shipRow(int i) {
    const std::string id = "s" + n(i);
    return R"({"role_ship_id":")" + id + R"(","force":)" + n(1000 + i % 900) + R"(,"ship_id":)" + n(1 + i % kDesigns) +
           R"(,"level":)" + n(i % 50) + R"(,"blessing_lattice":3,"lattice_golds":100,)"
           R"("blessings":[{"role_item_id":"b)" + n(i) + R"(","item_id":6004,"amount":1,"level":2,"experience":10,)"
           R"("next_experience":100,"role_ship_id":")" + id + R"(","lattice":1,"lock":false}],)"
           R"("slot":)" + n(i % 7) + R"(,"route_id":)" + n(i % 3) + R"(,)"
           R"("base":{"sailors":40,"supplies":40,"attack":10,"defence":8,"speed":14},)"
           R"("spaces":[{"space_id":1,"category":"SAILOR"},{"space_id":2,"category":"CARGO"},{"space_id":3,"category":"SUPPLY"}],)"
           R"("equipments":[{"role_item_id":"e)" + n(i) + R"(","item_id":5001,)"
           R"("effects":[{"effect":"EFFECT_ATTACK_ADD","add":12},{"effect":"EFFECT_SAILOR_ADD","add":5}]}],)"
           R"("spirit_info":{"spirit":120,"spirit_level":1,"upgrade_spirit":200,"max_spirit_level":10,"effects":[)"
           R"({"id":"se1","effect":"EFFECT_ATTACK_ADD","add":5,"enable":true,"rare":2,"is_max":false},)"
           R"({"id":"se2","effect":"EFFECT_DEFENCE_ADD","add":8,"enable":true,"rare":3,"is_max":false},)"
           R"({"id":"se3","effect":"EFFECT_SPEED_ADD","add":3,"enable":true,"rare":4,"is_max":false},)"
           R"({"id":"se4","effect":"EFFECT_SAILOR_ADD","add":12,"enable":false,"rare":5,"is_max":false}],)"
           R"("refresh_effect_coins":1000,"refresh_effect_spirit":20},)"
           R"("experience":)" + n(i % 100) + R"(,"prev_exp":0,"upgrade_exp":100,"sell_price":1000})";
}

// A kept harbour list, which an arrival's harbours and the route lists patch.
void keepHarbourList(Client&, int) {
    auto& kept = game::commands::discover::DiscoverGetHarborsCommand::cacheData();
    if (!kept) kept = rt::make<rt::DynObject>();
}

struct ListKey {
    const char* name;
    std::function<rt::Value(int)> reply;  // the reply at n rows
    std::function<void(Client&, int)> prepare = [](Client&, int) {};
    double after = 17;  // the time run after the step (the delayed feature switches: 10 ms and a frame)
};

const ListKey keys[] = {
    {"task_completes",
     [](int size) { return reply("tasks/submit", "task_completes", size, [](int i) { return n(i); }); },
     [](Client&, int) {
         game::model::TaskModelLocator::getInstance()->profession = rt::make<game::vo::task::ProfessionTaskVO>();
         game::common::Common::dailyTaskTabIsOpen() = true;
         game::vo::main::StaticTables::table(u"tasksStaticData");  // the table is built when first read
     }},
    {"notifies",
     [](int size) {
         return reply("role/get", "notifies", size, [](int i) {
             static const char* const types[] = {"NOTIFY_NEW_EMAIL", "NOTIFY_NEW_REPORT", "NOTIFY_ARENA", "NOTIFY_NEW_PACK"};
             return "\"" + std::string(types[i % 4]) + "@" + n(i) + "\"";
         });
     }},
    {"ship_briefs", [](int size) { return reply("role/get", "ship_briefs", size, shipRow); },
     [](Client& c, int size) { c.update(reply("role/get", "ship_briefs", size, shipRow)); }},
    {"ships", [](int size) { return reply("items/getequips", "ships", size, shipRow); }},
    {"equipments",
     [](int size) {
         return reply("role/get", "equipments", size, [](int i) {
             return R"({"role_item_id":"e)" + n(i) + R"(","item_id":)" + n(1 + i % 90) + R"(,"level":)" + n(i % 20) +
                    R"(,"rare":)" + n(i % 6) + R"(,"role_ship_id":")" + (i % 2 ? "s" + n(i) : "") + R"("})";
         });
     }},
    {"packs",
     [](int size) {
         return reply("role/get", "packs", size, [](int i) {
             return R"({"pack_id":)" + n(i) + R"(,"next_take_time":)" + n((i * 7919) % 100000) + R"(,"online_seconds":)" +
                    n(1 + i % 600) + "}";
         });
     }},
    {"role_harbors",
     [](int size) {
         return reply("role/get", "role_harbors", size,
                          [](int i) { return R"({"harbor_id":)" + n(i) + R"(,"level":)" + n(i % 10) + "}"; });
     }},
    {"online_rewards",
     [](int size) {
         return reply("role/get", "online_rewards", size,
                          [](int i) { return R"({"chest_id":)" + n(i) + R"(,"online_seconds":)" + n(i * 60) + "}"; });
     }},
    {"invite_rewards",
     [](int size) {
         return reply("role/get", "invite_rewards", size,
                          [](int i) { return R"({"chest_id":)" + n(i) + R"(,"invite_count":)" + n(i % 30) + "}"; });
     }},
    {"games",
     [](int size) {
         return reply("role/get", "games", size, [](int i) {
             static const char* const categories[] = {"GAME_CATEGORY_NORMAL", "GAME_CATEGORY_REPUTATION", "GAME_CATEGORY_FORCE"};
             return R"({"game_id":)" + n(i) + R"(,"category":")" + categories[i % 3] + R"(","left_seconds":)" + n(i % 900) + "}";
         });
     }},
    {"harbors.found",
     [](int size) { return reply("discover/sail", "harbors", size, [](int i) { return n(i); }); }},
    {"harbors.arrival",
     [](int size) {
         return reply("navigate/sail", "harbors", size, [](int i) { return R"({"harbor_id":)" + n(i) + "}"; },
                          nullptr, R"("harbor":{"harbor_id":1},)");
     },
     keepHarbourList},
    {"auto_trades.trades",
     [](int size) {
         return reply("role/get", "trades", size,
                          [](int i) {
                              return R"({"purchase_harbor_id":)" + n(1 + i) + R"(,"sell_harbor_id":)" + n(2 + i) +
                                     R"(,"profit":)" + n(i % 5000) + "}";
                          },
                          "auto_trades");
     },
     keepHarbourList},
    {"uiconfig.shows",
     [](int size) { return reply("role/get", "shows", size, [](int i) { return n(i); }, "uiconfig"); },
     [](Client&, int) {}, 27},
};

void CommonUpdateList(benchmark::State& state, const ListKey& key) {
    const int size = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    Client client;
    key.prepare(client, size);
    client.advance(20);
    double peakMiB = 0;
    testsupport::TraceRecorder trace;
    for (auto _ : state) {
        state.PauseTiming();
        const rt::Value decoded = key.reply(size);
        // The memory the allocator holds free goes back first, so that the peak counts what the
        // step itself takes (not what it finds free from an earlier run).
        malloc_trim(0);
        state.ResumeTiming();
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               client.update(decoded);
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
