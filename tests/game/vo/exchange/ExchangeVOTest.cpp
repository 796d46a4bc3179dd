// The exchange's value objects built from replies: the static commodity completion, the cargo
// list's absent and bad forms, clone independence, the market keys and the shop's lists taken
// from the held state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/utils/HashMap.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/CategorySimpleVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeInformationSimpleVO.h"
#include "game/vo/exchange/ExchangeInformationVO.h"
#include "game/vo/exchange/HotsItemVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/ShopInfoVO.h"
#include "game/vo/exchange/ShopShelfItemVO.h"
#include "game/vo/exchange/SlumpsItemVO.h"
#include "game/vo/exchange/SoaredsItemVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"
#include "support/TraceRecorder.h"

using namespace game::vo::exchange;

namespace {

// Parses exchange replies from JSON text into value objects and compares them with the reply and
// with the static tables. The fixture puts a resource source in place that knows one commodity, so
// a row with id 5 meets a static record while rows with other ids fall back on their own fields. A
// test usually parses text, passes it to a class's getInstanceByObject and reads the fields of the
// result. The shop test also writes to the main model, from which a later reply takes lists it
// lacks, so the order of its steps matters.
rt::Value json(const char* text) { return rt::JSON::parse(std::string_view(text)); }
std::string u8(const rt::String& s) { return s.toUtf8(); }

// The static commodity table holds goods 5 (and the category table category 2).
class CommoditySource : public modeltest::ModelStaticSource {
public:
    // The two tables that the tests rely on are parsed afresh from text on each call, whatever
    // keep says; a request for another name goes on to the base source. The commodity's
    // category_id 2 matches the id of the one category row.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"CommoditiesStaticData")
            return json(R"([{"id":5,"title":"Wine","name":"wine","category":"Food","category_id":2,
                             "introduction":"Red wine","price":10}])");
        if (name == u"CategoryStaticData") return json(R"([{"id":2,"name":"food","title":"Food","introduction":"i"}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

// Runs each test on the manual clock with the two static tables above in place of the installed
// source's own answers for those names.
class ExchangeVOTest : public ManualClockFixture {
protected:
    // The order counts: install() sets up the general source first, and the assignment after it
    // makes CommoditySource the one that answers. Without that last step goods 5 would not get its
    // static texts from this file's table.
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::common::CommonNew::res() = rt::make<CommoditySource>();
    }
    // Returns a reference to the locator's own main model, so what the shop test stores through it
    // is what the value objects read as held state.
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
};

