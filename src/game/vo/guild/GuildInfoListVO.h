#pragma once
// The guild list: one page of guilds, 8 a page.
// total sets pageNum to the number of pages; an entry list without entries leaves dataList null.
#include <cstdint>

#include "game/vo/PageData.h"

namespace game::vo::guild {

class GuildInfoVO;

class GuildInfoListVO : public game::vo::PageData {
    RT_CLASS(GuildInfoListVO, game::vo::PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 8;

    GuildInfoListVO();


    std::int32_t total() const { return _total; }
    // Stores the total, then sets pageNum (announced) to ceil(total / PAGE_NUM).
    void total(std::int32_t value);
    // Appends one entry; the first creates dataList (announced once), later ones notify nobody.
    void addGuildInfo(const rt::Ref<GuildInfoVO>& value);

    // A page parsed from a whole reply: total, current_page and the "guilds" entries.
    static rt::Ref<GuildInfoListVO> getInstanceByObject(const rt::Value& object);

private:
    std::int32_t _total = 0;
};

}  // namespace game::vo::guild
