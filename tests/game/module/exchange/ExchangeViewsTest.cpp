// The exchange's views on stub skins: the goods boxes (count, price, the locked look, the popular
// marks, the information buttons of the application build), the exchange tip's texts and colours
// in its trade and market views, and the list rows (prices and their colours, backgrounds, the
// harbour link, the market entries' places, the ranking row).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/exchange/HarborGoodsListItem.h"
#include "game/module/exchange/MarketItem.h"
#include "game/module/exchange/NewSeaExchangeRolePanel.h"
#include "game/module/exchange/PopulerRankItem.h"
#include "game/module/exchange/ShipGoodListItem.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/module/exchange/exchange/GoodsBoxSimple.h"
#include "game/module/exchange/exchange/ShipGoodsBox.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeInformationSimpleVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/SlumpsItemVO.h"
#include "game/vo/exchange/SoaredsItemVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameRankVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"
#include "support/LoadedPictures.h"

using namespace game::module::exchange;
using namespace game::module::exchange::exchange;
using game::vo::exchange::CargolItemVO;
using game::vo::exchange::ExchangeInfoVO;
using game::vo::exchange::SpecialItemVO;

// Feeds the exchange's views with values built from JSON or filled by hand, then reads back their
// texts, colours, visibility, filters and picture addresses. The fixture first defines the skins,
// layouts, texts and static data the views are built from, then sets a current harbour. The views
// also look at shared state behind the value they are given: the main model's harbour, popular
// goods and market lists, and the one ExchangeTipPanel. Tests therefore put that state in place
// before the setData or click that depends on it. Pointer input and advanced time drive the links,
// buttons and the delayed tip.
static_assert(ClosedSingleton<ExchangeTipPanel>);
static_assert(ClosedSingleton<NewSeaExchangeRolePanel>);

