// The guild's requests against the scripted game server: each event reaches its command through
// the controller installed at start (on the guild channel, the main channel for the guild battle),
// the exact action, channel and parameters of each, and what each reply writes into the guild
// model and the role (with the keys, without them, after a failure).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "support/TraceRecorder.h"
#include "game/commands/guild/AcceptGuildRequesCommand.h"
#include "game/commands/guild/CancelJoinGuildCommand.h"
#include "game/commands/guild/ChairmanDonateGuildCommand.h"
#include "game/commands/guild/CreatGuildCommand.h"
#include "game/commands/guild/DenialGuildRequestCommand.h"
#include "game/commands/guild/DonateGuildCommand.h"
#include "game/commands/guild/ExitGuildCommand.h"
#include "game/commands/guild/GetGuildApplicantsCommand.h"
#include "game/commands/guild/GetGuildInfoCommand.h"
#include "game/commands/guild/GetGuildListCommand.h"
#include "game/commands/guild/GetGuildMembersCommand.h"
#include "game/commands/guild/GetGuildSkillsCommand.h"
#include "game/commands/guild/GuildAwardCommand.h"
#include "game/commands/guild/GuildAwardLogCommand.h"
#include "game/commands/guild/GuildBidCommand.h"
#include "game/commands/guild/GuildExchangeCommand.h"
#include "game/commands/guild/GuildGetBidInfoCommand.h"
#include "game/commands/guild/GuildGetGamesCommand.h"
#include "game/commands/guild/GuildGetRewardCommand.h"
#include "game/commands/guild/GuildSetTitleCommand.h"
#include "game/commands/guild/GuildWorshipCommand.h"
#include "game/commands/guild/GuildWorshipInfoCommand.h"
#include "game/commands/guild/JoinGuildCommand.h"
#include "game/commands/guild/KickMemberCommand.h"
#include "game/commands/guild/SetGuildDeclarationCommand.h"
#include "game/commands/guild/SetGuildNoticeCommand.h"
#include "game/commands/guild/SetOfficeCommand.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/InformationModelLocator.h"
#include "game/events/information/mail/GetMailListEvent.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/vo/information/mail/MailsVO.h"
#include "game/commands/guild/GuildSendMailsCommand.h"
#include "../../module/WindowSkins.h"
#include "../../module/information/ServerPanelConfig.h"
#include "assets/SymbolRegistry.h"
#include "game/common/CommonNew.h"
#include "game/module/guild/ApplyGuild.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/GuildAwardPanel.h"
#include "game/module/guild/GuildWorShipLogItem.h"
#include "game/module/guild/GuildWorShipPanel.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/guild/IGuild.h"
#include "game/model/ModelStaticSource.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildBidVO.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildMumberListVO.h"
#include "game/vo/guild/GuildRequestListVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildSkillListVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/XML.h"
#include "support/GameServerFixture.h"
#include "support/SymbolFixture.h"

