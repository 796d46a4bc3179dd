/*
 * Feeds JSON replies to the main model's auto-trade update and checks how they spread into the
 * harbours, ships, partners, auto-trade state and exchange info. The fixture makes harbour 7 the
 * current one, and the current harbour decides whose specialties the exchange takes. It also
 * records the name carried by each change event of the auto-trade state, so a test can check the
 * order of notifications as well as the stored values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelStaticSource.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"

using game::model::AutoTradeModelLocator;
using game::model::MainModelLocator;

namespace {

using testsupport::json;

class AutoTradeUpdateTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        auto harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbor->harbor_id = 7;
        main()->harbor(harbor);
        trade()->addEventListener(u"change", [this](rt::Event& e) {
            // The cast to a reference throws if the event is of another type, so a plain event
            // fails the test instead of being recorded without a name.
            changes.push_back(dynamic_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
        });
    }
    static rt::Ref<game::vo::main::MainVO> main() { return MainModelLocator::getInstance()->main; }
    static rt::Ref<game::vo::autotrade::AutoTradeVO> trade() { return AutoTradeModelLocator::getInstance()->autoTrade; }
    // "none" stands for no exchange or no list, and "[]" for a list without items, so an
    // expectation can tell the two apart.
    static std::string specialties() {
        auto exchange = main()->exchangeInfoVO();
        if (!exchange || !exchange->specialties) return "none";
        // A harbour's specialties are goods (by id); the reply's own list stays as sent.
        std::string text;
        // An item that is an object is printed by its id and any other item as itself: {"id":8}
        // gives "[8]", and a bare 0 would give "[0]".
        for (const rt::Value& item : exchange->specialties->items())
            text += (text.empty() ? "" : ",") +
                    rt::toString(item.isObject() ? rt::getProperty(item, u"id") : item).toUtf8();
        return "[" + text + "]";
    }
    std::vector<std::string> changes;
};

TEST_F(AutoTradeUpdateTest, AFullReplyUpdatesEveryModelAndTakesTheCurrentHarboursSpecialties) {
    // Harbour 7 comes twice, with 5,6 and then with 9, and the reply has a list of its own holding
    // 0. Only the first entry of harbour 7 may reach the exchange. The cargo space is sent as text
    // and must still arrive as the number 40.
    MainModelLocator::getInstance()->updataAutoTradeData(json(R"({
        "harbors":[{"harbor_id":3,"specialties":[{"id":1}]},{"harbor_id":7,"specialties":[{"id":5},{"id":6}]},
                   {"harbor_id":7,"specialties":[{"id":9}]}],
        "ships":[{"role_ship_id":"s1"}],"partners":[{"role_partner_id":"p1"},{"role_partner_id":"p2"}],
        "routes":[{"id":1}],"cargo_spaces":"40","cargo_total":90,"specialties":[0]})"), u"autotrade/get_data");
    auto harbors = rt::as<game::vo::harbor::HarborsVO>(main()->harborsVO());
    ASSERT_TRUE(harbors);
    // The repeated harbour 7 still counts: the length is that of the rows, not of the distinct
    // ids.
    EXPECT_EQ(harbors->harborHashMap->length(), 3);
    EXPECT_EQ(main()->ships()->length(), 1);
    EXPECT_EQ(game::model::PartnersModelLocator::getInstance()->partnersVO->partnersHashMap()->length(), 2);
    EXPECT_EQ(trade()->routes()->length(), 1);
    EXPECT_EQ(trade()->cargo_spaces, 40u);
    EXPECT_EQ(trade()->cargo_total, 90u);
    EXPECT_EQ(specialties(), "[5,6]") << "the first entry of the current harbour";
    auto discover = rt::as<game::vo::discover::DiscoverHarborsVO>(main()->discoverHarborsVO());
    ASSERT_TRUE(discover);
    EXPECT_EQ(discover->harbors->length(), 3u);
    // The routes are announced before the cargo, and the two cargo numbers share one event.
    EXPECT_EQ(changes, (std::vector<std::string>{"routes", "updataAutoTradeCargo"}));
}

TEST_F(AutoTradeUpdateTest, APartialReplyLeavesTheOtherModelsButResetsTheWindowAndTheExchange) {
    // A state other than 0 is set first, so that the reset by the reply can be seen.
    trade()->browswState(2);
    auto ships = main()->ships();
    MainModelLocator::getInstance()->updataAutoTradeData(json(R"({"harbors":[{"harbor_id":4}],"specialties":[{"id":8}]})"), u"autotrade/get_data");
    EXPECT_EQ(main()->ships(), ships);
    EXPECT_FALSE(trade()->routes());
    EXPECT_EQ(trade()->browswState(), 0u);
    EXPECT_EQ(specialties(), "[8]") << "no entry of the current harbour: the reply's own";

    changes.clear();
    // The same values are stored twice with the clock standing still, so neither an unchanged
    // value nor an unchanged time may suppress the second event.
    trade()->updataAutoTradeCargo(1, 2);
    trade()->updataAutoTradeCargo(1, 2);
    EXPECT_EQ(changes, (std::vector<std::string>{"updataAutoTradeCargo", "updataAutoTradeCargo"}))
        << "every store notifies, also within one millisecond";
}

TEST_F(AutoTradeUpdateTest, WithoutACurrentHarbourTheUpdateStillCompletes) {
    // Takes back the fixture's harbour. The entry of harbour 7 then matches nothing, and the
    // reply's own list is used: 1, not 5.
    main()->harbor(nullptr);
    MainModelLocator::getInstance()->updataAutoTradeData(
        json(R"({"harbors":[{"harbor_id":7,"specialties":[{"id":5}]}],"specialties":[{"id":1}]})"), u"autotrade/get_data");
    EXPECT_EQ(specialties(), "[1]");
    EXPECT_TRUE(main()->discoverHarborsVO());
}

}  // namespace
