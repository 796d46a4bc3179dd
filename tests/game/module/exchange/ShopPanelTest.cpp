// The shop panel on stub skins: the refresh buttons by the shop cool-down and its local
// count-down, the shelf entries (places, currency, discount spark, marks, the item behind them),
// a purchase and a gold refresh through the confirmation, the log's links (escaped, only the
// client's own kind kept, never the player's own profile), and what a dropped panel leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/exchange/ExchangeShopPurchaseEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BuyPanelFixture.h"
#include "game/module/PayPanel.h"
#include "game/module/exchange/ShopPanel.h"
#include "game/module/exchange/ShopShelfItem.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/exchange/ShopInfoVO.h"
#include "game/vo/exchange/ShopShelfItemVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "rt/kit/GBox.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SingletonChecks.h"
#include "support/SeenViews.h"
#include "support/TraceRecorder.h"

using game::module::exchange::ShopPanel;
using game::module::exchange::ShopShelfItem;

// Checked while compiling, so a panel that no longer meets the singleton rule stops the build
// instead of failing a test at run time.
static_assert(ClosedSingleton<ShopPanel>);

namespace {

// Prepares everything the panel reads (skins, texts, layout, static tables) before a test opens
// it. The tests then drive the panel from outside: shop() and coolDown() write to the model,
// clicks go through the input driver, and the requests that result are collected in sent. No test
// hands shop data to the panel directly, so a passing test also shows that the panel follows the
// model.
class ShopPanelTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // The layout below refers to these symbols by name, and the tests look up children such as
        // "spark" and "image" inside them, so a child renamed here must be renamed there as well.
        // An entry is 150 by 80; the places expected on the shelf are 155 and 85 apart, which
        // leaves a gap of 5 both ways.
        defineSymbols(R"([
          {"name": "test.Shelf", "kind": "MovieClip", "bounds": [0, 0, 150, 80], "children": [
            {"name": "image", "type": "MovieClip", "bounds": [0, 0, 52, 52]},
            {"name": "goodsTitle", "type": "TextField", "bounds": [56, 2, 90, 18]},
            {"name": "numtext", "type": "TextField", "bounds": [56, 20, 90, 18]},
            {"name": "goodspriceout", "type": "TextField", "bounds": [56, 38, 90, 18]},
            {"name": "coinsIcon", "type": "MovieClip", "bounds": [40, 38, 16, 16]},
            {"name": "goldIcon", "type": "MovieClip", "bounds": [40, 38, 16, 16]},
            {"name": "spark", "type": "MovieClip", "bounds": [0, 0, 20, 20]}]},
          {"name": "test.ShopBtn", "kind": "MovieClip", "bounds": [0, 0, 60, 24], "children": [
            {"name": "text", "type": "TextField", "bounds": [0, 0, 60, 24]}]},
          {"name": "test.Mark", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])");
        // The expected strings in the tests are built from these templates. With a refresh price
        // of 20, "Refresh for {0}" becomes the gold button's tool tip "Refresh for 20", and
        // "Refresh for {0} gold?" becomes the question "Refresh for 20 gold?". The two wordings
        // differ so that a test can tell which text was used.
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"1500500", "Shop"}, {"1500307", "Free"}, {"1500507", "Buy"}, {"1500510", "Refresh for {0}"},
                 {"1500511", "Buy it? {0}"}, {"1500512", "Refresh for {0} gold?"}, {"1500513", "{0} ({1} off)"},
                 {"810406", "Coins"}, {"810407", "Gold"}, {"040167", "Pay"}})
            setText(id, text);
        // Must be in place before a test opens the panel or makes a shelf entry. Both refresh
        // buttons have the same position, 500,395, so they would cover each other if both were
        // visible; the cool-down test therefore checks the pair after each change.
        game::common::Constants::UIC_EXCHANGE() = rt::XML::parse(uR"(<Exchange><shopPanel>
            <text name="tokenTxt" property='{"x": 300, "y": 400}'/><text name="cdTxt" property='{"x": 400, "y": 400}'/>
            <button style="buyButton" name="freeRefreshBtn" property='{"x": 500, "y": 395}'/>
            <button style="buyButton" name="goldRefreshBtn" property='{"x": 500, "y": 395}'/>
            <button style="buyButton" name="clearToken" property='{"x": 200, "y": 395}'/>
            <button style="buyButton" name="backUpbtn" property='{"x": 600, "y": 395}'/>
            <shelfSp property='{"x": 20, "y": 50}'/><bestShelfSp property='{"x": 560, "y": 70}'/>
            <logsSp property='{"x": 560, "y": 200}'/>
            <goldIcon view="test.Mark" property='{"x": 150}'/><coinsIcon view="test.Mark" property='{"x": 150}'/>
            <best_shelfItem><nameTxt property='{"x": 0}'/><priceTxt property='{"x": 170}'/></best_shelfItem>
            <logsItem><nameTxt property='{"x": 0, "width": 200}'/></logsItem>
            <shelfItem><displayObject view="test.Shelf" name="listbg"/><displayObject view="test.ShopBtn" name="btn" property='{"x": 90, "y": 55}'/>
              <displayObject view="test.Mark" name="chaozhiIcon"/><displayObject view="test.Mark" name="tehuiIcon"/></shelfItem>
            </shopPanel></Exchange>)");
        // The tables are filled in before initStaticData() is called further down. The ids link up
        // across them: fragment 3001 names equipment 4001 as its synthetic_id, and the tests reach
        // stuff 7001, fragment 3001 and ship 1 through an entry's child_id.
        auto res = testsupport::JsonResource::install();
        // The fragment composes into the long gun, whose effects come in the table's order (defence first).
        res->json[u"ItemStaticData"] = testsupport::json(R"({"stuffs": [{"item_id": 7001, "name": "Oak", "title": "Oak planks"}],
            "fragments": [{"item_id": 3001, "name": "map_piece", "title": "Map fragment", "synthetic_id": 4001}],
            "spirits": [], "blessings": [],
            "equipments": [{"item_id": 4001, "place": "WEAPON", "name": "gun", "title": "Long gun", "rare": 3, "effects": [
              {"effect": "EFFECT_DEFENCE_ADD", "add": 9}, {"effect": "EFFECT_ATTACK_ADD", "add": 5}]}]})");
        res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 1, "name": "M_0001", "title": "Sloop"}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        auto main = game::mvc::control::MvcEventDispatcher::getInstance(u"main");
        // Records the panel's three kinds of request in place of a server. Nothing answers them,
        // so whatever changes on the panel afterwards comes from the test's own model updates or
        // from the local timer.
        for (const char16_t* type : {u"exchangeGetShopEvent", u"exchangeShopRefreshEvent", u"exchangeShopPurchaseEvent"})
            main->addEventListener(type, [this](rt::Event& e) {
                // A line is the event type, and for a purchase also the id and the auto_cd flag,
                // as in "exchangeShopPurchaseEvent 1 autoCD". For the other two types the cast
                // gives null and the bare type is stored.
                std::string line = e.type().toUtf8();
                if (auto p = dynamic_cast<game::events::exchange::ExchangeShopPurchaseEvent*>(&e))
                    line += " " + std::to_string(p->id) + (p->auto_cd ? " autoCD" : "");
                sent.push_back(line);
            });
        // The player's own id. The log test has a line that links to u-1 and expects a click on it
        // to open no profile.
        game::common::Common::uid() = u"u-1";
    }
    // Replaces the whole shop record in the model, as a server reply would. Fields left out of the
    // JSON are not carried over from an earlier call by this helper.
    static void shop(const std::string& json) {
        game::model::MainModelLocator::getInstance()->main->shopInfoVO(
            game::vo::exchange::ShopInfoVO::getInstanceByObject(testsupport::json(json)));
    }
    // Puts a new cool-down object into the model on each call instead of changing the one already
    // there. The time is in seconds: 90 is later compared with the panel's text for 90 seconds.
    static void coolDown(std::int32_t left, std::uint32_t tokens = 0) {
        auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
        cd->left_time = left;
        cd->tokens = tokens;
        game::model::MainModelLocator::getInstance()->coolDown->shop(cd);
    }
    // Shows the panel and lets a second pass before returning it. The result may be null, which is
    // why the tests assert it before they use its fields.
    rt::Ref<ShopPanel> open() {
        ShopPanel::showPanel();
        advance(1000);
        return ShopPanel::existing();
    }
    // Lists the shelf's entries in child order, which the tests take as the order of the data, so
    // items[0] is the first entry sent. Children of another type are skipped, so the size counts
    // entries alone.
    static std::vector<rt::Ref<ShopShelfItem>> shelf(const rt::Ref<ShopPanel>& p) {
        std::vector<rt::Ref<ShopShelfItem>> out;
        for (std::int32_t i = 0; i < p->shelfSp->numChildren(); ++i)
            if (auto item = rt::as<ShopShelfItem>(p->shelfSp->getChildAt(i))) out.push_back(item);
        return out;
    }
    // Builds one entry's JSON. The last argument is raw JSON members without braces or a leading
    // comma: entry(3, "GOLD", "coins": 1) gives {"id": 3, "resource": "GOLD", "capacity": 5,
    // "coins": 1}. Nothing is escaped, so a quote in the resource would break the JSON. The fixed
    // capacity of 5 is the amount that the featured rows are expected to show.
    static std::string entry(int id, const std::string& resource, const std::string& more) {
        return R"({"id": )" + std::to_string(id) + R"(, "resource": ")" + resource + R"(", "capacity": 5)" +
               (more.empty() ? "" : ", " + more) + "}";
    }
    static std::string text(const rt::Ref<rt::TextField>& t) { return t ? t->text().toUtf8() : "<none>"; }
    // Oldest request first. Opening the panel already adds one, so tests look at the last line or
    // at the growth in size rather than expect an empty list.
    std::vector<std::string> sent;
};

