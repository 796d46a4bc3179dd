// The enhancement tab's ship list and selected ship: pages, the page the selected ship opens,
// the page turn and ship clicks with their requests and the hover tips' 2000 ms pause, the
// remembered option, the idle and training areas, the spark of a bought ship, the lowest-level
// ship's guide point and the experience bar's frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/components/Alert.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/fleet/enhance/EnhanceExpEvent.h"
#include "game/events/fleet/enhance/EnhanceCancelEvent.h"
#include "game/events/fleet/enhance/EnhanceUpgradeEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/display/GameTextField.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/net/ResultManager.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "support/Json.h"
#include "game/common/Constants.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/enhance/GetEnhanceInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/fleet/enhance/EnhanceExpBuyPanel.h"
#include "game/common/StaticData.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/item/ItemList.h"
#include "game/vo/item/ItemExpsVo.h"
#include "rt/TextEvent.h"
#include "support/JsonResource.h"
#include "game/module/fleet/enhance/AdvanceEnhance.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/GuideWatch.h"
#include "support/SeenViews.h"
#include "game/module/guide/GuideManager.h"
#include "rt/Point.h"

namespace {

using game::module::fleet::enhance::EnhanceTab;
using game::vo::fleet::EnhanceSimpleVO;
using game::vo::shipyard::ShipSimpleVO;

// Holds a tab on a small layout and records the ship id of every state request it sends. The tab
// is built but not shown; a test that needs the listeners of a shown tab calls open() first, while
// the others call the tab's methods directly.
class EnhanceTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Set before the tab is made, since the tab builds its parts from this layout. The spark
        // offsets 3 and 4 are used again by the spark's test.
        game::common::Constants::UIC_FLEET() = rt::XML::parse(uR"(<Fleet><enhance>
            <list property='{"x": 10, "y": 200}'/><enhanceTime property='{"x": 300, "y": 40}'/>
            <button style="button1" name="acceptBtn" labelID="010301" property='{"x": 300, "y": 250}'/>
            <tableTip property='{"x": 300, "y": 44}'>
              <button style="button1" name="transformBtn" labelID="420011" property='{"x": 90, "y": 200}'/></tableTip>
            <sparkBoxX>3</sparkBoxX><sparkBoxY>4</sparkBoxY></enhance></Fleet>)");
        // Both are static, so a choice or a pending spark from an earlier test would otherwise
        // show up in this one.
        EnhanceTab::selectEhanceRadio() = nullptr;
        EnhanceTab::isShowSparkBox() = false;
        main = game::model::MainModelLocator::getInstance()->main;
        tab = rt::make<EnhanceTab>();
        const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
        // The pair of this and u"sent" identifies the listener, and TearDown removes it by the
        // same pair.
        channel->addEventListener(game::events::fleet::enhance::GetEnhanceInfoEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event& e) {
                                      requests.push_back(
                                          static_cast<game::events::fleet::enhance::GetEnhanceInfoEvent&>(e)
                                              .role_ship_id.toUtf8());
                                  });
    }
    void TearDown() override {
        // The listener refers to this fixture, while the dispatcher is shared and outlives it, so
        // it must be taken off before the fixture goes. The tab is then released while the base
        // fixture's environment still stands.
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET)
            ->removeEventListener(game::events::fleet::enhance::GetEnhanceInfoEvent::EVENT_ID, this, u"sent");
        tab = nullptr;
        WindowFixture::TearDown();
    }
    // Ships "s1".."s<n>" of levels from levels (repeating), each with options optionIds and
    // the run's seconds left.
    static rt::Ref<game::utils::HashMap> ships(int n, std::vector<std::uint32_t> levels = {10},
                                               std::vector<std::uint32_t> optionIds = {1}, std::uint32_t timeLeft = 0) {
        auto map = rt::make<game::utils::HashMap>();
        for (int i = 0; i < n; ++i) {
            auto ship = rt::make<ShipSimpleVO>();
            ship->role_ship_id = rt::String::fromUtf8("s" + std::to_string(i + 1));
            // Levels repeat when there are more ships than levels: {20, 5} over three ships gives
            // 20, 5, 20. The list must not be empty, or the remainder would divide by zero.
            ship->level = levels[i % levels.size()];
            ship->shipEnhance = rt::make<game::vo::fleet::EnhanceVO>();
            // This decides how the tab shows the ship: 0 is an idle ship with its options, more
            // than 0 a ship in training.
            ship->shipEnhance->time_left = timeLeft;
            ship->shipEnhance->enhances = rt::make<game::utils::HashMap>();
            for (std::uint32_t id : optionIds) {
                auto o = rt::make<EnhanceSimpleVO>();
                o->enhance_id = id;
                ship->shipEnhance->enhances->add(rt::Value(o));
            }
            map->add(rt::Value(ship));
        }
        return map;
    }
    void open() {
        tab->show();
        advance(400);  // past the show effect: startup
    }
    // Selects the ship in the model and then hands it to the tab, in that order, so that the tab
    // finds the model already changed. It works on a tab that has not been shown.
    void pick(const rt::Ref<ShipSimpleVO>& ship) {
        main->selectShip(ship);
        tab->selectChange(ship);
    }
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<EnhanceTab> tab;
    std::vector<std::string> requests;
};

