// The popular goods tab: the view a showing picks and its request, the goods boxes' places and
// the activity's cap on what the box offers, the tokens and the purchase cool-down, the purchase
// request, and the carrier count-down toward 21:00.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/exchange/ExchangeAutoPurchaseEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/PopularsTab.h"
#include "game/module/exchange/TradeMath.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"

using game::module::exchange::PopularsTab;

namespace {

class PopularsTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([
          {"name": "goodsbox", "kind": "MovieClip", "bounds": [0, 0, 140, 56], "children": [
            {"name": "goodspriceout", "type": "TextField", "bounds": [72, 34, 68, 18]},
            {"name": "goodsTitle", "type": "TextField", "bounds": [55, 3, 85, 18]},
            {"name": "numtext", "type": "TextField", "bounds": [55, 19, 85, 16]}]},
          {"name": "ShipGoodsBox", "kind": "MovieClip", "bounds": [0, 0, 140, 56]}])");
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"1500307", "Ready"}, {"1500308", "Held in {0}"}, {"1500306", "No activity"}, {"1500339", "Next in {0}"}})
            setText(id, text);
        game::common::Constants::UIC_EXCHANGE() = rt::XML::parse(uR"(<Exchange><popularsTab>
            <text name="_getGoodsCd" property='{"x": 300, "y": 300}'/><text name="_tokenLeft" property='{"x": 300, "y": 320}'/>
            <text name="_tokenUp" property='{"x": 360, "y": 320}'/><text name="worningTxt" property='{"x": 20, "y": 180}'/>
            <text name="roleQuantity" property='{"x": 440, "y": 300}'/><text name="liaoningInfo" property='{"x": 20, "y": 200}'/>
            <button style="buyButton" name="_allPurchaseBtn" property='{"x": 430, "y": 330}'/>
            <button style="buyButton" name="clearToken" property='{"x": 0, "y": 380}'/>
            <harborGoods property='{"x": 20, "y": 62}'/><shipsGoods property='{"x": 320, "y": 62}'/>
            </popularsTab><PopulerRankItem><text name="rankText"/><text name="nameText" property='{"x": 60}'/>
            <text name="quantityText" property='{"x": 210}'/></PopulerRankItem></Exchange>)");
        auto res = testsupport::JsonResource::install();
        res->json[u"HarborsStaticData"] = testsupport::json(
            R"([{"harbor_id": 1, "title": "Lisbon", "region_id": 1}, {"harbor_id": 7, "title": "Havana", "region_id": 1}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        role()->harbor_id = 1;
        // The purchase view starts from the trade record (without one it clears its display).
        auto trade = rt::make<game::vo::main::CoolDownSimpleVO>();
        trade->tokens = 1;
        trade->token_total = 5;
        game::model::MainModelLocator::getInstance()->coolDown->exchange(trade);
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_EXCHANGE),
                      u"exchangeGetPopularsEvent", [this](rt::Event& e) { sent.push_back(e.type().toUtf8()); });
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_EXCHANGE),
                      u"exchangeAutoPurchaseEvent", [this](rt::Event& e) {
                          auto p = dynamic_cast<game::events::exchange::ExchangeAutoPurchaseEvent*>(&e);
                          sent.push_back("purchase " + std::to_string(p->harborId) + (p->isPurchasePopulay ? " popular" : ""));
                      });
        tab = rt::make<PopularsTab>();
    }
    void TearDown() override {
        listeners.clear();
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // The running activities, as JSON objects.
    static void games(const std::vector<std::string>& list) {
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& g : list) map->add(rt::Value(game::vo::main::WorldGameVO::getInstanceByObject(testsupport::json(g))));
        main()->worldGameHashMap(map);
    }
    static std::string popular(int harbour, int left = 100) {
        return R"({"id": 1, "category": "GAME_CATEGORY_POPULAR", "harbor_id": )" + std::to_string(harbour) +
               R"(, "left": )" + std::to_string(left) + R"(, "left_seconds": 600, "me": {"quantity": 12}, "ranks": []})";
    }
    static std::string carrier() {
        return R"({"id": 2, "category": "GAME_CATEGORY_CARRIER", "left": 5, "left_seconds": 600, "ranks": []})";
    }
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "<none>"; }
    rt::Ref<PopularsTab> tab;
    std::vector<std::string> sent;
    rt::Connections listeners;
};

