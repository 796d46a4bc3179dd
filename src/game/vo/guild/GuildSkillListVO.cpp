/*
 * Parses a guild-skill reply into one page record. user_id and the paging figures are read first,
 * then each object under "guild_skills" becomes a GuildSkillSimpleVO, which addSklill puts into
 * the page's map.
 */
#include "game/vo/guild/GuildSkillListVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/guild/GuildPageRows.h"
#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildSkillListVO, "game.vo.guild.GuildSkillListVO") {
    // The donation figures and coins are open to reflection as plain fields; getInstanceByObject
    // does not fill them, so a freshly parsed page has them at 0.
    c
        .var(u"coins", &GuildSkillListVO::coins)
        .var(u"daily_donate_limit", &GuildSkillListVO::daily_donate_limit)
        .var(u"current_donates", &GuildSkillListVO::current_donates)
        .var(u"daily_guild_donate_limit", &GuildSkillListVO::daily_guild_donate_limit)
        .var(u"current_guild_donates", &GuildSkillListVO::current_guild_donates)
        .var(u"user_id", &GuildSkillListVO::user_id)
        .hiddenVar(u"_total", &GuildSkillListVO::_total)
        .accessor(u"total", static_cast<std::int32_t (GuildSkillListVO::*)() const>(&GuildSkillListVO::total),
                  static_cast<void (GuildSkillListVO::*)(std::int32_t)>(&GuildSkillListVO::total))
        .constructible();
}

GuildSkillListVO::GuildSkillListVO() = default;

void GuildSkillListVO::total(std::int32_t value) {
    _total = value;
    // At 10 a page, 21 skills give (21 + 9) / 10 = 3 pages and 20 give 2.
    pageNum(pagerows::pageCount(_total, PAGE_NUM));
}

void GuildSkillListVO::addSklill(const rt::Ref<GuildSkillSimpleVO>& value) {
    if (!dataList()) dataList(rt::make<game::utils::HashMap>());
    dataList()->add(rt::Value(value));
}

rt::Ref<GuildSkillListVO> GuildSkillListVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<GuildSkillListVO>(object);
    auto page = rt::make<GuildSkillListVO>();
    page->user_id = pagerows::text(object, u"user_id");
    // Goes through the setter, since writing _total alone would leave pageNum at its old value.
    page->total(pagerows::figure(object, u"total"));
    page->currentPage(pagerows::figure(object, u"current_page"));
    // Entries that are not objects are passed over, so the page can hold fewer skills than the
    // list has entries.
    pagerows::eachEntry(object, u"guild_skills", [&](const rt::Value& entry) { page->addSklill(GuildSkillSimpleVO::getInstanceByObject(entry)); });
    return page;
}

}  // namespace game::vo::guild
