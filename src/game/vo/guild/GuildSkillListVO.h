#pragma once
// The guild skills, 10 a page, with the player's and the guild's donation allowances of the
// day (plain fields).
// total sets pageNum to the number of pages; an entry list without entries leaves dataList null.
#include <cstdint>

#include "game/vo/PageData.h"

namespace game::vo::guild {

class GuildSkillSimpleVO;

class GuildSkillListVO : public game::vo::PageData {
    RT_CLASS(GuildSkillListVO, game::vo::PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 10;

    GuildSkillListVO();

    std::uint32_t coins = 0;
    std::uint32_t daily_donate_limit = 0;
    std::uint32_t current_donates = 0;
    double daily_guild_donate_limit = 0;
    double current_guild_donates = 0;
    rt::String user_id = rt::String::empty();

    std::int32_t total() const { return _total; }
    // Stores the total, then sets pageNum (announced) to ceil(total / PAGE_NUM).
    void total(std::int32_t value);
    // Appends one entry; the first creates dataList (announced once), later ones notify nobody.
    void addSklill(const rt::Ref<GuildSkillSimpleVO>& value);

    // A page parsed from a whole reply: total, current_page and the "guild_skills" entries.
    static rt::Ref<GuildSkillListVO> getInstanceByObject(const rt::Value& object);

private:
    std::int32_t _total = 0;
};

}  // namespace game::vo::guild
