// The guild page parsers and the guild records: the input is a reply object's JSON text, read
// as the guild commands read it. Every page parses (or the document is refused): its page count
// is the total's ceil(total / page size), and its entry map is null or holds an entry.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/utils/IHashMap.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRequestListVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"

namespace {

template <class Page>
void checkPage(const rt::Value& object) {
    auto page = Page::getInstanceByObject(object);
    const std::int32_t total = page->total();
    const std::int32_t pages = total <= 0 ? 0 : static_cast<std::int32_t>((static_cast<std::int64_t>(total) + Page::PAGE_NUM - 1) / Page::PAGE_NUM);
    if (page->pageNum() != pages) std::abort();
    if (page->dataList() && page->dataList()->length() == 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::freshClient();
    fuzzsupport::refusalsAllowed([&] {
        const rt::Value object = rt::JSON::parse(fuzzsupport::bytes(data, size));
        checkPage<game::vo::guild::GuildInfoListVO>(object);
        checkPage<game::vo::guild::GuildRequestListVO>(object);
        (void)game::vo::guild::GuildInfoVO::getInstanceByObject(object)->secretaries_nickname();
        if (auto row = object.as<rt::DynObject>())
            (void)game::vo::guild::GuildRoleInfoVO::getInstanceByObject(row->get(u"role_guild"));
    });
    rt::Singletons::reset();
    return 0;
}
