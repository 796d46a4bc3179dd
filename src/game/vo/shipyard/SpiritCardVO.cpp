/*
 * Builds a spirit card from a row in two steps: the row's members are copied by name, then the
 * static card table overrides the descriptive fields. The key is derived from the ids on each
 * call.
 */
#include "game/vo/shipyard/SpiritCardVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(SpiritCardVO, "game.vo.shipyard.SpiritCardVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &SpiritCardVO::id)
        .var(u"card_id", &SpiritCardVO::card_id)
        .var(u"spirit", &SpiritCardVO::spirit)
        .var(u"amount", &SpiritCardVO::amount)
        .var(u"name", &SpiritCardVO::name)
        .var(u"title", &SpiritCardVO::title)
        .var(u"introduction", &SpiritCardVO::introduction)
        .var(u"take_time", &SpiritCardVO::take_time)
        .getter(u"hashMapKey", &SpiritCardVO::hashMapKey)
        .constructible();
}

rt::Value SpiritCardVO::hashMapKey() const {
    // The key's type depends on the branch: a card with id "12" is keyed by that text, one with an
    // empty id and card_id 7 by the number 7.
    return id.isEmpty() ? rt::Value(card_id) : rt::Value(id);
}

rt::Ref<SpiritCardVO> SpiritCardVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SpiritCardVO>();
    VOUtil::copyRow(*vo, object);
    // The static card of card_id has the last word on the texts and the spirit value; the
    // reply's id, amount and take_time stay.
    const auto& statics = game::common::StaticData::getInstance();
    // The lookup uses the card_id just copied, so it must follow copyRow. A card the table lacks
    // keeps the row's own values.
    if (auto known = statics->entryOf(statics->spiritCardsStaticData(), rt::Value(vo->card_id)).as<SpiritCardVO>()) {
        vo->name = known->name;
        vo->title = known->title;
        vo->introduction = known->introduction;
        vo->spirit = known->spirit;
    }
    return vo;
}

}  // namespace game::vo::shipyard
