/*
 * Makes member records from reply rows, attaches the honour record and ranks the member by office
 * code. The honour is built by GuildHonorSimpleVO, which may complete it from the static table.
 */
#include "game/vo/guild/GuildMumberVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildHonorSimpleVO.h"
#include "rt/DynObject.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildMumberVO, "game.vo.guild.GuildMumberVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"user_id", &GuildMumberVO::user_id)
        .var(u"nickname", &GuildMumberVO::nickname)
        .var(u"title", &GuildMumberVO::title)
        .var(u"level", &GuildMumberVO::level)
        .var(u"office", &GuildMumberVO::office)
        .var(u"office_name", &GuildMumberVO::office_name)
        .var(u"donations", &GuildMumberVO::donations)
        .var(u"corps_score", &GuildMumberVO::corps_score)
        .var(u"offline_notice", &GuildMumberVO::offline_notice)
        .var(u"honor", &GuildMumberVO::honor)
        .var(u"allow_offices", &GuildMumberVO::allow_offices)
        .getter(u"hashMapKey", &GuildMumberVO::hashMapKey)
        .getter(u"sort_office", &GuildMumberVO::sort_office)
        .constructible();
}

// Starts as an empty object and not as null; each record gets one of its own.
GuildMumberVO::GuildMumberVO() : allow_offices(rt::Value(rt::make<rt::DynObject>())) {}

rt::Value GuildMumberVO::hashMapKey() const { return rt::Value(user_id); }

// Codes must match exactly. An unknown or empty office gives 0, which comes before the chairman's
// 1 in an ascending sort.
std::uint32_t GuildMumberVO::sort_office() const {
    if (office == CHAIRMAN) return 1;
    if (office == SECRETARY) return 2;
    if (office == OFFICER) return 3;
    if (office == MEMBER) return 4;
    return 0;
}

rt::Ref<GuildMumberVO> GuildMumberVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildMumberVO>();
    // The reply's "honor" is the honour's id; the record is made of the member's own object.
    VOUtil::copyRow(*vo, object, {u"honor"});
    auto row = object.as<rt::DynObject>();
    // The whole row is passed, not just the value of "honor", because the honour record reads its
    // members by name. A row without the key leaves honor null.
    if (row && row->hasOwn(u"honor")) vo->honor = GuildHonorSimpleVO::getInstanceByObject(object);
    return vo;
}

}  // namespace game::vo::guild
