// A battle notice of 50 player-battle records handled by the guild battle scene while ten nearby
// ships are listed, beside splitting the same text by "@" and "|" alone in the same run.
// Counters: "tick_us" (the notice) and "bare_us" (the split) per iteration, "ratio" the first
// over the second; the handling is one pass over the text, so the ratio stays small.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TickAgainstBare.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/Corps.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"
#include "BenchMain.h"

namespace {

class Client : public UiFixture {
public:
    Client() {
        SetUp();
        game::common::Constants::UIC_CORPS() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corps.xml"));
        game::common::Common::uid() = u"42";
        auto main = game::model::MainModelLocator::getInstance()->main;
        main->nowScene(game::common::SceneName::CORPS);
        game::model::CorpsModelLocator::getInstance()->corpsVO->corpsInfoVO(rt::make<game::vo::corps::CorpsInfoVO>());
        nearby = rt::make<game::utils::HashMap>();
        for (int i = 0; i < 10; ++i) {
            auto r = rt::make<game::vo::main::RoleVO>();
            r->uid = rt::numberToString(100 + i);
            r->left_sailors = 1000;
            nearby->add(rt::Value(r));
        }
        main->guildBattleNearbyHashMap(nearby);
        scene = game::module::corps::Corps::instance();
        std::string text;
        for (int i = 0; i < 50; ++i)
            text += (i ? "@" : "") + std::string("ROLE|") + std::to_string(100 + i % 10) + "|Captain " + std::to_string(i) +
                    "|Frigate|3|900|" + std::to_string(100 + (i + 1) % 10) + "|Admiral " + std::to_string(i) +
                    "|Galleon|4|800|battle" + std::to_string(i);
        notice = rt::String::fromUtf8(text);
    }
    ~Client() override {
        scene = nullptr;
        TearDown();
    }
    void tick() { scene->addCorpsText(notice); }
    void assign(int) {
        std::size_t fields = 0;
        for (const rt::String& record : notice.split(u"@")) fields += record.split(u"|").size();
        benchmark::DoNotOptimize(fields);
    }

    rt::Ref<game::module::corps::Corps> scene;
    rt::Ref<game::utils::HashMap> nearby;
    rt::String notice;

private:
    void TestBody() override {}
};

void BM_CorpsNotice(benchmark::State& state) {
    Client client;
    benchsupport::timeTickAgainstBare(state, client);
}
BENCHMARK(BM_CorpsNotice)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    rt::Singletons::reset();
    benchsupport::endRun();
    return 0;
}
