// The shop end to end: the bundled client reaches the main city, the developer console's
// "@@shop@@" opens the shop with the bundled server's shelf, the first entry's buy button asks
// for confirmation, and the confirmed purchase comes back without the entry, in the model and
// on the shelf.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "game/common/AppConfig.h"
#include "game/module/PayPanel.h"
#include "game/components/Button.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/ShopPanel.h"
#include "game/module/exchange/ShopShelfItem.h"
#include "game/utils/DeveloperConsole.h"
#include "game/utils/DeveloperManager.h"
#include "game/vo/exchange/ShopInfoVO.h"
#include "game/vo/exchange/ShopShelfItemVO.h"
#include "game/vo/main/MainVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using game::module::exchange::ShopPanel;
using testsupport::LocalServer;
using testsupport::namePath;

class ShopTest : public BundledClientFixture {
protected:
    // Counts the entries in the model, not the cells on screen. A missing main, shop or shelf also
    // gives 0, so a 0 alone does not prove an emptied shelf.
    static std::size_t shelfLength() {
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto shop = main ? main->shopInfoVO() : nullptr;
        return shop && shop->shelf ? shop->shelf->length() : 0;
    }
    // Looks an entry up by id in the model. A missing shop or shelf ends the loop at once and
    // gives false, but main itself is dereferenced unchecked, so call this only once the client
    // has started.
    static bool holds(std::uint32_t id) {
        const auto shop = game::model::MainModelLocator::getInstance()->main->shopInfoVO();
        for (std::size_t i = 0; shop && shop->shelf && i < shop->shelf->length(); ++i)
            if (const auto entry = shop->shelf->get(i).as<game::vo::exchange::ShopShelfItemVO>(); entry && entry->id == id)
                return true;
        return false;
    }
};

TEST_F(ShopTest, TheConsoleOpensTheShopAndAConfirmedPurchaseTakesTheEntryOff) {
    game::utils::DeveloperManager::install();
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.debug = true; });  // the developer console answers in a debug run
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(game::common::AppConfig::isApp()) << "the application build";

    ASSERT_TRUE(game::utils::DeveloperConsole::parseTextClickToDo(u"@@shop@@"));
    // The predicate is polled while the panel may not exist yet, so existence and the shelf sprite
    // are tested before the children are counted.
    ASSERT_TRUE(settle([&] { return ShopPanel::exists() && ShopPanel::existing()->shelfSp &&
                                    ShopPanel::existing()->shelfSp->numChildren() == 8; }));
    const auto panel = ShopPanel::existing();
    EXPECT_TRUE(panel->isShow());
    // Entry 1 has to be there beforehand, or the later wait for its absence would prove nothing.
    ASSERT_TRUE(holds(1));
    // Cells are named by position, from 0; the test relies on the first one showing the entry with
    // id 1.
    const auto first = rt::as<rt::DisplayObject>(panel->shelfSp->getChildByName(u"shelfItem0"));
    ASSERT_TRUE(first);
    auto& input = player();
    input.clickOn(namePath(*first) + u".btn");

    using game::module::PayPanel;
    // The buy button only brings up the pay panel; the purchase waits for its OK button.
    ASSERT_TRUE(settle([] { return PayPanel::exists() && PayPanel::existing()->isShow(); }));
    input.clickOn(namePath(*PayPanel::existing()->okBtn));
    // Model and display are awaited together: id 1 gone, and 8 - 1 = 7 cells left.
    ASSERT_TRUE(settle([&] { return !holds(1) && panel->shelfSp->numChildren() == 7; }));
    // Rules out a lost shelf, for which holds(1) would be false as well.
    EXPECT_EQ(shelfLength(), 7u);
    const auto actions = server.gameActions();
    // One purchase exactly, while the shelf may be fetched more than once.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "shop/purchase"), 1);
    EXPECT_GE(std::count(actions.begin(), actions.end(), "shop/get"), 1);
}

}  // namespace