// The same three rows are read as goods and as cargo lines, since both classes complete themselves
// from the static table. For id 5 the static record wins although the row has every text: title
// "T" becomes "Wine" and category_id 9 becomes 2. For id 6 there is no record and the row's "T"
// and 9 stay. For id 7 there is neither, which leaves empty texts and 0.
TEST_F(ExchangeVOTest, GoodsAndCargoLinesTakeTheStaticCommodityTextsOverTheReplys) {
    struct Case {
        const char* name;
        const char* row;
        const char* title;
        const char* goodsName;
        const char* category;
        const char* introduction;
        std::uint32_t categoryId;  // goods only
    };
    const std::vector<Case> cases = {
        {"a static commodity", R"({"id":5,"title":"T","name":"n","category":"c","introduction":"x","category_id":9})",
         "Wine", "wine", "Food", "Red wine", 2},
        {"no static commodity, texts given", R"({"id":6,"title":"T","name":"n","category":"c","introduction":"x","category_id":9})",
         "T", "n", "c", "x", 9},
        {"no static commodity, nothing given", R"({"id":7})", "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto goods = SpecialItemVO::getInstanceByObject(json(c.row));
        EXPECT_EQ(u8(goods->title), c.title);
        EXPECT_EQ(u8(goods->name), c.goodsName);
        EXPECT_EQ(u8(goods->category), c.category);
        EXPECT_EQ(u8(goods->introduction), c.introduction);
        EXPECT_EQ(goods->category_id, c.categoryId);
        const auto line = CargolItemVO::getInstanceByObject(json(c.row));
        EXPECT_EQ(u8(line->title), c.title);
        EXPECT_EQ(u8(line->name), c.goodsName);
        EXPECT_EQ(u8(line->category), c.category);
        EXPECT_EQ(u8(line->introduction), c.introduction);
    }
    // The static table's own rows keep their values, and the category rows their name.
    const auto wine = game::common::StaticData::getInstance()->commoditiesStaticData()->getValueByKey(rt::Value(5u));
    // The table's rows are of the same class as the goods in a reply, so a row can be read with
    // the same cast. The price of 10 stands in the static JSON.
    EXPECT_EQ(u8(wine.as<SpecialItemVO>()->title), "Wine");
    EXPECT_EQ(wine.as<SpecialItemVO>()->price, 10u);
    const auto food = game::common::StaticData::getInstance()->categoryStaticData()->getValueByKey(rt::Value(2u));
    // Stops the test if the row is missing or of another class, because the next check
    // dereferences the cast.
    ASSERT_TRUE(food.as<CategorySimpleVO>());
    EXPECT_EQ(u8(food.as<CategorySimpleVO>()->name), "food");
}

TEST_F(ExchangeVOTest, ACargoLineWithoutCostIsARealLineMarkedMinusOneAndNotStaged) {
    const auto line = CargolItemVO::getInstanceByObject(json(R"({"id":5,"price":30,"amount":2})"));
    // The row has a price and an amount but no cost, and cost then reads -1. A given cost is kept,
    // as the cost of 4 in a later test shows, so code that adds up costs must expect the negative
    // mark.
    EXPECT_EQ(line->cost, -1);
    EXPECT_FALSE(line->staged);
    // This field has no such mark: it is unsigned and stays 0 when nothing sets it. The trade
    // information below fills it from an argument.
    EXPECT_EQ(line->profit_multiply, 0u);
    // Nor does a reply set the staging flag.
    EXPECT_FALSE(CargolItemVO::getInstanceByObject(json(R"({"id":5,"staged":true})"))->staged);
}

// The cargoMap column is separate from the count because cargoes() has length 0 in several cases
// that differ underneath. With no "cargoes" key there is no map at all; with an empty list, or
// with a value that is not a list such as "x", there is an empty map. A cargo row whose numbers
// are texts, even unreadable ones, still counts as one line.
TEST_F(ExchangeVOTest, TheExchangeStatesListsInTheirAbsentAndBadForms) {
    struct Case {
        const char* name;
        const char* reply;
        int specialties, cargoes, hots;
        bool cargoMap;
    };
    const std::vector<Case> cases = {
        {"all lists", R"({"specialties":[{"id":5},{"id":6}],"cargoes":[{"id":5}],"hots":[{"id":5,"harbor_id":2}]})", 2, 1,
         1, true},
        {"no cargoes", R"({"specialties":[{"id":5}]})", 1, 0, 0, false},
        {"an empty cargo list", R"({"cargoes":[]})", 0, 0, 0, true},
        {"lists that are not lists", R"({"specialties":{"id":5},"cargoes":"x","hots":7})", 0, 0, 0, true},
        {"wrong-typed numbers", R"({"cargo_spaces":"a lot","profit_multiply":null,"cargoes":[{"id":"5","amount":"x"}]})",
         0, 1, 0, true},
        {"not an object", "[1,2]", 0, 0, 0, false},
    };
    // Created before the loop so that it is in place while the replies are read; the lines it
    // gathers over all the cases are checked together after the loop.
    testsupport::TraceRecorder trace;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto state = ExchangeInfoVO::getInstanceByObject(json(c.reply));
        EXPECT_EQ(state->specialties->length(), c.specialties);
        EXPECT_EQ(state->cargoes()->length(), c.cargoes);
        EXPECT_EQ(state->hots->length(), c.hots);
        EXPECT_EQ(static_cast<bool>(state->cargoesHashMap), c.cargoMap);
    }
    // A bad list is named in the log, not on the debug console over the game.
    std::vector<std::string> logged;
    // Exactly three lines are expected, in the order specialties, cargoes, hots, and they come
    // from the one case where all three keys hold something other than a list. So an absent list,
    // an empty list and a reply that is no object are all passed over without a message.
    for (const auto& line : trace.tagged("ExchangeInfoVO")) logged.push_back(line.text);
    EXPECT_EQ(logged, (std::vector<std::string>{"\"specialties\" is not a list", "\"cargoes\" is not a list",
                                                "\"hots\" is not a list"}));
    EXPECT_FALSE(game::utils::debug::Debug::exists());
    // Without a cargo list every read is a new empty list; with one it is the map's own.
    const auto none = ExchangeInfoVO::getInstanceByObject(json("{}"));
    // The pushed entry is gone at the next call, so cargo cannot be added to a state without a map
    // by way of cargoes().
    none->cargoes()->push(rt::Value(1));
    EXPECT_EQ(none->cargoes()->length(), 0);
    const auto some = ExchangeInfoVO::getInstanceByObject(json(R"({"cargoes":[{"id":5}]})"));
    EXPECT_EQ(some->cargoes().get(), some->cargoesHashMap->arr().get());
}

