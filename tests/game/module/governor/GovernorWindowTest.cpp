// The governor window: its five tabs in bar order, the tab button rule of each show (the new sea,
// features 34 and 33), "close" from any tab, the same tab objects on reopening, the war tab's
// redraw before it was ever shown, and the guide's points through IGovernor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/governor/Governor.h"
#include "game/module/governor/HarborArenaTab.h"
#include "game/module/governor/HarborWarTab.h"
#include "game/module/governor/IGovernor.h"
#include "game/module/governor/InvestTab.h"
#include "game/module/governor/PeeragesTab.h"
#include "game/module/governor/PromotionPeerageTab.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Dictionary.h"
#include "rt/Point.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"

namespace {

using game::module::feature::FeatureName;
using game::module::governor::Governor;

// Sets up the tab names, a minimal layout and a harbour in region 1, and offers helpers for the
// two things that decide on tabs: the gating's state per tab and the visible flags of the bar's
// buttons.
class GovernorWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"201200", "Promotion"}, {"201100", "Peerages"}, {"200901", "Investment"}, {"201000", "Arena"},
                 {"3300001", "War"}})
            setText(id, text);
        game::common::Constants::UIC_GOVERNOR() = rt::XML::parse(uR"(<Governor><npc name="npc_governor"/>
            <investTab><button style="button1" name="investedBtn" property='{"x": 20, "y": 335}'/></investTab></Governor>)");
        // Region 3 has its own button rule, so the tests start from region 1 and the one about
        // that rule switches regions itself.
        harbour(1);
    }
    // The feature gating's state of each tab (SHOW or HIDE).
    static void tabStates(std::uint32_t state, const char16_t* hidden = u"") {
        using game::module::feature::FeatureManager;
        auto features = FeatureManager::getInstance();
        // The dictionary may not exist yet when a test sets the states directly.
        if (!features->stateDict) features->stateDict = rt::make<rt::Dictionary>();
        for (const char16_t* t : {u"promotionPeerageTab", u"peeragesTab", u"investTab", u"harborArenaTab", u"harborWarTab"})
            features->stateDict->set(t, rt::Value(rt::String(t) == rt::String(hidden) ? FeatureManager::HIDE : state));
    }
    // Assigns a new harbour object in which the region is the part that varies; the id stays 3.
    static void harbour(std::uint32_t region) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = 3;
        h->region_id = region;
        game::model::MainModelLocator::getInstance()->main->harbor(h);
    }
    // Lists the visible buttons in bar order, so a comparison covers which tabs are offered and
    // their sequence.
    static std::vector<std::string> shownButtons(const rt::Ref<Governor>& w) {
        std::vector<std::string> on;
        for (const auto& b : w->tabBtnBar()->list())
            if (b->visible()) on.push_back(b->name().toUtf8());
        return on;
    }
    // Gives the button rule a known start: a button found visible afterwards was switched on by
    // the show itself.
    static void hideAll(const rt::Ref<Governor>& w) {
        for (const auto& b : w->tabBtnBar()->list()) b->setVisible(false);
    }
};

TEST_F(GovernorWindowTest, FiveTabsInBarOrder) {
    const auto w = Governor::instance();
    std::vector<std::string> names;
    for (const auto& b : w->tabBtnBar()->list()) names.push_back(b->name().toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"promotionPeerageTab", "peeragesTab", "investTab", "harborArenaTab",
                                               "harborWarTab"}));
    EXPECT_EQ(w->getIndexZeroTabName(), u"promotionPeerageTab");
}

TEST_F(GovernorWindowTest, EachShowAppliesTheTabButtonRule) {
    struct Case {
        const char* name;
        std::uint32_t region;
        std::vector<int> features;
        std::vector<std::string> shown;
    };
    // In region 3 the war tab is offered alone although both features are open, so the region goes
    // before the features. In the last case the rule touches nothing, and the list is empty
    // because hideAll cleared it.
    const std::vector<Case> cases = {
        {"the new sea", 3, {FeatureName::GOVERNOR_INVEST, FeatureName::GOVERNOR_CHALLENGE}, {"harborWarTab"}},
        {"both features open", 1, {FeatureName::GOVERNOR_INVEST, FeatureName::GOVERNOR_CHALLENGE},
         {"investTab", "harborArenaTab"}},
        {"only the investment", 1, {FeatureName::GOVERNOR_INVEST}, {"investTab"}},
        {"only the arena", 1, {FeatureName::GOVERNOR_CHALLENGE}, {"harborArenaTab"}},
        {"both closed: left as they were", 1, {}, {}},
    };
    const auto w = Governor::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harbour(c.region);
        open(c.features, c.features);
        hideAll(w);
        // The window is opened on the peerages tab in all cases, yet that button is never
        // expected, so opening a tab does not bring its button back.
        ui->openWindow(w, u"peeragesTab");
        advance(1000);
        EXPECT_EQ(shownButtons(w), c.shown);
        // The window has to be closed again, or the next case would not start with a fresh show.
        ui->closeWindow(w);
        advance(1000);
    }
}

