/*
 * Parses a guild-list reply into one page record. Each object in the reply's list becomes a
 * GuildInfoVO and goes into the page's map, while the total passes through its setter so that the
 * page count follows it.
 */
#include "game/vo/guild/GuildInfoListVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildPageRows.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildInfoListVO, "game.vo.guild.GuildInfoListVO") {
    // total names both a getter and a setter, so each cast picks the overload meant.
    c
        .hiddenVar(u"_total", &GuildInfoListVO::_total)
        .accessor(u"total", static_cast<std::int32_t (GuildInfoListVO::*)() const>(&GuildInfoListVO::total),
                  static_cast<void (GuildInfoListVO::*)(std::int32_t)>(&GuildInfoListVO::total))
        .constructible();
}

GuildInfoListVO::GuildInfoListVO() = default;

void GuildInfoListVO::total(std::int32_t value) {
    _total = value;
    // At 8 a page, 17 guilds give (17 + 7) / 8 = 3 pages and 16 give 2.
    pageNum(pagerows::pageCount(_total, PAGE_NUM));
}

void GuildInfoListVO::addGuildInfo(const rt::Ref<GuildInfoVO>& value) {
    if (!dataList()) dataList(rt::make<game::utils::HashMap>());
    dataList()->add(rt::Value(value));
}

rt::Ref<GuildInfoListVO> GuildInfoListVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<GuildInfoListVO>(object);
    auto page = rt::make<GuildInfoListVO>();
    page->total(pagerows::figure(object, u"total"));
    page->currentPage(pagerows::figure(object, u"current_page"));
    pagerows::eachEntry(object, u"guilds", [&](const rt::Value& entry) { page->addGuildInfo(GuildInfoVO::getInstanceByObject(entry)); });
    return page;
}

}  // namespace game::vo::guild