TEST_F(ShopPanelTest, TheRefreshButtonsFollowTheCoolDownAndItsLocalCountDown) {
    auto p = open();
    shop(R"({"refresh_golds": 20, "shelf": []})");
    ASSERT_TRUE(p && p->cdTxt && p->freeRefreshBtn && p->goldRefreshBtn && p->tokenTxt && p->clearToken);
    EXPECT_EQ(p->parent().get(), ui->view3Layer.get());
    EXPECT_EQ(p->y(), ShopPanel::TOP);
    // The whole list is compared after the shop data has arrived, so this also shows that
    // receiving data does not set off another request.
    EXPECT_EQ(sent, (std::vector<std::string>{"exchangeGetShopEvent"})) << "each showing asks for the shop";
    auto timers = game::utils::MyTimerManager::getInstance();

    // No time left: the free button stands alone and no count-down is registered.
    coolDown(0);
    EXPECT_EQ(text(p->cdTxt), "Free");
    EXPECT_TRUE(p->freeRefreshBtn->visible());
    EXPECT_FALSE(p->goldRefreshBtn->visible());
    EXPECT_FALSE(timers->hasEventListenerByKey(u"shopCDLeft"));

    // Time left swaps the buttons and starts the count-down. The two tokens appear in their text,
    // yet the clear button stays hidden.
    coolDown(90, 2);
    EXPECT_EQ(text(p->cdTxt), game::utils::GameFormat::getTimeStringBySecond(90).toUtf8());
    EXPECT_FALSE(p->freeRefreshBtn->visible());
    EXPECT_TRUE(p->goldRefreshBtn->visible());
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(p->goldRefreshBtn)->toolTip().toUtf8(), "Refresh for 20");
    EXPECT_EQ(text(p->tokenTxt), "2");
    EXPECT_FALSE(p->clearToken->visible());
    EXPECT_TRUE(timers->hasEventListenerByKey(ShopPanel::getPopularKey()));

    // A new cool-down replaces the running 90 seconds. Each advance(1000) takes off one second, so
    // the panel's time goes 2, 1, 0, -1, and the buttons swap back at 0, not at 1.
    coolDown(2);
    advance(1000);
    EXPECT_EQ(p->getShopTime(), 1);
    EXPECT_TRUE(p->goldRefreshBtn->visible()) << "one second left";
    advance(1000);
    EXPECT_EQ(p->getShopTime(), 0);
    EXPECT_TRUE(p->freeRefreshBtn->visible()) << "without a server reply";
    EXPECT_FALSE(p->goldRefreshBtn->visible());
    advance(1000);
    EXPECT_EQ(p->getShopTime(), -1) << "the count goes on until a cool-down without time arrives";
    coolDown(0);
    EXPECT_FALSE(timers->hasEventListenerByKey(u"shopCDLeft"));

    // A free refresh goes out on the click itself, with no question asked. The gold refresh below
    // needs a running cool-down first, since its button is hidden without one, and then passes
    // through the confirmation.
    input().clickOn(*p->freeRefreshBtn);
    EXPECT_EQ(sent.back(), "exchangeShopRefreshEvent");
    coolDown(90);
    input().clickOn(*p->goldRefreshBtn);
    advance(1000);
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay && pay->isShow());
    EXPECT_EQ(pay->infoText->text().toUtf8(), "Refresh for 20 gold?");
    // The last line sent is already a refresh from the free click, so its text alone would prove
    // nothing here. The growth by exactly one shows that confirming sent the request, and sent it
    // once.
    const std::size_t before = sent.size();
    input().clickOn(*pay->okBtn);
    advance(1000);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back(), "exchangeShopRefreshEvent");
}