namespace {

// Joins the names from just below the stage down to the object with dots, so an entry "b" inside
// "a" gives "a.b". The walk ends at the stage or at an object without a parent. The input driver
// is handed such a path for moves and presses.
rt::String namePath(const rt::DisplayObject& d) {
    std::string path;
    for (const rt::DisplayObject* o = &d; o && o != rt::Stage::getInstance().get(); o = o->parent().get())
        path = o->name().toUtf8() + (path.empty() ? "" : "." + path);
    return rt::String::fromUtf8(path);
}

// Shared setup and builders for the tests below. The stub skins and layouts must exist before a
// view is constructed, because the views take their children from them by name.
class ExchangeViewsTest : public UiFixture {
protected:
    // The web build is the default here; a test for the application build switches over before it
    // creates its boxes, since the information button depends on the build.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        setStageSize(1000, 600);
        // The child names and positions matter to the expectations: in goodsbox the price field
        // starts at x 72, right of the icon at 55, so a locked box that hides the icon and moves
        // the price to 55 can be told from the untouched skin.
        defineSymbols(R"([
          {"name": "goodsbox", "kind": "MovieClip", "bounds": [0, 0, 140, 56], "children": [
            {"name": "icon", "type": "MovieClip", "bounds": [55, 36, 16, 16]},
            {"name": "goodspriceout", "type": "TextField", "bounds": [72, 34, 68, 18]},
            {"name": "goodsTitle", "type": "TextField", "bounds": [55, 3, 85, 18]},
            {"name": "numtext", "type": "TextField", "bounds": [55, 19, 85, 16]}]},
          {"name": "ShipGoodsBox", "kind": "MovieClip", "bounds": [0, 0, 140, 56], "children": [
            {"name": "goodspriceout", "type": "TextField", "bounds": [72, 34, 68, 18]},
            {"name": "goodsTitle", "type": "TextField", "bounds": [55, 3, 85, 18]},
            {"name": "numtext", "type": "TextField", "bounds": [55, 19, 85, 16]}]},
          {"name": "goodsbox2", "kind": "MovieClip", "bounds": [0, 0, 56, 56]},
          {"name": "mainUI.result.HelpIcon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
          {"name": "exchange.HotsIcon", "kind": "MovieClip", "bounds": [0, 0, 24, 24]},
          {"name": "gameUI.button.increaseBtn", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
          {"name": "CloseSkin", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]},
          {"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]},
          {"name": "Line", "kind": "MovieClip", "bounds": [0, 0, 190, 2]},
          {"name": "Bg", "kind": "MovieClip", "bounds": [0, 0, 500, 30]}])");
        setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
        setStyle("appSingleWindow", R"({"closeBtn": {"view": "CloseSkin"}})");
        // Short texts with bare placeholders make the expected strings show which text was chosen
        // and which arguments went in, in which order: "Price {0} tax {1} rate {2}" with 80, 6 and
        // 5 reads "Price 80 tax 6 rate 5".
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"1500227", "Scale {0}"}, {"1500113", "Cost {0}"}, {"1500114", "Sells {0}"},
                 {"1500137", "Sells {0} tax {1} rate {2}"}, {"1500115", "Profit {0}"}, {"1500122", "UP {0}"},
                 {"1500123", "FLAT {0}"}, {"1500136", "Price {0} tax {1} rate {2}"}, {"1500228", "Total {0}"}})
            setText(id, text);
        // salePriceText stands at y 80 and introductionText at y 144. The two must differ, because
        // the tests recognise the market view by the introduction having moved up to the sale
        // price's line.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><ExchangeTipPanel>
            <displayObject view="Line" name="tipLine"/>
            <text name="titleText" property='{"x": 64, "y": 8}'/><text name="categoryText" property='{"x": 64, "y": 30}'/>
            <text name="costText" property='{"x": 10, "y": 60}'/><text name="salePriceText" property='{"x": 10, "y": 80}'/>
            <text name="profitText" property='{"x": 10, "y": 100}'/><text name="trendTex" property='{"x": 10, "y": 120}'/>
            <text name="introductionText" property='{"x": 10, "y": 144}'/>
            <iconImg property='{"x": 8, "y": 8}'/></ExchangeTipPanel></GameUI>)");
        // Elements that the rows place themselves, such as priceText, get a y but no x here, so
        // the x values checked later come from the row code and not from the layout.
        game::common::Constants::UIC_EXCHANGE() = rt::XML::parse(uR"(<Exchange>
            <harborsCargoes><displayObject view="Bg" name="listbg1"/><displayObject view="Bg" name="listbg2"/>
              <text name="harborName" property='{"x": 10, "y": 6}'/><priceText property='{"y": 6}'/></harborsCargoes>
            <shipCargoes><text name="cargoeName" property='{"x": 56}'/><text name="cargoeOut" property='{"x": 56, "y": 28}'/></shipCargoes>
            <exchangeMarteItem><displayObject view="Bg" name="upBg"/><displayObject view="Bg" name="downBg"/>
              <nameTxt property='{"y": 6}'/><demandsTxt1 property='{"y": 24}'/><demandsTxt2 property='{"y": 24}'/></exchangeMarteItem>
            <PopulerRankItem><text name="rankText"/><text name="nameText" property='{"x": 60}'/>
              <text name="quantityText" property='{"x": 210}'/></PopulerRankItem></Exchange>)");
        auto res = testsupport::JsonResource::install();
        // Harbours 1, 2 and 7 give the names expected in the rows. Harbour 99, used further down,
        // is deliberately absent from this list.
        res->json[u"HarborsStaticData"] = testsupport::json(R"([{"harbor_id": 1, "title": "Lisbon", "region_id": 1},
            {"harbor_id": 2, "title": "Seville", "region_id": 1}, {"harbor_id": 7, "title": "Havana", "region_id": 3}])");
        // Commodity 101 is the id the line() builder uses, and category 1 is the one the slump row
        // looks up; changing either id here breaks the picture checks.
        res->json[u"CommoditiesStaticData"] = testsupport::json(
            R"([{"id": 101, "name": "Wine", "title": "Port wine", "category_id": 1}])");
        res->json[u"CategoryStaticData"] = testsupport::json(R"([{"id": 1, "title": "Food", "name": "food"}])");
        // Each test starts in harbour 1 of region 1, which the views do not treat as a new sea.
        // Tests that need the new sea behaviour move to region 3.
        harbour(1, 1);
    }
    // Returns the model's own reference, so changes made through it are what the views see on
    // their next read.
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Makes a harbour the current one. Just the id and region are filled, which is enough for the
    // comparisons with the current harbour and for the new sea check.
    static void harbour(std::uint32_t id, std::uint32_t region) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = id;
        h->region_id = region;
        main()->harbor(h);
    }
    // The held exchange state with its popular goods (id, harbour) and profit bonus.
    static void exchangeState(const std::string& hots, std::uint32_t rate = 1000) {
        // The list of popular goods is pasted in as raw JSON, so the caller must pass a complete
        // array, "[]" for none. The rate counts in ten-thousandths: 1000 adds a tenth of the gain.
        main()->exchangeInfoVO(ExchangeInfoVO::getInstanceByObject(testsupport::json(
            R"({"cargoes": [], "cargo_spaces": 10, "profit_multiply": )" + std::to_string(rate) + R"(, "hots": )" + hots + "}")));
    }
    static rt::Ref<SpecialItemVO> goods(const std::string& row) {
        return SpecialItemVO::getInstanceByObject(testsupport::json(row));
    }
    // A cargo line of 12 units of commodity 101. The title is what a box displays, while the name
    // leads to the picture file. Passing -1 as cost stands for a line that came without one.
    static rt::Ref<CargolItemVO> line(std::uint32_t price, std::int32_t cost, std::uint32_t tax, bool staged = false) {
        auto l = rt::make<CargolItemVO>();
        l->id = 101;
        l->title = u"Port wine";
        l->name = u"Wine";
        l->price = price;
        l->cost = cost;
        l->tax = tax;
        l->amount = 12;
        l->staged = staged;
        return l;
    }
    static std::string text(const rt::Ref<rt::TextField>& t) { return t ? t->text().toUtf8() : "<none>"; }
    static std::string html(const rt::Ref<rt::TextField>& t) { return t ? t->htmlText().toUtf8() : "<none>"; }
    // An object without a filter list counts as having none, as does a null object.
    static std::size_t filters(const rt::Ref<rt::DisplayObject>& d) {
        const auto f = d ? d->filters() : nullptr;
        return f ? f->length() : 0;
    }
};

// ---- goods boxes ----------------------------------------------------------------------------

