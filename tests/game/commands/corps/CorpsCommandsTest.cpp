// The guild battle's requests against the scripted game server: each event reaches its command
// through the main controller with its exact action and parameters, and each reply moves the
// battle model and the scene: entering in and out of the scene, the boss attack's damage and
// callback, the ship attack's battle, the props during and after the preparation, the quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/corps/CorpsAttackBossCommand.h"
#include "game/commands/corps/CorpsAttackRoleCommand.h"
#include "game/commands/corps/CorpsEnterCommand.h"
#include "game/commands/corps/CorpsPurchasePropsCommand.h"
#include "game/commands/corps/CorpsQuitCommand.h"
#include "game/commands/corps/CorpsUsePropsCommand.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/module/corps/CorpsInfo.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsRankVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/net/ResultString.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/NoticeStandIns.h"

namespace {

using game::common::Constants;
using game::common::SceneName;
using game::model::CorpsModelLocator;
using game::module::corps::CorpsInfo;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;
namespace cmd = game::commands::corps;
namespace ev = game::events::corps;
using namespace game::vo::corps;

// No static forts or props (the replies name them); a loader that keeps the scenes' libraries
// waiting (an opener's call is what counts here) and is idle for anything else.
struct Tables : modeltest::ModelStaticSource {
    // Raised by addRes and lowered again by the next load, so one load waits for however many
    // resources were queued before it.
    bool queued = false;
    // Answers true without keeping the path or the name; the raised flag is the whole effect, and
    // it decides what the following load does.
    bool addRes(const rt::String&, const rt::String&, const rt::String&, const rt::String&, const rt::String&) override {
        queued = true;
        return true;
    }
    // The three tables named here come back empty, so a battle's forts, bosses and props can come
    // only from the replies. The item table still needs its group keys, each with an empty list.
    // Other names fall through to the base source.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"CorpsStaticData" || name == u"BossStaticData") return rt::JSON::parse(std::string_view("[]"));
        if (name == u"ItemStaticData")
            return rt::JSON::parse(std::string_view(
                R"({"maps":[],"chests":[],"props":[],"fragments":[],"equipments":[],"stuffs":[],"designs":[],
                    "spirits":[],"books":[],"potentials":[],"exps":[],"corps":[]})"));
        return ModelStaticSource::getJson(name, keep);
    }
    // With resources queued it answers true and drops the callback, so the opener stays waiting.
    // With nothing queued it calls the callback before returning and answers false. Example:
    // addRes, load, load gives true, then false with the callback run once.
    bool load(std::function<void()> done, bool) override {
        if (std::exchange(queued, false)) return true;
        if (done) done();
        return false;
    }
};

// The four forts: 1 the attackers' camp, 2 the outer defence (boss 7 alive), 3 the inner
// defence (boss 8 sunk), 4 a fort without a boss.
const char* kForts = R"([{"fort_id":1,"category":"FORT_ATTACK_BORN"},
    {"fort_id":2,"category":"FORT_OUTER_DEFENCE","boss":{"boss_id":7,"life":500,"total_life":900}},
    {"fort_id":3,"category":"FORT_INTER_DEFENCE","boss":{"boss_id":8,"life":0,"total_life":900}},
    {"fort_id":4,"category":"FORT_OUTER_DEFENCE"}])";

// Builds the "corps" object of a reply with the player placed in the given fort. The extra text is
// pasted in before the closing brace, so it has to start with a comma: battleAt(2,
// R"(,"roles":12)") ends in ,"roles":12}. With no extra text the object closes right after the
// forts.
std::string battleAt(int fort, const std::string& more = "") {
    return R"({"fort_id":)" + std::to_string(fort) + R"(,"bloods":10,"left_sailors":50,"forts":)" + kForts + more + "}";
}

