// The two fort maps of the guild battle scene: the outer map's fort clips (drawn from the fort
// table, the fallen outer boss opening every living inner fort, the hover glow and tip, the
// closed-fort tips, the enter request), the go-on button (its glow timer, the first inner fort),
// and the inner map's boss attack (the checks and their tips, the request, the balls per
// rarity with their offsets, the input lock released on time when the map is hidden or goes).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/events/corps/CorpsAttackBossEvent.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/Corps.h"
#include "game/module/corps/CorpsInfo.h"
#include "game/module/corps/GotoInnerCorps.h"
#include "game/module/corps/InnerCorps.h"
#include "game/module/corps/OutCorps.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/Connections.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/FakeGameUI.h"
#include "support/UiFixture.h"

namespace {

using game::module::corps::Corps;
using game::module::corps::CorpsInfo;
using game::module::corps::OutCorps;
using game::module::gameUI::worldActivity::guildBattle::GuildBattle;
using namespace game::vo::corps;

// The whole guild battle scene runs here against a fort table the tests put in the model. Enter
// and attack requests are caught on the MAIN channel and noted in sent as "enter:4" or
// "attack:101", so a test can check what was asked and that nothing else was. outer() and inner()
// bring the scene to one of its two maps.
class CorpsMapsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSwf("CorpsView.swf");
        for (const char* lib : {"assets/img/fight/effect/Ball.swf", "assets/img/fight/effect/Battlebombard.swf",
                                "assets/img/fight/effect/Battleisbombard.swf"})
            defineContentLibrary(lib, lib);
        loadContentStyles();
        auto res = testsupport::JsonResource::install();
        // Rarity 0 and 7 are the two ends the ball test needs: ship 1 fires one ball and ship 7
        // fires seven. Ship 99, used there as well, is left out on purpose of having no record.
        res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 1, "name": "M_0001", "rare": 0},
                                                              {"ship_id": 7, "name": "M_0007", "rare": 7}])");
        // The text carries its own id, so a failed check names the message that came instead.
        for (const char* id : {"3000061", "3000042", "3000043", "3000044", "3000045", "3000115", "3000132", "3000040", "3000041"})
            setText(id, std::string("tip ") + id);
        game::common::Constants::UIC_CORPS() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corps.xml"));
        auto fight = game::model::FightModelLocator::getInstance();
        // Fixed figures, since the lock test works out the moment of release from these three: a
        // delay of time504 / 6, a flight at ballSpeed and an impact of time501.
        fight->time504 = 0.4;
        fight->time501 = 0.8;
        fight->ballSpeed = 600;
        main()->role(rt::make<game::vo::main::RoleVO>());
        main()->nowScene(game::common::SceneName::CORPS);
        main()->guildWorldGameSimpleVO(rt::make<game::vo::main::WorldGameVO>());
        // The battle has time left. At 0 the inner map takes its fort image away, and the taps on
        // the boss would have nothing to hit.
        GuildBattle::TIME_LEFT = 600000;
        CorpsInfo::TIME_LEFT = CorpsInfo::ATTACK_TIME_LEFT = CorpsInfo::NO_CLEAR_TIME_LEFT =
            std::numeric_limits<double>::quiet_NaN();
        vo()->corpsInfoVO(rt::make<CorpsInfoVO>());
        vo()->fortsHashMap(nullptr);
        // A selected prop would turn a tap on the boss into a tip, so the tests start with none.
        vo()->selectCorpsPropVO(nullptr);
        scene = Corps::instance();
        ui->corps = scene;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // The callbacks capture the fixture. They are held in listeners, which TearDown empties
        // before anything else, so none of them can run on a fixture that is gone.
        listeners.add(*channel, game::events::corps::CorpsEnterEvent::EVENT_ID, [this](rt::Event& e) {
            sent.push_back("enter:" + std::to_string(static_cast<game::events::corps::CorpsEnterEvent&>(e).fort_id));
        });
        listeners.add(*channel, game::events::corps::CorpsAttackBossEvent::EVENT_ID, [this](rt::Event& e) {
            auto& attack = static_cast<game::events::corps::CorpsAttackBossEvent&>(e);
            sent.push_back("attack:" + std::to_string(attack.boss_id));
            // Kept so that a test can see that the request carries a callback. It is not called
            // here, so no attack starts by itself.
            attackFun = attack.requestFun;
        });
    }
    void TearDown() override {
        listeners.clear();
        attackFun = nullptr;
        ui->corps = nullptr;
        scene = nullptr;
        // Static like the counters of CorpsInfo, so it is put back to never set for the tests that
        // follow.
        GuildBattle::TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
        UiFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<CorpsVO> vo() { return game::model::CorpsModelLocator::getInstance()->corpsVO; }

    // bossId is signed so that -1 can mean a fort without a boss: boss then stays null and life is
    // ignored. With fort(3, FORT_OUTER_DEFENCE, 101, 0) the boss exists and has fallen, which is a
    // different case for the maps.
    static rt::Ref<CorpsFortVO> fort(std::uint32_t id, const char16_t* category, std::int64_t bossId = -1, double life = 100,
                                     bool open = true) {
        auto f = rt::make<CorpsFortVO>();
        f->fort_id = id;
        f->category = category;
        f->is_allow_enter = open;
        if (bossId >= 0) {
            f->boss = rt::make<CorpsBossInfoVO>();
            f->boss->boss_id = static_cast<std::uint32_t>(bossId);
            f->boss->life = life;
            f->boss->total_life = 1000;
        }
        return f;
    }
    // Puts a new map in the model, which makes the scene look at the forts again. The order of the
    // arguments is the order of the list, and several tests depend on which fort comes first or
    // last.
    static void table(std::initializer_list<rt::Ref<CorpsFortVO>> forts) {
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& f : forts) map->add(rt::Value(f));
        vo()->fortsHashMap(map);
    }
    // A report about one boss, found by its boss id written as text and not by the fort's id:
    // "101" means the fort whose boss_id is 101. life is what the boss has left, so 0 reports its
    // fall.
    static rt::Ref<CorpsAttackSimpleVO> bossRecord(const char* id, double life) {
        auto r = rt::make<CorpsAttackSimpleVO>();
        r->category = CorpsAttackSimpleVO::BOSS;
        r->id = rt::String::fromUtf8(id);
        r->bloods = 50;
        r->life = life;
        return r;
    }
    // The scene shown on its outer map.
    void outer() {
        // The map is chosen before the scene is shown, so it opens on this one and does not change
        // over afterwards.
        scene->setInner(false);
        stage()->addChild(scene);
        scene->show();
        advance(1000);
    }
    // The scene shown on its inner map, the player in fort 3 with an attackable boss.
    rt::Ref<CorpsFortVO> inner(const char16_t* bossName = u"T_0002", double life = 500) {
        auto f = fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, life);
        f->boss->is_allow_attack = true;
        f->boss->bossSimpleVO(rt::make<game::vo::boss::BossSimpleVO>());
        f->boss->bossSimpleVO()->name = bossName;
        table({f});
        // Must be the id of the fort in the table, since the inner map shows the fort the player
        // is in.
        vo()->corpsInfoVO()->fort_id = 3;
        scene->setInner(true);
        stage()->addChild(scene);
        scene->show();
        advance(1000);
        // The map follows the table from its start: the enter reply's table as it comes.
        table({f});
        // The fort image follows a new table with a delay, so it is given more than a second
        // before a test looks at it or taps it.
        advance(1100);
        // The same object that lies in the table: a test that changes its boss changes what the
        // next tap finds, without a new table.
        return f;
    }
    // A failed ASSERT_TRUE leaves this helper and not the test that called it, so the test goes on
    // after a missing clip and its later checks may fail too.
    static void fire(const rt::Ref<rt::DisplayObject>& d, const rt::String& type) {
        ASSERT_TRUE(d);
        d->dispatchEvent(rt::make<rt::MouseEvent>(type));
    }
    // Tells two dark states apart: -1 means there is no glow filter, 0 means there is one that has
    // faded or been cleared.
    static double glowAlpha(const rt::Ref<rt::DisplayObject>& d) {
        for (const auto& f : d->filterList())
            if (auto g = rt::as<rt::GlowFilter>(f)) return g->alpha;
        return -1;  // no glow at all
    }

    rt::Ref<Corps> scene;
    rt::Connections listeners;
    std::vector<std::string> sent;
    std::function<void()> attackFun;
    // Held, so that a later line never takes its place in memory.
};