TEST_F(ShopPanelTest, TheShelfStandsInTwoColumnsPricedInGoldBeforeCoins) {
    auto p = open();
    // The first entry has both prices and sits exactly on the 0.3 discount; the second has coins
    // alone and lies just above at 0.31. The other three are there to fill further rows of the two
    // columns.
    shop(R"({"refresh_golds": 20, "shelf": [)" + entry(1, "SAILOR", R"("golds": 20, "coins": 1000, "discount": 0.3, "recommend": true)") +
         "," + entry(2, "SUPPLY", R"("coins": 3000, "discount": 0.31)") + "," + entry(3, "GOLD", R"("coins": 1)") + "," +
         entry(4, "COINS", R"("coins": 1)") + "," + entry(5, "SCORE", R"("coins": 1)") + "]}");
    ASSERT_TRUE(p);
    const auto items = shelf(p);
    ASSERT_EQ(items.size(), 5u);
    std::vector<std::string> places;
    // Entries fill the columns row by row: index i stands at x = (i % 2) * 155 and y = (i / 2) *
    // 85. Index 3 is thus at 155,85 and index 4 starts the third row at 0,170.
    for (const auto& item : items)
        places.push_back(item->name().toUtf8() + " " + std::to_string(int(item->x())) + "," + std::to_string(int(item->y())));
    EXPECT_EQ(places, (std::vector<std::string>{"shelfItem0 0,0", "shelfItem1 155,0", "shelfItem2 0,85", "shelfItem3 155,85",
                                                "shelfItem4 0,170"}));
    const auto& gold = items[0];
    EXPECT_TRUE(gold->goldIcon->visible());
    EXPECT_FALSE(gold->coinsIcon->visible());
    // rfind with position 0 is a "starts with" test: the price must begin with "20 (", which rules
    // out the 1000 coins, while the wording of the discount after it is left open.
    EXPECT_EQ(text(gold->priceTxt).rfind("20 (", 0), 0u) << text(gold->priceTxt);
    EXPECT_TRUE(gold->listbg->getChildByName(u"spark")->visible()) << "a discount of 0.3";
    EXPECT_EQ(gold->nameTxt->textColor(), 0xFF33CCu);
    EXPECT_TRUE(gold->chaozhiIcon->visible());
    EXPECT_FALSE(gold->tehuiIcon->visible());
    const auto& coins = items[1];
    EXPECT_FALSE(coins->goldIcon->visible());
    EXPECT_TRUE(coins->coinsIcon->visible());
    EXPECT_FALSE(coins->listbg->getChildByName(u"spark")->visible()) << "0.31";
    EXPECT_NE(coins->nameTxt->textColor(), 0xFF33CCu);
    EXPECT_TRUE(coins->tehuiIcon->visible());
    EXPECT_NE(gold->imgLoadler()->url().indexOf(u"SAILOR_BIG"), -1) << gold->imgLoadler()->url().toUtf8();
    EXPECT_EQ(text(rt::as<rt::TextField>(gold->btn->getChildByName(u"text"))), "Buy");

    // Bought in gold although coins are set; the purchase goes out once confirmed.
    input().clickOn(*gold->btn);
    advance(1000);
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay && pay->isShow());
    EXPECT_TRUE(pay->line11HBox->visible()) << "the gold line";
    EXPECT_EQ(pay->goldText1->text().toUtf8(), game::utils::GameFormat::getMyriadNumber2(20).toUtf8());
    EXPECT_EQ(pay->infoText->text().toUtf8(), "Buy it? 0");
    input().clickOn(*pay->okBtn);
    advance(1000);
    EXPECT_EQ(sent.back(), "exchangeShopPurchaseEvent 1 autoCD");
    // The same confirmation panel is used again, this time for an entry priced in coins. Checking
    // that the gold line is hidden shows that the first purchase's line does not linger.
    input().clickOn(*coins->btn);
    advance(1000);
    EXPECT_TRUE(pay->line13HBox->visible()) << "the coins line";
    EXPECT_FALSE(pay->line11HBox->visible());

    shop(R"({"shelf": [)" + entry(9, "SAILOR", R"("coins": 1)") + "]}");
    EXPECT_EQ(shelf(p).size(), 1u) << "every redraw replaces the shelf";
}

