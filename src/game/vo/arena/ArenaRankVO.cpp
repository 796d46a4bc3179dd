/*
 * Copies a ladder entry by name from a reply object and puts off making its chest item until
 * chest() is first called. That call depends on chest_id and chest_intro, so both must be filled
 * before it.
 */
#include "game/vo/arena/ArenaRankVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/vo/VOUtil.h"
#include "game/vo/item/ItemChestVO.h"

namespace game::vo::arena {

RT_DEFINE_CLASS(ArenaRankVO, "game.vo.arena.ArenaRankVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"level", &ArenaRankVO::level)
        .var(u"force", &ArenaRankVO::force)
        .var(u"is_allow_fight", &ArenaRankVO::is_allow_fight)
        .var(u"chest_id", &ArenaRankVO::chest_id)
        .var(u"chest_time_remaining", &ArenaRankVO::chest_time_remaining)
        .var(u"chest_protect_time_remaining", &ArenaRankVO::chest_protect_time_remaining)
        .var(u"user_id", &ArenaRankVO::user_id)
        .var(u"nickname", &ArenaRankVO::nickname)
        .var(u"header", &ArenaRankVO::header)
        .var(u"rank", &ArenaRankVO::rank)
        .var(u"chest_reward", &ArenaRankVO::chest_reward)
        .var(u"chest_intro", &ArenaRankVO::chest_intro)
        .getter(u"hashMapKey", &ArenaRankVO::hashMapKey)
        .constructible();
}

ArenaRankVO::ArenaRankVO() = default;

rt::Ref<item::ItemChestVO> ArenaRankVO::chest() {
    // This test comes before the kept item, so an entry whose chest_id is set to 0 later gives
    // null again. A change from one non-zero id to another does not rebuild the item.
    if (chest_id == 0) return nullptr;
    if (!_itemChestVO) {
        auto c = rt::make<item::ItemChestVO>();
        c->item_id = chest_id;
        c->introduction = chest_intro;
        // A chest the item table lacks (or no table read yet) keeps rarity 0.
        try {
            // Only the rarity is taken from the static chest; the introduction goes on the entry's
            // own item, which leaves the shared static one unchanged.
            if (const auto s = rt::as<item::ItemChestVO>(
                    common::StaticData::getInstance()->getItemData(item::ItemBasicVO::CHESTS, rt::Value(chest_id))))
                c->rare = s->rare;
        } catch (const std::exception&) {
        }
        _itemChestVO = c;
    }
    return _itemChestVO;
}

rt::Ref<ArenaRankVO> ArenaRankVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ArenaRankVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::arena