// Fixture for the requests sent on the main channel. Tests script a reply, dispatch an event
// through exchange, then read the model, the recorded scene calls and the request log of the
// server.
class CorpsCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The table source goes in ahead of initStaticData, which would otherwise load from
        // whatever source was set before.
        game::common::CommonNew::res() = rt::make<Tables>();
        game::common::StaticData::getInstance()->initStaticData();
        advance(0);
        game::wireClient();
        // The texts that messages() is compared with. The {0} slot takes the damage with its font
        // markup, so 120 is shown as "Damage <font color='#ff1e00'>120</font>".
        language["3000068"] = "Damage {0}";
        language["3000060"] = "Back at camp";
        language["3000151"] = "Not yet";
        corps = rt::make<testsupport::RecordingCorps>();
        // sceneCalls and the tests dereference this log without a check, so it has to exist before
        // the first scene call is recorded or read.
        corps->log = std::make_shared<std::vector<std::string>>();
        // The same recorder is held by the UI and by the fixture: the commands reach it through
        // the UI, the tests set its inner flag and read its log.
        ui->corps = corps;
        main()->role(rt::make<game::vo::main::RoleVO>());
        // These two are statics and outlive a test. They are set afresh here because a value left
        // behind, such as the PREPARE_SECONDS of 1 in the props test, would hold back the prop
        // request of the next one.
        CorpsInfo::PREPARE_SECONDS = 0;
        CorpsInfo::ATTACK_TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<CorpsVO> vo() { return CorpsModelLocator::getInstance()->corpsVO; }
    // Sends one event and returns once its reply has been handled. It settles first and reads the
    // reply count anew, because a reply may cause a further request (an attack that ends in the
    // camp enters again) whose own reply would otherwise be taken for the awaited one. A failed
    // wait leaves this helper but not the calling test.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event) {
        settle();
        handled = callsNamed("reply").size();
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MAIN, event);
        // With 3 replies logged so far this waits for the 4th. The lambda runs only when the wait
        // fails, and adds the whole log to the failure text.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action << [&] {
            std::string out;
            for (const auto& l : logLines()) out += l + "\n";
            return out;
        }();
    }
    // Counts from the start of the test, so a test with earlier requests of the same action has to
    // take the count before and compare the difference. The server records paths with a leading
    // slash, which is added here.
    std::size_t sent(const std::string& action) const {
        const auto all = server.requests();
        return std::count_if(all.begin(), all.end(), [&](const auto& r) { return r.path == "/" + action; });
    }
    // The feedback lines shown since the last call, one after another.
    std::vector<std::string> messages() {
        // Samples the feedback strip eight times, advancing the clock by 600 after each look, so
        // that lines queued behind the first get their turn. Calling it therefore moves game time
        // by 4800, and with it anything else that is timed.
        std::vector<std::string> out;
        for (int i = 0; i < 8; ++i) {
            // Either the manager or its strip may not exist while nothing has been shown; both
            // cases count as no line.
            auto rm = game::net::ResultManager::existing();
            auto strip = rm ? rt::as<game::module::gameUI::result::ResultItem>(rm->resultItem()) : nullptr;
            auto line = strip ? strip->data().as<game::vo::net::ResultString>() : nullptr;
            // Lines are told apart by object and not by text: a line still on the strip at the
            // next look is taken once, while a new line with the same words counts again.
            if (line && line.get() != lastLine) {
                lastLine = line.get();
                out.push_back(line->value.toUtf8());
            }
            advance(600);
        }
        return out;
    }
    // Kept between calls so that a line already reported, but still on the strip, is not reported
    // a second time. It is compared and never dereferenced.
    const void* lastLine = nullptr;
    // Returns a copy, so the caller can append to it without touching the log.
    std::vector<std::string> sceneCalls() const { return *corps->log; }

    rt::Ref<testsupport::RecordingCorps> corps;
    // The reply count that exchange waits for; it is reset from the log at each exchange.
    std::size_t handled = 0;
};