TEST_F(ShopPanelTest, AnEntrysItemGivesItsNamePictureAndTip) {
    struct Case {
        const char* name;
        std::string entry;
        std::string title;
        const char16_t* picture;  // part of the URL; null: none
        bool tip;
    };
    // The child ids point into the tables from SetUp. Id 9 is in none of them, and such an entry
    // must come out with an empty name, an empty picture URL and no tip data, without failing. The
    // ship entry gives no item category and is found by its resource and child id.
    const std::vector<Case> cases = {
        {"a stuff", entry(1, "ITEM", R"("item_categroy": "STUFF", "child_id": 7001)"), "Oak planks", u"items/oak.png", true},
        {"an unknown item", entry(2, "ITEM", R"("item_categroy": "STUFF", "child_id": 9)"), "", nullptr, false},
        {"a ship", entry(3, "SHIP", R"("child_id": 1)"), "Sloop", u"m_0001", true},
        {"a fragment", entry(4, "FRAGMENT", R"("item_categroy": "FRAGMENT", "child_id": 3001)"), "Map fragment",
         u"items/map_piece.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = rt::make<ShopShelfItem>();
        item->setData(game::vo::exchange::ShopShelfItemVO::getInstanceByObject(testsupport::json(c.entry)));
        EXPECT_EQ(text(item->nameTxt), c.title);
        if (c.picture) {
            // The URL is lowered before the search because the ship's table name is "M_0001" while
            // the expected part is written "m_0001".
            EXPECT_NE(item->imgLoadler()->url().toLowerCase().indexOf(c.picture), -1) << item->imgLoadler()->url().toUtf8();
        } else {
            EXPECT_EQ(item->imgLoadler()->url().toUtf8(), "");
        }
        EXPECT_EQ(static_cast<bool>(item->itemBaseVo), c.tip);
    }
    auto stuff = rt::make<ShopShelfItem>();
    ui->topLayer->addChild(stuff);
    stuff->setData(game::vo::exchange::ShopShelfItemVO::getInstanceByObject(
        testsupport::json(entry(1, "ITEM", R"("item_categroy": "STUFF", "child_id": 7001)"))));
    stuff->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    ASSERT_TRUE(game::module::gameUI::ItemTipPanel::existing()) << "the item's tip";
    stuff->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    auto fragment = rt::make<ShopShelfItem>();
    fragment->setData(game::vo::exchange::ShopShelfItemVO::getInstanceByObject(
        testsupport::json(entry(4, "FRAGMENT", R"("item_categroy": "FRAGMENT", "child_id": 3001)"))));
    EXPECT_TRUE(fragment->imgLoadler()->isFragment);
    // The loader must sit inside the skin's "image" child, not beside it on the entry.
    EXPECT_EQ(fragment->listbg->getChildByName(u"image").get(), fragment->imgLoadler()->parent().get());
}

// The fragment's tip shows what it composes into from its own copy of the static equipment: the
// table's row keeps its effect lists, their order and their objects for every later reader.
TEST_F(ShopPanelTest, AFragmentsTipLeavesTheStaticEquipmentAsItWas) {
    using game::vo::fleet::EquipmentEffectVO;
    using game::vo::fleet::EquipmentRoleSimpleVO;
    // This is the shared row of the table, not a copy, so a change made by the tip would be
    // visible through it.
    const auto row = game::common::StaticData::getInstance()->equipmentsStaticData()->getValueByKey(rt::Value(4001))
                         .as<EquipmentRoleSimpleVO>();
    ASSERT_TRUE(row && row->effects && row->baseEffects);
    // Writes a list as text such as "EFFECT_DEFENCE_ADD+9,EFFECT_ATTACK_ADD+5", so one comparison
    // covers both the order and the values.
    const auto order = [](const rt::Ref<rt::Array>& list) {
        std::string out;
        for (const auto& v : list->items())
            if (const auto e = v.as<EquipmentEffectVO>()) out += (out.empty() ? "" : ",") + e->effect.toUtf8() + "+" + rt::numberToString(e->add).toUtf8();
        return out;
    };
    // The lists are kept both as references and as text: the references show whether the row still
    // has the same list objects, the text whether their contents changed. Holding them also keeps
    // them alive, so a replacement list cannot turn up at an old address and pass as the same one.
    const auto effects = row->effects, baseEffects = row->baseEffects;
    const std::string effectsBefore = order(effects), baseBefore = order(baseEffects);
    // A precondition of the test: the table has defence first, while the tip shows attack first.
    // If the table were already in the tip's order, a sort in place would go unnoticed.
    ASSERT_EQ(effectsBefore, "EFFECT_DEFENCE_ADD+9,EFFECT_ATTACK_ADD+5");

    game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<ItemTipPanel><text name="titleText"/>
        <text name="levelText"/><text name="placeText"/><text name="blessLVText"/><text name="effectsText"/>
        <text name="introductionText"/><iconImg/></ItemTipPanel>)"));
    auto fragment = rt::make<ShopShelfItem>();
    ui->topLayer->addChild(fragment);
    fragment->setData(game::vo::exchange::ShopShelfItemVO::getInstanceByObject(
        testsupport::json(entry(4, "FRAGMENT", R"("item_categroy": "FRAGMENT", "child_id": 3001)"))));
    // The second opening would show damage done by the first, such as values added up twice or an
    // order changed in the shared row.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        fragment->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
        const auto tip = game::module::gameUI::ItemTipPanel::existing();
        ASSERT_TRUE(tip && tip->effectsText);
        // The composed gun's effects, attack before defence, at their base values.
        const std::string shown = tip->effectsText->rt::TextField::text().toUtf8();
        // The spaces around the numbers keep 5 from matching inside a longer number such as 15.
        const auto attack = shown.find(" 5 + "), defence = shown.find(" 9 + ");
        ASSERT_NE(attack, std::string::npos) << shown;
        ASSERT_NE(defence, std::string::npos) << shown;
        EXPECT_LT(attack, defence) << shown;
        fragment->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    }
    EXPECT_EQ(row->effects.get(), effects.get());
    EXPECT_EQ(row->baseEffects.get(), baseEffects.get()) << "the row's base list is its own";
    EXPECT_NE(row->baseEffects.get(), row->effects.get());
    EXPECT_EQ(order(row->effects), effectsBefore) << "never sorted in place";
    EXPECT_EQ(order(row->baseEffects), baseBefore);
}

