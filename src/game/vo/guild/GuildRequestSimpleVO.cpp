/*
 * Makes an applicant record by copying a reply object's members by name, and registers the fields
 * for reflection.
 */
#include "game/vo/guild/GuildRequestSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildRequestSimpleVO, "game.vo.guild.GuildRequestSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"user_id", &GuildRequestSimpleVO::user_id)
        .var(u"nickname", &GuildRequestSimpleVO::nickname)
        .var(u"level", &GuildRequestSimpleVO::level)
        .var(u"request_time", &GuildRequestSimpleVO::request_time)
        .var(u"message", &GuildRequestSimpleVO::message)
        .getter(u"hashMapKey", &GuildRequestSimpleVO::hashMapKey)
        .constructible();
}

// The key is user_id as it stands at the call, so the record should be filled before it is put
// into a map by key.
rt::Value GuildRequestSimpleVO::hashMapKey() const { return rt::Value(user_id); }

rt::Ref<GuildRequestSimpleVO> GuildRequestSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildRequestSimpleVO>();
    // Members the copy does not set keep their defaults, such as level 0.
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::guild
