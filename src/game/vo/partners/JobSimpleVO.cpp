#include "game/vo/partners/JobSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(JobSimpleVO, "game.vo.partners.JobSimpleVO") {
    c.constructible();
}

rt::Ref<JobSimpleVO> JobSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<JobSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::partners
