// The shipyard's construction tab: the slot board a design gives, its preview of the ship's
// values and weight, the bookkeeping of the stuffs between the list and the slots, the
// placement kept across a purchase reply, the stuff list's order, filter and pages, the drops
// through the pointer, and the orders with their refusals and requests.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <tuple>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/item/item/ItemsPurchaseDesignWeightEvent.h"
#include "game/events/item/item/ItemsPurchaseStuffEvent.h"
#include "game/events/shipyard/create/ShipyardConstructEvent.h"
#include "game/events/shipyard/create/ShipyardGetDesignInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "rt/Point.h"
#include "game/module/PayPanel.h"
#include "game/module/shipyard/create/ShipCreateTab.h"
#include "game/module/shipyard/create/ShipDesignItem.h"
#include "game/module/shipyard/create/ShipStuffItem.h"
#include "game/module/shipyard/create/StuffItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "rt/kit/GBox.h"
#include "support/GuideWatch.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::module::shipyard::create::ShipCreateTab;
using game::module::shipyard::create::ShipStuffItem;
using game::module::shipyard::create::StuffItem;
using game::utils::HashMap;
using game::vo::item::ItemDesignVO;
using game::vo::item::ItemStuffVO;
using testsupport::json;

// Static stuffs: 11 SAILS rare 2 w 10 sailors 10; 12 SAILS rare 5 w 20 sailors 5; 21 DECK rare 1 w 30;
// 31 CANNON rare 3 w 40 attack 7; 41 SPACE rare 2 w 5 space 2.
class ShipCreateTabTest : public BuyPanelFixture {
protected:
    // The order here carries weight: static data and the panel XML are in place before the tab is
    // made, and the catalogue and channel listeners are ready before any test opens it. The
    // listeners turn each request into one short string in sent, so a test can compare whole
    // sequences of requests.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        web();
        auto res = testsupport::JsonResource::install();
        // These rows give the numbers the tests add up: weights 10, 20, 30, 40 and 5 for items 11,
        // 12, 21, 31 and 41. Item 13 is left out, so tests that use it take rarity, kind and price
        // from the reply row itself.
        res->json[u"ItemStaticData"] = json(R"({"equipments": [], "stuffs": [
            {"item_id": 11, "design_set": "SAILS", "rare": 2, "weight": 10, "sailors": 10, "title": "Sail"},
            {"item_id": 12, "design_set": "SAILS", "rare": 5, "weight": 20, "sailors": 5, "title": "Silk"},
            {"item_id": 21, "design_set": "DECK", "rare": 1, "weight": 30, "title": "Plank"},
            {"item_id": 31, "design_set": "CANNON", "rare": 3, "weight": 40, "attack": 7, "title": "Gun"},
            {"item_id": 41, "design_set": "SPACE", "rare": 2, "weight": 5, "space": 2, "title": "Hold"}],
            "designs": [{"item_id": 901, "ship_id": 7, "max_rare": 4}]})");
        // The ship's base of 100 sailors and its four spaces are the "100" and "4" that the
        // preview texts start from; bonuses from stuffs are written after them.
        res->json[u"ShipsStaticData"] = json(R"([{"ship_id": 7, "title": "Brig", "name": "B_7", "rare": 3,
            "base": {"sailors": 100, "supplies": 50, "speed": 9, "attack": 20, "defence": 30},
            "original": {"spaces": [{"space_id": 1}, {"space_id": 2}, {"space_id": 3}, {"space_id": 4}]}}])");
        // Run after both resources are filled, since it reads the static rows that later lookups
        // by item_id and ship_id go by.
        game::common::StaticData::getInstance()->initStaticData();
        // The positions matter to the pointer tests: designs at 10, slots at 200 and stuffs at 600
        // keep the three areas apart, and stage point 5,5 lies outside all of them. The text sizes
        // of 50 and 52 give the otherwise empty cells an area that can be pressed and dropped on.
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><shipCreateTab>
            <text name="nameText"/><text name="tejiText"/><text name="priceText"/><text name="sailorText"/>
            <text name="sailorsText"/><text name="supplyText"/><text name="speedText"/><text name="attackText"/>
            <text name="defendText"/><text name="buyInfoText"/><text name="weightText"/><text name="stuffWeightText"/>
            <button style="buyButton" name="createBtn" property='{"x": 300, "y": 400}'/>
            <button style="buyButton" name="confirmReCreateBtn" property='{"x": 300, "y": 430}'/>
            <button style="buyButton" name="addWeightBtn" property='{"x": 400, "y": 430}'/>
            <button style="buyButton" name="cancelBtn" property='{"x": 500, "y": 430}'/>
            <list property='{"x": 10, "y": 10}'/><imgList property='{"x": 200, "y": 100}'/>
            <stuffList property='{"x": 600, "y": 100}'/>
            <shipStuffItem><text name="nameText" property='{"width": 50, "height": 50}'/></shipStuffItem>
            <stuffItem><text name="numText" property='{"width": 52, "height": 52}'/></stuffItem>
            <shipDesignItem><text name="nameText"/><text name="statusText"/></shipDesignItem>
            </shipCreateTab></Shipyard>)");
        // Each of these texts is its own id in brackets, so an expected string such as [380086]
        // shows which message was chosen without depending on wording.
        for (const char* id : {"380071", "380072", "380073", "380086", "380009"}) setText(id, std::string("[") + id + "]");
        // The placeholders stay visible in the expected strings, so a test checks both the chosen
        // text and the values put into it.
        setText("380112", "[380112 {0}]");
        setText("380098", "[380098 {0}]");
        setText("380113", "[380113 {0} {1}]");
        advance(10);
        catalogue = game::model::ShipyardModelLocator::getInstance()->sellShips;
        // Made only after the panel XML is set, because the tab builds its texts, buttons and
        // lists from it.
        tab = rt::make<ShipCreateTab>();
        stage()->addChild(tab);
        const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD);
        using namespace game::events;
        // The four listeners share the owner this and the key "sent"; TearDown removes them by the
        // same pair, so a type added here has to be added there too.
        channel->addEventListener(shipyard::create::ShipyardGetDesignInfoEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("design_info"); });
        channel->addEventListener(shipyard::create::ShipyardConstructEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& c = static_cast<shipyard::create::ShipyardConstructEvent&>(e);
            // Gives for example "construct d1 [a,a,]": the design's role_item_id, then one entry
            // per stuff, each followed by a comma. An empty stuff list reads "construct d1 []".
            std::string s = "construct " + c.role_item_id.toUtf8() + " [";
            for (const rt::Value& v : c.stuffs->items()) s += rt::toString(v).toUtf8() + ",";
            sent.push_back(s + "]");
        });
        channel->addEventListener(item::item::ItemsPurchaseStuffEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("stuff " + static_cast<item::item::ItemsPurchaseStuffEvent&>(e).item_id.toUtf8());
        });
        channel->addEventListener(item::item::ItemsPurchaseDesignWeightEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("weight " + static_cast<item::item::ItemsPurchaseDesignWeightEvent&>(e).role_item_id.toUtf8());
        });
    }
    // The channel is reached through getInstance and outlives the fixture, so listeners that
    // capture this must be gone before the object is destroyed. The pay panel is likewise found
    // through a static accessor and is closed here, so that it is not left open for the next test.
    void TearDown() override {
        const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD);
        using namespace game::events;
        for (const char16_t* type :
             {shipyard::create::ShipyardGetDesignInfoEvent::EVENT_ID, shipyard::create::ShipyardConstructEvent::EVENT_ID,
              item::item::ItemsPurchaseStuffEvent::EVENT_ID, item::item::ItemsPurchaseDesignWeightEvent::EVENT_ID})
            channel->removeEventListener(type, this, u"sent");
        if (auto pay = game::module::PayPanel::existing()) pay->closePanel();
        // Releases the fixture's hold on the tab before the base class takes its own setup down.
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }

    // Showing the tab also sends the design_info request, so sent is not empty after this call;
    // tests that compare other requests clear it first. The 400 ms let the timed part of showing
    // run before a test looks at the tab.
    void open() {
        tab->show();
        advance(400);
    }
    // Rows go through the model's own conversion rather than being built by hand, so odd counts,
    // unknown ids and non-object entries meet the same code a reply would.
    static rt::Ref<HashMap> designs(const std::string& rows) {
        return game::model::ShipyardModelLocator::getInstance()->getDesignHashMap(json(rows));
    }
    static rt::Ref<HashMap> stuffs(const std::string& rows) {
        return game::model::ShipyardModelLocator::getInstance()->getStuffHashMap(json(rows));
    }
    // One design "d1" of ship 7 with the given row members.
    void showDesign(const std::string& members) {
        // The members are pasted after a trailing comma, so the argument must hold at least one.
        // The row already has max_rare 4; a test that needs 5 passes a second max_rare, and the
        // later one counts. Setting the map on the catalogue is what makes an open tab take up the
        // design.
        catalogue->shipDesignsHashMap(designs(R"([{"item_id": 900, "ship_id": 7, "max_rare": 4, "role_item_id": "d1", )" + members + "}]"));
    }
    // Stacks: "a" of 11 ×2, "b" of 12 ×1, "c" of 21 ×3, "g" of 31 ×2, "h" of 41 ×1.
    void showStuffs() {
        // Replaces the whole stuff map, so amounts start again from the reply's numbers, whatever
        // was dropped before. Each stack has its own role_item_id, which is what the tests name
        // stacks by.
        catalogue->shipStuffsHashMap(stuffs(R"([{"item_id": 11, "role_item_id": "a", "amount": 2},
            {"item_id": 12, "role_item_id": "b", "amount": 1}, {"item_id": 21, "role_item_id": "c", "amount": 3},
            {"item_id": 31, "role_item_id": "g", "amount": 2}, {"item_id": 41, "role_item_id": "h", "amount": 1}])"));
    }
    // Reads the cells on the board, not the records behind them, so at most the eight shown cells
    // are counted. Children of another type are skipped.
    std::vector<std::string> slotKinds() const {
        std::vector<std::string> out;
        for (int i = 0; i < tab->imgList()->numChildren(); ++i)
            if (auto c = rt::as<ShipStuffItem>(tab->imgList()->getChildAt(i)))
                out.push_back(c->data().as<ItemStuffVO>()->design_set.toUtf8());
        return out;
    }
    // Reads the records of the slots, including those beyond the shown cells. An empty slot has an
    // empty role_item_id and gives "", and stuffs already built into the design do not appear
    // here.
    std::vector<std::string> slots() const {
        std::vector<std::string> out;
        for (const rt::Value& v : tab->stuffArray()->items()) out.push_back(v.as<ItemStuffVO>()->role_item_id.toUtf8());
        return out;
    }
    // The list's amount of each stack, in list order ("a2 b1 ...").
    std::string amounts() const {
        // Id and amount are joined without a separator: "a2 b1" is two units of a and one of b,
        // and "r111" is one unit of r11. A stack that has left the list is missing from the
        // string, while one kept at zero reads "c0". With no data the result is "".
        std::string out;
        auto d = tab->tempStuffData();
        for (int i = 0; d && i < d->length(); ++i) {
            auto s = d->getValueByIndex(i).as<ItemStuffVO>();
            out += (out.empty() ? "" : " ") + s->role_item_id.toUtf8() + std::to_string(s->amount);
        }
        return out;
    }
    // The list cell of stack id on the shown page.
    rt::Ref<StuffItem> cellOf(const char* id) const {
        // Only the cells of the current page exist, so a stack on another page, or one that has
        // left the list, gives null. Callers that press the cell assert on it first.
        for (int i = 0; i < tab->stuffList()->numChildren(); ++i)
            if (auto c = rt::as<StuffItem>(tab->stuffList()->getChildAt(i)))
                if (c->data().as<ItemStuffVO>()->role_item_id == rt::String::fromUtf8(id)) return c;
        return nullptr;
    }
    // Calls the tab's drop rule directly, without the pointer. The cell is looked up again at each
    // call, because a drop can change the list. The result tells whether the stuff was placed.
    bool drop(const char* id, int slot) { return tab->dropOnSlot(cellOf(id), slot); }
    std::string html(const rt::Ref<game::display::GameTextField>& t) const { return t->htmlText().toUtf8(); }
    // Calls the handler itself, so the order's rules are tested even where its button is hidden.
    // The second that follows lets the pay panel or the message appear.
    void click(void (ShipCreateTab::*handler)(rt::MouseEvent&)) {
        (tab.get()->*handler)(*rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(1000);
    }
    // The open pay panel's text, its amount and currency ("" while none is open).
    std::string payInfo() const {
        // A panel that exists but is not shown counts as closed. The currency is read from whether
        // the coin line is visible, so the result is for example "[380113 100 130] = 40 gold".
        auto pay = game::module::PayPanel::existing();
        if (!pay || !pay->isShow()) return "";
        return pay->infoText->htmlText().toUtf8() + " = " + pay->goldText1->text().toUtf8() +
               (pay->line13HBox->visible() ? " coins" : " gold");
    }
    // Run between cases, since payInfo would otherwise read the panel the previous case left open.
    void closePay() {
        if (auto pay = game::module::PayPanel::existing()) pay->closePanel();
        advance(1000);
    }

    // The model object the tab listens to: setting its design or stuff map stands for a server
    // reply.
    rt::Ref<game::vo::shipyard::ShipsVO> catalogue;
    rt::Ref<ShipCreateTab> tab;
    // Requests in the order they were sent, as short strings written by the listeners in SetUp.
    std::vector<std::string> sent;
    // Collects the messages shown to the player; a refusal appears as one line such as
    // "feedback:[380086]|".
    testsupport::FeedbackLog feedback;
};

