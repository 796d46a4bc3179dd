/*
 * Builds wanted-list entries from reply rows, merging each with the static entry of the same rank
 * and reducing its reward block to one line of text. getInstanceByObject passes a new entry to
 * upDataInstanceByObject, which settles rank and title first, then role and rewards if the row has
 * them, and last the attack flag. rewardText supplies the line from a single reward change, with
 * the titles of miracles and items taken from the static data.
 */
#include "game/vo/corsair/CorsairSingleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::corsair {

RT_DEFINE_CLASS(CorsairSingleVO, "game.vo.corsair.CorsairSingleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"rank", &CorsairSingleVO::rank)
        .var(u"is_allow_attack", &CorsairSingleVO::is_allow_attack)
        .var(u"title", &CorsairSingleVO::title)
        .var(u"rewards_intro", &CorsairSingleVO::rewards_intro)
        .var(u"rewards", &CorsairSingleVO::rewards)
        .var(u"role", &CorsairSingleVO::role)
        .getter(u"hashMapKey", &CorsairSingleVO::hashMapKey)
        .constructible();
}

rt::Value CorsairSingleVO::hashMapKey() const {
    return rt::Value(rank);
}

rt::Ref<CorsairSingleVO> CorsairSingleVO::getInstanceByObject(const rt::Value& object) {
    return upDataInstanceByObject(object, rt::make<CorsairSingleVO>());
}

rt::String CorsairSingleVO::rewardText(const rt::Value& change) {
    using common::ResourceResultVO;
    using item::ItemBasicVO;
    const auto r = ResourceResultVO::getInstanceByObject(change);
    if (!r) return u"";
    const rt::String& type = r->type;
    auto data = game::common::StaticData::getInstance();
    // The kinds are tried in turn: miracle, resources, items. An unknown id and an unknown type
    // both end in empty text, which upDataInstanceByObject takes as a sign to try the next change.
    if (type == ResourceResultVO::MIRACLE) {
        const auto miracle =
            data->miraclesStaticData()->getValueByKey(rt::Value(r->id)).as<information::finding::FindingSimpleVO>();
        return miracle ? miracle->title : rt::String(u"");
    }
    // A resource puts the amount before the title, the reverse of an item, and writes out an
    // amount of 1 as well.
    for (const char16_t* resource : {ResourceResultVO::SAILOR, ResourceResultVO::SUPPLY, ResourceResultVO::GOLD,
                                     ResourceResultVO::COINS, ResourceResultVO::MILITARY, ResourceResultVO::REPUTATION})
        if (type == resource) return utils::GameFormat::getMyriadNumber2(r->amount) + r->title;
    struct Kind {
        const char16_t* type;
        const char16_t* category;
    };
    // Maps the type word of a reward to the category under which getItemData finds its id. A new
    // item kind needs a row here, or its text stays empty.
    static constexpr Kind kinds[] = {{u"CHEST", ItemBasicVO::CHESTS},       {u"EQUIPMENT", ItemBasicVO::EQUIPMENTS},
                                     {u"FRAGMENT", ItemBasicVO::FRAGMENTS}, {u"MAP", ItemBasicVO::MAPS},
                                     {u"PROPS", ItemBasicVO::PROPS},        {u"DESIGN", ItemBasicVO::DESIGNS},
                                     {u"STUFF", ItemBasicVO::STUFFS},       {u"BLESSING", ItemBasicVO::BLESSING}};
    for (const Kind& kind : kinds) {
        if (type != kind.type) continue;
        const auto item = rt::as<ItemBasicVO>(data->getItemData(kind.category, rt::Value(r->id)));
        if (!item) return u"";
        // An amount of 3 of an item titled "Rope" gives "Ropex3"; an amount of 1 gives "Rope"
        // alone.
        return r->amount > 1 ? item->title + u"x" + rt::numberToString(r->amount) : item->title;
    }
    return u"";
}

rt::Ref<CorsairSingleVO> CorsairSingleVO::upDataInstanceByObject(const rt::Value& object, const rt::Ref<CorsairSingleVO>& vo) {
    VOUtil::readByHand<CorsairSingleVO>(object);
    const auto row = object.as<rt::DynObject>();
    // A given vo is filled in place, so its role and rewards keep their earlier values when the
    // row lacks those keys; a null vo is replaced by a new entry.
    auto entry = vo ? vo : rt::make<CorsairSingleVO>();
    const rt::Value rankValue = VOUtil::member(object, u"rank");
    const auto& statics = game::common::StaticData::getInstance();
    const auto known =
        statics->entryOf(statics->corsairsStaticData(), rt::Value(rt::toUint32(rankValue))).as<CorsairSingleVO>();
    // The static rank and title win over the reply's. If entry is itself the table's object there
    // is nothing to copy from, and the row fills it instead.
    if (known && known != entry) {
        entry->rank = known->rank;
        entry->title = known->title;
    } else {
        entry->rank = rt::toUint32(rankValue);
        const rt::Value title = VOUtil::member(object, u"title");
        // A missing title becomes a null string, which keeps it apart from an empty title that was
        // sent.
        entry->title = title.isNullish() ? rt::String::null() : rt::toString(title);
    }
    if (row && row->hasOwn(u"role")) entry->role = main::RoleVO::getInstanceByObject(row->get(u"role"));
    if (row && row->hasOwn(u"rewards")) {
        entry->rewards = row->get(u"rewards");
        // Cleared before the search, so an updated entry does not keep the line of its former
        // rewards when no change has a text.
        entry->rewards_intro = u"";
        if (const auto changes = VOUtil::member(entry->rewards, u"changes").as<rt::Array>()) {
            // Changes with the texts "", "Ropex3" and "Chart" give "Ropex3": the empty one is
            // passed over and the loop stops at the first hit.
            for (const rt::Value& change : changes->items()) {
                rt::String text = rewardText(change);
                if (!text.isEmpty()) {
                    entry->rewards_intro = text;
                    break;
                }
            }
        }
    }
    // Unlike role and rewards this is written on every call, so an earlier flag does not outlive
    // an update.
    entry->is_allow_attack = rt::toBoolean(VOUtil::member(object, u"is_allow_attack"));
    return entry;
}

}  // namespace game::vo::corsair
