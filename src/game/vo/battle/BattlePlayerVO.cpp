/*
 * Parses the player of a battle side in two separate ways. read, called directly or through
 * getInstanceByObject, fills the texts, the formation map and the partner list, while
 * getInstanceByObject2 fills only the title and the role map. What one parser does not fill stays
 * at its default, so roles is null after the first and formation is null after the second.
 */
#include "game/vo/battle/BattlePlayerVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleKeyPath.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::battle {

RT_DEFINE_CLASS(BattlePlayerVO, "game.vo.battle.BattlePlayerVO") {
    c.var(u"nickname", &BattlePlayerVO::nickname)
        .var(u"header", &BattlePlayerVO::header)
        .var(u"peerage", &BattlePlayerVO::peerage)
        .var(u"portrait", &BattlePlayerVO::portrait)
        .var(u"title", &BattlePlayerVO::title)
        .var(u"formation", &BattlePlayerVO::formation)
        .var(u"partnersDataList", &BattlePlayerVO::partnersDataList)
        .var(u"roles", &BattlePlayerVO::roles)
        .constructible();
}

BattlePlayerVO::BattlePlayerVO() : partnersDataList(rt::make<rt::Array>()) {}

rt::Ref<BattlePlayerVO> BattlePlayerVO::getInstanceByObject(const rt::Value& object) { return read(object, BattleKeyPath()); }

rt::Ref<BattlePlayerVO> BattlePlayerVO::read(const rt::Value& object, const BattleKeyPath& path) {
    VOUtil::readByHand<BattlePlayerVO>(object);
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, path);
    auto vo = rt::make<BattlePlayerVO>();
    vo->nickname = P::text(o, u"nickname");
    vo->header = P::text(o, u"header");
    vo->peerage = P::text(o, u"peerage");
    vo->portrait = P::text(o, u"portrait");
    vo->title = P::text(o, u"title");
    if (const rt::Value* formation = P::peek(o, u"formation")) {
        // The type is checked here because the map builder takes no key path; failing through
        // path.key puts the formation key into the error.
        if (!formation->is<rt::Array>()) path.key(u"formation").fail(u"not a list");
        vo->formation = utils::HashMap::getHashMapWithArray<shipyard::ShipSimpleVO>(*formation);
    }
    // Since list insists on a list, the key is tested first: without it partnersDataList stays the
    // empty array made by the constructor.
    if (P::has(o, u"partners")) {
        P::list(o, u"partners", path, *vo->partnersDataList, [](const rt::Value& element, const P&) -> rt::Value {
            if (element.isNumber() && element.asNumber() != 0) {
                rt::Value entry = common::StaticData::getInstance()->partnersStaticData()->getValueByKey(element);
                // Undefined becomes null rather than being dropped, so the list keeps one entry
                // for each element: if the second of three ids is unknown, the third partner still
                // stands at index 2.
                return entry.isUndefined() ? rt::Value(rt::null) : entry;
            }
            // An entry without data is no partner: a null entry, as an id the table does not hold.
            if (element.isNullish()) return rt::Value(rt::null);
            return rt::Value(partners::PartnerSimpleVO::getInstanceByObject(element));
        });
    }
    return vo;
}

rt::Ref<BattlePlayerVO> BattlePlayerVO::getInstanceByObject2(const rt::Value& object) {
    using P = BattleKeyPath;
    const rt::DynObject& o = P::object(object, BattleKeyPath());
    auto vo = rt::make<BattlePlayerVO>();
    if (P::has(o, u"title")) vo->title = P::text(o, u"title");
    if (const rt::Value* roles = P::peek(o, u"roles")) {
        // A value of another type is skipped without an error, unlike formation in read, and roles
        // stays null. An empty list still gives an empty map, so null and empty mean different
        // things.
        if (auto list = roles->as<rt::Array>()) {
            vo->roles = rt::make<utils::HashMap>();
            for (const rt::Value& role : list->items()) vo->roles->add(rt::Value(main::RoleVO::getInstanceByObject(role)));
        }
    }
    return vo;
}

}  // namespace game::vo::battle