// A fragment's tip while the item source lacks its spirit and its blessing lists: the tip shows
// what the fragment composes into from the tables there are, titled as the fragment's, and each
// missing table's failure is logged once.
TEST_F(ShopPanelTest, AFragmentsTipWithoutTheSpiritAndBlessingTablesShowsWhatItHas) {
    setText("710089", "fragment");
    game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<ItemTipPanel><text name="titleText"/>
        <text name="levelText"/><text name="placeText"/><text name="blessLVText"/><text name="effectsText"/>
        <text name="introductionText"/><iconImg/></ItemTipPanel>)"));
    // The tables are removed from the source object after SetUp has initialised the static data,
    // and before the entry is made and hovered.
    const auto source = game::common::CommonNew::res()->getJson(u"ItemStaticData", false).as<rt::DynObject>();
    ASSERT_TRUE(source);
    for (const char16_t* table : {u"spirits", u"blessings"}) source->remove(table);
    auto fragment = rt::make<ShopShelfItem>();
    ui->topLayer->addChild(fragment);
    fragment->setData(game::vo::exchange::ShopShelfItemVO::getInstanceByObject(
        testsupport::json(entry(4, "FRAGMENT", R"("item_categroy": "FRAGMENT", "child_id": 3001)"))));
    const auto b = fragment->getBounds(stage().get());
    // Recording starts after setData(), so the failures counted below are those logged during the
    // hover. The pointer is moved to the middle of the entry's bounds on the stage, which tests
    // the real hover path instead of a hand-made event.
    testsupport::TraceRecorder trace;
    input().move(b.x + b.width / 2, b.y + b.height / 2);
    advance(100);
    const auto tip = game::module::gameUI::ItemTipPanel::existing();
    ASSERT_TRUE(tip && tip->isShow());
    EXPECT_EQ(tip->titleText->rt::TextField::text().toUtf8(), "Long gun(fragment)");
    std::vector<std::string> failures;
    for (const auto& line : trace.tagged("StaticData")) failures.push_back(line.text);
    // Two lines in all, spirits before blessings. A table that logged its failure again on a
    // second lookup would raise the count.
    ASSERT_EQ(failures.size(), 2u) << (failures.empty() ? "" : failures.front());
    EXPECT_NE(failures[0].find("spirits"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("blessings"), std::string::npos) << failures[1];
}

