// The fleet window's spirit tab: the ship list and the selection, the warning rows, feeding,
// upgrading, the spirit points' flashes, the effect cells, the refresh prices and cost line,
// the locks kept per ship, the refresh's warning and payment, bad data and a tab destroyed while
// it is live.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../gameUI/PurchaseDialogFixture.h"
#include "game/common/Common.h"
#include "game/common/UIManager.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "rt/ColorTransform.h"
#include "rt/Singletons.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/spirit/SpiritDivineInfoEvent.h"
#include "game/events/fleet/spirit/SpiritFeedShipEvent.h"
#include "game/events/fleet/spirit/SpiritGetDataEvent.h"
#include "game/events/fleet/spirit/SpiritRefreshShipEvent.h"
#include "game/events/fleet/spirit/SpiritUpgradeEvent.h"
#include "game/module/PayPanel.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/fleet/spirit/SpiritItem.h"
#include "game/module/fleet/spirit/SpiritItem1.h"
#include "game/module/fleet/spirit/SpiritTab.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/item/ItemList.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritEffectVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "rt/Array.h"
#include "rt/SharedObject.h"
#include "rt/Weakly.h"
#include "support/FeedbackLog.h"
#include "support/GuideWatch.h"
#include "support/Json.h"
#include "support/SeenViews.h"

