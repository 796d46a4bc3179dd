// The assistant gift icon: today's points toward the open chest (mask fill, caption, tip), its
// gate (scene, feature, something left to earn or take), the three-call pulse on the manual
// clock, the binding from its first show, and its end with calls pending.
#include "game/module/gameUI/worldActivity/activity/AssistentGift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "game/common/AppConfig.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentRewardVO.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::activity::AssistentGift;
using game::vo::assistent::AssistentRoleActivityVO;

// The config lengths are in seconds: a 3 s wait (showDelay), 1 s of animation (delay2), and 5 s
// from the animation's start to the next wait (delay), so a full pass takes 8 s.
constexpr const char* kLayout = R"(<GameUI>
  <roleInfo><activityList><config width="60"/></activityList></roleInfo>
  <act><displayObject view="skin.topLink.activity" name="giftBg"/><displayObject view="skin.topLink.activity" name="giftIcon"/>
    <displayObject view="skin.topLink.anim" name="giftMovieIcon"/><text name="titleText"/><text name="timeText"/>
    <config showDelay="3" delay2="1" delay="5"/></act>
</GameUI>)";

// SetUp prepares the layout, symbols and texts and puts a test-made AssistentVO on the model.
// Tests then drive the icon by assigning records to vo; once an icon has been shown, a new record
// reaches it without another show().
class AssistentGiftTest : public testsupport::ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        web();
        defineSymbols(R"([{"name": "skin.topLink.anim", "kind": "MovieClip", "frames": 10, "bounds": [0, 0, 50, 50]}])");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(kLayout);
        setText("2700042", "Points ");
        setText("2700043", "Chest {0}");
        setText("2700044", "Chest {0}: {1}");
        vo = rt::make<game::vo::assistent::AssistentVO>();
        game::model::AssistentModelLocator::getInstance()->assistentVO = vo;
    }
    void TearDown() override {
        game::model::AssistentModelLocator::getInstance()->assistentVO = nullptr;
        ActivityFixture::TearDown();
    }
    // Today's points and the chest_id of each threshold (0: taken or not takeable).
    static rt::Ref<AssistentRoleActivityVO> record(std::uint32_t today, const std::vector<std::uint32_t>& thresholds,
                                                   const std::vector<std::uint32_t>& chests) {
        auto r = rt::make<AssistentRoleActivityVO>();
        r->today_activity = today;
        r->rewards = rt::make<game::utils::HashMap>();
        // The two vectors run in parallel, so chests needs at least as many entries as thresholds.
        // The box number is the index plus one, to agree with the caption: the second entry gives
        // Chest 2 and box2.
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            auto e = rt::make<game::vo::assistent::AssistentRewardVO>();
            e->activity = thresholds[i];
            e->chest_id = chests[i];
            e->chest_text = rt::String::fromUtf8("box" + std::to_string(i + 1));
            r->rewards->add(rt::Value(e));
        }
        return r;
    }
    static std::string tip(const rt::Ref<AssistentGift>& icon) {
        return game::utils::ToolTipUtil::getInstance(icon)->toolTip().toUtf8();
    }
    rt::Ref<game::vo::assistent::AssistentVO> vo;
};

