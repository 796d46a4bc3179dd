// The trade information tab: harbours sorted by their price of the selected cargo goods, matched
// by goods id (a harbour that does not quote it last), nine cargo cells at most, no request and
// a message when nothing is carried, and the goods tip's category.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/ExchangeInformationTab.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeInformationSimpleVO.h"
#include "game/vo/exchange/ExchangeInformationVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Connections.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"

using game::module::exchange::ExchangeInformationTab;
using game::vo::exchange::ExchangeInformationSimpleVO;

namespace {

// Runs the trade information tab on a small layout and three harbours, with the main model as its
// only source of data. The helpers write JSON for the carried goods and for the harbours' quotes,
// turn it into value objects and set them on the model, and the tab answers by redrawing. The
// tests then read the harbour order from the list's data, count the cargo cells and the requests
// posted on the exchange channel, and look at the text of the goods tip. The tab is started before
// harbour quotes arrive.
class ExchangeInformationTabTest : public BuyPanelFixture {
protected:
    // The layout and the static harbours come first and the tab last, because the tab is built on
    // them; the request counter is attached before the tab exists, so that a request made during
    // its creation would be counted too.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([{"name": "Bg", "kind": "MovieClip", "bounds": [0, 0, 560, 30]},
            {"name": "skin.bg.Bg50X50", "kind": "MovieClip", "bounds": [0, 0, 50, 50]}])");
        game::common::Constants::UIC_EXCHANGE() = rt::XML::parse(uR"(<Exchange><exchangeInformationTab scrollHeight="260">
            <shipList property='{"x": 50, "y": 46}'/><backTo property='{"x": 20, "y": 392}'/>
            <harborList property='{"x": 20, "y": 110}' lineHeight="30"/></exchangeInformationTab>
            <harborsCargoes><displayObject view="Bg" name="listbg1"/><displayObject view="Bg" name="listbg2"/>
              <text name="harborName" property='{"x": 10, "y": 6}'/><priceText property='{"x": 120, "y": 6}'/></harborsCargoes>
            <shipCargoes><displayObject view="skin.bg.Bg50X50" name="goodImg"/><text name="cargoeName" property='{"x": 56}'/>
              <text name="cargoeOut" property='{"x": 56, "y": 28}'/></shipCargoes></Exchange>)");
        auto res = testsupport::JsonResource::install();
        std::string harbours = "[";
        // Gives harbours 3, 5 and 8 the titles H3, H5 and H8; the comma goes before each entry but
        // the first. Harbour 9, used in one of the sorting cases, is deliberately or not absent
        // from this table and must still be listed.
        for (int id : {3, 5, 8}) harbours += std::string(id == 3 ? "" : ",") + R"({"harbor_id": )" + std::to_string(id) +
                                             R"(, "title": "H)" + std::to_string(id) + R"(", "region_id": 1})";
        res->json[u"HarborsStaticData"] = testsupport::json(harbours + "]");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_EXCHANGE),
                      u"exchangeInformationEvent", [this](rt::Event&) { ++requests; });
        tab = rt::make<ExchangeInformationTab>();
    }
    // The listener captures the fixture and is removed first; the tab is let go next, while the
    // stage and the models of the base fixture still exist.
    void TearDown() override {
        listeners.clear();
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // One goods line, used both for the hold and for a harbour's quotes. Name and title follow
    // from the id, as in g101 and G101, while cost 100 and amount 5 are fixed, so a case varies
    // nothing but the price and the category.
    static std::string line(int id, int price, const char* category = "Food") {
        return R"({"id": )" + std::to_string(id) + R"(, "name": "g)" + std::to_string(id) + R"(", "title": "G)" +
               std::to_string(id) + R"(", "category": ")" + category + R"(", "price": )" + std::to_string(price) +
               R"(, "cost": 100, "amount": 5})";
    }
    // Puts the given goods into the hold, in this order, at the same price of 100. The order
    // matters: it decides which goods a selected index means. An empty list gives an empty cargo
    // array, not a missing one.
    static void carried(const std::vector<int>& ids, const char* category = "Food") {
        std::string lines;
        for (int id : ids) lines += (lines.empty() ? "" : ",") + line(id, 100, category);
        main()->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(testsupport::json(
            R"({"cargo_spaces": 100, "profit_multiply": 0, "cargoes": [)" + lines + "]}")));
    }
    // harbours: id -> its cargo lines as JSON.
    static void information(const std::vector<std::pair<int, std::string>>& harbours) {
        // Harbours are joined in the order given, and a harbour whose line string is empty gets an
        // empty cargo array. Setting the result on the main model is what makes the tab sort
        // again.
        std::string list;
        for (const auto& [id, lines] : harbours)
            list += (list.empty() ? "" : ",") + std::string(R"({"harbor_id": )") + std::to_string(id) +
                    R"(, "cargoes": [)" + lines + "]}";
        main()->exchangeInformationVO(game::vo::exchange::ExchangeInformationVO::getInstanceByObject(
            testsupport::json(R"({"harbors": [)" + list + "]}")));
    }
    std::vector<std::uint32_t> order() const {
        std::vector<std::uint32_t> out;
        // A harbour list that was not made, is not on the tab or has no data reads as an empty
        // order, so an expected empty order means that no list is shown.
        if (!tab->_hirborList || !tab->_hirborList->parent() || !tab->_hirborList->data()) return out;
        const auto arr = tab->_hirborList->data()->arr();
        // The ids are taken from the list's data and not from its cells, so harbours scrolled out
        // of sight count as well.
        for (std::size_t i = 0; i < arr->length(); ++i) out.push_back(arr->get(i).as<ExchangeInformationSimpleVO>()->harbor_id);
        return out;
    }
    rt::Ref<ExchangeInformationTab> tab;
    rt::Connections listeners;
    int requests = 0;
};