// Six ships fit on a page, so 7 and 12 ships make two pages and 13 make three. The selected ship
// decides the page that opens: the 9th is on page 2, and the 13th stands alone on page 3. With no
// ship selected the current page stays.
TEST_F(EnhanceTabTest, PagesAndTheSelectedShipsPage) {
    struct Case {
        int ships;
        int selected;  // 1-based index of the model's selected ship; 0 none
        int pages, page;
    } cases[] = {{7, 0, 2, 1}, {12, 0, 2, 1}, {1, 0, 1, 1}, {12, 9, 2, 2}, {13, 13, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ships) + " ships, selected " + std::to_string(c.selected));
        auto map = ships(c.ships);
        main->selectShip(c.selected ? map->getValueByIndex(c.selected - 1).as<ShipSimpleVO>() : nullptr);
        // The tab is shared by the cases, so the page is set back; otherwise a case without a
        // selected ship would start on the page left by the one before.
        tab->page()->setCurrentPage(1);
        tab->setList(map);
        EXPECT_EQ(tab->page()->pageNum(), c.pages);
        EXPECT_EQ(tab->page()->currentPage(), c.page);
        // What is left for the page, at most six: 13 ships on page 3 give 13 - 12 = 1.
        const int onPage = std::min(6, c.ships - (c.page - 1) * 6);
        EXPECT_EQ(tab->list()->numChildren(), onPage);
    }
}

// Both an empty map and a null one return with the three cells still in place. A test that needs
// an empty list therefore has to clear the list component itself.
TEST_F(EnhanceTabTest, AnEmptyListKeepsWhatIsShown) {
    tab->setList(ships(3));
    tab->setList(rt::make<game::utils::HashMap>());
    EXPECT_EQ(tab->list()->numChildren(), 3);
    tab->setList(nullptr);
    EXPECT_EQ(tab->list()->numChildren(), 3);
}

TEST_F(EnhanceTabTest, PageTurnAndClicksRequestAndPauseTheTips) {
    open();
    tab->setList(ships(8));
    // The page turn selects the first ship of page 2 and asks for its state.
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    // Page 2 begins with the seventh ship, so its first cell is s7. Exactly one request shows that
    // selecting the ship through the page turn does not ask twice.
    EXPECT_EQ(requests, (std::vector<std::string>{"s7"}));
    ASSERT_TRUE(main->selectShip());
    EXPECT_EQ(main->selectShip()->role_ship_id.toUtf8(), "s7");
    // The tips go off with the request and stay off while the new ship's state is on its way.
    EXPECT_FALSE(tab->listTipsOn());
    // Clicking the selected ship again sends nothing.
    tab->list()->setSelectedIndex(0);
    // Index 0 of page 2 is s7, which is already selected.
    EXPECT_EQ(requests.size(), 1u);
    // Another ship: one request, tips off until 2000 ms after the ship is shown.
    tab->list()->setSelectedIndex(1);
    EXPECT_EQ(requests, (std::vector<std::string>{"s7", "s8"}));
    EXPECT_FALSE(tab->listTipsOn());
    // One millisecond short of the pause and then exactly at its end, so a pause of any other
    // length fails on one side.
    advance(1999);
    EXPECT_FALSE(tab->listTipsOn());
    advance(1);
    EXPECT_TRUE(tab->listTipsOn());
}

// Selecting a ship starts the 2000 ms wait for the tips. The fixture then drops its tab and the
// clock passes the end of the wait, so the pending call must cope with a tab that is gone. The
// test passes by reaching its end without a crash.
TEST_F(EnhanceTabTest, TheTipCallOfADestroyedTabDoesNothing) {
    tab->setList(ships(2));
    pick(ships(1)->getValueByIndex(0).as<ShipSimpleVO>());
    tab = nullptr;
    advance(2000);
    SUCCEED();
}