TEST_F(CorpsCommandsTest, EachRequestSendsItsActionWithItsExactParameters) {
    // One row per request. The event is a factory, so it is created when its row runs, and the
    // parameters are the exact JSON text, key order included.
    struct Case {
        const char* action;
        const game::common::ServiceList::Record* record;
        const char16_t* channel;
        std::function<rt::Ref<MvcEvent>()> event;
        const char* params;
    };
    // The second enter row checks the event's defaults: without arguments it asks for fort 0 with
    // auto_cd false. The purchase names no item and the quit sends an empty object.
    const std::vector<Case> cases = {
        {"corps/enter", &cmd::CorpsEnterCommand::RECORD, u"corps5", [] { return rt::make<ev::CorpsEnterEvent>(3u, true); },
         R"({"fort_id":3,"auto_cd":true})"},
        {"corps/enter", &cmd::CorpsEnterCommand::RECORD, u"corps5", [] { return rt::make<ev::CorpsEnterEvent>(); },
         R"({"fort_id":0,"auto_cd":false})"},
        {"corps/attack_boss", &cmd::CorpsAttackBossCommand::RECORD, u"corps3",
         [] { return rt::make<ev::CorpsAttackBossEvent>(7u, false, [] {}); }, R"({"boss_id":7,"auto_cd":false})"},
        {"corps/attack_role", &cmd::CorpsAttackRoleCommand::RECORD, u"corps4",
         [] { return rt::make<ev::CorpsAttackRoleEvent>(u"u5", true); }, R"({"role_id":"u5","auto_cd":true})"},
        {"corps/use_props", &cmd::CorpsUsePropsCommand::RECORD, u"corps7",
         [] { return rt::make<ev::CorpsUsePropsEvent>(u"r1", u"u2"); }, R"({"role_item_id":"r1","role_id":"u2"})"},
        {"corps/purchase_props", &cmd::CorpsPurchasePropsCommand::RECORD, u"corps8",
         [] { return rt::make<ev::CorpsPurchasePropsEvent>(true); }, R"({"auto_cd":true})"},
        {"corps/quit", &cmd::CorpsQuitCommand::RECORD, u"corps6", [] { return rt::make<ev::CorpsQuitEvent>(); }, "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        exchange(c.action, GameReply(), c.event());
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.params);
        // Both sides are turned into strings so that the text is compared; two char16_t pointers
        // would be compared by address.
        EXPECT_EQ(rt::String(c.record->channel), rt::String(c.channel));
    }
}

