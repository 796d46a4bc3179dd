// The boss battle panel's stage controls on the manual clock: the damage share, the buff level's
// text and tip, the two cool-downs (a count starts at the next tick, 0 clears at once), the
// upgrade clicks, the stage text and its player links; the panel passing stage rewards and the
// counts on.
#include "game/module/gameUI/worldActivity/boss/BossStageSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../WindowSkins.h"
#include "BossFixture.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "support/Json.h"
#include "game/common/Common.h"
#include "game/display/GameTextField.h"
#include "game/events/boss/HarborBossUpgradeBuffEvent.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArena.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/MouseEvent.h"
#include "rt/TextEvent.h"
#include "support/FeedbackLog.h"
#include "support/MarkupTexts.h"
#include "support/SeenViews.h"

namespace {

using game::module::gameUI::worldActivity::boss::BossBattleArena;
using game::module::gameUI::worldActivity::boss::BossStageSprite;

// Tests the stage sprite from both ends: values written to the shared boss and cool-down models
// have to show in its fields, and clicks on it have to come back as upgrade events, a dialog or a
// profile request. The fixture listens on the main dispatcher and notes in upgrades whether each
// event asked for gold. Time moves when a test calls advance(), so what happens at once and what
// waits for the next tick can be told apart. The last test reaches the same kind of sprite through
// the arena that holds it.
class BossStageSpriteTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        game::mvc::control::MvcEventDispatcher::getInstance(u"main")->addEventListener(
            game::events::boss::HarborBossUpgradeBuffEvent::EVENT_ID, rt::ListenerId::key(this, u"buff"), [this](rt::Event& e) {
                upgrades.push_back(static_cast<game::events::boss::HarborBossUpgradeBuffEvent&>(e).is_use_gold);
            });
    }
    // The dispatcher is shared and the listener captures this fixture, so it has to go before the
    // fixture does; the same owner and key as in SetUp find it again.
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(u"main")->removeEventListener(
            game::events::boss::HarborBossUpgradeBuffEvent::EVENT_ID, rt::ListenerId::key(this, u"buff"));
        BossFixture::TearDown();
    }
    // A name other than boss writes the second record. The name is made a string first because
    // comparing the two char16_t pointers would compare addresses, not letters.
    static void coolDown(const char16_t* name, std::int32_t seconds) {
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->left_time = seconds;
        auto cd = game::model::MainModelLocator::getInstance()->coolDown;
        if (std::u16string(name) == u"boss") cd->boss(record);
        else cd->boss2(record);
    }
    // The timer manager knows the two counts by the same names that coolDown() takes, so a key
    // that is gone means that the count has stopped.
    static bool ticking(const char16_t* key) { return game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(key); }
    static void click(rt::DisplayObject& target) { target.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    std::vector<bool> upgrades;
};

TEST_F(BossStageSpriteTest, TheDamageShareIsCutToTwoDecimals) {
    struct Case {
        double bloods, total, share;
    };
    // Two decimals are kept and the rest dropped: 2 of 3 is 66.666..., which gives 66.66 and not
    // 66.67. A total of 0 gives 0.
    for (const Case& c : {Case{1, 3, 33.33}, Case{2, 3, 66.66}, Case{5, 0, 0}, Case{1000, 1000, 100}}) {
        SCOPED_TRACE(c.bloods);
        EXPECT_DOUBLE_EQ(BossStageSprite::damageShare(c.bloods, c.total), c.share);
    }
    auto sprite = rt::make<BossStageSprite>();
    auto b = boss(500, 3);
    b->bloods = 1;
    battle()->bossVO(b);
    EXPECT_EQ(sprite->roleAttackText->text().toUtf8(), "[damage 1](33.33%)");
}

TEST_F(BossStageSpriteTest, TheBuffLevelShowsItsTextAndTip) {
    struct Case {
        std::uint32_t level;
        const char* text;
        const char* tip;
    };
    // Levels 1 and 2 share a tip, 3 has its own, and 4 and 7 show the same last one, while the
    // text keeps naming the exact level. Level 0 has no tip.
    const std::vector<Case> table = {
        {0, "[2501026]", ""}, {1, "[buff 1]", "[2501027]"}, {2, "[buff 2]", "[2501027]"},
        {3, "[buff 3]", "[2501028]"}, {4, "[buff 4]", "[2501029]"}, {7, "[buff 7]", "[2501029]"},
    };
    auto sprite = rt::make<BossStageSprite>();
    for (const Case& c : table) {
        SCOPED_TRACE(c.level);
        auto b = boss(500);
        b->buff_level = c.level;
        battle()->bossVO(b);
        EXPECT_EQ(sprite->magicValueText->text().toUtf8(), c.text);
        EXPECT_EQ(sprite->magicValueText->toolTip().toUtf8(), c.tip);
    }
}