TEST_F(AssistentGiftTest, TheFillCaptionAndTipFollowTheOpenChestAndTheGateHolds) {
    struct Case {
        const char* name;
        std::uint32_t today;
        std::vector<std::uint32_t> thresholds;
        std::vector<std::uint32_t> chests;
        std::uint32_t scene;
        bool feature;
        bool shown;
        std::string caption;
        std::string tip;
        double percent;
    };
    const std::vector<std::uint32_t> t3 = {20, 50, 100};
    // The fill counts from the previous threshold to the open chest's: 30 points between 20 and 50
    // is 10 of 30, given as 33. Two thresholds of 20 leave no span, and the result is 100. With no
    // chest id at all the icon falls back to Chest 1 with a target of 0 and an empty fill. Hidden
    // rows carry -1, which is not compared.
    const Case cases[] = {
        {"first taken, 30 points", 30, t3, {0, 2, 3}, 2, true, true, "Chest 2", "Points 30 / 50\nChest 2: box2", 33},
        {"first reached, untaken", 20, t3, {1, 2, 3}, 3, true, true, "Chest 1", "Points 20 / 20\nChest 1: box1", 100},
        {"the top reached, all taken", 100, t3, {0, 0, 0}, 2, true, false, "", "", -1},
        {"equal thresholds, a chest to take", 20, {20, 20, 50}, {0, 2, 3}, 2, true, true, "Chest 2",
         "Points 20 / 20\nChest 2: box2", 100},
        {"no chest to take, points left to earn", 30, t3, {0, 0, 0}, 2, true, true, "Chest 1",
         "Points 30 / 0\nChest 1: box1", 0},
        {"another scene", 30, t3, {0, 2, 3}, 4, true, false, "", "", -1},
        {"the assistant locked", 30, t3, {0, 2, 3}, 2, false, false, "", "", -1},
    };
    for (const Case& c : cases) {
        vo->roleActivityVO(record(c.today, c.thresholds, c.chests));
        main()->nowScene(c.scene);
        features(c.feature ? std::initializer_list<int>{56} : std::initializer_list<int>{5});
        auto icon = rt::make<AssistentGift>();
        // The gift picture is masked by bgShape, so the shape's width decides how much of it
        // shows; the width check below relies on this.
        ASSERT_EQ(icon->giftIcon->mask(), icon->bgShape) << c.name;
        icon->show();
        EXPECT_EQ(icon->visible(), c.shown) << c.name;
        if (!c.shown) {
            EXPECT_EQ(html(icon->titleText), "") << c.name << ": unchanged";
            EXPECT_FALSE(icon->attention().pending()) << c.name;
            continue;
        }
        EXPECT_EQ(html(icon->titleText), c.caption) << c.name;
        EXPECT_NE(tip(icon).find(c.tip.substr(0, c.tip.find('\n'))), std::string::npos) << c.name << ": " << tip(icon);
        EXPECT_NE(tip(icon).find("box"), std::string::npos) << c.name;
        EXPECT_EQ(icon->percent(), c.percent) << c.name;
        // For 33 percent of a 50 wide picture this is 16.5.
        EXPECT_DOUBLE_EQ(icon->bgShape->width(), c.percent / 100 * 50) << c.name;
    }
}

TEST_F(AssistentGiftTest, AReachedChestPulsesAtTheConfigLengthsUntilItIsTaken) {
    vo->roleActivityVO(record(20, {20, 50, 100}, {1, 2, 3}));
    auto icon = rt::make<AssistentGift>();
    icon->show();
    ASSERT_TRUE(icon->visible());
    const auto still = [&] { return icon->giftIcon->visible() && icon->giftBg->visible() && !icon->giftMovieIcon->visible(); };
    // Times from the first show: the animation starts at 3 s and ends at 4 s, the next wait starts
    // at 8 s and the second animation at 11 s. The checks fall at 2.9, 3.1, 4.1, 8.1 and 11.1 s,
    // each 0.1 s away from a change.
    advance(2900);
    EXPECT_TRUE(still()) << "the still picture for showDelay";
    advance(200);
    EXPECT_FALSE(icon->giftIcon->visible());
    EXPECT_FALSE(icon->giftBg->visible());
    EXPECT_TRUE(icon->giftMovieIcon->visible());
    EXPECT_GE(icon->giftMovieIcon->currentFrame(), 2);
    advance(1000);
    EXPECT_TRUE(still()) << "delay2 ends the animation";
    advance(4000);  // delay after the animation began: the next wait
    EXPECT_TRUE(still());
    advance(3000);
    EXPECT_TRUE(icon->giftMovieIcon->visible()) << "the second pass";
    // Taken: the record goes to the next chest; the running pass ends and none follows.
    vo->roleActivityVO(record(30, {20, 50, 100}, {0, 2, 3}));
    // 30 points do not reach chest 2 at 50, so no new pulse is due. The change comes 0.1 s into
    // the second animation, which has to end and leave the clip on frame 1.
    EXPECT_EQ(html(icon->titleText), "Chest 2");
    advance(20000);
    EXPECT_TRUE(still());
    EXPECT_EQ(icon->giftMovieIcon->currentFrame(), 1);
    EXPECT_FALSE(icon->attention().pending());
}