TEST_F(CorpsMapsTest, TheOuterMapDrawsOnlyTheDefenceForts) {
    outer();
    const auto& map = scene->outCorps();
    ASSERT_TRUE(map->outterFort && map->innerFort);
    // The two birth forts have no clip on this map, so both clips must stay without a fort.
    table({fort(1, CorpsFortVO::FORT_ATTACK_BORN), fort(2, CorpsFortVO::FORT_DEFENCE_BORN)});
    EXPECT_FALSE(OutCorps::fortOf(map->outterFort));
    EXPECT_FALSE(OutCorps::fortOf(map->innerFort));
    fire(map->outterFort, rt::MouseEvent::CLICK);
    EXPECT_TRUE(sent.empty()) << "a clip without a fort does nothing";

    // The boss has no life left, which puts the clip on its second frame. A living boss leaves it
    // on the first, as the test of the fallen outer boss checks.
    auto outerFort = fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 0, false);
    auto innerFort = fort(4, CorpsFortVO::FORT_INTER_DEFENCE, 102);
    table({fort(1, CorpsFortVO::FORT_ATTACK_BORN), outerFort, innerFort});
    EXPECT_EQ(OutCorps::fortOf(map->outterFort), outerFort);
    EXPECT_EQ(OutCorps::fortOf(map->innerFort), innerFort);
    EXPECT_EQ(map->outterFort->currentFrame(), 2) << "the outer boss has fallen";
}