// The options are 3, 7 and 9. A stored 7 is found and chosen. A stored 5 is not among them and the
// last option, 9, is taken. With nothing stored it is the first, 3.
TEST_F(EnhanceTabTest, TheRememberedOption) {
    struct Case {
        const char* stored;  // "" nothing stored
        std::uint32_t chosen;
    } cases[] = {{"5", 9}, {"7", 7}, {"", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The choice in memory and the stored one are both cleared, so neither can carry over from
        // the case before.
        EnhanceTab::selectEhanceRadio() = nullptr;
        game::utils::SharedObjectManager::clearModule(game::common::Common::sharedObjectKey(),
                                                      game::common::Common::uid(), u"enhance");
        // An empty string leaves the store without a value, which is a different case from a
        // stored number that matches no option.
        if (*c.stored)
            game::utils::SharedObjectManager::write(game::common::Common::sharedObjectKey(),
                                                    game::common::Common::uid(), u"enhance", u"enhanceRadio",
                                                    rt::Value(std::stod(c.stored)));
        auto map = ships(1, {10}, {3, 7, 9});
        tab->setList(map);
        pick(map->getValueByIndex(0).as<ShipSimpleVO>());
        ASSERT_TRUE(EnhanceTab::selectEhanceRadio());
        EXPECT_EQ(EnhanceTab::selectEhanceRadio()->enhance_id, c.chosen);
    }
}

TEST_F(EnhanceTabTest, IdleShowsTheOptionsTrainingTheAdvancedArea) {
    for (std::uint32_t timeLeft : {0u, 60u}) {
        SCOPED_TRACE(timeLeft);
        auto map = ships(1, {10}, {1, 2}, timeLeft);
        tab->setList(map);
        pick(map->getValueByIndex(0).as<ShipSimpleVO>());
        // The option list and the accept button go together, and the training area takes their
        // place: with 60 seconds left the list and button are hidden and the area is shown. The
        // accept button gives the guide no point while it is hidden.
        EXPECT_EQ(tab->enhancesList()->visible(), timeLeft == 0);
        ASSERT_TRUE(tab->acceptBtn);
        EXPECT_EQ(tab->acceptBtn->visible(), timeLeft == 0);
        EXPECT_EQ(tab->secondForm->visible(), timeLeft > 0);
        EXPECT_EQ(tab->getAcceptBtnPoint() != nullptr, timeLeft == 0);
    }
}

// getTransformBtnPoint returns null because the tab itself sends the arrow to the guide, after the
// guide's delay. A training ship gets the arrow at the rapid button, an idle one at the accept
// button, and a tab without ships sends nothing.
TEST_F(EnhanceTabTest, TheGuideIsPointedAtTheRapidOrTheAcceptButton) {
    testsupport::GuideWatch guide(*ui);
    // The stage point of a spot in the tab, as the guide receives it.
    auto at = [&](double x, double y) {
        const rt::Point p = tab->localToGlobal(rt::Point(x, y));
        return "guideOperate:" + rt::numberToString(p.x).toUtf8() + "," + rt::numberToString(p.y).toUtf8();
    };
    struct Case {
        const char* name;
        int ships;
        std::uint32_t timeLeft;
        bool rapid;  // the arrow at the rapid button of the training area, else at the accept button
    } cases[] = {{"training", 2, 60, true}, {"idle", 2, 0, false}, {"no ships", 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared on the list itself, because setList with an empty map would keep the ships of
        // the previous case.
        tab->list()->setData(nullptr);
        if (c.ships) {
            auto map = ships(c.ships, {10}, {1}, c.timeLeft);
            tab->setList(map);
            pick(map->getValueByIndex(0).as<ShipSimpleVO>());
        }
        // Throws away whatever the guide received while the ship was being selected, so that just
        // the arrow asked for below is compared.
        guide.take();
        EXPECT_EQ(tab->getTransformBtnPoint(), nullptr) << "the tab points the arrow itself";
        advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
        const auto& form = tab->secondForm;
        const auto& rapid = tab->advanceEnhance()->transformBtn;
        const auto& accept = tab->acceptBtn;
        ASSERT_TRUE(rapid && accept);
        // The arrow points at the middle of the button, 4 to the left. The rapid button lies
        // inside the training area, so the area's position is added to the button's own; the
        // accept button is placed in the tab directly. The text id differs too, 040238 for rapid
        // and 040237 for accept.
        const std::string expected =
            !c.ships ? ""
            : c.rapid ? at(form->x() + rapid->x() + rapid->width() / 2 - 4, rapid->y() + form->y()) + "|040238|3|2"
                      : at(accept->x() + accept->width() / 2 - 4, accept->y()) + "|040237|3|2";
        EXPECT_EQ(guide.operated(), expected);
    }
}

// The arrow at the rapid button, in the bundled tables: its text names the button as the
// button's label reads, in each language.
TEST_F(EnhanceTabTest, TheRapidButtonsArrowNamesThatButtonInBothLanguages) {
    testsupport::GuideWatch guide(*ui);
    for (const char* language : {"en", "zh_cn"}) {
        SCOPED_TRACE(language);
        // The texts have to be in place before the tab is made, or its buttons would keep the
        // labels of the previous language.
        for (const char* id : {"420011", "040238", "040237"}) setText(id, testsupport::bundledText(language, id));
        tab = rt::make<EnhanceTab>();  // its buttons take their labels when made
        // With 60 seconds left the ship is in training, which is what makes the tab point at the
        // rapid button.
        auto map = ships(2, {10}, {1}, 60);
        tab->setList(map);
        pick(map->getValueByIndex(0).as<ShipSimpleVO>());
        guide.take();
        tab->getTransformBtnPoint();
        advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
        const std::string arrow = guide.arrow();
        ASSERT_EQ(arrow, "040238|3|2");
        const auto rapid = rt::as<game::components::Button>(tab->advanceEnhance()->transformBtn);
        ASSERT_TRUE(rapid);
        // Both sides are put in lower case, since a button's label and a sentence may write the
        // same name with different capitals.
        const rt::String label = rapid->label().toLowerCase();
        // An empty label would be found in any text at position 0 and the search below would pass
        // without proving anything.
        ASSERT_FALSE(label.isEmpty());
        EXPECT_NE(game::common::lang(u"040238").toLowerCase().indexOf(label), -1)
            << game::common::lang(u"040238").toUtf8() << " / " << label.toUtf8();
    }
}

TEST_F(EnhanceTabTest, TheSparkPlaysOnceOnTheBoughtShip) {
    auto map = ships(2);
    tab->setList(map);
    // Set by hand here, in place of a purchase. The flag is static and waits for the next ship to
    // be selected.
    EnhanceTab::isShowSparkBox() = true;
    pick(map->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_TRUE(tab->sparkBox->visible());
    // The spark sits at the list's x plus the x of the second cell plus 3, the sparkBoxX of the
    // layout. It is also the tab's last child, so no other part of the tab covers it.
    EXPECT_EQ(tab->sparkBox->x(), tab->list()->x() + tab->list()->getChildAt(1)->x() + 3);
    EXPECT_EQ(tab->getChildIndex(tab->sparkBox), tab->numChildren() - 1);
    // Showing the spark uses up the flag, so selecting the same ship again hides it.
    EXPECT_FALSE(EnhanceTab::isShowSparkBox());
    pick(map->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_FALSE(tab->sparkBox->visible());
}

// The second ship has the lowest level, 5. While another ship is selected the guide gets a point
// for it; once it is selected itself there is nothing left to point at.
TEST_F(EnhanceTabTest, TheLowestLevelShipsPoint) {
    auto map = ships(3, {20, 5, 12});
    tab->setList(map);
    pick(map->getValueByIndex(0).as<ShipSimpleVO>());
    EXPECT_NE(tab->getLastShipPoint(), nullptr);
    pick(map->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_EQ(tab->getLastShipPoint(), nullptr);
}

// The frame is the percentage of the way from prev_exp to upgrade_exp, cut to a whole number and
// kept between 1 and 100. 379 of 1000 is 37.9, so frame 37; 5 of 1000 is 0.5, raised to 1; 300 of
// 200 is 150, lowered to 100. With all three values at 50 the span is zero and the bar stays at
// frame 1.
TEST_F(EnhanceTabTest, TheExperienceBarsFrame) {
    struct Case {
        double prev, exp, upgrade;
        int frame;
    } cases[] = {{0, 379, 1000, 37}, {100, 100, 200, 1}, {0, 5, 1000, 1}, {50, 50, 50, 1}, {0, 300, 200, 100},
                 {0, 1000, 1000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        auto ship = rt::make<ShipSimpleVO>();
        ship->role_ship_id = u"x";
        ship->prev_exp = c.prev;
        ship->experience = c.exp;
        ship->upgrade_exp = c.upgrade;
        tab->selectChange(ship);
        EXPECT_EQ(tab->progressbar->currentFrame(), c.frame);
    }
}

// The actions' tests build the tab on the shipped layout (its buttons) for a role of the level
// and VIP level given.
class EnhanceTabActionsTest : public EnhanceTabTest {
protected:
    // The base SetUp has already made a tab on the small layout. The texts, layout, symbols and
    // role are now replaced and a second tab is made on them, which takes the first one's place.
    // The role must come before the tab, since a tab made for a role below level 70 keeps its
    // focus button off.
    void SetUp() override {
        EnhanceTabTest::SetUp();
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"1400416", "No token"}, {"1400424", "Free uses left"}, {"420126", "No free use"},
                 {"420125", "Focus for {0} hours?"}, {"420128", "{0} free uses left."}, {"420129", "{0} books held."}})
            setText(id, text);
        game::common::Constants::UIC_FLEET() = testsupport::bundledUiConfig("Fleet.xml");
        defineSwf("FleetView.swf");
        // The questions of the focus and cancel buttons open as alerts, which need a style to lay
        // out their text and buttons.
        for (const char* name : {"alert3", "alert4"})
            setStyle(name, R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
                "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        role(70, 0);
        tab = rt::make<EnhanceTab>();
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::events::fleet::enhance::EnhanceExpEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                auto& exp = static_cast<game::events::fleet::enhance::EnhanceExpEvent&>(e);
                // Each request is kept as one line of text, so a test can compare the flags and
                // the number of requests at once.
                sent.push_back(std::string("use_exp ") + (exp.use_exp ? "1" : "0") + " no_warning " +
                               (exp.no_warning ? "1" : "0"));
            });
    }
    void TearDown() override {
        // Removed before the base TearDown, while the fixture that the listener refers to is still
        // whole.
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->removeEventListener(game::events::fleet::enhance::EnhanceExpEvent::EVENT_ID, this, u"sent");
        EnhanceTabTest::TearDown();
    }
    void role(std::uint32_t level, std::uint32_t vip) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->level = level;
        r->vip = vip;
        main->role(r);
    }
    // A missing object or one that is not a Button reads as disabled, so an expected "enabled"
    // also proves that the layout built the button.
    static bool enabled(const rt::Ref<rt::InteractiveObject>& b) {
        auto button = rt::as<game::components::Button>(b);
        return button && button->enabled();
    }
    // Searches the top layer from the front to the back, so the newest alert is found first. Null
    // means that no question is open.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    std::vector<std::string> sent;
};

// A ship token left enables the button at any VIP level. With none left it depends on the total as
// well: 0 of 5 is enabled from VIP 8 on but not at 7, while 0 of 6 stays disabled even at VIP 12.
TEST_F(EnhanceTabActionsTest, TheShipTokensEnableTheAcceptButton) {
    struct Case {
        std::uint32_t tokens, total, vip;
        bool enabled;
    } cases[] = {{0, 5, 7, false}, {0, 5, 8, true}, {0, 6, 8, false}, {0, 6, 12, false}, {1, 6, 0, true}, {3, 6, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tokens) + "/" + std::to_string(c.total) + " vip " + std::to_string(c.vip));
        // Set before the cool-down is handed over, because the handler weighs the role's VIP level
        // together with the tokens.
        role(70, c.vip);
        auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
        cd->tokens = c.tokens;
        cd->token_total = c.total;
        tab->onCoolDownChangeShip(cd);
        EXPECT_EQ(enabled(tab->acceptBtn), c.enabled);
        EXPECT_EQ(tab->teamText->text().toUtf8(), std::to_string(c.tokens) + " / " + std::to_string(c.total));
    }
    tab->onCoolDownChangeShip(nullptr);
    EXPECT_EQ(tab->teamText->text().toUtf8(), "3 / 6") << "a null value changes nothing";
}

