// The harbour boss requests against the scripted game server: what each sends on which channel,
// what its reply leaves in the boss state (after the common update's boss step and the command's
// own result), the held attack data, and replies that are failures or hold bad data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/controls/NavigateController.h"
#include "game/events/boss/HarborAttackBossEvent.h"
#include "game/events/boss/HarborBossKillerRankEvent.h"
#include "game/events/boss/HarborBossStageRewardEvent.h"
#include "game/events/boss/HarborBossUpgradeBuffEvent.h"
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/module/gameUI/worldActivity/boss/IBossBattleArena.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/boss/BossArenaSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossStageSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/FakeGameUI.h"
#include "support/GameServerFixture.h"
#include "support/TraceRecorder.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::mvc::control::FrontController;
using game::vo::boss::BossVO;
using testsupport::GameReply;
namespace ev = game::events::boss;
namespace wa = game::module::gameUI::worldActivity::boss;

using Log = std::shared_ptr<std::vector<std::string>>;

// Puts a boss in one line for comparison: kBoss gives "life 800 stages 2", and no boss gives
// "none". The stage map is read without a check, so a boss passed here must have one, even if
// empty; a newly made BossVO does.
std::string describe(const rt::Ref<BossVO>& boss) {
    if (!boss) return "none";
    return "life " + rt::numberToString(boss->life).toUtf8() + " stages " + std::to_string(boss->stages->length());
}

class LoggingBossInfo : public rt::Object, public wa::IBossInfo {
    RT_CLASS(LoggingBossInfo, rt::Object)
public:
    // Shared with the arena and the fixture, so calls on different parts land in one list in the
    // order they happened. It is empty until withHud sets it, and the logging methods need it.
    Log log;
    std::int32_t bossLeftTime() const override { return 0; }
    void bossLeftTime(std::int32_t) override {}
    void addLifeText(const rt::String&) override {}
    rt::String getNumLife() const override { return rt::String::empty(); }
    void showStageReward() override { log->push_back("info.showStageReward"); }
    // Notes the boss it was handed and not the one in the boss state, because a held attack draws
    // a boss that the state does not have yet.
    void showBossStageBtn(const rt::Ref<BossVO>& value) override { log->push_back("info.showBossStageBtn " + describe(value)); }
    void show() override {}
    void hide() override {}
};
// Tells the runtime's own type system about the interface, next to the C++ inheritance above.
RT_DEFINE_CLASS(LoggingBossInfo, "tests.boss.LoggingBossInfo") { c.implements<wa::IBossInfo>(); }

class LoggingArena : public rt::Object, public wa::IBossBattleArena {
    RT_CLASS(LoggingArena, rt::Object)
public:
    Log log;
    void show() override {}
    void hide() override {}
    std::int32_t fixLeftTime() const override { return 0; }
    std::int32_t leftTime() const override { return 0; }
    // Takes the boss as an argument, unlike the panel's method of the same name, so the entry can
    // show which boss it was given.
    void showStageReward(const rt::Ref<BossVO>& value) override { log->push_back("arena.showStageReward " + describe(value)); }
    void setX() override {}
};
RT_DEFINE_CLASS(LoggingArena, "tests.boss.LoggingArena") { c.implements<wa::IBossBattleArena>(); }

// The boss used by most replies: life 800 against the 900 held before, and two stages against
// none, so a replaced boss is easy to tell. Its stage 1 can be taken.
const char* kBoss = R"({"boss_id":1,"life":800,"total_life":1000,"buff_level":2,"harbor_id":28,"game_id":9,"stage":1,
                        "stages":[{"stage":1,"is_allow_take":true,"reward_title":"gift"},{"stage":2}]})";

