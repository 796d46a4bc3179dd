// The ship detail panel: pages of the player's ships, the page a ship opens on, the list's
// selection into the main model, the hand-over of the opener's bindings, the sale and its
// refusal, the formation mode, and the display of one ship (the stuffs' bonuses, the blessings'
// total, the captain, the cabins by category) and of none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/Alert.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/shipbuilding/ShipSellEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowFixture.h"
#include "game/module/fleet/captain/CaptainItem.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/components/Button.h"
#include "game/module/shipyard/ShipSpace.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Array.h"
#include "rt/Shape.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"

namespace {

using game::module::shipyard::ShipDetail;
using game::module::shipyard::ShipItem;
using game::vo::item::ItemStuffVO;
using game::vo::shipyard::ShipSimpleVO;

// The panel is a singleton opened through the static `ShipDetail::show`, and these tests read its
// public fields and list after advancing time. Ships, the selection and bindings run through the
// main model, so a test changes the model and looks at the panel, or the other way round. Sales
// are caught as ShipSellEvents on the MAIN dispatcher and nothing answers them here, so a sold
// ship stays in place. The panel has to be closed or dropped before another opening counts as a
// fresh one.
class ShipDetailTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // `tejiText` gets an explicit position because the display test compares the blessing
        // background's x with it.
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><shipDetail>
            <text name="nameText"/><text name="tejiText" property='{"x": 100, "y": 60, "width": 40, "height": 20}'/>
            <text name="levelText"/><text name="sailorText"/><text name="supplyText"/><text name="speedText"/>
            <text name="attackText"/><text name="defendText"/><text name="infoText"/><text name="skillText"/>
            <text name="maxSailorText"/><text name="maxAltText"/><text name="maxSupplyText"/><text name="maxCargoText"/>
            <text name="stuffText"/><text name="spiritTitleText"/>
            <button style="button1" name="sellBtn"/><button style="button1" name="cancelBtn"/>
            <shipList property='{"x": 10, "y": 40}'/></shipDetail></Shipyard>)");
        // Each text is its own id in brackets, so an expected string such as "[390007]150" shows
        // which text was used as well as the number.
        for (const char* id : {"380023", "390007", "390008", "380011", "380010", "380009", "710121"})
            setText(id, std::string("[") + id + "]");
        setText("380212", "SAILOR");
        setText("380213", "ARTILLERY");
        setText("380214", "SUPPLY");
        setText("380215", "CARGO");
        defineSymbols(R"([{"name": "test.AlertBg", "kind": "MovieClip", "bounds": [0, 0, 300, 200]}])");
        setStyle("alert3", R"({"background": "test.AlertBg", "text": {"x": 20, "y": 40, "width": 260, "height": 80},
            "title": {"x": 20, "y": 6, "width": 200, "height": 20}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 150})");
        // Together these make the confirmation: the title fills the first and the price the
        // second, joined by a line break, as in "Sell Ship 1?" followed by "For 900".
        setText("610040", "Sell {0}?");
        setText("610041", "For {0}");
        main = game::model::MainModelLocator::getInstance()->main;
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::events::shipyard::shipbuilding::ShipSellEvent::EVENT_ID, this, u"sell",
                               [this](rt::Event& e) {
                                   sold.push_back(static_cast<game::events::shipyard::shipbuilding::ShipSellEvent&>(e)
                                                      .role_ship_id.toUtf8());
                               });
    }
    // The listener captures `this`, and the dispatcher lives longer than the fixture, so it must
    // be removed before the fixture goes, under the same owner and key.
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->removeEventListener(game::events::shipyard::shipbuilding::ShipSellEvent::EVENT_ID, this, u"sell");
        WindowFixture::TearDown();
    }
    // Sets only the ids and the title. Stats, stuffs, spaces and partner keep their defaults, and
    // a test adds just those it checks.
    static rt::Ref<ShipSimpleVO> ship(int n) {
        auto s = rt::make<ShipSimpleVO>();
        s->role_ship_id = rt::String::fromUtf8("r" + std::to_string(n));
        s->ship_id = static_cast<std::uint32_t>(n);
        s->title = rt::String::fromUtf8("Ship " + std::to_string(n));
        return s;
    }
    // Puts the fleet into the main model, which an open panel reacts to at once, and returns the
    // map so a test can pick its targets. Every call makes new objects, so a ship kept from an
    // earlier fleet is not the same object as its namesake in a later one.
    rt::Ref<game::utils::HashMap> fleetOf(int n) {
        auto map = rt::make<game::utils::HashMap>();
        for (int i = 1; i <= n; ++i) map->add(rt::Value(ship(i)));
        main->ships(map);
        return map;
    }
    // Returns whatever panel exists once the opening has had its time; this can be null, so check
    // it where the opening itself is under test.
    rt::Ref<ShipDetail> open(const rt::Value& v) {
        ShipDetail::show(v);
        advance(1000);
        return ShipDetail::existing();
    }
    // Ids in display order, taken from the cells' data and not from the model, so it tells what
    // the list really shows. Children that aren't ship cells are skipped.
    static std::vector<std::string> listed(const ShipDetail& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.list()->numChildren(); ++i)
            if (auto cell = rt::as<ShipItem>(d.list()->getChildAt(i)))
                out.push_back(cell->data().as<ShipSimpleVO>()->role_ship_id.toUtf8());
        return out;
    }
    // The set decides which of the ship's values the item's bonus goes to, so a test pairs the set
    // with the matching number and leaves the other at 0.
    static rt::Ref<ItemStuffVO> stuff(const char16_t* set, std::uint32_t attack, std::uint32_t supplies) {
        auto s = rt::make<ItemStuffVO>();
        s->design_set = set;
        s->attack = attack;
        s->supplies = supplies;
        return s;
    }
    // Looks from the top layer's last child down, so the newest alert wins; null means that no
    // confirmation is open.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    rt::Ref<game::vo::main::MainVO> main;
    // Filled by the listener from SetUp, one id for each sale event.
    std::vector<std::string> sold;
};

