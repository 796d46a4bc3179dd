/*
 * Builds the counter of one board cell from a reply row.
 * SpiritDivinationPerfectVO::getInstanceByObject calls this once per lattice_info row and adds
 * each result to its map under hashMapKey.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/SpiritDivinationTimeVO.h"

#include "rt/DynObject.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(SpiritDivinationTimeVO, "game.vo.fleet.SpiritDivinationTimeVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"lattice", &SpiritDivinationTimeVO::lattice)
        .var(u"times", &SpiritDivinationTimeVO::times)
        .getter(u"hashMapKey", &SpiritDivinationTimeVO::hashMapKey)
        .constructible();
}

rt::Value SpiritDivinationTimeVO::hashMapKey() const {
    return rt::Value(lattice);
}

rt::Ref<SpiritDivinationTimeVO> SpiritDivinationTimeVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<SpiritDivinationTimeVO>(object);
    auto vo = rt::make<SpiritDivinationTimeVO>();
    // A row that is no DynObject gives a counter with lattice and times 0, so its key is 0.
    if (auto row = object.as<rt::DynObject>()) {
        vo->lattice = rt::toUint32(row->get(u"lattice"));
        vo->times = rt::toUint32(row->get(u"times"));
    }
    return vo;
}

}  // namespace game::vo::fleet
