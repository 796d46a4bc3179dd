// The daily gift icon: in the row only while an assistant chest can be taken, the games feature
// is open and no online gift icon is in the row; a click opens the assistant's weekly tab at the
// online-time activity; its attention loop runs while a chest waits.
#include "game/module/gameUI/worldActivity/dailyGift/DailyGift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GiftFixture.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/activity/OnlineGift.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/Stage.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::dailyGift::DailyGift;

// The icon is taken from a real ActivityList held by the HUD, because its visibility depends on
// the other icons in that row. Tests then change the chests, the features and the gift pack behind
// it.
class DailyGiftTest : public testsupport::GiftFixture {
protected:
    void SetUp() override {
        GiftFixture::SetUp();
        features({57, 66});
        column = rt::make<ActivityList>();
        hud->activityList = column;
        gifts()->selestGiftSimpleVO(pack("0", 0));
        column->initIconHandler();
        daily = column->iconAs<DailyGift>(ActivityList::Icon::dailyGift);
    }
    void TearDown() override {
        hud->activityList = nullptr;
        GiftFixture::TearDown();
    }
    // The assistant's chests: "a" takeable, "t" taken and takeable, "-" neither.
    static void chests(const std::string& flags) {
        auto map = rt::make<game::utils::HashMap>();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            auto c = rt::make<game::vo::assistent::AssistentOnlineRewardSimpleVO>();
            c->chest_id = static_cast<std::uint32_t>(1000 + i);
            // A taken chest keeps is_allow_take true, so the icon has to test both flags; the
            // letter t covers exactly that.
            c->is_allow_take = flags[i] != '-';
            c->is_taken = flags[i] == 't';
            map->add(rt::Value(c));
        }
        auto vo = rt::make<game::vo::assistent::AssistentVO>();
        vo->onlineRewards(map);
        // A whole new AssistentVO replaces the old one here; the tests then call show() or let the
        // loop come round to read it.
        game::model::AssistentModelLocator::getInstance()->assistentVO = vo;
    }
    rt::Ref<ActivityList> column;
    rt::Ref<DailyGift> daily;
};

TEST_F(DailyGiftTest, ItShowsATakeableChestWhileNoOnlineGiftIsInTheRow) {
    ASSERT_TRUE(daily);
    EXPECT_EQ(column->getChildByName(u"dailyGift"), daily);
    struct Case {
        const char* name;
        std::string chests;
        bool onlineGift;  // a due pack of OnlineGift
        bool feature;
        bool shown;
    };
    // The -a rows put the takeable chest second, so the search must go past the first. The first
    // two rows differ only in the online gift, and the last one drops feature 57.
    const Case cases[] = {
        {"a takeable chest, an online gift in the row", "-a", true, true, false},
        {"a takeable chest, the gift icons gone", "-a", false, true, true},
        {"taken and takeable does not count", "t-", false, true, false},
        {"no chest", "", false, true, false},
        {"the games feature closed", "a", false, false, false},
    };
    for (const Case& c : cases) {
        chests(c.chests);
        features(c.feature ? std::initializer_list<int>{57, 66} : std::initializer_list<int>{66});
        gifts()->selestGiftSimpleVO(c.onlineGift ? pack("1", 1000) : nullptr);
        // Called by hand so the column brings its online gift icons in line with the pack before
        // show() asks what is in the row.
        column->onLindeGiftChange(nullptr);
        column->show();
        EXPECT_EQ(daily->visible(), c.shown) << c.name;
    }
    // No HUD: the chest test alone.
    chests("a");
    features({57, 66});
    gifts()->selestGiftSimpleVO(pack("1", 1000));
    // A due pack is on the model, but without a HUD there is no row to search, so the online gift
    // cannot hide the icon. That is why show() is called on the icon itself.
    ui->gameUI = nullptr;
    daily->show();
    EXPECT_TRUE(daily->visible());
}

TEST_F(DailyGiftTest, AClickOpensTheWeeklyTabAtTheOnlineActivityAndTheLoopNeedsAChest) {
    chests("a");
    gifts()->selestGiftSimpleVO(nullptr);
    column->onLindeGiftChange(nullptr);
    column->show();
    ASSERT_TRUE(daily->visible());
    daily->gift->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(ui->calls("showAssistent"), (std::vector<std::string>{"activityWeekTab|A_ON_LINE"}));
    EXPECT_TRUE(daily->attention().pending());
    // No show() follows: the running loop has to notice by itself that the chest is taken, and
    // stop.
    chests("t");
    advance(20000);
    EXPECT_FALSE(daily->attention().pending()) << "no chest waits: the loop ends";
}

}  // namespace
