/*
 * Moves single keys of guild replies into the shared models, so that the commands treat the same
 * key alike. Plain figures are copied when has() finds their key; records and logs go through
 * readReply or replyStep, which pass the value to a callback that parses and stores it. The steps
 * keep no state of their own: they write to the guild model's objects and to the main model's role
 * and chat key.
 */
#include "game/commands/guild/GuildReplySteps.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRequestListVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"

namespace game::commands::guild::steps {

// A null reply holds no key. A key whose value is null still counts as held, so steps that treat
// null differently test the value themselves.
bool has(const rt::Ref<rt::DynObject>& data, const char16_t* key) { return data && data->hasOwn(key); }

void chatKey(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"chatkey")) return;
    if (const auto& main = model::MainModelLocator::getInstance()->main)
        main->chatKey(rt::toStringOrNull(data->get(u"chatkey")));
}

rt::Ref<rt::DynObject> applicantAnswer(const rt::String& userId, std::uint32_t page) {
    auto p = rt::make<rt::DynObject>();
    p->set(u"user_id", rt::Value(userId));
    p->set(u"page", rt::Value(page));
    p->set(u"page_size", rt::Value(vo::guild::GuildRequestListVO::PAGE_NUM));
    return p;
}

void answeredApplicant(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !has(data, u"guild_applicants")) return;
    // copyPage carries over only the paging figures and the list, so user_id has to be taken from
    // the parsed page it returns.
    const auto& page = model::GuildModelLocator::getInstance()->guildRequestListVO;
    // The applicant the reply names (read by the page parser).
    page->user_id = copyPage(data, *page)->user_id;
}

bool memberRole(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data, bool keepOnNull) {
    if (!has(data, u"role_guild")) return false;
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    // A null value returns false even when it clears the membership, so a caller that reads
    // role_guild() after true does not meet the cleared one.
    if (data->get(u"role_guild").isNullish()) {
        if (!keepOnNull) guild->role_guild(nullptr);
        return false;
    }
    namespace records = commands::common;
    // Set by the callback and returned below, so the callback has to run before readReply returns.
    // A refused value does not reach it and leaves false.
    bool stored = false;
    records::readReply(owner, {action, data}, u"role_guild", records::ReplyShape::of(records::GUILD_ROLE),
                       [&](const rt::Value& role) {
                           guild->role_guild(vo::guild::GuildRoleInfoVO::getInstanceByObject(role));
                           stored = true;
                       });
    return stored;
}

void listedGuild(const rt::String& guildId, bool flag) {
    if (guildId.isNull() || guildId.isEmpty()) return;
    const auto& list = model::GuildModelLocator::getInstance()->guildInfoListVO;
    auto map = list->dataList();
    if (!map) return;
    // An id that is not in the list changes no entry, yet the map is still replaced by its clone
    // below.
    if (auto g = map->getValueByKey(rt::Value(guildId)).as<vo::guild::GuildInfoVO>()) g->is_require_join = flag;
    list->dataList(map->clone());
}

void joinRequires(const rt::Ref<rt::DynObject>& data) {
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    if (has(data, u"join_requires")) guild->join_requires(uintOf(data, u"join_requires"));
    if (has(data, u"max_join_requires")) guild->max_join_requires(uintOf(data, u"max_join_requires"));
}

// A null reply gives 0, which looks like a real figure of 0. Callers therefore test has() first to
// keep the held value when the key is missing.
std::uint32_t uintOf(const rt::Ref<rt::DynObject>& data, const char16_t* key) {
    return data ? rt::toUint32(data->get(key)) : 0u;
}

}  // namespace game::commands::guild::steps

#include "game/module/guild/GuildWorShipPanel.h"
#include "game/vo/guild/GuildBidVO.h"
#include "game/vo/guild/GuildSkillListVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"