TEST_F(BossStageSpriteTest, ACoolDownCountsFromTheNextTickAndZeroClearsAtOnce) {
    auto sprite = rt::make<BossStageSprite>();
    coolDown(u"boss", 3);
    EXPECT_TRUE(ticking(u"boss"));
    EXPECT_EQ(sprite->leftTime(), 3);
    EXPECT_TRUE(sprite->shipCDText->text().isEmpty()) << "the text follows at the next tick";
    advance(1000);
    EXPECT_EQ(sprite->leftTime(), 2);
    EXPECT_NE(sprite->shipCDText->text().indexOf(u"[2501001]"), -1);
    EXPECT_TRUE(sprite->clearCDBtn->visible());
    // No advance() follows: a record of 0 has to stop the timer and empty the display by itself,
    // without waiting for a tick.
    coolDown(u"boss", 0);
    EXPECT_EQ(sprite->leftTime(), 0);
    EXPECT_TRUE(sprite->shipCDText->text().isEmpty());
    EXPECT_FALSE(sprite->clearCDBtn->visible());
    EXPECT_FALSE(ticking(u"boss"));

    // The second count runs to its end by ticks alone: 2, then 1 with the text shown, then 0,
    // where the same tick empties the text and drops the key.
    coolDown(u"boss2", 2);
    EXPECT_EQ(sprite->fixLeftTime(), 2);
    advance(1000);
    EXPECT_NE(sprite->shipFixedCDText->text().indexOf(u"[2501014]"), -1);
    advance(1000);
    EXPECT_EQ(sprite->fixLeftTime(), 0);
    EXPECT_TRUE(sprite->shipFixedCDText->text().isEmpty()) << "counted to 0";
    EXPECT_FALSE(ticking(u"boss2"));

    coolDown(u"boss", 5);
    coolDown(u"boss2", 5);
    // Both counts are still at 5 when the sprite's reference is let go. A key left in the timer
    // manager would tick on into a destroyed sprite.
    sprite = nullptr;
    EXPECT_FALSE(ticking(u"boss"));
    EXPECT_FALSE(ticking(u"boss2")) << "the sprite took both keys with it";
}

TEST_F(BossStageSpriteTest, TheClearButtonOpensTheDialogForTheAttackCoolDown) {
    testsupport::defineWindowSkins(*config);  // the clear dialog
    auto sprite = rt::make<BossStageSprite>();
    struct Case {
        const char* cd;
        std::uint32_t ordinal;
    };
    const std::vector<Case> table = {
        {R"({"boss": {"left_time": 40, "queues": []}})", 0},  // no queue entry: ordinal 0
        {R"({"boss": {"left_time": 40, "queues": [{"ordinal": 3, "left_time": 40}]}})", 3},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.cd);
        // The cool-down arrives as JSON and is written into the existing object that the sprite
        // follows, so the queue entries are read as well; coolDown() above sets just a time.
        game::vo::main::CoolDownVO::upDataInstanceByObject(testsupport::json(c.cd),
                                                            game::model::MainModelLocator::getInstance()->coolDown);
        advance(1000);
        ASSERT_TRUE(sprite->clearCDBtn->visible());
        click(*sprite->clearCDBtn);
        auto dialog = game::module::gameUI::BuyCDPanel::existing();
        ASSERT_TRUE(dialog && dialog->value);
        EXPECT_EQ(dialog->value->cd_name, u"boss");
        EXPECT_EQ(dialog->value->ordinal, c.ordinal);
        // The dialog is given the running count, not the record's value: 40 less the one tick
        // above.
        EXPECT_EQ(dialog->value->leftTime, 39);
    }
}

TEST_F(BossStageSpriteTest, UpgradeClicksSendOrTell) {
    struct Case {
        const char* name;
        std::uint32_t level, max, golds;
        bool gold;
        std::vector<bool> sent;
        std::size_t tips;
    };
    // An upgrade is either sent or answered with one line of feedback, not both. A price of 0
    // blocks the gold way even below the top level, and a price of 200 does not help once level 5
    // of 5 is reached.
    const std::vector<Case> table = {
        {"military below the top", 1, 5, 0, false, {false}, 0},
        {"military at the top", 5, 5, 0, false, {}, 1},
        {"gold without a price", 1, 5, 0, true, {}, 1},
        {"gold at the top", 5, 5, 200, true, {}, 1},
    };
    testsupport::FeedbackLog feedback;
    auto sprite = rt::make<BossStageSprite>();
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        upgrades.clear();
        feedback.lines.clear();
        auto b = boss(500);
        b->buff_level = c.level;
        b->buff_max_level = c.max;
        b->buff_upgrade_golds = c.golds;
        battle()->bossVO(b);
        click(c.gold ? *sprite->addMagicText : *sprite->magicText);
        advance(1000);
        EXPECT_EQ(upgrades, c.sent);
        EXPECT_EQ(feedback.lines.size(), c.tips);
    }
}