TEST_F(ExchangeViewsTest, AHarbourGoodsBoxShowsWhatIsOnOfferAndTheLockedLook) {
    // Pins three sums and one special look. The count is the maximum less the quantity (50 - 20 =
    // 30) and stops at 0 when 60 of 50 are drawn. The price includes the tax (80 + 6 = 86). Locked
    // goods hide count and title and show the required scale in the price's place.
    struct Case {
        const char* name;
        std::string row;
        std::string count, price, title;
    };
    const std::vector<Case> cases = {
        {"on offer", R"({"id": 5, "title": "Silk", "name": "Silk", "quantity": 20, "max_quantity": 50, "price": 80, "tax": 6})",
         "30", "86", "Silk"},
        {"emptied by the staging", R"({"id": 5, "title": "Silk", "quantity": 50, "max_quantity": 50, "price": 80})", "0", "80",
         "Silk"},
        {"over-drawn shows no negative count", R"({"id": 5, "title": "Silk", "quantity": 60, "max_quantity": 50, "price": 8})",
         "0", "8", "Silk"},
        {"locked", R"({"id": 5, "title": "Silk", "name": "Silk", "limit": "SCALE", "scale": 4, "quantity": 2, "max_quantity": 9})",
         "", "Scale 4", "???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh box per case, so that the look of one case cannot carry over into the next.
        auto box = rt::make<GoodsBox>();
        box->setData(rt::Value(goods(c.row)));
        advance(10);
        EXPECT_EQ(text(box->numtext()), c.count);
        EXPECT_EQ(text(box->goodspriceout()), c.price);
        EXPECT_EQ(text(box->goodsTitle()), c.title);
        const bool locked = c.title == std::string("???");
        // An assertion that stops the test, because the lines after it dereference woringSp.
        ASSERT_TRUE(box->woringSp);
        EXPECT_EQ(box->woringSp->visible(), locked);
        EXPECT_EQ(filters(box->woringSp), locked ? 1u : 0u) << "the lock mark tinted";
        EXPECT_EQ(filters(box->loader()), locked ? 1u : 0u) << "the picture greyed";
        // The coin icon belongs to a price; a locked box shows a condition there instead, so the
        // icon goes and the text takes its place at x 55.
        EXPECT_EQ(box->skin()->getChildByName(u"icon")->visible(), !locked);
        if (locked) {
            EXPECT_EQ(box->goodspriceout()->textColor(), 0xFF3300u);
            EXPECT_EQ(box->goodspriceout()->x(), 55);
        }
        // Rows without a "name" key have no picture to expect. The locked row has one, so its
        // picture is still requested, and the file name is the name in lower case: "Silk" gives
        // silk.png.
        if (c.row.find("\"name\"") != std::string::npos) {
            EXPECT_NE(box->loader()->url().indexOf(u"items/silk.png"), -1) << box->loader()->url().toUtf8();
        }
    }
    auto box = rt::make<GoodsBox>();
    box->setData(rt::Value(line(1, 1, 1)));  // not a market goods: no goods, nothing drawn
    EXPECT_FALSE(box->getData());
    EXPECT_EQ(text(box->goodsTitle()), "");
    EXPECT_FALSE(box->increaseBtn()) << "no information button in the web build";
}

// The value shown is price plus bonus less tax, rounded down and never below 0, where the bonus is
// the gain times the rate over 10000. For 150 bought at 100 with tax 4 and rate 1000 that is 150 +
// 5 - 4 = 151. At a cost of 160 the bonus is 0, not -1, which leaves 146.
TEST_F(ExchangeViewsTest, ACargoBoxShowsTheUnitValueWithTheBonusOnAGainOnly) {
    struct Case {
        const char* name;
        std::uint32_t price;
        std::int32_t cost;
        std::uint32_t tax, rate;
        bool staged;
        std::string shown;
    };
    // The rounding comes at the end: 99 with a gain of 9 at rate 1500 is 99 + 1.35 = 100.35, shown
    // as 100. With cost -1 the gain on 80 is 81, so the bonus is 8.1 and 88 is shown. The same
    // line marked as staged skips the bonus and shows 80.
    const std::vector<Case> cases = {
        {"a gain, less the tax", 150, 100, 4, 1000, false, "151"},
        {"a loss has no negative bonus", 150, 160, 4, 1000, false, "146"},
        {"the floor of 100.35", 99, 90, 0, 1500, false, "100"},
        {"a reply line without cost is a real line", 80, -1, 0, 1000, false, "88"},
        {"a staged purchase shows its plain price", 80, -1, 0, 1000, true, "80"},
        {"the tax beyond the value shows 0", 3, 3, 9, 0, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = rt::make<ShipGoodsBox>();
        // The rate is handed in by the caller here, so this test needs no exchange state in the
        // model.
        box->setData(rt::Value(line(c.price, c.cost, c.tax, c.staged)), c.rate);
        EXPECT_EQ(text(box->goodspriceout()), c.shown);
        EXPECT_EQ(text(box->numtext()), "12");
        EXPECT_EQ(text(box->goodsTitle()), "Port wine");
        EXPECT_NE(box->loader()->url().indexOf(u"items/wine.png"), -1) << "the name in lower case";
    }
    auto box = rt::make<ShipGoodsBox>();
    // Both the value object and a plain object must work as input. Rate 0 keeps the bonus out, so
    // the bare price of 40 is expected although the line has a gain of 10.
    box->setData(testsupport::json(R"({"id": 9, "title": "Salt", "name": "Salt", "price": 40, "cost": 30, "amount": 3})"), 0);
    EXPECT_EQ(text(box->goodspriceout()), "40") << "a plain object is read by the line's keys";
    auto empty = rt::make<ShipGoodsBox>();
    // A number is neither a cargo line nor an object with its keys: the box holds no data and
    // leaves its price empty.
    empty->setData(rt::Value(7), 1000);
    EXPECT_FALSE(empty->getData());
    EXPECT_EQ(text(empty->goodspriceout()), "");
}

// The two marks are decided separately. The popular mark needs the hot flag from the caller and an
// entry with this id and the current harbour. The soaring mark needs a soaring entry for this id
// and harbour and a current harbour in a new sea. When both hold, two marks are added.
TEST_F(ExchangeViewsTest, PopularAndSoaringGoodsEachAddAMark) {
    struct Case {
        const char* name;
        std::string hots;
        std::uint32_t region;
        bool isHot, soaredHere;
        std::int32_t marks;
    };
    // The third row differs from the first just in the harbour of the popular entry, and the last
    // has a soaring entry but region 1, so a check that compares ids alone fails here.
    const std::vector<Case> cases = {
        {"popular here", R"([{"id": 101, "harbor_id": 1}])", 1, true, false, 1},
        {"popular but not marked hot by the tab", R"([{"id": 101, "harbor_id": 1}])", 1, false, false, 0},
        {"popular in another harbour", R"([{"id": 101, "harbor_id": 2}])", 1, true, false, 0},
        {"no popular goods", "[]", 1, true, false, 0},
        {"popular and soaring in a new sea", R"([{"id": 101, "harbor_id": 1}])", 3, true, true, 2},
        {"soaring outside a new sea", "[]", 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Harbour, popular goods and market lists are set anew per case and before setData, since
        // that call adds the marks. The empty lists also clear what the previous case left in the
        // model.
        harbour(1, c.region);
        exchangeState(c.hots);
        main()->exchangeMarkets(game::vo::exchange::MarketMainVO::getInstanceByObject(testsupport::json(
            c.soaredHere ? R"({"soareds": [{"id": 101, "harbor_id": 1, "demands": 30}, {"id": 5, "harbor_id": 1}], "slumps": []})"
                         : R"({"soareds": [], "slumps": []})")));
        auto box = rt::make<ShipGoodsBox>();
        box->setData(rt::Value(line(10, 5, 0)), 0, c.isHot);
        EXPECT_EQ(box->hotMarks(), c.marks);
        std::int32_t onSpot = 0;
        // Counts the marks among the box's children as well, so that hotMarks() cannot report a
        // mark that was never placed. Both marks share the spot at x 30, y 5.
        for (std::int32_t i = 0; i < box->numChildren(); ++i)
            if (box->getChildAt(i)->name() == u"hotsIcon" && box->getChildAt(i)->x() == 30 && box->getChildAt(i)->y() == 5) ++onSpot;
        EXPECT_EQ(onSpot, c.marks);
    }
}

// Unlike the bigger boxes, this one is not tied to a value type: what it needs is a name, from
// which it builds the lower-case file name.
TEST_F(ExchangeViewsTest, TheSimpleBoxShowsAnyNamedGoodsSmall) {
    auto box = rt::make<GoodsBoxSimple>();
    EXPECT_DOUBLE_EQ(box->scaleX(), 0.7);
    EXPECT_EQ(box->getChildIndex(box->loader()), box->numChildren() - 1) << "the picture above the skin";
    box->setData(testsupport::json(R"({"name": "Olive_Oil"})"));
    EXPECT_NE(box->loader()->url().indexOf(u"items/olive_oil.png"), -1);
    // Neither an object without a name nor a plain number may throw. The number stays as the box's
    // data, where the bigger boxes drop a value they cannot use.
    box->setData(testsupport::json(R"({"title": "no name"})"));
    box->setData(rt::Value(3));
    EXPECT_TRUE(box->getData().isNumber()) << "kept, nothing loaded";
}

// The application build: every big box carries its information button; the market box's opens
// the tip pinned in its market view, a locked box's greys the tip's picture, a cargo box's trade
// view (profit 0 for an even price).
TEST_F(ExchangeViewsTest, TheInformationButtonsOpenTheTipPinnedInTheApplication) {
    // Must come before the boxes are made, because the button is part of the box only in the
    // application build.
    app();
    // The tip opens only while the model holds an exchange state, and the rate for the cargo
    // figures is set here too. The end of the test removes the state to show this.
    exchangeState("[]", 1000);
    auto locked = rt::make<GoodsBox>();
    // The box has to be on the stage for a click to reach its button.
    ui->topLayer->addChild(locked);
    locked->setData(rt::Value(goods(R"({"id": 6, "title": "Gold", "limit": "SCALE", "scale": 4})")));
    ASSERT_TRUE(locked->increaseBtn());
    EXPECT_EQ(locked->increaseBtn()->x(), 36);
    input().clickOn(*locked->increaseBtn());
    advance(10);
    // Uses existing() and not getInstance(), which would create the panel itself and so hide a
    // click that did nothing.
    const auto tip = ExchangeTipPanel::existing();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isShow());
    EXPECT_TRUE(tip->closeBtn() && tip->closeBtn()->visible());
    // Locked goods are withheld in the tip as well: title and category are masked, the cost line
    // is hidden, and the introduction carries the condition that unlocks them.
    EXPECT_EQ(text(tip->titleText), "???");
    EXPECT_EQ(text(tip->categoryText), "?");
    EXPECT_EQ(text(tip->introductionText), "Scale 4");
    EXPECT_FALSE(tip->costText->visible());
    EXPECT_EQ(filters(tip->iconImg), 1u) << "the picture greyed";

    auto market = rt::make<GoodsBox>();
    ui->topLayer->addChild(market);
    market->setData(rt::Value(goods(R"({"id": 5, "title": "Silk", "name": "Silk", "category": "", "introduction": "Fine",
        "quantity": 1, "max_quantity": 5, "price": 80, "demands": 40})")));
    // The same panel serves all the boxes of this test, so opening it for open goods must also
    // undo the greyed picture that the locked goods left behind.
    input().clickOn(*market->increaseBtn());
    advance(10);
    EXPECT_EQ(text(tip->titleText), "Silk");
    EXPECT_EQ(text(tip->categoryText), "null") << "an empty category";
    EXPECT_EQ(tip->introductionText->y(), tip->salePriceText->y()) << "the market view";
    EXPECT_EQ(filters(tip->iconImg), 0u) << "natural colours again";

    auto cargo = rt::make<ShipGoodsBox>();
    ui->topLayer->addChild(cargo);
    // Price and cost are both 100, so the profit passed on is 0. The tip picks its view by the
    // profit, and 0 selects the market view even for a cargo box.
    cargo->setData(rt::Value(line(100, 100, 0)), 1000);
    ASSERT_TRUE(cargo->infoBtn());
    input().clickOn(*cargo->infoBtn());
    advance(10);
    EXPECT_EQ(tip->introductionText->y(), tip->salePriceText->y()) << "price equal to cost: the market view";
    // With a cost of 100 the profit is 50, which brings the trade view: 150 plus a bonus of 5
    // gives 155.
    cargo->setData(rt::Value(line(150, 100, 0)), 1000);
    input().clickOn(*cargo->infoBtn());
    advance(10);
    EXPECT_EQ(text(tip->salePriceText), "Sells 155");
    input().clickOn(*tip->closeBtn());
    // Closing is checked by the hidden button and an alpha of 0; the panel object itself lives on
    // and is used again below.
    EXPECT_FALSE(tip->closeBtn()->visible());
    EXPECT_EQ(tip->alpha(), 0);

    main()->exchangeInfoVO(nullptr);
    // A marker text: if the click filled the tip after all, this title would be overwritten.
    tip->titleText->setText(u"unchanged");
    input().clickOn(*cargo->infoBtn());
    EXPECT_EQ(text(tip->titleText), "unchanged") << "no exchange state: no tip";
}

// ---- the exchange tip -------------------------------------------------------------------------

TEST_F(ExchangeViewsTest, TheTipsTradeViewFiguresAndColours) {
    struct Case {
        const char* name;
        std::int32_t cost;
        std::uint32_t price;
        std::int32_t rate;
        std::string sale, profit;
        std::uint32_t colour;
    };
    // The bracket with the bonus appears from a whole unit on: a gain of 9 yields 0.9, so the sale
    // is 109.9 cut to 109 and the profit reads plain 9. The space after "(+5)" is part of the
    // text.
    const std::vector<Case> cases = {
        {"a gain with a bonus", 100, 150, 1000, "Sells 155", "Profit 50 (+5) ", 0x009900},
        {"a bonus below 1", 100, 109, 1000, "Sells 109", "Profit 9", 0x009900},
        {"a loss, whatever the rate", 100, 90, 1000, "Sells 89", "Profit -10", 0xFF3300},
    };
    const auto& tip = ExchangeTipPanel::getInstance();
    EXPECT_EQ(tip->parent().get(), ui->view3Layer.get());
    EXPECT_FALSE(tip->getChildByName(u"closeBtn")) << "no close button in the web build";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The argument after the price is the profit, worked out by the caller. It selects the
        // trade view when it is not 0 and is printed as given. The last three are the tax, the tax
        // rate and the additional demand.
        tip->setData(u"Silk", u"Cloth", u"Fine", c.cost, c.price, static_cast<std::int32_t>(c.price) - c.cost, u"UP", 40,
                     c.rate, u"silk", 0, 0, 0);
        EXPECT_EQ(text(tip->costText), "Cost 100");
        EXPECT_TRUE(tip->costText->visible());
        EXPECT_EQ(text(tip->salePriceText), c.sale);
        EXPECT_EQ(text(tip->profitText), c.profit);
        EXPECT_EQ(tip->profitText->textColor(), c.colour);
        // In the trade view the introduction goes back to its layout position, held in infoY,
        // below the lines for cost, sale, profit and trend.
        EXPECT_EQ(tip->introductionText->y(), tip->infoY);
        EXPECT_EQ(tip->iconImg->numChildren(), 1) << "one picture, the earlier one removed";
    }
    harbour(7, 3);  // a new sea: the sale line names the tax
    // The tax of 6 is named beside the sale price but not taken off it, so 150 stays 150. Rate 0
    // keeps the bonus out of the figure.
    tip->setData(u"Silk", u"Cloth", u"Fine", 100, 150, 50, u"UP", 40, 0, u"silk", 6, 5, 0);
    EXPECT_EQ(text(tip->salePriceText), "Sells 150 tax 6 rate 5");
    // The panel does not appear at once in the web build; the clock has to run past the hover
    // delay first.
    advance(700);
    EXPECT_TRUE(tip->isShow()) << "the hover tip after its delay";
    tip->removeEvent();
}

// A profit of 0 gives the market view throughout the table. It empties the sale line and pulls the
// introduction up onto it. In a new sea the cost line carries the price with its tax, and
// elsewhere it is empty but still visible.
TEST_F(ExchangeViewsTest, TheTipsTrendAndMarketView) {
    struct Case {
        const char* name;
        std::uint32_t region;
        const char16_t* title;
        const char16_t* trend;  // null: none
        std::uint32_t demands, demandsAdd;
        bool trendShown;
        std::string trendText, costText;
        bool costShown;
    };
    // The additional demand is split off from the total, so 40 with 10 added reads "30% + 10%".
    // "UP" has its own text, while "DOWN" and no trend share the other one. Outside a new sea the
    // text is still set and just hidden, and a demand of 0 leaves it empty.
    const std::vector<Case> cases = {
        {"a new sea shows the price with its tax", 3, u"Silk", u"UP", 40, 10, true, "UP 30% + 10%", "Price 80 tax 6 rate 5", true},
        {"no bonus demand", 3, u"Silk", u"DOWN", 40, 0, true, "FLAT 40%", "Price 80 tax 6 rate 5", true},
        {"no trend", 3, u"Silk", nullptr, 40, 0, true, "FLAT 40%", "Price 80 tax 6 rate 5", true},
        {"outside a new sea the trend is hidden", 1, u"Silk", u"UP", 40, 0, false, "UP 40%", "", true},
        {"withheld goods hide the cost line", 3, u"???", u"UP", 40, 0, true, "UP 40%", "Price 80 tax 6 rate 5", false},
        {"the cost line is back for other goods", 1, u"Silk", u"UP", 0, 0, false, "", "", true},
    };
    // One panel runs through the cases in order on purpose: the last case must show the cost line
    // that the withheld goods before it have hidden.
    const auto& tip = ExchangeTipPanel::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves between harbour 1 and harbour 7, because the tip takes the region from the current
        // harbour and not from its arguments.
        harbour(c.region == 1 ? 1 : 7, c.region);
        tip->setData(c.title, u"Cloth", u"Fine", 0, 80, 0, c.trend ? rt::String(c.trend) : rt::String(), c.demands, 1000,
                     u"silk", 6, 5, c.demandsAdd);
        EXPECT_EQ(tip->trendTex->visible(), c.trendShown);
        EXPECT_EQ(text(tip->trendTex), c.trendText);
        EXPECT_EQ(text(tip->costText), c.costText);
        EXPECT_EQ(tip->costText->visible(), c.costShown);
        EXPECT_EQ(tip->introductionText->y(), tip->salePriceText->y());
        EXPECT_EQ(text(tip->salePriceText), "");
        EXPECT_EQ(tip->tipLine->y(), tip->introductionText->y() - 3);
        EXPECT_EQ(tip->bg()->height(), tip->introductionText->y() + tip->introductionText->height() + 10);
    }
    tip->setData(u"???", u"?", u"x", 100, 150, 50, u"UP", 0, 1000);
    EXPECT_FALSE(tip->costText->visible()) << "the trade view of withheld goods";
    EXPECT_FALSE(tip->trendTex->visible()) << "no demand";
}

// ---- list rows ----------------------------------------------------------------------------------

TEST_F(ExchangeViewsTest, AHarbourRowsPricesColoursAndBackground) {
    exchangeState(R"([{"id": 102, "harbor_id": 2}])");
    auto information = game::vo::exchange::ExchangeInformationSimpleVO::getInstanceByObject(
        testsupport::json(R"({"harbor_id": 2, "cargoes": [
            {"id": 101, "price": 150, "cost": 160, "amount": 10},
            {"id": 102, "price": 150, "cost": 100, "amount": 2},
            {"id": 103, "price": 90, "cost": 90, "amount": 1}]})"),
        1000);
    struct Expect {
        std::string price, tip;
        std::uint32_t colour;
        bool bold;
    };
    // The unit price leaves a negative bonus out, but the total counts it: 150 against a cost of
    // 160 at rate 1000 shows 150, while the total is (150 - 1) * 10 = 1490. The second line is 155
    // * 2 = 310.
    const std::vector<Expect> expected = {
        {"150", "Total 1490", 0xFF1E00, false},  // a loss: no negative bonus, the tip's total counts it
        {"155", "Total 310", 0x00FF00, true},    // the hot goods of this harbour
        {"90", "Total 90", 0x0B7200, false},     // an even price counts as a gain
    };
    // Rows alternate between the two backgrounds, even rows with the first and odd rows with the
    // second. Row 6 is the exception and shows neither, while row 7 follows the rule again.
    for (std::int32_t index : {0, 1, 6, 7}) {
        SCOPED_TRACE(index);
        auto row = rt::make<HarborGoodsListItem>();
        // The index has to be set before setData, which chooses the background by it.
        row->index = index;
        row->setData(rt::Value(information));
        EXPECT_EQ(row->harborID(), 2u);
        EXPECT_EQ(text(row->harborName), "Seville");
        EXPECT_NE(html(row->harborName).find("event:#"), std::string::npos) << "a link";
        EXPECT_EQ(row->listbg1->visible(), index % 2 == 0 && index != 6);
        EXPECT_EQ(row->listbg2->visible(), index % 2 == 1);
        ASSERT_EQ(row->prices().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& p = row->prices()[i];
            EXPECT_EQ(text(p), expected[i].price);
            EXPECT_EQ(p->toolTip().toUtf8(), expected[i].tip);
            EXPECT_EQ(p->textColor(), expected[i].colour);
            // The price columns start at 120 and stand 56 apart: 120, 176 and 232.
            EXPECT_EQ(p->x(), 120 + 56 * static_cast<double>(i));
        }
    }
    // The popular entry has to match the row's harbour, not just the goods. With harbour 1 in the
    // entry, commodity 102 falls back to the colour of an ordinary gain.
    exchangeState(R"([{"id": 102, "harbor_id": 1}])");  // the hot goods elsewhere: no highlight
    auto row = rt::make<HarborGoodsListItem>();
    row->setData(rt::Value(information));
    EXPECT_EQ(row->prices()[1]->textColor(), 0x0B7200u);
}