namespace game::commands::guild::steps {

ShownGuild shownGuild(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    ShownGuild shown;
    // Only null counts as no guild here, while memberRole uses the wider isNullish test.
    const bool named = has(data, u"guild") && !data->get(u"guild").isNull();
    namespace records = commands::common;
    const auto shape = records::ReplyShape::of(records::GUILD);
    shown.read = records::replyStep(owner, {action, data}, u"guild", shape, named, [&](const rt::Value& guild) {
        shown.guild = vo::guild::GuildInfoVO::getInstanceByObject(guild);
        const auto& main = model::MainModelLocator::getInstance()->main;
        // Without a main model or role the parsed guild is still returned; only the role's title
        // and id are skipped.
        if (main && main->role()) {
            main->role()->guild_title = shown.guild->title;
            main->role()->guild_id = shown.guild->guild_id;
        }
    });
    return shown;
}

void guildInformation(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    // shownGuild has already moved the role's title and id by now, so this step changes both the
    // role and the shown guild.
    if (const ShownGuild shown = shownGuild(owner, action, data); shown.guild)
        model::GuildModelLocator::getInstance()->guildVO->selectGuildInfo(shown.guild);
}

void replaceSkill(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"guild_skill")) return;
    const auto& page = model::GuildModelLocator::getInstance()->guildSkillListVO;
    auto map = page->dataList();
    // A list that was never filled has nothing to replace and nothing to redraw.
    if (!map) return;
    namespace records = commands::common;
    records::readReply(owner, {action, data}, u"guild_skill", records::ReplyShape::of(records::GUILD_SKILL),
                       [&](const rt::Value& read) {
                           auto skill = vo::guild::GuildSkillSimpleVO::getInstanceByObject(read);
                           const auto& arr = map->arr();
                           // Replaces the first entry with the same id and stops. With held ids 3,
                           // 7, 9 and a reply for 7, index 1 is overwritten. An id that is not
                           // held is not appended, though the clone below is stored all the same.
                           for (std::size_t i = 0; arr && i < arr->length(); ++i) {
                               auto held = arr->get(i).as<vo::guild::GuildSkillSimpleVO>();
                               if (held && held->guild_skill_id == skill->guild_skill_id) {
                                   arr->set(i, rt::Value(skill));
                                   break;
                               }
                           }
                           page->dataList(map->clone());
                       });
}

// A figure the reply leaves out keeps its held value, so a partial reply updates just what it
// names.
void memberDonations(const rt::Ref<rt::DynObject>& data) {
    const auto& page = model::GuildModelLocator::getInstance()->guildSkillListVO;
    if (has(data, u"coins")) page->coins = uintOf(data, u"coins");
    if (has(data, u"daily_donate_limit")) page->daily_donate_limit = uintOf(data, u"daily_donate_limit");
    if (has(data, u"current_donates")) page->current_donates = uintOf(data, u"current_donates");
}

// These totals are read with toNumber, not through the unsigned 32-bit conversion that the
// member's own figures take.
void guildDonations(const rt::Ref<rt::DynObject>& data) {
    const auto& page = model::GuildModelLocator::getInstance()->guildSkillListVO;
    if (has(data, u"daily_guild_donate_limit"))
        page->daily_guild_donate_limit = rt::toNumber(data->get(u"daily_guild_donate_limit"));
    if (has(data, u"current_guild_donates"))
        page->current_guild_donates = rt::toNumber(data->get(u"current_guild_donates"));
}

void worship(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    const auto model = model::GuildModelLocator::getInstance();
    const auto& guild = model->guildVO;
    if (has(data, u"worship_score")) guild->worship_score = uintOf(data, u"worship_score");
    if (has(data, u"worship_limit")) guild->worship_limit = uintOf(data, u"worship_limit");
    common::readReply(owner, {action, data}, u"worship_logs", common::ReplyShape::rowsOf(common::WORSHIP_LOG).orNone(),
                      [&](const rt::Value& logs) { guild->guildWorshipHashmap(model->getWorShipHashMap(logs)); });
    // Runs whether or not a log was stored: with a missing or refused one the panel is given the
    // held log again.
    if (auto panel = module::guild::GuildWorShipPanel::existing()) panel->setList(guild->guildWorshipHashmap());
}

void bidInfo(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    namespace records = commands::common;
    // The parsed object takes the place of the held one; no field is merged from the old figures
    // here.
    records::readReply(owner, {action, data}, u"bidinfo", records::ReplyShape::of(records::GUILD_BID),
                       [](const rt::Value& bid) {
                           model::GuildModelLocator::getInstance()->guildVO->guildBidVO(vo::guild::GuildBidVO::getInstanceByObject(bid));
                       });
}

}  // namespace game::commands::guild::steps
