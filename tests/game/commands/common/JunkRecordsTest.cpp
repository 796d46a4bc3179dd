// Junk where a command's reply gives a record it makes a value object of, against the scripted
// game server: each command driven through its reply as a player's request would be, a good
// record applied, and every junk form (an empty object, a text, a number, an empty list, a record
// without the field naming it, a field of the wrong kind) refused with one failure logged and
// the object or list the model held kept. Lists are refused whole for one junk row beside a
// good one; a list keyed by index reads as the array.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/controls/GovernorController.h"
#include "game/controls/WarController.h"
#include "game/events/governor/GetHarborArenaEvent.h"
#include "game/events/governor/GetInvestEvent.h"
#include "game/events/guild/DonateGuildEvent.h"
#include "game/events/guild/GuildGetBidInfoEvent.h"
#include "game/events/information/finding/GetFindingDataEvent.h"
#include "game/events/information/finding/ReportFindingEvent.h"
#include "game/events/item/item/ItemsPurchaseDesignWeightEvent.h"
#include "game/events/shipyard/create/ShipyardGetDesignInfoEvent.h"
#include "game/events/story/GetStoryStatesEvent.h"
#include "game/events/story/TakeStoryChestEvent.h"
#include "game/events/task/profession/GetProfessionTaskListEvent.h"
#include "game/events/war/WarDeclareWarEvent.h"
#include "game/events/war/WarGetDataEvent.h"
#include "game/events/war/WarSceneEvents.h"
#include "game/events/war/WarWatchEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/governor/HarborArenaVO.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/guild/GuildSkillListVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"
#include "support/TraceRecorder.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using testsupport::GameReply;

// Story 7 in the static table, for its chest state; an empty table for one the model tests'
// source lacks (the guild skills).
class StorySource : public modeltest::ModelStaticSource {
public:
    // The story name is answered before the base source is asked, so the test's own table wins
    // even if the base had one of that name. Keep is handed on only for the other tables.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"StoryStaticData") return rt::JSON::parse(std::string_view(R"([{"story_id":7,"name":"Seven"}])"));
        // The call names the base class because a plain getJson here would come back to this
        // override and recurse without end.
        const rt::Value table = ModelStaticSource::getJson(name, keep);
        // A nullish answer becomes an empty array, so whoever loads the table gets one with no
        // rows. A table the base does have passes through unchanged.
        return table.isNullish() ? rt::JSON::parse(std::string_view("[]")) : table;
    }
};

// Read from the locator at each call, so the held functions below look at whatever the model has
// now and not at a pointer taken when the table of places was built.
rt::Ref<game::vo::war::WarVO> war() { return game::model::WarModelLocator::getInstance()->warVO; }

// One place a reply's record is made: the request (its action, channel and event), the owner
// logging a refusal, how the reply holds the value, the object the model holds of it, a good
// record and the junk forms this record has beside the common ones.
struct Place {
    const char* name;
    // The name under which the scripted server files the reply. It has to be the action that the
    // place's event leads to, otherwise the request finds no answer from this place.
    const char* action;
    const char16_t* channel;
    // A factory and not an event, since a place is exchanged many times and each dispatch gets an
    // event of its own.
    std::function<rt::Ref<MvcEvent>()> event;
    // Failures are counted under this tag alone. It is not always a command: the parts of
    // "prepare_info" are logged by WarModelLocator, so a place naming the command there would
    // count none.
    const char* owner;
    // The value is JSON source put into the reply as it stands. A text therefore carries its own
    // quotes, "x" with them, while 7 or [] is written bare.
    std::function<GameReply(const std::string& value)> reply;
    // Only the address is compared, so the type does not matter and a null means that the model
    // holds nothing yet. Null is accepted before the good record and fails the check after it.
    std::function<const void*()> held;
    // In the object test this is the whole value; in the list test it is one row, which check's
    // asValue wraps into a list.
    std::string good;
    std::vector<std::string> ownJunk;  // the naming field missing, a field of the wrong kind
    // Whole values read though junk elsewhere (an empty object the value object's maker names, a
    // list that is no list taken for none): applied without a failure, or with the held one kept.
    std::vector<std::string> applied = {};
    // Both lists are sent as written, without the wrapping that good and ownJunk get. An entry
    // also takes the common junk form of the same text out of the refused ones, so it must be
    // spelled exactly as in the junk list: "[]" and not "[ ]".
    std::vector<std::string> kept = {};
};

