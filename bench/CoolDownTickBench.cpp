// One tick of the shared one-second timer while the HUD's cool-down list counts down its eight
// widgets (each redraws its line), beside the same number of bare TextLink text assignments in
// the same run. Counters: "tick_us" and "bare_us" per tick, "ratio" the first over the second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/TextLink.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/vo/main/CoolDownVO.h"
#include "TickAgainstBare.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "BenchMain.h"

namespace {

class Client : public UiFixture {
public:
    Client() {
        SetUp();
        std::string widgets;
        for (const char* node : {"discover", "navigate", "voyage", "skills", "story", "upgrade", "exchange", "enhance"})
            widgets += std::string("<") + node + " property='{\"paddingLeft\": 4}'><cdText property='{\"x\": 0}' "
                       "style2='{\"color\": 65280}'/></" + node + ">";
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            "<GameUI><cdList property='{\"rowGap\": 2}'><fullTime style='{\"color\": 16711680}'/>" + widgets +
            "</cdList></GameUI>");
        list = rt::make<game::module::gameUI::cdList::CDList>();
        stage()->addChild(list);
        // Time left on every counting widget: a day, so the benchmark never runs them out.
        std::string cd = "{";
        for (const char* key : {"discover", "navigate", "story", "upgrade", "trade", "enhance", "voyage", "study"})
            cd += std::string(cd.size() > 1 ? "," : "") + "\"" + key +
                  "\": {\"left_time\": 86400, \"bound_time\": 100000, \"tokens\": 1, \"token_total\": 3}";
        cd += "}";
        game::vo::main::CoolDownVO::upDataInstanceByObject(rt::JSON::parse(rt::String::fromUtf8(cd)),
                                                           game::model::MainModelLocator::getInstance()->coolDown);
        for (int i = 0; i < 8; ++i) {
            bare.push_back(rt::make<game::components::TextLink>(true, rt::null, -1));
            stage()->addChild(bare.back());
        }
    }
    ~Client() override {
        stage()->removeChild(list);
        for (const auto& t : bare) stage()->removeChild(t);
        list = nullptr;
        bare.clear();
        TearDown();
    }
    void tick() { advance(1000); }
    void assign(int i) {
        for (const auto& t : bare) t->setText(u"Sailing 1/3 : " + rt::numberToString(86400 - i));
    }

    rt::Ref<game::module::gameUI::cdList::CDList> list;
    std::vector<rt::Ref<game::components::TextLink>> bare;

private:
    void TestBody() override {}
};

void BM_CoolDownTick(benchmark::State& state) {
    Client client;
    benchsupport::timeTickAgainstBare(state, client);
}
BENCHMARK(BM_CoolDownTick)->Unit(benchmark::kMicrosecond);

}  // namespace


int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The registry (and the list it holds) goes before the static state its bindings use.
    rt::Singletons::reset();
    benchsupport::endRun();
    return 0;
}