TEST_F(CorpsCommandsTest, EnteringShowsTheSceneOrTheMapTheFortAllows) {
    // The fort is what the request asks for, placedAt is where the reply puts the player. The two
    // differ in the last two rows, which show that the reply decides.
    struct Case {
        const char* name;
        std::uint32_t fort;
        bool inScene;
        int placedAt;
        const char* expected;  // the scene's call, or "showCorps:false" for the scene opened
    };
    // Inside the scene the boss of the fort in the reply picks the call: fort 2 has boss 7 with
    // life 500 and opens the inner fort, fort 3 has boss 8 with life 0 and gives the outer map, as
    // do fort 4 without a boss and the camp. Fort 9 is not in the list, so nothing is shown. From
    // outside, the scene is opened whatever the fort.
    const std::vector<Case> cases = {
        {"outerMapFromOutside", 0, false, 0, "showCorps:false"},
        {"outerMapInside", 0, true, 0, "corps.enterOutFort"},
        {"fortFromOutside", 2, false, 2, "showCorps:false"},
        {"fortWithLivingBoss", 2, true, 2, "corps.enterInnerFort"},
        {"fortWithSunkBoss", 3, true, 3, "corps.enterOutFort"},
        {"fortWithoutBoss", 4, true, 4, "corps.enterOutFort"},
        {"placedInCamp", 2, true, 1, "corps.enterOutFort"},
        {"placedNowhere", 2, true, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records run on through the test, so they are emptied for each row; otherwise a call
        // from an earlier row would show up in this one.
        corps->log->clear();
        ui->opened.clear();
        main()->nowScene(c.inScene ? SceneName::CORPS : SceneName::MAIN_CITY);
        exchange("corps/enter", GameReply().raw("corps", battleAt(c.placedAt)), rt::make<ev::CorpsEnterEvent>(c.fort));
        // Scene calls and openings are joined into one list, so a row fails if the scene is opened
        // and also called. Openings of anything other than the corps scene are left out of the
        // comparison.
        std::vector<std::string> seen = sceneCalls();
        for (const auto& o : ui->opened)
            if (o.rfind("showCorps", 0) == 0) seen.push_back(o);
        // An empty expected text means that neither a scene call nor an opening may have happened.
        if (*c.expected)
            EXPECT_EQ(seen, std::vector<std::string>{c.expected});
        else
            EXPECT_TRUE(seen.empty());
    }
}

TEST_F(CorpsCommandsTest, TheEnterReplyReplacesWhatItCarries) {
    main()->nowScene(SceneName::CORPS);
    // Seeds rank 1 of guild 5 with a score of 900. The reply then brings 10 for the same guild,
    // which a merge that keeps the higher score would reject.
    vo()->ranksHashMap(CorpsModelLocator::getInstance()->getRanksList(
        testsupport::json(R"([{"rank":1,"guild_id":5,"bloods":900}])")));
    // One reply with all the lists at once: four forts from battleAt plus a rank, two ships, one
    // prop and one effect. Each count below is checked against these.
    exchange("corps/enter",
             GameReply()
                 .raw("prepare_seconds", "0")
                 .raw("corps", battleAt(2, R"(,"ranks":[{"rank":1,"guild_id":5,"bloods":10}],"roles":[{"uid":"a"},{"uid":"b"}],
                       "props":[{"item_id":9,"role_item_id":"p1"}],"effects":[{"effect":"E","add":1}])")),
             rt::make<ev::CorpsEnterEvent>(0u));
    EXPECT_EQ(vo()->prepare_seconds(), 0);
    ASSERT_TRUE(vo()->fortsHashMap());
    EXPECT_EQ(vo()->fortsHashMap()->length(), 4);
    EXPECT_EQ(vo()->corpsInfoVO()->fort_id, 2u);
    EXPECT_EQ(vo()->ranksHashMap()->getValueByIndex(0).as<game::vo::corps::CorpsRankVO>()->bloods, 10)
        << "a lower score is taken: no merge on entering";
    EXPECT_EQ(main()->guildBattleNearbyHashMap()->length(), 2);
    EXPECT_EQ(vo()->propsHashMap()->length(), 1);
    EXPECT_EQ(main()->role()->effects->length(), 1);

    // The seconds and the battle object are taken independently: 40 is stored although "corps" is
    // the number 5, while the fort and the four forts stay as the first reply left them.
    exchange("corps/enter", GameReply().raw("prepare_seconds", "40").raw("corps", "5"), rt::make<ev::CorpsEnterEvent>(0u));
    EXPECT_EQ(vo()->prepare_seconds(), 40);
    EXPECT_EQ(vo()->corpsInfoVO()->fort_id, 2u) << "a battle object that is none changes nothing";
    EXPECT_EQ(vo()->fortsHashMap()->length(), 4);
}

// Each guild-battle reply the battle keeps is applied again as the scene's views start up
// (initEnterData): nearby ships that are no roles (a text, a number, a row without its uid) are
// refused with one failure logged for the reply, however often it is applied, and the ships
// shown stay.
TEST_F(CorpsCommandsTest, KeptNearbyShipsThatAreNoRolesAreRefusedOnceAndTheShipsShownStay) {
    struct Kept {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
    };
    // The four actions whose replies carry nearby ships; with the three bad forms below this makes
    // twelve rounds.
    const std::vector<Kept> replies = {
        {"corps/enter", [] { return rt::make<ev::CorpsEnterEvent>(0u); }},
        {"corps/attack_boss", [] { return rt::make<ev::CorpsAttackBossEvent>(7u, false, [] {}); }},
        {"corps/attack_role", [] { return rt::make<ev::CorpsAttackRoleEvent>(u"u5", false); }},
        {"corps/use_props", [] { return rt::make<ev::CorpsUsePropsEvent>(u"p1", u"u2"); }},
    };
    main()->nowScene(SceneName::CORPS);
    for (const Kept& kept : replies) {
        // A JSON text, a number, and a list whose one row has no uid. The last is a proper list,
        // so it is refused for its row and not for its type.
        for (const char* roles : {R"("x")", "12", "[{}]"}) {
            SCOPED_TRACE(std::string(kept.action) + " roles " + roles);
            // Two good ships are put back before each round, so the length of 2 afterwards belongs
            // to this round and not to an earlier one.
            main()->setGuildBattleNearbyHashMap(testsupport::json(R"([{"uid":"a"},{"uid":"b"}])"));
            // The log keeps growing over the rounds, so the refusals are counted before and after
            // and the difference is compared.
            const auto refusals = [&] {
                const auto lines = logLines();
                return std::count_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.find("step failed: roles") != std::string::npos; });
            };
            const auto before = refusals();
            // The battle_id of 0 stands for no battle. Without it the ship attack would leave its
            // lists unapplied, as a reply with no id takes the side only.
            exchange(kept.action, GameReply().raw("battle_id", "0").raw("corps", battleAt(2, std::string(R"(,"roles":)") + roles)),
                     kept.event());
            CorpsModelLocator::getInstance()->initEnterData();  // the scene's views start up
            // The second start-up applies the same kept reply again; the count must still be one,
            // and the two seeded ships must still be there.
            CorpsModelLocator::getInstance()->initEnterData();
            EXPECT_EQ(refusals() - before, 1);
            ASSERT_TRUE(main()->guildBattleNearbyHashMap());
            EXPECT_EQ(main()->guildBattleNearbyHashMap()->length(), 2);
            settle();
        }
    }
}