TEST_F(ShopPanelTest, TheLogKeepsOnlyWellFormedProfileLinksEscaped) {
    struct Case {
        const char* name;
        const char16_t* message;
        const char* html;
        const char* uid;
    };
    // A link is kept when it is closed, is of the showRole kind and has exactly two parts, uid and
    // name. Otherwise a closed link shrinks to its text, and one without its end tag is escaped as
    // plain text. The uid is empty whenever no link is kept. The texts around and inside a link
    // are escaped as well, so "& co" becomes "&amp; co".
    const std::vector<Case> cases = {
        {"a profile link", u"<a href='event:showRole@u-77|Marco'>Marco</a> bought Silk",
         "<a href='event:showRole@u-77|Marco'>Marco</a> bought Silk", "u-77"},
        {"markup in the name", u"<a href='event:showRole@9|<b>X</b>'><font size='40'>X</font></a> & co",
         "<a href='event:showRole@9|&lt;b&gt;X&lt;/b&gt;'>&lt;font size=&apos;40&apos;&gt;X&lt;/font&gt;</a> &amp; co", "9"},
        {"another kind of link keeps its text only", u"<a href='event:showLinkGuide@5'>Sail</a> now", "Sail now", ""},
        {"three parts", u"<a href='event:showRole@1|a|b'>a</a>", "a", ""},
        {"no parameter", u"<a href='event:showRole'>a</a>", "a", ""},
        {"a cut link is text", u"x <a href='event:showRole@1|a'>a", "x &lt;a href=&apos;event:showRole@1|a&apos;&gt;a", ""},
        {"plain text", u"Sold out", "Sold out", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = ShopPanel::composeLog(c.message);
        EXPECT_EQ(line.html.toUtf8(), c.html);
        EXPECT_EQ(line.uid.toUtf8(), c.uid);
    }
}

TEST_F(ShopPanelTest, ALogLineOpensAnotherPlayersProfileOnly) {
    auto p = open();
    // One line to open and four that must not: the player's own id, the id "0", a link without a
    // name part, and a bare number in place of a record. The number still takes up a row, hence
    // five children.
    shop(R"({"shelf": [], "best_shelf": [], "logs": [
        {"message": "<a href='event:showRole@u-77|Marco'>Marco</a> bought Silk"},
        {"message": "<a href='event:showRole@u-1|Me'>Me</a> bought Salt"},
        {"message": "<a href='event:showRole@0|System'>System</a> restocked"},
        {"message": "<a href='event:showRole@u-5'>Nobody</a>"}, 7]})");
    ASSERT_TRUE(p && p->logsSp);
    ASSERT_EQ(p->logsSp->numChildren(), 5);
    EXPECT_EQ(p->logsSp->getChildAt(2)->y(), 76);
    testsupport::ProfileWatch profiles;
    // The four dead rows are clicked first, while the list of asked profiles must still be empty.
    // Row 0 comes last because its click fills that list.
    for (std::int32_t i = 1; i < 5; ++i) p->logsSp->getChildAt(i)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(profiles.asked().empty()) << "own uid, \"0\", malformed, no message";
    EXPECT_FALSE(testsupport::profileOpen());
    p->logsSp->getChildAt(0)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{"u-77"});
    EXPECT_TRUE(testsupport::profileOpen());
}