namespace {

// The panels' window skins: the join and founding replies close the open panel.
void panelSkins() {
    // The new config is handed to CommonNew before the skins are defined on it. Both names refer
    // to one object, so the panels find the skins through the shared config.
    assets::SymbolRegistry::install();
    auto config = rt::make<testsupport::FixtureConfig>();
    game::common::CommonNew::config() = config;
    testsupport::defineWindowSkins(*config);
}

// The worship panel's skins besides: its log scrolls under the game UI's scroll bar.
void worshipPanelSkins() {
    // Adds to the window skins a symbol with the four named parts of a scroll bar and then a game
    // UI description that uses it. Called before the worship panel is first asked for, since the
    // panel builds its scrolling log from these.
    panelSkins();
    testsupport::defineSymbols(R"([{"name": "sb.Skin", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
        {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
        {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
        {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
        {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])");
    // The view attribute must be the name of the symbol defined above.
    game::common::Constants::UIC_GAME_UI() =
        rt::XML::parse(u"<GameUI><scrollBar view='sb.Skin' bgHeight='0' barInstance='0' bgInstance='0'/></GameUI>");
}

using game::common::Constants;
using game::model::GuildModelLocator;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;
namespace cmd = game::commands::guild;
namespace ev = game::events::guild;
namespace vg = game::vo::guild;

// Two entries with different ids and in a fixed order, so a test can change one and check that the
// other was left alone.
const char* kTwoGuilds = R"([{"guild_id":"g1","title":"North"},{"guild_id":"g2","title":"South"}])";

// The guild window as the UI manager hands it out: what it was told of the member data.
rt::String ServiceRecordChannel(const game::common::ServiceList::Record& r) { return r.channelText(); }

// Stands where the guild window would be and does nothing but remember. It keeps references rather
// than copies, so a test can check that the window was given the very object the model holds.
class RecordingGuild : public rt::Object, public game::module::guild::IGuild {
public:
    void initGuildId(const rt::String&) override {}
    void onRoleGuildChangeBind(const rt::Ref<vg::GuildRoleInfoVO>& value) override { told.push_back(value); }
    std::vector<rt::Ref<vg::GuildRoleInfoVO>> told;
};

// Holds shortcuts to the models that the replies write into. The guild and main objects are read
// once in SetUp, and the tests rely on replies changing them in place; the parts inside them, such
// as the shown guild, can be replaced and are read afresh.
class GuildCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        model = GuildModelLocator::getInstance();
        guild = model->guildVO;
        main = game::model::MainModelLocator::getInstance()->main;
        // The replies write the guild's id and title into the role, and the tests read them there,
        // so a role must exist. One that is already present is kept.
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        role = main->role();
    }
    // Sends event on channel with reply r queued for action, and waits for the reply handling.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event,
                  const rt::String& channel = Constants::MN_GUILD) {
        // The reply must be queued first, since dispatching the event sends the request. The wait
        // is for the next "reply" call after those counted so far, and on a timeout the message
        // includes the whole log and the recorded calls.
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action << dumpLog();
    }
    std::string dumpLog() const {
        std::string out;
        for (const auto& l : logLines()) out += l + "\n";
        for (const auto& l : calls()) out += l + "\n";
        return out;
    }
    // Fills the list through a real request instead of setting the model, so it also counts as one
    // handled reply. The later waits depend on that count.
    void listTwoGuilds() {
        exchange("guilds/get_guilds", GameReply().raw("total", "2").raw("guilds", kTwoGuilds),
                 rt::make<ev::GetGuildListEvent>(1u));
    }
    // Reads the map again on each call, because joining and withdrawing put a new one in its
    // place. Gives null when no page is held; otherwise the result is whatever the map finds under
    // the text id.
    rt::Ref<vg::GuildInfoVO> listed(const char16_t* id) const {
        auto map = model->guildInfoListVO->dataList();
        return map ? map->getValueByKey(rt::Value(rt::String(id))).as<vg::GuildInfoVO>() : nullptr;
    }

    rt::Ref<GuildModelLocator> model;
    rt::Ref<vg::GuildVO> guild;
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<game::vo::main::RoleVO> role;
    // Goes up by one for each awaited reply. A test that clears the recorded calls must set this
    // back to 0, or the next wait asks for more calls than were made since.
    std::size_t handled = 0;
};

TEST_F(GuildCommandsTest, EachRequestSendsItsActionOnItsChannelWithItsExactParameters) {
    struct Case {
        const char* action;
        const char16_t* channel;
        const char16_t* on;
        // A function rather than an event, so that each event is built only when its case runs.
        std::function<rt::Ref<MvcEvent>()> event;
        const char* params;
    };
    const char16_t* G = Constants::MN_GUILD;
    const char16_t* M = Constants::MAIN;
    // The expected texts also fix what the caller does not give. A list event with only a page
    // sends an empty search, false for join_guilds and "0" for the guild id; guild and member
    // pages ask for 8 rows and applicant pages for 9. The three battle requests go out on the main
    // channel and the guild mail on the information channel, so the event alone does not decide
    // the route.
    const std::vector<Case> cases = {
        {"guilds/get_guilds", u"guild1", G, [] { return rt::make<ev::GetGuildListEvent>(2u); },
         R"({"page":2,"search":"","page_size":8,"join_guilds":false,"guild_id":"0"})"},
        {"guilds/get_guilds", u"guild1", G, [] { return rt::make<ev::GetGuildListEvent>(1u, u"Sea", true, u"g4"); },
         R"({"page":1,"search":"Sea","page_size":8,"join_guilds":true,"guild_id":"g4"})"},
        {"guilds/join", u"guild3", G, [] { return rt::make<ev::JoinGuildEvent>(u"g2", u"hello"); },
         R"({"guild_id":"g2","message":"hello"})"},
        {"guilds/get_info", u"guild4", G, [] { return rt::make<ev::GetGuildInfoEvent>(); }, "{}"},
        {"guilds/set_declaration", u"guild5", G, [] { return rt::make<ev::SetGuildDeclarationEvent>(u"d"); },
         R"({"declaration":"d"})"},
        {"guilds/set_notice", u"guild6", G, [] { return rt::make<ev::SetGuildNoticeEvent>(u"n"); }, R"({"notice":"n"})"},
        {"guilds/get_applicants", u"guild7", G, [] { return rt::make<ev::GetGuildApplicantsEvent>(3u); },
         R"({"page":3,"page_size":9})"},
        {"guilds/accept", u"guild8", G, [] { return rt::make<ev::AcceptGuildRequestEvent>(u"u5", 2u); },
         R"({"user_id":"u5","page":2,"page_size":9})"},
        {"guilds/denial", u"guild9", G, [] { return rt::make<ev::DenialGuildRequestEvent>(u"u6", 1u); },
         R"({"user_id":"u6","page":1,"page_size":9})"},
        {"guilds/exit", u"guild10", G, [] { return rt::make<ev::ExitGuildEvent>(); }, "{}"},
        {"guilds/get_members", u"guild11", G, [] { return rt::make<ev::GetGuildMembersEvent>(2u, u"Ann"); },
         R"({"page":2,"search":"Ann","page_size":8})"},
        {"guilds/get_reward", u"guild12", G, [] { return rt::make<ev::GuildGetRewardEvent>(); },
         R"({"ignore_acquire_warn":false})"},
        {"guilds/kick", u"guild13", G, [] { return rt::make<ev::KickMemberEvent>(4u, u"m3"); },
         R"({"search":"","user_id":"m3","page":4,"page_size":8})"},
        {"guilds/cancel_join", u"guild14", G, [] { return rt::make<ev::CancelJoinGuildEvent>(u"g2"); },
         R"({"guild_id":"g2"})"},
        {"guilds/get_skills", u"guild15", G, [] { return rt::make<ev::GetGuildSkillsEvent>(); }, "{}"},
        {"guilds/donate", u"guild16", G, [] { return rt::make<ev::DonateGuildEvent>(3u, 500u); },
         R"({"guild_skill_id":3,"coins":500})"},
        {"guilds/set_office", u"guild17", G, [] { return rt::make<ev::SetOfficeEvent>(u"m1", u"OFFICER"); },
         R"({"user_id":"m1","office_name":"OFFICER"})"},
        {"guilds/set_title", u"guild19", G, [] { return rt::make<ev::GuildSetTitleEvent>(u"Gale"); }, R"({"title":"Gale"})"},
        {"guilds/exchange", u"guild20", G, [] { return rt::make<ev::GuildExchangeEvent>(77u); }, R"({"item_id":77})"},
        {"guilds/games", u"guild21", M, [] { return rt::make<ev::GuildGetGamesEvent>(); }, "{}"},
        {"guilds/getbidinfo", u"guild22", M, [] { return rt::make<ev::GuildGetBidInfoEvent>(); }, "{}"},
        {"guilds/bid", u"guild23", M, [] { return rt::make<ev::GuildBidEvent>(1500.0); }, R"({"coins":1500})"},
        {"guilds/award", u"guild24", G, [] { return rt::make<ev::GuildAwardEvent>(u"m2", 40u); },
         R"({"user_id":"m2","score":40})"},
        {"guilds/award_log", u"guild25", G, [] { return rt::make<ev::GuildAwardLogEvent>(); }, "{}"},
        {"guilds/worshipinfo", u"guild26", G, [] { return rt::make<ev::GuildWorshipInfoEvent>(); }, "{}"},
        {"guilds/worship", u"guild27", G, [] { return rt::make<ev::GuildWorshipEvent>(20u); }, R"({"worship_score":20})"},
        {"guilds/send", u"guild18", Constants::MN_INFORMATION,
         [] { return rt::make<ev::GuildSendMailsEvent>(u"Muster", u"At dawn"); }, R"({"subject":"Muster","body":"At dawn"})"},
        {"guilds/guild_donate", u"guild28", G, [] { return rt::make<ev::ChairmanDonateGuildEvent>(4u, 900u); },
         R"({"guild_skill_id":4,"coins":900})"},
    };
    // Command records held against the channel column of the cases, found by action. An action
    // that appears in two cases, such as the guild list, is compared both times.
    const std::vector<std::pair<const char*, const game::common::ServiceList::Record*>> records = {
        {"guilds/get_guilds", &cmd::GetGuildListCommand::RECORD}, {"guilds/join", &cmd::JoinGuildCommand::RECORD},
        {"guilds/kick", &cmd::KickMemberCommand::RECORD},         {"guilds/bid", &cmd::GuildBidCommand::RECORD},
        {"guilds/guild_donate", &cmd::ChairmanDonateGuildCommand::RECORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        exchange(c.action, GameReply(), c.event(), c.on);
        // By action: the guild mail's reply reloads the mail page, a request that can reach the
        // server after the next case's.
        EXPECT_EQ(sentParameters(c.action), c.params);
        for (const auto& [action, record] : records)
            if (std::string(action) == c.action) {
                // Both sides are wrapped as strings so that the text is compared and not the
                // addresses of two literals.
                EXPECT_EQ(rt::String(record->channel), rt::String(c.channel));
            }
    }
}

TEST_F(GuildCommandsTest, TheListReplyCopiesThePageTheStandingAndTheMembership) {
    // A different id is planted so that the later "g9" can only have come from the reply.
    role->guild_id = u"old";
    exchange("guilds/get_guilds",
             GameReply()
                 .raw("role_guild", R"({"guild_id":"g9","office":"CHAIRMAN","rights":{"admit":true}})")
                 .raw("create_golds", "200")
                 .raw("join_requires", "1")
                 .raw("max_join_requires", "3")
                 .raw("create_free_vip", "4")
                 .raw("total", "9")
                 .raw("current_page", "0")
                 .raw("guilds", kTwoGuilds),
             rt::make<ev::GetGuildListEvent>(1u));
    ASSERT_TRUE(guild->role_guild());
    EXPECT_TRUE(guild->role_guild()->guildRightVO->admit);
    EXPECT_EQ(role->guild_id, u"g9");
    EXPECT_EQ(guild->create_golds(), 200u);
    EXPECT_EQ(guild->join_requires(), 1u);
    EXPECT_EQ(guild->max_join_requires(), 3u);
    EXPECT_EQ(guild->create_free_vip(), 4u);
    const auto& page = model->guildInfoListVO;
    EXPECT_EQ(page->currentPage(), 1);  // 0 raised to 1
    // Nine guilds at 8 a page need 2 pages.
    EXPECT_EQ(page->pageNum(), 2);      // from the total
    EXPECT_EQ(page->total(), 9);
    EXPECT_EQ(page->dataList()->length(), 2);

    // What the model must hold after the reply. For entries, -1 means that there is no map, which
    // differs from a map of length 0.
    struct Case {
        const char* name;
        GameReply reply;
        bool member;
        const char16_t* roleGuild;
        int entries, pages, current;
    };
    // Each case builds on the one before. A page without "total" counts 0 pages even though it
    // lists two guilds. A total of 40 without "guilds" changes nothing, so the page count stays 0.
    // An empty list removes the map, and the later cases, whose replies are refused or bring no
    // usable list, keep it that way. A null membership clears the guild's own record but not the
    // id in the role.
    const std::vector<Case> cases = {
        {"null membership keeps the role's guild id", GameReply().raw("role_guild", "null").raw("guilds", kTwoGuilds),
         false, u"g9", 2, 0, 1},
        {"no guilds key leaves the page",
         GameReply().raw("role_guild", R"({"guild_id":"g3"})").raw("total", "40"), true, u"g3", 2, 0, 1},
        {"an empty page", GameReply().raw("total", "0").raw("guilds", "[]"), true, u"g3", -1, 0, 1},
        {"a membership that is a number is ignored", GameReply().raw("role_guild", "7"), true, u"g3", -1, 0, 1},
        {"a failure changes nothing",
         GameReply().raw("role_guild", "null").raw("guilds", kTwoGuilds).error("ERROR_TEST", "TIP", "no"), true, u"g3",
         -1, 0, 1},
        {"guilds that is not a list", GameReply().raw("total", "\"x\"").raw("guilds", R"({"guild_id":"g1"})"), true,
         u"g3", -1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange("guilds/get_guilds", c.reply, rt::make<ev::GetGuildListEvent>(1u));
        EXPECT_EQ(static_cast<bool>(guild->role_guild()), c.member);
        EXPECT_EQ(role->guild_id, rt::String(c.roleGuild));
        auto map = page->dataList();
        // The map is fetched inside the loop because a reply can replace it or take it away.
        EXPECT_EQ(map ? map->length() : -1, c.entries);
        EXPECT_EQ(page->pageNum(), c.pages);
        EXPECT_EQ(page->currentPage(), c.current);
    }
}

TEST_F(GuildCommandsTest, JoinAndWithdrawalMarkTheListedGuildOnANewMap) {
    listTwoGuilds();
    // Keeps the old map alive, so the later comparison of addresses is between two existing
    // objects.
    auto before = model->guildInfoListVO->dataList();
    panelSkins();
    // The panel is opened for the guild about to be joined. It must be seen open before the reply,
    // or finding it closed afterwards would prove nothing.
    game::module::guild::ApplyGuild::show(rt::Value(listed(u"g2")));
    auto panel = game::module::guild::ApplyGuild::instance();
    ASSERT_TRUE(panel->isShow());
    exchange("guilds/join", GameReply().raw("join_requires", "1").raw("max_join_requires", "3").raw("role_guild", "null"),
             rt::make<ev::JoinGuildEvent>(u"g2", u"hi"));
    EXPECT_TRUE(listed(u"g2")->is_require_join);
    EXPECT_FALSE(listed(u"g1")->is_require_join);
    // Marking the entry alone would leave the same map in the model; a new map object shows that
    // the list was assigned again.
    EXPECT_NE(model->guildInfoListVO->dataList().get(), before.get());
    EXPECT_EQ(guild->join_requires(), 1u);
    EXPECT_FALSE(panel->isShow()) << "the join reply closes the panel";

    game::module::guild::ApplyGuild::show(rt::Value(listed(u"g2")));
    // Gives the guild a membership first, so that the null in the withdrawal reply has something
    // it could have cleared.
    guild->role_guild(vg::GuildRoleInfoVO::getInstanceByObject(rt::JSON::parse(std::string_view(R"({"guild_id":"x"})"))));
    exchange("guilds/cancel_join", GameReply().raw("join_requires", "0").raw("role_guild", "null"),
             rt::make<ev::CancelJoinGuildEvent>(u"g2"));
    EXPECT_FALSE(listed(u"g2")->is_require_join);
    EXPECT_EQ(guild->join_requires(), 0u);
    EXPECT_TRUE(guild->role_guild());  // a null membership is not applied here
    EXPECT_TRUE(panel->isShow()) << "withdrawal closes no panel";

    // A guild no longer listed: the rest of the reply still applies.
    exchange("guilds/join", GameReply().raw("join_requires", "2"), rt::make<ev::JoinGuildEvent>(u"g7", u"hi"));
    // The requested id g7 is in neither entry, so nothing can be marked, but the count of requests
    // is still taken over.
    EXPECT_EQ(guild->join_requires(), 2u);
    // A failed join closes nothing.
    exchange("guilds/join", GameReply().error("ERROR_TEST", "TIP", "no"), rt::make<ev::JoinGuildEvent>(u"g1", u"hi"));
    EXPECT_FALSE(listed(u"g1")->is_require_join);
    // The panel was open before the join of the unlisted g7, so it was that reply that closed it.
    // It is opened again below because a closed panel could not show that a failure leaves it
    // open.
    EXPECT_FALSE(panel->isShow());
    game::module::guild::ApplyGuild::show(rt::Value(listed(u"g1")));
    exchange("guilds/join", GameReply().error("ERROR_TEST", "TIP", "no"), rt::make<ev::JoinGuildEvent>(u"g1", u"hi"));
    EXPECT_TRUE(panel->isShow()) << "a failed join closes nothing";
}

TEST_F(GuildCommandsTest, FoundingStoresTheChatKeyClosesThePanelAndReadsThePageOneAgain) {
    panelSkins();
    game::module::guild::CreateGuild::show(rt::null);
    auto panel = game::module::guild::CreateGuild::instance();
    ASSERT_TRUE(panel->isShow());
    // Queued before the founding request, because handling the founding reply sends the page
    // request at once and that needs an answer of its own.
    replyTo("guilds/get_guilds", GameReply().raw("role_guild", R"({"guild_id":"g5"})").raw("guilds", "[]"));
    exchange("guilds/create", GameReply().raw("chatkey", R"("ck-1")"), rt::make<ev::CreatGuildEvent>(u"W", u"d", u"d"));
    // The second reply belongs to the page request that the command sent by itself. Without this
    // wait the checks below could run before the membership arrives.
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    EXPECT_EQ(main->chatKey(), u"ck-1");
    EXPECT_FALSE(panel->isShow()) << "the founding reply closes the panel";
    const auto& sent = server.requests();
    // Guards the index below: with fewer than two requests the unsigned subtraction would wrap
    // around.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].path, "/guilds/create");
    auto created = sent[sent.size() - 2].json().as<rt::DynObject>();
    EXPECT_EQ(created->getString(u"title"), u"W");
    EXPECT_EQ(created->getString(u"notice"), u"d");
    EXPECT_EQ(ServiceRecordChannel(cmd::CreatGuildCommand::RECORD), u"guild2");
    EXPECT_EQ(server.requests().back().path, "/guilds/get_guilds");
    // The follow-up is the plain first page with no search, the same form a list event with only
    // its page number sends.
    EXPECT_EQ(sentParameters(), R"({"page":1,"search":"","page_size":8,"join_guilds":false,"guild_id":"0"})");
    EXPECT_EQ(guild->role_guild()->guild_id, u"g5");
    // The chat key is stored in the model but must not appear in any line of the log.
    for (const std::string& line : logLines()) EXPECT_EQ(line.find("ck-1"), std::string::npos) << line;
}

TEST_F(GuildCommandsTest, TheInformationReplySetsTheShownGuildAndTheRole) {
    exchange("guilds/get_info",
             GameReply()
                 .raw("guild", R"({"guild_id":"g5","title":"Wind","score":100})")
                 .raw("role_guild", R"({"guild_id":"g5"})")
                 .raw("title_golds", "50")
                 .raw("award_logs", R"(["a","b"])"),
             rt::make<ev::GetGuildInfoEvent>());
    ASSERT_TRUE(guild->selectGuildInfo());
    EXPECT_EQ(guild->selectGuildInfo()->title, u"Wind");
    // The role's title and id follow the reply along with the shown guild, so both are checked
    // together.
    EXPECT_EQ(role->guild_title, u"Wind");
    EXPECT_EQ(role->guild_id, u"g5");
    EXPECT_EQ(guild->title_golds, 50u);
    EXPECT_EQ(guild->guildAwardLogHashmap()->length(), 2);

    // Rename: the shown guild takes the requested name and is replaced by a copy.
    auto before = guild->selectGuildInfo();
    // The reply names another title on purpose. The command uses the one from its own request, so
    // "Gale" is expected and "Other" is ignored.
    exchange("guilds/set_title", GameReply().raw("title", R"("Other")"), rt::make<ev::GuildSetTitleEvent>(u"Gale"));
    EXPECT_NE(guild->selectGuildInfo().get(), before.get());
    EXPECT_EQ(guild->selectGuildInfo()->title, u"Gale");
    // The old object was renamed as well, so the name is written before the copy is made. A holder
    // of the old reference sees the new title too, but the model still gets a different object.
    EXPECT_EQ(before->title, u"Gale");
    // A field the rename does not touch is carried into the copy.
    EXPECT_EQ(guild->selectGuildInfo()->score, 100u);

    // Without "guild": nothing shown, the role left alone; an empty log gives an empty map.
    exchange("guilds/get_info", GameReply().raw("award_logs", "[]"), rt::make<ev::GetGuildInfoEvent>());
    EXPECT_FALSE(guild->selectGuildInfo());
    EXPECT_EQ(role->guild_title, u"Wind");
    EXPECT_EQ(guild->guildAwardLogHashmap()->length(), 0);
    // Rename with no guild shown changes nothing.
    exchange("guilds/set_title", GameReply(), rt::make<ev::GuildSetTitleEvent>(u"Gale"));
    EXPECT_FALSE(guild->selectGuildInfo());
}

// The information of a player who has no guild (its "guild" without an id, an empty one, an
// empty object) is still shown, and the role's guild follows it: the tab clears itself and the
// window drops the member tabs. A "guild" no company reads is refused with one failure logged,
// and the shown guild and the role's stay.
TEST_F(GuildCommandsTest, AnInformationGuildWithoutItsIdEndsTheRolesGuild) {
    // One "guild" value and what should follow from it. A null title marks the forms that are
    // refused, and an empty one is a real expectation.
    struct Case {
        const char* guild;
        const char16_t* title;  // the shown guild's and the role's guild name; null: the held ones stay
    };
    // A guild_id that is missing, empty or null is accepted as no guild, and a title that comes
    // with it is still taken, as with "Wind". A list as the id, an object as the title, or bare
    // text in place of the record is refused. An empty list passes as an empty record.
    const Case cases[] = {
        {R"({"guild_id":"","title":""})", u""},
        {R"({"title":""})", u""},
        {"{}", u""},
        {"[]", u""},
        {R"({"guild_id":null,"title":"Wind"})", u"Wind"},
        {R"({"guild_id":[],"title":"Wind"})", nullptr},
        {R"({"guild_id":"g5","title":{}})", nullptr},
        {R"("g5")", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guild);
        // Puts the model back to guild g5 titled "Old" before each case, so that a kept value and
        // a cleared one can be told apart.
        exchange("guilds/get_info", GameReply().raw("guild", R"({"guild_id":"g5","title":"Old"})"), rt::make<ev::GetGuildInfoEvent>());
        const auto held = guild->selectGuildInfo();
        ASSERT_EQ(role->guild_id, u"g5");
        // Started after the preparing request, so that only lines from the reply under test are
        // collected.
        testsupport::TraceRecorder trace;
        exchange("guilds/get_info", GameReply().raw("guild", c.guild), rt::make<ev::GetGuildInfoEvent>());
        std::vector<std::string> failures;
        for (const auto& line : trace.tagged("GetGuildInfoCommand"))
            if (line.text.find("step failed") != std::string::npos) failures.push_back(line.text);
        ASSERT_TRUE(guild->selectGuildInfo());
        if (!c.title) {
            EXPECT_EQ(failures.size(), 1u);
            // The very same object must still be shown, not an equal one built again.
            EXPECT_EQ(guild->selectGuildInfo(), held);
            EXPECT_EQ(role->guild_id, u"g5");
            EXPECT_EQ(role->guild_title, u"Old");
            continue;
        }
        // An accepted form logs no failed step, even when it clears the role's guild id.
        EXPECT_EQ(failures, std::vector<std::string>{});
        EXPECT_TRUE(guild->selectGuildInfo()->guild_id.isEmpty());
        EXPECT_EQ(guild->selectGuildInfo()->title, rt::String(c.title));
        EXPECT_TRUE(role->guild_id.isEmpty());
        EXPECT_EQ(role->guild_title, rt::String(c.title));
    }
}

TEST_F(GuildCommandsTest, ApplicantPagesKeepTheUserIdOnlyAfterAnAnswer) {
    const char* applicants = R"([{"user_id":"a1"},{"user_id":"a2"}])";
    struct Case {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
        const char16_t* userId;
    };
    // The order matters: accepting leaves "a3" on the page, the plain page request between brings
    // an empty id that replaces it, and the denial then sets "a4".
    const std::vector<Case> cases = {
        {"guilds/accept", [] { return rt::make<ev::AcceptGuildRequestEvent>(u"a3", 1u); }, u"a3"},
        {"guilds/get_applicants", [] { return rt::make<ev::GetGuildApplicantsEvent>(1u); }, u""},
        {"guilds/denial", [] { return rt::make<ev::DenialGuildRequestEvent>(u"a4", 1u); }, u"a4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The reply names the applicant it answered (as the bundled server echoes the parameter).
        const std::string id = rt::String(c.userId).toUtf8();
        // The value is put into the reply as raw JSON, so the quotes are added by hand. For the
        // page request this gives an empty text, not a missing key.
        exchange(c.action,
                 GameReply().raw("user_id", "\"" + id + "\"").raw("total", "18").raw("guild_applicants", applicants),
                 c.event());
        const auto& page = model->guildRequestListVO;
        EXPECT_EQ(page->user_id, rt::String(c.userId));
        // Eighteen applicants at 9 a page make exactly 2 pages, with no extra page for a full last
        // one.
        EXPECT_EQ(page->pageNum(), 2);
        EXPECT_EQ(page->dataList()->length(), 2);
    }
}

TEST_F(GuildCommandsTest, LeavingClearsTheMembershipTheRoleTheMembersAndTheWindows) {
    exchange("guilds/get_members", GameReply().raw("total", "17").raw("guild_members", R"([{"user_id":"m1"}])"),
             rt::make<ev::GetGuildMembersEvent>(1u));
    // Seventeen members at 8 a page need 3 pages. Filling the list first gives the leaving reply
    // something to remove.
    EXPECT_EQ(model->guildMumberListVO->pageNum(), 3);
    guild->role_guild(vg::GuildRoleInfoVO::getInstanceByObject(rt::JSON::parse(std::string_view(R"({"guild_id":"g"})"))));
    role->guild_id = u"g";
    role->guild_title = u"Wind";
    // Any displayed object will do as an open window, since only the manager's list of open
    // windows is checked.
    auto window = rt::make<rt::Sprite>();
    ui->openWindow(window);
    ASSERT_FALSE(ui->openWindows.empty());

    // Without "role_guild": the members go and the windows close, the membership stays.
    exchange("guilds/exit", GameReply().raw("chatkey", R"("k2")"), rt::make<ev::ExitGuildEvent>());
    EXPECT_FALSE(model->guildMumberListVO->dataList());
    EXPECT_TRUE(guild->role_guild());
    EXPECT_EQ(main->chatKey(), u"k2");
    EXPECT_TRUE(ui->openWindows.empty());

    exchange("guilds/exit", GameReply().raw("role_guild", "null").raw("join_requires", "0"),
             rt::make<ev::ExitGuildEvent>());
    // With the key present and null, the membership goes and the role loses both its guild id and
    // its title. The reply before had no such key and left the membership in place.
    EXPECT_FALSE(guild->role_guild());
    EXPECT_EQ(role->guild_id, u"");
    EXPECT_EQ(role->guild_title, u"");
}

TEST_F(GuildCommandsTest, AnAppointmentRefetchesTheCurrentMembersPageOnlyWithTheKey) {
    // Leaves the members list on page 3 after a search for "Ann", which gives the later refetch
    // both a page and a search text it might reuse.
    exchange("guilds/get_members", GameReply().raw("total", "17").raw("current_page", "3").raw("guild_members", "[]"),
             rt::make<ev::GetGuildMembersEvent>(3u, u"Ann"));
    const std::size_t before = server.requests().size();
    exchange("guilds/set_office", GameReply(), rt::make<ev::SetOfficeEvent>(u"m1", u"OFFICER"));
    settle();
    // One more request than before: the appointment itself. The wait above gives a refetch time to
    // be sent if there were one.
    EXPECT_EQ(server.requests().size(), before + 1);  // no refresh without "guild_member"

    replyTo("guilds/get_members", GameReply());
    exchange("guilds/set_office", GameReply().raw("guild_member", "{}"), rt::make<ev::SetOfficeEvent>(u"m1", u"OFFICER"));
    // Waits for the reply to the refetch. The appointment's own reply was already counted by the
    // helper.
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    EXPECT_EQ(server.requests().back().path, "/guilds/get_members");
    // The page comes from the list that is held, but the search does not: "Ann" is dropped and an
    // empty text is sent.
    EXPECT_EQ(sentParameters(), R"({"page":3,"search":"","page_size":8})");
}

TEST_F(GuildCommandsTest, DonationsReplaceTheSkillOnlyWithTheKey) {
    // Empty guild tables: the skills keep what the replies give.
    struct Tables : modeltest::ModelStaticSource {
        // Only the two guild tables are answered with empty lists. Other names still go to the
        // base source, so the rest of the client finds its tables.
        rt::Value getJson(const rt::String& name, bool keep) override {
            if (name == u"GuildSkillsStaticData" || name == u"GuildHornorStaticData")
                return rt::JSON::parse(std::string_view("[]"));
            return ModelStaticSource::getJson(name, keep);
        }
    };
    modeltest::ModelStaticSource::install();
    // Set after the standard source is installed, so that this one is the source in use when the
    // skills are read.
    game::common::CommonNew::res() = rt::make<Tables>();
    exchange("guilds/get_skills",
             GameReply()
                 .raw("guild", R"({"guild_id":"g5","title":"Wind","coins":1000})")
                 .raw("coins", "70")
                 .raw("daily_donate_limit", "500")
                 .raw("current_donates", "10")
                 .raw("daily_guild_donate_limit", "2000.5")
                 .raw("current_guild_donates", "3.25")
                 .raw("guild_skills", R"([{"guild_skill_id":3,"level":1},{"guild_skill_id":4,"level":2}])"),
             rt::make<ev::GetGuildSkillsEvent>());
    const auto& skills = model->guildSkillListVO;
    EXPECT_EQ(skills->coins, 70u);
    EXPECT_EQ(skills->daily_donate_limit, 500u);
    // The two guild donation figures are held as floating-point numbers and keep their fractions.
    EXPECT_DOUBLE_EQ(skills->daily_guild_donate_limit, 2000.5);
    EXPECT_DOUBLE_EQ(skills->current_guild_donates, 3.25);
    EXPECT_EQ(role->guild_title, u"Wind");
    EXPECT_EQ(guild->selectGuildInfo()->coins, 1000u);

    // Held as a reference for the identity checks below; it is taken again after the map has been
    // replaced.
    auto map = skills->dataList();
    exchange("guilds/donate", GameReply().raw("coins", "60").raw("current_donates", "20"),
             rt::make<ev::DonateGuildEvent>(3u, 10u));
    EXPECT_EQ(skills->current_donates, 20u);
    EXPECT_EQ(skills->dataList().get(), map.get());  // no skill: no new map

    exchange("guilds/donate",
             GameReply().raw("guild_skill", R"({"guild_skill_id":4,"level":3})").raw("role_guild", R"({"guild_id":"g5","donations":30})"),
             rt::make<ev::DonateGuildEvent>(4u, 10u));
    EXPECT_NE(skills->dataList().get(), map.get());
    // The skill with id 4 is checked twice, by key and by its place in the list, because the new
    // map must hold the replaced entry in both. It keeps index 1, so the order on screen does not
    // change.
    EXPECT_EQ(skills->dataList()->getValueByKey(rt::Value(4u)).as<vg::GuildSkillSimpleVO>()->level, 3u);
    EXPECT_EQ(skills->dataList()->arr()->get(1).as<vg::GuildSkillSimpleVO>()->level, 3u);
    EXPECT_EQ(guild->role_guild()->donations, 30u);

    // An id not in the list: every entry stays, the map is still replaced.
    map = skills->dataList();
    exchange("guilds/guild_donate",
             GameReply().raw("guild_skill", R"({"guild_skill_id":9,"level":7})").raw("current_guild_donates", "8"),
             rt::make<ev::ChairmanDonateGuildEvent>(9u, 10u));
    EXPECT_NE(skills->dataList().get(), map.get());
    // The unknown skill 9 is not added: the two entries remain and only the map object is new.
    EXPECT_EQ(skills->dataList()->length(), 2);
    EXPECT_DOUBLE_EQ(skills->current_guild_donates, 8);

    // A skill while the list was never filled: nothing cloned, nothing assigned.
    skills->dataList(nullptr);
    exchange("guilds/donate", GameReply().raw("guild_skill", R"({"guild_skill_id":4})"), rt::make<ev::DonateGuildEvent>(4u, 1u));
    EXPECT_FALSE(skills->dataList());
}

TEST_F(GuildCommandsTest, WorshipRaisesTheScoreInPlaceAndTellsTheWindow) {
    worshipPanelSkins();
    // The panel is created before the request so that it exists when the reply comes and can be
    // brought up to date by it.
    auto panel = game::module::guild::GuildWorShipPanel::instance();
    auto window = rt::make<RecordingGuild>();
    // Placed where the UI manager keeps the guild module, so the command reaches this recorder
    // when it looks for the guild window.
    ui->manager->modules().guild = window;
    auto roleGuild = vg::GuildRoleInfoVO::getInstanceByObject(rt::JSON::parse(std::string_view(R"({"guild_id":"g","score":5})")));
    guild->role_guild(roleGuild);
    exchange("guilds/worship",
             GameReply().raw("worship_score", "20").raw("worship_limit", "2").raw("worship_logs", R"([{"message":"m"}])"),
             rt::make<ev::GuildWorshipEvent>(20u));
    // The membership is changed in place here, so the same object stays in the model. A view that
    // looks for a new object would not notice, which is why the window is told directly.
    EXPECT_EQ(guild->role_guild().get(), roleGuild.get());
    // The score of 5 grows by the 20 worshipped and becomes 25. The worship_score below is a
    // separate figure and is simply 20.
    EXPECT_EQ(roleGuild->score, 25u);
    EXPECT_EQ(guild->worship_score, 20u);
    EXPECT_EQ(guild->worship_limit, 2u);
    // The panel shows the new score and the log.
    EXPECT_EQ(panel->scoreText->text(), u"20");
    ASSERT_TRUE(panel->list());
    std::vector<std::string> logs;
    // The list may have children that are not log rows, so each child is tested and only the log
    // items give their text.
    for (std::int32_t i = 0; i < panel->list()->numChildren(); ++i)
        if (auto row = rt::as<game::module::guild::GuildWorShipLogItem>(panel->list()->getChildAt(i)))
            logs.push_back(row->logText->text().toUtf8());
    EXPECT_EQ(logs, std::vector<std::string>{"m"});
    // Told exactly once, and with the object the model holds.
    ASSERT_EQ(window->told.size(), 1u);
    EXPECT_EQ(window->told[0].get(), roleGuild.get());
    exchange("guilds/worshipinfo", GameReply().raw("worship_limit", "1"), rt::make<ev::GuildWorshipInfoEvent>());
    EXPECT_EQ(guild->worship_limit, 1u);
    // Asking for the worship information updates the limit but does not add to the score again.
    EXPECT_EQ(roleGuild->score, 25u);
}

TEST_F(GuildCommandsTest, TheRewardMarksACopyAndTheAcquisitionWarningAsksFirst) {
    auto roleGuild = vg::GuildRoleInfoVO::getInstanceByObject(
        rt::JSON::parse(std::string_view(R"({"guild_id":"g","is_has_rewards":true,"rights":{"award":true}})")));
    guild->role_guild(roleGuild);
    exchange("guilds/get_reward", GameReply(), rt::make<ev::GuildGetRewardEvent>());
    // The copy gives the model a new object, yet the old one is cleared as well, so the flag is
    // changed first and the copy made after. The rights must come through the copying, which is
    // why the membership was given one.
    EXPECT_NE(guild->role_guild().get(), roleGuild.get());
    EXPECT_FALSE(guild->role_guild()->is_has_rewards);
    EXPECT_FALSE(roleGuild->is_has_rewards);
    EXPECT_TRUE(guild->role_guild()->guildRightVO->award);

    // Cancel sends nothing; OK sends again with the warning ignored.
    replyTo("guilds/get_reward", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Bag full."));
    replyTo("guilds/get_reward", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Bag full."));
    replyTo("guilds/get_reward", GameReply());
    const std::size_t before = server.requestCount();
    MvcEventDispatcher::dispatchEvent(Constants::MN_GUILD, rt::make<ev::GuildGetRewardEvent>());
    ASSERT_TRUE(waitForCalls("alert.show"));
    ASSERT_EQ(callsNamed("alert.show").size(), 1u);
    // Only the beginning of the recorded call is compared: the server's text, the added question
    // and the two buttons.
    EXPECT_EQ(callsNamed("alert.show")[0].rfind("alert.show:Bag full." + language["190546"] + "|OK,Cancel|true", 0), 0u)
        << callsNamed("alert.show")[0];
    pressAlertButton("Cancel");
    settle();
    // Lets enough time pass for a late resend to show up before the requests are counted.
    advance(300);
    EXPECT_EQ(server.requestCount(), before + 1);
    // The first reward has already cleared this flag. It is set again so that clearing it after
    // the confirmed resend can be seen.
    guild->role_guild()->is_has_rewards = true;
    MvcEventDispatcher::dispatchEvent(Constants::MN_GUILD, rt::make<ev::GuildGetRewardEvent>());
    ASSERT_TRUE(waitForCalls("alert.show", 2));
    pressAlertButton("OK");
    // The cancelled request, the second try and the resend make three. The last of them must carry
    // the true flag checked below.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == before + 3; }));
    settle();
    EXPECT_TRUE(server.requests().back().json().as<rt::DynObject>()->getBoolean(u"ignore_acquire_warn"));
    EXPECT_FALSE(guild->role_guild()->is_has_rewards);
}

TEST_F(GuildCommandsTest, AwardsTakeTheScoreAndCloseThePanelEvenWithoutAGuild) {
    panelSkins();
    using game::module::guild::GuildAwardPanel;
    // The panel is created while the guild is still without a score, and later shows the score
    // that remains after each award.
    auto panel = GuildAwardPanel::instance();
    guild->selectGuildInfo(vg::GuildInfoVO::getInstanceByObject(rt::JSON::parse(std::string_view(R"({"score":100})"))));
    // The panel up, an award, and the panel down again.
    const auto award = [&](std::uint32_t amount) {
        GuildAwardPanel::showPanel();
        ASSERT_TRUE(panel->isShow());
        // The reply is empty, so the new score cannot come from the server: the command takes the
        // amount from its own event off the score of the shown guild.
        exchange("guilds/award", GameReply(), rt::make<ev::GuildAwardEvent>(u"m", amount));
        EXPECT_FALSE(panel->isShow()) << "the reply closes the panel";
    };
    struct Case {
        std::uint32_t award, score;
    };
    // The scores follow on from each other: 100 less 30 is 70, an award of 0 leaves 70, and an
    // award of all 70 leaves 0.
    for (const Case& c : std::vector<Case>{{30, 70}, {0, 70}, {70, 0}}) {
        SCOPED_TRACE(c.award);
        award(c.award);
        EXPECT_EQ(guild->selectGuildInfo()->score, c.score);
        EXPECT_EQ(panel->awardText->text().toUtf8(), std::to_string(c.score));
    }
    // With no guild shown there is no score to reduce. The reply must still close the panel, and
    // its text stays at the 0 of the last case.
    guild->selectGuildInfo(nullptr);
    award(5);
    EXPECT_EQ(panel->awardText->text(), u"0") << "the last score stays";
    exchange("guilds/award_log", GameReply().raw("award_logs", R"(["x","x"])"), rt::make<ev::GuildAwardLogEvent>());
    // Two equal lines count as two entries, so the log is not keyed by its text.
    EXPECT_EQ(guild->guildAwardLogHashmap()->length(), 2);
}

TEST_F(GuildCommandsTest, BiddingFiguresAndTheShownGuildsCoins) {
    // No guild shown: only the figures.
    exchange("guilds/bid", GameReply().raw("bidinfo", R"({"guild_coins":900.7,"current_coins":100})"),
             rt::make<ev::GuildBidEvent>(100.0), Constants::MAIN);
    EXPECT_DOUBLE_EQ(guild->guildBidVO()->current_coins, 100);
    // A figure the reply leaves out is stored as not-a-number and not as 0, so it can be told from
    // a real amount of nothing.
    EXPECT_TRUE(std::isnan(guild->guildBidVO()->history_coins));
    EXPECT_FALSE(guild->selectGuildInfo());

    // A secretary list is included so that the copy made by the next reply can be checked for a
    // nested part as well as for its numbers.
    auto shown = vg::GuildInfoVO::getInstanceByObject(rt::JSON::parse(std::string_view(
        R"({"guild_id":"g","coins":1000,"secretaries":[{"secretary_id":"s","secretary_nickname":"Sam"}]})")));
    guild->selectGuildInfo(shown);
    exchange("guilds/bid", GameReply().raw("bidinfo", R"({"guild_coins":800.9})"), rt::make<ev::GuildBidEvent>(200.0),
             Constants::MAIN);
    ASSERT_NE(guild->selectGuildInfo().get(), shown.get());
    // The guild's coins are a whole number, and 800.9 is cut down to 800, not rounded up to 801.
    EXPECT_EQ(guild->selectGuildInfo()->coins, 800u);
    // The copy is shallow here: both guild objects refer to the same secretary list, so a change
    // to that list would be seen through either.
    EXPECT_EQ(guild->selectGuildInfo()->secretaries.get(), shown->secretaries.get());

    // A reply without "bidinfo" while no figures were ever stored leaves the shown guild.
    guild->guildBidVO(nullptr);
    shown = guild->selectGuildInfo();
    exchange("guilds/bid", GameReply(), rt::make<ev::GuildBidEvent>(1.0), Constants::MAIN);
    EXPECT_EQ(guild->selectGuildInfo().get(), shown.get());

    exchange("guilds/getbidinfo", GameReply().raw("bidinfo", R"({"history_coins":5})"), rt::make<ev::GuildGetBidInfoEvent>(),
             Constants::MAIN);
    EXPECT_DOUBLE_EQ(guild->guildBidVO()->history_coins, 5);
}

TEST_F(GuildCommandsTest, TheGamesReplyLeavesTheWorldActivitiesWithoutTheirKey) {
    // Kept so that the later checks can compare object identity, which tells a map that was left
    // alone from one that was filled again.
    auto worlds = main->worldGameHashMap();
    exchange("guilds/games",
             GameReply().raw("role_guild", "null").raw("champion", R"({"guild_id":"c1","title":"Champ"})").raw("games", "[]"),
             rt::make<ev::GuildGetGamesEvent>(), Constants::MAIN);
    EXPECT_EQ(main->worldGameHashMap().get(), worlds.get());
    // The champion is wrapped in a generic value and then read as a guild record, so the check
    // also covers what kind of object was stored.
    ASSERT_TRUE(rt::Value(main->champion()).as<vg::GuildInfoVO>());
    EXPECT_EQ(rt::Value(main->champion()).as<vg::GuildInfoVO>()->title, u"Champ");
    EXPECT_TRUE(main->guildGameHashMap());
    exchange("guilds/games", GameReply().raw("available_games", "[]"), rt::make<ev::GuildGetGamesEvent>(), Constants::MAIN);
    // An empty list is still a list: it brings a new, empty map, whereas the missing key before
    // changed nothing.
    EXPECT_NE(main->worldGameHashMap().get(), worlds.get());
}

// The champion and the world activities of the games reply are read as their records (a company
// whatever its guild_id, a world game by its game_id): one that is none, or a list with one such row,
// is refused with one failure logged and the model keeps what it held; a null champion is none
// (nothing logged); the forms a server writes (an id as a number or as text, a list keyed by
// index) are applied.
TEST_F(GuildCommandsTest, AChampionOrWorldGameThatIsNoRecordIsRefusedAndTheModelKept) {
    // Turns an address into text, so that objects of different types can be compared through one
    // table of names.
    const auto id = [](const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); };
    // The last two fields are separate because a null champion is neither applied nor reported. An
    // applied value has nothing to report, and each refused one names what was met and, for a
    // list, the row.
    struct Case {
        const char* key;
        const char* value;
        const char* met;  // what the failure names; none: nothing logged
        bool applied;
    };
    // One bad row refuses the whole list: a valid first game does not get in when the second has
    // text as its game_id. An object with index keys passes as a list, but a single game written
    // as an object does not. Null is quiet for the champion and a failure for the world
    // activities.
    const Case cases[] = {
        // A champion of no company (no id, an empty one, an empty object) takes the place of the held one.
        {"champion", R"({"bogus":1})", nullptr, true},
        {"champion", "{}", nullptr, true},
        {"champion", R"({"guild_id":"","title":""})", nullptr, true},
        {"champion", R"({"guild_id":[]})", R"(met "guild_id" as a list)", false},
        {"champion", R"({"guild_id":"c1","title":["Champ"]})", R"(met "title" as a list)", false},
        {"champion", R"("Champ")", "met a text", false},
        {"champion", "null", nullptr, false},
        {"champion", R"({"guild_id":7,"title":"Champ","level":"3"})", nullptr, true},
        {"available_games", R"([{"bogus":1}])", R"(met an object without its "game_id" at [0])", false},
        {"available_games", R"([{"game_id":3},{"game_id":"x"}])", R"(met "game_id" as a text at [1])", false},
        {"available_games", R"([{"game_id":3,"left":[]}])", R"(met "left" as a list at [0])", false},
        {"available_games", R"({"game_id":3})", "met an object", false},
        {"available_games", "null", "met null", false},
        {"available_games", R"({"1":{"game_id":4},"0":{"game_id":"3","category":"GAME_CATEGORY_CORPS"}})", nullptr, true},
        {"games", R"([{"category":"A"},"x"])", "met a text at [1]", false},
        {"games", R"([{"category":"GAME_CATEGORY_CORPS","weekly":[2]}])", nullptr, true},
    };
    // For each key of the reply, a function that gives the identity of what the model holds now.
    // The lookups run when called, so the same table serves before and after the reply.
    const std::map<std::string, std::function<std::string()>> held = {
        {"champion", [&] { return id(main->champion().get()); }},
        {"available_games", [&] { return id(main->worldGameHashMap().get()); }},
        {"games", [&] { return id(main->guildGameHashMap().get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " as " + c.value);
        // Each case starts with new objects for all three, so nothing applied earlier can affect
        // its result.
        main->champion(vg::GuildInfoVO::getInstanceByObject(rt::JSON::parse(std::string_view(R"({"guild_id":"old"})"))));
        main->worldGameHashMap(rt::make<game::utils::HashMap>());
        main->guildGameHashMap(rt::make<game::utils::HashMap>());
        std::map<std::string, std::string> before;
        for (const auto& [key, of] : held) before[key] = of();
        testsupport::TraceRecorder trace;
        exchange("guilds/games", GameReply().raw(c.key, c.value), rt::make<ev::GuildGetGamesEvent>(), Constants::MAIN);
        // All three are checked each time: only the key that was sent may change, and only if its
        // value is accepted. A refused value must leave the other two alone as well.
        for (const auto& [key, of] : held) {
            if (key == c.key && c.applied) EXPECT_NE(of(), before[key]) << key << " applied";
            else EXPECT_EQ(of(), before[key]) << key << " kept";
        }
        std::vector<std::string> failures;
        for (const auto& line : trace.tagged("GuildGetGamesCommand"))
            if (line.text.find("step failed") != std::string::npos) failures.push_back(line.text);
        if (!c.met) {
            EXPECT_EQ(failures, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(failures.size(), 1u);
        // The failure must name the action and the key, so that a reader of the log can tell which
        // part of the reply was refused; the next check looks for what was met.
        EXPECT_NE(failures[0].find("guilds/games \"" + std::string(c.key) + "\": "), std::string::npos) << failures[0];
        EXPECT_NE(failures[0].find(c.met), std::string::npos) << failures[0];
    }
    ASSERT_TRUE(main->worldGameHashMap());
}

TEST_F(GuildCommandsTest, TheShopReplyClearsTheMembershipOnNull) {
    guild->role_guild(vg::GuildRoleInfoVO::getInstanceByObject(rt::JSON::parse(std::string_view(R"({"guild_id":"g"})"))));
    exchange("guilds/exchange", GameReply().raw("role_guild", R"({"guild_id":"g","score":3})"), rt::make<ev::GuildExchangeEvent>(1u));
    EXPECT_EQ(guild->role_guild()->score, 3u);
    // In this reply a null membership is applied and removes the one that is held, which the
    // withdrawal from a join request does not do.
    exchange("guilds/exchange", GameReply().raw("role_guild", "null"), rt::make<ev::GuildExchangeEvent>(1u));
    EXPECT_FALSE(guild->role_guild());
}

TEST_F(GuildCommandsTest, GuildMailReloadsTheCurrentMailPageThenAsks) {
    testsupport::installServerPanelConfig(language);
    auto mails = game::model::InformationModelLocator::getInstance()->mailsVO;
    // A page other than the first, so that the reload is seen to use the page that is open.
    mails->currentPage(3);
    std::vector<std::string> reloads;
    auto channel = MvcEventDispatcher::getInstance(Constants::MN_INFORMATION);
    // Records each mail reload as page and filter, such as "3:UNREAD", in the order they are asked
    // for.
    channel->addEventListener(game::events::information::mail::GetMailListEvent::EVENT_ID, [&](rt::Event& e) {
        auto& m = dynamic_cast<game::events::information::mail::GetMailListEvent&>(e);
        reloads.push_back(std::to_string(m.page) + ":" + m.filter.toUtf8());
    });
    // The texts the alert is built from. The button labels are looked up again by the same keys
    // when a button is pressed.
    language["190403"] = "Mail sent.";
    language["190405"] = "Write another";
    language["190402"] = "Close";
    struct Case {
        const char* button;
        std::size_t closed;
    };
    // The first button keeps the writing panel open for another mail and the second closes it. The
    // reload does not depend on the choice.
    for (const Case& c : std::vector<Case>{{"190405", 0}, {"190402", 1}}) {
        SCOPED_TRACE(c.button);
        clearCalls();
        // The recorded calls were just cleared, so the count of handled replies has to start again
        // with them.
        handled = 0;
        game::module::information::mail::ReplyMail::show(rt::null);
        auto panel = game::module::information::mail::ReplyMail::existing();
        // The panel must be on display before the mail goes out, or the check for its closing
        // would pass without it.
        ASSERT_TRUE(panel && panel->parent());
        exchange("guilds/send", GameReply(), rt::make<ev::GuildSendMailsEvent>(u"s", u"b"), Constants::MN_INFORMATION);
        ASSERT_TRUE(waitForCalls("alert.show"));
        ASSERT_EQ(callsNamed("alert.show").size(), 1u);
        EXPECT_EQ(callsNamed("alert.show")[0], "alert.show:Mail sent.|Write another,Close|true|alert3");
        pressAlertButton(language[c.button]);
        settle();
        // Closing runs a hide effect, and the panel loses its parent only when that is over, so
        // time has to be moved on first.
        advance(300);  // its hide effect
        EXPECT_EQ(panel->parent() == nullptr, c.closed == 1) << "the writing panel closed";
    }
    // One reload for each mail that was sent, both for page 3 and the unread filter.
    EXPECT_EQ(reloads, (std::vector<std::string>{"3:UNREAD", "3:UNREAD"}));
    // A failure reloads nothing and asks nothing.
    clearCalls();
    handled = 0;
    exchange("guilds/send", GameReply().error("ERROR_TEST", "TIP", "no"), rt::make<ev::GuildSendMailsEvent>(u"s", u"b"),
             Constants::MN_INFORMATION);
    // Still the two reloads of the successful mails.
    EXPECT_EQ(reloads.size(), 2u);
    EXPECT_TRUE(callsNamed("alert.show").empty());
}

}  // namespace
