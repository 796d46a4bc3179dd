// Rebuilding the sea chart's markers for a 60-harbour list (the layer emptied, each marker made,
// named, placed on both maps with its hit area and three listeners, the fleet's own highlighted,
// the guide's checks and the hot-goods sources), beside adding 60 bare markers to the harbour
// layer in the same run; the ratio of the two is printed (at most 3x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/HarborPointMC.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/world/WorldManager.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "ReadyResource.h"
#include "FigureReporter.h"
#include "BenchMain.h"

namespace {

constexpr int kHarbours = 60;

// The chart opened zoomed out in the web build over a graph of 60 harbours.
class Chart : public UiFixture {
public:
    Chart() {
        SetUp();
        web();
        setStageSize(1280, 800);
        defineSymbols(R"([
          {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [-12, -12, 84, 40], "children": [
              {"name": "btn", "type": "Sprite", "bounds": [-12, -12, 84, 40]},
              {"name": "btnIcon", "type": "SimpleButton", "bounds": [-12, -12, 24, 24]},
              {"name": "postName", "type": "TextField", "bounds": [14, -8, 56, 20]}]},
          {"name": "navigate.Harbor_{1..60}", "kind": "MovieClip", "bounds": [0, 0, 120, 80]}])");
        using game::common::Constants;
        Constants::UIC_MAIN_HARBOR() =
            rt::XML::parseUtf8(R"(<MainHarbor><harborPoint view="test.HarborPoint"/></MainHarbor>)");
        std::string graph = "<MainCity><worldMapNew>", list = "[", table = "[";
        for (int i = 1; i <= kHarbours; ++i) {
            const std::string id = std::to_string(i);
            graph += "<harbor id=\"" + id + "\" x=\"" + std::to_string(20 * i) + "\" y=\"" + std::to_string(10 * i) +
                     "\" bigX=\"" + std::to_string(60 * i) + "\" bigY=\"" + std::to_string(35 * i) + "\"/>";
            // In reverse order, so the sort has work.
            const std::string rid = std::to_string(kHarbours + 1 - i);
            list += (i > 1 ? "," : "") + std::string(R"({"harbor_id": )") + rid + R"(, "region_id": 1, "title": "H)" + rid + "\"}";
            table += (i > 1 ? "," : "") + std::string(R"({"harbor_id": )") + id + R"(, "name": "h)" + id +
                     R"(", "title": "H)" + id + R"(", "region_id": 1, "scale": "SMALL", "template": "city1"})";
        }
        Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(graph + "</worldMapNew><anchors/><lines/><builds/></MainCity>");
        // The static harbour table of the client's data, so each harbour record finds its row.
        auto res = rt::make<benchsupport::ReadyResource>();
        res->json[u"HarborsStaticData"] = rt::JSON::parse(rt::String::fromUtf8(table + "]"));
        game::common::CommonNew::res() = res;
        main = game::model::MainModelLocator::getInstance()->main;
        auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbour->harbor_id = 7;
        harbour->region_id = 1;
        main->harbor(harbour);
        main->nowScene(static_cast<std::int32_t>(game::common::SceneName::NAVIGATE));
        game::module::navigate::NavigateBtnScene::region_id() = game::common::Common::MEDITERRANEAN_REGION_ID;
        chart = game::module::navigate::Navigate::instance();
        ui->sceneLayer->addChild(chart);
        chart->show();
        advance(2000);
        rows = rt::JSON::parse(rt::String::fromUtf8(list + "]"));
    }
    ~Chart() override {
        chart = nullptr;
        TearDown();
    }
    void TestBody() override {}

    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<game::module::navigate::Navigate> chart;
    rt::Value rows;
};

void RebuildSixtyMarkers(benchmark::State& state) {
    Chart c;
    for (auto _ : state) {
        // A new list object each run, as each reply brings one.
        state.PauseTiming();
        auto list = game::vo::discover::DiscoverHarborsVO::getInstanceByObject(c.rows);
        state.ResumeTiming();
        c.main->discoverHarborsVO(list);
        benchmark::DoNotOptimize(game::module::world::WorldManager::getInstance()->harborLayer->numChildren());
    }
    if (game::module::world::WorldManager::getInstance()->harborLayer->numChildren() != kHarbours)
        state.SkipWithError("not sixty markers");
}
BENCHMARK(RebuildSixtyMarkers)->Unit(benchmark::kMicrosecond);

void AddSixtyBareMarkers(benchmark::State& state) {
    Chart c;
    const auto& layer = game::module::world::WorldManager::getInstance()->harborLayer;
    for (auto _ : state) {
        layer->removeChildren();
        for (int i = 0; i < kHarbours; ++i) layer->addChild(rt::make<game::module::navigate::HarborPointMC>());
        benchmark::DoNotOptimize(layer->numChildren());
    }
}
BENCHMARK(AddSixtyBareMarkers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    const auto figures = reporter.both("RebuildSixtyMarkers", "AddSixtyBareMarkers");
    if (figures)
        std::printf("sixty markers rebuilt: %.1fx sixty bare markers (budget 3x)\n", figures->first / figures->second);
    benchsupport::endRun();
    return 0;
}
