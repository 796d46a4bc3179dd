/*
 * Makes guild records from reply rows and renders a guild's secretaries as event links. Plain
 * members are copied by name, while the secretaries are turned one by one into SecretariesSimpleVO
 * records, which secretaries_nickname later reads back to build its text.
 */
#include "game/vo/guild/GuildInfoVO.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/vo/VOUtil.h"
#include "game/vo/guild/SecretariesSimpleVO.h"
#include "rt/DynObject.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildInfoVO, "game.vo.guild.GuildInfoVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"guild_id", &GuildInfoVO::guild_id)
        .var(u"title", &GuildInfoVO::title)
        .var(u"level", &GuildInfoVO::level)
        .var(u"owner_id", &GuildInfoVO::owner_id)
        .var(u"owner_nickname", &GuildInfoVO::owner_nickname)
        .var(u"creator_id", &GuildInfoVO::creator_id)
        .var(u"creator_nickname", &GuildInfoVO::creator_nickname)
        .var(u"members", &GuildInfoVO::members)
        .var(u"members_limit", &GuildInfoVO::members_limit)
        .var(u"declaration", &GuildInfoVO::declaration)
        .var(u"notice", &GuildInfoVO::notice)
        .var(u"secretaries", &GuildInfoVO::secretaries)
        .var(u"coins", &GuildInfoVO::coins)
        .var(u"title_golds", &GuildInfoVO::title_golds)
        .var(u"score", &GuildInfoVO::score)
        .var(u"is_require_join", &GuildInfoVO::is_require_join)
        .getter(u"hashMapKey", &GuildInfoVO::hashMapKey)
        .getter(u"secretaries_nickname", &GuildInfoVO::secretaries_nickname)
        .constructible();
}

rt::Value GuildInfoVO::hashMapKey() const { return rt::Value(guild_id); }

rt::String GuildInfoVO::secretaries_nickname() const {
    if (!secretaries) return u"";
    auto esc = com::norrik::utils::MyStringUtils::getInstance();
    rt::String out = u"";
    bool first = true;
    for (const rt::Value& entry : secretaries->items()) {
        auto s = entry.as<SecretariesSimpleVO>();
        // An entry of another type is skipped before a separator is written, so it leaves no stray
        // " | " behind.
        if (!s) continue;
        // A null nickname or id becomes "" here and never reaches the escaper.
        const rt::String nick = s->secretary_nickname.isNull() ? rt::String(u"") : esc->escapeHtml(s->secretary_nickname);
        const rt::String id = s->secretary_id.isNull() ? rt::String(u"") : esc->escapeHtml(s->secretary_id);
        // The flag marks the first link written, not the first entry: two secretaries give two
        // links with one separator between them.
        if (!first) out = out + u" | ";
        out = out + com::norrik::utils::MyString::getEventHtmlString(nick, id);
        first = false;
    }
    return out;
}

rt::Ref<GuildInfoVO> GuildInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildInfoVO>();
    // Both names are held back from the copy: secretaries needs its entries converted below, and
    // is_require_join must not be set by a reply.
    VOUtil::copyRow(*vo, object, {u"secretaries", u"is_require_join"});
    auto row = object.as<rt::DynObject>();
    // A row without the key leaves secretaries null, while a key whose value is not a list gives
    // an empty array. secretaries_nickname returns "" for both.
    if (row && row->hasOwn(u"secretaries")) {
        vo->secretaries = rt::make<rt::Array>();
        if (auto list = row->get(u"secretaries").as<rt::Array>()) {
            // Entries that are not objects are dropped, so the array can be shorter than the
            // reply's list.
            for (const rt::Value& entry : list->items())
                if (entry.as<rt::DynObject>()) vo->secretaries->push(rt::Value(SecretariesSimpleVO::getInstanceByObject(entry)));
        }
    }
    return vo;
}

}  // namespace game::vo::guild