TEST_F(ShopPanelTest, TheFeaturedRowsNameAndPriceTheirEntries) {
    auto p = open();
    shop(R"({"shelf": [], "logs": [], "best_shelf": [)" + entry(1, "SAILOR", R"("golds": 20, "discount": 0.8)") + "," +
         entry(2, "SHIP", R"("child_id": 1, "coins": 3000, "discount": 0.5)") + "," +
         entry(3, "ITEM", R"("item_categroy": "STUFF", "child_id": 7001, "coins": 10, "discount": 0.5)") + "," +
         entry(4, "FRAGMENT", R"("item_categroy": "FRAGMENT", "child_id": 3001, "coins": 10, "discount": 0.5)") + "," +
         entry(5, "ITEM", R"("item_categroy": "STUFF", "child_id": 9, "coins": 10, "discount": 0.5)") + "]}");
    ASSERT_TRUE(p && p->bestShelfSp);
    const auto name1 = rt::as<rt::TextField>(p->bestShelfSp->getChildByName(u"bestName1"));
    ASSERT_TRUE(name1);
    EXPECT_EQ(name1->y(), 25);
    // A row names its item as the shelf entry of the same entry does ("ITEM" by its category).
    const std::string amount = " " + game::utils::GameFormat::getMyriadNumber2(5).toUtf8();
    const std::vector<std::pair<const char16_t*, std::string>> names = {
        {u"bestName0", game::vo::common::ResourceResultVO::getIconTip(u"SAILOR").toUtf8() + amount},
        {u"bestName1", "Sloop" + amount},
        {u"bestName2", "Oak planks" + amount},
        {u"bestName3", "Map fragment" + amount},
        {u"bestName4", amount}};
    for (const auto& [row, shown] : names) {
        SCOPED_TRACE(rt::String(row).toUtf8());
        const auto name = rt::as<rt::TextField>(p->bestShelfSp->getChildByName(row));
        ASSERT_TRUE(name);
        EXPECT_EQ(text(name), shown);
    }
    // The icon's name joins its currency with the row's index: row 0 is priced in gold and row 1
    // in coins. Row 1 stands 25 lower, the same as its name text.
    const auto gold = p->bestShelfSp->getChildByName(u"bestGold0");
    const auto coins = p->bestShelfSp->getChildByName(u"bestCoins1");
    ASSERT_TRUE(gold && coins);
    EXPECT_EQ(coins->y(), 25);
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(gold)->toolTip().toUtf8(), "Gold");
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(coins)->toolTip().toUtf8(), "Coins");
}

