#pragma once
// The join applicants: one page, 9 a page; user_id is the reply's own "user_id".
// total sets pageNum to the number of pages; an entry list without entries leaves dataList null.
#include <cstdint>

#include "game/vo/PageData.h"

namespace game::vo::guild {

class GuildRequestSimpleVO;

class GuildRequestListVO : public game::vo::PageData {
    RT_CLASS(GuildRequestListVO, game::vo::PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 9;

    GuildRequestListVO();

    rt::String user_id = rt::String::empty();

    std::int32_t total() const { return _total; }
    // Stores the total, then sets pageNum (announced) to ceil(total / PAGE_NUM).
    void total(std::int32_t value);
    // Appends one entry; the first creates dataList (announced once), later ones notify nobody.
    void addRequest(const rt::Ref<GuildRequestSimpleVO>& value);

    // A page parsed from a whole reply: total, current_page and the "guild_applicants" entries.
    static rt::Ref<GuildRequestListVO> getInstanceByObject(const rt::Value& object);

private:
    std::int32_t _total = 0;
};

}  // namespace game::vo::guild