TEST_F(CorpsMapsTest, FortTablesOfNoneAndOfAHundredForts) {
    outer();
    const auto& map = scene->outCorps();
    vo()->fortsHashMap(rt::make<game::utils::HashMap>());
    // An empty table is a valid one: the clips hold no fort, and nothing may fail on the missing
    // entries.
    EXPECT_FALSE(OutCorps::fortOf(map->outterFort));
    auto many = rt::make<game::utils::HashMap>();
    rt::Ref<CorpsFortVO> lastOuter, lastInner;
    // Odd ids are outer forts and even ids inner ones, so the last of each kind are 99 and 100.
    // Later entries replace earlier ones on the same clip.
    for (std::uint32_t i = 1; i <= 100; ++i) {
        auto f = fort(i, i % 2 ? CorpsFortVO::FORT_OUTER_DEFENCE : CorpsFortVO::FORT_INTER_DEFENCE, 1000 + i);
        (i % 2 ? lastOuter : lastInner) = f;
        many->add(rt::Value(f));
    }
    vo()->fortsHashMap(many);
    EXPECT_EQ(OutCorps::fortOf(map->outterFort), lastOuter) << "each clip shows the last fort of its kind";
    EXPECT_EQ(OutCorps::fortOf(map->innerFort), lastInner);
    // Boss 1001 belongs to fort 1, an outer fort that is not on the clip. Its fall may change the
    // table but not which inner fort the clip shows, still fort 100.
    map->updateFortInfo(bossRecord("1001", 0));
    EXPECT_EQ(OutCorps::fortOf(map->innerFort), lastInner);
}

TEST_F(CorpsMapsTest, TheInnerMapBorrowsTheHudsSea) {
    auto hud = rt::make<testsupport::FakeGameUI>();
    // The sea has to be in the HUD before inner() shows the scene, since the map takes it from
    // there.
    hud->sea = rt::make<rt::kit::GBitmapMovieClip>();
    ui->gameUI = hud;
    inner();
    const auto& map = scene->innerCorps();
    ASSERT_EQ(hud->sea->parent().get(), map.get());
    EXPECT_EQ(map->getChildIndex(hud->sea), 0) << "behind everything on the map";
    // Going back to the outer map does not hand the sea back, so its parent is still the inner map
    // a second later.
    scene->enterOutFort();
    advance(1000);
    EXPECT_EQ(hud->sea->parent().get(), map.get()) << "kept until another scene takes it";
    ui->gameUI = nullptr;
}

