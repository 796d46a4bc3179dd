// The harbour war scene's requests against the scripted game server: their actions, channels and
// exact parameters, the one rule by which a reply's "prepare_info" reaches the war model (each key
// it holds; empty members empty the grid, empty targets keep the bar), the scene redrawn after
// every applied reply, the entry request opening the scene instead, and the shared channel "war6"
// on which a dispatch replaces a pending target change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/common/UIManager.h"
#include "game/controls/WarController.h"
#include "game/events/war/WarSceneEvents.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/module/Module.h"
#include "game/module/war/IWar.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/war/WarBuffVO.h"
#include "game/vo/war/WarMemberSimpleVO.h"
#include "game/vo/war/WarParticipateVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarTargetSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using namespace game::events::war;
using testsupport::GameReply;

// The war scene as the commands reach it: counts the redraws.
class WarProbe : public game::module::Module, public game::module::war::IWar {
    // The type name given here is the one that goes with the registration below the class; the
    // probe derives from both Module and IWar, so it can stand in the scene slot of the module
    // list.
    RT_CLASS(WarProbe, game::module::Module)
public:
    // Redraws add up over a whole test and start at 0 with each new probe, so the expected numbers
    // further down are running totals and not counts per reply.
    int redraws = 0;
    void initData() override { ++redraws; }
};
RT_DEFINE_CLASS(WarProbe, "testsupport.WarProbe") { c.implements<game::module::war::IWar>(); }

// The starting state for the later checks: war 5, two members of whom Jack has no harbor_id, two
// targets and a buff of level 1. Changing a count here shifts the expectations in the three tests
// that send it.
const char* kPrepare = R"({"war_id":5,
  "wars":{"defence_wars":[{"harbor_id":11}],"attack_wars":[{"harbor_id":21},{"harbor_id":22}]},
  "members":[{"harbor_id":11,"role":{"uid":"u1","nickname":"Anne"}},{"role":{"uid":"u2","nickname":"Jack"}}],
  "targets":[{"war_id":1,"harbor_id":21},{"war_id":2,"harbor_id":22,"selected":true}],
  "buff":{"level":1,"max_level":5,"need_gold":30,"effect_title":"attack"}})";

class WarSceneCommandsTest : public testsupport::GameServerFixture {
protected:
    // The client is wired after the base fixture is up, and the probe then takes the war scene's
    // slot, so a redraw asked for by a command lands in the counter.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        scene = rt::make<WarProbe>();
        ui->manager->modules().war = scene;
    }
    // The slot is emptied before the base fixture goes down, so the module list no longer refers
    // to the probe by then.
    void TearDown() override {
        ui->manager->modules().war = nullptr;
        GameServerFixture::TearDown();
    }
    // Left out of SetUp on purpose of the entry test: that one sends its request on MAIN and gets
    // its replies without this controller, while the MN_WAR requests are tested with it.
    void installController() { game::mvc::control::FrontController::install<game::controls::WarController>(); }
    // Runs one full round trip. The reply is scripted before the event goes out, and the wait ends
    // when the running total of "reply" calls is reached: the second exchange of a test waits for
    // 2. A failed ASSERT leaves this helper but not the test that called it.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event,
                  const char16_t* channel = Constants::MN_WAR) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    static GameReply reply(const std::string& prepareInfo) { return GameReply().raw("prepare_info", prepareInfo); }
    // Goes through the model on every call, so a check sees the record held at that moment and not
    // one picked up before the last reply.
    static rt::Ref<game::vo::war::WarPrepareInfoVO> info() {
        return game::model::WarModelLocator::getInstance()->warVO->prepare_info;
    }
    rt::Ref<WarProbe> scene;
    // Replies awaited so far in the test, whatever their action. The shared-channel test also uses
    // it as the exact number that may have arrived.
    std::size_t handled = 0;
};