// Six ships go on a page: 13 need three pages, 12 fill exactly two, and 1 makes a single page. The
// first case opens on ship 13, which belongs to page 3, yet the panel stays on page 1 while
// showing that ship's details.
TEST_F(ShipDetailTest, PagesAndTheShipItOpensOn) {
    struct Case {
        int ships;
        int shown;  // 1-based
        int pages;
    } cases[] = {{13, 14 - 1, 3}, {12, 1, 2}, {1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ships);
        auto map = fleetOf(c.ships);
        // `shown` counts from 1 and the map from 0.
        auto target = map->getValueByIndex(c.shown - 1).as<ShipSimpleVO>();
        auto d = open(rt::Value(target));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->shipPage()->pageNum(), c.pages);
        EXPECT_EQ(d->shipPage()->currentPage(), 1);
        // Compares the object itself, not just its id: the panel and the model must hold the very
        // ship passed to `show`.
        EXPECT_EQ(d->selectShip, target);
        EXPECT_EQ(main->selectShip(), target);
        EXPECT_EQ(d->nameText->text(), target->title);
        const auto names = listed(*d);
        // The first page is full or holds the whole fleet, so 13 and 12 ships list 6 and one ship
        // lists 1.
        EXPECT_EQ(names.size(), std::min<std::size_t>(6, c.ships));
        // A ship beyond page 1: no entry of page 1 carries the mark.
        for (int i = 0; i < d->list()->numChildren(); ++i) {
            auto cell = rt::as<ShipItem>(d->list()->getChildAt(i));
            // For ship 13 no cell matches, so every mark must be hidden; in the other cases the
            // mark belongs to the first cell alone.
            EXPECT_EQ(cell->bg2->visible(), cell->data().as<ShipSimpleVO>() == target);
        }
        // Closes the singleton so that the next case goes through a whole opening again.
        input().clickOn(*d->closeBtn());
        advance(1000);
    }
}

