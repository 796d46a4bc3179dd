// Drawing ten nearby ships on the home harbour (the last ten clearing, the shuffle, the pictures,
// the labels, the hit areas, the listeners and the bobbing tweens of the web build), beside adding
// ten bare ShipSprites to a layer in the same run; the ratio of the two is printed (at most 5x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/mainHarbor/MainHarbor.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/utils/HashMap.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "FigureReporter.h"
#include "ReadyResource.h"
#include "BenchMain.h"

namespace {

// The harbour shown in the web build (the ships bob), with the bundled layout and a ship class.
class Harbour : public UiFixture {
public:
    Harbour() {
        SetUp();
        web();
        setStageSize(1136, 640);
        defineSymbols(R"([
          {"name": "test.Harbour", "kind": "MovieClip"},
          {"name": "battle.ships.S_0001_R", "kind": "MovieClip", "bounds": [0, 0, 220, 200],
           "children": [{"name": "tailing", "type": "MovieClip", "at": [100, 120]}]}
        ])");
        std::string slots;
        for (int i = 0; i < 10; ++i)
            slots += "<ship" + std::to_string(i) + " property='{\"x\": " + std::to_string(100 * i) + "}'/>";
        game::common::Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(
            "<MainHarbor><mainCity4 view=\"test.Harbour\"/><otherShip><name property='{}'/><peerage "
            "property='{}'/></otherShip><shipsLayer>" +
            slots + "</shipsLayer></MainHarbor>");
        auto res = rt::make<benchsupport::ReadyResource>();
        res->json[u"ShipsStaticData"] = rt::JSON::parse(std::string_view(R"([{"ship_id": 1, "name": "S_0001"}])"));
        res->json[u"TaskStaticData"] = rt::JSON::parse(std::string_view("[]"));
        game::common::CommonNew::res() = res;
        game::common::CommonNew::res2() = res;
        main = game::model::MainModelLocator::getInstance()->main;
        auto own = rt::make<game::vo::main::RoleVO>();
        own->uid = u"me";
        main->role(own);
        auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbour->harbor_id = 5;
        main->harbor(harbour);
        main->nowScene(game::common::SceneName::MAIN_HARBOR);
        harbor = game::module::mainHarbor::MainHarbor::instance();
        ui->sceneLayer->addChild(harbor);
        harbor->show();
        advance(500);
        std::string list = "[";
        for (int i = 0; i < 10; ++i)
            list += (i ? "," : "") + std::string(R"({"uid":"p)") + std::to_string(i) + R"(","nickname":"Player )" +
                    std::to_string(i) + R"(","level":10,"flagship_id":1})";
        roles = rt::JSON::parse(rt::String::fromUtf8(list + "]"));
    }
    ~Harbour() override {
        harbor = nullptr;
        TearDown();
    }
    void TestBody() override {}

    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<game::module::mainHarbor::MainHarbor> harbor;
    rt::Value roles;
};

// One run of each, kept out of line so that callgrind can count them alone
// (--toggle-collect='*drawNearbyShips*' and '*addTenBareShipSprites*').
[[gnu::noinline]] void drawNearbyShips(game::module::mainHarbor::MainHarbor& harbor) { harbor.showNearbyShips(); }

[[gnu::noinline]] void addTenBareShipSprites(rt::Sprite& layer) {
    layer.removeChildren();
    for (int i = 0; i < 10; ++i) layer.addChild(rt::make<game::module::mainHarbor::ShipSprite>());
}

void DrawTenNearbyShips(benchmark::State& state) {
    Harbour h;
    h.main->setNearbyHashMap(h.roles);  // the list lands once; each run draws it again
    for (auto _ : state) {
        drawNearbyShips(*h.harbor);
        benchmark::DoNotOptimize(h.harbor->otherShipLayer->numChildren());
    }
    if (h.harbor->otherShipLayer->numChildren() != 10) state.SkipWithError("not ten ships drawn");
}
BENCHMARK(DrawTenNearbyShips)->Unit(benchmark::kMicrosecond);

void AddTenBareShipSprites(benchmark::State& state) {
    Harbour h;
    auto layer = rt::make<rt::Sprite>();
    for (auto _ : state) {
        addTenBareShipSprites(*layer);
        benchmark::DoNotOptimize(layer->numChildren());
    }
}
BENCHMARK(AddTenBareShipSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    const auto figures = reporter.both("DrawTenNearbyShips", "AddTenBareShipSprites");
    if (figures)
        std::printf("ten nearby ships drawn: %.1fx ten bare ship sprites (budget 5x)\n", figures->first / figures->second);
    benchsupport::endRun();
    return 0;
}
