// The static-data archive: a ZIP of JSON tables read and its start-up tables built, one step
// per turn of the loop, until it completes or reports its error.
#include "fuzz/FakeResource.h"
#include "fuzz/FuzzSupport.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/StaticData.h"
#include "rt/ByteArray.h"

using game::common::CommonNew;
using game::common::StaticData;

// The input is the raw bytes of the archive, with nothing taken off the front, so a real archive
// file can serve as a seed unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::EventLoop& loop = fuzzsupport::freshClient();
    auto fake = rt::make<fuzzsupport::FakeResource>();
    CommonNew::res() = fake;
    CommonNew::config() = game::common::Config::getInstance();
    CommonNew::service() = u"http://127.0.0.1/";
    CommonNew::configType() = u"zip";
    fuzzsupport::refusalsAllowed([&] {
        // The archive is put in the fake resource's cache before initStaticData runs, in place of
        // a download.
        fake->cache[StaticData::ALL_STATIC_DATA] = rt::make<game::utils::zip::ZipReader>(
            rt::ByteArray::fromBytes(std::string(fuzzsupport::bytes(data, size))));
        auto statics = StaticData::getInstance();
        bool ended = false;
        statics->addEventListener(StaticData::INIT_STATIC_DATA_COMPLETE, [&](rt::Event&) { ended = true; });
        statics->addEventListener(StaticData::INIT_STATIC_DATA_ERROR, [&](rt::Event&) { ended = true; });
        statics->initStaticData();
        // The 64 turns cap the wait: an input that has raised neither event by then still goes on
        // to the table reads below.
        for (int i = 0; i < 64 && !ended; ++i) loop.advance(0);
        // Each read has a guard of its own, so a refusal from the ships table does not keep the
        // tasks table from being read.
        fuzzsupport::refusalsAllowed([&] { (void)statics->shipsStaticData(); });
        fuzzsupport::refusalsAllowed([&] { (void)statics->tasksStaticData(); });
    });
    rt::Singletons::reset();
    return 0;
}