// Fixture for the harbour boss requests. The log gathers both the HUD's calls and the boss state's
// change events, so a test can compare the whole order of a reply's effects with one list.
class HarborBossCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        ui = testsupport::TestUI::install();
        // Listens from the start of the test, so setup steps are logged too; bossOf clears the log
        // for that reason.
        battle()->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [this](rt::Event& e) {
            // Events of another type are skipped, since the property name exists on the change
            // event alone.
            if (auto* change = dynamic_cast<game::utils::bind::DataChangeEvent*>(&e))
                log->push_back("changed " + change->valueName.toUtf8());
        });
    }
    // Puts up a HUD whose two parts write to the fixture's log. It is not part of SetUp because
    // several cases need the boss step to run without one.
    void withHud() {
        hud = rt::make<testsupport::FakeGameUI>();
        auto info = rt::make<LoggingBossInfo>();
        info->log = log;
        auto arena = rt::make<LoggingArena>();
        arena->log = log;
        hud->bossInfoPart = info;
        hud->bossBattleArenaPart = arena;
        ui->gameUI = hud;
    }
    // Read from the locator on each call, the same place the commands write to.
    rt::Ref<game::vo::boss::BossBattleVO> battle() { return game::model::BossModelLocator::getInstance()->bossBattleVO; }
    // Like the other fixtures' exchange, but it takes the reply by value so that it can add to it,
    // and it allows another channel than the main one, which the voyage needs.
    void exchange(const std::string& action, GameReply reply, const rt::Ref<game::mvc::control::MvcEvent>& event,
                  const char16_t* channel = game::common::Constants::MAIN) {
        // The boss step chooses what to do by the action named in the reply itself, so the reply
        // must carry it; the quotes make it a JSON text.
        reply.raw("action", "\"" + action + "\"");
        replyTo(action, reply);
        // Read before sending, so that only a reply to this event can end the wait.
        const std::size_t handled = callsNamed("reply").size();
        game::mvc::control::MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", handled + 1)) << action;
        settle();
    }
    // Gives the state a known boss without stages to start from. Storing it announces a change, so
    // the log is emptied last; otherwise each expected list would begin with "changed bossVO".
    void bossOf(double life) {
        auto boss = rt::make<BossVO>();
        boss->life = life;
        boss->total_life = 1000;
        battle()->bossVO(boss);
        log->clear();
    }

    rt::Ref<testsupport::TestUI> ui;
    rt::Ref<testsupport::FakeGameUI> hud;
    Log log = std::make_shared<std::vector<std::string>>();
};

TEST_F(HarborBossCommandsTest, EachRequestSendsItsActionChannelAndParameters) {
    struct Case {
        const char* action;
        rt::Ref<game::mvc::control::MvcEvent> event;
        const char* parameters;
    };
    // The buff request appears twice: made without an argument it sends false for the use of gold,
    // so spending gold has to be asked for.
    const std::vector<Case> table = {
        {"harbor/attack_boss", rt::make<ev::HarborAttackBossEvent>(true), R"({"auto_cd":true})"},
        {"harbor/boss_killer_rank", rt::make<ev::HarborBossKillerRankEvent>(), "{}"},
        {"harbor/boss_upgrade_buff", rt::make<ev::HarborBossUpgradeBuffEvent>(), R"({"is_use_gold":false})"},
        {"harbor/boss_upgrade_buff", rt::make<ev::HarborBossUpgradeBuffEvent>(true), R"({"is_use_gold":true})"},
        {"harbor/boss_stage_reward", rt::make<ev::HarborBossStageRewardEvent>(9, 2), R"({"game_id":9,"stage":2})"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.action);
        exchange(c.action, GameReply(), c.event);
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
    }
    // The event's id is pinned as text, because the other checks here would not notice a change to
    // it.
    EXPECT_EQ(std::u16string(ev::HarborBossStageRewardEvent::EVENT_ID), u"harborBossStageRewardEvent");
}