TEST_F(ExchangeViewsTest, TheHarbourLinkGoesHomeOrSails) {
    auto row = rt::make<HarborGoodsListItem>();
    ui->topLayer->addChild(row);
    row->setData(rt::Value(game::vo::exchange::ExchangeInformationSimpleVO::getInstanceByObject(
        testsupport::json(R"({"harbor_id": 2, "cargoes": []})"), 0)));
    // The current harbour is changed after the row was filled, so the link must compare at the
    // moment of the click: the row's own harbour opens the main city, a different one the
    // navigation.
    harbour(2, 1);
    input().clickOn(*row->harborName);
    EXPECT_EQ(ui->count("showMainCity"), 1);
    EXPECT_EQ(ui->count("showNavigate"), 0);
    harbour(1, 1);
    input().clickOn(*row->harborName);
    EXPECT_EQ(ui->calls("showNavigate").size(), 1u);
    EXPECT_EQ(ui->count("showMainCity"), 1);
}

// The first harbour comes with setDate and further ones are appended by addChildData. Each gets an
// entry with its own name, demand and click target, while the picture belongs to the whole row.
TEST_F(ExchangeViewsTest, AMarketRowsEntriesStandInLineAndOpenTheChart) {
    using game::vo::exchange::SlumpsItemVO;
    using game::vo::exchange::SoaredsItemVO;
    auto soared = [](std::uint32_t harbor, std::uint32_t demands) {
        auto s = rt::make<SoaredsItemVO>();
        s->id = 101;
        s->harbor_id = harbor;
        s->demands = demands;
        return rt::Value(s);
    };
    auto row = rt::make<MarketItem>();
    ui->topLayer->addChild(row);
    // A soaring item starts on downBg. Adding harbours switches the row to upBg, whereas the slump
    // row further down starts there.
    row->setDate(soared(1, 30));
    EXPECT_TRUE(row->downBg->visible());
    EXPECT_FALSE(row->upBg->visible());
    EXPECT_NE(row->imgLoader()->url().indexOf(u"items/wine.png"), -1);
    row->addChildData(soared(2, 20));
    row->addChildData(soared(7, 10));
    EXPECT_TRUE(row->upBg->visible()) << "the second harbour turns the background";
    std::vector<double> xs;
    std::vector<std::string> names;
    rt::Ref<rt::DisplayObject> last;
    for (std::int32_t i = 0; i < row->numChildren(); ++i)
        if (const auto entry = rt::as<rt::MovieClip>(row->getChildAt(i)); entry && entry->name() == u"harborMc") {
            xs.push_back(entry->x());
            names.push_back(text(rt::as<rt::TextField>(entry->getChildByName(u"nameTxt"))) + " " +
                            text(rt::as<rt::TextField>(entry->getChildByName(u"demandsTxt"))));
            last = entry;
        }
    // The steps are 65 and then 60, so the places cannot be derived from one constant spacing.
    EXPECT_EQ(xs, (std::vector<double>{52, 117, 177}));
    EXPECT_EQ(names, (std::vector<std::string>{"Lisbon 30%", "Seville 20%", "Havana 10%"}));
    EXPECT_TRUE(row->getData().as<SoaredsItemVO>());
    input().clickOn(*last);
    ASSERT_EQ(ui->calls("showNavigate").size(), 1u);
    // rfind with position 0 tests for a prefix: the recorded call must begin with harbour 7, the
    // harbour of the entry clicked, and not with that of the row's first item.
    EXPECT_EQ(ui->calls("showNavigate")[0].rfind("7|", 0), 0u) << ui->calls("showNavigate")[0];

    auto slumped = rt::make<SlumpsItemVO>();
    // A slump names a category and not a commodity, so its picture is looked up in the category
    // data and comes from the skills folder.
    slumped->category_id = 1;
    auto categoryRow = rt::make<MarketItem>();
    categoryRow->setDate(rt::Value(slumped));
    EXPECT_TRUE(categoryRow->upBg->visible());
    EXPECT_NE(categoryRow->imgLoader()->url().indexOf(u"skills/food.png"), -1);

    struct Img {
        std::uint32_t id;
        std::int32_t type;
        const char* name;
    };
    // Type 0 looks the id up among the categories and type 1 among the commodities, so id 1 and id
    // 101 need their matching type. An unknown type or id gives an empty name. The name keeps its
    // capitals here, as lowering them is left to whoever builds the address.
    for (const Img& c : std::vector<Img>{{1, 0, "food"}, {101, 1, "Wine"}, {1, 2, ""}, {101, -1, ""}, {99, 0, ""}})
        EXPECT_EQ(MarketItem::getImg(c.id, c.type).toUtf8(), c.name) << c.id << " type " << c.type;
}

