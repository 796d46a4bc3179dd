/*
 * Builds one shareholder from a reply row, for InvestVO::updataShareholders to file under its
 * rank. The coins stay decimal text and are not parsed here.
 */
#include "game/vo/governor/ShareholderSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(ShareholderSimpleVO, "game.vo.governor.ShareholderSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"rank", &ShareholderSimpleVO::rank)
        .var(u"nickname", &ShareholderSimpleVO::nickname)
        .var(u"coins", &ShareholderSimpleVO::coins)
        .var(u"equity", &ShareholderSimpleVO::equity)
        .var(u"user_id", &ShareholderSimpleVO::user_id)
        .getter(u"hashMapKey", &ShareholderSimpleVO::hashMapKey)
        .constructible();
}

ShareholderSimpleVO::ShareholderSimpleVO() = default;

rt::Ref<ShareholderSimpleVO> ShareholderSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShareholderSimpleVO>();
    // hashMapKey is skipped because it is computed from rank, so copying rank already settles the
    // key.
    VOUtil::copyRow(*vo, object, {u"hashMapKey"});
    return vo;
}

}  // namespace game::vo::governor