// The same kind of reply takes three paths. A stage reward or a buff stores the boss at once, an
// attack that leaves the boss alive is held back, and an attack that kills it is shown at once.
TEST_F(HarborBossCommandsTest, TheBossStepFollowsTheReplysAction) {
    struct Case {
        const char* name;
        const char* action;
        rt::Ref<game::mvc::control::MvcEvent> event;
        // Raw JSON put under the reply's "boss" key, so it can also be something that is no
        // object.
        const char* boss;
        bool hud;
        std::vector<std::string> log;  // the HUD's calls and the boss state's changes, in order
        const char* shown;            // the boss state's boss afterwards
        bool held;                    // the reply waits in bossDataTempData
    };
    // The entry shared by the cases that draw kBoss on the panel.
    const std::string stages = "info.showBossStageBtn life 800 stages 2";
    // In the held attack the HUD is drawn with life 800 while the state still shows 900, and no
    // change is logged. A missing, null or text life is not treated as 0: such a boss neither dies
    // nor is held. The buff logs two changes, one from the common step and one from the command's
    // result. A stage without a number is dropped, so two listed stages leave one.
    const std::vector<Case> table = {
        {"a stage reward: the alert, then the redraw", "harbor/boss_stage_reward",
         rt::make<ev::HarborBossStageRewardEvent>(9, 1), kBoss, true,
         {"info.showStageReward", "arena.showStageReward life 800 stages 2", stages, "changed bossVO"},
         "life 800 stages 2", false},
        {"an attack that leaves the boss alive is held", "harbor/attack_boss", rt::make<ev::HarborAttackBossEvent>(false),
         kBoss, true, {"arena.showStageReward life 800 stages 2", stages}, "life 900 stages 0", true},
        {"an attack that kills the boss shows at once", "harbor/attack_boss", rt::make<ev::HarborAttackBossEvent>(false),
         R"({"boss_id":1,"life":0,"total_life":1000})", true,
         {"arena.showStageReward life 0 stages 0", "info.showBossStageBtn life 0 stages 0", "changed bossVO"},
         "life 0 stages 0", false},
        {"an attack whose boss has no life is neither kept nor shown", "harbor/attack_boss",
         rt::make<ev::HarborAttackBossEvent>(false), R"({"boss_id":1,"total_life":1000})", false, {}, "life 900 stages 0", false},
        {"an attack whose boss has a null life", "harbor/attack_boss", rt::make<ev::HarborAttackBossEvent>(false),
         R"({"boss_id":1,"life":null,"total_life":1000})", false, {}, "life 900 stages 0", false},
        {"an attack whose boss's life is text", "harbor/attack_boss", rt::make<ev::HarborAttackBossEvent>(false),
         R"({"boss_id":1,"life":"many","total_life":1000})", false, {}, "life 900 stages 0", false},
        {"the buff: set by the step and by the result", "harbor/boss_upgrade_buff",
         rt::make<ev::HarborBossUpgradeBuffEvent>(), kBoss, true,
         {"arena.showStageReward life 800 stages 2", stages, "changed bossVO", "changed bossVO"}, "life 800 stages 2",
         false},
        {"without the HUD the boss is still stored", "harbor/boss_stage_reward",
         rt::make<ev::HarborBossStageRewardEvent>(9, 1), kBoss, false, {"changed bossVO"}, "life 800 stages 2", false},
        {"a boss that is no object is none", "harbor/boss_upgrade_buff", rt::make<ev::HarborBossUpgradeBuffEvent>(),
         "[1,2]", true, {}, "life 900 stages 0", false},
        {"a boss whose stages lack their number keeps only numbered ones", "harbor/boss_upgrade_buff",
         rt::make<ev::HarborBossUpgradeBuffEvent>(), R"({"boss_id":1,"life":700,"stages":[{"title":"x"},{"stage":3}]})", false,
         {"changed bossVO", "changed bossVO"}, "life 700 stages 1", false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Removes the HUD of the case before, so a case without one really runs without.
        ui->gameUI = nullptr;
        if (c.hud) withHud();
        // Comes after the HUD is set up and right before the exchange, so that the log holds the
        // effects of the reply alone. Life 900 is what "life 900 stages 0" in the table refers to.
        bossOf(900);
        // Cleared so that a reply held by an earlier case is not mistaken for one held by this
        // case.
        battle()->bossDataTempData = rt::null;
        exchange(c.action, GameReply().raw("boss", c.boss), c.event);
        EXPECT_EQ(*log, c.log);
        // Read separately from the log, since a held attack draws one boss and keeps another.
        EXPECT_EQ(describe(battle()->bossVO()), c.shown);
        EXPECT_EQ(battle()->bossDataTempData.is<rt::DynObject>(), c.held);
    }
}

// Tells the two parts of the reply apart: the ranking belongs to the command and is dropped on
// failure, while the boss is applied by the common step in either case.
TEST_F(HarborBossCommandsTest, TheKillerRankingReplacesTheRankingAndTheBoss) {
    struct Case {
        const char* name;
        GameReply reply;
        int ranks;  // -1: the ranking held before stays
        bool bossReplaced;
    };
    // An empty list is a valid ranking and replaces the old one with no rows, whereas an object
    // with the fields of a row is refused and the old ranking stays.
    const std::vector<Case> table = {
        {"ranks and boss",
         GameReply().raw("ranks", R"([{"user_id":"u1","nickname":"A","life":30},{"user_id":"u2","life":10}])").raw("boss",
                                                                                                               kBoss),
         2, true},
        {"an empty ranking", GameReply().raw("ranks", "[]"), 0, false},
        {"a ranking that is no list", GameReply().raw("ranks", R"({"user_id":"u1"})"), -1, false},
        // The boss comes with the common keys, failure or not.
        {"a failure", GameReply().raw("ranks", "[]").raw("boss", kBoss).error("ERROR_TEST", "harbor/boss_killer_rank"),
         -1, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        auto before = rt::make<game::utils::HashMap>();
        // One row in the old ranking keeps it distinct from the empty ranking that a reply may
        // bring.
        before->add(rt::Value(rt::make<game::vo::boss::BossArenaSimpleVO>()));
        battle()->bossRankHashMap(before);
        bossOf(900);
        // Holding this reference keeps the old boss alive, so a new boss cannot get the same
        // address and the comparison of pointers below is sound.
        const auto boss = battle()->bossVO();
        exchange("harbor/boss_killer_rank", c.reply, rt::make<ev::HarborBossKillerRankEvent>());
        const auto ranking = battle()->bossRankHashMap();
        ASSERT_TRUE(ranking);
        // Compares the object itself: an equal copy in its place would count as a replacement.
        if (c.ranks < 0) EXPECT_EQ(ranking.get(), before.get());
        else EXPECT_EQ(ranking->length(), c.ranks);
        EXPECT_EQ(battle()->bossVO().get() != boss.get(), c.bossReplaced);
    }
    auto first = battle()->bossRankHashMap();
    exchange("harbor/boss_killer_rank", GameReply().raw("ranks", R"([{"user_id":"u7","nickname":"N","life":3,"buff_level":4,"victor":true}])"),
             rt::make<ev::HarborBossKillerRankEvent>());
    // The ranking is keyed by the user id, so the row is found by "u7" and not by its position.
    auto row = battle()->bossRankHashMap()->getValueByKey(rt::Value(u"u7")).as<game::vo::boss::BossArenaSimpleVO>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nickname, u"N");
    EXPECT_EQ(row->life, 3u);
    EXPECT_EQ(row->buff_level, 4u);
    EXPECT_TRUE(row->victor);
}

// The three readers of the damage ranking (the killer ranking's reply, the voyage's, and the
// attack's reply kept until the battle is left) read it alike: a list as a server writes it gives
// its rows in index order; a list with a row that is no rank row is refused with one failure
// logged, and the ranking of three held stays (no blank row in its place).
TEST_F(HarborBossCommandsTest, EveryReaderTakesTheRankingAsWrittenAndRefusesAJunkRow) {
    // The voyage's request is heard on the navigate channel, which needs this controller.
    FrontController::install<game::controls::NavigateController>();
    struct Place {
        const char* name;
        const char* owner;  // the tag of its failure line
        // Brings the given JSON to this reader in the way it normally gets it: by a reply to its
        // request, or by a parked reply.
        std::function<void(const std::string& ranks)> deliver;
    };
    const std::vector<Place> places = {
        {"the killer ranking", "HarborBossKillerRankCommand",
         [&](const std::string& ranks) {
             exchange("harbor/boss_killer_rank", GameReply().raw("ranks", ranks), rt::make<ev::HarborBossKillerRankEvent>());
         }},
        {"a voyage", "NavigateSailCommand",
         [&](const std::string& ranks) {
             exchange("navigate/sail", GameReply().raw("ranks", ranks),
                      rt::make<game::events::navigate::NavigateSailEvent>(9, false, nullptr, true), Constants::MN_NAVIGATE);
         }},
        {"leaving the attack", "FightModelLocator",
         [&](const std::string& ranks) {
             // No request is sent here. The ranking is put where an attack's reply waits, and
             // leaving the fight makes the locator read it from there.
             battle()->responseTempData = rt::JSON::parse(rt::String::fromUtf8(R"({"ranks":)" + ranks + "}"));
             game::model::FightModelLocator::getInstance()->exitfight();
         }},
    };
    // Three rows whose user ids are single letters, so that an order can be written as "a c b".
    const std::string a = R"({"user_id":"a","nickname":"Ann","life":30})", b = R"({"user_id":"b","nickname":"Bo","life":20})",
                      c = R"({"user_id":"c","nickname":"Cy","life":10,"buff_level":2})";
    struct Form {
        const char* name;
        std::string ranks;
        const char* rows;  // the ranking's user ids after it; null: the held one stays, one failure logged
    };
    // Keyed lists follow the number of the key, not the order of writing: keys 0, 5, 2 holding a,
    // b, c give "a c b", and the gap leaves no empty row. One bad row refuses the whole list, even
    // after a good one. A row that lacks only its user id is still accepted with an empty id,
    // hence "a " with a space at the end, while a row with none of the known fields is refused.
    const std::vector<Form> forms = {
        {"an array", "[" + a + "," + b + "]", "a b"},
        {"keyed in order", R"({"0":)" + a + R"(,"1":)" + b + "}", "a b"},
        {"keyed reversed", R"({"1":)" + b + R"(,"0":)" + a + "}", "a b"},
        {"keyed with gaps", R"({"0":)" + a + R"(,"5":)" + b + R"(,"2":)" + c + "}", "a c b"},
        {"{}", "{}", ""},
        {"[]", "[]", ""},
        {"a row {}", "[" + a + ",{}]", nullptr},
        {"a row of text", "[" + a + R"(,"b"])", nullptr},
        {"a row of a number", "[" + a + ",7]", nullptr},
        {"a row []", "[" + a + ",[]]", nullptr},
        {"a row without its user id", "[" + a + R"(,{"nickname":"Bo","life":20}])", "a "},
        {"a row of other words", "[" + a + R"(,{"other":1}])", nullptr},
        {"a row's life as an object", "[" + a + R"(,{"user_id":"b","life":{}}])", nullptr},
        {"a row's nickname as an object", "[" + a + R"(,{"user_id":"b","nickname":{"x":1}}])", nullptr},
        {"a row's user id as an object", "[" + a + R"(,{"user_id":{"x":1},"nickname":"Bo"}])", nullptr},
    };
    // Joins the user ids in map order with spaces. An entry that is no rank row shows as "?", so
    // it cannot pass for a row with an empty id.
    const auto ids = [](const rt::Ref<game::utils::HashMap>& ranking) {
        std::string out;
        for (int i = 0; ranking && i < ranking->length(); ++i) {
            const auto row = ranking->getValueByIndex(i).as<game::vo::boss::BossArenaSimpleVO>();
            out += (i ? " " : "") + (row ? row->user_id.toUtf8() : std::string("?"));
        }
        return out;
    };
    for (const Place& place : places) {
        for (const Form& form : forms) {
            SCOPED_TRACE(std::string(place.name) + ", " + form.name);
            // Three rows, more than most forms bring, and a new object for each run, so "the held
            // one stays" can be checked by identity.
            const auto held = game::model::BossModelLocator::getInstance()->getBossRankList(rt::JSON::parse(
                std::string_view(R"([{"user_id":"h1","nickname":"H1"},{"user_id":"h2"},{"user_id":"h3"}])")));
            battle()->bossRankHashMap(held);
            // Made anew for each form, so that a failure logged for one form is not counted for
            // the next.
            testsupport::TraceRecorder trace;
            place.deliver(form.ranks);
            std::size_t failures = 0;
            // Counts the reader's own lines that report the ranks step: the search result is true
            // or false and adds 1 or 0. Lines under other tags do not count.
            for (const auto& line : trace.tagged(place.owner)) failures += line.text.find("step failed: ranks") != std::string::npos;
            if (!form.rows) {
                // A refused list must leave the very same object and log exactly one failure, not
                // one for each bad row.
                EXPECT_EQ(battle()->bossRankHashMap().get(), held.get());
                EXPECT_EQ(failures, 1u);
            } else {
                EXPECT_EQ(ids(battle()->bossRankHashMap()), form.rows);
                // Accepted forms, the two empty ones included, must not log a failure for the
                // ranks.
                EXPECT_EQ(failures, 0u);
            }
        }
    }
    // A row is read whole: the view's fields of the last row of the gaps.
    exchange("harbor/boss_killer_rank", GameReply().raw("ranks", R"({"0":)" + a + R"(,"5":)" + c + "}"),
             rt::make<ev::HarborBossKillerRankEvent>());
    // Keys 0 and 5 give two rows, so the row under key 5 is found at index 1.
    const auto last = battle()->bossRankHashMap()->getValueByIndex(1).as<game::vo::boss::BossArenaSimpleVO>();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->nickname, u"Cy");
    EXPECT_EQ(last->life, 10u);
    EXPECT_EQ(last->buff_level, 2u);
}

