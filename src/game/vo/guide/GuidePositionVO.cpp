#include "game/vo/guide/GuidePositionVO.h"

namespace game::vo::guide {

RT_DEFINE_CLASS(GuidePositionVO, "game.vo.guide.GuidePositionVO") {
    c.var(u"appX", &GuidePositionVO::appX)
        .var(u"appY", &GuidePositionVO::appY)
        .var(u"gameScale", &GuidePositionVO::gameScale)
        .var(u"leftTopScale", &GuidePositionVO::leftTopScale)
        .var(u"isBuilding", &GuidePositionVO::isBuilding)
        .var(u"bottomGameScale", &GuidePositionVO::bottomGameScale)
        .var(u"textID", &GuidePositionVO::textID)
        .var(u"arrow", &GuidePositionVO::arrow)
        .var(u"arrowType", &GuidePositionVO::arrowType)
        .var(u"arrowTextID", &GuidePositionVO::arrowTextID)
        .var(u"arrowX", &GuidePositionVO::arrowX)
        .var(u"arrowY", &GuidePositionVO::arrowY)
        .constructible();
}

}  // namespace game::vo::guide
