// The QQ activity icons: which part of the two gift icons shows for each offer, platform and
// diamond; the invitation icon by its rewards; its glow on and off at once; the clicks; and the
// activity column making the three once on the QQ platform and hiding the gift icons.
#include <gtest/gtest.h>

#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

#include "game/common/SceneName.h"

#include "../../../WindowFixture.h"

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/utils/ToolTipUtil.h"
#include "game/common/WindowName.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/QQNewGiftPanel.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/qq/QQDailyGift.h"
#include "game/module/gameUI/worldActivity/qq/QQInvite.h"
#include "game/module/gameUI/worldActivity/qq/QQNewGift.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/QQVO.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/QQFixture.h"

namespace {

namespace qq = game::module::gameUI::worldActivity::qq;
using game::common::CommonNew;
using game::vo::compass::QQCompassBasicVO;

// Gives each test the texts, a small GameUI layout and a QQ state before an icon is made. The
// icons read their state when show() is called, so a test sets the platform, diamond and offer
// first and looks at the icon after that.
class QQActivityIconsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // One entry with a range in its name stands for the seven symbols that the layout below
        // uses as views.
        defineSymbols(R"([{"name": "qq.Icon{1..7}", "kind": "MovieClip", "bounds": [0, 0, 50, 50]}])");
        setText("3000103", "Invite friends");
        setText("3000104", "<b>Invite</b>");
        setText("3000105", "rewards");
        // The names in this layout are the names of the icon members the tests read, such as
        // daily->openActivity1. A renamed element would leave its member without a display object.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI>
            <qqDailyGift>
              <displayObject view="qq.Icon1" name="activity"/>
              <displayObject view="qq.Icon2" name="openActivity"/>
              <displayObject view="qq.Icon3" name="activity1"/>
              <displayObject view="qq.Icon4" name="openActivity1"/>
            </qqDailyGift>
            <qqNewGift>
              <displayObject view="qq.Icon5" name="activity"/>
              <displayObject view="qq.Icon6" name="activity1"/>
            </qqNewGift>
            <qqInvite>
              <displayObject view="qq.Icon7" name="activity"/>
              <text name="titleText" property='{"y": 50, "width": 60}'/>
              <text name="title2Text" property='{"y": 66, "width": 60}'/>
            </qqInvite></GameUI>)");
        // The default is the QQ platform with the yellow diamond. These are static values shared
        // by all icons, so a test that needs another combination must set them itself before it
        // calls show().
        CommonNew::setIs_QQ(true);
        QQCompassBasicVO::isYellow() = true;
        testsupport::installQQ();
    }
    // Returns "hidden" when the icon itself is invisible, whatever its parts say. Otherwise it
    // joins the names of the visible parts in the order given, so two parts showing at once would
    // read "activity openActivity" and fail the comparison. A null part is skipped, and a visible
    // icon with no visible part gives an empty string, which differs from "hidden".
    static std::string parts(const std::vector<std::pair<const char*, rt::Ref<rt::DisplayObject>>>& all,
                             const rt::DisplayObject& icon) {
        if (!icon.visible()) return "hidden";
        std::string out;
        for (const auto& [name, p] : all)
            if (p && p->visible()) out += (out.empty() ? "" : " ") + std::string(name);
        return out;
    }
    // Replaces the whole assistant state with a new one, so no reward entry of an earlier case
    // survives. The JSON list goes through the model's own conversion, which gives the map that
    // inviteRewards takes.
    static void invites(const char* rewards) {
        auto vo = rt::make<game::vo::assistent::AssistentVO>();
        vo->inviteRewards(game::model::AssistentModelLocator::getInstance()->getAssistentInviteListHashMap(
            testsupport::json(rewards)));
        game::model::AssistentModelLocator::getInstance()->assistentVO = vo;
    }
};

