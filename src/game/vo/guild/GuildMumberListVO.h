#pragma once
// The member list: one page of the guild's members, 8 a page.
// total sets pageNum to the number of pages; an entry list without entries leaves dataList null.
#include <cstdint>

#include "game/vo/PageData.h"

namespace game::vo::guild {

class GuildMumberVO;

class GuildMumberListVO : public game::vo::PageData {
    RT_CLASS(GuildMumberListVO, game::vo::PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 8;

    GuildMumberListVO();


    std::int32_t total() const { return _total; }
    // Stores the total, then sets pageNum (announced) to ceil(total / PAGE_NUM).
    void total(std::int32_t value);
    // Appends one entry; the first creates dataList (announced once), later ones notify nobody.
    void addGuildMumber(const rt::Ref<GuildMumberVO>& value);

    // A page parsed from a whole reply: total, current_page and the "guild_members" entries.
    static rt::Ref<GuildMumberListVO> getInstanceByObject(const rt::Value& object);

private:
    std::int32_t _total = 0;
};

}  // namespace game::vo::guild
