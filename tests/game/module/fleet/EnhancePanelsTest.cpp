// The enhancement tab's two purchase panels: the effects window (the remembered efficiency, the
// last effect as the fallback, the price, the change request) and the experience purchase (the
// token reply's price and tokens, OK's state, the request's two flags).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gameUI/PurchaseDialogFixture.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/fleet/enhance/EnhanceChangeEvent.h"
#include "game/events/fleet/enhance/EnhanceExpEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/enhance/EffectRaido.h"
#include "game/module/fleet/enhance/EffectsWindow.h"
#include "game/module/fleet/enhance/EnhanceExpBuyPanel.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/main/CartsSimpleVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/XML.h"
#include "support/SingletonChecks.h"
#include "support/SourceDir.h"

namespace {

using game::module::fleet::enhance::EffectRaido;
using game::module::fleet::enhance::EffectsWindow;
using game::module::fleet::enhance::EnhanceExpBuyPanel;
using game::vo::fleet::EnhanceSimpleVO;
using game::vo::shipyard::ShipSimpleVO;
using Dispatcher = game::mvc::control::MvcEventDispatcher;

// Compile-time checks: if either panel stops meeting the trait, the build fails before a test can
// run.
static_assert(ClosedSingleton<EffectsWindow>);
static_assert(ClosedSingleton<EnhanceExpBuyPanel>);

// One row of test data that ship() turns into an EnhanceSimpleVO. The tests fill it by position,
// so {2, 120, 20} means id 2, efficiency 120, price 20, and reordering the fields would silently
// change the cases.
struct Effect {
    std::uint32_t id, efficiency;
    std::int32_t golds;
};

// Listens for the events both panels dispatch and records each as a line of text, so a test can
// compare what was asked for, and in which order, with a plain list of strings.
class EnhancePanelsTest : public PurchaseDialogFixture {
protected:
    void SetUp() override {
        PurchaseDialogFixture::SetUp();
        game::common::Constants::UIC_FLEET() = testsupport::bundledUiConfig("Fleet.xml");
        // Appended to the existing game UI config rather than replacing it, so whatever else that
        // config holds stays available.
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<expsbugpanel>
            <text name="exptip" property='{"x": 30, "y": 40, "width": 300, "height": 40}'/>
            <text name="cdText" property='{"x": 30, "y": 86, "width": 300, "height": 20}'/></expsbugpanel>)"));
        setText("420125", "Focus {0} hours?");
        const auto& fleet = Dispatcher::getInstance(game::common::Constants::MN_FLEET);
        // The lambda captures this, and the listener is registered under the pair of this and
        // "change". TearDown has to pass the same pair to remove it.
        fleet->addEventListener(game::events::fleet::enhance::EnhanceChangeEvent::EVENT_ID, this, u"change",
                                [this](rt::Event& e) {
                                    auto& c = static_cast<game::events::fleet::enhance::EnhanceChangeEvent&>(e);
                                    requests.push_back("change " + c.role_ship_id.toUtf8() + " " +
                                                       std::to_string(c.enhance_id));
                                });
        // The experience request is heard on the MAIN dispatcher, unlike the effect change, which
        // goes through MN_FLEET. Listening on the wrong one would leave requests empty.
        Dispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::events::fleet::enhance::EnhanceExpEvent::EVENT_ID, this, u"exp", [this](rt::Event& e) {
                auto& x = static_cast<game::events::fleet::enhance::EnhanceExpEvent&>(e);
                requests.push_back(std::string("exp use_exp ") + (x.use_exp ? "1" : "0") + " no_warning " +
                                   (x.no_warning ? "1" : "0"));
            });
    }
    // gtest builds a new fixture object for each test, so a listener left behind would write into
    // the requests of a destroyed one. Both are removed before the base class tears down.
    void TearDown() override {
        Dispatcher::getInstance(game::common::Constants::MN_FLEET)
            ->removeEventListener(game::events::fleet::enhance::EnhanceChangeEvent::EVENT_ID, this, u"change");
        Dispatcher::getInstance(game::common::Constants::MAIN)
            ->removeEventListener(game::events::fleet::enhance::EnhanceExpEvent::EVENT_ID, this, u"exp");
        PurchaseDialogFixture::TearDown();
    }
    // Builds a ship whose advances hold the given effects in order. An empty list still gives a
    // ship with a non-null, empty map, which is a different case from a ship with no enhancement
    // data set here. Each ship gets the id s1, so tests tell ships apart by their effects.
    static rt::Ref<ShipSimpleVO> ship(const std::vector<Effect>& effects) {
        auto s = rt::make<ShipSimpleVO>();
        s->role_ship_id = u"s1";
        s->shipEnhance = rt::make<game::vo::fleet::EnhanceVO>();
        s->shipEnhance->advances = rt::make<game::utils::HashMap>();
        for (const auto& e : effects) {
            auto o = rt::make<EnhanceSimpleVO>();
            o->enhance_id = e.id;
            o->efficiency = e.efficiency;
            o->golds = e.golds;
            s->shipEnhance->advances->add(rt::Value(o));
        }
        return s;
    }
    // Sets the remembered efficiency for the next show(). The module is cleared first, so nothing
    // leaks in from an earlier case, and a value of 0 or less leaves it empty.
    static void store(double efficiency) {
        using game::common::Common;
        game::utils::SharedObjectManager::clearModule(Common::sharedObjectKey(), Common::uid(), u"enhance");
        if (efficiency > 0)
            game::utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), u"enhance", u"enhanceEffect",
                                                    rt::Value(efficiency));
    }
    // Finds the checked cell by walking the list's children. Returns -1 when none is checked, and
    // the highest index if several are.
    static int checkedCell(const EffectsWindow& w) {
        int checked = -1;
        for (int i = 0; i < w.enhancesList->numChildren(); ++i)
            if (auto cell = rt::as<EffectRaido>(w.enhancesList->getChildAt(i)); cell && cell->_local3 &&
                                                                                  cell->_local3->selected())
                checked = i;
        return checked;
    }
    // Builds a token reply with one package per price. An empty golds gives an empty map, not a
    // null one.
    static rt::Ref<game::vo::main::CartsVO> carts(std::uint32_t left, std::uint32_t total, std::vector<std::uint32_t> golds) {
        auto c = rt::make<game::vo::main::CartsVO>();
        c->left = left;
        c->total = total;
        c->cartsHashMap = rt::make<game::utils::HashMap>();
        for (auto g : golds) {
            auto p = rt::make<game::vo::main::CartsSimpleVO>();
            p->golds = g;
            c->cartsHashMap->add(rt::Value(p));
        }
        return c;
    }
    std::vector<std::string> requests;
};