TEST_F(CorpsMapsTest, AFallenOuterBossOpensEveryLivingInnerFortWhereverItIsListed) {
    outer();
    auto before = fort(4, CorpsFortVO::FORT_INTER_DEFENCE, 102, 100, false);
    auto outerFort = fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 100);
    auto after = fort(5, CorpsFortVO::FORT_INTER_DEFENCE, 103, 100, false);
    auto dead = fort(6, CorpsFortVO::FORT_INTER_DEFENCE, 104, 0, false);
    // One inner fort stands before the outer one in the list and one after it. A single pass that
    // opened forts only once it had met the fallen boss would miss fort 4.
    table({before, outerFort, after, dead});
    EXPECT_EQ(scene->outCorps()->outterFort->currentFrame(), 1);

    // No fort has boss 999, so even a life of 0 must leave the forts as they are.
    scene->outCorps()->updateFortInfo(bossRecord("999", 0));
    EXPECT_FALSE(before->is_allow_enter) << "a boss no fort holds changes nothing";

    // The fall of boss 101 closes its own fort and opens forts 4 and 5, whose bosses live. Fort 6
    // has a boss with no life and stays shut.
    scene->outCorps()->updateFortInfo(bossRecord("101", 0));
    EXPECT_EQ(outerFort->boss->life, 0);
    EXPECT_FALSE(outerFort->is_allow_enter);
    EXPECT_TRUE(before->is_allow_enter);
    EXPECT_TRUE(after->is_allow_enter);
    EXPECT_FALSE(dead->is_allow_enter) << "an inner fort whose boss has fallen stays closed";
    EXPECT_EQ(scene->outCorps()->outterFort->currentFrame(), 2);
}

TEST_F(CorpsMapsTest, HoverGlowsOnlyOnOpenFortsAndLeavingClearsIt) {
    outer();
    const auto& map = scene->outCorps();
    // One open fort and one closed, so the same hover is seen with both results on one table.
    table({fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 100, true), fort(4, CorpsFortVO::FORT_INTER_DEFENCE, 102, 100, false)});
    fire(map->outterFort, rt::MouseEvent::MOUSE_OVER);
    EXPECT_TRUE(map->outterFort->buttonMode());
    EXPECT_EQ(glowAlpha(map->outterFort), 1);
    fire(map->outterFort, rt::MouseEvent::MOUSE_OUT);
    // Leaving brings the glow down to 0 and does not remove the filter, which would give -1 here.
    EXPECT_EQ(glowAlpha(map->outterFort), 0);

    fire(map->innerFort, rt::MouseEvent::MOUSE_OVER);
    EXPECT_FALSE(map->innerFort->buttonMode());
    EXPECT_EQ(glowAlpha(map->innerFort), -1) << "a closed fort gets no glow";
}

TEST_F(CorpsMapsTest, ATapOnAClosedFortTellsWhyAndSendsNothing) {
    outer();
    const auto& map = scene->outCorps();
    struct Case {
        const char16_t* category;
        std::int64_t bossId;
        double life;
        const char* tip;
    };
    // The tip goes by category for the two birth forts and by the boss for a defence fort: fallen
    // gives 3000044, living gives 3000045. The last case has no boss at all and must get the tip
    // of the living one, although its life argument is 0.
    for (const Case& c : {Case{CorpsFortVO::FORT_ATTACK_BORN, -1, 0, "tip 3000042"},
                          Case{CorpsFortVO::FORT_DEFENCE_BORN, -1, 0, "tip 3000043"},
                          Case{CorpsFortVO::FORT_OUTER_DEFENCE, 101, 0, "tip 3000044"},
                          Case{CorpsFortVO::FORT_OUTER_DEFENCE, 101, 100, "tip 3000045"},
                          Case{CorpsFortVO::FORT_OUTER_DEFENCE, -1, 0, "tip 3000045"}}) {
        SCOPED_TRACE(c.tip);
        // A birth fort has no clip of its own: its record on the outer clip shows the rule.
        table({fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101)});
        // Written straight onto the clip, where the tap finds its fort. Id 9 differs from the 3 in
        // the table, so the check of fort_id shows that the record on the clip was the one used.
        rt::setProperty(*map->outterFort, u"data", rt::Value(fort(9, c.category, c.bossId, c.life, false)));
        fire(map->outterFort, rt::MouseEvent::CLICK);
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        EXPECT_EQ(map->fort_id, 9u) << "kept for a closed fort too";
    }
    EXPECT_TRUE(sent.empty());

    // The clip still holds the closed fort of the last case, whose own tip is 3000045. Getting
    // 3000061 shows that the missing world game record is looked at before the fort.
    main()->guildWorldGameSimpleVO(nullptr);
    fire(map->outterFort, rt::MouseEvent::CLICK);
    EXPECT_EQ(tips(), std::vector<std::string>{"tip 3000061"});
}