namespace {

using game::module::fleet::spirit::SpiritItem;
using game::module::fleet::spirit::SpiritItem1;
using game::module::fleet::spirit::SpiritTab;
using game::vo::item::ItemSpiritVO;
using game::vo::shipyard::ShipSimpleVO;
using game::vo::shipyard::ShipSpiritEffectVO;
using Lines = std::vector<std::string>;

// A brace-initialised aggregate, so the field order is part of its use: {"six", 6} sets the rarity
// and {"off", 3, false} also disables the effect. The defaults describe an ordinary one, with
// rarity 2 below the 5 that makes a refresh ask first.
struct Effect {
    const char* id;
    std::uint32_t rare = 2;
    bool enable = true;
    bool is_max = false;
};

// Drives the tab of a real Fleet window with synthetic clicks and model changes. Requests are
// caught on the fleet event channel and kept as short texts, so a test compares what would have
// been sent without a server. The helpers below render the tab's visible state as strings or
// indices for the same kind of comparison.
class SpiritTabTest : public PurchaseDialogFixture {
protected:
    void SetUp() override {
        PurchaseDialogFixture::SetUp();
        // The stored locks are filed under this user id, and the lock test reads them back with
        // the same literal, so the two must change together.
        game::common::Common::uid() = u"u42";
        defineSymbols(R"([{"name": "test.Lock", "kind": "Sprite", "bounds": [0, 0, 12, 12]}])");
        // Layout, symbol and texts are in place before Fleet::instance() is called further down.
        // Some numbers return in the expectations: the enableColor 999999 in the effect cells'
        // html, and the normalIcon distance of 20 in the position of the price.
        game::common::Constants::UIC_FLEET() = rt::XML::parse(uR"(<Fleet><spiritTab>
            <text name="titleText"/><text name="spiritValueText"/><text name="spiritLevelText"/>
            <text name="shipSpiritValueText"/><text name="coinText"/>
            <text name="addValueText" property='{"type": "input", "width": 60, "height": 20}'/>
            <text name="addValueLinkText" property='{"width": 60, "height": 20}'/>
            <text name="normalTitleText" property='{"x": 400, "width": 80, "height": 20}'/>
            <text name="normalText" property='{"width": 60, "height": 20}'/>
            <button style="buyButton" name="addBtn"/><button style="buyButton" name="updateBtn"/>
            <button style="buyButton" name="freshBtn"/><button style="buyButton" name="allFreshBtn"/>
            <button style="buyButton" name="divinationBtn"/><button style="buyButton" name="cancelBtn"/>
            <displayObject view="test.Lock" name="nameTitleBg"/>
            <list property='{"x": 10, "y": 200}'/><spiritList property='{"x": 400, "y": 200}'/>
            <warningList property='{"x": 400, "y": 200}'/><normalIcon distance="20"/>
            <spiritItem><checkBox property='{"x": 0}'/><config enableColor="999999"/>
              <displayObject view="test.Lock" name="lockIcon" property='{"x": 160}'/>
              <text name="spiritText" property='{"x": 22, "width": 140, "height": 20}'/></spiritItem>
            <spiritItem1><text name="warningText" property='{"x": 22, "width": 140, "height": 20}'/></spiritItem1>
            </spiritTab></Fleet>)");
        // Each id resolves to itself in brackets, so an expectation such as "[1400383]" shows
        // which text was chosen without depending on any wording.
        for (const char* id : {"1400383", "1400387", "1400375", "1400378", "1400399", "1400401", "1400403", "1400395",
                               "1400396", "1400398", "1400417", "1400418", "1400427", "1400397"})
            setText(id, std::string("[") + id + "]");
        // The placeholders keep the arguments visible: filled with 3 and 30, this text reads
        // "[1400380 3 30]", which the warning row test checks.
        setText("1400380", "[1400380 {0} {1}]");
        setText("1400389", "[1400389 {0} {1}]");
        setText("1400419", "[1400419 {0}]");
        const auto& channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
        namespace ev = game::events::fleet::spirit;
        // Each of these listeners notes the request and then stops the event, so listeners queued
        // behind it on the channel do not act on it as well.
        channel->addEventListener(ev::SpiritFeedShipEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& f = static_cast<ev::SpiritFeedShipEvent&>(e);
            requests.push_back("feed " + f.role_ship_id.toUtf8() + " " + std::to_string(f.spirit));
            e.stopImmediatePropagation();
        });
        channel->addEventListener(ev::SpiritUpgradeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& u = static_cast<ev::SpiritUpgradeEvent&>(e);
            requests.push_back("upgrade " + u.role_ship_id.toUtf8() + " " + u.role_item_id.toUtf8());
            e.stopImmediatePropagation();
        });
        channel->addEventListener(ev::SpiritRefreshShipEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& r = static_cast<ev::SpiritRefreshShipEvent&>(e);
            std::string locks;
            // A null lock list and an empty one both come out as "[]". Every id is followed by a
            // comma, including the last, which is why two locks read "[b,d,]" in the expectations.
            for (std::size_t i = 0; r.locks && i < r.locks->length(); ++i) locks += rt::toString(r.locks->get(i)).toUtf8() + ",";
            requests.push_back("refresh " + r.role_ship_id.toUtf8() + " [" + locks + "]" + (r.gold_refresh ? " gold" : ""));
            e.stopImmediatePropagation();
        });
        // The divination board a test opens asks for its state; no server answers here.
        channel->addEventListener(ev::SpiritDivineInfoEvent::EVENT_ID, this, u"sent",
                                  [](rt::Event& e) { e.stopImmediatePropagation(); });
        channel->addEventListener(ev::SpiritGetDataEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            requests.push_back("get_data");
            e.stopImmediatePropagation();
        });
        main = game::model::MainModelLocator::getInstance()->main;
        window = game::module::fleet::Fleet::instance();
        // The window is also registered here as the fleet module. A test that wants to destroy it
        // has to clear this entry along with the fixture's own references.
        game::common::UIManager::getInstance()->modules().fleet = window;
        tab = window->spiritTab();
    }
    // The fixture's references are released before the base class tears down, so they do not keep
    // the window and its tab alive through that step.
    void TearDown() override {
        tab = nullptr;
        window = nullptr;
        PurchaseDialogFixture::TearDown();
    }
    // Builds three distinct kinds of ship. With withInfo false, spirit_info stays null; with no
    // effects listed, spirit_info exists but its effects map stays null rather than empty;
    // otherwise both are filled. The tab treats the first two differently, for example in its
    // warning rows. The fixed 120 and 300 appear as "120/300".
    static rt::Ref<ShipSimpleVO> ship(const char* id, std::vector<Effect> effects = {}, bool withInfo = true,
                                      std::uint32_t level = 1) {
        auto s = rt::make<ShipSimpleVO>();
        s->role_ship_id = rt::String::fromUtf8(id);
        s->title = rt::String::fromUtf8(std::string("Ship ") + id);
        s->rare = 3;
        if (!withInfo) return s;
        s->spirit_info = rt::make<game::vo::shipyard::ShipSpiritInfoVO>();
        s->spirit_info->spirit = 120;
        s->spirit_info->upgrade_spirit = 300;
        s->spirit_info->spirit_level = level;
        s->spirit_info->refresh_effect_coins = 4500;
        if (effects.empty()) return s;
        s->spirit_info->effects = rt::make<game::utils::HashMap>();
        for (const Effect& e : effects) {
            auto vo = rt::make<ShipSpiritEffectVO>();
            vo->id = rt::String::fromUtf8(e.id);
            vo->effect = u"attack";
            vo->add = 5;
            vo->rare = e.rare;
            vo->enable = e.enable;
            vo->is_max = e.is_max;
            s->spirit_info->effects->add(rt::Value(vo));
        }
        return s;
    }
    // Entries are added without a key and so stand in the order given, which decides the first
    // ship and the split into pages. Called with an empty list it also serves as an empty item
    // map.
    static rt::Ref<game::utils::HashMap> fleet(std::vector<rt::Ref<ShipSimpleVO>> ships) {
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& s : ships) map->add(rt::Value(s));
        return map;
    }
    // The level is what the tab matches against the ship's next level, the role item id is what
    // the upgrade request carries, and the amount decides whether using one item lowers the count
    // or removes the entry.
    static rt::Ref<ItemSpiritVO> spiritItem(std::uint32_t itemId, const char* roleItemId, std::uint32_t level,
                                            std::uint32_t amount) {
        auto item = rt::make<ItemSpiritVO>();
        item->item_id = itemId;
        item->role_item_id = rt::String::fromUtf8(roleItemId);
        item->spirit_level = level;
        item->amount = amount;
        item->title = u"Soul stone";
        item->rare = 1;
        return item;
    }
    // Points and VIP level are written before show(), so the visit starts with them. They are set
    // directly on the current role object; a test that wants the tab to react to a change hands a
    // new RoleVO to main->role() instead.
    void open(std::uint32_t spirit = 1000, std::uint32_t vip = 0) {
        role()->spirit = spirit;
        role()->vip = vip;
        tab->show();
        advance(400);
    }
    // Replaces the whole ship map through the model, the way the tab learns of its ships, and then
    // moves the clock 100 ms before the test looks at the result.
    void showShips(std::vector<rt::Ref<ShipSimpleVO>> ships) {
        main->ships(fleet(std::move(ships)));
        advance(100);
    }
    void prices(const char* json) { tab->setLockGolds(testsupport::json(json).as<rt::Array>()); }
    // The click goes to the check box itself, not to the cell's text, which has its own toggle. An
    // index beyond the cells throws through at() instead of reading past the end.
    void tick(std::size_t cell) {
        tab->spiritCells().at(cell)->checkBox->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    // Joins title, amount and the names of the visible parts, so a single comparison also proves
    // that the other icon and button are hidden. A gold offer reads "[1400399] 10 gold-icon
    // gold-fresh", a payment in points "[1400378] 100 spirit-icon fresh".
    std::string costLine() const {
        return tab->normalTitleText->text().toUtf8() + " " + tab->normalText->text().toUtf8() +
               (tab->normalIcon->visible() ? " spirit-icon" : "") + (tab->goldIcon->visible() ? " gold-icon" : "") +
               (tab->freshBtn->visible() ? " fresh" : "") + (tab->allFreshBtn->visible() ? " gold-fresh" : "");
    }
    // Gives one text per effect cell, in cell order: "-" for a hidden box, "box" for a free one
    // and "box+ticked+lock" for a locked effect. Tick and lock icon are reported separately, so a
    // mismatch between them shows up.
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& cell : tab->spiritCells())
            out.push_back(std::string(cell->checkBox->visible() ? "box" : "-") + (cell->selected() ? "+ticked" : "") +
                          (cell->lockIcon->visible() ? "+lock" : ""));
        return out;
    }
    // Returns the indices of the rows that can be seen, so a result of 3 to 7 means the first
    // three rows are hidden.
    std::vector<int> visibleWarnings() const {
        std::vector<int> out;
        const auto& list = tab->warningList();
        for (int i = 0; i < list->numChildren(); ++i)
            if (list->getChildAt(i)->visible()) out.push_back(i);
        return out;
    }
    // Searches from the highest child index down, so the alert lying on top is found first. Null
    // means that no question is open, which some tests expect.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i)); a && a->parent()) return a;
        return nullptr;
    }
    // Calls the alert's close handler with the chosen button's text instead of clicking a button,
    // then clears the alert so that the next alert() does not find it again. The ASSERT leaves
    // only this helper; the calling test runs on.
    void answer(const rt::String& detail) {
        auto a = alert();
        ASSERT_TRUE(a);
        game::events::core::CloseEvent close(u"close", rt::Value(detail));
        a->closeHandler(close);
        a->clear();
        advance(400);
    }
    // The 600 ms afterwards let delayed work of the click run before the test looks, and keep two
    // successive clicks apart in time.
    void clickOn(const rt::Ref<rt::InteractiveObject>& b) {
        b->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(600);
    }
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<game::module::fleet::Fleet> window;
    rt::Ref<SpiritTab> tab;
    // Holds the requests in sending order. Opening the tab adds "get_data", so tests that compare
    // the whole list clear it first or expect that entry.
    Lines requests;
};