TEST_F(ExchangeViewsTest, TheCargoEntryAndTheRankingRow) {
    using game::components::velmarComponents::events::ItemRendererEvent;
    auto entry = rt::make<ShipGoodListItem>();
    ui->topLayer->addChild(entry);
    entry->setData(rt::Value(line(150, 100, 0)));
    // Despite its name, cargoeName shows the amount, 12, and cargoeOut shows the cost of 100 and
    // not the price of 150.
    EXPECT_EQ(text(entry->cargoeName), "12");
    EXPECT_EQ(text(entry->cargoeOut), "100");
    EXPECT_EQ(entry->goodImgLoad()->x(), 1);
    std::vector<std::string> heard;
    for (const char16_t* type : {ItemRendererEvent::ITEMRENDERER_ROLL_OVER, ItemRendererEvent::ITEMRENDERER_ROLL_OUT,
                                 ItemRendererEvent::ITEMRENDER_SELECTED})
        entry->addEventListener(type, [&heard, &entry](rt::Event& e) {
            // The cast relies on these three event types being sent as ItemRendererEvent;
            // listening for an ordinary mouse type here would make it invalid. The event's data
            // must be the entry itself, so a list can tell which one was meant.
            auto& r = static_cast<ItemRendererEvent&>(e);
            heard.push_back(e.type().toUtf8() + (r.data.as<ShipGoodListItem>() == entry ? "" : " (another)"));
        });
    entry->setName(u"cargoEntry");
    testsupport::showPictures(*entry);  // the goods picture is in
    input().moveOn(namePath(*entry));
    input().pressOn(namePath(*entry));
    // A point in the far corner of the stage, away from the entry, so that leaving it is noticed.
    input().move(990, 590);
    // The order counts as well: the selection arrives while the pointer is still over the entry,
    // before the roll out.
    EXPECT_EQ(heard, (std::vector<std::string>{"ITEMRENDERER_ROLL_OVER", "ITEMRENDER_SELECTED", "ITEMRENDERER_ROLL_OUT"}));

    auto rank = game::vo::main::WorldGameRankVO::getInstanceByObject(
        testsupport::json(R"({"quantity": 77, "role": {"nickname": "Marco"}})"));
    // The rank shown is the index plus one. Index 0 has no second background and index 3 has it.
    for (std::int32_t index : {0, 3}) {
        auto row = rt::make<PopulerRankItem>();
        row->index = index;
        row->setData(rt::Value(rank));
        EXPECT_EQ(row->bg2->visible(), index == 3);
        EXPECT_EQ(text(row->rankText), std::to_string(index + 1));
        EXPECT_EQ(text(row->nameText), "Marco");
        EXPECT_EQ(text(row->quantityText), "77");
    }
}

