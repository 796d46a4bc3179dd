// The world-game refresh and the chest activity's requests against the scripted game server:
// their parameters, where a refreshed game is stored (the map by category, the main model's
// property of its category, the boss model for a boss game, then the boss notice), the chest
// offer handed to its panel, and failures or bad games that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/events/assistent/AssistentGetGameByIdEvent.h"
#include "game/events/assistent/AssistentGetGameChestsEvent.h"
#include "game/events/assistent/AssistentTakeGameChestsEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/chest/ChestActivityPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "game/module/information/ServerPanelConfig.h"
#include "rt/XML.h"
#include "support/FakeChat.h"
#include "support/FakeGameUI.h"
#include "support/GameServerFixture.h"
#include "support/UiFixture.h"

namespace {

using game::vo::main::MainVO;
using game::vo::main::WorldGameVO;
using testsupport::GameReply;
namespace ev = game::events::assistent;

// Each property of the main model that a refresh may set, by name.
struct Property {
    // This text is what setProperties reports and what the category table compares with, so it
    // must match the spelling used there.
    const char* name;
    // The pointer type asks for the const getter that takes no argument, which picks the right
    // function when a setter shares the name.
    rt::Ref<WorldGameVO> (MainVO::*get)() const;
};
// The order here is the order in which setProperties reports names. The last three entries are
// expected by no case of the category test, so a refresh that filled one of them would fail there.
// A property missing from this list would go unnoticed when set.
const std::vector<Property> kProperties = {
    {"bossWorldGameSimpleVO", &MainVO::bossWorldGameSimpleVO},
    {"currentWorldGameSimpleVO", &MainVO::currentWorldGameSimpleVO},
    {"guildBidWorldGameSimpleVO", &MainVO::guildBidWorldGameSimpleVO},
    {"guildWorldGameSimpleVO", &MainVO::guildWorldGameSimpleVO},
    {"goldenBoatWorldGameSimpleVO", &MainVO::goldenBoatWorldGameSimpleVO},
    {"storyActivityWorldGameSimpleVO", &MainVO::storyActivityWorldGameSimpleVO},
    {"reputationWorldGameSimpleVO", &MainVO::reputationWorldGameSimpleVO},
    {"forceWorldGameSimpleVO", &MainVO::forceWorldGameSimpleVO},
    {"investWorldGameSimpleVO", &MainVO::investWorldGameSimpleVO},
    {"arenaWorldGameSimpleVO", &MainVO::arenaWorldGameSimpleVO},
    {"chestWorldGameSimpleVO", &MainVO::chestWorldGameSimpleVO},
    {"factorWorldGameSimpleVO", &MainVO::factorWorldGameSimpleVO},
    {"carrierWorldGameSimpleVO", &MainVO::carrierWorldGameSimpleVO},
    {"shopWorldGameSimpleVO", &MainVO::shopWorldGameSimpleVO},
    {"consumeRewardGameSimpleVO", &MainVO::consumeRewardGameSimpleVO},
    {"warDeclareSimpleVO", &MainVO::warDeclareSimpleVO},
    {"warSimpleVO", &MainVO::warSimpleVO},
    {"warParticipateWorldGameSimpleVO", &MainVO::warParticipateWorldGameSimpleVO},
    {"interServerGameSimpleVO", &MainVO::interServerGameSimpleVO},
    {"unchartedWorldGameSimpleVO", &MainVO::unchartedWorldGameSimpleVO},
    {"tryoutPartnerGameSimpleVO", &MainVO::tryoutPartnerGameSimpleVO},
};

// Fixture for requests sent on the main channel. It wires the client, puts a fake HUD in place for
// the boss notice, and keeps the main model at hand, so that a test can send an event, wait for
// its reply and read what the reply left behind.
class WorldGameRequestsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        // The base fixture's own setup runs before the client is wired, since exchange relies on
        // its scripted server.
        GameServerFixture::SetUp();
        game::wireClient();
        ui = testsupport::TestUI::install();
        hud = rt::make<testsupport::FakeGameUI>();
        textGo = rt::make<testsupport::FakeTextGo>();
        // The boss notice ends up in this fake text part, where the boss test counts it.
        hud->textGoPart = textGo;
        ui->gameUI = hud;
        main = game::model::MainModelLocator::getInstance()->main;
    }
    // Scripts the reply for the action, sends the event and waits until one more reply has been
    // handled than before. A timeout is a fatal failure, but it leaves only this helper: the
    // calling test still goes on to its own checks.
    void exchange(const std::string& action, const GameReply& reply, const rt::Ref<game::mvc::control::MvcEvent>& event) {
        replyTo(action, reply);
        // Counted before the event is sent, so that replies from earlier exchanges in the same
        // test cannot satisfy the wait. With two handled so far, the wait is for the third.
        const std::size_t handled = callsNamed("reply").size();
        game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN, event);
        ASSERT_TRUE(waitForCalls("reply", handled + 1)) << action;
        settle();
    }
    // Asks for id 5 whatever the reply holds. The tests expect the stored id to be the one in the
    // reply's game, such as 9 or 7, so the requested id plays no part in where a game is kept.
    void refresh(const std::string& game) {
        exchange("assistant/game", GameReply().raw("game", game), rt::make<ev::AssistentGetGameByIdEvent>(5));
    }
    // Builds the smallest game a refresh can store: game(9, "GAME_CATEGORY_ARENA") gives
    // {"game_id":9,"category":"GAME_CATEGORY_ARENA"}. The category goes in without escaping, so it
    // must not hold quotes or backslashes.
    static std::string game(int id, const std::string& category) {
        return R"({"game_id":)" + std::to_string(id) + R"(,"category":")" + category + R"("})";
    }
    // The stored games as "id:category", in map order.
    std::vector<std::string> stored() const {
        // A null map and an empty one both give an empty list. A test that must tell them apart
        // has to look at the map itself, as the failure test does.
        std::vector<std::string> out;
        auto map = main->worldGameHashMap();
        // The map is tested in the loop condition, so a null map ends the loop before its length
        // is asked for.
        for (int i = 0; map && i < map->length(); ++i) {
            auto vo = map->getValueByIndex(i).as<WorldGameVO>();
            out.push_back(std::to_string(vo->game_id) + ":" + vo->category.toUtf8());
        }
        return out;
    }
    // The properties set, by name.
    std::vector<std::string> setProperties() const {
        std::vector<std::string> out;
        // Calls the getter of each entry through its member pointer and keeps the names whose
        // result is not null, in the order of kProperties.
        for (const Property& p : kProperties)
            if (((*main).*p.get)()) out.push_back(p.name);
        return out;
    }
    void clearProperties() {
        // Sets the properties to null by name through the runtime. The names must cover the whole
        // of kProperties: one left out here would keep its game from an earlier case and show up
        // as an extra name in the next.
        for (const char* name : {"bossWorldGameSimpleVO", "currentWorldGameSimpleVO", "guildBidWorldGameSimpleVO",
                                 "guildWorldGameSimpleVO", "goldenBoatWorldGameSimpleVO", "storyActivityWorldGameSimpleVO",
                                 "reputationWorldGameSimpleVO", "forceWorldGameSimpleVO", "investWorldGameSimpleVO",
                                 "arenaWorldGameSimpleVO", "chestWorldGameSimpleVO", "factorWorldGameSimpleVO",
                                 "carrierWorldGameSimpleVO", "shopWorldGameSimpleVO", "consumeRewardGameSimpleVO",
                                 "warDeclareSimpleVO", "warSimpleVO", "warParticipateWorldGameSimpleVO",
                                 "interServerGameSimpleVO", "unchartedWorldGameSimpleVO", "tryoutPartnerGameSimpleVO"})
            rt::setProperty(*main, rt::String::fromUtf8(name), rt::null);
    }

    rt::Ref<testsupport::TestUI> ui;
    // Installed as the UI's gameUI in SetUp; its text part is textGo below.
    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<testsupport::FakeTextGo> textGo;
    // The model held by the locator, not a copy, so what a command stores there can be read
    // through this reference.
    rt::Ref<MainVO> main;
};