TEST_F(ExchangeInformationTabTest, HarboursSortByTheirPriceOfTheSelectedGoods) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> harbours;
        int selected;
        std::vector<std::uint32_t> order;
    };
    // With goods 101 selected the prices are 120, 150 and 120, so harbour 5 leads and the tie goes
    // to 8 before 3. Goods 102 gives 10, 30 and 20, again 5, 8, 3. In the third case harbour 3
    // quotes 101 second, at 200: going by position would compare 90 with 150 and turn the order
    // round. Harbour 9 quotes only 102, and its 500 must not lift it. One harbour with no goods at
    // all removes the whole list.
    const Case cases[] = {
        {"highest first, equal prices the higher harbour first",
         {{3, line(101, 120) + "," + line(102, 10)}, {5, line(101, 150) + "," + line(102, 30)},
          {8, line(101, 120) + "," + line(102, 20)}},
         0, {5, 8, 3}},
        {"by the second goods", {{3, line(101, 120) + "," + line(102, 10)}, {5, line(101, 150) + "," + line(102, 30)},
          {8, line(101, 120) + "," + line(102, 20)}},
         1, {5, 8, 3}},
        {"matched by id, not by position", {{3, line(102, 90) + "," + line(101, 200)}, {5, line(101, 150) + "," + line(102, 30)}},
         0, {3, 5}},
        {"a harbour that does not quote it sorts last", {{9, line(102, 500)}, {3, line(101, 120)}, {5, line(101, 150)}},
         0, {5, 3, 9}},
        {"a harbour without goods: no list", {{3, line(101, 120)}, {5, ""}}, 0, {}},
    };
    // Index 0 of the cargo list is goods 101 and index 1 goods 102; the cases rely on this when
    // they name a selected index.
    carried({101, 102});
    tab->startup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        information(c.harbours);
        if (c.selected != 0) tab->_shipList->setSelectedIndex(c.selected);
        EXPECT_EQ(order(), c.order);
        // The selection outlives a case, and the next one sets it only when it is not 0, so
        // without this step it would sort by goods 102.
        tab->_shipList->setSelectedIndex(0);
    }
}

TEST_F(ExchangeInformationTabTest, TheCargoCellsAndTheRequest) {
    std::vector<int> twelve;
    // Goods 101 to 112, more than the cells the tab shows, so the limit is reached.
    for (int i = 0; i < 12; ++i) twelve.push_back(101 + i);
    carried(twelve);
    tab->startup();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(tab->_shipList->numChildren(), ExchangeInformationTab::SHIP_CELLS);

    // Nothing carried: a message and no request; the cells stay.
    const auto& r = game::net::ResultManager::getInstance();
    // A message may be on show at once or wait behind another, so both are added up; the sum grows
    // by one either way.
    const auto before = r->waiting() + (r->isDoing() ? 1 : 0);
    // The tab is already started when the hold becomes empty, so this is a change arriving from
    // the model: the request count stays at the 1 made by startup.
    carried({});
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(r->waiting() + (r->isDoing() ? 1 : 0), before + 1);
    EXPECT_EQ(tab->_shipList->numChildren(), ExchangeInformationTab::SHIP_CELLS);
}

// An empty category must reach the tip as empty text; the check looks for the word "null", which a
// missing value turned into text would leave there.
TEST_F(ExchangeInformationTabTest, AnEmptyCategoryShowsEmptyInTheTip) {
    defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]}])");
    setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><ExchangeTipPanel>
        <text name="titleText" property='{"x": 64, "y": 8}'/><text name="categoryText" property='{"x": 64, "y": 30}'/>
        </ExchangeTipPanel></GameUI>)");
    carried({101}, "");
    tab->startup();
    // The cast gives null for any other kind of child, and the assertion stops the test before a
    // null cell is sent in the event.
    auto cell = rt::as<game::components::velmarComponents::abstract::ItemRendererBase>(tab->_shipList->getChildAt(0));
    ASSERT_TRUE(cell);
    // The roll-over is sent to the list with the cell as its data, which opens the goods tip
    // without moving a mouse.
    tab->_shipList->dispatchEvent(rt::make<game::components::velmarComponents::events::ListEvent>(
        game::components::velmarComponents::events::ListEvent::ITEM_ROLL_OVER, rt::Value(cell)));
    const auto& tip = game::module::exchange::exchange::ExchangeTipPanel::getInstance();
    ASSERT_TRUE(tip->categoryText);
    EXPECT_EQ(tip->categoryText->text().indexOf(u"null"), -1) << tip->categoryText->text().toUtf8();
}

}  // namespace