// Having no free use does not disable the focus button, since a book or a purchase can still
// follow. It changes the text and the count.
TEST_F(EnhanceTabActionsTest, TheExperienceCoolDownSetsTheFreeUses) {
    tab->setCdExps(testsupport::json(R"({"tokens": 0})"));
    EXPECT_TRUE(enabled(tab->focusBtn));
    EXPECT_EQ(tab->freeText->text().toUtf8(), "No free use");
    EXPECT_EQ(tab->tokensnum, 0);
    tab->setCdExps(testsupport::json(R"({"tokens": 3})"));
    EXPECT_EQ(tab->freeText->text().toUtf8(), "Free uses left");
    EXPECT_EQ(tab->tokensnum, 3);
    tab->setCdExps(rt::null);
    EXPECT_EQ(tab->tokensnum, 3) << "null only enables";
    // Below role level 70 the focus button stays off.
    role(69, 0);
    // The level is looked at when the tab is made, so a new tab is needed for the level 69 role.
    // Its cool-down is ignored completely: the button stays off and the count stays 0 in spite of
    // the 3 free uses.
    auto low = rt::make<EnhanceTab>();
    EXPECT_FALSE(enabled(low->focusBtn));
    low->setCdExps(testsupport::json(R"({"tokens": 3})"));
    EXPECT_FALSE(enabled(low->focusBtn));
    EXPECT_EQ(low->tokensnum, 0);
}

