// Building the ships of a 500-ship reply (8 cabins, 4 worn items and 6 construction stuffs each,
// every design in the catalogue) beside decoding the same reply text alone; both figures and
// their ratio are printed (budget 4x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "FigureReporter.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "support/JsonResource.h"
#include "support/UiFixture.h"
#include "BenchMain.h"

namespace {

std::string num(int v) { return std::to_string(v); }

// Ids derive from i so that they differ from ship to ship: ship 2 has spaces 16 to 23 and items e8
// to e11. The design is 1 + i % 10, so the 500 ships share the ten designs that Client defines.
std::string ship(int i) {
    static const char* categories[] = {"SAILOR", "ARTILLERY", "SUPPLY", "CARGO"};
    std::string spaces, equipments, stuffs;
    for (int s = 0; s < 8; ++s)
        spaces += (s ? "," : "") + std::string(R"({"space_id":)") + num(i * 8 + s) + R"(,"category":")" +
                  categories[s % 4] + R"(","coins":100,"golds":2,"vip":0})";
    for (int e = 0; e < 4; ++e)
        equipments += (e ? "," : "") + std::string(R"({"role_item_id":"e)") + num(i * 4 + e) +
                      R"(","item_id":)" + num(1000 + e) +
                      R"(,"level":3,"effects":[{"effect":"EFFECT_SAILOR_ADD","add":5},{"effect":"EFFECT_ATTACK_ADD","add":2}]})";
    // s % 3 gives 7000, 7001 and 7002 twice each, the three stuffs in Client's item table.
    for (int s = 0; s < 6; ++s) stuffs += (s ? "," : "") + std::string(R"({"item_id":)") + num(7000 + s % 3) + R"(,"amount":1})";
    return R"({"role_ship_id":"rs)" + num(i) + R"(","ship_id":)" + num(1 + i % 10) +
           R"(,"level":12,"slot":0,"route_id":0,"experience":100,"prev_exp":50,"upgrade_exp":200,"sell_price":900,)"
           R"("base":{"sailors":300,"supplies":200,"attack":30,"defence":20,"speed":14},)"
           R"("attribute":{"sailors":330,"supplies":210,"attack":34,"defence":22,"speed":15},)"
           R"("spaces":[)" + spaces + R"(],"equipments":[)" + equipments + R"(],"stuffs":[)" + stuffs +
           R"(],"lattice_vip":1,"blessing_lattice":2,"spirit_info":{"spirit":3,"effects":[{"id":"a","effect":"E","add":1}]}})";
}

const std::string& text() {
    // Made once, so both benchmarks and the size printed by main use the same bytes.
    static const std::string t = [] {
        std::string ships;
        for (int i = 0; i < 500; ++i) ships += (i ? "," : "") + ship(i);
        return R"({"ships":[)" + ships + "]}";
    }();
    return t;
}

class Client : public UiFixture {
public:
    Client() {
        // SetUp and TearDown are called by hand, since the benchmark makes the fixture itself. The
        // resource must be installed and both tables put into it before initStaticData() is
        // called.
        SetUp();
        auto res = testsupport::JsonResource::install();
        std::string designs;
        for (int d = 1; d <= 10; ++d)
            designs += (d > 1 ? "," : "") + std::string(R"({"ship_id":)") + num(d) +
                       R"(,"title":"Design","name":"M","rare":2,"star":1,"max_space":8,"base":{"sailors":200}})";
        res->json[u"ShipsStaticData"] = rt::JSON::parse(rt::String::fromUtf8("[" + designs + "]"));
        res->json[u"ItemStaticData"] = rt::JSON::parse(
            uR"({"equipments": [], "stuffs": [{"item_id": 7000, "design_set": "SAILS", "speed": 1},
                {"item_id": 7001, "design_set": "CANNON", "attack": 2}, {"item_id": 7002, "design_set": "DECK", "defence": 3}]})");
        game::common::StaticData::getInstance()->initStaticData();
        // Lets the event loop run what initStaticData() has put off, so the tables are ready
        // before the first ship is built.
        advance(10);
    }
    ~Client() override { TearDown(); }
    void TestBody() override {}
};

// The yardstick of the ratio: parsing alone, with no static data and no Client.
void DecodeShipsText(benchmark::State& state) {
    for (auto _ : state) {
        rt::Value decoded = rt::JSON::parse(std::string_view(text()));
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(DecodeShipsText)->Unit(benchmark::kMicrosecond);

void ShipsFromTheReply(benchmark::State& state) {
    Client client;
    // Decoded once outside the loop, so the timed part is building from ready values and holds no
    // decoding.
    const rt::Value decoded = rt::JSON::parse(std::string_view(text()));
    auto list = decoded.as<rt::DynObject>()->get(u"ships").as<rt::Array>();
    for (auto _ : state) {
        for (const rt::Value& row : list->items()) {
            auto s = game::vo::shipyard::ShipSimpleVO::getInstanceByObject(row);
            benchmark::DoNotOptimize(s);
        }
    }
    // Ship 0 has design 1 and its reply row carries no title, so "Design" has to come from the
    // ship table. A build that skipped the lookup or lost part of a list is marked as an error
    // instead of passing for a fast one.
    auto first = game::vo::shipyard::ShipSimpleVO::getInstanceByObject(list->get(0));
    if (first->spaces->length() != 8 || first->equipments->length() != 4 || first->stuffs->length() != 6 ||
        first->title != u"Design")
        state.SkipWithError("the ship was not built whole");
}
BENCHMARK(ShipsFromTheReply)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The singletons go before the figures are read; the reporter and text() do not depend on
    // them.
    rt::Singletons::reset();
    const auto figures = reporter.both("ShipsFromTheReply", "DecodeShipsText");
    if (figures)
        std::printf("500 ships (%zu bytes): built %.1f us, decoding alone %.1f us: %.2fx (budget 4x)\n", text().size(),
                    figures->first, figures->second, figures->first / figures->second);
    benchsupport::endRun();
    return 0;
}