// Runs both icons through one table, because an offer that shows one of them has to hide the
// other.
TEST_F(QQActivityIconsTest, TheGiftIconsShowTheOfferOfTheirPlatform) {
    struct Case {
        int showPack;
        bool blue, onQQ;
        const char* daily;
        const char* fresh;
    };
    // On QQ, offer 1 belongs to the new-player icon, while 2 and 3 belong to the daily icon as
    // "activity" and "openActivity". Blue picks the parts ending in 1: offer 3 with blue gives
    // "openActivity1". The last three rows repeat offers that show on QQ, to prove that the
    // platform alone hides them.
    const Case cases[] = {
        {0, false, true, "hidden", "hidden"},
        {1, false, true, "hidden", "activity"},
        {2, false, true, "activity", "hidden"},
        {3, false, true, "openActivity", "hidden"},
        {0, true, true, "hidden", "hidden"},
        {1, true, true, "hidden", "activity1"},
        {2, true, true, "activity1", "hidden"},
        {3, true, true, "openActivity1", "hidden"},
        {1, false, false, "hidden", "hidden"},
        {2, false, false, "hidden", "hidden"},
        {3, true, false, "hidden", "hidden"},
    };
    // The same two icons serve all cases, so each show() must also undo the one before. Going from
    // offer 2 to 3, "activity" has to go out as "openActivity" comes on.
    auto daily = rt::make<qq::QQDailyGift>();
    auto fresh = rt::make<qq::QQNewGift>();
    EXPECT_FALSE(daily->visible() || fresh->visible()) << "made hidden";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.showPack) + (c.blue ? " blue" : " yellow") + (c.onQQ ? " on QQ" : " off QQ"));
        // Blue and yellow are separate flags, so both are written in each case; setting one would
        // leave the other as the previous case had it.
        QQCompassBasicVO::isBule() = c.blue;
        QQCompassBasicVO::isYellow() = !c.blue;
        CommonNew::setIs_QQ(c.onQQ);
        game::model::MainModelLocator::getInstance()->qq->showPack(c.showPack);
        daily->show();
        fresh->show();
        EXPECT_EQ(parts({{"activity", daily->activity}, {"openActivity", daily->openActivity},
                         {"activity1", daily->activity1}, {"openActivity1", daily->openActivity1}},
                        *daily),
                  c.daily);
        EXPECT_EQ(parts({{"activity", fresh->activity}, {"activity1", fresh->activity1}}, *fresh), c.fresh);
    }
    // Without a QQ state both stay hidden.
    game::model::MainModelLocator::getInstance()->qq = nullptr;
    // The last case left the platform off, which would hide both icons by itself. Switching QQ on
    // again makes the missing state the reason they stay hidden.
    CommonNew::setIs_QQ(true);
    daily->show();
    fresh->show();
    EXPECT_FALSE(daily->visible() || fresh->visible());
}

// The clicks go straight to single parts, without a show() first, so this covers the wiring of the
// parts and not which of them is visible.
TEST_F(QQActivityIconsTest, TheGiftIconsOpenTheirPanels) {
    auto daily = rt::make<qq::QQDailyGift>();
    auto fresh = rt::make<qq::QQNewGift>();
    // The icons take clicks while they are on the stage, so they must be added before the first
    // event is sent.
    screen->addChild(daily);
    screen->addChild(fresh);
    daily->openActivity->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(game::module::gameUI::QQDailyGiftPanel::existing());
    fresh->activity1->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(game::module::gameUI::QQNewGiftPanel::existing());
    // Off the stage an icon takes no clicks; back on it does again.
    rt::Singletons::drop<game::module::gameUI::QQDailyGiftPanel>();
    // The panel opened above has just been dropped, so existing() can turn true again only if a
    // click gets through.
    screen->removeChild(daily);
    daily->activity->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(game::module::gameUI::QQDailyGiftPanel::existing());
    screen->addChild(daily);
    daily->activity->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(game::module::gameUI::QQDailyGiftPanel::existing());
}

// Covers the three conditions that must hold together: a level-0 reward entry that still
// qualifies, invitations switched on, and the assistant's games feature open.
TEST_F(QQActivityIconsTest, TheInvitationIconShowsWhileAnInvitationCanBeRewarded) {
    using game::module::feature::FeatureName;
    struct Case {
        const char* rewards;
        bool invite, feature;
        bool shown;
    };
    // The level-1 entry has used 0 of 5 but does not count because of its level. The level-0 entry
    // stands at 5 of 5 with nothing current, so neither makes the icon show.
    const char* usedUp = R"([{"level":1,"amount":0,"limit":5,"current":0},{"level":0,"amount":5,"limit":5,"current":0}])";
    // A level-0 entry qualifies with current 1 even at 5 of 5, or with an amount of 4. An entry at
    // 10 of 10 also shows the icon, so reaching its own limit is not what hides it. One qualifying
    // entry is enough: the used-up second entry in the fifth row does not cancel the first.
    const Case cases[] = {
        {usedUp, true, true, false},
        {R"([{"level":0,"amount":5,"limit":5,"current":1}])", true, true, true},
        {R"([{"level":0,"amount":4,"limit":5,"current":0}])", true, true, true},
        {R"([{"level":0,"amount":10,"limit":10,"current":0}])", true, true, true},
        {R"([{"level":0,"amount":4,"limit":5,"current":0},{"level":0,"amount":5,"limit":5,"current":0}])", true, true, true},
        {R"([{"level":2,"amount":1,"limit":5,"current":1}])", true, true, false},  // no level-0 entry
        {"[]", true, true, false},
        {R"([{"level":0,"amount":4,"limit":5,"current":0}])", false, true, false},  // invitation off
        {R"([{"level":0,"amount":4,"limit":5,"current":0}])", true, false, false},  // games not open
    };
    auto invite = rt::make<qq::QQInvite>();
    // Tooltip and caption are checked before any show(), so they have to be set when the icon is
    // made.
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(invite->activity)->toolTip().toUtf8(), "Invite friends");
    EXPECT_TRUE(invite->titleText->htmlText().contains(u"Invite"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        invites(c.rewards);
        CommonNew::isInvite() = c.invite;
        // The feature lists are passed anew for each case; the empty ones in the last row take
        // back what the earlier rows opened.
        open(c.feature ? std::vector<int>{int(FeatureName::ASSISTANT_GAMES)} : std::vector<int>{},
             c.feature ? std::vector<int>{int(FeatureName::ASSISTANT_GAMES)} : std::vector<int>{});
        invite->show();
        EXPECT_EQ(invite->visible(), c.shown);
    }
    // checkCanInvite() is static and can be asked without an icon. It has to answer false for a
    // null state instead of reading through it.
    game::model::AssistentModelLocator::getInstance()->assistentVO = nullptr;
    EXPECT_FALSE(qq::QQInvite::checkCanInvite()) << "no assistant state";
}

