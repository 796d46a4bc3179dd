// The church window's fragment tab on the bundled Church.xml and church library: the catalogue of
// kinds built from fragments paged by twelve, the owned count from the blessing model, the
// warehouse asked for on each showing, a page flip selecting the first row, the back button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/church/ItemBlessEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/model/ChurchModelLocator.h"
#include "game/module/church/BlessFragmentItem.h"
#include "game/module/church/Church.h"
#include "game/module/church/FragmentComposeTab.h"
#include "game/module/feature/FeatureName.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::church::Church;
using game::module::church::FragmentComposeTab;

// Checks the fragment tab against two sources: the static kinds, which table() rebuilds to any
// size and from which the catalogue and its pages follow, and the shared blessing model, which
// supplies the owned count. table() must run before shown(), since the tab takes its catalogue
// from the static data. The warehouse request leaves as an event on the church channel, where
// SetUp's listener notes it in `sent` and stops it.
class FragmentComposeTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        const std::string xml =
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Church.xml");
        Constants::UIC_CHURCH() = rt::XML::parse(rt::String::fromUtf8(xml));
        // This is the word in front of the owned count, so the label under test reads "Owned: 25"
        // for 25 fragments.
        setText("200362", "Owned");
        open({game::module::feature::FeatureName::CHURCH_BLESS}, {});
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH);
        channel->addEventListener(game::events::church::ItemBlessEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("warehouse");
            e.stopImmediatePropagation();
        });
    }
    void TearDown() override {
        // The channel outlives the fixture and the closure holds `this`, so the listener has to be
        // taken off with the same id, owner and key it was added with.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH)
            ->removeEventListener(game::events::church::ItemBlessEvent::EVENT_ID, this, u"sent");
        BuyPanelFixture::TearDown();
    }
    // A static table of built kinds (fragments 10) and, between them, kinds that cannot be built.
    void table(int built) {
        std::string kinds;
        // After every fifth built kind, starting with the first, comes one with no fragments. With
        // 13 built kinds that happens at 0, 5 and 10, so the table has 16 rows of which the
        // catalogue may keep 13. Ids starting at 500 keep the two groups apart.
        for (int i = 0; i < built; ++i) {
            kinds += (kinds.empty() ? "" : ",") + std::string(R"({"item_id":)") + std::to_string(100 + i) +
                     R"(,"type":0,"rare":2,"name":"b","title":"K","fragments":10})";
            if (i % 5 == 0) kinds += R"(,{"item_id":)" + std::to_string(500 + i) + R"(,"type":0,"rare":2,"fragments":0})";
        }
        rt::Singletons::drop<game::common::StaticData>();  // the tables are built once per instance
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = testsupport::json(R"({"blessings":[)" + kinds + "]}");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    rt::Ref<FragmentComposeTab> shown() {
        auto w = Church::instance();
        ui->openWindow(w, WindowName::CHURCH_FRAGMENT_EXCHANGE_TAB);
        advance(1000);
        return w->getFragmentComposeTab();
    }
    std::vector<std::string> sent;
};

TEST_F(FragmentComposeTabTest, TheCatalogueHoldsTheBuiltKindsTwelveAPage) {
    struct Case {
        // Pages are the kinds divided by twelve and rounded up: 13 gives a full page and one row,
        // 24 fills two pages exactly without opening a third, 25 needs a third for its last row.
        // No kinds give no pages at all.
        int kinds, pages, lastPageRows;
    } cases[] = {{13, 2, 1}, {24, 2, 12}, {25, 3, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        table(c.kinds);
        auto tab = shown();
        // The catalogue must exist even in the case without kinds, where it is empty and not null.
        ASSERT_TRUE(tab->catalogue());
        EXPECT_EQ(tab->catalogue()->length(), c.kinds);
        EXPECT_EQ(tab->listPage()->pageNum(), c.pages);
        // The current page stays at 1 even when there are no pages.
        EXPECT_EQ(tab->listPage()->currentPage(), 1);
        EXPECT_EQ(tab->itemList()->numChildren(), std::min(c.kinds, 12));
        if (c.pages > 1) {
            // The event is sent on the page control itself and carries the target page, as a press
            // on its arrows would. The jump goes straight to the last page, where a short row
            // count shows that rows of the first page are not left over.
            tab->listPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, c.pages));
            EXPECT_EQ(tab->listPage()->currentPage(), c.pages);
            EXPECT_EQ(tab->itemList()->numChildren(), c.lastPageRows);
            EXPECT_EQ(tab->itemList()->selectedIndex(), 0);
        }
        ui->closeAllWindow();
        advance(1000);
        // The test's reference and the singleton are both let go, so the next case gets a new
        // window that reads the new table.
        tab = nullptr;
        rt::Singletons::drop<Church>();
    }
}

TEST_F(FragmentComposeTabTest, EachShowingAsksForTheWarehouseAndTheOwnedCountFollowsTheModel) {
    table(3);
    auto tab = shown();
    EXPECT_EQ(sent, (std::vector<std::string>{"warehouse"}));
    EXPECT_EQ(tab->haveFragmentText->text(), u"Owned: 0");
    // Setting the count is enough to refresh the label; no flag has to be bumped by the caller.
    game::model::ChurchModelLocator::getInstance()->bless->haveFragments(25);
    EXPECT_EQ(tab->haveFragmentText->text(), u"Owned: 25");
    EXPECT_EQ(tab->fragments(), 25);
    input().clickOn(*tab->backBtn);
    advance(1000);
    EXPECT_TRUE(ui->openWindows.empty());
    game::model::ChurchModelLocator::getInstance()->bless->haveFragments(7);  // also while hidden
    EXPECT_EQ(tab->fragments(), 7);
    // The same window is opened again, and the second entry in `sent` shows that the request
    // belongs to the showing and not to the building of the tab.
    shown();
    EXPECT_EQ(sent, (std::vector<std::string>{"warehouse", "warehouse"}));
}

}  // namespace