// Bad shop data and a panel dropped while its count-down and bindings are registered.
TEST_F(ShopPanelTest, BadDataDrawsWhatItCanAndADroppedPanelLeavesNothing) {
    auto p = open();
    ASSERT_TRUE(p);
    // Each field has the wrong type: an object, a number and a string where lists belong, and a
    // word for the price. The shelf must come out empty.
    shop(R"({"shelf": {"not": "a list"}, "best_shelf": 3, "logs": "x", "refresh_golds": "many"})");
    EXPECT_EQ(p->shelfSp->numChildren(), 0);
    // A number, a null and an object whose fields have the wrong types still give three entries,
    // so one bad element does not cost the others their place.
    shop(R"({"shelf": [3, null, {"id": "x", "capacity": -4, "discount": "cheap", "resource": 9}]})");
    EXPECT_EQ(shelf(p).size(), 3u) << "each element an entry of its own";
    coolDown(30);
    auto timers = game::utils::MyTimerManager::getInstance();
    ASSERT_TRUE(timers->hasEventListenerByKey(u"shopCDLeft"));
    p->closePanel();  // a hidden panel keeps its bindings and its count-down
    advance(1000);
    ASSERT_TRUE(timers->hasEventListenerByKey(u"shopCDLeft"));
    // The strong references are released one by one: the display list's, the test's own p, and the
    // singleton registry's. A weak pointer watches the object, and if a binding or timer still
    // held the panel, it would not expire and the message would show how many owners are left.
    if (p->parent()) p->parent()->removeChild(p);
    std::weak_ptr<ShopPanel> weak = p.shared();
    p.reset();
    rt::Singletons::drop<ShopPanel>();
    EXPECT_TRUE(weak.expired()) << weak.use_count();
    EXPECT_FALSE(timers->hasEventListenerByKey(u"shopCDLeft"));
    // Sends every kind of signal the panel listened to, namely cool-down, shop data, stage resize
    // and passing time, after it is gone. None may reach the old object or bring a new panel into
    // being.
    coolDown(20);
    shop(R"({"shelf": []})");
    game::common::CommonNew::commonEventDispatcher()->dispatchEvent(rt::make<rt::Event>(game::common::CommonNew::GAME_STAGE_RESIZE));
    advance(2000);
    EXPECT_FALSE(ShopPanel::exists());
}

}  // namespace