TEST_F(QQActivityIconsTest, TheInvitationGlowsAtOnceAndOpensTheAssistant) {
    auto invite = rt::make<qq::QQInvite>();
    screen->addChild(invite);
    // Describes the first filter as text, with the colour in decimal: 0xFCFF00 reads 16580352. The
    // casts cut off fractions, so a glow still fading in at alpha 0.5 would read a0 and fail the
    // check for a1.
    auto glow = [&]() -> std::string {
        const auto& list = invite->activity->filterList();
        if (list.empty()) return "none";
        auto g = rt::as<rt::GlowFilter>(list[0]);
        if (!g) return "other";
        return std::to_string(g->color) + " a" + std::to_string(int(g->alpha)) + " b" + std::to_string(int(g->blurX)) +
               "," + std::to_string(int(g->blurY)) + " s" + std::to_string(int(g->strength)) + " q" +
               std::to_string(g->quality);
    };
    invite->activity->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    // The clock is not advanced between the event and this check, so the full glow must be there
    // as soon as the event returns.
    EXPECT_EQ(glow(), std::to_string(0xFCFF00) + " a1 b5,5 s3 q3");
    invite->activity->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    // Leaving the icon keeps the filter in the list with alpha 0; removing it would read "none".
    EXPECT_EQ(glow(), std::to_string(0xFCFF00) + " a0 b5,5 s3 q3");
    invite->activity->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // Comparing the whole list also proves that one click opens the assistant once.
    EXPECT_EQ(ui->opened, std::vector<std::string>{"showAssistent:activityWeekTab|A_INVITE"});
}

TEST_F(QQActivityIconsTest, TheColumnMakesTheQQIconsOnceAndHidesTheGiftIconsWithoutAnOffer) {
    using game::module::gameUI::worldActivity::activity::ActivityList;
    const auto& mainVO = game::model::MainModelLocator::getInstance()->main;
    auto role = rt::make<game::vo::main::RoleVO>();
    role->is_addicted_verified = true;  // no fatigue icon beside them
    mainVO->role(role);
    mainVO->nowScene(game::common::SceneName::MAIN_CITY);
    // A column made off QQ gets no QQ icons. The next part uses a fresh column, so nothing from
    // this one is carried over.
    auto off = rt::make<ActivityList>();
    CommonNew::setIs_QQ(false);
    off->initIconHandler();
    EXPECT_FALSE(off->qqNewGift());

    CommonNew::setIs_QQ(true);
    auto list = rt::make<ActivityList>();
    list->initIconHandler();
    ASSERT_TRUE(list->qqNewGift() && list->qqDailyGift() && list->qqInvite());
    // Holding this reference keeps the first icon alive, so a replacement could not pass the
    // comparison by landing at the same address.
    auto first = list->qqNewGift();
    list->initIconHandler();
    EXPECT_EQ(list->qqNewGift(), first) << "made once";
    // A second set of icons from the repeated call would make this six.
    EXPECT_EQ(list->numChildren(), 3) << "the three QQ icons";
    EXPECT_EQ(list->getChildAt(0), list->qqNewGift()) << "made in step order";

    const auto& qqState = game::model::MainModelLocator::getInstance()->qq;
    qqState->showPack(1);
    list->show();
    EXPECT_TRUE(list->qqNewGift()->visible());
    EXPECT_FALSE(list->qqDailyGift()->visible());
    // The length is copied before the offer changes. Comparing with the copy, not with a fixed
    // number, keeps the check independent of what else the layout counts.
    const auto shown = list->length;
    qqState->showPack(0);
    list->show();
    EXPECT_FALSE(list->qqNewGift()->visible() || list->qqDailyGift()->visible());
    EXPECT_EQ(list->length, shown - 1) << "the layout leaves the new-player icon out";
}

}  // namespace