// An exact match wins; otherwise the last effect is chosen. Stored 120 picks cell 1, while 130
// matches nothing and falls to cell 2 (150), although 120 is nearer.
TEST_F(EnhancePanelsTest, TheEffectsWindowChoosesTheRememberedEfficiency) {
    const std::vector<Effect> effects{{1, 110, 10}, {2, 120, 20}, {3, 150, 30}};
    struct Case {
        double stored;  // 0 nothing stored
        int cell;
        std::uint32_t id;
        const char* price;
    } cases[] = {{120, 1, 2, "20"}, {130, 2, 3, "30"}, {0, 2, 3, "30"}, {110, 0, 1, "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Must come before show(), since the checked cell is expected to reflect the stored value
        // on opening.
        store(c.stored);
        EffectsWindow::show(ship(effects));
        advance(1000);
        auto w = EffectsWindow::existing();
        ASSERT_TRUE(w && w->isShow());
        ASSERT_EQ(w->enhancesList->numChildren(), 3);
        EXPECT_EQ(checkedCell(*w), c.cell);
        ASSERT_TRUE(w->selectEnhance());
        EXPECT_EQ(w->selectEnhance()->enhance_id, c.id);
        EXPECT_EQ(w->goldText1->text().toUtf8(), c.price);
        w->closePanel();
        advance(1000);
    }
}

TEST_F(EnhancePanelsTest, AClickedEffectIsRememberedByItsEfficiencyAndOkAsksForIt) {
    // With nothing stored the window opens on the last effect, priced 20, so the click on cell 0
    // below is a real change of selection.
    store(0);
    EffectsWindow::show(ship({{1, 110, 10}, {2, 120, 20}}));
    advance(1000);
    auto w = EffectsWindow::existing();
    ASSERT_TRUE(w);
    click(w->enhancesList->getChildAt(0));
    EXPECT_EQ(w->goldText1->text().toUtf8(), "10");
    click(w->okBtn);
    EXPECT_EQ(requests, (std::vector<std::string>{"change s1 1"}));
    EXPECT_FALSE(w->isShow()) << "OK closes the window";
    // Another ship whose effect of that efficiency has another id finds it again.
    EffectsWindow::show(ship({{8, 150, 5}, {9, 110, 7}, {10, 200, 9}}));
    advance(1000);
    // Only the remembered 110 explains cell 1: the fallback would give cell 2 (200), and the
    // clicked id 1 does not exist on this ship.
    EXPECT_EQ(checkedCell(*w), 1);
    EXPECT_EQ(w->selectEnhance()->enhance_id, 9u);
}

TEST_F(EnhancePanelsTest, AShipWithoutEffectsChangesNothing) {
    store(0);
    EffectsWindow::show(ship({{1, 110, 10}}));
    advance(1000);
    auto w = EffectsWindow::existing();
    // Three ways of having no effects: an empty map, a ship with no enhancement data filled in,
    // and a null reference. After each, the list and selection of the first ship must remain.
    for (const auto& without : {ship({}), rt::make<ShipSimpleVO>(), rt::Ref<ShipSimpleVO>()}) {
        EffectsWindow::show(without);
        EXPECT_EQ(w->enhancesList->numChildren(), 1);
        EXPECT_EQ(w->selectEnhance()->enhance_id, 1u);
    }
}

// Follows the purchase from opening through the token reply to the click on OK. With {40, 80} the
// price shown is 40, and with no token left OK stays disabled and the click sends nothing.
TEST_F(EnhancePanelsTest, TheExperiencePurchase) {
    struct Case {
        const char* name;
        std::uint32_t left, total;
        std::vector<std::uint32_t> golds;
        bool value, selected;
        bool okEnabled;
        const char* price;
        std::vector<std::string> sent;
    } cases[] = {
        {"3 of 10, both flags off", 3, 10, {40, 80}, false, false, true, "40", {"exp use_exp 0 no_warning 0"}},
        {"both flags on", 3, 10, {40}, true, true, true, "40", {"exp use_exp 1 no_warning 1"}},
        {"no token left", 0, 10, {40}, false, true, false, "40", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture object serves the whole loop, so both logs are emptied; the exact
        // comparisons below would otherwise see the previous case's entries.
        requests.clear();
        sent.clear();
        EnhanceExpBuyPanel::showPanel(c.value, c.selected);
        advance(1000);
        auto p = EnhanceExpBuyPanel::existing();
        ASSERT_TRUE(p && p->isShow());
        EXPECT_EQ(sent, (std::vector<std::string>{"GetTokenInfoEvent"})) << "asks for the \"exp\" packages";
        EXPECT_FALSE(p->okBtn->enabled()) << "until the reply";
        // Assigning cartsVO on the main model stands in for the server's reply; the panel is
        // expected to update from it at once, with no advance() in between.
        game::model::MainModelLocator::getInstance()->main->cartsVO(carts(c.left, c.total, c.golds));
        EXPECT_EQ(p->cdText->text().toUtf8(), "[22010041]" + std::to_string(c.left) + "/" + std::to_string(c.total));
        EXPECT_EQ(p->okBtn->enabled(), c.okEnabled);
        EXPECT_EQ(p->goldText1->text().toUtf8(), c.price);
        click(p->okBtn);
        EXPECT_EQ(requests, c.sent);
        // OK may have left the panel open, as when it is disabled, so it is closed only if still
        // showing. Each case then starts from a hidden panel.
        if (p->isShow()) p->closePanel();
        advance(1000);
    }
}

// Two tokens are left in both replies, so OK is enabled and the missing price alone must stop the
// request.
TEST_F(EnhancePanelsTest, NoKnownPriceMeansOkDoesNothing) {
    EnhanceExpBuyPanel::showPanel();
    advance(1000);
    auto p = EnhanceExpBuyPanel::existing();
    ASSERT_TRUE(p);
    // A package priced 99999999 is expected to count as no price, just like a reply without
    // packages: both give buyCoins 0 and the text "0".
    for (const auto& golds : {std::vector<std::uint32_t>{99999999}, std::vector<std::uint32_t>{}}) {
        game::model::MainModelLocator::getInstance()->main->cartsVO(carts(2, 10, golds));
        EXPECT_EQ(p->buyCoins, 0);
        EXPECT_EQ(p->goldText1->text().toUtf8(), "0");
        EXPECT_TRUE(p->okBtn->enabled());
        click(p->okBtn);
        EXPECT_TRUE(requests.empty());
    }
    // Hidden, the panel no longer follows the token replies.
    p->closePanel();
    advance(1000);
    game::model::MainModelLocator::getInstance()->main->cartsVO(carts(0, 10, {40}));
    // The reply just assigned carried 0 tokens, so a 2 here is the value kept from the last reply
    // received while the panel was open.
    EXPECT_EQ(p->tokens, 2u);
}

}  // namespace