TEST_F(ShipDetailTest, ChoosingAndFlippingSelectInTheMainModel) {
    auto map = fleetOf(8);
    auto d = open(rt::Value(map->getValueByIndex(0)));
    // Index 3 is the fourth entry, r4. The choice is made on the list, and the panel has to carry
    // it into the main model.
    d->list()->setSelectedIndex(3);
    EXPECT_EQ(main->selectShip()->role_ship_id.toUtf8(), "r4");
    EXPECT_EQ(d->nameText->text(), u"Ship 4");
    // Page 2 starts after six ships, so it lists r7 and r8 and selects r7 without a click.
    d->shipPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    EXPECT_EQ(listed(*d), (std::vector<std::string>{"r7", "r8"}));
    EXPECT_EQ(d->nameText->text(), u"Ship 7");
    // A new ship list while open: page 1 and its first ship.
    fleetOf(3);
    // Three ships fit on one page, so the page 2 that was open no longer exists.
    EXPECT_EQ(listed(*d), (std::vector<std::string>{"r1", "r2", "r3"}));
    EXPECT_EQ(d->shipPage()->pageNum(), 1);
}

// The opener's binding watches the same `selectShip` that the panel changes. It is handed over and
// suspended so the opener doesn't react to choices made inside the panel, then restored on
// closing.
TEST_F(ShipDetailTest, ClosingRebindsTheOpenersBindingsOnce) {
    auto map = fleetOf(2);
    int calls = 0;
    auto binding = game::utils::bind::BindUtils::bindSetter([&](const rt::Value&) { ++calls; }, main, u"selectShip");
    auto d = open(rt::Value(map->getValueByIndex(0)));
    // Binding and opening may already have called the setter, so counting starts here.
    calls = 0;
    // The binding must be in the array before `setParentBind(false)`, which suspends what the
    // array holds.
    d->parentBindArray.push_back(binding);
    d->setParentBind(false);
    d->list()->setSelectedIndex(1);
    EXPECT_EQ(calls, 0) << "suspended while open";
    input().clickOn(*d->closeBtn());
    advance(1000);
    // An emptied array means a second closing has nothing left to bind again.
    EXPECT_TRUE(d->parentBindArray.empty());
    main->selectShip(map->getValueByIndex(0).as<ShipSimpleVO>());
    // The count hasn't been reset since the panel was open, so exactly one call covers both the
    // closing and this selection; a binding restored twice would give more.
    EXPECT_EQ(calls, 1);
    // The setter captures the local `calls` by reference and the model outlives this test, so the
    // binding has to be cleared before returning.
    binding->clear();
}

// One panel stays open for all four cases, and the ship's slot and route are changed in place, so
// each attempt must read the ship's current state. A refusal gives feedback and no alert; a
// confirmation gives an alert and no feedback.
TEST_F(ShipDetailTest, TheSaleAndItsRefusals) {
    testsupport::FeedbackLog feedback;
    struct Case {
        const char* name;
        std::uint32_t slot, route;
        const char* answer;  // "" no confirmation expected
        std::vector<std::string> feedback, sold;
    } cases[] = {
        {"on a fleet slot", 1, 0, "", {"feedback:[380023]|"}, {}},
        {"on a trade route", 0, 4, "", {"feedback:[380023]|"}, {}},
        {"cancelled", 0, 0, "CANCEL", {}, {}},
        {"confirmed", 0, 0, "OK", {}, {"r1"}},
    };
    auto map = fleetOf(1);
    auto target = map->getValueByIndex(0).as<ShipSimpleVO>();
    target->sell_price = 900;
    auto d = open(rt::Value(target));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both logs are emptied for each case, otherwise the second refusal would be compared with
        // two lines.
        feedback.lines.clear();
        sold.clear();
        target->slot = c.slot;
        target->route_id = c.route;
        // Calls the handler directly, so the case doesn't depend on where the sell button lies.
        d->sellHandler();
        advance(600);
        auto a = alert();
        // The first character of an empty `answer` is the terminating zero, so this expects an
        // alert just for the cases that name a button.
        EXPECT_EQ(bool(a), *c.answer != 0);
        if (a) {
            EXPECT_EQ(a->message(), u"Sell Ship 1?\nFor 900");
            const rt::String answer = std::string(c.answer) == "OK" ? game::components::Alert::OK()
                                                                    : game::components::Alert::CANCEL();
            game::events::core::CloseEvent close(u"close", rt::Value(answer));
            a->closeHandler(close);
            // Removes the answered alert, which the next case's `alert()` would otherwise find.
            a->clear();
            advance(600);
        }
        EXPECT_EQ(feedback.lines, c.feedback);
        EXPECT_EQ(sold, c.sold);
    }
}

