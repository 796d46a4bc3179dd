// 1,000 lines added to a full chat container (99 lines) with the layout pass after each, beside
// building the same 1,000 lines alone; both figures and their ratio are printed (budget 2x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/common/Constants.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"
#include "FigureReporter.h"

namespace {

using game::module::gameUI::chatnew::ChatItem;
using game::module::gameUI::chatnew::ChatNew;

constexpr int kLines = 1000;

void setUp() {
    rt::Singletons::reset();
    assets::SymbolRegistry::install();
    testsupport::defineSymbols(R"([{"name": "eip{1..25,98,99}", "kind": "MovieClip", "bounds": [0, 0, 24, 24]}])");
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
        uR"(<GameUI><chatNew><chatItem nameDistance="2" inity="0" initHeight="4"><body siz="12" height="18" width="300"/>)"
        uR"(<config channelColor1="0xffffff" bodyDistance="3"/></chatItem></chatNew></GameUI>)");
}

const std::vector<rt::Value>& records() {
    static const std::vector<rt::Value> r = [] {
        std::vector<rt::Value> out;
        for (int i = 0; i < kLines; ++i) {
            auto m = rt::make<rt::DynObject>();
            m->set(u"channel", 1 + i % 3);
            m->set(u"body", rt::String::fromUtf8("0|line " + std::to_string(i) + " with a few words /:0" + std::to_string(1 + i % 9)));
            m->set(u"name", rt::String::fromUtf8("sailor" + std::to_string(i % 17)));
            m->set(u"sid", rt::String::fromUtf8(std::to_string(i % 17)));
            m->set(u"timeString", u" [12:00:00]");
            out.emplace_back(m);
        }
        return out;
    }();
    return r;
}

void BuildLinesAlone(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        for (const auto& r : records()) {
            auto line = rt::make<ChatItem>(r);
            benchmark::DoNotOptimize(line);
        }
    }
}
BENCHMARK(BuildLinesAlone)->Unit(benchmark::kMillisecond);

void AddLinesToAFullContainer(benchmark::State& state) {
    setUp();
    auto chat = ChatNew::getInstance();
    for (int i = 0; i < 99; ++i) chat->ShowMsg(records()[static_cast<std::size_t>(i)]);
    for (auto _ : state) {
        for (const auto& r : records()) chat->ShowMsg(r);
    }
    if (chat->msgContainer()->numChildren() != 99) state.SkipWithError("the container does not hold 99 lines");
}
BENCHMARK(AddLinesToAFullContainer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    const auto figures = reporter.both("AddLinesToAFullContainer", "BuildLinesAlone");
    if (figures)
        std::printf("%d lines: into a full container with the layout %.2f ms, built alone %.2f ms: %.2fx (budget 2x)\n",
                    kLines, figures->first, figures->second, figures->first / figures->second);
    benchmark::Shutdown();
    return 0;
}
