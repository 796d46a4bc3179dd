// The guide's way search on the densest scene graph there can be (every one of the twelve scene
// ids one step from every other), against building the guide's tables from the bundled guide
// document, which the client does once at start: a search, run at every guide step, is to cost
// no more than one build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/common/Constants.h"
#include "game/module/guide/GuideManager.h"
#include "rt/String.h"
#include "rt/XML.h"
#include "support/TempDir.h"
#include "support/SourceDir.h"
#include "FigureReporter.h"

namespace {

using game::module::guide::GuideManager;

const std::vector<std::uint32_t> kScenes = {2, 3, 4, 5, 6, 10, 11, 13, 14, 15, 130, 131};

game::module::guide::GuidePathTable completeGraph() {
    rt::String text;
    for (std::uint32_t s : kScenes) {
        rt::String entry = rt::numberToString(s) + u"|";
        bool first = true;
        for (std::uint32_t n : kScenes)
            if (n != s) {
                entry += (first ? u"" : u",") + rt::numberToString(n);
                first = false;
            }
        text += (text.isEmpty() ? u"" : u"@@") + entry;
    }
    return game::module::guide::readGuidePaths(text);
}

void GuideWaySearch(benchmark::State& state) {
    const auto paths = completeGraph();
    const std::vector<std::uint32_t> targets = {131, 15};
    for (auto _ : state) benchmark::DoNotOptimize(game::module::guide::findGuideWay(paths, 2, targets));
}
BENCHMARK(GuideWaySearch)->Unit(benchmark::kMicrosecond);

void GuideTablesBuild(benchmark::State& state) {
    game::common::Constants::UIC_GUIDE() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Guide.xml"));
    const auto guide = GuideManager::getInstance();
    for (auto _ : state) guide->init();
}
BENCHMARK(GuideTablesBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::ratioMain(argc, argv, "GuideWaySearch", "a way search over the complete graph of 12 scenes",
                                   "GuideTablesBuild", "the guide tables from the bundled Guide.xml", 1);
}