TEST_F(SpiritTabTest, TheShipListAndTheSelectedShip) {
    open();
    EXPECT_EQ(requests, Lines{"get_data"}) << "every visit asks for the spirit data";
    showShips({});
    EXPECT_EQ(tab->list()->numChildren(), 0);
    // With an empty list nothing may stay selected, and the title is empty rather than showing an
    // earlier ship.
    EXPECT_FALSE(main->selectShip());
    EXPECT_EQ(tab->titleText->text(), u"");

    // A selected ship no longer listed: the first ship takes its place in the model too.
    main->selectShip(ship("gone"));
    auto ships = std::vector<rt::Ref<ShipSimpleVO>>{};
    // Eight ships at six to a page make two pages: s1 to s6, then s7 and s8. The counts 6, 2 and 2
    // below follow from this.
    for (int i = 1; i <= 8; ++i) ships.push_back(ship(("s" + std::to_string(i)).c_str(), {{"e1"}}));
    showShips(ships);
    ASSERT_TRUE(main->selectShip());
    EXPECT_EQ(main->selectShip()->role_ship_id, u"s1");
    EXPECT_EQ(tab->titleText->text(), u"Ship s1");
    EXPECT_EQ(tab->shipSpiritValueText->text(), u"120/300");
    EXPECT_EQ(tab->list()->numChildren(), 6);
    EXPECT_EQ(tab->page()->pageNum(), 2);

    // Turning the page also moves the selection, so the model never points at a ship from the page
    // just left: page 2 starts with the seventh ship.
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    ASSERT_TRUE(main->selectShip());
    EXPECT_EQ(main->selectShip()->role_ship_id, u"s7") << "the page's first ship";
    EXPECT_EQ(tab->list()->numChildren(), 2);

    // A ship without spirit state: zeros, and the previous ship's effects and coins are gone.
    tab->addValueText->setText(u"40");
    // This ship is not in the list, yet the tab shows it, because a selection made in the model is
    // followed directly. Only a new ship list replaces an unlisted selection.
    main->selectShip(ship("bare", {}, false));
    EXPECT_EQ(tab->shipSpiritValueText->text(), u"0");
    EXPECT_EQ(tab->spiritLevelText->text(), u"0");
    EXPECT_TRUE(tab->spiritCells().empty());
    EXPECT_EQ(tab->coinText->text(), u"");
    EXPECT_EQ(tab->addValueText->text(), u"0") << "the amount returns to 0 with every ship";
}