TEST_F(ShipCreateTabTest, ADesignGivesItsSlotsInKindOrderAndThePreviewOfItsBuiltStuffs) {
    // Cells are what the board shows, and records are the slots the design really has; the two
    // differ above eight slots. create and reCreate tell which of the two buttons is offered, and
    // price is compared only for re-construction.
    struct Case {
        const char* name;
        std::string members;
        std::vector<std::string> cells;
        std::size_t records;
        std::string sailors, cabins, stuffWeight, weight;
        int frame;
        bool create, reCreate;
        std::string price;
    } cases[] = {
        {"2 sails, 3 cannon, 1 space", R"("available": true, "sails": 2, "cannon": 3, "space": 1, "current_weight": 120)",
         {"SAILS", "SAILS", "CANNON", "CANNON", "CANNON", "SPACE"}, 6,
         "100 <font color='#0b7200'>+ 0</font>", "4", "", "0 / 120", 1, true, false, "0"},
        {"ten slots: eight cells", R"("available": true, "sails": 4, "deck": 4, "space": 2, "current_weight": 9)",
         {"SAILS", "SAILS", "SAILS", "SAILS", "DECK", "DECK", "DECK", "DECK"}, 10,
         "100 <font color='#0b7200'>+ 0</font>", "4", "", "0 / 9", 1, true, false, "0"},
        {"no slots", R"("available": true, "current_weight": 50)", {}, 0,
         "100 <font color='#0b7200'>+ 0</font>", "4", "", "0 / 50", 1, true, false, "0"},
        {"built stuffs of weight 30 on 120",
         R"("available": false, "price_coins": 10000, "sails": 1, "space": 2, "current_weight": 120,
            "stuffs": [{"item_id": 41, "amount": 1}, {"item_id": 11, "amount": 1}, {"item_id": 41, "amount": 1}, {"item_id": 999, "amount": 1}, 7])",
         {"SAILS", "SPACE", "SPACE"}, 3, "100 <font color='#0b7200'>+ 10</font>",
         "4 <font color='#0b7200'>+ 4</font>", "20", "20 / 120", 16, false, true, "7500"},
        {"5 slots and 4 built entries: none shown", R"("available": true, "sails": 5, "current_weight": 10,
            "stuffs": [{"item_id": 11, "amount": 1}, {"item_id": 11, "amount": 1}, {"item_id": 11, "amount": 1}, {"item_id": 11, "amount": 1}])",
         {"SAILS", "SAILS", "SAILS", "SAILS", "SAILS"}, 5, "100 <font color='#0b7200'>+ 0</font>", "4", "", "0 / 10",
         1, true, false, "0"},
        {"a limit of 0 with built weight: texts written, frame kept",
         R"("available": false, "sails": 1, "current_weight": 0, "stuffs": [{"item_id": 12, "amount": 1}])", {"SAILS"}, 1,
         "100 <font color='#0b7200'>+ 5</font>", "4", "20", "20 / 0", 1, false, true, "0"},
    };
    // The tab is opened once and the cases replace each other's design on it. The last case leans
    // on this: a limit of 0 leaves the weight frame alone, and the case before it ended on frame
    // 1.
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the built case the known stuffs weigh 5 + 10 + 5 = 20, and 20 of 120 is 16.67
        // percent, cut to frame 16. Item 11 adds 10 sailors, two of item 41 add 2 + 2 cabins, and
        // the unknown id 999 and the bare 7 add nothing. The price is three quarters of 10000, so
        // 7500.
        showDesign(c.members);
        ASSERT_TRUE(tab->selectDesignVO());
        EXPECT_EQ(slotKinds(), c.cells);
        EXPECT_EQ(tab->stuffArray()->length(), static_cast<int>(c.records));
        EXPECT_EQ(html(tab->sailorsText), c.sailors);
        // The cabin text is read as plain text when it has no HTML, as the expected value may be a
        // bare "4" or carry a coloured bonus.
        EXPECT_EQ(html(tab->sailorText).empty() ? tab->sailorText->text().toUtf8() : html(tab->sailorText), c.cabins);
        EXPECT_EQ(html(tab->stuffWeightText), c.stuffWeight);
        EXPECT_EQ(html(tab->weightText), c.weight);
        EXPECT_EQ(tab->weightFrame(), c.frame);
        EXPECT_EQ(tab->createBtn->visible(), c.create);
        EXPECT_EQ(tab->confirmReCreateBtn->visible(), c.reCreate);
        EXPECT_EQ(tab->createAvailable(), c.reCreate);
        if (c.reCreate) { EXPECT_EQ(html(tab->priceText), c.price); }
    }
    // The built stuffs of the last re-constructable design lie faded on their slots.
    showDesign(R"("available": false, "price_coins": 10000, "sails": 1, "space": 1, "current_weight": 120,
        "stuffs": [{"item_id": 41, "amount": 1}, {"item_id": 11, "amount": 1}])");
    // The reply lists item 41 before item 11, yet index 0 holds the sail: built stuffs are matched
    // to slots by kind order, not by reply order.
    auto built = rt::as<StuffItem>(tab->getChildByName(u"tempStuffCreated0"));
    ASSERT_TRUE(built);
    EXPECT_EQ(built->data().as<ItemStuffVO>()->item_id, 11u) << "ordered by kind: SAILS first";
    EXPECT_DOUBLE_EQ(built->alpha(), 0.5);
    // The selection's copy is made buildable; the model's design stays as the server said.
    EXPECT_TRUE(tab->selectDesignVO()->available);
    EXPECT_FALSE(catalogue->shipDesignsHashMap()->getValueByIndex(0).as<ItemDesignVO>()->available);
    // Selecting nothing in between forces a real second selection. It would fail if making the
    // selected copy buildable had changed the model's design as well, since the tab could then no
    // longer tell that the design was already built.
    tab->selectDesign(nullptr);
    tab->selectDesign(catalogue->shipDesignsHashMap()->getValueByIndex(0).as<ItemDesignVO>());
    EXPECT_TRUE(tab->confirmReCreateBtn->visible()) << "selected again, it is offered for re-construction again";
    EXPECT_EQ(html(tab->priceText), "7500");
}

