/*
 * Builds a group of spirit cards from a row. The static group of the same id supplies spirit and a
 * default card map; a row with its own cards key then replaces that map with one resolved from the
 * static card table.
 */
#include "game/vo/shipyard/SpiritGroupVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(SpiritGroupVO, "game.vo.shipyard.SpiritGroupVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &SpiritGroupVO::id)
        .var(u"spirit", &SpiritGroupVO::spirit)
        .var(u"cards", &SpiritGroupVO::cards)
        .getter(u"hashMapKey", &SpiritGroupVO::hashMapKey)
        .constructible();
}

SpiritGroupVO::SpiritGroupVO() = default;

rt::Value SpiritGroupVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<SpiritGroupVO> SpiritGroupVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SpiritGroupVO>();
    // The row's cards are keys while the field is a map of card objects, so they are resolved
    // further down.
    VOUtil::copyRow(*vo, object, {u"cards"});
    const auto& statics = game::common::StaticData::getInstance();
    if (auto known = statics->entryOf(statics->spiritGroupsStaticData(), rt::Value(vo->id)).as<SpiritGroupVO>()) {
        vo->spirit = known->spirit;
        // This shares the static group's map, so adding to it through this group would change the
        // static data too.
        vo->cards = known->cards;
    }
    auto row = object.as<rt::DynObject>();
    if (row && row->hasOwn(u"cards")) {
        // A fresh map keeps the static one untouched. It is set before the list test, so a cards
        // value that is not a list leaves the group empty.
        vo->cards = rt::make<game::utils::HashMap>();
        auto allCards = statics->spiritCardsStaticData();
        if (auto keys = row->get(u"cards").as<rt::Array>()) {
            for (std::size_t i = 0; i < keys->length(); ++i) {
                // A key the card table lacks is left out rather than filed as an empty entry.
                auto card = allCards->getValueByKey(keys->get(i));
                if (!card.isNullish()) vo->cards->add(card);
            }
        }
    }
    return vo;
}

}  // namespace game::vo::shipyard
