#pragma once
// The reply steps the guild commands share: the page copy into the model's page, the member
// role step and the listed guild's application mark. Every step reads a key only when the reply
// holds it as its own.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/DynObject.h"

namespace game::commands::guild::steps {

// Whether the reply holds key as its own member.
bool has(const rt::Ref<rt::DynObject>& data, const char16_t* key);

// Parses the whole reply into a fresh page of Page, raises its currentPage and pageNum of 0 to
// 1 and copies currentPage, pageNum, total (which recomputes pageNum) and dataList into target.
template <class Page>
rt::Ref<Page> copyPage(const rt::Ref<rt::DynObject>& data, Page& target) {
    auto page = Page::getInstanceByObject(rt::Value(data));
    if (page->currentPage() == 0) page->currentPage(1);
    if (page->pageNum() == 0) page->pageNum(1);
    target.currentPage(page->currentPage());
    target.pageNum(page->pageNum());
    target.total(page->total());
    target.dataList(page->dataList());
    return page;
}

// "role_guild" of a reply to action, in owner's step: null clears the membership (unless
// keepOnNull), a membership record (commands::common::GUILD_ROLE, named by its guild_id)
// replaces it; any other value is refused with one failure logged and leaves it as it was.
// Returns whether a new membership was stored.
bool memberRole(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data,
                bool keepOnNull = false);

// The listed guild of guildId gets is_require_join = flag in place, and the list's map is
// replaced by its clone so that the list redraws. Nothing for an empty id.
void listedGuild(const rt::String& guildId, bool flag);

// "chatkey" (a guild joined or left) becomes the main model's chat key: the chat window sends the
// guild chat code on it (it is never logged).
void chatKey(const rt::Ref<rt::DynObject>& data);

// Copies "join_requires" and "max_join_requires" into the guild model.
void joinRequires(const rt::Ref<rt::DynObject>& data);

// An answer to one applicant (admitted or turned down): the request is user_id, page and the
// applicants page size; its reply, when it succeeds with "guild_applicants", becomes the
// model's applicants page with the user_id the reply names.
rt::Ref<rt::DynObject> applicantAnswer(const rt::String& userId, std::uint32_t page);
void answeredApplicant(bool isSuccessful, const rt::Ref<rt::DynObject>& data);

// A reply figure as an unsigned 32-bit integer.
std::uint32_t uintOf(const rt::Ref<rt::DynObject>& data, const char16_t* key);

}  // namespace game::commands::guild::steps

namespace game::commands::guild::steps {

// The company the reply (to action) names in "guild", read as its record (commands::common::GUILD,
// named by no field: any object, {} and one without a guild_id included, is a company, that of a
// player who has none) in owner's step, with the role's guild name and id following it. No
// "guild", or a null one, names none (guild null); a "guild" that is no company (no object, a
// field of another kind) is refused with one failure logged (read false), and the role keeps its
// guild.
struct ShownGuild {
    bool read = true;
    rt::Ref<vo::guild::GuildInfoVO> guild;
};
ShownGuild shownGuild(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);

// "guild": the shown guild replaced by the reply's company (shownGuild); one that is none, or
// refused, leaves the shown guild.
void guildInformation(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);

// "guild_skill", read as its record (commands::common::GUILD_SKILL) in owner's step: the skill of
// that id replaced in the skills map's list (the key index is not touched: the id is the same),
// then the map replaced by its clone so that the skills redraw. Nothing while the list holds no
// map; a skill that is none is refused with one failure logged, and the list stays.
void replaceSkill(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);

// "coins", "daily_donate_limit" and "current_donates" into the skills page (plain fields).
void memberDonations(const rt::Ref<rt::DynObject>& data);
// "daily_guild_donate_limit" and "current_guild_donates" into the skills page (plain fields).
void guildDonations(const rt::Ref<rt::DynObject>& data);

// "worship_score", "worship_limit" and "worship_logs" into the guild model; the log handed to
// the worship panel when it exists. A log that is none, or holds a row that is none, is refused
// (logged for owner and action) and the held log stays.
void worship(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);

// "bidinfo": new bidding figures, read as their record (commands::common::GUILD_BID) in owner's
// step; figures that are none are refused with one failure logged, and the held ones stay.
void bidInfo(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);

}  // namespace game::commands::guild::steps