// Looks at the sending side alone: the replies carry neither a game nor a chest offer.
TEST_F(WorldGameRequestsTest, EachRequestSendsItsParameters) {
    struct Case {
        const char* action;
        rt::Ref<game::mvc::control::MvcEvent> event;
        const char* parameters;
    };
    // The chest offer event is made without arguments and still sends both its keys, with 0 for
    // each. Asking for the offer and taking it therefore have the same parameter names, and differ
    // by action and values.
    const std::vector<Case> table = {
        {"assistant/game", rt::make<ev::AssistentGetGameByIdEvent>(41), R"({"game_id":41})"},
        {"assistant/get_game_chests", rt::make<ev::AssistentGetGameChestsEvent>(), R"({"require_golds":0,"require_vip":0})"},
        {"assistant/take_game_chests", rt::make<ev::AssistentTakeGameChestsEvent>(300, 4),
         R"({"require_golds":300,"require_vip":4})"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.action);
        exchange(c.action, GameReply(), c.event);
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        // The parameters are compared as one text, so a changed key order or an extra key fails as
        // well as a wrong value.
        EXPECT_EQ(sentParameters(), c.parameters);
    }
}

// The category decides which stored game is replaced, and the id has no say. The replaced game
// does not keep its place: with 1 ARENA, 2 SHOP and 3 FORCE stored, a refresh with 9 ARENA removes
// 1 and leaves 2, 3, 9.
TEST_F(WorldGameRequestsTest, ARefreshReplacesTheStoredGameOfItsCategoryAtTheEnd) {
    struct Case {
        const char* name;
        std::string game;
        std::vector<std::string> stored;
    };
    // The second case shows that even an unchanged id and category move to the end. The last two
    // show that a game without a category, or one that is an array, neither adds an entry nor
    // disturbs the order of the three stored ones.
    const std::vector<Case> table = {
        {"another id of a stored category", game(9, "GAME_CATEGORY_ARENA"),
         {"2:GAME_CATEGORY_SHOP", "3:GAME_CATEGORY_FORCE", "9:GAME_CATEGORY_ARENA"}},
        {"the same id and category", game(1, "GAME_CATEGORY_ARENA"),
         {"2:GAME_CATEGORY_SHOP", "3:GAME_CATEGORY_FORCE", "1:GAME_CATEGORY_ARENA"}},
        {"a new category", game(7, "GAME_CATEGORY_CHEST"),
         {"1:GAME_CATEGORY_ARENA", "2:GAME_CATEGORY_SHOP", "3:GAME_CATEGORY_FORCE", "7:GAME_CATEGORY_CHEST"}},
        {"a game without a category", R"({"game_id":8})",
         {"1:GAME_CATEGORY_ARENA", "2:GAME_CATEGORY_SHOP", "3:GAME_CATEGORY_FORCE"}},
        {"a game that is no object", "[1]", {"1:GAME_CATEGORY_ARENA", "2:GAME_CATEGORY_SHOP", "3:GAME_CATEGORY_FORCE"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // A new map for each case, so that the expected lists can start from the same three games.
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& [id, category] : {std::pair{1, "GAME_CATEGORY_ARENA"}, {2, "GAME_CATEGORY_SHOP"},
                                           {3, "GAME_CATEGORY_FORCE"}}) {
            // The entries are built from JSON by the value class itself and added without a key,
            // so the map takes its key from the value.
            map->add(rt::Value(WorldGameVO::getInstanceByObject(
                rt::JSON::parse(std::string_view(game(id, category))))));
        }
        main->worldGameHashMap(map);
        refresh(c.game);
        EXPECT_EQ(stored(), c.stored);
    }
    // Without a map the refresh makes one.
    main->worldGameHashMap(nullptr);
    // The map was just set to null, so the single stored entry also proves that nothing of the
    // last case's map came back.
    refresh(game(4, "GAME_CATEGORY_SHOP"));
    EXPECT_EQ(stored(), std::vector<std::string>{"4:GAME_CATEGORY_SHOP"});
}

// Checks both places a refresh writes to: the property for the category, if it has one, and the
// map, which takes the game in either case.
TEST_F(WorldGameRequestsTest, EachCategorySetsItsOwnPropertyOrNone) {
    struct Case {
        const char* category;
        const char* property;  // null: kept in the map only
    };
    // UNCHARTED, KUAFU and PARTNER expect no property although kProperties watches similarly named
    // ones. The last category stands for one the client has no rule for, and it is still kept in
    // the map.
    const std::vector<Case> table = {
        {"GAME_CATEGORY_BOSS", "bossWorldGameSimpleVO"},
        {"GAME_CATEGORY_POPULAR", "currentWorldGameSimpleVO"},
        {"GAME_CATEGORY_CORPS_BID", "guildBidWorldGameSimpleVO"},
        {"GAME_CATEGORY_CORPS", "guildWorldGameSimpleVO"},
        {"GAME_CATEGORY_GOLDEN_BOAT", "goldenBoatWorldGameSimpleVO"},
        {"GAME_CATEGORY_STORY", "storyActivityWorldGameSimpleVO"},
        {"GAME_CATEGORY_REPUTATION", "reputationWorldGameSimpleVO"},
        {"GAME_CATEGORY_FORCE", "forceWorldGameSimpleVO"},
        {"GAME_CATEGORY_INVEST", "investWorldGameSimpleVO"},
        {"GAME_CATEGORY_ARENA", "arenaWorldGameSimpleVO"},
        {"GAME_CATEGORY_CHEST", "chestWorldGameSimpleVO"},
        {"GAME_CATEGORY_FACTOR", "factorWorldGameSimpleVO"},
        {"GAME_CATEGORY_CARRIER", "carrierWorldGameSimpleVO"},
        {"GAME_CATEGORY_SHOP", "shopWorldGameSimpleVO"},
        {"GAME_CATEGORY_CONSUME_REWARD", "consumeRewardGameSimpleVO"},
        {"GAME_CATEGORY_WAR_DECLARE", "warDeclareSimpleVO"},
        {"GAME_CATEGORY_WAR", "warSimpleVO"},
        {"GAME_CATEGORY_WAR_PARTICIPATE", "warParticipateWorldGameSimpleVO"},
        {"GAME_CATEGORY_UNCHARTED", nullptr},
        {"GAME_CATEGORY_KUAFU", nullptr},
        {"GAME_CATEGORY_PARTNER", nullptr},
        {"GAME_CATEGORY_NORMAL", nullptr},
        {"GAME_CATEGORY_SOMETHING_NEW", nullptr},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.category);
        // Without this the property set by the case before would still be there and be reported
        // beside the expected one.
        clearProperties();
        // Starting from no map makes the stored list hold this game alone, instead of growing with
        // each category.
        main->worldGameHashMap(nullptr);
        refresh(game(6, c.category));
        // The whole list is compared, so a category that filled a second property would fail, as
        // would one that filled the wrong one.
        EXPECT_EQ(setProperties(), c.property ? std::vector<std::string>{c.property} : std::vector<std::string>{});
        EXPECT_EQ(stored(), std::vector<std::string>{"6:" + std::string(c.category)});
    }
}