// Free uses go before books: with 2 free and 4 books the question names the free uses and use_exp
// is 0, and with none free it names the books and use_exp is 1. With neither there is no question,
// and the purchase panel opens. Clearing the box sends no_warning 1.
TEST_F(EnhanceTabActionsTest, TheFocusAsksAndSends) {
    struct Case {
        std::int32_t tokens, books;
        bool clearWarning, disableBeforeAnswer;
        const char* line;  // "" no question
        std::vector<std::string> sent;
    } cases[] = {
        {2, 4, false, false, "2</font> free uses left.", {"use_exp 0 no_warning 0"}},
        {0, 4, false, false, "4</font> books held.", {"use_exp 1 no_warning 0"}},
        {0, 4, true, false, "4</font> books held.", {"use_exp 1 no_warning 1"}},
        {2, 0, false, true, "2</font> free uses left.", {}},
        {0, 0, false, false, "", {}},
        {0, 0, true, false, "", {}},
    };
    tab->setCdExps(testsupport::json(R"({"tokens": 0})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tokens) + " free, " + std::to_string(c.books) + " books");
        sent.clear();
        // The counts are written straight into the tab, so a case can pair any number of free uses
        // with any number of books.
        tab->tokensnum = c.tokens;
        tab->booknum = c.books;
        tab->_checkBox->setSelected(!c.clearWarning);
        // One case leaves the button disabled, so it is switched on again before each click.
        rt::as<game::components::Button>(tab->focusBtn)->setEnabled(true);
        tab->focusBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        auto a = alert();
        if (!*c.line) {
            EXPECT_FALSE(a);
            // Neither a free use nor a book: the experience purchase, with the box's answer.
            auto purchase = game::module::fleet::enhance::EnhanceExpBuyPanel::existing();
            ASSERT_TRUE(purchase);
            EXPECT_FALSE(purchase->isusd);
            // The cleared box must reach the panel as well, so that the answer is not lost on the
            // way through the purchase.
            EXPECT_EQ(purchase->selected, c.clearWarning);
            continue;
        }
        ASSERT_TRUE(a);
        EXPECT_NE(a->message().toUtf8().find(c.line), std::string::npos) << a->message().toUtf8();
        // The hours are 2 in every question, whether a free use or a book pays for them. The
        // closing tag belongs to the markup around the number.
        EXPECT_NE(a->message().toUtf8().find("2</font> hours?"), std::string::npos);
        // The button's state is looked at again when the answer comes: if it was switched off
        // while the question was open, OK sends nothing.
        if (c.disableBeforeAnswer) rt::as<game::components::Button>(tab->focusBtn)->setEnabled(false);
        game::events::core::CloseEvent close(u"close", rt::Value(game::components::Alert::OK()));
        a->closeHandler(close);
        EXPECT_EQ(sent, c.sent);
        // The answered alert is cleared and given time to leave, so the next alert() cannot find
        // it.
        a->clear();
        advance(400);
    }
}

// The checks come in order: a ship, an option, and room to gain experience. A failed check raises
// a tip and sends nothing. After them an option without a gold price is requested at once, while
// one with a price opens the pay panel and sends nothing until it is answered.
TEST_F(EnhanceTabActionsTest, TheAcceptButtonChecksThenAsksForTheRun) {
    std::vector<std::string> upgrades;
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET)
        ->addEventListener(game::events::fleet::enhance::EnhanceUpgradeEvent::EVENT_ID, this, u"upgrade",
                           [&](rt::Event& e) {
                               auto& u = static_cast<game::events::fleet::enhance::EnhanceUpgradeEvent&>(e);
                               upgrades.push_back(u.role_ship_id.toUtf8() + " " + std::to_string(u.enhance_id) +
                                                  " auto_cd " + (u.auto_cd ? "1" : "0"));
                           });
    // Three tokens are left, so a lack of tokens cannot be what stops a case.
    auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
    cd->tokens = 3;
    cd->token_total = 6;
    game::model::MainModelLocator::getInstance()->coolDown->ship(cd);
    // Counts the tips still queued plus the one on show, so a new tip is noticed whether or not it
    // had to wait.
    const auto tips = [] {
        const auto& r = game::net::ResultManager::getInstance();
        return r->waiting() + (r->isDoing() ? 1 : 0);
    };
    struct Case {
        const char* name;
        bool ship, option;
        std::uint32_t level;
        double exp;
        std::int32_t golds;
        bool tip;
        std::vector<std::string> sent;
        bool payPanel;
    } cases[] = {
        {"no ship", false, true, 10, 0, 0, true, {}, false},
        {"no option", true, false, 10, 0, 0, true, {}, false},
        {"the ship at its limit", true, true, 70, 500, 0, true, {}, false},
        {"at the role's level with experience to gain", true, true, 70, 499, 0, false, {"s1 7 auto_cd 0"}, false},
        {"no gold price: straight to the check", true, true, 10, 500, 0, false, {"s1 7 auto_cd 0"}, false},
        {"a gold price asks first", true, true, 10, 0, 50, false, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        upgrades.clear();
        auto ship = rt::make<ShipSimpleVO>();
        ship->role_ship_id = u"s1";
        ship->level = c.level;
        ship->experience = c.exp;
        ship->upgrade_exp = 500;
        tab->selectShip = c.ship ? ship : nullptr;
        auto option = rt::make<EnhanceSimpleVO>();
        option->enhance_id = 7;
        option->golds = c.golds;
        option->title = u"<b>Drill</b>";  // the server's title, asked about as written
        EnhanceTab::selectEhanceRadio() = c.option ? option : nullptr;
        // Tips of earlier cases may still be queued, so each case looks for growth and not for a
        // fixed number.
        const std::size_t before = tips();
        tab->acceptHandler(*rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(tips() > before, c.tip);
        EXPECT_EQ(upgrades, c.sent);
        EXPECT_EQ(game::module::PayPanel::exists(), c.payPanel);
        if (c.payPanel) {
            // Reads the text held by the base field, which shows the title with its tags as
            // characters and not applied as bold.
            EXPECT_EQ(game::module::PayPanel::getInstance()->infoText->rt::TextField::text(), u"<b>Drill</b>");
        }
    }
    // The listener writes to a vector local to this test, so it must be gone before the function
    // returns.
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET)
        ->removeEventListener(game::events::fleet::enhance::EnhanceUpgradeEvent::EVENT_ID, this, u"upgrade");
}

TEST_F(EnhanceTabActionsTest, CancellingARunAsksFirst) {
    std::vector<std::string> cancels;
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET)
        ->addEventListener(game::events::fleet::enhance::EnhanceCancelEvent::EVENT_ID, this, u"cancel", [&](rt::Event& e) {
            cancels.push_back(static_cast<game::events::fleet::enhance::EnhanceCancelEvent&>(e).role_ship_id.toUtf8());
        });
    // Three ways to close the question: the cancel button, no detail at all, and OK. Just the last
    // one sends the cancellation.
    for (const auto& [detail, sends] : {std::pair{rt::Value(game::components::Alert::CANCEL()), false},
                                        {rt::null, false}, {rt::Value(game::components::Alert::OK()), true}}) {
        cancels.clear();
        // A new ship in training for each case, because the OK answer takes the training area off
        // the display.
        auto map = ships(1, {10}, {1}, 60);
        tab->setList(map);
        pick(map->getValueByIndex(0).as<ShipSimpleVO>());
        tab->cancelEnhanceHandler();
        auto a = alert();
        ASSERT_TRUE(a);
        EXPECT_TRUE(cancels.empty()) << "only asked";
        game::events::core::CloseEvent close(u"close", detail);
        a->closeHandler(close);
        EXPECT_EQ(cancels, sends ? std::vector<std::string>{"s1"} : std::vector<std::string>{});
        // The area goes as soon as OK is given, with no reply from the server in between.
        EXPECT_EQ(tab->secondForm->visible(), !sends) << "OK clears the display";
        a->clear();
        advance(400);
    }
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET)
        ->removeEventListener(game::events::fleet::enhance::EnhanceCancelEvent::EVENT_ID, this, u"cancel");
}

