/*
 * Parses a server reply into one page of friends and keeps the page count in step with the total.
 * The parser goes through the same total setter and addFriend that other callers use, so both
 * routes keep the same rules. It does not read source, which stays empty on a new page until the
 * caller sets it.
 */
#include "game/vo/information/friend/FriendsVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildPageRows.h"
#include "game/vo/information/friend/FriendSimpleVO.h"
#include "rt/DynObject.h"

namespace game::vo::information::friends {

RT_DEFINE_CLASS(FriendsVO, "game.vo.information.friend.FriendsVO") {
    c.var(u"is_allow_guild", &FriendsVO::is_allow_guild)
        .var(u"source", &FriendsVO::source)
        .hiddenVar(u"_total", &FriendsVO::_total)
        .accessor(u"total", static_cast<std::int32_t (FriendsVO::*)() const>(&FriendsVO::total),
                  static_cast<void (FriendsVO::*)(std::int32_t)>(&FriendsVO::total))
        .constructible();
}

FriendsVO::FriendsVO() = default;

// Writing _total directly would leave pageNum stale. At 12 a page, a total of 24 gives 2 pages and
// 25 gives 3.
void FriendsVO::total(std::int32_t value) {
    _total = value;
    pageNum(guild::pagerows::pageCount(_total, PAGE_NUM));
}

// Creates the map on first use, so code reading dataList must expect null on a page without
// friends.
void FriendsVO::addFriend(const rt::Ref<FriendSimpleVO>& value) {
    if (!dataList()) dataList(rt::make<game::utils::HashMap>());
    dataList()->add(rt::Value(value));
}

rt::Ref<FriendsVO> FriendsVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<FriendsVO>(object);
    auto page = rt::make<FriendsVO>();
    page->total(guild::pagerows::figure(object, u"total"));
    page->currentPage(guild::pagerows::figure(object, u"current_page"));
    // A list value that is not a list is logged and adds nothing; entries that are not objects are left out.
    if (auto list = VOUtil::listMember(object, u"friends", u"FriendsVO"))
        for (const rt::Value& entry : list->items())
            if (entry.as<rt::DynObject>()) page->addFriend(FriendSimpleVO::getInstanceByObject(entry));
    // The value is read as a condition: a sent 1 becomes true, a sent 0 or "" false.
    if (auto row = object.as<rt::DynObject>(); row && row->hasOwn(u"is_allow_guild"))
        page->is_allow_guild = rt::toBoolean(row->get(u"is_allow_guild"));
    return page;
}

}  // namespace game::vo::information::friends