TEST_F(ExchangeVOTest, TheNumbersAndTheJsonDataOfTheState) {
    const auto reply = json(R"({"cargo_spaces":120,"profit_multiply":1000,"cargoes":[{"id":5,"cost":4}]})");
    const auto state = ExchangeInfoVO::getInstanceByObject(reply);
    EXPECT_EQ(state->cargo_spaces, 120u);
    EXPECT_EQ(state->profit_multiply, 1000u);
    // Compares addresses: the state keeps the parsed reply object itself and not a copy, so a
    // change made to that object later shows in jsonData too.
    EXPECT_EQ(state->jsonData.as<rt::Object>().get(), reply.as<rt::Object>().get());
    EXPECT_EQ(state->cargoesHashMap->getValueByKey(rt::Value(5u)).as<CargolItemVO>()->cost, 4);
}

// Changes the clone by three routes, a goods item, a cargo item and the cargo map, and looks for
// each change in the held state. A clone that copied only the outer lists would fail on the first
// two.
TEST_F(ExchangeVOTest, ACloneSharesNothingWithTheHeldState) {
    const auto held = ExchangeInfoVO::getInstanceByObject(
        json(R"({"specialties":[{"id":5,"max_quantity":50}],"cargoes":[{"id":6,"amount":3}],"hots":[{"id":5}]})"));
    const auto staged = held->clone();
    // The item is altered in place through the list. In the clone 50 - 20 gives 30, and the held
    // 50 must stay, which needs a separate item object and not merely a separate list.
    staged->specialties->items()[0].as<SpecialItemVO>()->max_quantity -= 20;
    staged->cargoes()->items()[0].as<CargolItemVO>()->amount = 9;
    // Goes in through the map because cargoes() returns the map's own list. With a shared map the
    // held state would count 2 lines instead of 1.
    staged->cargoesHashMap->add(rt::Value(CargolItemVO::getInstanceByObject(json(R"({"id":7})"))));
    EXPECT_EQ(held->specialties->items()[0].as<SpecialItemVO>()->max_quantity, 50);
    EXPECT_EQ(held->cargoes()->items()[0].as<CargolItemVO>()->amount, 3);
    EXPECT_EQ(held->cargoes()->length(), 1);
    EXPECT_NE(staged->hots.get(), held->hots.get());
}