// The values come from two sources. Attack starts from `shipBase` and the stuffs are added: 120
// and 30, with 150 in the tip. Supplies start from `shipAttribute`, whose 500 already includes the
// stuffs, so the bonus is taken off for display: 460 and 40, with 500 in the tip.
TEST_F(ShipDetailTest, TheDisplayOfOneShip) {
    auto s = ship(1);
    s->shipBase = rt::make<game::vo::shipyard::ShipBaseVO>();
    s->shipBase->attack = 120;
    s->shipAttribute = rt::make<game::vo::shipyard::ShipBaseVO>();
    s->shipAttribute->supplies = 500;
    s->stuffs = rt::make<rt::Array>();
    s->stuffs->push(rt::Value(stuff(ItemStuffVO::CANNON, 30, 0)));
    s->stuffs->push(rt::Value(stuff(ItemStuffVO::SUPPLIES, 0, 40)));
    s->blessings = rt::make<game::utils::HashMap>();
    // The total is 10 + 0 + 25 = 35; the zero shows that a blessing without experience does no
    // harm.
    for (std::uint32_t exp : {10u, 0u, 25u}) {
        auto b = rt::make<game::vo::church::BlessVO>();
        b->experience = exp;
        s->blessings->add(rt::Value(b));
    }
    s->spaces = rt::make<game::utils::HashMap>();
    // Added in an order that differs from the expected one. The ids 1, 2, 3 follow this order too,
    // so neither insertion nor id could produce sailor, cargo, supply.
    for (const char16_t* cat : {game::vo::shipyard::ShipSpaceVO::SUPPLY, game::vo::shipyard::ShipSpaceVO::SAILOR,
                                game::vo::shipyard::ShipSpaceVO::CARGO}) {
        auto space = rt::make<game::vo::shipyard::ShipSpaceVO>();
        space->category = cat;
        space->space_id = static_cast<std::uint32_t>(s->spaces->length() + 1);
        s->spaces->add(rt::Value(space));
    }
    s->partner = rt::make<game::vo::partners::PartnerSimpleVO>();
    // A portrait is what makes the captain visible; the partner without one further down hides it.
    s->partner->header = u"p1";
    auto map = rt::make<game::utils::HashMap>();
    map->add(rt::Value(s));
    main->ships(map);
    auto d = open(rt::Value(s));
    EXPECT_EQ(d->attackText->htmlText(), u"120 <font color='#0b7200'>+ 30</font>");
    EXPECT_EQ(d->attackText->toolTip(), u"[390007]150");
    EXPECT_EQ(d->supplyText->htmlText(), u"460 <font color='#0b7200'>+ 40</font>");
    EXPECT_EQ(d->supplyText->toolTip(), u"[380010]500");
    EXPECT_EQ(d->tejiText->htmlText(), u"35");
    EXPECT_EQ(d->blessBG->x(), d->tejiText->x());
    EXPECT_EQ(d->stuffText->htmlText(), u"[710121]");
    EXPECT_TRUE(d->captainItem()->visible());
    ASSERT_TRUE(d->shipicon());
    // The icon sits on the panel itself, which is why clearing the display has to detach it
    // separately from `shipImg`.
    EXPECT_EQ(d->shipicon()->parent().get(), d.get());
    // Cabins by their category's rank: sailor, cargo, supply.
    std::vector<std::string> cats;
    for (int i = 0; i < d->spaceList()->numChildren(); ++i)
        cats.push_back(rt::as<game::module::shipyard::ShipSpace>(d->spaceList()->getChildAt(i))
                           ->data()
                           .as<game::vo::shipyard::ShipSpaceVO>()
                           ->category.toUtf8());
    EXPECT_EQ(cats, (std::vector<std::string>{"SAILOR", "CARGO", "SUPPLY"}));

    // No bonus: the value alone; a partner without a portrait: no captain.
    auto plain = ship(2);
    // This ship isn't in the model's fleet; `selectChange` shows whatever ship it is given.
    plain->shipBase = rt::make<game::vo::shipyard::ShipBaseVO>();
    plain->shipBase->attack = 120;
    plain->partner = rt::make<game::vo::partners::PartnerSimpleVO>();
    d->selectChange(plain);
    EXPECT_EQ(d->attackText->htmlText(), u"120");
    EXPECT_EQ(d->tejiText->htmlText(), u"0");
    // Without a `shipAttribute` the field stays empty, unlike the blessings' total, which shows 0
    // when there are none.
    EXPECT_EQ(d->supplyText->htmlText(), u"") << "no current values";
    EXPECT_FALSE(d->captainItem()->visible());

    // Null: everything empties but the captain and the tips.
    d->selectChange(s);
    // The full ship is shown just before, so every field has something to lose. It also brings
    // back the captain that the plain ship had hidden, which gives the last check its meaning.
    d->selectChange(nullptr);
    for (const auto& t : {d->nameText, d->attackText, d->supplyText, d->tejiText, d->stuffText})
        EXPECT_EQ(t->text(), u"");
    EXPECT_EQ(d->spaceList()->numChildren(), 0);
    EXPECT_EQ(d->shipImg->numChildren(), 0);
    // The icon object is kept and only taken off the panel, so `shipicon()` still returns
    // something to ask for its parent.
    EXPECT_FALSE(d->shipicon()->parent());
    EXPECT_TRUE(d->captainItem()->visible());
}