TEST_F(ShipCreateTabTest, ASlotCountOrStuffAmountFromTheReplyIsCutToTheMostSlotsADesignHas) {
    open();
    // A slot count of -1 reads as 4294967295, an amount as -1 (2^31 as -2^31): the board shows
    // its eight cells, the records and built stuffs stop at 64.
    for (const auto& [count, cells, records, built] : std::vector<std::tuple<std::int64_t, std::size_t, int, int>>{
             {-1, 8, 64, 0}, {0, 0, 0, 0}, {64, 8, 64, 64}, {2147483647, 8, 64, 64}, {2147483648, 8, 64, 0}}) {
        const std::string n = std::to_string(count);
        // The same number is used for sails, decks and the built amount. With 64, the two kinds
        // ask for 128 slots and 64 records remain, so the limit holds for the whole board and not
        // for each kind. The built list has one entry per unit, which is why an amount of 64 gives
        // length 64.
        showDesign(R"("available": true, "current_weight": 9, "sails": )" + n + R"(, "deck": )" + n +
                   R"(, "stuffs": [{"item_id": 11, "amount": )" + n + "}]");
        ASSERT_TRUE(tab->selectDesignVO()) << count;
        EXPECT_EQ(slotKinds().size(), cells) << count;
        EXPECT_EQ(tab->stuffArray()->length(), records) << count;
        EXPECT_EQ(tab->selectDesignVO()->stuffs->length(), built) << count;
    }
}

