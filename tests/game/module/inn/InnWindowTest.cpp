// The inn window on the stand-in UI manager: its tab order and first tab, the tavern tab button's
// rule (the home sea and the bar girl feature), the one controller it makes, and its closing
// announcement, from the close button or a tab's "close".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/inn/GambleTab.h"
#include "game/module/inn/Inn.h"
#include "game/module/inn/PartnerTab.h"
#include "game/module/inn/SailorsTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::inn::Inn;
using game::mvc::control::MvcEventDispatcher;
namespace FN = game::module::feature;

// Counts the inn's closing announcements in closings, and gives each test a window whose features
// are already open. The harbour is left for the tests to set.
class InnWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The layout has to be in place before the first Inn::instance(). It holds only the
        // innkeeper and no section for the partner tab, which is why that tab has no buttons to
        // point a guide at.
        Constants::UIC_INN() = rt::XML::parse(u"<Inn><npc name=\"npc_innkeeper\"/></Inn>");
        openInn(true);
        // The listener sits on the inn's event channel and not on the window, so it counts an
        // announcement whichever control caused the closing.
        MvcEventDispatcher::getInstance(Constants::MN_INN)->addEventListener(Inn::CLOSE_INN, [this](rt::Event&) {
            ++closings;
        });
    }
    // The inn's tabs open, the tavern's as asked.
    static void openInn(bool girl) {
        // Partners and sailors are open in both forms; only the bar girl depends on the argument,
        // so a test can change that one condition alone.
        std::vector<int> shows = {FN::FeatureName::INN_PARTNERS, FN::FeatureName::INN_SAILORS};
        if (girl) shows.push_back(FN::FeatureName::INN_GIRL);
        open(shows, {});
    }
    static void harbour(std::uint32_t region) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = 3;
        h->region_id = region;
        game::model::MainModelLocator::getInstance()->main->harbor(h);
    }
    // An empty name stands for the tab the window itself calls its first. The clock then runs on
    // so that the opening is over before a test looks at the window.
    rt::Ref<Inn> opened(const rt::String& tab = u"") {
        auto inn = Inn::instance();
        ui->openWindow(inn, tab.isEmpty() ? inn->getIndexZeroTabName() : tab);
        advance(1000);
        return inn;
    }
    static rt::Ref<rt::DisplayObject> tabButton(const rt::Ref<Inn>& inn, const rt::String& name) {
        return inn->tabButton(name);
    }
    int closings = 0;
};

TEST_F(InnWindowTest, TheTabsInOrderThePartnerTabFirst) {
    auto inn = opened();
    EXPECT_EQ(inn->getIndexZeroTabName(), WindowName::INN_PARTNER_TAB);
    EXPECT_EQ(inn->panel(), inn->partnerTab());
    // The panel container holds the shown tab alone, not all the tabs side by side.
    ASSERT_EQ(inn->panels()->numChildren(), 1);
    EXPECT_EQ(inn->gambleTab(), game::module::inn::GambleTab::existing());
    ui->openWindow(inn, WindowName::INN_SAILORS_TAB);
    advance(1000);
    EXPECT_EQ(inn->panel(), inn->sailorsTab());
    // The guide points come from the tabs (none yet while they show no buttons).
    EXPECT_FALSE(inn->getSailorRaisedBtn());
    EXPECT_FALSE(inn->getBuyBtnPoint());
}

TEST_F(InnWindowTest, TheTavernButtonShowsOnlyInTheHomeSeaWithTheBarGirl) {
    struct Case {
        const char* name;
        std::uint32_t region;  // 0: no harbour
        bool girl;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"home sea, bar girl shown", 1, true, true},
        {"another sea, bar girl shown", 2, true, false},
        {"home sea, bar girl hidden", 1, false, false},
        {"no harbour yet", 0, true, true},
    };
    // The harbour and the features are set before opened(), and the window is closed at the end of
    // each pass, so every case opens it anew under its own conditions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Region 0 clears the harbour altogether. That case expects the button to show: a missing
        // harbour does not count as another sea, only a harbour with a different region does.
        if (c.region)
            harbour(c.region);
        else
            game::model::MainModelLocator::getInstance()->main->harbor(nullptr);
        openInn(c.girl);
        auto inn = opened();
        auto tavern = tabButton(inn, WindowName::INN_BARGIRL_TAB);
        ASSERT_TRUE(tavern);
        EXPECT_EQ(tavern->visible(), c.shown);
        // The rule concerns the tavern alone, so the other two buttons must stay visible in all
        // four cases.
        EXPECT_TRUE(tabButton(inn, WindowName::INN_PARTNER_TAB)->visible());
        EXPECT_TRUE(tabButton(inn, WindowName::INN_SAILORS_TAB)->visible());
        ui->closeWindow(inn);
        advance(1000);
    }
}

// Both the window and the tab inside it are compared by reference, so a second window or a rebuilt
// tab would fail here.
TEST_F(InnWindowTest, TheWindowIsMadeOnce) {
    auto first = Inn::instance();
    EXPECT_EQ(Inn::instance(), first);
    EXPECT_EQ(first->sailorsTab(), Inn::instance()->sailorsTab());
}

TEST_F(InnWindowTest, ATabsCloseOrTheCloseButtonClosesAndAnnouncesOnce) {
    struct Case {
        const char* name;
        std::function<void(const rt::Ref<Inn>&)> close;
    };
    const std::vector<Case> cases = {
        {"the partner tab",
         [](const rt::Ref<Inn>& inn) { inn->partnerTab()->dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE)); }},
        {"the sailors tab",
         [](const rt::Ref<Inn>& inn) { inn->sailorsTab()->dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE)); }},
        {"the close button", [](const rt::Ref<Inn>& inn) { inn->click_closeBtn(); }},
    };
    // The count starts at 0 in each case and must end at exactly 1, which also catches a closing
    // announced twice, once for the tab's event and once for the window's own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closings = 0;
        auto inn = opened();
        // Without this check the later test for an empty window list would pass even if the inn
        // had never opened.
        ASSERT_FALSE(ui->openWindows.empty());
        c.close(inn);
        advance(1000);
        EXPECT_EQ(closings, 1);
        EXPECT_TRUE(ui->openWindows.empty());
    }
    // The tavern tab's "close" is not the window's.
    closings = 0;
    auto inn = opened();
    inn->gambleTab()->dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE));
    EXPECT_EQ(closings, 0);
}

}  // namespace
