/*
 * Converts one log element into a typed entry and registers the entry's fields and its IHashData
 * interface with reflection. The entry exists before the value is tested, so a value that is no
 * object still gives one, with the declared defaults.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"

#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarDeclareInfoEventSimpleVO, "game.vo.war.WarDeclareInfoEventSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"message", &WarDeclareInfoEventSimpleVO::message)
        .var(u"time", &WarDeclareInfoEventSimpleVO::time)
        .var(u"war_id", &WarDeclareInfoEventSimpleVO::war_id)
        .var(u"complete", &WarDeclareInfoEventSimpleVO::complete)
        .constructible();
}

rt::Ref<WarDeclareInfoEventSimpleVO> WarDeclareInfoEventSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<WarDeclareInfoEventSimpleVO>(object);
    auto vo = rt::make<WarDeclareInfoEventSimpleVO>();
    if (const auto o = object.as<rt::DynObject>()) {
        vo->message = o->getString(u"message");
        // Read as text, because the log shows it as it came; nothing here parses it as a date.
        vo->time = o->getString(u"time");
        vo->war_id = o->getInt(u"war_id");
        vo->complete = o->getBoolean(u"complete");
    }
    return vo;
}

}  // namespace game::vo::war
