// The discovery widget's token button under the auto-buy setting, against the loopback game
// server: the purchase goes out at once and the bundled reply's cool-down and role reach the
// widget and the model; a refused purchase changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/components/TextLink.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/cdList/DiscoverCD.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/JSON.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/GameServerFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

using game::module::gameUI::cdList::DiscoverCD;

namespace {

// Buys a token through the discovery widget against a loopback server and checks what the reply
// changes. SetUp wires the client, fills role, record and texts, makes the widget and turns
// auto-buy on, so that buy() sends the request straight away. Each test must set the server's
// reply before it clicks, then wait for the recorded "reply" before it looks at widget and model.
class TokenPurchaseTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        // Only the two parts the test touches are laid out.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            u"<GameUI><cdList><discover><button name=\"clearToken\"/><cdText/></discover></cdList></GameUI>");
        language["200418"] = "Discovery";
        language["200400"] = ": ";
        language["200419"] = " ready";
        auto role = rt::make<game::vo::main::RoleVO>();
        // Enough for the price of 20 in the record below; a bought token leaves 480.
        role->gold = 500;
        main()->role(role);
        game::vo::main::CoolDownVO::upDataInstanceByObject(
            rt::JSON::parse(u"{\"discover\": {\"tokens\": 0, \"token_total\": 3, \"token_price\": 20}}"),
            game::model::MainModelLocator::getInstance()->coolDown);
        widget = rt::make<DiscoverCD>();
        // Without this the click would open the purchase dialog and send nothing.
        game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(u"discover", u"token", true);
    }
    void TearDown() override {
        // The widget goes first, while the fixture it was wired to still stands.
        widget = nullptr;
        GameServerFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    void buy() { widget->clearToken->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    rt::Ref<DiscoverCD> widget;
};

TEST_F(TokenPurchaseTest, ATokenBoughtAtOnceReachesTheWidgetAndTheRole) {
    ASSERT_TRUE(widget->clearToken);
    replyTo("role/purchase_token", testsupport::HttpReply::json(testsupport::readFileBytes(
                                       testsupport::bundledContent() / "server/replies/role/purchase_token.json")));
    buy();
    ASSERT_TRUE(waitForCalls("reply"));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/role/purchase_token");
    EXPECT_EQ(sentParameters(), R"({"n":1,"cd_name":"discover"})");
    // The two spaces are right: one follows the counts in the line, the other begins the ready
    // text.
    EXPECT_EQ(widget->cdText->text().toUtf8(), "<a href='event:#'>Discovery 1/3  ready</a>");
    // With 1 of 3 tokens there is something to use, so the purchase button goes.
    EXPECT_FALSE(widget->clearToken->visible());
    EXPECT_EQ(main()->role()->gold, 480);
}

TEST_F(TokenPurchaseTest, ARefusedPurchaseChangesNothing) {
    for (const char* type : {"ERROR_GOLD_NOT_ENOUGH", "ERROR_NO_PURCHASES_LEFT"}) {
        replyTo("role/purchase_token", testsupport::GameReply().error(type, "role/purchase_token"));
        buy();
        ASSERT_TRUE(waitForCalls("reply"));
        // Forgets this round's reply, or the wait in the next round would be met by it at once.
        clearCalls();
        EXPECT_EQ(main()->role()->gold, 500) << type;
        EXPECT_EQ(game::model::MainModelLocator::getInstance()->coolDown->discover()->tokens, 0u) << type;
    }
}

}  // namespace