TEST_F(CorpsCommandsTest, TheBossAttackShowsItsDamageAndPlaysTheHitOnlyOutsideTheCamps) {
    // The injure and battleId texts are raw JSON, so a quoted and a bare number are different
    // inputs; a null pointer leaves the key out of the reply.
    struct Case {
        const char* name;
        const char* injure;  // null: no key
        int placedAt;
        bool inner;
        const char* battleId;  // null: no key
        std::vector<std::string> messages;
        int hits;
        bool enterAgain;
    };
    // No damage is shown for 0 as number or text, for a missing key and for "abc". A text that
    // begins with digits counts, and is shown as sent: "12000abc" keeps its tail. In the camp
    // (fort 1) the damage line still appears but the hit is not played. Entering again takes three
    // things together: the camp, the inner fort on show and no battle, so an id of 55 or the outer
    // map prevents it.
    const std::vector<Case> cases = {
        {"textZero", R"("0")", 2, true, nullptr, {}, 0, false},
        {"numberZero", "0", 2, true, nullptr, {}, 0, false},
        {"noDamage", nullptr, 2, true, nullptr, {}, 0, false},
        {"notANumber", R"("abc")", 2, true, nullptr, {}, 0, false},
        {"damage", "120", 2, true, nullptr, {"Damage <font color='#ff1e00'>120</font>"}, 1, false},
        {"damageWithTail", R"("12000abc")", 2, true, nullptr, {"Damage <font color='#ff1e00'>12000abc</font>"}, 1, false},
        {"backInCamp", "120", 1, true, "0", {"Damage <font color='#ff1e00'>120</font>", "Back at camp"}, 0, true},
        {"backInCampWithABattle", "120", 1, true, "55", {"Damage <font color='#ff1e00'>120</font>", "Back at camp"}, 0,
         false},
        {"backInCampOnTheOuterMap", nullptr, 1, false, "0", {"Back at camp"}, 0, false},
    };
    main()->nowScene(SceneName::CORPS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        corps->inner = c.inner;
        // Earlier rows may have entered already, so the count is taken per row.
        const std::size_t enters = sent("corps/enter");
        GameReply reply;
        reply.raw("corps", battleAt(c.placedAt));
        if (c.injure) reply.raw("injure", c.injure);
        if (c.battleId) reply.raw("battle_id", c.battleId);
        // The return from the camp is sent in answer to the attack's reply, so its own reply has
        // to be scripted before the attack goes out.
        if (c.enterAgain) replyTo("corps/enter", GameReply());
        int hits = 0;
        exchange("corps/attack_boss", reply, rt::make<ev::CorpsAttackBossEvent>(7u, false, [&] { ++hits; }));
        // Lets a follow-up enter reach the server before it is counted below; it also gives an
        // unwanted one the chance to be seen.
        settle();
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(sent("corps/enter") - enters, c.enterAgain ? 1u : 0u);
        EXPECT_EQ(vo()->corpsInfoVO()->fort_id, static_cast<std::uint32_t>(c.placedAt));
    }
}