GameReply at(const char* key, const std::string& value) { return GameReply().raw(key, value); }
// The closure keeps the pointer and not a copy of the text, so k must outlive it. The places pass
// string literals, which do.
std::function<GameReply(const std::string&)> key(const char* k) {
    return [k](const std::string& v) { return at(k, v); };
}
// A key of the war's "prepare_info".
std::function<GameReply(const std::string&)> prepared(const char* k) {
    // Nests the value one level down: prepared("buff") given 7 replies with "prepare_info" holding
    // {"buff":7}, so the junk sits inside an otherwise good object.
    return [k](const std::string& v) { return at("prepare_info", std::string("{\"") + k + "\":" + v + "}"); };
}

// One client and its models serve all places of a test in turn, so what one place leaves held is
// what a later place on the same object starts from.
class JunkRecordsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        modeltest::ModelStaticSource::install();
        // Assigned after install(), so that the story source is the one in place when the client
        // is wired and the static tables are read.
        game::common::CommonNew::res() = rt::make<StorySource>();
        game::wireClient();
        game::mvc::control::FrontController::install<game::controls::GovernorController>();
        game::mvc::control::FrontController::install<game::controls::WarController>();
        // The lists the skill and the design replace their entries in.
        auto skills = rt::make<game::utils::HashMap>();
        // Skill 3 is the one the donation event names and the good record carries, at level 2 here
        // and 4 there. The place watches the address of the whole list, so taking the record must
        // give the model a new list, not alter this one.
        skills->add(rt::Value(game::vo::guild::GuildSkillSimpleVO::getInstanceByObject(
            rt::JSON::parse(std::string_view(R"({"guild_skill_id":3,"level":2})")))));
        game::model::GuildModelLocator::getInstance()->guildSkillListVO->dataList(skills);
        auto designs = rt::make<game::utils::HashMap>();
        // The design has the owned id "rd1" that the purchase event asks for, with weight 300
        // against 350 in the good record. As with the skill, a new map address is what shows that
        // the record was taken.
        designs->add(rt::Value(game::vo::item::ItemDesignVO::getInstanceByObject(
            rt::JSON::parse(std::string_view(R"({"role_item_id":"rd1","item_id":8002,"current_weight":300})")))));
        game::model::ShipyardModelLocator::getInstance()->sellShips->shipDesignsHashMap(designs);
    }
    // The place's request answered with value; the failures its owner logged.
    std::vector<std::string> exchange(const Place& p, const std::string& value) {
        // A recorder for each exchange, made before the request goes out, so the count returned
        // covers this value alone and not the failures of earlier forms.
        testsupport::TraceRecorder trace;
        // The reply is scripted before the dispatch, because the request may reach the server as
        // soon as the event is handled.
        replyTo(p.action, p.reply(value));
        game::mvc::control::MvcEventDispatcher::dispatchEvent(p.channel, p.event());
        // The wait is for a running total, not for one more reply: the third exchange of a test
        // waits for 3. So requests must go through here, or the total and the count drift apart.
        // EXPECT is used because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(waitForCalls("reply", ++handled)) << p.action;
        settle();
        std::vector<std::string> failures;
        // Other lines under the same tag are passed over; only a text containing "step failed"
        // counts as a refusal.
        for (const auto& line : trace.tagged(p.owner))
            if (line.text.find("step failed") != std::string::npos) failures.push_back(line.text);
        return failures;
    }
    // A good record applied, then each junk form refused with one failure and the held one kept.
    void check(const std::vector<Place>& places, const std::vector<std::string>& junk,
               const std::function<std::string(const Place&, const std::string&)>& asValue) {
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            // Taken before the good record is sent. It may be null, or the object an earlier place
            // left, as with the two story chest places that share story 7.
            const void* before = p.held();
            EXPECT_TRUE(exchange(p, asValue(p, p.good)).empty()) << "a good record";
            const void* applied = p.held();
            // ASSERT leaves check altogether, so the places after this one are not run: with
            // nothing held, "the held one kept" would be proved by null equal to null.
            ASSERT_NE(applied, nullptr);
            // The address has to change even if the content does not. A model that copied the
            // fields into its old object would fail here, and the comparisons below would say
            // nothing about it.
            EXPECT_NE(applied, before) << "a good record is applied";
            std::vector<std::string> forms;
            // Common forms that this place reads are left out. The war's harbours list {} and []
            // as applied, so of the four common forms "x" and 7 remain, and with three of their
            // own that makes five refused forms.
            for (const std::string& form : junk)
                if (std::ranges::count(p.applied, form) + std::ranges::count(p.kept, form) == 0) forms.push_back(form);
            // The place's own junk is not filtered, so a text put in ownJunk and in applied or
            // kept would be expected to do both.
            forms.insert(forms.end(), p.ownJunk.begin(), p.ownJunk.end());
            for (const std::string& form : forms) {
                SCOPED_TRACE(form);
                // Exactly one: none means that the junk was read, and two mean that one bad value
                // was reported twice. All forms are compared with the same object, so a junk form
                // that slipped through also fails the ones after it.
                EXPECT_EQ(exchange(p, asValue(p, form)).size(), 1u) << "one failure logged";
                EXPECT_EQ(p.held(), applied) << "the held one kept";
            }
            // These run before the applied forms, since they still compare with the good record's
            // object, which the first applied form replaces.
            for (const std::string& form : p.kept) {
                SCOPED_TRACE(form + " (read, kept)");
                EXPECT_TRUE(exchange(p, form).empty());
                EXPECT_EQ(p.held(), applied) << "the held one kept";
            }
            for (const std::string& form : p.applied) {
                SCOPED_TRACE(form + " (read, applied)");
                // Taken again for each form, because each applied one puts a new object in place
                // of the last.
                const void* held = p.held();
                EXPECT_TRUE(exchange(p, form).empty());
                EXPECT_NE(p.held(), held) << "applied";
            }
        }
    }
    // Replies awaited so far in the running test. Gtest builds a fresh fixture for each test, so
    // it starts from 0 every time.
    std::size_t handled = 0;
};