TEST_F(SpiritTabTest, WarningRowsStandBelowTheEffects) {
    open();
    const auto& cells = tab->warningList();
    ASSERT_EQ(cells->numChildren(), 8);
    // The row at index 2 is the third one, and its text was filled with 3 and 30.
    EXPECT_EQ(rt::as<SpiritItem1>(cells->getChildAt(2))->warningText->text(), u"[1400380 3 30]");
    EXPECT_EQ(visibleWarnings(), std::vector<int>{}) << "hidden until a ship is shown";
    // Row i gives way as soon as the ship has an effect at position i. Three effects hide rows 0
    // to 2 and leave 3 to 7; eight effects hide the whole list; a ship with spirit state but no
    // effects shows all eight.
    struct Case {
        std::vector<Effect> effects;
        std::vector<int> visible;
    } cases[] = {{{{"a"}, {"b"}, {"c"}}, {3, 4, 5, 6, 7}},
                 {{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}, {"h"}}, {}},
                 {{}, {0, 1, 2, 3, 4, 5, 6, 7}}};
    for (const auto& c : cases) {
        main->selectShip(ship("s1", c.effects));
        EXPECT_EQ(visibleWarnings(), c.visible) << c.effects.size() << " effects";
    }
    // Without any spirit state no row appears at all, in contrast to the last case above, where
    // the state exists and only the effects are absent.
    main->selectShip(ship("bare", {}, false));
    EXPECT_EQ(visibleWarnings(), std::vector<int>{});
}

TEST_F(SpiritTabTest, FeedingSendsAWholeAmountUpToThePlayersPoints) {
    open(500);
    showShips({ship("s1", {{"e1"}})});
    testsupport::FeedbackLog feedback;
    // Input that is not a positive whole number is dropped without a tip, while a valid number
    // above the player's 500 points brings the tip. "050" is read as decimal 50, and 501 is the
    // first amount refused. The last two guard against wrapping: 12345678901234567890 exceeds 32
    // bits but fits an unsigned 64-bit value, and the longer one exceeds 64 bits too.
    struct Case {
        const char* typed;
        const char* sent;  // "" nothing
        bool shortTip;
    } cases[] = {{"0", "", false},   {"", "", false},    {"x", "", false},
                 {"-3", "", false},  {"1.5", "", false}, {"500", "feed s1 500", false},
                 {"050", "feed s1 50", false}, {"501", "", true}, {"12345678901234567890", "", true},
                 {"99999999999999999999999", "", true}};
    for (const auto& c : cases) {
        // Both logs are emptied for each amount, so a request or tip left over from the previous
        // one cannot satisfy this comparison.
        requests.clear();
        feedback.lines.clear();
        tab->addValueText->setText(rt::String::fromUtf8(c.typed));
        clickOn(tab->addBtn);
        EXPECT_EQ(requests, *c.sent ? Lines{c.sent} : Lines{}) << c.typed;
        EXPECT_EQ(feedback.lines, c.shortTip ? Lines{"feedback:[1400383]|"} : Lines{}) << c.typed;
    }
    // The link feeds like the button.
    requests.clear();
    tab->addValueText->setText(u"7");
    clickOn(tab->addValueLinkText);
    EXPECT_EQ(requests, Lines{"feed s1 7"});
}

TEST_F(SpiritTabTest, UpgradingUsesTheFirstItemOfTheNextLevel) {
    open();
    // The ship is at spirit level 2, so only items of level 3 can raise it.
    showShips({ship("s1", {{"e1"}}, true, 2)});
    testsupport::FeedbackLog feedback;
    clickOn(tab->updateBtn);  // disabled: its tip, no question
    tab->setSpiritData(fleet({}));
    EXPECT_FALSE(rt::as<game::components::Button>(tab->updateBtn)->enabled());

    auto items = rt::make<game::utils::HashMap>();
    // The map's order matters here. The level 2 item comes first but does not fit, and of the two
    // level 3 items the one added earlier, r-first, is chosen.
    items->add(rt::Value(spiritItem(10, "r-low", 2, 1)));
    items->add(rt::Value(spiritItem(11, "r-first", 3, 2)));
    items->add(rt::Value(spiritItem(12, "r-second", 3, 1)));
    tab->setSpiritData(items);
    EXPECT_TRUE(rt::as<game::components::Button>(tab->updateBtn)->enabled());
    EXPECT_EQ(tab->item()->data().as<ItemSpiritVO>()->role_item_id, u"r-first");
    clickOn(tab->updateBtn);
    ASSERT_TRUE(alert());
    EXPECT_NE(alert()->message().toUtf8().find("Soul stone"), std::string::npos);
    answer(game::components::Alert::CANCEL());
    // The list may still hold the "get_data" of opening the tab, so the check is only that
    // cancelling did not add the upgrade as the newest request.
    EXPECT_TRUE(requests.empty() || requests.back() != "upgrade s1 r-first");
    clickOn(tab->updateBtn);
    answer(game::components::Alert::OK());
    EXPECT_EQ(requests.back(), "upgrade s1 r-first");

    tab->refreshSpiritData(u"r-first");
    EXPECT_EQ(items->getValueByIndex(1).as<ItemSpiritVO>()->amount, 1u) << "amount 2 drops to 1";
    // The second use removes the entry instead of leaving it at amount 0. The items behind it move
    // up, so index 1, which held r-first, now holds r-second.
    tab->refreshSpiritData(u"r-first");
    EXPECT_EQ(items->length(), 2) << "amount 1: gone";
    EXPECT_EQ(items->getValueByIndex(1).as<ItemSpiritVO>()->role_item_id, u"r-second");
}