TEST_F(AssistentGiftTest, TheBindingStartsAtTheFirstShowAndTheTopHidesIt) {
    auto icon = rt::make<AssistentGift>();
    // The record would already show the icon, so it stays hidden only because show() has not run.
    vo->roleActivityVO(record(30, {20, 50, 100}, {0, 2, 3}));
    EXPECT_FALSE(icon->visible()) << "inactive before the first show";
    icon->show();
    ASSERT_TRUE(icon->visible());
    // From here the record alone drives the icon: 60 points are 10 of the 50 between 50 and 100,
    // hence 20 percent.
    vo->roleActivityVO(record(60, {20, 50, 100}, {0, 0, 3}));
    EXPECT_EQ(html(icon->titleText), "Chest 3");
    EXPECT_EQ(icon->percent(), 20);
    vo->roleActivityVO(record(100, {20, 50, 100}, {0, 0, 0}));
    EXPECT_FALSE(icon->visible());
    EXPECT_EQ(html(icon->titleText), "");
    icon->show();
    EXPECT_FALSE(icon->visible()) << "and stays hidden";
    // The live binding must accept a null record and leave the icon hidden.
    vo->roleActivityVO(nullptr);
    EXPECT_FALSE(icon->visible());
}

TEST_F(AssistentGiftTest, AClickOpensTheAssistantTabAndTheAppBuildNeverPulses) {
    vo->roleActivityVO(record(20, {20, 50, 100}, {1, 2, 3}));
    // Switches away from the web() set in SetUp before the icon is made. Chest 1 is reached, which
    // would start the pulse in the web build.
    app();
    auto icon = rt::make<AssistentGift>();
    icon->show();
    EXPECT_TRUE(icon->visible());
    EXPECT_EQ(html(icon->titleText), "Chest 1");
    EXPECT_FALSE(icon->attention().pending());
    fire(icon->giftMovieIcon, rt::MouseEvent::CLICK);
    fire(icon->giftBg, rt::MouseEvent::CLICK);
    EXPECT_EQ(ui->calls("showAssistent"), (std::vector<std::string>{"assistentTab|", "assistentTab|"}));
}

TEST_F(AssistentGiftTest, TheColumnMakesItWithARecordAndGoesWithAPulsePending) {
    auto column = rt::make<ActivityList>();
    hud->activityList = column;
    // Without a record the column makes no icon; a second initIconHandler() after the record
    // arrives adds it under the name assistentGift.
    column->initIconHandler();
    EXPECT_FALSE(column->icon(ActivityList::Icon::assistentGift)) << "no record yet";
    vo->roleActivityVO(record(20, {20, 50, 100}, {1, 2, 3}));
    column->initIconHandler();
    auto icon = column->iconAs<AssistentGift>(ActivityList::Icon::assistentGift);
    ASSERT_TRUE(icon);
    EXPECT_EQ(column->getChildByName(u"assistentGift"), icon);
    column->show();
    EXPECT_TRUE(icon->visible());
    advance(3100);
    EXPECT_TRUE(icon->attention().pending());
    // The HUD, column and icon variables each hold a reference, so all three are dropped before
    // the clock moves; one left behind would keep the icon alive and the test would prove nothing.
    hud->activityList = nullptr;
    column = nullptr;
    icon = nullptr;
    advance(20000);  // the pending calls went with the icon
    // The icon's binding must be gone too, or this assignment would call into a destroyed object.
    vo->roleActivityVO(record(30, {20, 50, 100}, {0, 2, 3}));
}

}  // namespace