// Follows a boss game from the reply into the boss model. The listener notes how many notices had
// been shown at the moment the model changed, which turns the order of the two steps into
// something that can be compared.
TEST_F(WorldGameRequestsTest, ABossGameBecomesTheBossAndIsAnnouncedAfter) {
    auto battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
    // Cleared before the listener is added, so that this change is not recorded and the refresh
    // starts with no held boss.
    battle->bossVO(nullptr);
    std::vector<std::string> seen;
    // The number of texts is read while the change is being announced. A notice shown before the
    // boss was stored would give "bossVO with 1 notices".
    battle->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [&](rt::Event&) {
        seen.push_back("bossVO with " + std::to_string(textGo->texts.size()) + " notices");
    });
    // The game uses other names than the boss record: left becomes life, capacity becomes
    // total_life and target_id becomes boss_id. Level, harbor_id and left_seconds keep their
    // names.
    refresh(R"({"game_id":3,"category":"GAME_CATEGORY_BOSS","left":1500,"capacity":2000,"target_id":12,"level":4,
                "left_seconds":600,"harbor_id":28,"stage":1,"info":{"start_text":"The boss is here"},
                "stages":[{"stage":1,"is_allow_take":true},{"stage":2}]})");
    auto boss = battle->bossVO();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->life, 1500);
    EXPECT_EQ(boss->total_life, 2000u);
    EXPECT_EQ(boss->boss_id, 12u);
    EXPECT_EQ(boss->level, 4u);
    EXPECT_EQ(boss->harbor_id, 28u);
    EXPECT_EQ(boss->left_seconds, 600u);
    // The game's stage is 1 and its list has a stage 1, so the boss can find its current stage.
    ASSERT_TRUE(boss->currentStage());
    EXPECT_EQ(boss->stages.get(), main->bossWorldGameSimpleVO()->stages.get()) << "the game's own stage map";
    // Exactly one entry also means that the battle state announced a single change during the
    // refresh.
    EXPECT_EQ(seen, std::vector<std::string>{"bossVO with 0 notices"});
    EXPECT_EQ(textGo->texts.size(), 1u) << "the boss notice runs after the boss model holds the boss";
}