TEST_F(SpiritTabTest, ThePointsFlashGreenOnARiseAndRedOnAFall) {
    open(100);
    // Each value is compared with the one before it, starting from the 100 set on opening: 150 is
    // a rise, 90 a fall, and the second 90 no change and so no flash.
    struct Case {
        std::uint32_t spirit;
        bool flash;
        bool green;
    } cases[] = {{150, true, true}, {90, true, false}, {90, false, false}};
    for (const auto& c : cases) {
        // A new role object goes through the model's setter each time, because that is the change
        // the tab listens to.
        auto role = rt::make<game::vo::main::RoleVO>();
        role->spirit = c.spirit;
        main->role(role);
        EXPECT_EQ(tab->spiritValueText->text(), rt::numberToString(c.spirit));
        if (!c.flash) continue;
        advance(600);  // the first play's peak
        const auto t = tab->spiritValueText->colorTransform();
        if (c.green) EXPECT_GT(t.greenOffset, t.redOffset) << c.spirit;
        else EXPECT_GT(t.redOffset, t.greenOffset) << c.spirit;
        // The first play and five repeats make six runs of 600 ms, 3600 ms together. As the
        // direction alternates, an even number of runs ends on the untinted colour, so the three
        // offsets must add up to 0.
        advance(600 * 5);  // five repeats, each reversing: back at the start
        const auto end = tab->spiritValueText->colorTransform();
        EXPECT_EQ(end.redOffset + end.greenOffset + end.blueOffset, 0) << c.spirit;
    }
    // Taken down, the tab follows the model no more.
    tab->hide();
    advance(400);
    auto later = rt::make<game::vo::main::RoleVO>();
    later->spirit = 7;
    main->role(later);
    // The model now says 7, but the text keeps the last value seen while the tab was shown, and no
    // flash is left running.
    EXPECT_EQ(tab->spiritValueText->text(), u"90");
    EXPECT_FALSE(tab->stepTween());
}

TEST_F(SpiritTabTest, EffectCellsDrawTheirRarityStateAndLockBox) {
    open();
    // The four cells cover rarity 1, rarity 6, a disabled effect of rarity 3 and an enabled effect
    // of rarity 4 that has reached its maximum.
    showShips({ship("s1", {{"low", 1}, {"six", 6}, {"off", 3, false}, {"top", 4, true, true}})});
    const auto cells = tab->spiritCells();
    ASSERT_EQ(cells.size(), 4u);
    const auto html = [&](std::size_t i) { return cells[i]->spiritText->htmlText().toUtf8(); };
    EXPECT_NE(html(0).find(game::vo::item::ItemBasicVO::rareColorString(11).toUtf8()), std::string::npos) << html(0);
    EXPECT_NE(html(1).find("ffa500"), std::string::npos) << html(1);
    // A disabled effect takes the colour from the layout's enableColor, carries an extra text and
    // explains itself in a tool tip.
    EXPECT_NE(html(2).find("999999"), std::string::npos) << html(2);
    EXPECT_NE(html(2).find("[1400403]"), std::string::npos);
    EXPECT_EQ(cells[2]->spiritText->toolTip(), u"[1400395]");
    EXPECT_NE(html(3).find("[1400427]"), std::string::npos);
    EXPECT_EQ(html(0).find("[1400427]"), std::string::npos);
    EXPECT_EQ(cells[0]->checkBox->label(), u"[1400398]");
    // Rarity 0 lands on 11 as well, the index whose colour the rarity 1 cell was checked against
    // above, so the lowest value does not run out of the colour range.
    EXPECT_EQ(SpiritItem::colorIndex(0), 11);

    // A click on the text toggles the box; with the box hidden it changes nothing.
    cells[0]->spiritText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(cells[0]->selected());
    cells[1]->checkBox->setVisible(false);
    cells[1]->spiritText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(cells[1]->selected());
}