// Each reply carries just the one key under test, so a failure counted can only come from that
// value. Several places share a request, for example "governor/get_invest" for the economy and the
// investment, and each sends its own key alone.
TEST_F(JunkRecordsTest, AnObjectThatIsNoneOfItsRecordIsRefusedAndTheHeldOneKept) {
    const auto governor = game::model::GovernorModelLocator::getInstance();
    const auto guild = game::model::GuildModelLocator::getInstance()->guildVO;
    // The wrong kind is mostly an object where a plain value belongs. Digits in a text are no
    // junk: the investment's good record has "reward_require" as "8000". Nor is each odd field
    // refused: a profession with an object for its title is applied, one with an object for its
    // "prof_id" is not.
    const std::vector<Place> places = {
        {"the declaration state", "war/declare_war", Constants::MN_GOVERNOR,
         [] { return rt::make<game::events::war::WarDeclareWarEvent>(41); }, "WarDeclareWarCommand", key("declare_info"),
         [] { return war()->warDeclareInfoSimpleVO.get(); },
         R"({"is_allow_declare":false,"declare_guild_coins":2000,"declare_message":"m"})",
         {R"({"declare_guild_coins":{}})"}},
        {"the war's harbours", "war/participate", Constants::MN_WAR,
         [] { return rt::make<game::events::war::WarParticipateEvent>(11); }, "WarModelLocator", prepared("wars"),
         [] { return war()->prepare_info->warParticipateVO.get(); }, R"({"defence_wars":[{"harbor_id":15}]})",
         {R"({"other":1})", R"({"defence_wars":[{"harbor_id":15},7]})", R"({"defence_wars":[{"harbor_id":15},[]]})"},
         {"{}", "[]", R"({"defence_wars":[{"harbor_id":15},{"region_id":1},{"harbor_id":0}]})", R"({"attack_wars":7})"}},
        {"the war buff", "war/participate", Constants::MN_WAR,
         [] { return rt::make<game::events::war::WarParticipateEvent>(11); }, "WarModelLocator", prepared("buff"),
         [] { return war()->prepare_info->buff.get(); }, R"({"level":2,"need_gold":50,"effect_title":"+5%"})",
         {R"({"level":{}})"}},
        {"a watched war's report", "war/watch", Constants::MAIN, [] { return rt::make<game::events::war::WarWatchEvent>(3); },
         "WarWatchCommand", key("battle"), [] { return war()->warBattle.get(); }, R"({"title":"Havana","battles":[]})",
         {R"({"title":"Havana","result":7})"}, {R"({"title":"Havana","battles":7})", R"({"title":"Havana","battles":true})"}},
        {"the profession", "tasks/profession", Constants::MN_TASK,
         [] { return rt::make<game::events::task::profession::GetProfessionTaskListEvent>(); }, "GetProfessionTaskListCommand",
         key("profession"),
         [] { return game::model::TaskModelLocator::getInstance()->profession->currentProfession().get(); },
         R"({"prof_id":3,"effects":[{"title":"Goods 5% cheaper"}]})", {R"({"prof_id":{}})", R"({"title":"Trader"})"},
         {R"({"prof_id":3,"title":{}})"}},
        {"the harbour's economy", "governor/get_invest", Constants::MN_GOVERNOR,
         [] { return rt::make<game::events::governor::GetInvestEvent>(); }, "GetInvestCommand", key("harbor_economy"),
         [governor] { return governor->investVO->harborEconomyVO().get(); },
         R"({"scale":3,"prosperity":350,"next_scale_prosperity":1000})", {R"({"scale":3,"prosperity":{}})"}},
        {"the investment", "governor/get_invest", Constants::MN_GOVERNOR,
         [] { return rt::make<game::events::governor::GetInvestEvent>(); }, "GetInvestCommand", key("investment"),
         [governor] { return governor->investVO->investmentVO().get(); },
         R"({"coins":12000,"reward_require":"8000","chest_id":1001})", {R"({"coins":{}})"}},
        {"the arena rival", "governor/arena", Constants::MN_GOVERNOR,
         [] { return rt::make<game::events::governor::GetHarborArenaEvent>(); }, "GetHarborArenaCommand", key("rival"),
         [governor] { return governor->harborArenaVO->rival().get(); }, R"({"rank":11,"user_id":"gov-11","force":5770})",
         {R"({"user_id":"gov-11"})", R"({"rank":11,"force":{}})"}},
        {"a story's chests", "story/take_story_chest", Constants::MAIN,
         [] { return rt::make<game::events::story::TakeStoryChestEvent>(7); }, "TakeStoryChestCommand", key("story_chest"),
         [] {
             // The chest state hangs on the story in the static table, so this finds row 7 of
             // StorySource. Without that row the function gives null and the check stops at its
             // assertion.
             const auto table = game::common::StaticData::getInstance()->storyStaticData();
             const auto story = table->getValueByKey(rt::Value(7)).as<game::vo::story::StorySimpleVO>();
             return story ? static_cast<const void*>(story->story_chest_state.get()) : nullptr;
         },
         R"({"reward_chest_taked":true,"buy_chest_taked":false,"buy_chest_gold":50})", {R"({"buy_chest_gold":{}})"}},
        {"a story's chests in its list state", "story/get_stories", Constants::MN_STORY_WINDOW,
         [] { return rt::make<game::events::story::GetStoryStatesEvent>(u"main"); }, "GetStoryStatesCommand",
         [](const std::string& v) { return at("stories", R"([{"story_id":7,"progress":45,"story_chest":)" + v + "}]"); },
         [] {
             // The same state object as in the place before, reached this time by the list reply.
             // The good record has the same text as there, yet must still give a new object, so an
             // equal state is expected to be replaced and not skipped.
             const auto table = game::common::StaticData::getInstance()->storyStaticData();
             const auto story = table->getValueByKey(rt::Value(7)).as<game::vo::story::StorySimpleVO>();
             return story ? static_cast<const void*>(story->story_chest_state.get()) : nullptr;
         },
         R"({"reward_chest_taked":true,"buy_chest_taked":false,"buy_chest_gold":50})", {R"({"buy_chest_gold":{}})"}},
        {"the membership", "guilds/donate", Constants::MN_GUILD, [] { return rt::make<game::events::guild::DonateGuildEvent>(3u, 500u); },
         "DonateGuildCommand", key("role_guild"), [guild] { return guild->role_guild().get(); },
         R"({"guild_id":"g100","office":"CHAIRMAN","score":400,"rights":{"admit":true}})",
         {R"({"office":"CHAIRMAN"})", R"({"guild_id":"g100","score":{}})", R"({"guild_id":"g100","rights":"all"})"}},
        {"a guild skill", "guilds/donate", Constants::MN_GUILD, [] { return rt::make<game::events::guild::DonateGuildEvent>(3u, 500u); },
         "DonateGuildCommand", key("guild_skill"),
         [] { return game::model::GuildModelLocator::getInstance()->guildSkillListVO->dataList().get(); },
         R"({"guild_skill_id":3,"level":4,"max_level":10})", {R"({"level":4})", R"({"guild_skill_id":3,"level":{}})"}},
        {"the bidding figures", "guilds/getbidinfo", Constants::MAIN,
         [] { return rt::make<game::events::guild::GuildGetBidInfoEvent>(); }, "GuildGetBidInfoCommand", key("bidinfo"),
         [guild] { return guild->guildBidVO().get(); }, R"({"guild_coins":250000,"current_coins":0})",
         {R"({"guild_coins":{}})"}},
        {"a design", "items/purchase_design_weight", Constants::MN_SHIPYARD,
         [] { return rt::make<game::events::item::item::ItemsPurchaseDesignWeightEvent>(u"rd1"); },
         "ItemsPurchaseDesignWeightCommand", key("design"),
         [] { return game::model::ShipyardModelLocator::getInstance()->sellShips->shipDesignsHashMap().get(); },
         R"({"role_item_id":"rd1","item_id":8002,"current_weight":350})",
         {R"({"role_item_id":"rd1","current_weight":350})", R"({"role_item_id":"rd1","item_id":8002,"current_weight":{}})"}},
        {"a miracle", "mailbox/report_finding", Constants::MN_INFORMATION,
         [] { return rt::make<game::events::information::finding::ReportFindingEvent>(5u); }, "ReportFindingCommand",
         key("finding"),
         [] { return game::model::InformationModelLocator::getInstance()->findingVO->selectFindingSimple().get(); },
         R"({"id":"5","is_reported":true})", {R"({"is_reported":true})", R"({"id":5,"rare":{}})"}},
    };
    // The forms stand as the whole value under the key. Only the war's harbours read {} and [];
    // every other place here must refuse all four.
    check(places, {"{}", R"("x")", "7", "[]"}, [](const Place&, const std::string& v) { return v; });
}