// The name text follows the model's selected ship through a binding, without selectChange being
// called. Opening the ship detail from the name suspends that, so the tab keeps "Frigate" while
// the model moves on to "Sloop".
TEST_F(EnhanceTabActionsTest, TheNameOpensTheShipDetailAndPausesTheBindings) {
    using game::module::shipyard::ShipDetail;
    open();
    auto click = [&] { tab->nameTitleBg->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); };
    click();
    EXPECT_FALSE(testsupport::shipDetailOpen()) << "no ship: nothing";
    auto map = ships(2);
    map->getValueByIndex(0).as<ShipSimpleVO>()->title = u"Frigate";
    map->getValueByIndex(1).as<ShipSimpleVO>()->title = u"Sloop";
    main->selectShip(map->getValueByIndex(0).as<ShipSimpleVO>());
    EXPECT_EQ(tab->nameText->text().toUtf8(), "Frigate");
    click();
    ASSERT_TRUE(testsupport::shipDetailOpen());
    EXPECT_EQ(testsupport::shipDetailShip(), "Frigate");
    main->selectShip(map->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_EQ(tab->nameText->text().toUtf8(), "Frigate") << "paused while the detail is open";
    // Switches the tab's bindings on again. The model already holds the Sloop, so the selection
    // goes to the Frigate and back, which gives the binding real changes to pass on.
    ShipDetail::instance()->setParentBind(true);
    main->selectShip(map->getValueByIndex(0).as<ShipSimpleVO>());
    main->selectShip(map->getValueByIndex(1).as<ShipSimpleVO>());
    EXPECT_EQ(tab->nameText->text().toUtf8(), "Sloop");
}