TEST_F(ShipCreateTabTest, DropsKeepEveryStackEqualToTheReplyBetweenListAndSlots) {
    open();
    showStuffs();
    // Two designs are published and the first is selected by itself; d2 is there for the change of
    // design at the end.
    catalogue->shipDesignsHashMap(designs(R"([{"item_id": 900, "ship_id": 7, "max_rare": 4, "role_item_id": "d1", "available": true, "sails": 2,
        "deck": 1, "current_weight": 120}, {"item_id": 900, "ship_id": 7, "max_rare": 4, "role_item_id": "d2", "available": true, "cannon": 1}])"));
    EXPECT_EQ(tab->selectDesignVO()->role_item_id, u"d1");
    EXPECT_EQ(amounts(), "a2 b1 c3 g2 h1");
    struct Step {
        const char* name;
        // A step names the stack, the slot it is dropped on, and the full state expected
        // afterwards, so a refused drop also proves that nothing moved.
        const char* stack;
        int slot;
        bool placed;
        std::vector<std::string> slots;
        std::string amounts;
    } steps[] = {
        {"a on slot 0", "a", 0, true, {"a", "", ""}, "a1 b1 c3 g2 h1"},
        {"a again on slot 1: its last unit leaves the list", "a", 1, true, {"a", "a", ""}, "b1 c3 g2 h1"},
        {"sails over the deck slot: refused, nothing moves", "b", 2, false, {"a", "a", ""}, "b1 c3 g2 h1"},
        {"rarity 5 over max_rare 4: refused", "b", 0, false, {"a", "a", ""}, "b1 c3 g2 h1"},
        {"c on the deck slot", "c", 2, true, {"a", "a", "c"}, "b1 c2 g2 h1"},
    };
    // The invariant checked at each step is that list units plus placed units equal the reply.
    // After two drops of a, the list has none and the slots have two; after the drop of c, the
    // list has 2 and a slot has 1.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(drop(s.stack, s.slot), s.placed);
        EXPECT_EQ(slots(), s.slots);
        EXPECT_EQ(amounts(), s.amounts);
    }
    // Two drops were refused but only one message came: a wrong kind is refused silently, while a
    // rarity above the design's max_rare is told to the player.
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:[380086]|"}));
    // Two sails and a plank weigh 10 + 10 + 30 = 50; 50 of 120 is 41.67 percent, cut to frame 41.
    // The two sails add 20 sailors, and the tooltip gives the sum, 120.
    EXPECT_EQ(html(tab->stuffWeightText), "50 / 120");
    EXPECT_EQ(html(tab->sailorsText), "100 <font color='#0b7200'>+ 20</font>");
    EXPECT_EQ(tab->sailorsText->toolTip().toUtf8(), "[380009]120");
    EXPECT_EQ(tab->weightFrame(), 41);

    // Taken off, the stack that had left comes back with 1.
    tab->setCurrent(nullptr, rt::as<ShipStuffItem>(tab->imgList()->getChildAt(1)));
    // Works on the slot set as current just before, so the two calls belong together. It empties
    // slot 1, removes its picture and gives the unit back to the list.
    tab->removeStuffArray();
    EXPECT_EQ(slots(), (std::vector<std::string>{"a", "", "c"}));
    // Stack a had left the list with its last unit, so it is added again at the end instead of at
    // its old place.
    EXPECT_EQ(amounts(), "b1 c2 g2 h1 a1");
    EXPECT_FALSE(tab->getChildByName(u"tempStuff1"));
    EXPECT_EQ(html(tab->stuffWeightText), "40 / 120");

    // Another design hands every placed unit back.
    tab->selectDesign(catalogue->shipDesignsHashMap()->getValueByIndex(1).as<ItemDesignVO>());
    EXPECT_EQ(tab->selectDesignVO()->role_item_id, u"d2");
    // From b1 c2 g2 h1 a1, the sail of slot 0 makes a2 and the plank of slot 2 makes c3, which are
    // the amounts of the reply again.
    EXPECT_EQ(amounts(), "b1 c3 g2 h1 a2");
    EXPECT_EQ(slotKinds(), (std::vector<std::string>{"CANNON"}));
}

TEST_F(ShipCreateTabTest, AStuffOnAFilledSlotReturnsTheOldUnitAndAPlacedStuffReplacesTheBuiltOne) {
    open();
    showStuffs();
    // The limit of rarity is raised to 5 here so that b may be placed. The built stuffs weigh 10 +
    // 20 = 30, shown without the limit as long as nothing is placed.
    showDesign(R"("available": false, "max_rare": 5, "sails": 2, "current_weight": 100,
        "stuffs": [{"item_id": 11, "amount": 1}, {"item_id": 12, "amount": 1}])");
    EXPECT_EQ(html(tab->stuffWeightText), "30");
    ASSERT_TRUE(drop("a", 1));
    EXPECT_EQ(html(tab->stuffWeightText), "20 / 100") << "built slot 0 (10) and placed slot 1 (10)";
    ASSERT_TRUE(drop("b", 1));
    // Slot 0 still has an empty record although a built sail lies on it: built stuffs count in the
    // weight but are not units taken from the list.
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "b"}));
    // Placing b on slot 1 gives back the unit of a that lay there, so a goes from 1 to 2. The
    // single unit of b is used, and its stack leaves the list.
    EXPECT_EQ(amounts(), "a2 c3 g2 h1");
    ASSERT_TRUE(drop("a", 0));
    // Slot 0 now counts 10 for the placed sail instead of 10 for the built one, and slot 1 counts
    // 20. Adding both on slot 0 would give 40.
    EXPECT_EQ(html(tab->stuffWeightText), "30 / 100") << "the stuff placed on slot 0 replaces the built one";
}

TEST_F(ShipCreateTabTest, TheWeightBarGoesByThePercentageUncapped) {
    struct Case {
        const char* stacks;  // dropped on slots 0, 1, … of a board of four SAILS and a limit
        int limit;
        std::string weight, stuffWeight;
        int frame;
    } cases[] = {
        {"", 120, "0 / 120", "", 1},
        {"a", 120, "10 / 120", "10 / 120", 8},
        {"aabb", 50, "60 / 50", "60 / 50", 120},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stacks);
        showStuffs();
        // max_rare 5 is needed because stack b is item 12, whose rarity is 5.
        showDesign(R"("available": true, "max_rare": 5, "sails": 4, "current_weight": )" + std::to_string(c.limit));
        int slot = 0;
        // The third case drops b twice, while showStuffs gives it a single unit, so the stacks are
        // replaced by ones with two units each.
        catalogue->shipStuffsHashMap(stuffs(R"([{"item_id": 11, "role_item_id": "a", "amount": 2},
            {"item_id": 12, "role_item_id": "b", "amount": 2}])"));
        // Each character is one stack id, dropped on the next slot. For "aabb" the weight is 10 +
        // 10 + 20 + 20 = 60, and 60 of 50 is 120 percent, so the frame goes beyond 100. No drop is
        // refused for weight; that limit is checked when the ship is ordered.
        for (const char* p = c.stacks; *p; ++p) ASSERT_TRUE(drop(std::string(1, *p).c_str(), slot++));
        EXPECT_EQ(html(tab->weightText), c.weight);
        EXPECT_EQ(html(tab->stuffWeightText), c.stuffWeight);
        EXPECT_EQ(tab->weightFrame(), c.frame);
    }
}

