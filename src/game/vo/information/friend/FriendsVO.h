#pragma once
// One server page of friends, 12 a page, with the server's leave to mail the whole guild and
// the list source in force. total sets pageNum to ceil(total / PAGE_NUM); a page without entries
// leaves dataList null.
#include <cstdint>

#include "game/vo/PageData.h"

namespace game::vo::information::friends {

class FriendSimpleVO;

class FriendsVO : public game::vo::PageData {
    RT_CLASS(FriendsVO, game::vo::PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 12;

    FriendsVO();

    bool is_allow_guild = false;
    rt::String source = rt::String::empty();
    std::int32_t total() const { return _total; }
    void total(std::int32_t value);

    void addFriend(const rt::Ref<FriendSimpleVO>& value);

    // A page parsed from a whole reply: "total", "current_page", the "friends" entries, and
    // "is_allow_guild" only when the reply holds it.
    static rt::Ref<FriendsVO> getInstanceByObject(const rt::Value& object);

private:
    std::int32_t _total = 0;
};

}  // namespace game::vo::information::friends