TEST_F(CorpsCommandsTest, TheHitIsNotPlayedForASenderThatIsGone) {
    main()->nowScene(SceneName::CORPS);
    int hits = 0;
    auto sender = rt::make<rt::Object>();
    // The fourth argument ties the callback to a sender. Dropping the last reference on the next
    // line, before the event is dispatched, stands for a view closed while its request is under
    // way.
    auto event = rt::make<ev::CorpsAttackBossEvent>(7u, false, [&] { ++hits; }, sender);
    sender = nullptr;
    // Damage 120 in fort 2 is a reply that plays the hit in the table above, so the missing sender
    // accounts for the zero here.
    exchange("corps/attack_boss", GameReply().raw("injure", "120").raw("corps", battleAt(2)), event);
    EXPECT_EQ(hits, 0);
}

TEST_F(CorpsCommandsTest, TheShipAttackShowsItsBattleOrReappliesTheData) {
    main()->nowScene(SceneName::CORPS);
    corps->inner = true;
    // A battle: its report is fetched; the lists wait for the next start-up of the scene.
    replyTo("battle/show", GameReply());
    // The reply places the player in the camp with the inner fort on show, which without a battle
    // would lead to a new enter. The id b77 takes precedence: the report is asked for and the
    // enter is not sent.
    exchange("corps/attack_role", GameReply().raw("battle_id", R"("b77")").raw("corps", battleAt(1)),
             rt::make<ev::CorpsAttackRoleEvent>(u"u5", false));
    EXPECT_EQ(ui->calls("showFight"), std::vector<std::string>{"null|b77"});
    EXPECT_EQ(vo()->battle_id, u"b77");
    // The fort list is still null although the reply carried four forts, while the fort_id below
    // is already the new one: the side is applied at once, the lists are held back.
    EXPECT_FALSE(vo()->fortsHashMap());
    EXPECT_EQ(vo()->corpsInfoVO()->fort_id, 1u);
    settle();
    EXPECT_EQ(sent("corps/enter"), 0u) << "no return from the camp after a battle";

    // No battle: the data at once, and the return from the camp.
    settle();
    // Called for its effect: it uses up the notices shown so far, so that the comparison below
    // sees the lines of the next reply alone.
    messages();  // the empty report's own notice
    const std::size_t enters = sent("corps/enter");
    replyTo("corps/enter", GameReply());
    exchange("corps/attack_role", GameReply().raw("battle_id", "0").raw("corps", battleAt(1)),
             rt::make<ev::CorpsAttackRoleEvent>(u"u5", false));
    ASSERT_TRUE(vo()->fortsHashMap());
    EXPECT_EQ(messages(), std::vector<std::string>{"Back at camp"});
    settle();
    EXPECT_EQ(sent("corps/enter") - enters, 1u);

    // No battle id: the side only.
    auto forts = vo()->fortsHashMap();
    // The reply carries forts but no battle_id. The fort map must remain the very same object,
    // which the pointer comparison checks; an equal copy would fail it.
    exchange("corps/attack_role", GameReply().raw("corps", battleAt(2, R"(,"forts":[])")),
             rt::make<ev::CorpsAttackRoleEvent>(u"u5", false));
    EXPECT_EQ(vo()->fortsHashMap().get(), forts.get());
    EXPECT_EQ(vo()->corpsInfoVO()->fort_id, 2u);
    EXPECT_EQ(ui->calls("showFight").size(), 1u);
}

