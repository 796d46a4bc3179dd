// The story requests against the scripted game server: the events' defaults, the channel each
// event is heard on (from the start, before any story screen exists), the action, requester
// and exact parameters each sends, and what each reply stores: the forts and list state of a
// story or the link road's forts, the fight reply parked for its end, the raider replay kept,
// the quick attack's token purchase, the chest states and their announcements, and nothing
// after a failure.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/story/StoryAttackCommand.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/events/story/GetStoryEvent.h"
#include "game/events/story/GetStoryQuickAttackEvent.h"
#include "game/events/story/GetStoryRaiderinforEvent.h"
#include "game/events/story/GetStoryStatesEvent.h"
#include "game/events/story/StoryAttackEvent.h"
#include "game/events/story/StoryRaiderEvent.h"
#include "game/events/story/TakeBuyChestEvent.h"
#include "game/events/story/TakeStoryChestEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StoryQuickAttackVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "rt/JSON.h"
#include "rt/DynObject.h"
#include "rt/Array.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/story/StoryVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"
#include "support/SymbolFixture.h"
#include "support/UiFixture.h"
#include "../../module/WindowSkins.h"
#include "assets/SymbolRegistry.h"
#include "rt/XML.h"

namespace {

using namespace game::events::story;
using game::common::Constants;
using game::model::StoryModelLocator;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::story::StorySimpleVO;
using testsupport::GameReply;

// Stories 7 and 9 in the static table, story 7 with fort 71.
class StorySource : public modeltest::ModelStaticSource {
public:
    // Only the name StoryStaticData is answered here; any other table name goes on to the base
    // source with the same keep flag. Story 9 has no forts key at all, so a command that looks up
    // its entry finds a story without static forts.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"StoryStaticData")
            return rt::JSON::parse(std::string_view(
                R"([{"story_id":7,"name":"Seven","forts":[{"fort_id":71,"name":"Static Fort","targets":[{"target_id":711}]}]},
                    {"story_id":9,"name":"Nine"}])"));
        return ModelStaticSource::getJson(name, keep);
    }
};

// Fort 71 is also in the static table, but here it has another name and a second target, 712. A
// test that applies this status therefore expects a fort list of length 1, and the attack test
// aims at 712, which only this status knows.
const std::string kStatus = R"([{"fort_id":71,"name":"Reply Fort","targets":[{"target_id":711},{"target_id":712}]}])";

// The tests share one pattern: script a reply, dispatch an event, wait for the reply to be
// handled, then read the models. The wait relies on a running count of handled replies, so the
// order and number of exchanges in a test matter.
class StoryCommandsTest : public testsupport::GameServerFixture {
protected:
    // The story source is assigned after install() and before wireClient(), so the table with
    // stories 7 and 9 is already in place when the client's wiring starts. The story model is
    // fetched last and kept for the checks.
    void SetUp() override {
        GameServerFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::common::CommonNew::res() = rt::make<StorySource>();
        game::wireClient();
        story = StoryModelLocator::getInstance()->story;
    }
    // The reply is scripted before the event goes out, so the server has it ready when the request
    // arrives. The count then rises by one and the wait lasts until that many "reply" calls were
    // seen: the third exchange of a test waits for three. ASSERT_TRUE returns only from this
    // helper, so after a timeout the calling test goes on to its own checks.
    void exchange(const std::string& action, const GameReply& r, const rt::String& channel, const rt::Ref<MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, e);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // Looks the story up in the shared static table, not in a copy made for the test. A chest
    // state that a command stores on a story is therefore visible through a later call, and stays
    // there until something replaces it.
    static rt::Ref<StorySimpleVO> staticStory(std::uint32_t id) {
        return game::common::StaticData::getInstance()->storyStaticData()->getValueByKey(rt::Value(id)).as<StorySimpleVO>();
    }
    // The types of the plain events heard on "main" since the listener was added.
    std::vector<std::string> mainEvents;
    // Only these two types are recorded, so an empty mainEvents says nothing about other events on
    // the channel. The listener writes into the fixture through this, in the order the events are
    // heard.
    void listenOnMain() {
        for (const char16_t* type : {u"STORY_CHEST_CHACKED", u"FRESH_CHEST_CHACKED"})
            tokens.push_back(MvcEventDispatcher::getInstance(Constants::MAIN)->addEventListener(
                type, [this](rt::Event& e) { mainEvents.push_back(e.type().toUtf8()); }));
    }
    std::vector<rt::ListenerId> tokens;
    rt::Ref<game::vo::story::StoryVO> story;
    // Replies waited for so far in the running test. It must rise once for each handled reply: if
    // a test let a reply through without counting it, the next wait would be met by that old reply
    // and the checks would run too early.
    std::size_t handled = 0;
};

