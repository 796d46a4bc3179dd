// The bundled server's guild replies, read by the guild's own parsers: one reply per guild action,
// the list a sequence (a page of guilds without a membership, then the founded guild's page with a
// membership holding every right), the static tables' honours and skills, and what the members,
// information and shop tabs show.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/common/ServiceList.h"
#include "game/utils/IHashMap.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

namespace vg = game::vo::guild;

rt::Value reply(const std::string& action) {
    return testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "server/replies" / (action + ".json")));
}

TEST(GuildRepliesContentTest, EveryGuildActionHasAReply) {
    std::size_t guildActions = 0;
    for (const auto* record : game::common::ServiceList::all()) {
        const std::string action = rt::String(record->action).toUtf8();
        if (action.rfind("guilds/", 0) != 0) continue;
        ++guildActions;
        SCOPED_TRACE(action);
        EXPECT_TRUE(reply(action).as<rt::DynObject>());
    }
    EXPECT_EQ(guildActions, 28u);
}

TEST(GuildRepliesContentTest, TheListIsAPageWithoutAMembershipThenTheFoundedGuild) {
    auto steps = reply("guilds/get_guilds").as<rt::DynObject>()->get(u"sequence").as<rt::Array>();
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->length(), 2u);
    auto first = steps->get(0).as<rt::DynObject>();
    auto page = vg::GuildInfoListVO::getInstanceByObject(steps->get(0));
    EXPECT_EQ(page->dataList()->length(), 8);
    EXPECT_EQ(page->total(), 9);
    EXPECT_EQ(page->pageNum(), 2);
    EXPECT_TRUE(first->hasOwn(u"role_guild"));
    EXPECT_TRUE(first->get(u"role_guild").isNull());
    auto second = steps->get(1).as<rt::DynObject>();
    auto role = vg::GuildRoleInfoVO::getInstanceByObject(second->get(u"role_guild"));
    ASSERT_TRUE(role->guildRightVO);
    const auto& r = *role->guildRightVO;
    for (bool right : {r.admit, r.appoint, r.declaration, r.fire_member, r.fire_officer, r.fire_secretary, r.send_mails,
                       r.notice, r.title, r.bid, r.offline_notice, r.award})
        EXPECT_TRUE(right);
    EXPECT_EQ(rt::toString(reply("guilds/accept").as<rt::DynObject>()->get(u"user_id")), u"${param:user_id}");
}

TEST(GuildRepliesContentTest, TheTablesHoldFiveHonoursAndSixSkillsOfGuildLevelsOneToThree) {
    auto honours = testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "static/guild_honors.json"))
                       .as<rt::Array>();
    ASSERT_TRUE(honours);
    EXPECT_EQ(honours->length(), 5u);
    auto skills = testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "static/guild_skills.json"))
                      .as<rt::Array>();
    ASSERT_TRUE(skills);
    EXPECT_EQ(skills->length(), 6u);
    std::set<double> levels;
    for (const rt::Value& s : skills->items()) levels.insert(rt::toNumber(s.as<rt::DynObject>()->get(u"require_guild_level")));
    EXPECT_EQ(levels, (std::set<double>{1, 2, 3}));
}

}  // namespace

TEST(GuildRepliesContentTest, TheMemberTabsRepliesCarryWhatTheTabsShow) {
    // The members, by the page asked: a first page of eight of ten, every office, the offices each
    // may be given, an offline notice; the second page the other two.
    const auto byPage = reply("guilds/get_members").as<rt::DynObject>();
    ASSERT_TRUE(byPage);
    const auto pages = byPage->get(u"replies").as<rt::DynObject>();
    ASSERT_TRUE(pages);
    auto members = pages->get(u"1").as<rt::DynObject>();
    ASSERT_TRUE(members);
    EXPECT_EQ(rt::toInt32(members->get(u"total")), 10);
    const auto second = pages->get(u"2").as<rt::DynObject>();
    ASSERT_TRUE(second);
    EXPECT_EQ(rt::toInt32(second->get(u"total")), 10);
    EXPECT_EQ(second->get(u"guild_members").as<rt::Array>()->length(), 2u);
    auto rows = members->get(u"guild_members").as<rt::Array>();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->length(), 8u);
    std::set<std::string> offices;
    std::size_t notices = 0, allowed = 0;
    for (std::size_t i = 0; i < rows->length(); ++i) {
        auto row = rows->get(i).as<rt::DynObject>();
        ASSERT_TRUE(row);
        offices.insert(rt::toString(row->get(u"office")).toUtf8());
        if (!rt::toString(row->get(u"offline_notice")).isEmpty()) ++notices;
        if (auto list = row->get(u"allow_offices").as<rt::Array>(); list && list->length() > 0) ++allowed;
    }
    EXPECT_EQ(offices, (std::set<std::string>{"CHAIRMAN", "SECRETARY", "OFFICER", "MEMBER"}));
    EXPECT_EQ(notices, 1u);
    EXPECT_EQ(allowed, 7u) << "all but the chairman's own row";
    // The information: two secretaries, the guild's coins and score, three award lines; the
    // member's own score, which the shop's exchange lowers.
    auto info = reply("guilds/get_info").as<rt::DynObject>();
    ASSERT_TRUE(info);
    auto guild = info->get(u"guild").as<rt::DynObject>();
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->get(u"secretaries").as<rt::Array>()->length(), 2u);
    EXPECT_EQ(rt::toInt32(guild->get(u"coins")), 250000);
    EXPECT_EQ(rt::toInt32(guild->get(u"score")), 500);
    EXPECT_EQ(info->get(u"award_logs").as<rt::Array>()->length(), 3u);
    const auto score = [](const char* action) {
        return rt::toInt32(reply(action).as<rt::DynObject>()->get(u"role_guild").as<rt::DynObject>()->get(u"score"));
    };
    EXPECT_LT(score("guilds/exchange"), score("guilds/get_info"));
}