TEST_F(SpiritTabTest, ThePriceFollowsTheLocksAndOneEffectStaysUnlocked) {
    open(1000);
    // A row is found by its number of locks: none costs 100 points, one 200, two 400. There is
    // deliberately a count without a row, which the third tick below reaches.
    prices(R"([{"lock": 0, "require_spirit": 100, "require_gold": 10}, {"lock": 1, "require_spirit": 200, "require_gold": 20},
               {"lock": 2, "require_spirit": 400, "require_gold": 40}])");
    showShips({ship("s1", {{"a"}, {"b"}, {"c"}, {"d"}})});
    EXPECT_EQ(costLine(), "[1400378] 100 spirit-icon fresh");
    tick(0);
    EXPECT_EQ(costLine(), "[1400378] 200 spirit-icon fresh");
    tick(1);
    EXPECT_EQ(costLine(), "[1400378] 400 spirit-icon fresh");
    tick(2);
    EXPECT_EQ(costLine(), "[1400378] 0 spirit-icon fresh") << "no row for 3 locks";
    // With three of four effects locked, the box of the last free one disappears, so a refresh
    // always has something left to change. Releasing one lock brings the hidden box back, still
    // unticked.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"box+ticked+lock", "box+ticked+lock", "box+ticked+lock", "-"}));
    tick(1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"box+ticked+lock", "box", "box+ticked+lock", "box"}));
    // The amount is placed behind the title by its measured width, with 5 pixels of gap and the 20
    // of the layout's icon distance, so the icon fits between them.
    EXPECT_EQ(tab->normalText->x(), tab->normalTitleText->x() + tab->normalTitleText->width() + 5 + 20);

    // A single effect can lock none.
    main->selectShip(ship("one", {{"only"}}));
    EXPECT_EQ(boxes(), std::vector<std::string>{"-"});
}

TEST_F(SpiritTabTest, TheCostLineOffersGoldOrFreeRefreshes) {
    prices(R"([{"lock": 0, "require_spirit": 100, "require_gold": 10}])");
    // The row for no locks costs 100 points or 10 gold, and gold needs VIP 3 here. With 50 points,
    // VIP 3 is offered gold and VIP 2 is not; 150 points are enough, so points are used; two free
    // refreshes come before gold even at VIP 3 with too few points.
    struct Case {
        std::uint32_t spirit, vip, tokens;
        const char* line;
    } cases[] = {{50, 3, 0, "[1400399] 10 gold-icon gold-fresh"},
                 {50, 2, 0, "[1400378] 100 spirit-icon fresh"},
                 {150, 3, 0, "[1400378] 100 spirit-icon fresh"},
                 {50, 3, 2, "[1400401] 2 fresh"}};
    for (const auto& c : cases) {
        auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
        cd->tokens = c.tokens;
        // No free refreshes is expressed as a null cool-down, not as one with 0 tokens.
        game::model::MainModelLocator::getInstance()->coolDown->spirit_refresh(c.tokens ? cd : nullptr);
        open(c.spirit, c.vip);
        tab->gold_refresh_vip(3);
        showShips({ship("s1", {{"a"}, {"b"}})});
        EXPECT_EQ(costLine(), c.line) << c.spirit << " " << c.vip << " " << c.tokens;
        tab->hide();
        advance(400);
    }
    // With the free refreshes the spirit button refreshes though the points are short.
    requests.clear();
    // The two free refreshes of the last case are still in the model, which is why 50 points
    // suffice for a refresh that costs 100.
    open(50, 3);
    showShips({ship("s1", {{"a"}, {"b"}})});
    clickOn(tab->freshBtn);
    EXPECT_EQ(requests.back(), "refresh s1 []");
}

TEST_F(SpiritTabTest, TheRefreshChecksPointsEffectsAndTheHighestRarity) {
    // Locking one effect costs the same as locking none, so the tick further down changes only
    // which effects are at risk and not whether the player can pay.
    prices(R"([{"lock": 0, "require_spirit": 100, "require_gold": 10}, {"lock": 1, "require_spirit": 100, "require_gold": 10}])");
    testsupport::FeedbackLog feedback;
    open(50);
    showShips({ship("s1", {{"a", 4}, {"b", 5}})});
    // The boards are counted relative to this value, so boards shown before this point do not
    // affect the result.
    const int boards = game::module::fleet::spirit::DivinationPanel::shown();
    clickOn(tab->freshBtn);
    EXPECT_EQ(feedback.lines, Lines{"feedback:[1400383]|"});
    EXPECT_EQ(game::module::fleet::spirit::DivinationPanel::shown(), boards + 1) << "short of points: the divination board";

    role()->spirit = 1000;
    requests.clear();
    clickOn(tab->freshBtn);
    ASSERT_TRUE(alert()) << "an unlocked effect of rarity 5";
    EXPECT_EQ(alert()->message(), u"[1400417]");
    answer(game::components::Alert::CANCEL());
    EXPECT_TRUE(requests.empty());
    clickOn(tab->freshBtn);
    // The confirming button of this question carries its own text, so the answer is that text and
    // not Alert::OK(). Any rarity 5 effect left unlocked leads here; cancelling sends nothing.
    answer(u"[1400418]");
    EXPECT_EQ(requests, Lines{"refresh s1 []"});

    tick(1);
    clickOn(tab->freshBtn);
    EXPECT_FALSE(alert());
    EXPECT_EQ(requests.back(), "refresh s1 [b,]") << "the rarity-5 effect locked: sent at once";

    main->selectShip(ship("s2", {{"x", 4}}));
    clickOn(tab->freshBtn);
    EXPECT_EQ(requests.back(), "refresh s2 []") << "rarity 4 needs no warning";

    feedback.lines.clear();
    // This ship has spirit state but a null effects map. Both refresh buttons must stop at the
    // same tip.
    main->selectShip(ship("s3", {}, true));
    clickOn(tab->freshBtn);
    clickOn(tab->allFreshBtn);
    EXPECT_EQ(feedback.lines, (Lines{"feedback:[1400375]|", "feedback:[1400375]|"})) << "no effects";
}