TEST_F(StoryCommandsTest, TheEventsCarryTheirArgumentsAndDefaults) {
    // None of the arguments is true, so the auto_token that reads true below can only come from
    // the event's own default. A changed default would alter what a plain attack sends.
    StoryAttackEvent attack(7, 71, 711, false);
    EXPECT_TRUE(attack.auto_token);
    EXPECT_FALSE(attack.auto_cd);
    EXPECT_FALSE(attack.is_tail);
    EXPECT_EQ(attack.type().toUtf8(), "storyAttackEvent");
    EXPECT_FALSE(GetStoryEvent(7).isLinkGuide);
    EXPECT_FALSE(TakeBuyChestEvent(7).check_only);
    EXPECT_EQ(rt::toUint32(GetStoryRaiderinforEvent(711).data), 711u);
    EXPECT_EQ(GetStoryStatesEvent(u"storyTab").tab.toUtf8(), "storyTab");
}

TEST_F(StoryCommandsTest, EachEventIsHeardOnItsChannelAndSendsItsParametersInOrder) {
    // The event comes from a function, so it is created only when its row runs. The requester
    // names the service that must carry the request.
    struct Case {
        const char* name;
        const char16_t* channel;
        std::function<rt::Ref<MvcEvent>()> make;
        std::string action;
        const char16_t* requester;
        std::string parameters;
    };
    // Flags that sit side by side get different values where possible. The quick attack passes a
    // null callback, then true and false, and must send auto_cd true and auto_token false, so two
    // swapped flags would show. The attack passes false and true, which must arrive as auto_cd and
    // is_tail, while auto_token keeps its default true.
    const std::vector<Case> cases = {
        {"forts", Constants::MAIN, [] { return rt::make<GetStoryEvent>(7); }, "story/getdata", u"story1",
         R"({"story_id":7})"},
        {"attack", Constants::MN_STORY, [] { return rt::make<StoryAttackEvent>(7, 71, 711, false, true); },
         "story/attack", u"story2",
         R"({"story_id":7,"fort_id":71,"target_id":711,"auto_cd":false,"auto_token":true,"is_tail":true})"},
        {"list states", Constants::MN_STORY_WINDOW, [] { return rt::make<GetStoryStatesEvent>(u"main"); },
         "story/get_stories", u"story3", R"({"tab":"main"})"},
        {"raider battle", Constants::MN_STORY, [] { return rt::make<StoryRaiderEvent>(u"b-1"); }, "story/raider",
         u"story4", R"({"battle_id":"b-1"})"},
        {"raiders", Constants::MN_STORY, [] { return rt::make<GetStoryRaiderinforEvent>(711); }, "story/raiderinfo",
         u"story5", R"({"target_id":711})"},
        {"quick attack", Constants::MN_STORY,
         [] { return rt::make<GetStoryQuickAttackEvent>(7, 71, 711, nullptr, true, false); }, "story/quick_attack",
         u"story6", R"({"story_id":7,"fort_id":71,"target_id":711,"auto_cd":true,"auto_token":false,"is_tail":false})"},
        {"reward chest", Constants::MAIN, [] { return rt::make<TakeStoryChestEvent>(7); }, "story/take_story_chest",
         u"story7", R"({"story_id":7})"},
        {"buy chest", Constants::MAIN, [] { return rt::make<TakeBuyChestEvent>(7, true); }, "story/take_buy_chest",
         u"story8", R"({"story_id":7,"check_only":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange(c.action, GameReply().result(), c.channel, c.make());
        EXPECT_EQ(server.requests().back().path, "/" + c.action);
        // The parameters are compared as text, so the order of the keys and the JSON types count
        // as well as the values: a story_id sent as "7" instead of 7 fails here.
        EXPECT_EQ(sentParameters(), c.parameters);
        // Path and parameters do not show which requester sent the request. The service is looked
        // up by the expected name, and the action it recorded must be the one of this row.
        EXPECT_EQ(game::net::Service::getInstance(c.requester)->monitorNetVO()->action.toUtf8(), c.action);
    }
}

TEST_F(StoryCommandsTest, AnEventOnAnotherChannelReachesNothing) {
    struct Case {
        const char* name;
        const char16_t* channel;
        std::function<rt::Ref<MvcEvent>()> make;
    };
    // Each channel used here does carry some other story event in the test above. Silence
    // therefore means that this type is not registered on the channel, not that the channel itself
    // is dead.
    const std::vector<Case> cases = {
        {"forts on the story scene", Constants::MN_STORY, [] { return rt::make<GetStoryEvent>(7); }},
        {"attack on main", Constants::MAIN, [] { return rt::make<StoryAttackEvent>(7, 71, 711, false); }},
        {"list states on main", Constants::MAIN, [] { return rt::make<GetStoryStatesEvent>(u"main"); }},
        {"chest on the story window", Constants::MN_STORY_WINDOW, [] { return rt::make<TakeStoryChestEvent>(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MvcEventDispatcher::dispatchEvent(c.channel, c.make());
    }
    // There is no reply to wait for, so exchange() cannot be used. Settling first gives a wrongly
    // started request the time to reach the server; without it the empty list could be read too
    // early.
    settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(StoryCommandsTest, TheFortsOfAStoryOrOfALinkGoWhereTheyBelong) {
    GameReply reply;
    // The same reply serves both exchanges below, so whatever differs between them comes from the
    // link flag of the event and not from the data. Values are given as JSON text, which is why
    // numbers appear as strings here.
    reply.raw("story_id", "7").raw("status", kStatus).raw("left", "3").raw("total", "5").raw("carts", "[]")
        .raw("military_multiply", "25").raw("is_enable_auto_quickattack", "true")
        .raw("story_chest", R"({"reward_chest_taked":true})");

    // For a link: the carts and the chest state, the forts to the link road; no state, no forts.
    exchange("story/getdata", reply, Constants::MAIN, rt::make<GetStoryEvent>(7, true));
    auto main = game::model::MainModelLocator::getInstance();
    ASSERT_TRUE(main->main->cartsVO());
    ASSERT_TRUE(staticStory(7)->story_chest_state);
    EXPECT_TRUE(staticStory(7)->story_chest_state->reward_chest_taked);
    // The reply does carry military_multiply and the status, yet with the link flag neither the
    // state map nor the fort list is made, and story 7 does not become the current story.
    EXPECT_FALSE(story->storyListStatesDict);
    EXPECT_FALSE(story->storyFortsList());
    EXPECT_EQ(main->currentStoryID, 0);
    // The forts went to the link navigation, which follows no link here (its own tests follow one).
    EXPECT_EQ(ui->count("showStory"), 0);

    // For the story scene: the first military_multiply makes the state map and the state.
    exchange("story/getdata", reply, Constants::MAIN, rt::make<GetStoryEvent>(7));
    // The same reply without the link flag: 25 and true land in the state filed under key 7, the
    // one fort of the status makes a list of length 1, and story 7 becomes the current story.
    ASSERT_TRUE(story->storyListStatesDict);
    auto state = story->storyListStatesDict->get(rt::Value(7)).as<game::vo::story::StoryListStateVO>();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->military_multiply, 25);
    EXPECT_TRUE(state->is_enable_auto_quickattack);
    ASSERT_TRUE(story->storyFortsList());
    EXPECT_EQ(story->storyFortsList()->length(), 1u);
    EXPECT_EQ(main->currentStoryID, 7);

    // A failure changes no story state.
    auto forts = story->storyFortsList();
    // Taken before the failed request, so the checks can tell whether the list or the chest state
    // was replaced.
    auto chest = staticStory(7)->story_chest_state;
    // The failed request asks for story 9 while 7 is the current story. A command that set the
    // current story before looking at the outcome would leave 9 here.
    exchange("story/getdata", GameReply().error("ERROR_TEST", "TIP"), Constants::MAIN, rt::make<GetStoryEvent>(9));
    EXPECT_EQ(story->storyFortsList(), forts);
    EXPECT_EQ(staticStory(7)->story_chest_state, chest);
    EXPECT_EQ(main->currentStoryID, 7);
}

TEST_F(StoryCommandsTest, AnAttackReplyGoesToTheMoviePlayerAndItsStoryPartWaitsForTheFightsEnd) {
    GameReply reply;
    // A string value needs its own quotes inside the raw text, hence "f1" in quotes next to the
    // bare 0 and 7. The reply holds no local_target_id; the 712 read back below matches the target
    // of the event, so it is added on the client side.
    reply.raw("battle_id", R"("f1")").raw("m_id", "0").raw("story_id", "7").raw("status", kStatus);
    exchange("story/attack", reply, Constants::MN_STORY, rt::make<StoryAttackEvent>(7, 71, 712, false));
    // No movie (m_id 0): the player keeps the reply and asks for its fight at once, its result as tips.
    const auto& movies = game::module::story::StoryMovieManager::getInstance();
    EXPECT_TRUE(movies->isTipResult());
    EXPECT_EQ(rt::toUint32(rt::getProperty(movies->data(), u"local_target_id")), 712u);
    EXPECT_EQ(ui->calls("showFight"), (std::vector<std::string>{"null|f1"}));
    // The whole reply is parked in the story model and not applied. The fort list must stay empty
    // at this point although the status has already arrived.
    rt::Value parked = StoryModelLocator::getInstance()->responesData;
    EXPECT_EQ(rt::toUint32(rt::getProperty(parked, u"local_target_id")), 712u);
    EXPECT_FALSE(story->storyFortsList());  // not before the fight ends
    EXPECT_GE(ui->hideGuideCalls, 1);

    // Calling updata by hand with the parked reply takes the place of the fight's end. Only this
    // step turns the status into the fort list.
    game::commands::story::StoryAttackCommand::updata(parked);
    ASSERT_TRUE(story->storyFortsList());
    EXPECT_EQ(story->storyFortsList()->length(), 1u);
    // Unlike a story/getdata reply, this path fills the forts without making story 7 the current
    // story, so the id stays at 0.
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->currentStoryID, 0);
}

TEST_F(StoryCommandsTest, ARaiderBattleShownTwiceIsAskedForOnceAndMayThenBeSkipped) {
    GameReply reply;
    // The server refuses skipping in this reply. That makes the second showing meaningful: its
    // report allows skipping although the only reply ever received said false.
    reply.raw("battle", R"({"type":"STORY","battles":[{"round":1,"backs":[]}],"dialogs":[]})")
        .raw("is_allow_skip", "false");
    exchange("story/raider", reply, Constants::MN_STORY, rt::make<StoryRaiderEvent>(u"b-1"));
    // Reads the report from the arguments the fight window was opened with at the time of the
    // call, so calling it again after the second event gives the later report.
    auto shown = [this] {
        return rt::getProperty(ui->manager->openerArgs(u"fight"), u"report").as<game::vo::battle::BattleReportVO>();
    };
    auto first = shown();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->is_allow_skip);
    EXPECT_TRUE(first->isRaiderBattle);
    EXPECT_EQ(first->reportFID.toUtf8(), "b-1");

    // Dispatched directly and not through exchange(), since no second request is expected and
    // waiting for another reply would run into the timeout. The settle() below lets a wrongly sent
    // request show up in the count.
    MvcEventDispatcher::dispatchEvent(Constants::MN_STORY, rt::make<StoryRaiderEvent>(u"b-1"));
    settle();
    EXPECT_EQ(server.requestCount(), 1u);
    auto second = shown();
    ASSERT_TRUE(second);
    // The second showing must have a report object of its own. The replay id stays "b-1" on both,
    // so the two differ in object and in the skip flag.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->is_allow_skip);
    EXPECT_EQ(second->reportFID.toUtf8(), "b-1");
}

TEST_F(StoryCommandsTest, TheDailyLimitOfAQuickAttackOpensTheTokenPurchase) {
    // The token dialog's window skins and layout.
    testsupport::installPurchaseDialogs(uR"(
        <supplementToken><text name="leveText"/><text name="cdText"/><text name="topTitle"/><text name="tokenName"/>
          <text name="vipLabeTxt"/><text name="vipLinkText"/></supplementToken>)");
    auto cd = rt::make<game::vo::main::CoolDownVO>();
    // Only story 9 gets a cooldown entry. Story 7 has none, which gives the loop below one case
    // with a cooldown and one without.
    cd->story_9(rt::make<game::vo::main::CoolDownSimpleVO>());
    game::model::MainModelLocator::getInstance()->coolDown = cd;
    struct Case {
        std::uint32_t storyID;
        const char* cdName;
    };
    // The cooldown name follows the story id: for story 9 the dialog must carry "story_9" and that
    // very cooldown object, for story 7 a null name and no cooldown. Story 9 runs second, so its
    // values cannot be left over from the first dialog.
    const Case cases[] = {{7, nullptr}, {9, "story_9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storyID);
        int called = 0;
        exchange("story/quick_attack", GameReply().error("ERROR_STORY_DAILY_ATTACK_LIMIT", "TIP"), Constants::MN_STORY,
                 rt::make<GetStoryQuickAttackEvent>(c.storyID, 71, 711,
                                                    [&](bool, const rt::Ref<rt::DynObject>&) { ++called; }, false, false));
        // The daily limit is dealt with by the purchase dialog alone. The caller's callback must
        // stay silent, or it would treat the same refusal a second time.
        EXPECT_EQ(called, 0);
        auto panel = game::module::gameUI::BuyTokenPanel::existing();
        ASSERT_TRUE(panel && panel->value);
        EXPECT_NE(panel->value->showTitle.toUtf8().find("110600"), std::string::npos);  // the text 110600
        if (c.cdName) {
            EXPECT_EQ(panel->value->cd_name.toUtf8(), c.cdName);
            EXPECT_EQ(panel->value->coolDown, cd->story_9());
        } else {
            EXPECT_TRUE(panel->value->cd_name.isNull());
            EXPECT_FALSE(panel->value->coolDown);
        }
    }
    // Any other answer reaches the caller.
    std::vector<bool> heard;
    // Keeps just the success flag of each answer, in order: the other error must come as false and
    // the good answer as true, which gives {false, true}.
    auto call = [&](bool ok, const rt::Ref<rt::DynObject>&) { heard.push_back(ok); };
    exchange("story/quick_attack", GameReply().error("ERROR_OTHER", "TIP"), Constants::MN_STORY,
             rt::make<GetStoryQuickAttackEvent>(7, 71, 711, call, false, false));
    GameReply done;
    done.raw("left_tokens", "3");
    exchange("story/quick_attack", done, Constants::MN_STORY, rt::make<GetStoryQuickAttackEvent>(7, 71, 711, call, false, false));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    ASSERT_TRUE(story->StoryQuickAttack());
    EXPECT_EQ(story->StoryQuickAttack()->left_tokens, 3u);
}

// The bundled server's scripted quick attack, answer by answer: three answers reach the model and
// the caller, the fourth is a refusal whose message the caller gets whole.
TEST_F(StoryCommandsTest, TheBundledQuickAttackSequenceReachesTheModelAndTheCaller) {
    // The test reads the reply file that ships with the bundled server, so editing that script can
    // break the numbers below. They describe its four answers one by one.
    const auto script = testsupport::json(
        testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/story/quick_attack.json"));
    const auto answers = rt::getProperty(script, u"sequence").as<rt::Array>();
    ASSERT_TRUE(answers);
    ASSERT_EQ(answers->length(), 4);
    struct Heard {
        bool ok;
        std::string message;
    };
    std::vector<Heard> heard;
    // Called for good answers and refusals alike. The data may be null and a good answer has no
    // error object; in both cases the message is recorded as an empty string.
    auto call = [&](bool ok, const rt::Ref<rt::DynObject>& data) {
        const auto error = data ? data->get(u"error").as<rt::DynObject>() : nullptr;
        heard.push_back({ok, error ? rt::toString(error->get(u"message")).toUtf8() : ""});
    };
    for (std::size_t i = 0; i < answers->length(); ++i) {
        // Each answer is scripted just before its own request, which keeps request and answer
        // paired. The replies are full JSON bodies and not GameReply objects, so exchange() does
        // not fit and the handled count is raised by hand below.
        replyTo("story/quick_attack", testsupport::HttpReply::json(rt::JSON::stringify(answers->get(i)).toUtf8()));
        MvcEventDispatcher::dispatchEvent(Constants::MN_STORY,
                                          rt::make<GetStoryQuickAttackEvent>(1, 2, 4, call, false, true));
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << i;
        // The fourth answer is the refusal. It is still waited for, so the callback has run, but
        // it brings no new model answer to check.
        if (i == 3) break;
        const auto answer = story->StoryQuickAttack();
        ASSERT_TRUE(answer) << i;
        // The tokens count down with the answers: 2 for the first, 1 for the second, 0 for the
        // third. The loop has left before i reaches 3, so the unsigned subtraction cannot wrap.
        EXPECT_EQ(answer->left_tokens, 2u - i);
        EXPECT_EQ(answer->attack_interval, 2u);
        EXPECT_EQ(answer->is_double_military, i == 1);
        // Checked with ASSERT because the lengths below are read through these pointers: a null
        // loss or gets ends the test here instead of crashing it.
        ASSERT_TRUE(answer->loss && answer->loss->changes && answer->gets && answer->gets->changes);
        EXPECT_EQ(answer->loss->changes->length(), 2);
        EXPECT_EQ(answer->gets->changes->length(), 5);
    }
    ASSERT_EQ(heard.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(heard[i].ok) << i;
    EXPECT_FALSE(heard[3].ok);
    EXPECT_EQ(heard[3].message, "a@@No tokens@@b");
    EXPECT_EQ(story->StoryQuickAttack()->left_tokens, 0u) << "the refusal leaves the last answer";
}

TEST_F(StoryCommandsTest, TheChestRepliesStoreTheStateAndAnnounceOnMain) {
    listenOnMain();
    struct Case {
        const char* name;
        std::string action;
        std::function<rt::Ref<MvcEvent>()> make;
        bool ok;
        std::vector<std::string> heard;
    };
    // The same buy request announces different events: with check_only true it is
    // STORY_CHEST_CHACKED, with false FRESH_CHEST_CHACKED, which the reward chest uses too. The
    // failing rows expect no announcement.
    const std::vector<Case> cases = {
        {"buy, asked", "story/take_buy_chest", [] { return rt::make<TakeBuyChestEvent>(7, true); }, true,
         {"STORY_CHEST_CHACKED"}},
        {"buy, taken", "story/take_buy_chest", [] { return rt::make<TakeBuyChestEvent>(7, false); }, true,
         {"FRESH_CHEST_CHACKED"}},
        {"reward", "story/take_story_chest", [] { return rt::make<TakeStoryChestEvent>(7); }, true,
         {"FRESH_CHEST_CHACKED"}},
        {"failed buy", "story/take_buy_chest", [] { return rt::make<TakeBuyChestEvent>(7, true); }, false, {}},
        {"failed reward", "story/take_story_chest", [] { return rt::make<TakeStoryChestEvent>(7); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the recorded events and the stored state are reset for each row. Otherwise the
        // state left by an earlier good row would make a failing row look as if it had stored one.
        mainEvents.clear();
        staticStory(7)->story_chest_state = nullptr;
        GameReply reply = c.ok ? GameReply() : GameReply().error("ERROR_TEST", "TIP");
        // The failing replies carry the chest data as well. A state that stays null therefore
        // shows that the command looks at the outcome, not merely that there was nothing to store.
        reply.raw("story_chest", R"({"buy_chest_taked":true,"buy_chest_gold":30})");
        exchange(c.action, reply, Constants::MAIN, c.make());
        EXPECT_EQ(mainEvents, c.heard);
        EXPECT_EQ(static_cast<bool>(staticStory(7)->story_chest_state), c.ok);
    }
}

TEST_F(StoryCommandsTest, TheListStatesAndTheRaidersFillTheStoryModel) {
    GameReply states;
    states.raw("stories", R"([{"story_id":9,"progress":45},{"story_id":7}])")
        .raw("unopened", R"([{"story_id":10,"condition":"Level 30"}])");
    const auto guide = game::module::guide::GuideManager::getInstance();
    // The guide must have nothing pending beforehand; if it had, the pending check seen after the
    // reply would prove nothing.
    ASSERT_FALSE(guide->checkPending());
    exchange("story/get_stories", states, Constants::MN_STORY_WINDOW, rt::make<GetStoryStatesEvent>(u"main"));
    ASSERT_TRUE(story->storyListStatesDict && story->unopenedStoryListStatesDict);
    EXPECT_EQ(story->storyListStatesDict->size(), 2u);
    EXPECT_EQ(story->unopenedStoryListStatesDict->size(), 1u);
    EXPECT_TRUE(guide->checkPending()) << "the guide checks its step again";

    // "stories" not a list: logged, the unopened states still applied.
    GameReply bad;
    bad.raw("stories", R"({"story_id":3})").raw("unopened", R"([{"story_id":11},{"story_id":12}])");
    exchange("story/get_stories", bad, Constants::MN_STORY_WINDOW, rt::make<GetStoryStatesEvent>(u"main"));
    // The two open stories from the first reply remain and story 3 is not added. The unopened
    // states are replaced, not merged: merging 11 and 12 with the earlier 10 would give 3 entries
    // and not 2.
    EXPECT_EQ(story->storyListStatesDict->size(), 2u);
    EXPECT_EQ(story->unopenedStoryListStatesDict->size(), 2u);

    GameReply raiders;
    // The second raider has no role. It must still be counted, so the map ends up with 2 entries.
    raiders.raw("raiders", R"([{"battle_id":"b1","role":{"uid":"u1","nickname":"Ann"}},{"battle_id":"b2"}])");
    exchange("story/raiderinfo", raiders, Constants::MN_STORY, rt::make<GetStoryRaiderinforEvent>(711));
    ASSERT_TRUE(story->raidersHashMap());
    EXPECT_EQ(story->raidersHashMap()->length(), 2);
}

}  // namespace