// Counting the changes separates the common step from the command's result. A successful buff logs
// "changed bossVO" twice, so the single one expected here shows that the second, from the result,
// did not run.
TEST_F(HarborBossCommandsTest, AFailedReplyRunsOnlyTheCommonBossStep) {
    // The common keys of a failed reply are still applied; the command's own result is not.
    struct Case {
        const char* action;
        rt::Ref<game::mvc::control::MvcEvent> event;
        std::size_t changes;
    };
    const std::vector<Case> table = {
        {"harbor/boss_upgrade_buff", rt::make<ev::HarborBossUpgradeBuffEvent>(true), 1},
        {"harbor/boss_killer_rank", rt::make<ev::HarborBossKillerRankEvent>(), 1},
        {"harbor/boss_stage_reward", rt::make<ev::HarborBossStageRewardEvent>(9, 1), 1},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.action);
        // Empties the log again, so the count starts from zero for each action.
        bossOf(900);
        exchange(c.action, GameReply().raw("boss", kBoss).error("ERROR_TEST", c.action), c.event);
        EXPECT_EQ(std::count(log->begin(), log->end(), "changed bossVO"), static_cast<long>(c.changes));
    }
}

// Works on the battle state alone, without server or fixture. The held reply may have waited while
// the shown life went on falling, so the lower of the two lives is the one kept.
TEST(BossBattleVOTest, HeldDataNeverRaisesTheShownLife) {
    struct Case {
        const char* name;
        double current;  // NaN: no current boss
        const char* reply;
        const char* shown;  // "same": the current object stays
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The rule is the minimum of both lives: 900 and 700 give 700, 600 and 700 give 600. A life
    // that is missing or no number counts as 0, so 900 becomes 0 but -5 stays -5. Without a
    // current boss, or without a boss object in the reply, nothing is changed.
    const std::vector<Case> table = {
        {"lower life is taken", 900, R"({"boss":{"life":700}})", "life 700 stages 0"},
        {"higher life is cut to the shown one", 600, R"({"boss":{"life":700}})", "life 600 stages 0"},
        {"a held boss without a life has none left", 900, R"({"boss":{"level":3}})", "life 0 stages 0"},
        {"a life that is no number is none", 900, R"({"boss":{"life":"lots"}})", "life 0 stages 0"},
        {"a missing life never raises a lower one", -5, R"({"boss":{}})", "life -5 stages 0"},
        {"no current boss: nothing", none, R"({"boss":{"life":700}})", "none"},
        {"no boss in the reply: nothing", 900, R"({"ranks":[]})", "same"},
        {"a boss that is no object: nothing", 900, R"({"boss":"x"})", "same"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        auto battle = rt::make<game::vo::boss::BossBattleVO>();
        rt::Ref<BossVO> current;
        // NaN compares unequal to everything, itself included, so the marker for "no boss" has to
        // be found with isnan.
        if (!std::isnan(c.current)) {
            current = rt::make<BossVO>();
            current->life = c.current;
            battle->bossVO(current);
        }
        battle->updataBossData(rt::JSON::parse(std::string_view(c.reply)));
        // For "same" the pointer is compared, because an equal description would not show whether
        // the boss had been replaced by a copy.
        if (std::string(c.shown) == "same") EXPECT_EQ(battle->bossVO().get(), current.get());
        else EXPECT_EQ(describe(battle->bossVO()), c.shown);
    }
}

// The current stage is found by its number in the stage map, not by its position: stage 2 is the
// second of the list in the first case, and stage 3 with only a stage 1 listed finds none.
TEST(BossVOTest, StagesAreKeyedByNumberAndTheCurrentOneFollowsStage) {
    struct Case {
        const char* object;
        int stages;
        int current;  // 0: no current stage
    };
    const std::vector<Case> table = {
        {R"({"stage":2,"stages":[{"stage":1},{"stage":2,"buff_title":"b"}]})", 2, 2},
        {R"({"stage":2})", 0, 0},
        {R"({"stage":3,"stages":[{"stage":1}]})", 1, 0},
        {R"({"stage":1,"stages":"none"})", 0, 0},
        {R"({"stage":1,"stages":[]})", 0, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.object);
        auto boss = BossVO::getInstanceByObject(rt::JSON::parse(std::string_view(c.object)));
        // The map must exist even when the object has no stages or the value is no list; describe
        // and other readers ask for its length directly.
        ASSERT_TRUE(boss->stages);
        EXPECT_EQ(boss->stages->length(), c.stages);
        const auto stage = boss->currentStage();
        // No current stage is written as 0, which works because no case uses a stage with that
        // number.
        EXPECT_EQ(stage ? static_cast<int>(stage->stage) : 0, c.current);
    }
    // Life starts as no number, and a boss id the static table lacks has no static boss.
    auto bare = BossVO::getInstanceByObject(rt::JSON::parse(std::string_view(R"({"boss_id":404})")));
    // A life of NaN says that none was given, which keeps it apart from the 0 of a dead boss.
    EXPECT_TRUE(std::isnan(bare->life));
    EXPECT_FALSE(bare->bossSimpleVO());
}

}  // namespace
