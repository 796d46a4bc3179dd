#pragma once
// One server page of blacklisted players, 12 a page, with the search text it was fetched with.
// total sets pageNum to ceil(total / PAGE_NUM); a page without entries leaves dataList null.
#include <cstdint>

#include "game/vo/Forward.h"
#include "game/vo/PageData.h"

namespace game::vo::information::black {

class BlackListVO : public game::vo::PageData {
    RT_CLASS(BlackListVO, game::vo::PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 12;

    BlackListVO();

    std::int32_t total() const { return _total; }
    void total(std::int32_t value);
    rt::String search = rt::String::empty();

    void addBlack(const rt::Ref<friends::FriendSimpleVO>& value);

    // A page parsed from a whole reply: "total", "current_page", "search" and the "blacklist"
    // entries.
    static rt::Ref<BlackListVO> getInstanceByObject(const rt::Value& object);

private:
    std::int32_t _total = 0;
};

}  // namespace game::vo::information::black
