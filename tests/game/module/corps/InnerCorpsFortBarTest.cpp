// The fort bar: the per-cent rules (a boss without a total life, the frame bounds), the time
// colour at ten minutes, the damage-number queue (older records dropped, a fallen boss empties
// it, a record for another boss waits), the fades, and the bar destroyed while a number rolls.
#include "game/module/corps/InnerCorpsFortBar.h"

#include <gtest/gtest.h>

#include <string>

#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortEffectVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/NoticeStandIns.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::module::corps::InnerCorpsFortBar;
using namespace game::vo::corps;

// The bar stands alone on the stage and is fed in two ways. tick() sends the time left on the MAIN
// channel, upon which the bar redraws life, time and bonus button from the fort in the model;
// updateBossInfo() queues attack records that are played one at a time and carry their life value
// into the boss. The scene object in `views` tells the bar whether the inner map is shown, and
// records play only then. Changing the model alone redraws nothing, so tests tick after placeBoss.
class InnerCorpsFortBarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSwf("CorpsView.swf");
        loadContentStyles();
        setText("2501008", "Time left: ");
        setText("3000019", "Over");
        game::common::Constants::UIC_CORPS() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corps.xml"));
        main()->nowScene(game::common::SceneName::CORPS);
        // The bar finds the scene through ui->corps, so both lines are needed before a record can
        // play.
        views.corps->inner = true;
        ui->corps = views.corps;
        vo()->corpsInfoVO(rt::make<CorpsInfoVO>());
        // 900 of 1000 is the life most of the queue tests start from.
        placeBoss(101, 900, 1000);
        bar = rt::make<InnerCorpsFortBar>();
        stage()->addChild(bar);
    }
    void TearDown() override {
        bar = nullptr;
        ui->corps = nullptr;
        UiFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<CorpsVO> vo() { return game::model::CorpsModelLocator::getInstance()->corpsVO; }
    // Each call makes a new fort, boss and map, so a boss reference taken earlier no longer points
    // at the one in the model. The member `fort` follows the newest.
    rt::Ref<CorpsBossInfoVO> placeBoss(std::uint32_t id, double life, std::uint32_t total) {
        fort = rt::make<CorpsFortVO>();
        fort->fort_id = 3;
        fort->boss = rt::make<CorpsBossInfoVO>();
        fort->boss->boss_id = id;
        fort->boss->life = life;
        fort->boss->total_life = total;
        auto forts = rt::make<game::utils::HashMap>();
        forts->add(rt::Value(fort));
        vo()->fortsHashMap(forts);
        vo()->corpsInfoVO()->fort_id = 3;
        return fort->boss;
    }
    // life is what the boss has left after the hit and bloods the damage shown as a number; with
    // bloods 0 no number plays.
    static rt::Ref<CorpsAttackSimpleVO> record(const char* id, double life, double bloods = 50) {
        auto r = rt::make<CorpsAttackSimpleVO>();
        r->category = CorpsAttackSimpleVO::BOSS;
        r->id = rt::String::fromUtf8(id);
        r->life = life;
        r->bloods = bloods;
        return r;
    }
    static void tick(double ms) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"guildGameCDUpdate", rt::Value(ms)));
    }
    std::string lifeText() const { return bar->lifeText->htmlText().toUtf8(); }

    testsupport::NoticeViews views;
    rt::Ref<CorpsFortVO> fort;
    rt::Ref<InnerCorpsFortBar> bar;
};

TEST_F(InnerCorpsFortBarTest, TheLifeInPerCentAndTheBarFrame) {
    struct Case {
        double life;
        std::uint32_t total;
        std::int32_t frame;
        const char* text;
    };
    // The text keeps one decimal while the frame is cut to a whole number: 455 of 1000 gives 45.5%
    // and frame 45. Only the frame is bounded: 1 of 1000 would be frame 0 and becomes 1, and 2500
    // of 1000 stays at frame 100 although the text says 250%.
    const Case cases[] = {
        {455, 1000, 45, "(45.5%)"}, {1000, 1000, 100, "(100%)"},
        // No total life: nothing to divide by.
        {5, 0, 1, "(0%)"},
        // Frames stay within the clip's 1 to 100.
        {1, 1000, 1, "(0.1%)"}, {2500, 1000, 100, "(250%)"},
    };
    ASSERT_TRUE(bar->lifeBar);
    ASSERT_TRUE(bar->lifeText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        placeBoss(101, c.life, c.total);
        // 700000 ms is above the ten-minute limit, so the time plays no part in this test.
        tick(700000);
        EXPECT_EQ(lifeText(), c.text);
        EXPECT_EQ(bar->lifeBar->currentFrame(), c.frame);
    }
}

TEST_F(InnerCorpsFortBarTest, TheTimeTurnsRedUnderTenMinutesAndTheBarGoesWhenNothingIsLeft) {
    struct Case {
        double ms;
        const char* colour;
    };
    // Exactly 600000 ms still has the green colour; one millisecond less turns it red.
    for (const Case& c : {Case{600000, "5ce44e"}, Case{599999, "ff1e00"}}) {
        SCOPED_TRACE(c.ms);
        tick(c.ms);
        const auto text = bar->timeText->htmlText().toUtf8();
        EXPECT_NE(text.find(c.colour), std::string::npos) << text;
        EXPECT_NE(text.find("Time left: "), std::string::npos) << text;
    }
    advance(1100);
    EXPECT_TRUE(bar->visible());
    // A negative rest is treated like zero.
    for (double left : {0.0, -5.0}) {
        tick(left);
        EXPECT_NE(bar->timeText->htmlText().toUtf8().find("Over"), std::string::npos);
    }
    // The bar fades out, so it is invisible only after the fade has had its second.
    advance(1100);
    EXPECT_FALSE(bar->visible());
    // A fallen boss or one of id 0 leaves the bar hidden on the next tick.
    for (auto [id, life] : {std::pair{101u, 0.0}, std::pair{0u, 500.0}}) {
        placeBoss(id, life, 1000);
        // There is plenty of time left, so the boss alone is the reason the bar stays hidden.
        tick(700000);
        advance(1100);
        EXPECT_FALSE(bar->visible());
    }
}

