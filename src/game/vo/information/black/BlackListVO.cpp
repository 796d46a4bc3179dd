/*
 * Parses a reply into one page of blocked players. The figures and search text are read first,
 * then the entries are added one by one through addBlack. The page count comes from the server's
 * total, not from the entries received: a total of 25 gives 3 pages though this page holds at most
 * a part of them.
 */
#include "game/vo/information/black/BlackListVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildPageRows.h"
#include "game/vo/information/friend/FriendSimpleVO.h"

namespace game::vo::information::black {

RT_DEFINE_CLASS(BlackListVO, "game.vo.information.black.BlackListVO") {
    // total is overloaded as getter and setter, and the casts choose which one goes where. Writes
    // through reflection thus also update pageNum.
    c.hiddenVar(u"_total", &BlackListVO::_total)
        .accessor(u"total", static_cast<std::int32_t (BlackListVO::*)() const>(&BlackListVO::total),
                  static_cast<void (BlackListVO::*)(std::int32_t)>(&BlackListVO::total))
        .var(u"search", &BlackListVO::search)
        .constructible();
}

BlackListVO::BlackListVO() = default;

void BlackListVO::total(std::int32_t value) {
    _total = value;
    pageNum(guild::pagerows::pageCount(_total, PAGE_NUM));
}

void BlackListVO::addBlack(const rt::Ref<friends::FriendSimpleVO>& value) {
    // Made on the first entry, so dataList stays null, not empty, until a player is added.
    if (!dataList()) dataList(rt::make<game::utils::HashMap>());
    dataList()->add(rt::Value(value));
}

rt::Ref<BlackListVO> BlackListVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<BlackListVO>(object);
    auto page = rt::make<BlackListVO>();
    page->total(guild::pagerows::figure(object, u"total"));
    page->currentPage(guild::pagerows::figure(object, u"current_page"));
    const rt::String search = guild::pagerows::text(object, u"search");
    // Keeps search from being null when the reply names no search text.
    page->search = search.isNull() ? rt::String::empty() : search;
    // A list value that is not a list is logged and adds nothing; entries that are not objects are left out.
    if (auto list = VOUtil::listMember(object, u"blacklist", u"BlackListVO"))
        for (const rt::Value& entry : list->items())
            if (entry.as<rt::DynObject>()) page->addBlack(friends::FriendSimpleVO::getInstanceByObject(entry));
    return page;
}

}  // namespace game::vo::information::black