TEST_F(SpiritTabTest, TheLocksOfARefreshComeBackWithTheirShip) {
    open();
    auto s1 = ship("s1", {{"a"}, {"b"}, {"c"}, {"d"}});
    auto s2 = ship("s2", {{"x"}, {"y"}});
    showShips({s1, s2});
    tick(1);
    tick(3);
    EXPECT_EQ(rt::toString(tab->lockArray()->get(0)), u"b");
    // Ticking alone stores nothing.
    main->selectShip(s2);
    main->selectShip(s1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"box", "box", "box", "box"}));

    tick(1);
    tick(3);
    clickOn(tab->freshBtn);
    ASSERT_EQ(requests.back(), "refresh s1 [b,d,]");
    // The locks are stored when this is called, not when the request is sent. The array's ids b
    // and d are kept for the ship s1, under the user id and the "spirit" section.
    window->setLockArray(tab->lockArray());  // the reply's hook
    main->selectShip(s2);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"box", "box"})) << "s2 has no locks of its own";
    main->selectShip(s1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"box", "box+ticked+lock", "box", "box+ticked+lock"}));
    const auto stored = game::utils::SharedObjectManager::read(game::common::Common::sharedObjectKey(), u"u42", u"spirit", u"s1");
    ASSERT_TRUE(stored.as<rt::Array>());
    EXPECT_EQ(stored.as<rt::Array>()->length(), 2u);

    // After a restart on the same storage the same two come back.
    ASSERT_TRUE(game::utils::SharedObjectManager::flushAll());
    rt::SharedObject::dropCacheForRestart();
    advance(SpiritTab::LOCK_CACHE_TIME + 100);
    main->selectShip(s2);
    main->selectShip(s1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"box", "box+ticked+lock", "box", "box+ticked+lock"})) << "read from storage";

    // A stored value that is not a list of texts counts as no locks.
    for (const char* bad : {R"("b")", R"([1, "b"])", R"({"0": "b"})", "[]"}) {
        game::utils::SharedObjectManager::write(game::common::Common::sharedObjectKey(), u"u42", u"spirit", u"s1",
                                                testsupport::json(bad));
        main->selectShip(s2);
        main->selectShip(s1);
        EXPECT_EQ(boxes(), (std::vector<std::string>{"box", "box", "box", "box"})) << bad;
    }
}

TEST_F(SpiritTabTest, TheGoldRefreshAsksForPaymentUnlessAutoBuyIsOn) {
    prices(R"([{"lock": 0, "require_spirit": 100, "require_gold": 10}])");
    for (bool autoBuy : {false, true}) {
        using game::module::gameUI::setting::AutoBuySettingManager;
        AutoBuySettingManager::getInstance()->setAutoSetting(AutoBuySettingManager::SPIRIT_REFRESH,
                                                             AutoBuySettingManager::FUNCTION, autoBuy);
        // 50 points are short of the 100 needed and VIP 5 exceeds the limit of 1 set below, so the
        // gold button is the one on offer in both rounds.
        open(50, 5);
        // Cleared after opening, so the "get_data" of the visit is not in the comparisons that
        // follow.
        requests.clear();
        tab->gold_refresh_vip(1);
        showShips({ship("s1", {{"a"}, {"b"}})});
        ASSERT_TRUE(tab->allFreshBtn->visible());
        clickOn(tab->allFreshBtn);
        const auto pay = game::module::PayPanel::existing();
        if (autoBuy) {
            EXPECT_EQ(requests, Lines{"refresh s1 [] gold"}) << "no payment question";
        } else {
            ASSERT_TRUE(pay && pay->isShow());
            EXPECT_TRUE(requests.empty());
            clickOn(pay->okBtn);
            EXPECT_EQ(requests, Lines{"refresh s1 [] gold"});
        }
        EXPECT_TRUE(tab->gold_refresh());
        tab->hide();
        advance(600);
        EXPECT_FALSE(tab->gold_refresh()) << "false again after the visit";
    }
}

TEST_F(SpiritTabTest, BadPriceRowsAreLeftOutAndNothingThrows) {
    open();
    // The number, the text and the null are skipped, and the object after them is still read
    // although it names no gold price.
    prices(R"([1, "x", null, {"lock": 0, "require_spirit": 70}])");
    showShips({ship("s1", {{"a"}})});
    EXPECT_EQ(costLine(), "[1400378] 70 spirit-icon fresh");
    prices("[]");
    EXPECT_EQ(costLine(), "[1400378] 70 spirit-icon fresh") << "an empty table changes nothing";
}

