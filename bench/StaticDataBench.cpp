// Loading and pre-parsing a static data archive of a few MB (made here; entries stored): the archive opened,
// the item source decoded and the app build's start-up tables built, as initStaticData does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/zip/ZipReader.h"
#include "game/utils/zip/ZipTestWriter.h"
#include "rt/ByteArray.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "StaticDataStandIns.h"
#include "BenchMain.h"

namespace {

using rt::Ref;
using rt::String;
using rt::Value;

using benchsupport::ArchiveResource;
using benchsupport::PlainConfig;

// extra is pasted into each row as it stands, so it must be empty or begin with a comma, as
// ,"rare":3 does. Ids run from 1 to n, and n = 0 gives an empty list.
std::string rows(int n, const std::string& idName, const std::string& extra) {
    std::string s = "[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) s += ",";
        s += "{\"" + idName + "\":" + std::to_string(i) + ",\"name\":\"row " + std::to_string(i) +
             "\",\"introduction\":\"a longer text that stands for the descriptions of the real tables\"" + extra +
             "}";
    }
    return s + "]";
}

const std::string& archive() {
    static const std::string bytes = [] {
        std::string story = "[";
        // 300 stories of 8 forts with 4 targets make 9,600 target rows. Fort ids are i * 100 + f,
        // so story 2 has 201 to 208 and no fort id is used twice; the target ids 1 to 4 come again
        // in each fort.
        for (int i = 1; i <= 300; ++i) {
            if (i > 1) story += ",";
            story += "{\"story_id\":" + std::to_string(i) + ",\"forts\":[";
            for (int f = 1; f <= 8; ++f) {
                if (f > 1) story += ",";
                story += "{\"fort_id\":" + std::to_string(i * 100 + f) + ",\"targets\":" +
                         rows(4, "target_id", "") + "}";
            }
            story += "]}";
        }
        story += "]";
        // The three item lists share the ids 1 to 4000.
        std::string items = "{\"chests\":" + rows(4000, "item_id", ",\"rare\":3") +
                            ",\"props\":" + rows(4000, "item_id", ",\"series\":2,\"direct_use\":1") +
                            ",\"equipments\":" + rows(4000, "item_id", ",\"role_item_id\":\"\"") + "}";
        std::vector<ziptest::Entry> entries = {
            {"items.gz", items, 0, ""},
            {"harbors.gz", rows(500, "harbor_id", ""), 0, ""},
            {"peerages.gz", rows(50, "level", ""), 0, ""},
            {"profession.gz", rows(50, "prof_id", ""), 0, ""},
            {"ships.gz", rows(3000, "ship_id", ",\"role_ship_id\":\"\""), 0, ""},
            {"targets.gz", rows(1000, "id", ""), 0, ""},
            {"tasks.gz", rows(4000, "task_id", ""), 0, ""},
            {"dicts.gz", "[{\"value\":\"a\"},{\"value\":\"b\"}]", 0, ""},
            {"skills.gz", rows(1500, "skill_id", ""), 0, ""},
            {"story.gz", story, 0, ""},
            {"storyshows.gz", rows(3000, "m_id", ""), 0, ""},
        };
        return ziptest::zipBytes(entries);
    }();
    return bytes;
}

void BM_LoadAndPreParseArchive(benchmark::State& state) {
    game::utils::Log::setVerbose(false);
    // Fetched before the loop so that making the archive is not timed.
    const std::string& bytes = archive();
    for (auto _ : state) {
        state.PauseTiming();
        // Each run starts afresh: the reset comes first, then the loop, resource and configuration
        // are put in place for a new StaticData. Without it, tables built by the run before could
        // be found ready.
        rt::Singletons::reset();
        auto& loop = rt::EventLoop::installManual();
        game::utils::Log::setVerbose(false);
        auto res = rt::make<ArchiveResource>();
        game::common::CommonNew::res() = res;
        game::common::CommonNew::config() = rt::make<PlainConfig>();
        game::common::AppConfig::isApp() = true;
        auto data = game::common::StaticData::getInstance();
        bool done = false;
        // The listener must be there before initStaticData() starts, or the end of the parse could
        // be missed.
        data->addEventListener(game::common::StaticData::INIT_STATIC_DATA_COMPLETE, [&](rt::Event&) { done = true; });
        state.ResumeTiming();

        // Opening the archive is part of the timed work. The reader has to be in place before the
        // parse asks the resource for it.
        res->zip = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(bytes));
        data->initStaticData();
        // The loop is manual and is moved on only here; done is read after it has run what is due
        // at once.
        loop.advance(0);
        if (!done) state.SkipWithError("the parse did not complete");
        benchmark::DoNotOptimize(data->storyTargetStaticData()->length());
    }
    state.counters["archive_bytes"] = static_cast<double>(bytes.size());
    // Throughput counts the archive's bytes once per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

}  // namespace

BENCHMARK(BM_LoadAndPreParseArchive)->Unit(benchmark::kMillisecond);
NAVAL_BENCHMARK_MAIN()