TEST_F(CorpsMapsTest, ATapOnAnOpenFortEntersItAfterTheCoolDownCheck) {
    outer();
    table({fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101), fort(4, CorpsFortVO::FORT_INTER_DEFENCE, 102)});
    // Without a record the cool-down check makes one with no time left and lets the request
    // through at once, so no time is advanced before sent is read.
    game::model::MainModelLocator::getInstance()->coolDown->corps(nullptr);
    // Both forts are open, so the 4 in the request proves that the tapped clip decides and not the
    // first fort in the table.
    fire(scene->outCorps()->innerFort, rt::MouseEvent::CLICK);
    EXPECT_EQ(sent, std::vector<std::string>{"enter:4"});
    EXPECT_TRUE(game::model::MainModelLocator::getInstance()->coolDown->corps()) << "a missing record is made";
}

TEST_F(CorpsMapsTest, TheGoOnButtonGlowsThreeSecondsAfterItsLastShowAndEntersTheFirstInnerFort) {
    auto button = rt::make<game::module::corps::GotoInnerCorps>();
    stage()->addChild(button);
    button->show();
    // The times count from the first show: the second comes at 2000, so a first timer left alive
    // would end the glow at 3000, before the check at 3100. The second ends it at 5000, between
    // the checks at 4750 and 5100.
    advance(2000);
    button->show();
    advance(1100);
    EXPECT_GT(glowAlpha(button), 0) << "the first show's timer went with the second show";
    advance(1650);
    EXPECT_GT(glowAlpha(button), 0) << "the pulse runs 3 s";
    advance(350);
    EXPECT_EQ(glowAlpha(button), 0);
    // 0 means that no timer is pending, so a later hide or show has nothing old to cancel.
    EXPECT_EQ(button->timeOutId, 0u);

    table({fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101)});
    fire(button, rt::MouseEvent::CLICK);
    // The button looks at the first inner fort and does not go on to the next: id 0 stops it
    // although fort 5 follows.
    table({fort(0, CorpsFortVO::FORT_INTER_DEFENCE, 102), fort(5, CorpsFortVO::FORT_INTER_DEFENCE, 103)});
    fire(button, rt::MouseEvent::CLICK);
    EXPECT_TRUE(sent.empty()) << "no inner fort, or a first inner fort of id 0";
    // Fort 5 is closed here and is asked for all the same, unlike a tap on a closed clip of the
    // outer map, which ends in a tip.
    table({fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101), fort(5, CorpsFortVO::FORT_INTER_DEFENCE, 103, 100, false)});
    fire(button, rt::MouseEvent::CLICK);
    EXPECT_EQ(sent, std::vector<std::string>{"enter:5"}) << "the server decides whether it is open";
}

