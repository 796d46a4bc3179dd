/*
 * Builds the divination target from a reply row by hand and resolves its two ids against the
 * static tables on demand. getInstanceByObject turns each lattice_info row into a
 * SpiritDivinationTimeVO, whose hashMapKey gives the map its key. group and card store nothing, so
 * they follow a later change of group_id or card_id.
 */
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/SpiritDivinationTimeVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(SpiritDivinationPerfectVO, "game.vo.fleet.SpiritDivinationPerfectVO") {
    c.var(u"group_id", &SpiritDivinationPerfectVO::group_id)
        .var(u"card_id", &SpiritDivinationPerfectVO::card_id)
        .var(u"lattice_info", &SpiritDivinationPerfectVO::lattice_info)
        .getter(u"group", &SpiritDivinationPerfectVO::group)
        .getter(u"card", &SpiritDivinationPerfectVO::card)
        .constructible();
}

SpiritDivinationPerfectVO::SpiritDivinationPerfectVO() = default;

rt::Ref<shipyard::SpiritGroupVO> SpiritDivinationPerfectVO::group() const {
    return game::common::StaticData::getInstance()->spiritGroupsStaticData()->getValueByKey(rt::Value(group_id))
        .as<shipyard::SpiritGroupVO>();
}

rt::Ref<shipyard::SpiritCardVO> SpiritDivinationPerfectVO::card() const {
    return game::common::StaticData::getInstance()->spiritCardsStaticData()->getValueByKey(rt::Value(card_id))
        .as<shipyard::SpiritCardVO>();
}

rt::Ref<SpiritDivinationPerfectVO> SpiritDivinationPerfectVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<SpiritDivinationPerfectVO>(object);
    auto vo = rt::make<SpiritDivinationPerfectVO>();
    auto row = object.as<rt::DynObject>();
    // A value that is no DynObject still gives an object, with both ids 0 and lattice_info null.
    if (!row) return vo;
    vo->group_id = rt::toUint32(row->get(u"group_id"));
    vo->card_id = rt::toUint32(row->get(u"card_id"));
    // A key that is present gives a map even when its list is empty or unusable; only a missing
    // key leaves null.
    if (row->hasOwn(u"lattice_info")) {
        vo->lattice_info = rt::make<game::utils::HashMap>();
        if (auto cells = VOUtil::listAsWritten(row->get(u"lattice_info")); cells && cells->length() > 0) {
            // Compared as text, cell 10 would come before cell 2. The entries are added in this
            // sorted order.
            cells->sortOn(rt::Value(u"lattice"), rt::Value(rt::Array::NUMERIC));
            for (std::size_t i = 0; i < cells->length(); ++i)
                vo->lattice_info->add(rt::Value(SpiritDivinationTimeVO::getInstanceByObject(cells->get(i))));
        }
    }
    return vo;
}

}  // namespace game::vo::fleet