// The formation's ships r5 to r7 are deliberately not in the player's fleet of r1 and r2, so the
// list can only have come from the map passed in.
TEST_F(ShipDetailTest, TheFormationModeShowsAChosenShipAtOnce) {
    fleetOf(2);
    ShipDetail::show(rt::null);
    auto d = ShipDetail::instance();
    auto formation = rt::make<game::utils::HashMap>();
    for (int i = 5; i <= 7; ++i) formation->add(rt::Value(ship(i)));
    // Called before any time has passed since `show`, so the panel must accept the formation while
    // it is still opening.
    d->showForBattle(formation, 0);
    advance(1000);
    EXPECT_EQ(listed(*d), (std::vector<std::string>{"r5", "r6", "r7"}));
    EXPECT_EQ(d->nameText->text(), u"Ship 5");
    // The second argument 0 hides the formation icon; the 8 given below shows it with a single
    // child.
    EXPECT_FALSE(d->formationIcon->visible());
    d->list()->setSelectedIndex(2);
    EXPECT_EQ(d->nameText->text(), u"Ship 7");
    // The choice reaches the main model even though r7 isn't among the model's ships.
    EXPECT_EQ(main->selectShip()->role_ship_id.toUtf8(), "r7");
    // A second call on the open panel has to update the icon as well, without reopening.
    d->showForBattle(formation, 8);
    EXPECT_TRUE(d->formationIcon->visible());
    EXPECT_EQ(d->formationIcon->numChildren(), 1);
}

// The panel is dropped while still open, and then the ships and the selection it was following are
// changed. There is nothing to compare: getting through these changes and the elapsed second is
// the check.
TEST_F(ShipDetailTest, ADestroyedPanelLeavesNothingBehind) {
    auto map = fleetOf(3);
    // The returned reference is discarded, so the test itself doesn't keep the panel alive past
    // the drop.
    open(rt::Value(map->getValueByIndex(0)));
    rt::Singletons::drop<ShipDetail>();
    fleetOf(2);
    // The ship comes from the first fleet, which the model has already replaced; `map` keeps it
    // alive.
    main->selectShip(map->getValueByIndex(1).as<ShipSimpleVO>());
    advance(1000);
    SUCCEED();
}

}  // namespace