// A refresh of the held boss's game keeps what the game does not carry (the player's rank and
// damage, the buff) and takes the game's stage, stages and game, as the start check does; another
// boss's game, or a new game of the held boss, replaces the held boss with a fresh record.
TEST_F(WorldGameRequestsTest, ARefreshOfTheHeldBossesGameKeepsItsRecord) {
    struct Case {
        const char* what;
        // The boss held before the refresh, and the id of the game that the refresh brings. The
        // refreshed game's target is boss 12 in each case.
        std::uint32_t heldBoss, game;
        // What the boss record must show afterwards: 1, 120 and 2 are the held values, while zeros
        // mean a fresh record.
        std::uint32_t rank, bloods, buff;
    };
    // Both ids must match for the record to survive. Boss 12 with game 3 meets the held 12 and 3
    // and keeps rank 1; game 4 fails on the game, and held boss 13 fails on the boss.
    const Case cases[] = {
        {"the same game held", 12, 3, 1, 120, 2},
        {"a new game of the held boss", 12, 4, 0, 0, 0},
        {"another boss held", 13, 3, 0, 0, 0},
    };
    const auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The held game is 3 in each case and the boss varies. Life 9 and stage 2 differ from the
        // refreshed 1500 and 1, so a value that was not taken over from the game would be seen.
        const std::string record = R"({"boss_id": )" + std::to_string(c.heldBoss) +
                                   R"(, "life": 9, "rank": 1, "bloods": 120, "buff_level": 2, "game_id": 3, "stage": 2,
            "stages": [{"stage": 2}]})";
        battle->bossVO(game::vo::boss::BossVO::getInstanceByObject(rt::JSON::parse(std::string_view(record))));
        refresh(R"({"game_id":)" + std::to_string(c.game) +
                R"(,"category":"GAME_CATEGORY_BOSS","left":1500,"capacity":2000,"target_id":12,"level":4,
                    "left_seconds":600,"harbor_id":28,"stage":1,"stages":[{"stage":1},{"stage":2}]})");
        auto boss = battle->bossVO();
        ASSERT_TRUE(boss);
        // Life, stage and stages come from the game in all three cases, including the one where
        // the old record is kept.
        EXPECT_EQ(boss->life, 1500);
        EXPECT_EQ(boss->boss_id, 12u);
        EXPECT_EQ(boss->stage, 1u);
        EXPECT_EQ(boss->stages.get(), main->bossWorldGameSimpleVO()->stages.get()) << "the game's own stage map";
        EXPECT_EQ(boss->rank, c.rank);
        EXPECT_EQ(boss->bloods, c.bloods);
        EXPECT_EQ(boss->buff_level, c.buff);
        EXPECT_EQ(boss->game_id, c.game);
    }
}