TEST_F(CorpsMapsTest, TheInnerMapShowsTheBossAndTheGoOnButtonByTheFortTable) {
    auto f = inner(u"T_0002");
    const auto& map = scene->innerCorps();
    ASSERT_TRUE(map->fortImg);
    // The frame goes with the boss's name: T_0002 gives frame 2.
    EXPECT_EQ(map->fortImg->currentFrame(), 2);
    EXPECT_FALSE(map->gotoInnerCorps()->visible());

    // The outer boss "T_0001" fallen: the fort image goes and the go-on button shows.
    auto fallen = fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 0);
    fallen->boss->bossSimpleVO(rt::make<game::vo::boss::BossSimpleVO>());
    fallen->boss->bossSimpleVO()->name = u"T_0001";
    table({fallen});
    advance(1100);
    EXPECT_FALSE(map->fortImg->visible());
    EXPECT_TRUE(map->gotoInnerCorps()->visible());

    // A boss without a static record keeps the frame and never shows the button.
    auto unknown = fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 0);
    table({unknown});
    // Read without advancing the time, as the button follows the table at once, while the fort
    // image needs the wait used in the other steps.
    EXPECT_FALSE(map->gotoInnerCorps()->visible());
    // Alive again but still without a static record, so the image comes back on the frame it had,
    // 2.
    auto living = fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 50);
    table({living});
    advance(1100);
    EXPECT_TRUE(map->fortImg->visible());
    EXPECT_EQ(map->fortImg->currentFrame(), 2);

    // The battle over: the image goes.
    GuildBattle::TIME_LEFT = 0;
    // The same living fort as in the step before, so the battle time alone can be the reason for
    // the image to go. The new table makes the map look again.
    table({fort(3, CorpsFortVO::FORT_OUTER_DEFENCE, 101, 50)});
    advance(1100);
    EXPECT_FALSE(map->fortImg->visible());
    (void)f;
}

TEST_F(CorpsMapsTest, ATapOnTheBossTellsWhyItCannotAttackOrSendsTheAttack) {
    auto f = inner();
    const auto& img = scene->innerCorps()->fortImg;
    // The boss may be attacked and no wait is running, so the selected prop is the one thing in
    // the way. Each step below lifts the reason of the step before for the same purpose.
    vo()->selectCorpsPropVO(rt::make<ItemCorpsVO>());
    fire(img, rt::MouseEvent::CLICK);
    EXPECT_EQ(tips(), std::vector<std::string>{"tip 3000115"});
    vo()->selectCorpsPropVO(nullptr);

    CorpsInfo::NO_CLEAR_TIME_LEFT = 5;
    fire(img, rt::MouseEvent::CLICK);
    EXPECT_EQ(tips(), std::vector<std::string>{"tip 3000132"});
    CorpsInfo::NO_CLEAR_TIME_LEFT = 0;

    f->boss->is_allow_attack = false;
    // With an attack not allowed the side picks the text: the defence gets 3000040, and another
    // value of corps_type gets 3000041.
    for (const auto& [side, tip] : {std::pair{CorpsInfoVO::DEFENCE, "tip 3000040"}, std::pair{u"ATTACK", "tip 3000041"}}) {
        vo()->corpsInfoVO()->corps_type = side;
        fire(img, rt::MouseEvent::CLICK);
        EXPECT_EQ(tips(), std::vector<std::string>{tip});
    }
    EXPECT_TRUE(sent.empty());

    f->boss->is_allow_attack = true;
    // The boss can be attacked again, so the silence comes from the scene alone: neither a request
    // nor one of the tips above is the answer here.
    main()->nowScene(game::common::SceneName::MAIN_CITY);
    fire(img, rt::MouseEvent::CLICK);
    EXPECT_TRUE(sent.empty()) << "outside the battle scene nothing happens";
    main()->nowScene(game::common::SceneName::CORPS);
    fire(img, rt::MouseEvent::CLICK);
    // The number is the boss's id, 101, and not the id of its fort, 3.
    EXPECT_EQ(sent, std::vector<std::string>{"attack:101"});
    EXPECT_TRUE(attackFun);
}

