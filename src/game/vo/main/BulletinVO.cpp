/*
 * Reads one bulletin line by name into title, text and time. BulletinSimpleVO calls
 * getInstanceByObject once per list entry and adds the result to its map, so each entry needs its
 * own new record.
 */
#include "game/vo/main/BulletinVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::main {

RT_DEFINE_CLASS(BulletinVO, "game.vo.main.BulletinVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"title", &BulletinVO::title)
        .var(u"text", &BulletinVO::text)
        .var(u"time", &BulletinVO::time)
        .getter(u"hashMapKey", &BulletinVO::hashMapKey)
        .constructible();
}

rt::Ref<BulletinVO> BulletinVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BulletinVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::main