TEST_F(EnhanceTabActionsTest, TheExperienceBooks) {
    // The table of books is read from this resource, so it has to be in place before
    // initStaticData; the short advance lets the loading finish.
    auto res = testsupport::JsonResource::install();
    res->json[u"ItemStaticData"] = testsupport::json(R"({"exps": [{"item_id": 1}, {"item_id": 2, "title": "Tome"}]})");
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    const auto book = [&] { return tab->_item->data().as<game::vo::item::ItemExpsVo>(); };
    // The greyed look is a single filter on the item, and a held book has none.
    const auto grey = [&] { return tab->_item->filterList().size() == 1; };
    // The cases build on each other: the null case keeps the book and amount of the one before it.
    // With an empty list the table's last book, 2, is shown with a count of 0. With several held,
    // the last one is shown with its own amount, 5, not the sum of 8.
    struct Case {
        const char* name;
        const char* books;  // "" null
        std::uint32_t itemId;
        std::int32_t booknum;
        bool grey;
    } cases[] = {
        {"none held: the table's last book, greyed", "[]", 2, 0, true},
        {"the last one held with its amount", R"([{"item_id": 1, "amount": 3}, {"item_id": 2, "amount": 5}])", 2, 5, false},
        {"null changes nothing", "", 2, 5, false},
        {"none held again", "[]", 2, 0, true},
        {"one held", R"([{"item_id": 1, "amount": 4}])", 1, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tab->setStrengBooks(*c.books ? testsupport::json(c.books).as<rt::Array>() : nullptr);
        ASSERT_TRUE(book());
        EXPECT_EQ(book()->item_id, c.itemId);
        EXPECT_EQ(tab->booknum, c.booknum);
        EXPECT_EQ(grey(), c.grey);
    }
}

// The test writes to the model alone and does not open the tab, so the count can arrive only
// through a binding that the tab makes when it is built.
TEST_F(EnhanceTabActionsTest, TheModelsExperienceCoolDownReachesTheFocus) {
    const auto& coolDown = game::model::MainModelLocator::getInstance()->coolDown;
    for (std::uint32_t tokens : {0u, 2u}) {
        // A new record for each value, so that the model sees a changed object and not the same
        // one edited in place.
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->tokens = tokens;
        coolDown->exp(record);
        EXPECT_EQ(tab->tokensnum, static_cast<std::int32_t>(tokens));
        EXPECT_EQ(tab->freeText->text().toUtf8(), tokens ? "Free uses left" : "No free use");
    }
}

// The explanation belongs to the disabled button: hovering shows it at level 69 and not at 70,
// where the button works. Moving the pointer off hides it again.
TEST_F(EnhanceTabActionsTest, TheDisabledFocusButtonExplainsItself) {
    setText("420127", "Opens at level 70");
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
        uR"(<GameUI><itemBlessTipPanel><text name="titleText" property='{"width": 200, "height": 20}'/></itemBlessTipPanel></GameUI>)");
    using game::module::gameUI::ItemBlessTipPanel;
    for (std::uint32_t level : {70u, 69u}) {
        SCOPED_TRACE(level);
        role(level, 0);
        auto t = rt::make<EnhanceTab>();
        t->focusBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
        // Existence is asked first, so that looking for the panel does not depend on getInstance
        // when there is none.
        const bool shown = ItemBlessTipPanel::exists() && ItemBlessTipPanel::getInstance()->isShow();
        EXPECT_EQ(shown, level < 70);
        if (shown) { EXPECT_EQ(ItemBlessTipPanel::getInstance()->titleText->text().toUtf8(), "Opens at level 70"); }
        t->focusBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
        EXPECT_FALSE(ItemBlessTipPanel::exists() && ItemBlessTipPanel::getInstance()->isShow());
    }
}