TEST_F(ShipCreateTabTest, TheStuffListSortsRarityAsNumbersAndPagesByTwelve) {
    open();
    std::string rows = "[";
    // Chosen so that text order and number order differ: sorted downwards as text they would run
    // 2, 11, 10, 1, and as numbers 11, 10, 2, 1. Item 13 has no static row, so each row's own rare
    // is used.
    const int rares[] = {2, 11, 1, 10};
    for (int i = 0; i < 4; ++i)
        rows += (i ? "," : "") + std::string(R"({"item_id": 13, "design_set": "SAILS", "role_item_id": "r)") + std::to_string(rares[i]) +
                R"(", "rare": )" + std::to_string(rares[i]) + R"(, "amount": 1})";
    rows += R"(, {"item_id": 21, "role_item_id": "deck", "amount": 1}])";
    catalogue->shipStuffsHashMap(stuffs(rows));
    // The stacks themselves stay in reply order; the sorting happens in what getStuffByType
    // returns.
    EXPECT_EQ(amounts(), "r21 r111 r11 r101 deck1");
    std::vector<std::string> order;
    auto all = tab->getStuffByType(u"ALL");
    for (int i = 0; i < all->length(); ++i) order.push_back(all->getValueByIndex(i).as<ItemStuffVO>()->role_item_id.toUtf8());
    EXPECT_EQ(order, (std::vector<std::string>{"r11", "r10", "r2", "r1", "deck"}));

    // The page borders: twelve stuffs still fit on one page, the thirteenth opens a second, and an
    // empty list still has one page rather than none.
    struct Case {
        int count;
        int pages;
    } cases[] = {{12, 1}, {13, 2}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::string many = "[";
        for (int i = 0; i < c.count; ++i)
            many += (i ? "," : "") + std::string(R"({"item_id": 11, "role_item_id": "s)") + std::to_string(i) +
                    R"(", "amount": 1})";
        catalogue->shipStuffsHashMap(stuffs(many + "]"));
        EXPECT_EQ(tab->stuffPage()->pageNum(), c.pages);
    }
    // On page 3 of 25 sails, the filter to the 2 decks shows their only page.
    std::string mixed = "[";
    for (int i = 0; i < 25; ++i)
        mixed += std::string(R"({"item_id": 11, "role_item_id": "s)") + std::to_string(i) + R"(", "amount": 1},)";
    mixed += R"({"item_id": 21, "role_item_id": "d1", "amount": 1}, {"item_id": 21, "role_item_id": "d2", "amount": 1}])";
    catalogue->shipStuffsHashMap(stuffs(mixed));
    // Setting the page number is followed by a refill of the list, so that the cells belong to
    // page 3 before they are counted.
    tab->stuffPage()->setCurrentPage(3);
    tab->initStuffListData();
    // 25 sails and 2 decks make 27 stacks; two full pages take 24, and 3 remain on the third.
    EXPECT_EQ(tab->stuffList()->numChildren(), 3);
    tab->setFilter(2);  // DECK
    // Page 3 does not exist among two decks, so the filter has to bring the page back into range,
    // or the list would show nothing.
    EXPECT_EQ(tab->stuffPage()->currentPage(), 1);
    EXPECT_EQ(tab->stuffList()->numChildren(), 2);
    // A stuff list that is not a list empties the list.
    catalogue->shipStuffsHashMap(stuffs(R"({"not": "a list"})"));
    EXPECT_EQ(tab->stuffList()->numChildren(), 0);
}