TEST_F(PopularsTabTest, AShowingPicksItsViewAndItsRequest) {
    struct Case {
        const char* name;
        std::vector<std::string> running;
        std::vector<std::string> requests;
        std::uint32_t linkHarbour;
        bool warning, purchase, countDown;
    };
    const Case cases[] = {
        {"purchase: the activity is here", {popular(1)}, {"exchangeGetPopularsEvent"}, 0, false, true, false},
        {"elsewhere: the link sails there", {popular(7)}, {}, 7, true, false, false},
        {"no activity: the calendar link", {}, {}, 0, true, false, false},
        {"carrier only", {carrier()}, {}, 0, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        games(c.running);
        sent.clear();
        tab->startup();
        EXPECT_EQ(sent, c.requests);
        EXPECT_EQ(tab->harborId(), c.linkHarbour);
        EXPECT_EQ(tab->worningTxt->visible(), c.warning);
        EXPECT_EQ(tab->_allPurchaseBtn->visible(), c.purchase);
        EXPECT_EQ(tab->liaoningInfo->visible(), c.countDown);
        if (c.linkHarbour == 7) EXPECT_EQ(text(tab->worningTxt), "Held in Havana");
        tab->reset();
    }
}

TEST_F(PopularsTabTest, GoodsBoxesAndTheActivitysCap) {
    games({popular(1, 40)});
    tab->startup();
    main()->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(testsupport::json(
        R"({"cargo_spaces": 100, "profit_multiply": 0, "cargoes": [], "specialties": [
            {"id": 101, "name": "a", "price": 10, "quantity": 0, "max_quantity": 20},
            {"id": 102, "name": "b", "price": 10, "quantity": 0, "max_quantity": 20},
            {"id": 103, "name": "c", "price": 10, "quantity": 0, "max_quantity": 500}]})")));
    const auto& boxes = tab->goodsBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(std::vector<double>({boxes[0]->x(), boxes[0]->y(), boxes[1]->x(), boxes[1]->y(), boxes[2]->x(), boxes[2]->y()}),
              std::vector<double>({0, 0, 145, 0, 0, 60}));
    // The activity has 40 left: the last box offers 40.
    EXPECT_EQ(game::module::exchange::TradeMath::offered(*boxes[2]->getData()), 40);
}

TEST_F(PopularsTabTest, TokensAndThePurchaseCoolDown) {
    struct Case {
        const char* name;
        std::uint32_t tokens, total;
        std::int32_t left, bound;
        const char* tokenText;
        const char* up;  // "" when hidden
        const char* cd;
    };
    const Case cases[] = {
        {"tokens below the total", 3, 5, 0, 0, "3/5", "", "Ready"},
        {"tokens above the total", 7, 5, 0, 0, "5/5", "( + 2 )", "Ready"},
        {"a running cool-down", 3, 5, 90, 1800, "3/5", "", "00:01:30"},
    };
    games({popular(1)});
    tab->startup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->tokens = c.tokens;
        record->token_total = c.total;
        record->left_time = c.left;
        record->bound_time = static_cast<std::uint32_t>(c.bound);
        game::model::MainModelLocator::getInstance()->coolDown->popular(record);
        EXPECT_EQ(text(tab->_tokenLeft), c.tokenText);
        EXPECT_EQ(tab->_tokenUp->visible() ? text(tab->_tokenUp) : "", c.up);
        EXPECT_NE(text(tab->_getGoodsCd).find(c.left ? "1:30" : c.cd), std::string::npos) << text(tab->_getGoodsCd);
    }
    // The cool-down counts down each second.
    advance(1000);
    EXPECT_EQ(tab->getPopularTime(), 89);
    tab = nullptr;
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"popularCDLeft"));
}

TEST_F(PopularsTabTest, ThePurchaseGoesThroughTheTokensAndTheCargo) {
    games({popular(1)});
    tab->startup();
    main()->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(testsupport::json(
        R"({"cargo_spaces": 100, "profit_multiply": 0, "cargoes": [{"id": 9, "name": "z", "amount": 10, "price": 1, "cost": 1}],
            "specialties": []})")));
    auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
    record->tokens = 3;
    record->token_total = 5;
    game::model::MainModelLocator::getInstance()->coolDown->popular(record);
    sent.clear();
    tab->_allPurchaseBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(sent, (std::vector<std::string>{"purchase 1 popular"}));
}

TEST_F(PopularsTabTest, AFinishedActivityTurnsThePurchaseViewIntoTheNoActivityView) {
    games({popular(1)});
    tab->startup();
    ASSERT_TRUE(tab->_allPurchaseBtn->visible());
    // What the purchase command does on "ERROR_POPULAR_FINISH".
    game::utils::SystemManager::getInstance()->closeWorldGameByCategory(u"GAME_CATEGORY_POPULAR");
    EXPECT_TRUE(tab->worningTxt->visible());
    EXPECT_EQ(text(tab->worningTxt), "No activity");
    EXPECT_FALSE(tab->_allPurchaseBtn->visible());
    EXPECT_EQ(tab->harborId(), 0u);
}

TEST_F(PopularsTabTest, TheCarrierCountDownToNine) {
    struct Case {
        int h, m, s;
        const char* text;
    };
    const Case cases[] = {
        {20, 54, 53, "0:05:07"}, {20, 59, 59, "0:00:01"}, {21, 0, 0, "24:00:00"}, {0, 0, 0, "21:00:00"}, {23, 30, 15, "21:29:45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopularsTab::carrierCountDown(c.h, c.m, c.s).toUtf8(), c.text) << c.h << ":" << c.m << ":" << c.s;
}

}  // namespace