TEST_F(CorpsMapsTest, TheAttackFiresOneBallPerRarityWithTheirOffsets) {
    struct Case {
        std::uint32_t flagship;
        std::vector<double> offsets;
    };
    // Rarity 0 and a ship without a record both give one ball, so an attack is never without one.
    // With rarity 7 the offsets step outwards on both sides for the first five balls, and the
    // sixth and seventh fly on the line of the first.
    for (const Case& c : {Case{1, {0}}, Case{99, {0}}, Case{7, {0, 10, -10, 20, -20, 0, 0}}}) {
        SCOPED_TRACE(c.flagship);
        main()->role()->flagship_id = c.flagship;
        inner();
        const auto& map = scene->innerCorps();
        // Called directly in place of the server's answer, so the effects are there to be counted
        // before any time passes.
        map->attackFun();
        ASSERT_TRUE(map->effects());
        std::vector<rt::Ref<rt::MovieClip>> balls;
        for (int i = 0; i < map->effects()->numChildren(); ++i)
            if (auto clip = rt::as<rt::MovieClip>(map->effects()->getChildAt(i)); clip && clip->totalFrames() > 12)
                balls.push_back(clip);
        ASSERT_EQ(balls.size(), c.offsets.size());
        for (std::size_t j = 0; j < balls.size(); ++j) {
            // Measured from the first ball, so the check does not depend on where the shots start.
            // x and y get the same offset, which spreads the balls along a diagonal.
            EXPECT_EQ(balls[j]->x() - balls[0]->x(), c.offsets[j]) << j;
            EXPECT_EQ(balls[j]->y() - balls[0]->y(), c.offsets[j]) << j;
            EXPECT_FALSE(balls[j]->visible()) << "shown when its flight starts";
        }
        // Longer than the whole attack, so the lock must be free again before the next case fires
        // on the same map.
        advance(10000);
        EXPECT_FALSE(ui->locked);
        // Hidden and left to settle, so inner() shows the scene anew for the next ship.
        scene->hide();
        advance(1000);
    }
}

TEST_F(CorpsMapsTest, TheLockIsReleasedOnTimeWhenTheMapIsHiddenOrGoesDuringTheAttack) {
    inner();
    const auto& map = scene->innerCorps();
    map->attackFun();
    EXPECT_TRUE(ui->locked);
    // One ball (flagship without a record): it starts after time504 / 6, flies three times its
    // distance at ballSpeed, and the impact plays time501.
    rt::Ref<rt::DisplayObject> ball;
    for (int i = 0; i < map->effects()->numChildren() && !ball; ++i)
        if (auto clip = rt::as<rt::MovieClip>(map->effects()->getChildAt(i)); clip && clip->totalFrames() > 12) ball = clip;
    ASSERT_TRUE(ball);
    // Taken before any time passes, while the ball is still at its starting point. A distance of
    // 300 gives 300 / 600 * 3, a flight of 1.5 s.
    const double flight = rt::Point::distance(rt::Point(ball->x(), ball->y()), map->wallPoint()) / 600 * 3;
    // For that flight of 1.5 s the sum is 1500 + 66.7 + 800, so about 2367 ms. The input must
    // still be locked at 2316 ms and free at 2416 ms.
    const double unlockMs = (flight + 0.4 / 6) * 1000 + 800;
    // Hidden right after the shot, so the whole flight and the release happen on a map nobody
    // sees. If hiding stopped the timers, the input would stay locked.
    scene->hide();
    advance(static_cast<int>(unlockMs) - 50);
    EXPECT_TRUE(ui->locked) << "the balls keep flying on the hidden map";
    advance(100);
    EXPECT_FALSE(ui->locked) << "released once the impact has played";
    EXPECT_FALSE(scene->innerCorps()->locked());

    // A map of its own, outside the scene and off the stage, so that dropping this one reference
    // destroys it.
    auto lone = rt::make<game::module::corps::InnerCorps>();
    lone->attackFun();
    EXPECT_TRUE(ui->locked);
    // No time has passed since the shot, so the release can come from the destruction alone and
    // not from the end of the impact.
    lone = nullptr;
    EXPECT_FALSE(ui->locked) << "a map destroyed during an attack gives the input back";
    // Lets everything the attack had planned come due after its map is gone. A callback that still
    // reached for the map would show itself here.
    advance(10000);
}

}  // namespace
