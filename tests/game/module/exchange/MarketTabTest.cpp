// The market trends tab: rows grouped by goods (category) in first-seen order, rows 53 apart,
// each list on its own, and a trends request on every showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/MarketItem.h"
#include "game/module/exchange/MarketTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Connections.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "game/common/StaticData.h"

using game::module::exchange::MarketItem;
using game::module::exchange::MarketTab;

namespace {

// Builds a MarketTab against a small layout and static data, feeds market JSON through the shared
// model and compares the drawn rows as short strings. Data goes one way: markets() parses the JSON
// into a value object and sets it on the main model, the tab redraws from there, and rowsOf()
// turns a row list into text. A listener on the MAIN channel counts the trends requests. The
// shared model keeps the markets when the tab is reset, which the second test relies on.
class MarketTabTest : public BuyPanelFixture {
protected:
    // The tab is made last, so the layout, the static data and the request listener are all in
    // place before its constructor runs.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([{"name": "Bg", "kind": "MovieClip", "bounds": [0, 0, 600, 52]}])");
        game::common::Constants::UIC_EXCHANGE() = rt::XML::parse(uR"(<Exchange><exchangeMarteTab>
            <uplist property='{"x": 20, "y": 50}'/><downlist property='{"x": 20, "y": 230}'/>
            <upConfig scrollHeight="160" lineHeight="53"/><downConfig scrollHeight="150" lineHeight="53"/>
            </exchangeMarteTab>
            <exchangeMarteItem><displayObject view="Bg" name="upBg"/><displayObject view="Bg" name="downBg"/>
              <nameTxt property='{"y": 6}'/><demandsTxt1 property='{"y": 26}'/><demandsTxt2 property='{"y": 26}'/></exchangeMarteItem>
            </Exchange>)");
        auto res = testsupport::JsonResource::install();
        res->json[u"HarborsStaticData"] = testsupport::json(R"([{"harbor_id": 1, "title": "Lisbon", "region_id": 1},
            {"harbor_id": 2, "title": "Seville", "region_id": 1}, {"harbor_id": 3, "title": "London", "region_id": 2},
            {"harbor_id": 4, "title": "Porto", "region_id": 1}])");
        res->json[u"CommoditiesStaticData"] = testsupport::json(R"([{"id": 7, "name": "wine", "title": "Port wine"}])");
        res->json[u"CategoryStaticData"] = testsupport::json(R"([{"id": 1, "title": "Food", "name": "food"}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN),
                      u"exchangeGetMarketEvent", [this](rt::Event&) { ++requests; });
        tab = rt::make<MarketTab>();
    }
    // The listener's callback captures this fixture, so it is removed first. The tab is let go
    // before the base fixture takes down what it was built on.
    void TearDown() override {
        listeners.clear();
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    static void markets(const std::string& json) {
        game::model::MainModelLocator::getInstance()->main->exchangeMarkets(
            game::vo::exchange::MarketMainVO::getInstanceByObject(testsupport::json(json)));
    }
    // Each row as "key:harbour count@y".
    static std::string rowsOf(const std::vector<rt::Ref<MarketItem>>& rows, const char16_t* key) {
        // Rows are joined by single spaces and an empty list gives an empty string. Two rows with
        // ids 7 and 3 at y 0 and 53 read "7@0 3@53".
        std::string out;
        for (const auto& r : rows)
            out += (out.empty() ? "" : " ") + std::to_string(rt::toUint32(rt::getProperty(r->getData(), key))) + "@" +
                   std::to_string(static_cast<int>(r->y()));
        return out;
    }
    rt::Ref<MarketTab> tab;
    rt::Connections listeners;
    int requests = 0;
};

TEST_F(MarketTabTest, RowsGroupByGoodsInFirstSeenOrder) {
    struct Case {
        const char* name;
        const char* json;
        const char* soared;
        const char* slumped;
    };
    // In the second case the third record has goods 7 again, so it joins the first row, and goods
    // 3 stays second at 1 * 53 = 53. Three separate categories end at 2 * 53 = 106.
    const Case cases[] = {
        {"one goods at three harbours is one row",
         R"({"soareds": [{"id": 7, "harbor_id": 1}, {"id": 7, "harbor_id": 2}, {"id": 7, "harbor_id": 3}], "slumps": []})",
         "7@0", ""},
        {"first-seen order",
         R"({"soareds": [{"id": 7, "harbor_id": 1}, {"id": 3, "harbor_id": 2}, {"id": 7, "harbor_id": 4}], "slumps": []})",
         "7@0 3@53", ""},
        {"goods 5 and category 5 are unrelated",
         R"({"soareds": [{"id": 5, "harbor_id": 1}], "slumps": [{"category_id": 5, "harbor_id": 1}, {"category_id": 2, "harbor_id": 3}, {"category_id": 5, "harbor_id": 2}]})",
         "5@0", "5@0 2@53"},
        {"empty soareds, slumps drawn",
         R"({"soareds": [], "slumps": [{"category_id": 1, "harbor_id": 1}, {"category_id": 2, "harbor_id": 1}, {"category_id": 3, "harbor_id": 1}]})",
         "", "1@0 2@53 3@106"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One tab serves all the cases, so each call must replace the rows of the case before. The
        // last case would show a leftover "5@0" if an empty list did not clear the soared rows.
        markets(c.json);  // redrawn while hidden too
        EXPECT_EQ(rowsOf(tab->soaredRows(), u"id"), c.soared);
        EXPECT_EQ(rowsOf(tab->slumpRows(), u"category_id"), c.slumped);
    }
}

TEST_F(MarketTabTest, EveryShowingAsksForTheTrendsAndDrawsWhatIsHeld) {
    markets(R"({"soareds": [{"id": 7, "harbor_id": 1}], "slumps": []})");
    // The reset drops the drawn rows but not the markets held by the model, so the startup below
    // can draw one row again without a new answer.
    tab->reset();
    EXPECT_TRUE(tab->soaredRows().empty());
    tab->startup();
    // The listener was there before the tab was made, so a count of exactly 1 also shows that
    // construction, the model update and the reset sent nothing.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(tab->soaredRows().size(), 1u);
    tab->reset();
    tab->startup();
    EXPECT_EQ(requests, 2);
}

}  // namespace
