// The battle screen's playback of the bundled battle report (the harbour boss's) with effects off,
// played to the finish panel on the manual clock, beside building the report's step queue alone
// (FightModelLocator::getActionData). Both sides start from the reply text: it is decoded and
// read into the report tree, then either played or turned into its queue. A second report of
// twice the rounds (the bundled rounds, then the same again as later rounds) is played the same
// way. Each is measured alone, and the three in turns (InTurns); printed after the runs from the
// turns: the playback against its queue (bound 30x) and the longer report's playback against the
// bundled one's (bound 2.2x).
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "FigureReporter.h"
#include "game/common/Constants.h"
#include "game/model/FightModelLocator.h"
#include "game/module/fight/Fight.h"
#include "game/module/fight/FinishView.h"
#include "game/vo/battle/BattleReportVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"
#include "BenchMain.h"

namespace {

using game::model::FightModelLocator;
using game::module::fight::Fight;
using game::vo::battle::BattleReportVO;

// The bundled reply's text with its echoed parameters filled in.
std::string bundledText() {
    std::string text = testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/battle/show.json");
    for (auto [from, to] : {std::pair{"${nickname}", "Captain"}, std::pair{"${header}", "head_1"}})
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from)) text.replace(at, std::string(from).size(), to);
    return text;
}

// The bundled reply with its rounds played twice: the copies numbered after the last round.
std::string doubledText() {
    rt::Value reply = rt::JSON::parse(rt::String::fromUtf8(bundledText()));
    auto battle = rt::getProperty(reply, u"battle").as<rt::DynObject>();
    auto rounds = battle->get(u"battles").as<rt::Array>();
    const auto once = rounds->items();
    double last = 0;
    for (const rt::Value& r : once) last = std::max(last, rt::toNumber(rt::getProperty(r, u"round")));
    for (const rt::Value& r : once) {
        rt::Value copy = rt::JSON::parse(rt::JSON::stringify(r));
        copy.as<rt::DynObject>()->set(u"round", rt::Value(last + rt::toNumber(rt::getProperty(r, u"round"))));
        rounds->push(copy);
    }
    return rt::JSON::stringify(reply).toUtf8();
}

const std::string& bundled() {
    static const std::string t = bundledText();
    return t;
}
const std::string& doubled() {
    static const std::string t = doubledText();
    return t;
}

rt::Ref<BattleReportVO> read(const std::string& text) {
    return BattleReportVO::getInstanceByObject(rt::getProperty(rt::JSON::parse(std::string_view(text)), u"battle"), true);
}

// The battle screen as the UI fixture builds it, outside a test: the bundled layouts, texts and
// battle libraries, the screen in the scene layer, effects off.
class PlaybackClient : public UiFixture {
public:
    PlaybackClient() {
        SetUp();
        web();
        loadContentStyles();
        defineContentLibrary("assets/swf/UI.swf", "UI");
        defineStartUpLibraries();
        pugi::xml_document language;
        language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str());
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        using game::common::Constants;
        for (auto [slot, file] : {std::pair{&Constants::UIC_GAME_UI(), "GameUI.xml"}, {&Constants::UIC_FIGHT(), "Fight.xml"},
                                  {&Constants::UIC_MAIN_HARBOR(), "MainHarbor.xml"}})
            *slot = rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs" / file));
        for (const char* lib :
             {"assets/swf/FightView.swf", "assets/language/en/swf/FightLanguage.swf", "assets/img/fight/effect/Shipdeath.swf",
              "assets/img/fight/effect/Ball.swf", "assets/img/fight/effect/Baoji.swf", "assets/img/fight/effect/Battlebombard.swf",
              "assets/img/fight/effect/Battleisbombard.swf", "assets/img/fight/effect/Battleisspray.swf",
              "assets/img/fight/effect/Skill.swf", "assets/img/fight/effect/Supply.swf", "assets/img/fight/state/Full.swf",
              "assets/img/fight/state/Fire.swf", "assets/img/fight/state/Leak.swf", "assets/img/ships/M_0001.swf",
              "assets/img/ships/S_0001.swf", "assets/img/ships/M_0002.swf", "assets/img/ships/M_0007.swf",
              "assets/img/bg/Sea1.swf", "assets/img/bg/Floor1.swf"})
            defineContentLibrary(lib, lib);
        auto res = testsupport::JsonResource::install();
        res->json[u"ShipsStaticData"] = rt::JSON::parse(
            rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "static/ships.json")));
        res->json[u"PartnersStaticData"] = rt::JSON::parse(u"[]");
        FightModelLocator::getInstance()->setFightSkillDict(Constants::UIC_FIGHT()->child(u"skills")->at(0));
        FightModelLocator::getInstance()->isCloseEffect(true);
        fight = Fight::instance();
        ui->sceneLayer->addChild(fight);
        fight->show();
        advance(1000);
    }
    ~PlaybackClient() override {
        if (fight && fight->parent()) fight->parent()->removeChild(fight);
        fight = nullptr;
        TearDown();
    }
    // Plays a report to its finish panel; false when it did not get there in ten minutes of play.
    bool play(const rt::Ref<BattleReportVO>& report) {
        fight->clear();
        fight->setReport(rt::Value(report));
        const double start = now();
        while (!fight->finish()->visible() && now() - start < 600000) advance(1000);
        return fight->finish()->visible();
    }
    rt::Ref<Fight> fight;