TEST_F(ShipCreateTabTest, APurchaseReplyPutsTheSavedPlacementBackOnceAndAConstructionDropsIt) {
    open();
    showStuffs();
    showDesign(R"("available": true, "sails": 2, "deck": 1, "current_weight": 120, "is_allow_golds": true)");
    ASSERT_TRUE(drop("a", 0));
    ASSERT_TRUE(drop("c", 2));
    // A stuff purchase: placement saved, then the server's new stacks (the placed units counted in).
    tab->dealWithTempStuffArray(1);
    catalogue->shipStuffsHashMap(stuffs(R"([{"item_id": 11, "role_item_id": "a", "amount": 2},
        {"item_id": 12, "role_item_id": "b", "amount": 2}, {"item_id": 21, "role_item_id": "c", "amount": 1}])"));
    // The reply counts placed units as owned, so putting them back takes them from the list again:
    // a goes from 2 to 1 and c from 1 to 0. Unlike a drop, this leaves the used-up stack in the
    // list at 0.
    EXPECT_EQ(slots(), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(amounts(), "a1 b2 c0") << "taken once; an entry may stay at 0";
    EXPECT_TRUE(tab->getChildByName(u"tempStuff0"));
    EXPECT_TRUE(tab->getChildByName(u"tempStuff2"));
    // The saved placement is emptied once used, so a later reply cannot put the same stuffs back,
    // and take their units, a second time.
    EXPECT_EQ(tab->tempStuffArray()->length(), 0);

    // A weight purchase: the same design comes back with its new limit, its stuffs on their slots.
    tab->dealWithTempStuffArray(1);
    // Only the design is published this time, and the stuff map stays as it was. The amounts must
    // therefore come out unchanged, with neither a unit given back for good nor one taken twice.
    showDesign(R"("available": true, "sails": 2, "deck": 1, "current_weight": 150, "is_allow_golds": true)");
    EXPECT_EQ(tab->selectDesignVO()->current_weight, 150u);
    EXPECT_EQ(slots(), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(amounts(), "a1 b2 c0");
    // The placed sail and plank weigh 10 + 30 = 40, now set against the new limit of 150.
    EXPECT_EQ(html(tab->weightText), "40 / 150");

    // A restored stuff whose entry is already at 0 keeps 0.
    tab->dealWithTempStuffArray(1);
    // The saved placement includes c on its slot, but the reply says none are left. The amount
    // stops at 0 instead of going below it. Stack a is missing from this reply and does not come
    // back into the list.
    catalogue->shipStuffsHashMap(stuffs(R"([{"item_id": 21, "role_item_id": "c", "amount": 0}])"));
    EXPECT_EQ(amounts(), "c0");

    // A construction reply: placement dropped, the slots come back empty.
    tab->dealWithTempStuffArray(2);
    // After a construction the server's stacks are taken as they are; nothing is put back on the
    // slots, so nothing may be taken from the list either.
    showStuffs();
    showDesign(R"("available": false, "sails": 2, "deck": 1, "current_weight": 150)");
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(tab->getChildByName(u"tempStuff0"));
}

TEST_F(ShipCreateTabTest, ARefreshWithoutTheSelectedDesignDropsItsSlotsSoNothingReturnsTwice) {
    open();
    showStuffs();
    std::string seven = "[";
    for (int i = 0; i < 7; ++i)
        seven += (i ? "," : "") + std::string(R"({"item_id": 900, "ship_id": 7, "max_rare": 4, "available": true, "sails": 1, "role_item_id": "d)") +
                 std::to_string(i) + "\"}";
    catalogue->shipDesignsHashMap(designs(seven + "]"));
    EXPECT_EQ(tab->page()->pageNum(), 2);
    // Index 6 is the last of the seven designs, so it is not on page 1, and the refresh below will
    // not show it.
    tab->selectDesign(rt::as<HashMap>(tab->designData())->getValueByIndex(6).as<ItemDesignVO>());
    ASSERT_TRUE(drop("a", 0));
    EXPECT_EQ(amounts(), "a1 b1 c3 g2 h1");
    // The refresh shows page 1; the server's list has the unit back already.
    tab->page()->setCurrentPage(1);
    // The stacks are published before the designs, so at the moment the selection is lost the list
    // already holds the full amounts of the reply.
    showStuffs();
    catalogue->shipDesignsHashMap(designs(seven + "]"));
    // The slots are emptied without giving their units back. If the sail were still recorded on
    // its slot, choosing the next design would return it, and a would read 2 + 1 = 3.
    EXPECT_EQ(tab->stuffArray()->length(), 0);
    tab->selectDesign(rt::as<HashMap>(tab->designData())->getValueByIndex(0).as<ItemDesignVO>());
    EXPECT_EQ(amounts(), "a2 b1 c3 g2 h1");
}

TEST_F(ShipCreateTabTest, TheOrdersRefuseOnTheClientOrAskThePricedConfirmation) {
    open();
    showStuffs();
    // Ordering with no design selected does nothing: no panel opens.
    click(&ShipCreateTab::acceptHandler);
    EXPECT_EQ(payInfo(), "") << "no design";
    // Each case dresses one design, drops its stacks, and presses one order. Either tip is set and
    // the order is refused, or pay and request are set and the order goes through the pay panel.
    struct Case {
        const char* name;
        std::string design;
        const char* stacks;  // dropped on slots 0, 1, …
        void (ShipCreateTab::*order)(rt::MouseEvent&);
        const char* tip;
        std::string pay;  // the panel's text = gold/coins
        std::string request;
    } cases[] = {
        {"one empty slot", R"("available": true, "sails": 2, "current_weight": 100)", "a",
         &ShipCreateTab::acceptHandler, "feedback:[380072]|", "", ""},
        {"weight equal to the limit passes", R"("available": true, "sails": 2, "current_weight": 20, "price_coins": 300)",
         "aa", &ShipCreateTab::acceptHandler, "",
         "[380112 <font color='#00a2ff'><b>Brig</b></font>] = 300 coins", "construct d1 [a,a,]"},
        {"one above the limit", R"("available": true, "sails": 2, "current_weight": 19)", "aa",
         &ShipCreateTab::acceptHandler, "feedback:[380073]|", "", ""},
        {"no slots: an empty stuffs list", R"("available": true, "price_coins": 5)", "",
         &ShipCreateTab::acceptHandler, "", "[380112 <font color='#00a2ff'><b>Brig</b></font>] = 5 coins", "construct d1 []"},
        {"re-construction of 1001 asks 750", R"("available": false, "price_coins": 1001)", "",
         &ShipCreateTab::confirmReCreateBtnClickHandler, "",
         "[380112 <font color='#00a2ff'><b>Brig</b></font>] = 750 coins", "construct d1 []"},
        {"re-construction of 100 asks 75", R"("available": false, "price_coins": 100)", "",
         &ShipCreateTab::confirmReCreateBtnClickHandler, "",
         "[380112 <font color='#00a2ff'><b>Brig</b></font>] = 75 coins", "construct d1 []"},
        {"weight purchase", R"("available": true, "current_weight": 100, "next_weight": 130, "weight_golds": 40,
             "is_allow_golds": true)", "", &ShipCreateTab::addWeightBtnClickHandler, "",
         "[380113 100 130] = 40 gold", "weight d1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closePay();
        // Cleared for each case together with sent, so that the comparisons below see this case
        // alone, without the design_info request of opening the tab.
        feedback.lines.clear();
        sent.clear();
        showStuffs();
        showDesign(c.design);
        int slot = 0;
        for (const char* p = c.stacks; *p; ++p) ASSERT_TRUE(drop(std::string(1, *p).c_str(), slot++));
        click(c.order);
        // An empty tip means that no message at all may appear, not that its text is unimportant.
        EXPECT_EQ(feedback.lines, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_EQ(payInfo(), c.pay);
        // A refusal leaves no panel to confirm, so the rest of the case applies to accepted
        // orders.
        if (c.pay.empty()) continue;
        input().clickOn(*game::module::PayPanel::existing()->okBtn);
        advance(1000);
        // The request goes out after the panel is confirmed, and the whole list is compared, so a
        // second request for the same order would fail here.
        EXPECT_EQ(sent, (std::vector<std::string>{c.request}));
    }
    // An unavailable design refuses the construct button itself.
    closePay();
    feedback.lines.clear();
    showDesign(R"("available": true)");
    auto design = catalogue->shipDesignsHashMap()->getValueByIndex(0).as<ItemDesignVO>();
    // Changing the model's object directly, without setting the map again, avoids a refresh of the
    // tab; onSelectChange then selects it as an unavailable design.
    design->available = false;
    tab->onSelectChange(design);
    // Selecting makes the tab's own copy buildable, so that copy has to be set back to unavailable
    // before acceptHandler can reach this refusal.
    tab->selectDesignVO()->available = false;
    click(&ShipCreateTab::acceptHandler);
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:[380071]|"}));
}

TEST_F(ShipCreateTabTest, AUsedUpStuffIsGreyAndItsClickBuysItWhenTheVipLevelAllows) {
    struct Case {
        std::uint32_t require_vip;
        int rare;
        std::string pay;
    } cases[] = {
        {2, 1, "[380098 <font color='#000000'><b>Sail</b></font>] = 25 gold"},
        {2, 3, "[380098 <font color='#00a2ff'><b>Sail</b></font>] = 25 gold"},
        {4, 1, ""},
    };
    // Level 3 lies between the cases' requirements of 2 and 4, so the first two purchases are
    // allowed and the last opens no panel.
    role()->vip = 3;
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.require_vip);
        closePay();
        sent.clear();
        // Stuff 13 has no static row: its price and rarity are the reply's own.
        catalogue->shipStuffsHashMap(stuffs(R"([{"item_id": 13, "title": "Sail", "design_set": "SAILS",
            "role_item_id": "z", "amount": 0, "univalent": 25,
            "rare": )" + std::to_string(c.rare) + R"(, "require_vip": )" + std::to_string(c.require_vip) + "}]"));
        auto cell = cellOf("z");
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->filters()->length(), 1) << "grey";
        // A real click on the cell, since buying is bound to the pointer and not to a handler the
        // test could call.
        input().clickOn(*cell);
        advance(1000);
        EXPECT_EQ(payInfo(), c.pay);
        if (c.pay.empty()) continue;
        input().clickOn(*game::module::PayPanel::existing()->okBtn);
        advance(1000);
        // The purchase names the item_id 13 and not the stack's role_item_id z.
        EXPECT_EQ(sent, (std::vector<std::string>{"stuff 13"}));
    }
}