TEST_F(SpiritTabTest, ADestroyedTabLeavesNothingBehind) {
    open();
    showShips({ship("s1", {{"a"}})});
    role()->spirit = 10;
    auto role2 = rt::make<game::vo::main::RoleVO>();
    role2->spirit = 900;
    main->role(role2);  // a flash running
    // A weak reference does not keep the tab alive, so it shows whether the owners released below
    // were the only ones: the singleton, the module entry and the fixture's two references.
    rt::Weak<SpiritTab> gone(tab);
    rt::Singletons::drop<game::module::fleet::Fleet>();
    game::common::UIManager::getInstance()->modules().fleet = nullptr;
    window = nullptr;
    tab = nullptr;
    ASSERT_FALSE(gone.lock()) << "the tab is destroyed";
    // From here each model value the tab followed is changed once more: role, cool-down, ships and
    // selection. A listener or timer that still referred to the destroyed tab would run now. The
    // 4000 ms outlast the 3600 ms a flash takes.
    auto role3 = rt::make<game::vo::main::RoleVO>();
    main->role(role3);
    auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
    cd->tokens = 1;
    game::model::MainModelLocator::getInstance()->coolDown->spirit_refresh(cd);
    main->ships(fleet({ship("s2", {{"b"}})}));
    main->selectShip(ship("s3"));
    advance(4000);
    SUCCEED();
}

}  // namespace

namespace {

TEST_F(SpiritTabTest, TheGuideStepsPointAtTheRightPlace) {
    open();
    testsupport::GuideWatch guide(*ui);
    // The arrow a step asked for shows 100 ms later ("" when none).
    auto lastArrow = [&] {
        advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
        return guide.arrow();
    };
    struct Case {
        const char* name;
        std::vector<rt::Ref<ShipSimpleVO>> ships;
        bool item;
        const char* arrow;
    };
    std::vector<rt::Ref<ShipSimpleVO>> eight;
    // Only the eighth ship has an effect. At six to a page it stands on the second page, so the
    // guide has to lead to the pager first.
    for (int i = 1; i <= 8; ++i) eight.push_back(ship(("p" + std::to_string(i)).c_str(), i == 8 ? std::vector<Effect>{{"e"}} : std::vector<Effect>{}));
    const Case cases[] = {
        {"no effect, no item: nothing", {ship("s1")}, false, ""},
        {"no effect, an item: the upgrade button", {ship("s1")}, true, "520009|3|2"},
        {"the selected ship has effects: the refresh button", {ship("s1", {{"a"}})}, false, "040282|3|2"},
        {"another ship of the page has them: its cell", {ship("s1"), ship("s2", {{"a"}})}, false, "040267|3|2"},
        {"a ship of the next page: the pager", eight, false, "040202|3|2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the selection makes the new list select its own first ship, so a case does not
        // inherit the ship of the one before.
        main->selectShip(nullptr);
        showShips(c.ships);
        auto items = rt::make<game::utils::HashMap>();
        // The ships are at level 1 and this item is level 2, so it fits their next level and the
        // upgrade button becomes a possible target.
        if (c.item) items->add(rt::Value(spiritItem(10, "r1", 2, 1)));
        tab->setSpiritData(items);
        // Discards an arrow left from the previous case, so the case that expects none cannot see
        // an old one.
        guide.take();
        window->guideFresh();
        EXPECT_EQ(lastArrow(), c.arrow);
    }
    window->guideDivination();
    EXPECT_EQ(lastArrow(), "040284|3|2");
}

}  // namespace

namespace {

TEST_F(SpiritTabTest, TheNamePlateOpensTheShipDetailWhichHoldsTheBindings) {
    using game::module::shipyard::ShipDetail;
    open();
    auto plate = [&] { tab->nameTitleBg->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); };
    plate();
    EXPECT_FALSE(testsupport::shipDetailOpen()) << "no ship: nothing";
    auto s1 = ship("s1", {{"a"}}), s2 = ship("s2", {{"b"}});
    showShips({s1, s2});
    main->selectShip(ship("unlisted"));
    plate();
    EXPECT_FALSE(testsupport::shipDetailOpen()) << "a ship the list does not hold: nothing";
    main->selectShip(s1);
    plate();
    ASSERT_TRUE(testsupport::shipDetailOpen());
    auto detail = ShipDetail::instance();
    // While the detail is open it holds the tab's two bindings to the model. That is why selecting
    // s2 leaves the title at s1.
    EXPECT_EQ(detail->parentBindArray.size(), 2u);
    main->selectShip(s2);
    EXPECT_EQ(tab->titleText->text(), u"Ship s1") << "paused while the detail is open";

    // Destroyed meanwhile: the detail gives nothing back to it.
    tab->hide();
    advance(400);
    tab = nullptr;
    window = nullptr;
    game::common::UIManager::getInstance()->modules().fleet = nullptr;
    rt::Singletons::drop<game::module::fleet::Fleet>();
    EXPECT_TRUE(detail->parentBindArray.empty());
    // Asks the detail to resume the bindings it was given. Its array has been emptied by the tab's
    // destruction, so the selection that follows must not reach the tab.
    detail->setParentBind(true);
    main->selectShip(s1);
    advance(400);
}

}  // namespace
