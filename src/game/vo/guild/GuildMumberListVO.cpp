/*
 * Parses a member-list reply into one page record. The figures are read first, then each object
 * under "guild_members" becomes a GuildMumberVO and is added to the page's map.
 */
#include "game/vo/guild/GuildMumberListVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildMumberVO.h"
#include "game/vo/guild/GuildPageRows.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildMumberListVO, "game.vo.guild.GuildMumberListVO") {
    c
        .hiddenVar(u"_total", &GuildMumberListVO::_total)
        .accessor(u"total", static_cast<std::int32_t (GuildMumberListVO::*)() const>(&GuildMumberListVO::total),
                  static_cast<void (GuildMumberListVO::*)(std::int32_t)>(&GuildMumberListVO::total))
        .constructible();
}

GuildMumberListVO::GuildMumberListVO() = default;

void GuildMumberListVO::total(std::int32_t value) {
    _total = value;
    // At 8 a page, 8 members give (8 + 7) / 8 = 1 page and 9 give 2; a total of 0 or less gives 0.
    pageNum(pagerows::pageCount(_total, PAGE_NUM));
}

void GuildMumberListVO::addGuildMumber(const rt::Ref<GuildMumberVO>& value) {
    if (!dataList()) dataList(rt::make<game::utils::HashMap>());
    dataList()->add(rt::Value(value));
}

rt::Ref<GuildMumberListVO> GuildMumberListVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<GuildMumberListVO>(object);
    auto page = rt::make<GuildMumberListVO>();
    page->total(pagerows::figure(object, u"total"));
    page->currentPage(pagerows::figure(object, u"current_page"));
    // Capturing page by reference is sound because eachEntry calls the lambda only while it runs
    // and does not keep it.
    pagerows::eachEntry(object, u"guild_members", [&](const rt::Value& entry) { page->addGuildMumber(GuildMumberVO::getInstanceByObject(entry)); });
    return page;
}

}  // namespace game::vo::guild