TEST_F(ShipCreateTabTest, APointerDragDropsOnAFittingSlotAndGlowsOnlyTheSlotsItMayTake) {
    open();
    showStuffs();
    // The board is SAILS, CANNON, CANNON, SPACE, so slot 0 is the sail's, 1 and 2 are the
    // cannons', and 3 is the hold's. The expected lists below follow this order.
    showDesign(R"("available": true, "max_rare": 4, "sails": 1, "cannon": 2, "space": 1, "current_weight": 200)");
    auto slotCell = [&](int i) { return rt::as<ShipStuffItem>(tab->imgList()->getChildAt(i)); };
    // One flag per cell in slot order, read again at each call because glowing changes during a
    // drag.
    auto glowing = [&] {
        std::vector<bool> out;
        for (int i = 0; i < tab->imgList()->numChildren(); ++i) out.push_back(slotCell(i)->glowing());
        return out;
    };
    // The input driver works in stage coordinates, so a point inside an object is converted first.
    auto at = [&](const rt::DisplayObject& d, double dx, double dy) {
        const auto p = d.localToGlobal(rt::Point(dx, dy));
        return p;
    };
    // A cannon glows every cannon slot during the drag, none after; released on the right
    // bottom corner of slot 1 it lands there.
    auto gun = cellOf("g");
    ASSERT_TRUE(gun);
    auto g = at(*gun, 5, 5);
    // Moved to the cell before pressing, so the drag starts from a point 5 by 5 inside it; the
    // short advance lets the press take effect.
    input().move(g.x, g.y);
    input().press(g.x, g.y);
    advance(20);
    EXPECT_EQ(glowing(), (std::vector<bool>{false, true, true, false}));
    // The corner at full width and height is the very edge of the slot, which tells whether the
    // edge still belongs to it.
    auto corner = at(*slotCell(1), slotCell(1)->width(), slotCell(1)->height());
    input().move(corner.x, corner.y);
    advance(20);
    input().release(corner.x, corner.y);
    advance(20);
    EXPECT_EQ(glowing(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "g", "", ""}));
    EXPECT_TRUE(tab->getChildByName(u"tempStuff1"));
    // A sail released over a cannon slot goes back without a message; rarity 5 glows nothing
    // and is refused over its own kind.
    feedback.lines.clear();
    // Stack a is a fitting rarity over the wrong kind, slot 2; stack b is the right kind, slot 0,
    // but too rare. The 400 ms outlast the glide home, so the next press does not meet a stuff
    // still moving.
    for (const char* id : {"a", "b"}) {
        auto cell = cellOf(id);
        ASSERT_TRUE(cell);
        auto p = at(*cell, 5, 5);
        input().move(p.x, p.y);
        input().press(p.x, p.y);
        advance(20);
        if (*id == 'b') { EXPECT_EQ(glowing(), (std::vector<bool>{false, false, false, false})); }
        auto over = at(*slotCell(*id == 'a' ? 2 : 0), 10, 10);
        input().move(over.x, over.y);
        input().release(over.x, over.y);
        advance(400);
    }
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "g", "", ""}));
    // One line for two failed drops: the message belongs to the rarity, not to the kind.
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:[380086]|"}));
    // The placed cannon dropped over the other cannon slot glides back to its own in 0.3 s.
    auto placed = rt::as<StuffItem>(tab->getChildByName(u"tempStuff1"));
    ASSERT_TRUE(placed);
    // Taken before the press, as the drag itself moves the stuff.
    const double homeX = placed->x(), homeY = placed->y();
    auto from = at(*placed, 5, 5);
    input().move(from.x, from.y);
    input().press(from.x, from.y);
    advance(20);
    auto other = at(*slotCell(2), 10, 10);
    input().move(other.x, other.y);
    input().release(other.x, other.y);
    // 100 ms fall inside the glide of 300 ms, so the position must still differ; with the next 300
    // ms the glide is over, and the stuff has to be exactly at home.
    advance(100);
    EXPECT_NE(placed->x(), homeX) << "still gliding";
    advance(300);
    EXPECT_DOUBLE_EQ(placed->x(), homeX);
    EXPECT_DOUBLE_EQ(placed->y(), homeY);
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "g", "", ""}));
    // The placed cannon dropped off the board leaves its slot.
    auto p = at(*placed, 5, 5);
    input().move(p.x, p.y);
    input().press(p.x, p.y);
    advance(20);
    // The point lies outside the board and the lists, so the release counts as taking the stuff
    // off, not as a missed slot.
    input().move(5, 5);
    input().release(5, 5);
    advance(20);
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_FALSE(tab->getChildByName(u"tempStuff1"));
    // The only placed stuff was the cannon of weight 40, so the weight falls back to 0.
    EXPECT_EQ(html(tab->weightText), "0 / 200");
    // A used-up stack cannot be dragged.
    catalogue->shipStuffsHashMap(stuffs(R"([{"item_id": 31, "role_item_id": "g", "amount": 0}])"));
    auto used = cellOf("g");
    ASSERT_TRUE(used);
    {
        auto u = at(*used, 5, 5);
        input().move(u.x, u.y);
        input().press(u.x, u.y);
        advance(20);
        EXPECT_EQ(glowing(), (std::vector<bool>{false, false, false, false}));
        input().release(u.x, u.y);
        advance(20);
    }
}

