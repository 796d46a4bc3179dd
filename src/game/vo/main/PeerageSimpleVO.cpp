/*
 * Describes one peerage and resolves the ids it stores into static records. Rows are copied in by
 * member name, while the chest and the required story are looked up on each call and not kept, so
 * changing an id takes effect at the next call.
 */
#include "game/vo/main/PeerageSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/vo/VOUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/main/StaticTables.h"

namespace game::vo::main {

RT_DEFINE_CLASS(PeerageSimpleVO, "game.vo.main.PeerageSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"level", &PeerageSimpleVO::level)
        .var(u"require_military", &PeerageSimpleVO::require_military)
        .var(u"chest_id", &PeerageSimpleVO::chest_id)
        .var(u"max_ships", &PeerageSimpleVO::max_ships)
        .var(u"max_partners", &PeerageSimpleVO::max_partners)
        .var(u"max_level", &PeerageSimpleVO::max_level)
        .var(u"max_stories", &PeerageSimpleVO::max_stories)
        .var(u"require_story_id", &PeerageSimpleVO::require_story_id)
        .var(u"max_traderoute", &PeerageSimpleVO::max_traderoute)
        .var(u"title", &PeerageSimpleVO::title)
        .var(u"introduction", &PeerageSimpleVO::introduction)
        .getter(u"hashMapKey", &PeerageSimpleVO::hashMapKey)
        .constructible();
}

// The item is fetched under the chest category and then cast, so a result of another type comes
// out as null.
rt::Ref<item::ItemChestVO> PeerageSimpleVO::chest() const {
    return rt::as<item::ItemChestVO>(
        common::StaticData::getInstance()->getItemData(item::ItemBasicVO::CHESTS, rt::Value(chest_id)));
}

rt::Value PeerageSimpleVO::requireStory() const {
    return StaticTables::row(u"storyStaticData", rt::Value(require_story_id));
}

// The level serves as the key, so two peerages of the same level share one key.
rt::Value PeerageSimpleVO::hashMapKey() const {
    return rt::Value(level);
}

rt::Ref<PeerageSimpleVO> PeerageSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<PeerageSimpleVO>();
    // The copy goes by name, so the members have to keep the names used in the source rows.
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::main