// Bad data and a layout without the rows' elements: logged fallbacks, never a throw.
TEST_F(ExchangeViewsTest, MissingLayoutsAndBadValuesBuildEmptyViews) {
    game::common::Constants::UIC_EXCHANGE() = rt::XML::parse(u"<Exchange/>");
    auto harbourRow = rt::make<HarborGoodsListItem>();
    harbourRow->setData(rt::Value(game::vo::exchange::ExchangeInformationSimpleVO::getInstanceByObject(
        testsupport::json(R"({"harbor_id": 99, "cargoes": "not a list"})"), 0)));
    EXPECT_TRUE(harbourRow->prices().empty());
    auto market = rt::make<MarketItem>();
    market->setDate(testsupport::json(R"({"harbor_id": 1})"));
    market->addChildData(rt::Value(u"text"));
    EXPECT_TRUE(game::ui::Layout::isStandIn(market->upBg));
    auto rank = rt::make<PopulerRankItem>();
    rank->setData(rt::null);
    auto entry = rt::make<ShipGoodListItem>();
    entry->setData(rt::Value(3));
    EXPECT_TRUE(game::ui::Layout::isStandIn(entry->cargoeName));
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(u"<GameUI/>");
    // The panel reads its layout when it is created, so an instance built from the earlier layout
    // has to go before getInstance() makes one from the empty layout.
    rt::Singletons::drop<ExchangeTipPanel>();
    const auto& tip = ExchangeTipPanel::getInstance();
    tip->setData(u"Silk", u"", u"", 1, 2, 1, u"", 0, 0);
    tip->selectChange(u"Silk", u"", u"", 1, 2, 1, u"", 0, 0);
    EXPECT_TRUE(game::ui::Layout::isStandIn(tip->titleText));
}

// A hover tip dropped while it follows the pointer leaves no stage listener behind.
TEST_F(ExchangeViewsTest, ADroppedTipLeavesNothingBehind) {
    {
        // The inner scope ends the use of this reference before the singleton is dropped, so that
        // nothing here refers to the panel afterwards.
        const auto& tip = ExchangeTipPanel::getInstance();
        tip->setData(u"Silk", u"Cloth", u"Fine", 0, 80, 0, u"UP", 40, 0);
        advance(700);
        ASSERT_TRUE(tip->isShow());
        if (tip->parent()) tip->parent()->removeChild(tip);
    }
    rt::Singletons::drop<ExchangeTipPanel>();
    // Movement, a click and enough time for the hover delay: a listener or timer still tied to the
    // tip would run now. The last check also shows that none of this created the panel again.
    input().move(300, 300);
    input().click(310, 310);
    advance(1000);
    EXPECT_FALSE(ExchangeTipPanel::exists());
}

}  // namespace
