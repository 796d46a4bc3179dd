/*
 * Wraps one award-log entry as a record whose only data is its text.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildAwardLogSimpleVO.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildAwardLogSimpleVO, "game.vo.guild.GuildAwardLogSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"log", &GuildAwardLogSimpleVO::log)
        .getter(u"hashMapKey", &GuildAwardLogSimpleVO::hashMapKey)
        .constructible();
}

// Null for each record, so the key cannot tell two log lines apart.
rt::Value GuildAwardLogSimpleVO::hashMapKey() const { return rt::null; }

rt::Ref<GuildAwardLogSimpleVO> GuildAwardLogSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<GuildAwardLogSimpleVO>(object);
    auto vo = rt::make<GuildAwardLogSimpleVO>();
    // The entry as a whole becomes the text; no member of it is read.
    vo->log = rt::toString(object);
    return vo;
}

}  // namespace game::vo::guild