// Runs the bad replies first and the good offer last, so that the absence of a map and of a panel
// is checked before anything could have made them.
TEST_F(WorldGameRequestsTest, FailuresAndRepliesWithoutAGameChangeNothing) {
    using game::module::gameUI::worldActivity::chest::ChestActivityPanel;
    // The offer's panel: the panel bases' styles and its layout node.
    testsupport::installServerPanelConfig(language);
    game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
        R"(<GameUI><chestActivity><chestActivityPanel><text name="infoText"/></chestActivityPanel></chestActivity></GameUI>)");
    // With no map to begin with, the check below can tell that none was made, which is stricter
    // than finding no game in one.
    main->worldGameHashMap(nullptr);
    // The reply holds a complete SHOP game together with an error, so it is the error alone that
    // keeps the game out. The next exchange is the opposite: no error, but no game either.
    exchange("assistant/game", GameReply().raw("game", game(2, "GAME_CATEGORY_SHOP")).error("ERROR_TEST", "assistant/game"),
             rt::make<ev::AssistentGetGameByIdEvent>(2));
    exchange("assistant/game", GameReply(), rt::make<ev::AssistentGetGameByIdEvent>(2));
    EXPECT_FALSE(main->worldGameHashMap());
    // The failed offer carries a price on purpose: having the data must not be enough to open the
    // panel.
    exchange("assistant/get_game_chests", GameReply().raw("require_golds", "50").error("ERROR_TEST", "x"),
             rt::make<ev::AssistentGetGameChestsEvent>());
    EXPECT_FALSE(ChestActivityPanel::exists()) << "a failed offer opens nothing";
    exchange("assistant/get_game_chests", GameReply().raw("require_golds", "50").raw("require_vip", "3"),
             rt::make<ev::AssistentGetGameChestsEvent>());
    // The panel is looked up without being created, so finding one proves that the reply opened
    // it.
    const auto panel = ChestActivityPanel::existing();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isShow());
    // The two numbers differ from each other and from 0, so swapped or unset fields would be
    // noticed.
    EXPECT_EQ(panel->require_golds, 50u);
    EXPECT_EQ(panel->require_vip, 3u);
}

}  // namespace
