#include "game/vo/information/report/ReportSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::information::report {

RT_DEFINE_CLASS(ReportSimpleVO, "game.vo.information.report.ReportSimpleVO") {
    c.var(u"category", &ReportSimpleVO::category)
        .var(u"battle_id", &ReportSimpleVO::battle_id)
        .var(u"battleLeftNickName", &ReportSimpleVO::battleLeftNickName)
        .var(u"battleRightNickName", &ReportSimpleVO::battleRightNickName)
        .constructible();
}

rt::Ref<ReportSimpleVO> ReportSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ReportSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::information::report