TEST_F(ShipCreateTabTest, TheGuidePointsAtTheStuffToDragThePagerOrTheSlotDuringADrag) {
    using game::module::guide::GuideManager;
    // Set up before the tab opens, so the arrows it asks for are recorded from the start.
    testsupport::GuideWatch guide(*ui);
    testsupport::installGuideTarget(7, "2", "shipCreateTab");
    game::model::MainModelLocator::getInstance()->main->nowPanelName(u"shipCreateTab");
    // The arrow shown once a step's 100 ms are over.
    auto lastCall = [&] {
        // The arrow is shown with a delay, so the time has to pass before the last call is read.
        advance(GuideManager::OPERATE_DELAY_MS);
        return guide.operated();
    };
    // Builds the recorded form of an arrow. Both coordinates are cut to whole numbers, as the
    // expected points can have fractions.
    auto arrow = [](const rt::Point& p, const char* text) {
        return "guideOperate:" + rt::numberToString(std::trunc(p.x)).toUtf8() + "," +
               rt::numberToString(std::trunc(p.y)).toUtf8() + "|" + text + "|3|2";
    };
    open();
    EXPECT_FALSE(tab->getStuffPoint()) << "no design";
    // Twelve sails too rare for the design fill page 1; the fitting one is 13th.
    std::string rows = "[";
    for (int i = 0; i < 12; ++i)
        rows += std::string(R"({"item_id": 12, "role_item_id": "x)") + std::to_string(i) + R"(", "amount": 1},)";
    // Item 12 has rarity 5, above the design's 4, so none of the twelve on page 1 can be used;
    // item 11 is pushed to page 2.
    catalogue->shipStuffsHashMap(stuffs(rows + R"({"item_id": 11, "role_item_id": "a", "amount": 1}])"));
    showDesign(R"("available": true, "sails": 1, "current_weight": 100)");
    // Throws away what the setup recorded, so the arrow read next comes from the getStuffPoint
    // call below.
    guide.take();
    // The call does more than answer: finding no fitting stuff on this page, it returns nothing
    // and points the arrow at the pager instead.
    EXPECT_FALSE(tab->getStuffPoint());
    const auto& pager = *tab->stuffPage();
    // The arrow goes 30 left of the pager's right edge, at its top, in stage coordinates.
    EXPECT_EQ(lastCall(), arrow(tab->localToGlobal(rt::Point(pager.x() + pager.width() - 30, pager.y())), "040202"));
    // On page 2 the fitting stuff is on the page: its point, 20 below its cell's top.
    tab->stuffPage()->setCurrentPage(2);
    tab->initStuffListData();
    auto cell = cellOf("a");
    ASSERT_TRUE(cell);
    auto p = tab->getStuffPoint();
    ASSERT_TRUE(p);
    const auto& list = *tab->stuffList();
    // The cell's position is relative to the list, and the list's to the tab, so both are added
    // before converting to the stage.
    const auto expected = tab->localToGlobal(rt::Point(list.x() + cell->x(), list.y() + cell->y() + 20));
    EXPECT_DOUBLE_EQ(p->x, expected.x);
    EXPECT_DOUBLE_EQ(p->y, expected.y);
    // Pressed, it points the arrow at the top centre of the first empty fitting slot.
    auto at = cell->localToGlobal(rt::Point(5, 5));
    // Pressing begins the drag that moves the arrow from the stuff to the slot; the delay inside
    // lastCall gives it time to appear.
    input().press(at.x, at.y);
    auto slot = tab->imgList()->getChildAt(0);
    EXPECT_EQ(lastCall(), arrow(tab->localToGlobal(rt::Point(tab->imgList()->x() + slot->x() + slot->width() / 2,
                                                              tab->imgList()->y() + slot->y())),
                                "040204"));
    // Released where it was pressed, the stuff is not placed, and the wait lets it settle before
    // the test ends.
    input().release(at.x, at.y);
    advance(400);
}

TEST_F(ShipCreateTabTest, TheCellsShowTheirValue) {
    using game::module::shipyard::create::ShipDesignItem;
    // Set before the cells are made, since they take these texts when they get their data.
    setText("380066", "Sails");
    setText("380087", "Built");
    // The number is left out for a single unit and written from two on.
    struct StuffCase {
        std::uint32_t amount;
        std::string num;
    } stuffCases[] = {{1, ""}, {2, "2"}};
    for (const auto& c : stuffCases) {
        SCOPED_TRACE(c.amount);
        // The cells are made alone, without a tab, so their display depends on nothing but the
        // data given and the panel XML.
        auto cell = rt::make<StuffItem>();
        auto s = rt::make<ItemStuffVO>();
        s->amount = c.amount;
        cell->setData(rt::Value(s));
        ASSERT_TRUE(cell->numText);
        EXPECT_EQ(cell->numText->text().toUtf8(), c.num);
    }
    struct SlotCase {
        const char16_t* kind;
        // A kind with no slot name, such as SAILORS, gives an empty text rather than an error.
        std::string name;
    } slotCases[] = {{ItemStuffVO::SAILS, "Sails"}, {ItemStuffVO::SAILORS, ""}};
    for (const auto& c : slotCases) {
        auto cell = rt::make<ShipStuffItem>();
        auto r = rt::make<ItemStuffVO>();
        r->design_set = c.kind;
        cell->setData(rt::Value(r));
        EXPECT_EQ(cell->nameText->text().toUtf8(), c.name);
    }
    struct DesignCase {
        bool available;
        std::string status;
    } designCases[] = {{true, ""}, {false, "Built"}};
    for (const auto& c : designCases) {
        SCOPED_TRACE(c.available);
        auto cell = rt::make<ShipDesignItem>();
        auto d = rt::make<ItemDesignVO>();
        // Ship 7 has a static row, which the cell needs for its picture.
        d->ship_id = 7;
        d->name = u"plan";
        d->available = c.available;
        cell->setData(rt::Value(d));
        ASSERT_TRUE(cell->icon);
        // An available design may have no status text at all, and this counts as an empty one.
        EXPECT_EQ(cell->statusText ? cell->statusText->htmlText().toUtf8() : std::string(), c.status);
    }
}

TEST_F(ShipCreateTabTest, ShownAgainTheTabAsksAgainAndListensOnce) {
    open();
    // Hidden and shown again on the same object, so a listener that hiding failed to remove would
    // be there twice afterwards.
    tab->hide();
    advance(400);
    open();
    EXPECT_EQ(sent, (std::vector<std::string>{"design_info", "design_info"}));
    showStuffs();
    showDesign(R"("available": true, "sails": 1, "current_weight": 100)");
    // The single slot is empty, so the order is refused with one message; two listeners on the
    // button would give two lines.
    input().clickOn(*tab->createBtn);
    advance(1000);
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:[380072]|"})) << "one refusal: one listener";
    // Hidden, the tab no longer follows the catalogue.
    tab->hide();
    advance(400);
    // Hiding also drops the selection, and the design published next must not bring it back: the
    // tab has stopped listening to the catalogue.
    EXPECT_FALSE(tab->selectDesignVO());
    showDesign(R"("available": true, "sails": 3)");
    EXPECT_FALSE(tab->selectDesignVO());
}

TEST_F(ShipCreateTabTest, AVisitAsksForTheCatalogueAndTheTabGoneMidDragIsHarmless) {
    open();
    EXPECT_EQ(sent, (std::vector<std::string>{"design_info"}));
    showStuffs();
    showDesign(R"("available": true, "sails": 1)");
    auto cell = cellOf("a");
    ASSERT_TRUE(cell);
    auto p = cell->localToGlobal(rt::Point(5, 5));
    input().move(p.x, p.y);
    input().press(p.x, p.y);
    advance(20);
    // The tab leaves the stage between press and release, with the drag still running; the test's
    // own cell reference keeps the dragged stuff alive. The move and release that follow must find
    // nothing left to act on.
    stage()->removeChild(tab);
    tab = nullptr;
    input().move(10, 10);
    input().release(10, 10);
    advance(400);
    // Gone while a missed stuff glides home.
    tab = rt::make<ShipCreateTab>();
    // A fresh tab on the same catalogue and channel, which also shows that the first one left
    // nothing behind that hinders a second.
    stage()->addChild(tab);
    open();
    showStuffs();
    showDesign(R"("available": true, "sails": 1)");
    auto gliding = cellOf("a");
    ASSERT_TRUE(gliding);
    auto q = gliding->localToGlobal(rt::Point(5, 5));
    input().press(q.x, q.y);
    advance(20);
    // No slot lies at this point, so the release starts the glide home; 50 ms later it is still
    // under way.
    input().move(5, 300);
    input().release(5, 300);
    advance(50);
    stage()->removeChild(tab);
    tab = nullptr;
    // Lets go of the test's last hold on the stuff, so that only the running glide could still
    // refer to it while the time passes.
    gliding = nullptr;
    advance(400);
    // Both maps are published with no tab left, to show that the catalogue no longer calls into
    // one.
    showStuffs();
    showDesign(R"("available": true, "sails": 2)");
    // There is no state left to compare; getting here without a crash is the result.
    SUCCEED();
}

}  // namespace
