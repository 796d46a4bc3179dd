/*
 * Parses a reply with join applicants into one page record. user_id and the paging figures come
 * from the reply itself, and each object under "guild_applicants" becomes a GuildRequestSimpleVO
 * in the page's map.
 */
#include "game/vo/guild/GuildRequestListVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildRequestSimpleVO.h"
#include "game/vo/guild/GuildPageRows.h"
#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildRequestListVO, "game.vo.guild.GuildRequestListVO") {
    c
        .var(u"user_id", &GuildRequestListVO::user_id)
        .hiddenVar(u"_total", &GuildRequestListVO::_total)
        .accessor(u"total", static_cast<std::int32_t (GuildRequestListVO::*)() const>(&GuildRequestListVO::total),
                  static_cast<void (GuildRequestListVO::*)(std::int32_t)>(&GuildRequestListVO::total))
        .constructible();
}

GuildRequestListVO::GuildRequestListVO() = default;

void GuildRequestListVO::total(std::int32_t value) {
    _total = value;
    // At 9 a page, 10 applicants give (10 + 8) / 9 = 2 pages, and 18 also give 2.
    pageNum(pagerows::pageCount(_total, PAGE_NUM));
}

void GuildRequestListVO::addRequest(const rt::Ref<GuildRequestSimpleVO>& value) {
    // The map is made on demand, so a null dataList means that no applicant has been added.
    if (!dataList()) dataList(rt::make<game::utils::HashMap>());
    dataList()->add(rt::Value(value));
}

rt::Ref<GuildRequestListVO> GuildRequestListVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<GuildRequestListVO>(object);
    auto page = rt::make<GuildRequestListVO>();
    page->user_id = pagerows::text(object, u"user_id");
    page->total(pagerows::figure(object, u"total"));
    // A figure sent as text is accepted too: "3" reads as 3. A missing one reads as 0.
    page->currentPage(pagerows::figure(object, u"current_page"));
    pagerows::eachEntry(object, u"guild_applicants", [&](const rt::Value& entry) { page->addRequest(GuildRequestSimpleVO::getInstanceByObject(entry)); });
    return page;
}

}  // namespace game::vo::guild