// Good and ownJunk are single rows here, while applied and kept are whole values. For the war log,
// 7 is thus sent in place of the list and leaves the held one without a failure; the targets'
// applied form is a list of two rows, the second without a "war_id".
TEST_F(JunkRecordsTest, AListWithARowThatIsNoneOfItsRecordIsRefusedAndTheHeldListKept) {
    const auto governor = game::model::GovernorModelLocator::getInstance();
    const std::vector<Place> places = {
        {"the war log", "war/declare_war", Constants::MN_GOVERNOR,
         [] { return rt::make<game::events::war::WarDeclareWarEvent>(41); }, "WarDeclareWarCommand", key("game_logs"),
         [] { return war()->game_logs.get(); }, R"({"message":"declared","time":"20:15","war_id":104})",
         {R"({"message":"declared","war_id":{}})"}, {}, {R"("x")", "7"}},
        {"the war calendar", "war/get_data", Constants::MN_GOVERNOR, [] { return rt::make<game::events::war::WarGetDataEvent>(); },
         "WarGetDataCommand", key("games"), [] { return war()->gameList.get(); },
         R"({"category":"A_WAR_DECLARE","time":"20:00:00-21:00:00","weekly":[5,6]})", {R"({"category":"A","time":{}})"}, {},
         {R"("x")", "7"}},
        {"the war's members", "war/participate", Constants::MN_WAR,
         [] { return rt::make<game::events::war::WarParticipateEvent>(11); }, "WarModelLocator", prepared("members"),
         [] { return war()->prepare_info->members.get(); }, R"({"harbor_id":15,"role":{"uid":"war-m1","nickname":"Ezra"}})",
         {R"({"harbor_id":15,"role":{"nickname":"Ezra"}})", R"({"harbor_id":{},"role":{"uid":"war-m2"}})"}},
        {"the war's targets", "war/participate", Constants::MN_WAR,
         [] { return rt::make<game::events::war::WarParticipateEvent>(11); }, "WarModelLocator", prepared("targets"),
         [] { return war()->prepare_info->targets.get(); }, R"({"war_id":41,"harbor_id":16})",
         {R"({"other":1})", R"({"war_id":42,"harbor_id":{}})"}, {"[" + std::string(R"({"war_id":41,"harbor_id":16},{"harbor_id":17})") + "]"}},
        {"the arena ladder", "governor/arena", Constants::MN_GOVERNOR,
         [] { return rt::make<game::events::governor::GetHarborArenaEvent>(); }, "GetHarborArenaCommand", key("ranks"),
         [governor] { return governor->harborArenaVO->ranks().get(); }, R"({"rank":1,"user_id":"gov-1","force":7270})",
         {R"({"user_id":"gov-2"})", R"({"rank":2,"force":{}})"}},
        {"the miracle classes", "mailbox/findings", Constants::MN_INFORMATION,
         [] { return rt::make<game::events::information::finding::GetFindingDataEvent>(); }, "GetFindingDataCommand",
         key("classes"),
         [] {
             // The dictionary of all classes stands for the whole list. One of its junk rows is
             // bad only deeper down, a class "Reef" whose second finding has no id, and that too
             // must refuse the list and leave this dictionary.
             const auto& findings = game::model::InformationModelLocator::getInstance()->findingVO;
             return static_cast<const void*>(findings->getFindingDict(game::vo::information::finding::FindingVO::ALL).get());
         },
         R"({"title":"Sunken city","category":"Ruins","total":3,"findings":[{"id":1,"is_reported":true}]})",
         {R"({"category":"Ruins"})", R"({"title":"Reef","findings":[{"id":1},{"is_reported":true}]})",
          R"({"title":"Reef","total":{}})"}},
        {"the design catalogue", "shipyard/design_info", Constants::MN_SHIPYARD,
         [] { return rt::make<game::events::shipyard::create::ShipyardGetDesignInfoEvent>(); }, "ShipyardGetDesignInfoCommand",
         key("designs"), [] { return game::model::ShipyardModelLocator::getInstance()->sellShips->shipDesignsHashMap().get(); },
         R"({"role_item_id":"rd1","item_id":8002,"price_coins":1000})",
         {R"({"role_item_id":"rd2"})", R"({"item_id":8002,"price_coins":{}})"}},
    };
    // A junk row stands beside a good one; a good list is the good row alone, or keyed by index.
    const auto asList = [](const Place& p, const std::string& row) {
        // The good row is known by its text. For junk 7 the list is the good row and then 7: with
        // the good one first, a reader that filled the model row by row would have changed it
        // before meeting the junk, and the held check would show it.
        return row == p.good ? "[" + row + "]" : "[" + p.good + "," + row + "]";
    };
    // Here "[]" and "{}" are rows beside the good one, not empty lists.
    check(places, {R"("x")", "7", "[]", "{}"}, asList);
    // The second pass starts from the list the first one left, so the good row under "0" must
    // again give a new list. With no common junk, only the places' own bad rows are sent, each
    // alone under its index; the applied and kept values are sent once more unchanged.
    check(places, {}, [](const Place&, const std::string& row) { return R"({"0":)" + row + "}"; });
}

}  // namespace