private:
    void TestBody() override {}
};

void playback(benchmark::State& state, const std::string& text) {
    PlaybackClient client;
    // A first playback outside the figures: the screen's first drawing of each figure and clip.
    if (!client.play(read(text))) state.SkipWithError("the playback did not reach the finish");
    const std::size_t steps = FightModelLocator::getInstance()->getActionData(read(text))->length();
    for (auto _ : state) {
        auto report = read(text);
        if (!client.play(report)) {
            state.SkipWithError("the playback did not reach the finish");
            break;
        }
    }
    state.counters["steps"] = static_cast<double>(steps);
}

void PlayToTheFinish(benchmark::State& state) { playback(state, bundled()); }
BENCHMARK(PlayToTheFinish)->Unit(benchmark::kMicrosecond);

void PlayTwiceTheRoundsToTheFinish(benchmark::State& state) { playback(state, doubled()); }
BENCHMARK(PlayTwiceTheRoundsToTheFinish)->Unit(benchmark::kMicrosecond);

void BuildTheStepQueue(benchmark::State& state) {
    PlaybackClient client;  // the same model state as the playback
    std::size_t steps = 0;
    for (auto _ : state) {
        auto queue = FightModelLocator::getInstance()->getActionData(read(bundled()));
        steps = queue->length();
        benchmark::DoNotOptimize(queue);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BuildTheStepQueue)->Unit(benchmark::kMicrosecond);

// The three in turns within each iteration (thread CPU time of each side), so a load that moves
// during the run moves all of them alike; the ratios printed come from here.
double cpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}
struct Turns {
    double play = 0, twice = 0, queue = 0;
    std::int64_t runs = 0;
} turns;

void InTurns(benchmark::State& state) {
    PlaybackClient client;
    if (!client.play(read(bundled())) || !client.play(read(doubled()))) state.SkipWithError("no finish");
    turns = {};
    for (auto _ : state) {
        const double t0 = cpuUs();
        if (!client.play(read(bundled()))) state.SkipWithError("no finish");
        const double t1 = cpuUs();
        auto queue = FightModelLocator::getInstance()->getActionData(read(bundled()));
        benchmark::DoNotOptimize(queue);
        const double t2 = cpuUs();
        if (!client.play(read(doubled()))) state.SkipWithError("no finish");
        const double t3 = cpuUs();
        turns.play += t1 - t0;
        turns.queue += t2 - t1;
        turns.twice += t3 - t2;
        ++turns.runs;
    }
    if (turns.queue > 0) state.counters["play/queue"] = turns.play / turns.queue;
    if (turns.play > 0) state.counters["twice/play"] = turns.twice / turns.play;
}
BENCHMARK(InTurns)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    const auto figure = [&](const char* name) {
        auto it = reporter.perRunUs.find(name);
        return it == reporter.perRunUs.end() ? -1.0 : it->second;
    };
    std::printf("alone: played to the finish %.1f us, twice the rounds %.1f us, the step queue %.1f us\n",
                figure("PlayToTheFinish"), figure("PlayTwiceTheRoundsToTheFinish"), figure("BuildTheStepQueue"));
    if (turns.runs > 0 && turns.queue > 0 && turns.play > 0) {
        const double n = static_cast<double>(turns.runs);
        std::printf("in turns (%lld runs), effects off, each from the reply text: the bundled report played to the finish "
                    "%.1f us, its step queue alone %.1f us: %.2fx (bound 30x)\n",
                    static_cast<long long>(turns.runs), turns.play / n, turns.queue / n, turns.play / turns.queue);
        std::printf("twice the rounds played to the finish %.1f us: %.2fx the bundled report (bound 2.2x)\n",
                    turns.twice / n, turns.twice / turns.play);
    }
    benchsupport::endRun();
    return 0;
}
