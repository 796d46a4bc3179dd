/*
 * Builds one report type from a reply row, for PeeragesVO to file in its report map under
 * report_id.
 */
#include "game/vo/governor/PeeragesReportVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(PeeragesReportVO, "game.vo.governor.PeeragesReportVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"report_id", &PeeragesReportVO::report_id)
        .var(u"require_military", &PeeragesReportVO::require_military)
        .var(u"reputation", &PeeragesReportVO::reputation)
        .getter(u"hashMapKey", &PeeragesReportVO::hashMapKey)
        .constructible();
}

PeeragesReportVO::PeeragesReportVO() = default;

rt::Ref<PeeragesReportVO> PeeragesReportVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<PeeragesReportVO>();
    // hashMapKey is left out of the copy: it is derived from report_id, which the row sets by its
    // own name.
    VOUtil::copyRow(*vo, object, {u"hashMapKey"});
    return vo;
}

}  // namespace game::vo::governor