TEST_F(InnerCorpsFortBarTest, TheBonusButtonShowsOnlyForAFortWithBonuses) {
    ASSERT_TRUE(bar->buffBtn);
    tick(700000);
    EXPECT_FALSE(bar->buffBtn->visible());
    fort->effects = rt::make<game::utils::HashMap>();
    // One effect with nothing filled in is enough for the button to appear.
    fort->effects->add(rt::Value(rt::make<CorpsFortEffectVO>()));
    tick(700000);
    EXPECT_TRUE(bar->buffBtn->visible());
}

TEST_F(InnerCorpsFortBarTest, NumbersPlayOneAfterAnotherAndOlderRecordsAreDropped) {
    auto boss = fort->boss;
    // The first record equals the life shown and still plays; only a higher one counts as older.
    for (double life : {900.0, 950.0, 800.0}) bar->updateBossInfo(record("101", life));
    // The first plays.
    EXPECT_FALSE(bar->lifeMovieComplete);
    // The record being played stays in the queue until its number ends, hence three and not two.
    EXPECT_EQ(bar->lifeArray().size(), 3u);
    EXPECT_EQ(lifeText(), "(90%)");
    // Enough for one number to end and the next to begin, but not for two.
    advance(600);
    // 950 is above the life shown: dropped without a number; 800 plays.
    EXPECT_EQ(bar->lifeArray().size(), 1u);
    EXPECT_FALSE(bar->lifeMovieComplete);
    EXPECT_EQ(boss->life, 800);
    EXPECT_EQ(lifeText(), "(80%)");
    EXPECT_EQ(bar->lifeBar->currentFrame(), 80);
    advance(600);
    EXPECT_TRUE(bar->lifeArray().empty());
    EXPECT_TRUE(bar->lifeMovieComplete);
}

TEST_F(InnerCorpsFortBarTest, AFallenBossEmptiesTheQueueAndAForeignRecordWaits) {
    auto boss = fort->boss;
    bar->updateBossInfo(record("101", 850));
    bar->updateBossInfo(record("101", 700));
    bar->updateBossInfo(record("101", 0));
    advance(600);
    // After the first number the second plays; the fallen record waits behind it.
    EXPECT_EQ(boss->life, 700);
    // By now the second number has ended and the record with life 0 has cleared the queue and set
    // the boss's life.
    advance(600);
    EXPECT_TRUE(bar->lifeArray().empty());
    EXPECT_TRUE(bar->lifeMovieComplete);
    EXPECT_EQ(boss->life, 0);

    // A record without damage ends at once rather than waiting for a number that never comes.
    placeBoss(101, 300, 1000);
    bar->updateBossInfo(record("101", 300, 0));
    EXPECT_TRUE(bar->lifeMovieComplete);
    EXPECT_TRUE(bar->lifeArray().empty());

    placeBoss(101, 900, 1000);
    // The record for boss 202 stands at the head and also holds back the one for 101 behind it, so
    // both stay queued and the life remains 900.
    bar->updateBossInfo(record("202", 100));
    bar->updateBossInfo(record("101", 880));
    EXPECT_TRUE(bar->lifeMovieComplete);
    EXPECT_EQ(bar->lifeArray().size(), 2u);
    EXPECT_EQ(fort->boss->life, 900);
}

TEST_F(InnerCorpsFortBarTest, RecordsWaitWhileTheOuterMapIsShown) {
    views.corps->inner = false;
    bar->updateBossInfo(record("101", 850));
    EXPECT_TRUE(bar->lifeMovieComplete);
    EXPECT_EQ(bar->lifeArray().size(), 1u);
    EXPECT_EQ(fort->boss->life, 900);
    views.corps->inner = true;
    // This new record sets the queue going again: the waiting 850 plays first, then 800.
    bar->updateBossInfo(record("101", 800));
    EXPECT_FALSE(bar->lifeMovieComplete);
    // Covers both numbers, one after the other.
    advance(1300);
    EXPECT_TRUE(bar->lifeArray().empty());
    EXPECT_EQ(fort->boss->life, 800);
}

TEST_F(InnerCorpsFortBarTest, TheBarDestroyedWhileANumberRollsIsNotCalledBack) {
    bar->updateBossInfo(record("101", 850));
    bar->updateBossInfo(record("101", 800));
    ASSERT_FALSE(bar->lifeMovieComplete);
    // The stage and the fixture both hold the bar, so both have to let go.
    if (auto p = bar->parent()) p->removeChild(bar);
    bar = nullptr;
    advance(1500);
    tick(700000);
    // The first record's life was written when its number began. The second one's 800 never
    // arrives, because the queue went with the bar.
    EXPECT_EQ(fort->boss->life, 850);
}

}  // namespace
