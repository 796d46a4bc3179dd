// The spirit card divination end to end: the bundled client in the main city opens the fleet
// window, its spirit tab and the divination board from the tab's button; the board's own button
// spends the one token, the shuffle deals, a click on the third place takes a card, and after the
// movies the card is in the board's list with its spirit in the result figures; only then does
// the main model's role carry the reply's spirit. The next divination asks for gold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/fleet/spirit/SpiritCardItem.h"
#include "game/module/fleet/spirit/SpiritResult.h"
#include "game/module/fleet/spirit/SpiritTab.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "rt/Http.h"
#include "rt/SimpleButton.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/Json.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "game/utils/ImgUrlUtil.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace {

using game::module::fleet::spirit::DivinationPanel;
using testsupport::LocalServer;
using testsupport::findIn;
using testsupport::namePath;

class DivinationTest : public BundledClientFixture {};

TEST_F(DivinationTest, ATokenDivinationTakesTheThirdCardAndAppliesTheRoleAfterTheMovies) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openFleetTab(server, u"spiritTab"));
    const auto fleet = game::module::fleet::Fleet::existing();
    const auto tab = fleet->spiritTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && rt::Http::activeTransfers() == 0; }));
    ASSERT_TRUE(tab->divinationBtn);
    input.clickOn(namePath(*tab->divinationBtn));

    ASSERT_TRUE(settle([&] {
        const auto b = DivinationPanel::instance();
        return b && b->stage() && count(server, "spirit/divineinfo") == 1u && rt::Http::activeTransfers() == 0 &&
               b->cardList()->numChildren() == 5;
    })) << "the deck view";
    const auto board = DivinationPanel::instance();
    EXPECT_EQ(board->spiritTimeText->text(), u"1/3") << "one token";
    ASSERT_TRUE(board->divinationBtn->visible());
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const std::uint32_t spiritBefore = main->role()->spirit;

    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    input.clickOn(namePath(*board->divinationBtn));
    ASSERT_TRUE(settle([&] { return count(server, "spirit/start_divine") == 1u && rt::Http::activeTransfers() == 0; }));
    ASSERT_TRUE(settle([&] { return board->card3 && board->card3->visible(); })) << "dealt after the shuffle";
    input.clickOn(namePath(*board->card3));
    ASSERT_TRUE(settle([&] { return count(server, "spirit/take_card") == 1u && rt::Http::activeTransfers() == 0; }));
    ASSERT_TRUE(settle([&] { return board->getChildByName(u"flyCard") != nullptr; })) << "the card flies";
    EXPECT_EQ(main->role()->spirit, spiritBefore) << "the role waits for the movies";
    ASSERT_TRUE(settle([&] { return board->list()->numChildren() == 1; }));
    auto cell = rt::as<game::module::fleet::spirit::SpiritCardItem>(board->list()->getChildAt(0));
    ASSERT_TRUE(cell && cell->vo);
    EXPECT_EQ(cell->vo->name, u"CARD_003");
    const auto result = board->spiritResult()->spiritResult2;
    ASSERT_TRUE(result->visible() && result->cardText);
    EXPECT_EQ(result->cardText->text(), rt::numberToString(cell->vo->spirit));
    EXPECT_EQ(main->role()->spirit, spiritBefore + 30u) << "the take reply's role, applied with the result";

    // No token left now: the next divination goes through the purchase of the cool-down manager.
    ASSERT_TRUE(board->divinationBtn->visible());
    input.clickOn(namePath(*board->divinationBtn));
    ASSERT_TRUE(settle([&] { return game::module::gameUI::BuyTokenPanel::exists() && game::module::gameUI::BuyTokenPanel::existing()->stage(); }))
        << "the token purchase";
    EXPECT_EQ(count(server, "spirit/start_divine"), 1u);
}

TEST_F(DivinationTest, EveryBundledCardHasItsPicture) {
    const auto table = testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "static/spirit.json")).as<rt::DynObject>();
    ASSERT_TRUE(table);
    const auto cards = table->get(u"cards").as<rt::Array>();
    ASSERT_TRUE(cards && cards->length() > 0);
    for (std::size_t i = 0; i < cards->length(); ++i) {
        const auto name = rt::toString(cards->get(i).as<rt::DynObject>()->get(u"name"));
        SCOPED_TRACE(name.toUtf8());
        EXPECT_TRUE(std::filesystem::exists(testsupport::bundledContent() / game::utils::ImgUrlUtil::getCardImg(name).toUtf8()));
    }
}

}  // namespace