TEST_F(EnhanceTabActionsTest, TheShipsLinkAndPicture) {
    auto map = ships(2);
    // Two ships in turn, so a picture that was added without removing the previous one would leave
    // two children.
    for (int i = 0; i < 2; ++i) pick(map->getValueByIndex(i).as<ShipSimpleVO>());
    EXPECT_EQ(tab->shipImg->numChildren(), 1) << "one picture: the last ship's";
    EXPECT_FALSE(testsupport::shipDetailOpen());
    tab->shipInfoText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"showShip"));
    EXPECT_TRUE(testsupport::shipDetailOpen()) << "the link works on the first visit";
    // Selecting no ship also takes the last picture away.
    tab->selectChange(nullptr);
    EXPECT_EQ(tab->shipImg->numChildren(), 0);
}

// The other tests that rely on these parts would fail in less obvious ways if the layout lost one,
// so each is checked here by itself. The tab is a separate one, made after the layout was
// replaced.
TEST_F(EnhanceTabTest, TheShippedLayoutBuildsTheTabsParts) {
    game::common::Constants::UIC_FLEET() = testsupport::bundledUiConfig("Fleet.xml");
    defineSwf("FleetView.swf");
    auto built = rt::make<EnhanceTab>();
    for (const auto* part : {&built->enhanceBg, &built->enhanceTitleBg, &built->transformBg, &built->transformTitleBg,
                             &built->skillIcon, &built->nameTitleBg})
        EXPECT_TRUE(*part);
    for (const auto* text : {&built->nameText, &built->tejiText, &built->enhanceText, &built->teamText,
                             &built->shipInfoText, &built->shipLevelText, &built->freeText})
        EXPECT_TRUE(*text);
    EXPECT_TRUE(built->acceptBtn && built->cancelBtn && built->focusBtn);
    // One frame for each percent, which is what lets the tab use the percentage of experience as
    // the frame number.
    EXPECT_EQ(built->progressbar->totalFrames(), 100);
    // The training area's height and the accept button's place come from the layout's keys.
    auto map = ships(1, {10}, {1, 2});
    built->setList(map);
    main->selectShip(map->getValueByIndex(0).as<ShipSimpleVO>());
    built->selectChange(main->selectShip());
    // The area is 70 higher than the option list, and the button starts 36 above the area's bottom
    // edge. For a list 40 high the area is 110 high and the button starts 74 below its top.
    EXPECT_EQ(built->acceptBtn->y(), built->enhanceBg->y() + built->enhanceBg->height() - 36);
    EXPECT_EQ(built->enhanceBg->height(), built->enhancesList()->height() + 70);
    // So the button lies below the last option, inside the area, and takes no tap meant for an option.
    EXPECT_GE(built->acceptBtn->y(), built->enhancesList()->y() + built->enhancesList()->height());
    EXPECT_LE(built->acceptBtn->y() + built->acceptBtn->height(), built->enhanceBg->y() + built->enhanceBg->height());
}

}  // namespace