TEST_F(GovernorWindowTest, CloseFromAnyTabClosesAndReopeningShowsTheSameTabs) {
    const auto w = Governor::instance();
    // With the gating left unset or closed, a requested tab could be replaced by the first one,
    // and the comparison with panel() would say nothing.
    tabStates(game::module::feature::FeatureManager::SHOW);
    // These references are kept through all the openings, so the later comparison is against the
    // original objects.
    const std::vector<rt::Ref<game::display::GameSprite>> tabs = {w->promotionPeerageTab(), w->peeragesTab(),
                                                                   w->investTab(), w->harborArenaTab(), w->harborWarTab()};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab->name().toUtf8());
        ui->openWindow(w, tab->name());
        advance(1000);
        ASSERT_TRUE(w->parent());
        EXPECT_EQ(w->panel().get(), tab.get());
        // The event is sent by the tab and not the window, so this checks that the window listens
        // for it on each of its five tabs.
        tab->dispatchEvent(rt::make<rt::Event>(u"close"));
        advance(1000);
        EXPECT_FALSE(w->parent());
    }
    EXPECT_EQ(Governor::instance().get(), w.get());
    EXPECT_EQ(w->investTab().get(), tabs[2].get()) << "the tabs live for the run";
    // A tab the gating hides opens the bar's first tab.
    tabStates(game::module::feature::FeatureManager::SHOW, u"investTab");
    ui->openWindow(w, u"investTab");
    advance(1000);
    // The request for a hidden tab is not refused: the window opens with the promotion tab in its
    // place.
    EXPECT_EQ(w->panel().get(), w->promotionPeerageTab().get());
}

TEST_F(GovernorWindowTest, TheWarRedrawAndTheGuidePointsGoThroughTheInterface) {
    const auto w = Governor::instance();
    // The same window seen through the interface; the calls below go through it, while results are
    // read from the concrete object.
    const rt::Ref<game::module::governor::IGovernor> i = w;
    game::model::WarModelLocator::getInstance()->warVO->warDeclareInfoSimpleVO->declare_message = u"notice";
    // No tab has been opened yet, so the redraw has to fill the war tab's text without relying on
    // an earlier show.
    i->initPageDataHandler();
    EXPECT_EQ(w->harborWarTab()->timeText->text(), u"notice") << "never shown, still reached";
    // With the window closed there is no button to point at, and the three getters answer with a
    // null point.
    EXPECT_FALSE(i->getPromotionBtnPoint());
    EXPECT_FALSE(i->getReportBtnPoint());
    EXPECT_FALSE(i->getFightBtnPoint());
    tabStates(game::module::feature::FeatureManager::SHOW);
    ui->openWindow(w, u"investTab");
    advance(1000);
    const auto input = i->getInputPoint();
    ASSERT_TRUE(input) << "nothing typed: the input's point";
    // The amount typed decides the answer of getInputPoint(): with an empty input it returns a
    // point, with 500 it returns none and passes the invest button to the guide.
    w->investTab()->_inputUint->setText(u"500");
    // With the guide's target on the tab, the arrow moves on to the invest button.
    using game::module::guide::GuideManager;
    testsupport::GuideWatch guide(*ui);
    testsupport::installGuideTarget(7, "2", "investTab");
    // Both delays have to pass before the guide has checked its target and acted on it.
    advance(GuideManager::CHECK_DELAY_MS + GuideManager::OPERATE_DELAY_MS);
    // Clears what the guide has shown so far, so that the arrow read at the end comes from the
    // move to the invest button.
    guide.take();
    EXPECT_FALSE(i->getInputPoint()) << "an amount typed: the invest button goes to the guide";
    // The guide acts on the button after its own delay, so the arrow cannot be read straight after
    // the call.
    advance(GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(guide.arrow(), "040248|3|2");
}

}  // namespace