TEST_F(WarSceneCommandsTest, EachRequestSendsItsActionOnItsChannelWithItsExactParameters) {
    using game::common::ServiceList;
    struct Row {
        const game::common::ServiceList::Record& record;
        const char* action;
        const char* channel;
    };
    // Checked byte for byte: the dispatch and the target change share "war6" on purpose.
    for (const Row& r : std::vector<Row>{{ServiceList::WAR_PARTICIPATE_DATA, "war/participate_data", "war3"},
                                         {ServiceList::WAR_PARTICIPATE, "war/participate", "war4"},
                                         {ServiceList::WAR_CHANGE_TARGET, "war/change_target", "war6"},
                                         {ServiceList::WAR_DISPATCH, "war/dispatch", "war6"},
                                         {ServiceList::WAR_UPGRADE_BUFF, "war/upgrade_buff", "war7"},
                                         {ServiceList::WAR_QUIT_WAR, "war/quit_war", "war8"}}) {
        EXPECT_EQ(r.record.actionText().toUtf8(), r.action);
        EXPECT_EQ(r.record.channelText().toUtf8(), r.channel) << r.action;
    }
    installController();
    struct Case {
        std::string action;
        rt::Ref<MvcEvent> event;
        const char16_t* channel;
        std::string params;
    };
    // The first row travels on MAIN, the other five on MN_WAR. The target -3 shows that a negative
    // harbour id is sent as it is, and the two empty objects that a request without arguments
    // still sends "{}".
    const std::vector<Case> cases = {
        {"war/participate_data", rt::make<WarParticipateDataEvent>(), Constants::MAIN, "{}"},
        {"war/participate", rt::make<WarParticipateEvent>(11), Constants::MN_WAR, R"({"harbor_id":11})"},
        {"war/change_target", rt::make<WarChangeTargetEvent>(-3), Constants::MN_WAR, R"({"harbor_id":-3})"},
        {"war/dispatch", rt::make<WarDispatchEvent>(22, u"u2"), Constants::MN_WAR,
         R"({"harbor_id":22,"user_id":"u2"})"},
        {"war/upgrade_buff", rt::make<WarUpgradeBuffEvent>(), Constants::MN_WAR, "{}"},
        {"war/quit_war", rt::make<WarQuitEvent>(u"u1"), Constants::MN_WAR, R"({"role_id":"u1"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The scripted reply has no prepare_info, so these six round trips test the sending side
        // alone and must leave the redraw count at 0.
        exchange(c.action, GameReply(), c.event, c.channel);
        // The last recorded request is the one just made, because exchange has already waited for
        // its reply.
        EXPECT_EQ(server.requests().back().path, "/" + c.action);
        EXPECT_EQ(sentParameters(), c.params);
    }
    EXPECT_EQ(scene->redraws, 0) << "replies without prepare_info redraw nothing";
}

TEST_F(WarSceneCommandsTest, EveryReplyAppliesThePreparationKeysItHoldsAndRedrawsTheScene) {
    installController();
    exchange("war/participate", reply(kPrepare), rt::make<WarParticipateEvent>(11));
    EXPECT_EQ(scene->redraws, 1);
    // Asserted and not just expected, since the lines below dereference these members.
    ASSERT_TRUE(info()->members && info()->targets && info()->buff && info()->warParticipateVO);
    EXPECT_EQ(game::model::WarModelLocator::getInstance()->warVO->war_id, 5);
    ASSERT_EQ(info()->members->length(), 2);
    // Members are found by the role's uid: "u2" is Jack, whose entry in kPrepare has no harbor_id,
    // so the field reads -1.
    EXPECT_EQ(info()->members->getValueByKey(rt::Value(u"u2")).as<game::vo::war::WarMemberSimpleVO>()->harbor_id, -1)
        << "a member without a harbour";
    EXPECT_EQ(info()->targets->length(), 2);
    EXPECT_EQ(info()->buff->level, 1u);
    // The first record is held here for the whole table, so that the later comparison has the
    // original object to compare with.
    const auto wars = info()->warParticipateVO;

    // The expected numbers describe the state after the row, not the change made by it. Rows build
    // on one another, so they can't be reordered or removed singly.
    struct Case {
        const char* name;
        std::string action;
        rt::Ref<MvcEvent> event;
        GameReply reply;
        int members;
        int targets;
        unsigned buffLevel;
        bool warsKept;
        int redraws;
    };
    // Starting from one redraw, the total goes 2, 3, 4, 4, 4, 5. The two rows that stay at 4 are
    // the failure, whose reply does carry empty members and a buff of level 9, and the reply whose
    // "members" stands outside prepare_info. Members run 2, 0, 1, 1, 1, 1, since the third row
    // brings "u9" back into the emptied grid.
    const std::vector<Case> cases = {
        {"only the buff: the buff changes, grid and bar redraw from the unchanged model", "war/upgrade_buff",
         rt::make<WarUpgradeBuffEvent>(), reply(R"({"buff":{"level":2,"need_gold":60}})"), 2, 2, 2, true, 2},
        {"empty members empty the grid, empty targets keep the bar", "war/dispatch",
         rt::make<WarDispatchEvent>(21, u"u2"), reply(R"({"members":[],"targets":[]})"), 0, 2, 2, true, 3},
        {"without wars the participation record is kept", "war/change_target", rt::make<WarChangeTargetEvent>(21),
         reply(R"({"targets":[{"war_id":1,"harbor_id":21,"selected":true}],"members":[{"role":{"uid":"u9"}}]})"), 1,
         1, 2, true, 4},
        {"a failure changes and redraws nothing", "war/quit_war", rt::make<WarQuitEvent>(u"u9"),
         reply(R"({"members":[],"buff":{"level":9},"wars":{}})").error("ERROR_TEST", "TIP", "no"), 1, 1, 2, true, 4},
        {"no prepare_info: nothing", "war/participate", rt::make<WarParticipateEvent>(11),
         GameReply().raw("members", "[]"), 1, 1, 2, true, 4},
        {"new wars replace the record", "war/participate", rt::make<WarParticipateEvent>(11),
         reply(R"({"wars":{"defence_wars":[]}})"), 1, 1, 2, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange(c.action, c.reply, c.event);
        EXPECT_EQ(info()->members->length(), c.members);
        EXPECT_EQ(info()->targets->length(), c.targets);
        EXPECT_EQ(info()->buff->level, c.buffLevel);
        // Compares the objects' identity, not their contents: a reply without "wars" must leave
        // the very same record in place, and one with "wars" must put another there.
        EXPECT_EQ(info()->warParticipateVO.get() == wars.get(), c.warsKept);
        EXPECT_EQ(scene->redraws, c.redraws);
    }
}

TEST_F(WarSceneCommandsTest, TheEntryRequestAppliesTheModelAndOpensTheSceneWithoutRedrawingIt) {
    ui->manager->modules().war = nullptr;  // not built yet: the opening stops at the missing queue
    exchange("war/participate_data", GameReply().error("ERROR_TEST", "TIP", "no"),
             rt::make<WarParticipateDataEvent>(), Constants::MAIN);
    EXPECT_TRUE(ui->calls("showWar").empty()) << "a failure opens nothing";
    exchange("war/participate_data", GameReply(), rt::make<WarParticipateDataEvent>(), Constants::MAIN);
    EXPECT_TRUE(ui->calls("showWar").empty()) << "no prepare_info opens nothing";
    // With no scene in the slot the opening is still asked for once, and the two members show that
    // the model is filled independently of whether a scene exists.
    exchange("war/participate_data", reply(kPrepare), rt::make<WarParticipateDataEvent>(), Constants::MAIN);
    EXPECT_EQ(ui->calls("showWar").size(), 1u);
    EXPECT_EQ(info()->members->length(), 2);
    // Answered while the scene is current: the opener skips, the model is updated, nothing redraws.
    ui->manager->modules().war = scene;
    // Both parts are needed for the scene to count as present: the probe back in its slot and WAR
    // as the current scene's name.
    game::model::MainModelLocator::getInstance()->main->nowScene(game::common::SceneName::WAR);
    exchange("war/participate_data", reply(R"({"members":[]})"), rt::make<WarParticipateDataEvent>(), Constants::MAIN);
    EXPECT_EQ(info()->members->length(), 0);
    EXPECT_EQ(scene->redraws, 0);
    // The second request does reach showWar, so the count is 2; the skipping happens behind that
    // call, which is why the log is checked for a single opening.
    EXPECT_EQ(ui->calls("showWar").size(), 2u);
    const auto lines = logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[UIManager] open war"), 1)
        << "the opener skips the current scene";
}

TEST_F(WarSceneCommandsTest, ADispatchReplacesATargetChangePendingOnTheSharedChannel) {
    installController();
    exchange("war/participate", reply(kPrepare), rt::make<WarParticipateEvent>(11));
    // The gate "t" holds this reply back at the server, which keeps the target change pending for
    // as long as the test needs.
    replyTo("war/change_target", reply(R"({"targets":[{"war_id":1,"harbor_id":21,"selected":true}]})").http().gated("t"));
    // Dispatched directly and not through exchange, which would wait for a reply that must not
    // arrive.
    MvcEventDispatcher::dispatchEvent(Constants::MN_WAR, rt::make<WarChangeTargetEvent>(21));
    // The request has to be waiting at the server before the dispatch is sent; otherwise there
    // might be nothing pending to replace.
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("t") == 1; }));
    exchange("war/dispatch", reply(R"({"members":[{"harbor_id":22,"role":{"uid":"u2"}}]})"),
             rt::make<WarDispatchEvent>(22, u"u2"));
    // The abort is awaited before the gate opens. In the other order the held reply could get
    // through first and the test would prove nothing.
    ASSERT_TRUE(server.waitForAborts(1)) << "the pending target change was closed";
    server.releaseGate("t");
    // Gives a late reply the chance to show up, so that the counts below mean something.
    settle();
    // Two replies are expected here, the participation's and the dispatch's.
    EXPECT_EQ(callsNamed("reply").size(), handled) << "only the dispatch's reply arrived";
    EXPECT_EQ(info()->members->length(), 1);
    // The held reply listed one target, so the two from kPrepare prove that it was not applied.
    EXPECT_EQ(info()->targets->length(), 2) << "the target change was never applied";
    EXPECT_EQ(scene->redraws, 2);
}

}  // namespace