TEST_F(ExchangeVOTest, MarketKeysAndTheTradeInformation) {
    const auto market = MarketMainVO::getInstanceByObject(
        json(R"({"soareds":[{"harbor_id":7,"id":42,"demands":130}],"slumps":[{"harbor_id":7,"category_id":3}]})"));
    ASSERT_EQ(market->soareds->length(), 1);
    ASSERT_EQ(market->slumps->length(), 1);
    // The key joins the harbour's id and the goods' id, 7 and 42, with an underscore. For slumps
    // the second part is the category's id, which gives "7_3". Having the harbour in the key keeps
    // the same goods in two harbours apart.
    EXPECT_EQ(rt::toString(market->soareds->items()[0].as<SoaredsItemVO>()->hashMapKey()).toUtf8(), "7_42");
    // Checked apart from the text, since toString would turn a key of another type into text as
    // well.
    EXPECT_TRUE(market->soareds->items()[0].as<SoaredsItemVO>()->hashMapKey().isString());
    EXPECT_EQ(rt::toString(market->slumps->items()[0].as<SlumpsItemVO>()->hashMapKey()).toUtf8(), "7_3");
    EXPECT_EQ(MarketMainVO::getInstanceByObject(rt::null)->soareds->length(), 0);

    // The harbour's id arrives as the text "3", yet the entry is found below with the number 3.
    // The second argument, 1500, is handed down to the cargo lines.
    const auto info = ExchangeInformationVO::getInstanceByObject(
        json(R"({"harbors":[{"harbor_id":"3","cargoes":[{"id":5},{"id":6}]},{"harbor_id":4}]})"), 1500);
    ASSERT_EQ(info->length(), 2);
    const auto three = info->getValueByKey(rt::Value(3u)).as<ExchangeInformationSimpleVO>();
    ASSERT_TRUE(three);
    ASSERT_EQ(three->cargolItemHashMap->length(), 2);
    // Index 1 is the line with id 6. Its row has no profit_multiply, so the 1500 can only come
    // from the argument.
    EXPECT_EQ(three->cargolItemHashMap->getValueByIndex(1).as<CargolItemVO>()->profit_multiply, 1500u);
    // A harbour without cargoes has an empty map and not a null one, unlike the cargo map of the
    // exchange state.
    EXPECT_EQ(info->getValueByKey(rt::Value(4u)).as<ExchangeInformationSimpleVO>()->cargolItemHashMap->length(), 0);
    EXPECT_EQ(ExchangeInformationVO::getInstanceByObject(json("{}"))->length(), 0);
}

TEST_F(ExchangeVOTest, AShopReplyWithoutFeaturedEntriesOrLogsTakesTheHeldStatesLists) {
    const char* full = R"({"refresh_golds":20,"shelf":[{"id":1,"discount":0.3,"item_categroy":"PROP"}],
                          "best_shelf":[{"id":2}],"logs":[{"message":"m"}]})";
    // None held: empty lists.
    main()->shopInfoVO(nullptr);
    const auto bare = ShopInfoVO::getInstanceByObject(json(R"({"shelf":[]})"));
    EXPECT_EQ(bare->best_shelf->length(), 0);
    EXPECT_EQ(bare->logs->length(), 0);
    // One held: the very same lists.
    const auto held = ShopInfoVO::getInstanceByObject(json(full));
    EXPECT_EQ(held->refresh_golds, 20u);
    EXPECT_EQ(u8(held->shelf->items()[0].as<ShopShelfItemVO>()->item_categroy), "PROP");
    EXPECT_DOUBLE_EQ(held->shelf->items()[0].as<ShopShelfItemVO>()->discount, 0.3);
    // Has to come before the next reply is read, because the lists that reply lacks are taken from
    // whatever main holds.
    main()->shopInfoVO(held);
    const auto next = ShopInfoVO::getInstanceByObject(json(R"({"shelf":[{"id":3}]})"));
    // Addresses are compared, not contents: the new state and the held one share these two lists,
    // so an entry added through one shows in the other. The shelf, which the reply does give, is a
    // separate list.
    EXPECT_EQ(next->best_shelf.get(), held->best_shelf.get());
    EXPECT_EQ(next->logs.get(), held->logs.get());
    EXPECT_NE(next->shelf.get(), held->shelf.get());
    // A shelf that is not a list is empty.
    EXPECT_EQ(ShopInfoVO::getInstanceByObject(json(R"({"shelf":"none"})"))->shelf->length(), 0);
}

}  // namespace
