/*
 * Reads the selected card from a reply row and finds its static data when asked.
 * getInstanceByObject converts the four numbers one by one, and current_card later uses card_id as
 * the key into the spirit card table.
 */
#include "game/vo/fleet/SpiritSelectCardVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "rt/DynObject.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(SpiritSelectCardVO, "game.vo.fleet.SpiritSelectCardVO") {
    c.var(u"card_id", &SpiritSelectCardVO::card_id)
        .var(u"lattice", &SpiritSelectCardVO::lattice)
        .var(u"card_reputation", &SpiritSelectCardVO::card_reputation)
        .var(u"change_card_gold", &SpiritSelectCardVO::change_card_gold)
        .getter(u"current_card", &SpiritSelectCardVO::current_card)
        .constructible();
}

// Nothing is cached, so assigning card_id is enough to make the next read return another card.
rt::Ref<shipyard::SpiritCardVO> SpiritSelectCardVO::current_card() const {
    return game::common::StaticData::getInstance()->spiritCardsStaticData()->getValueByKey(rt::Value(card_id))
        .as<shipyard::SpiritCardVO>();
}

rt::Ref<SpiritSelectCardVO> SpiritSelectCardVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<SpiritSelectCardVO>(object);
    auto vo = rt::make<SpiritSelectCardVO>();
    // When the value is no DynObject the four numbers keep their 0, and the caller still gets an
    // object rather than null.
    if (auto row = object.as<rt::DynObject>()) {
        vo->card_id = rt::toUint32(row->get(u"card_id"));
        vo->lattice = rt::toUint32(row->get(u"lattice"));
        vo->card_reputation = rt::toUint32(row->get(u"card_reputation"));
        vo->change_card_gold = rt::toUint32(row->get(u"change_card_gold"));
    }
    return vo;
}

}  // namespace game::vo::fleet