TEST_F(BossStageSpriteTest, TheStageTextShowsAsWritten) {
    auto sprite = rt::make<BossStageSprite>();
    for (const char* text : testsupport::kMarkupTexts) {
        auto b = boss(500);
        // The stage number has to match an entry in the list, or the text would stay as it was, as
        // the next test shows.
        b->stage = 1;
        auto stage = stageOf(1, false);
        stage->buff_title = rt::String::fromUtf8(text);
        b->stages->add(rt::Value(stage));
        sprite->showStageReward(b);
        EXPECT_EQ(sprite->stageValueText->rt::TextField::text(), rt::String::fromUtf8(text));
    }
}

TEST_F(BossStageSpriteTest, TheStageTextAndItsPlayerLinks) {
    game::common::Common::uid() = u"me";
    auto sprite = rt::make<BossStageSprite>();
    auto b = boss(500);
    b->stage = 2;
    b->stages->add(rt::Value(stageOf(1, false)));
    b->stages->add(rt::Value(stageOf(2, false)));
    sprite->showStageReward(b);
    EXPECT_EQ(sprite->stageValueText->text().toUtf8(), "buff 2");
    EXPECT_TRUE(sprite->stageBtn->visible());
    b->stage = 9;  // a stage the list lacks leaves the display
    sprite->showStageReward(b);
    EXPECT_EQ(sprite->stageValueText->text().toUtf8(), "buff 2");
    // Stage 0 hides the button, unlike the missing stage 9, which just leaves the text alone.
    b->stage = 0;
    sprite->showStageReward(b);
    EXPECT_FALSE(sprite->stageBtn->visible());

    struct Link {
        const char* text;
        bool opens;
    };
    // A link has to read showRole@id|name with just those two parts. The player's own id, the id
    // 0, a third part, a missing name and another command are each turned away; from the first
    // link the id u7 alone is passed on.
    const std::vector<Link> links = {
        {"showRole@u7|Anna", true}, {"showRole@me|Me", false}, {"showRole@0|Nobody", false},
        {"showRole@u7|Anna|x", false}, {"showRole@u7", false}, {"showInfo@u7|Anna", false},
    };
    testsupport::defineWindowSkins(*config);  // the profile window's
    for (const Link& l : links) {
        SCOPED_TRACE(l.text);
        testsupport::ProfileWatch profiles;
        sprite->stageValueText->dispatchEvent(
            rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, rt::String::fromUtf8(l.text)));
        EXPECT_EQ(profiles.asked(), l.opens ? std::vector<std::string>{"u7"} : std::vector<std::string>{});
    }
}

TEST_F(BossStageSpriteTest, ThePanelPassesStageRewardsAndReadsTheCounts) {
    auto arena = rt::make<BossBattleArena>();
    ASSERT_TRUE(arena->bossStageSprite());
    EXPECT_EQ(arena->getChildByName(u"bossStageSprite"), arena->bossStageSprite());
    coolDown(u"boss", 7);
    coolDown(u"boss2", 4);
    EXPECT_EQ(arena->leftTime(), 7);
    EXPECT_EQ(arena->fixLeftTime(), 4);
    auto b = boss(500);
    b->stage = 1;
    b->stages->add(rt::Value(stageOf(1, true)));
    arena->showStageReward(b);
    EXPECT_EQ(arena->bossStageSprite()->stageValueText->text().toUtf8(), "buff 1");
    // Shown only in the home harbour of the boss harbour with the feature shown.
    struct Case {
        std::uint32_t harbour;
        bool feature;
        bool shown;
    };
    // The shown case comes first, so the next two also prove that show() hides a panel that was
    // visible; each of them fails one condition.
    for (const Case& c : {Case{28, true, true}, Case{5, true, false}, Case{28, false, false}}) {
        inHarbour(c.harbour);
        featureShown(c.feature);
        arena->show();
        EXPECT_EQ(arena->visible(), c.shown) << c.harbour << c.feature;
    }
}

}  // namespace