TEST_F(CorpsCommandsTest, PropsWaitForTheEndOfThePreparation) {
    CorpsInfo::PREPARE_SECONDS = 1;
    // Dispatched directly and not through exchange, because no request goes out and exchange would
    // wait for a reply that never comes.
    MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<ev::CorpsUsePropsEvent>(u"p1", u"u2"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Not yet"});
    settle();
    EXPECT_EQ(sent("corps/use_props"), 0u);

    CorpsInfo::PREPARE_SECONDS = 0;
    // A recognisable battle object is placed in the model first, so that a reply with no "corps"
    // key can be seen to leave it, and the later one with battle data to replace it.
    vo()->responseTempData = testsupport::json(R"({"corps":{"bloods":1}})");
    const rt::Value kept = vo()->responseTempData;
    // A chosen prop is set so that its clearing after a successful use can be seen.
    vo()->selectCorpsPropVO(rt::make<ItemCorpsVO>());
    // An empty element of the props is left out, as the battle's own props list leaves it.
    exchange("corps/use_props",
             GameReply().raw("props", R"([{"item_id":9,"role_item_id":"p2"},null])").raw("target", R"({"uid":"u2","level":40})"),
             rt::make<ev::CorpsUsePropsEvent>(u"p1", u"u2"));
    EXPECT_EQ(sent("corps/use_props"), 1u);
    EXPECT_FALSE(vo()->selectCorpsPropVO());
    ASSERT_TRUE(vo()->effectRoleVO());
    EXPECT_EQ(vo()->effectRoleVO()->level, 40u);
    EXPECT_EQ(vo()->propsHashMap()->length(), 1);
    EXPECT_TRUE(rt::strictEquals(vo()->responseTempData, kept)) << "a reply without battle data is not kept";

    exchange("corps/use_props", GameReply().raw("corps", battleAt(2)), rt::make<ev::CorpsUsePropsEvent>(u"p2", u"u2"));
    EXPECT_FALSE(rt::strictEquals(vo()->responseTempData, kept));
    EXPECT_TRUE(vo()->fortsHashMap());

    // Four elements leave two entries, as many as there are rows with a role_item_id. Both rows
    // have item_id 9, so props of the same kind are held side by side.
    exchange("corps/purchase_props", GameReply().raw("props", R"([{"item_id":9,"role_item_id":"p2"},{},null,{"item_id":9,"role_item_id":"p3"}])"),
             rt::make<ev::CorpsPurchasePropsEvent>(false));
    EXPECT_EQ(vo()->propsHashMap()->length(), 2);
}

TEST_F(CorpsCommandsTest, LeavingReturnsToTheMainCityOnlyOnSuccess) {
    // The failure goes first while the counter is still at zero; after a success a wrongly shown
    // city would be harder to tell apart.
    exchange("corps/quit", GameReply().error("ERROR", "corps/quit"), rt::make<ev::CorpsQuitEvent>());
    EXPECT_EQ(ui->count("showMainCity"), 0);
    exchange("corps/quit", GameReply(), rt::make<ev::CorpsQuitEvent>());
    EXPECT_EQ(ui->count("showMainCity"), 1);
}

}  // namespace
