// A fort list reply of 1,000, 10,000 and 100,000 rows on the shown story scene (the story tests'
// map of three forts, the rows over those forts again and again, each with two targets): the
// text decoded, the list set, which shows the forts, and one frame. Printed per size: the time
// and the peak resident size above the size before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BenchMain.h"
#include "PeakMemory.h"
#include "game/module/story/StoryFixture.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"

namespace storytest {
RT_DEFINE_CLASS(PictureResource, "tests.story.PictureResource") {}  // the fixture's, defined by its tests
}  // namespace storytest

namespace {

class StoryClient : public storytest::StoryFixture {
public:
    StoryClient() { SetUp(); }
    ~StoryClient() override { TearDown(); }
    void TestBody() override {}
    using StoryFixture::advance;
    using StoryFixture::shown;
};

std::string fortsReply(int n) {
    std::string text = "[";
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ',';
        const int fort = 11 + i % 3;
        const int first = fort == 11 ? 101 : fort == 12 ? 103 : 105;
        text += R"({"fort_id":)" + std::to_string(fort) + R"(,"victory":)" + (i % 2 ? "true" : "false") +
                R"(,"targets":[{"target_id":)" + std::to_string(first) + R"(,"is_allow_fight":true,"win_times":)" +
                std::to_string(i % 4) + R"(},{"target_id":)" + std::to_string(first + 1) +
                R"(,"is_allow_fight":true,"win_times":0}]})";
    }
    return text + "]";
}

void FortsReply(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    StoryClient client;
    auto scene = client.shown();
    scene->storyID(1);
    const auto& story = game::model::StoryModelLocator::getInstance()->story;
    const std::string text = fortsReply(n);
    double peakMiB = 0;
    for (auto _ : state) {
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               story->storyFortsList(story->getFortsList(rt::JSON::parse(std::string_view(text)), 1));
                               client.advance(17);
                           }));
    }
    state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(FortsReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

NAVAL_BENCHMARK_MAIN()
