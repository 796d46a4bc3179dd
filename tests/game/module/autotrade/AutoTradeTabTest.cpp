// The route window's tab on the bundled layout: the lists and their pages, the route combo box
// with the new-route entry, the route count against the peerage and the gold-route box, the
// opening rules, the assignment of a ship and a captain by drag and by double click (every row of
// both tables), the refusals of the three buttons, the harbour icons and links, and a tab reset or
// destroyed mid-drag.
#include <gtest/gtest.h>

#include <cmath>

#include "../WindowFixture.h"

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/MyComboBox.h"
#include "game/components/RadioButton.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/autotrade/AutoSetAutoTradeEvent.h"
#include "game/events/autotrade/CancelAutoTradeEvent.h"
#include "game/events/autotrade/PreviewAutoTradeEvent.h"
#include "game/events/autotrade/SetAutoTradeEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/autotrade/AutoTradeTab.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/PostItem.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/TextField.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "../../common/OpenerFakes.h"
#include "game/common/CommonNew.h"
#include "game/utils/Log.h"
#include "support/GuideWatch.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/MarkupTexts.h"
#include "support/SeenViews.h"


namespace {

using game::module::autotrade::AutoTradeTab;
using game::utils::HashMap;
using game::vo::autotrade::RouteVO;
using game::vo::harbor::HarborSimpleVO;
using game::vo::partners::PartnerSimpleVO;
using game::vo::shipyard::ShipSimpleVO;
namespace ev = game::events::autotrade;

// Input row for fleet(). Slot 0 describes a free ship and any other value one that already stands
// in a fleet slot, so {"s1"} is free and {"busy", 1} is refused when a test tries to place it.
struct Sh {
    std::string id;
    std::uint32_t slot = 0;
};
// Input row for crew(), whose defaults describe a free captain. The free value of ship is the text
// "0" and not an empty string: {"cmd", 0, ""} counts as commanding a ship. A job other than 0 is a
// post, and a route other than 0 keeps the captain out of the tab's list.
struct Pa {
    std::string id;
    std::uint32_t job = 0;
    std::string ship = "0";
    std::uint32_t route = 0;
};

// The tab reads and answers to model singletons that outlive a test, so SetUp() puts them into a
// known state before open() makes the tab. Tests then change the models or drive the mouse, and
// read the result from the tab, from the requests recorded in sent, and from the notices returned
// by messages().
class AutoTradeTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Each text id resolves to itself in brackets, so a test can tell which text was shown: a
        // notice for 200521 reads "[200521]". An id that a new test expects in this form has to be
        // added here.
        for (const char* id : {"200500", "200501", "200505", "200506", "200507", "200508", "200509", "200510", "200511",
                               "200512", "200513", "200514", "200515", "200516", "200517", "200518", "200519", "200520",
                               "200521", "200530", "200522"})
            setText(id, std::string("[") + id + "]");
        game::common::Constants::UIC_AUTOTRADE() = testsupport::bundledUiConfig("AutoTrade.xml");
        defineSymbols(R"([
            {"name": "autoTrade.shipSlot", "kind": "MovieClip", "bounds": [0, 0, 64, 64]},
            {"name": "autoTrade.captainSlot", "kind": "MovieClip", "bounds": [0, 0, 70, 100]}])",
                      "autoTradeTest");
        // The four listeners record a request as one line in sent and then stop the event, so
        // listeners behind them on the channel do not handle it. They are registered under this
        // fixture and the key "sent", the pair TearDown() needs to take them off again.
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_AUTOTRADE);
        channel.addEventListener(ev::PreviewAutoTradeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& p = static_cast<ev::PreviewAutoTradeEvent&>(e);
            // The line reads ship|captain|start|target. An empty slot leaves its field empty, so a
            // preview with ship s1, no captain and harbours 1 and 2 is "preview s1||1|2".
            sent.push_back("preview " + p.role_ship_id.toUtf8() + "|" + p.role_partner_id.toUtf8() + "|" +
                           std::to_string(p.harbor_start_id) + "|" + std::to_string(p.harbor_target_id));
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::SetAutoTradeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& p = static_cast<ev::SetAutoTradeEvent&>(e);
            // Same field order as the preview line, with a last field that tells whether the gold
            // route was asked for, as in "set s1|p1|1|2|plain".
            sent.push_back("set " + p.role_ship_id.toUtf8() + "|" + p.role_partner_id.toUtf8() + "|" +
                           std::to_string(p.harbor_start_id) + "|" + std::to_string(p.harbor_target_id) +
                           (p.set_gold_route ? "|gold" : "|plain"));
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::AutoSetAutoTradeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& p = static_cast<ev::AutoSetAutoTradeEvent&>(e);
            sent.push_back("autoset " + std::to_string(p.harbor_start_id) + "|" + std::to_string(p.harbor_target_id));
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::CancelAutoTradeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("cancel " + std::to_string(static_cast<ev::CancelAutoTradeEvent&>(e).route_id));
            e.stopImmediatePropagation();
        });
        res = rt::make<testsupport::QueueRecorder>();
        // The one peerage row allows 3 trade routes.
        // TheComboListsTheNewRouteEntryFirstAndCountsRoutesAgainstThePeerage repeats that number
        // as its own max, so the two have to change together.
        res->json[u"PeeragesStaticData"] = testsupport::json(R"([{"level": 0, "max_traderoute": 3}])");
        game::common::CommonNew::res() = res;
        // A new role for each test, so that a vip level set by one test does not decide whether
        // the gold-route box shows in the next.
        auto role = rt::make<game::vo::main::RoleVO>();
        main()->role(role);
        // The null maps and the zeros below wipe what an earlier test left in the shared models.
        // Ships and captains are filled in by open(), routes by setRoutes().
        main()->ships(nullptr);
        main()->harbor(harbour(9, "Home"));
        partnersVO()->partnersHashMap(nullptr);
        trade()->routes(nullptr);
        trade()->selectRoute(nullptr);
        trade()->browswState(0);
        trade()->profit(0);
        trade()->runtime(0);
        trade()->gold_profit(0);
        trade()->discount(0);
        // With 0 of 1000 cargo spaces taken there is a wide margin for tests that are not about
        // cargo; TheButtonsRefuseInOrder narrows it on purpose.
        trade()->cargo_spaces = 1000;
        trade()->cargo_total = 0;
        game::model::AutoTradeModelLocator::getInstance()->selectHaboar = nullptr;
        // The ship and captain chosen in a tab are remembered in static data that survives the
        // tab. Without this call a choice left by one test would be put back into the slots when
        // the next test opens its tab.
        AutoTradeTab::clearTempData();
        feedback = std::make_unique<testsupport::FeedbackLog>();
    }
    void TearDown() override {
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_AUTOTRADE);
        // The listeners capture this fixture, so one left on the channel would run on a destroyed
        // object when a later test sends a request. A type added in SetUp() must be added to this
        // list too.
        for (const char16_t* type : {ev::PreviewAutoTradeEvent::EVENT_ID, ev::SetAutoTradeEvent::EVENT_ID,
                                     ev::AutoSetAutoTradeEvent::EVENT_ID, ev::CancelAutoTradeEvent::EVENT_ID})
            channel.removeEventListener(type, this, u"sent");
        // Some tests have already removed and dropped the tab, hence both checks. The reference is
        // released before the base fixture is torn down, so a tab held only here goes while the
        // stage still exists.
        if (tab && tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        WindowFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<game::vo::autotrade::AutoTradeVO> trade() { return game::model::AutoTradeModelLocator::getInstance()->autoTrade; }
    static rt::Ref<game::vo::partners::PartnersVO> partnersVO() {
        return game::model::PartnersModelLocator::getInstance()->partnersVO;
    }
    // A route id other than 0 marks the harbour as already on a route: opening the tab with such a
    // harbour picked selects that route, and both commission buttons refuse it as start or target.
    static rt::Ref<HarborSimpleVO> harbour(std::uint32_t id, const char* title, std::uint32_t route = 0) {
        auto h = rt::make<HarborSimpleVO>();
        h->harbor_id = id;
        h->title = rt::String::fromUtf8(title);
        h->route_id = route;
        return h;
    }
    // Makes new ship objects on each call, so tests recognise a ship by role_ship_id and not by
    // pointer. The title repeats the id.
    static rt::Ref<HashMap> fleet(const std::vector<Sh>& rows) {
        auto map = rt::make<HashMap>();
        for (const Sh& s : rows) {
            auto v = rt::make<ShipSimpleVO>();
            v->role_ship_id = rt::String::fromUtf8(s.id);
            v->title = v->role_ship_id;
            v->slot = s.slot;
            map->add(rt::Value(v));
        }
        return map;
    }
    static rt::Ref<HashMap> crew(const std::vector<Pa>& rows) {
        auto map = rt::make<HashMap>();
        for (const Pa& p : rows) {
            auto v = rt::make<PartnerSimpleVO>();
            v->role_partner_id = rt::String::fromUtf8(p.id);
            v->job_id = p.job;
            v->role_ship_id = rt::String::fromUtf8(p.ship);
            v->route_id = p.route;
            map->add(rt::Value(v));
        }
        return map;
    }
    // Numbers from 1, so ships(7) gives s1 to s7, which is one more than a page of the list holds.
    // A count of 0 gives no rows. All of them are free, in slot 0.
    static std::vector<Sh> ships(int n) {
        std::vector<Sh> rows;
        for (int i = 1; i <= n; ++i) rows.push_back({"s" + std::to_string(i)});
        return rows;
    }
    static std::vector<Pa> captains(int n) {
        std::vector<Pa> rows;
        for (int i = 1; i <= n; ++i) rows.push_back({"p" + std::to_string(i)});
        return rows;
    }
    // Replaces the whole route map. The harbour ids follow from the route id as 100 + id and 200 +
    // id: route 7 runs from 107 to 207 and route 1 from 101 to 201. The opening and guide tests
    // spell out those ids, so the two offsets cannot change alone. With a tab open, the assignment
    // is also what makes it recount its routes.
    void setRoutes(const std::vector<std::pair<std::uint32_t, bool>>& routes) {
        auto map = rt::make<HashMap>();
        for (auto [id, gold] : routes) {
            auto r = rt::make<RouteVO>();
            r->id = id;
            r->is_gold_route = gold;
            r->harbor_start_id = 100 + id;
            r->harbor_target_id = 200 + id;
            map->add(rt::Value(r));
        }
        trade()->routes(map);
    }
    // The models are filled before the tab is made, so its first build already finds the ships and
    // captains. The tab goes on the stage before show(), and the 400 ms let the opening run its
    // course before a test looks at it.
    void open(const std::vector<Sh>& shipRows, const std::vector<Pa>& captainRows) {
        main()->ships(fleet(shipRows));
        partnersVO()->partnersHashMap(crew(captainRows));
        tab = rt::make<AutoTradeTab>();
        stage()->addChild(tab);
        tab->show();
        advance(400);
    }
    // Opens building a new route from harbour 1 to harbour 2.
    void openNew(const std::vector<Sh>& shipRows, const std::vector<Pa>& captainRows) {
        // Both harbours must be set before open(), because the opening rules read them when the
        // tab is shown. With browse state 0 from SetUp(), the current harbour becomes the start
        // and the picked one the target.
        game::model::AutoTradeModelLocator::getInstance()->selectHaboar = harbour(2, "Target");
        main()->harbor(harbour(1, "Start"));
        open(shipRows, captainRows);
        // Opening with two harbours may already ask for a preview. Dropping it here lets tests
        // compare sent with just the requests they cause themselves.
        sent.clear();
    }
    // Joins the ids of a list's data with spaces, in list order, and gives "" for a null or empty
    // page. An entry that is not a ship is taken to be a captain without a further check, so the
    // map may hold no third type.
    static std::string ids(const rt::Ref<game::utils::IHashMap>& page) {
        std::string out;
        for (int i = 0; page && i < page->length(); ++i) {
            auto v = page->getValueByIndex(i);
            std::string id = v.as<ShipSimpleVO>() ? v.as<ShipSimpleVO>()->role_ship_id.toUtf8()
                                                  : v.as<PartnerSimpleVO>()->role_partner_id.toUtf8();
            out += (out.empty() ? "" : " ") + id;
        }
        return out;
    }
    // The list's data is the current page, not the whole fleet: with 7 ships this gives the first
    // 6 until the pager moves.
    std::string shipsShown() const { return ids(tab->shipList()->data()); }
    std::string captainsShown() const { return ids(tab->captainList()->data()); }
    // Finds the cell whose data carries the id, trying both value types so that one search serves
    // both lists. It returns null for an item on another page or already taken into a slot;
    // callers dereference the result at once, so the item has to be on the page shown.
    rt::Ref<rt::Sprite> cell(const game::components::velmarComponents::List& list, const std::string& id) const {
        for (int i = 0; i < list.numChildren(); ++i)
            if (auto c = rt::as<game::components::velmarComponents::abstract::ItemRendererBase>(list.getChildAt(i))) {
                auto v = c->data();
                if ((v.as<ShipSimpleVO>() && v.as<ShipSimpleVO>()->role_ship_id.toUtf8() == id) ||
                    (v.as<PartnerSimpleVO>() && v.as<PartnerSimpleVO>()->role_partner_id.toUtf8() == id))
                    return c;
            }
        return nullptr;
    }
    rt::Ref<rt::Sprite> shipCell(const std::string& id) const { return cell(*tab->shipList(), id); }
    rt::Ref<rt::Sprite> captainCell(const std::string& id) const { return cell(*tab->captainList(), id); }
    // A placed item is a direct child of the tab under a fixed name, so null means that the slot
    // is empty.
    rt::Ref<rt::DisplayObject> slotItem(const char16_t* name) const { return tab->getChildByName(name); }
    // Gives a point inside an object in stage coordinates, which the input driver takes. The
    // fractions are of the object's own size and default to its centre: a 64 by 64 object gives
    // its local point (32, 32).
    static rt::Point at(const rt::DisplayObject& d, double fx = 0.5, double fy = 0.5) {
        return d.localToGlobal(rt::Point(d.width() * fx, d.height() * fy));
    }
    // A point of the tab in stage coordinates.
    rt::Point tabPoint(double x, double y) const { return tab->localToGlobal(rt::Point(x, y)); }
    // Presses, moves by way of the midpoint, and holds the button for ms before releasing. The
    // default of 400 is longer than the 300 ms press that the captain options test expects to
    // count as no click. The 400 ms after the release give a refused item time to glide home, so
    // positions can be compared exactly afterwards.
    void dragTo(const rt::Point& from, const rt::Point& to, double ms = 400) {
        input().press(from.x, from.y);
        input().move((from.x + to.x) / 2, (from.y + to.y) / 2);
        input().move(to.x, to.y);
        advance(ms);
        input().release(to.x, to.y);
        advance(400);
    }
    // The point is worked out before the click, since the click may take the item out of its list.
    // Callers pass a cell through a temporary reference that lives until this call ends, which
    // keeps the cell alive meanwhile.
    void doubleClick(const rt::DisplayObject& d) {
        const auto p = at(d);
        input().doubleClick(p.x, p.y);
        advance(400);
    }
    // Notices need time to come out, so the clock runs 2 s first. The log is emptied on return, so
    // each call gives just the notices since the last one.
    std::vector<std::string> messages() {
        advance(2000);
        std::vector<std::string> out;
        // Cuts the 9 characters of "feedback:" and the closing "|". For "feedback:[200521]|", 18
        // characters long, it takes 18 - 10 = 8 from position 9, which is "[200521]".
        for (const auto& line : feedback->lines) out.push_back(line.substr(9, line.size() - 10));  // "feedback:<text>|"
        feedback->lines.clear();
        return out;
    }
    // Hides the same tab object instead of dropping it, so a later showTab() also tests what the
    // tab keeps between two openings.
    void hideTab() {
        tab->hide();
        advance(400);
    }
    void showTab() {
        tab->show();
        advance(400);
    }
    // Tests call this or showCaptains() again after placing an item, so that they do not depend on
    // which table the tab shows at that moment.
    void showShips() { tab->findingRaido1->setSelected(true); }
    void showCaptains() { tab->findingRaido2->setSelected(true); }
    // A missing field gives "?", which differs from the "" of an empty one, so a comparison fails
    // with a readable value instead of a null access.
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "?"; }

    rt::Ref<testsupport::QueueRecorder> res;
    // Null until open() runs, and again once a test drops the tab to check what happens after its
    // end.
    rt::Ref<AutoTradeTab> tab;
    // The requests the tab sent, oldest first. Tests clear it before the step they want to look
    // at.
    std::vector<std::string> sent;
    std::unique_ptr<testsupport::FeedbackLog> feedback;
};

// ---- construction and opening ----

TEST_F(AutoTradeTabTest, ListsPageBySixAndTheCaptainPagerFollowsAShrinkingList) {
    // At 6 to a page, 7 ships fill 2 pages and 13 captains 3, the last of which holds p13 alone.
    openNew(ships(7), captains(13));
    EXPECT_EQ(tab->shipPage()->pageNum(), 2);
    showShips();
    EXPECT_EQ(shipsShown(), "s1 s2 s3 s4 s5 s6");
    EXPECT_EQ(tab->captainPage()->pageNum(), 3);
    tab->captainPage()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 3));
    EXPECT_EQ(captainsShown(), "p13");
    // Fewer free captains: the pager moves to the last page; the ship pager keeps its page.
    partnersVO()->partnersHashMap(crew(captains(7)));
    // Seven captains need only 2 pages, so page 3, where the pager stood, no longer exists. It has
    // to fall back to page 2, whose only entry is p7; otherwise the list would be empty.
    EXPECT_EQ(tab->captainPage()->pageNum(), 2);
    EXPECT_EQ(tab->captainPage()->currentPage(), 2);
    EXPECT_EQ(captainsShown(), "p7");
    // Captains on a route are not offered.
    partnersVO()->partnersHashMap(crew({{"a"}, {"b", 0, "0", 5}}));
    EXPECT_EQ(captainsShown(), "a");
    // An empty map leaves the list as it was.
    main()->ships(rt::make<HashMap>());
    showShips();
    EXPECT_EQ(tab->shipPage()->pageNum(), 2);
}

TEST_F(AutoTradeTabTest, TheComboListsTheNewRouteEntryFirstAndCountsRoutesAgainstThePeerage) {
    openNew(ships(1), captains(1));
    ASSERT_EQ(tab->comboRoutes().size(), 1u) << "no route: the new-route entry alone";
    EXPECT_EQ(tab->comboRoutes()[0]->id, 0u);
    const std::uint32_t max = 3;
    struct Row {
        std::uint32_t routes;
        bool full;
    };
    // The rows put the route count at the limit, one below and one above. Only the count equal to
    // the limit, 3 of 3, is expected to raise the flag.
    for (const Row& row : {Row{max, true}, Row{max - 1, false}, Row{max + 1, false}}) {
        std::vector<std::pair<std::uint32_t, bool>> list;
        // Routes go in with the highest id first, here 3, 2, 1. The check that the last entry has
        // the highest id therefore rests on the combo box sorting them and not on the order of
        // insertion.
        for (std::uint32_t i = row.routes; i >= 1; --i) list.push_back({i, false});
        setRoutes(list);
        EXPECT_EQ(tab->isLineFull, row.full) << row.routes << " routes";
        EXPECT_EQ(tab->comboRoutes().front()->id, 0u);
        EXPECT_EQ(tab->comboRoutes().back()->id, row.routes) << "sorted by id";
    }
}

TEST_F(AutoTradeTabTest, TheGoldRouteBoxShowsFromVipSixOrWithAGoldRoute) {
    openNew({}, {});
    struct Row {
        std::uint32_t vip;
        bool gold;
        bool shown;
    };
    // Levels 5 and 6 stand on both sides of the threshold without a gold route. The last row uses
    // vip 0, so there the gold route alone must bring the box up.
    for (const Row& row : {Row{5, false, false}, Row{6, false, true}, Row{0, true, true}}) {
        // The level is written before setRoutes(), so that the new level is already in place when
        // the change of routes makes the tab judge the box again.
        main()->role()->vip = row.vip;
        setRoutes({{1, row.gold}});
        EXPECT_EQ(tab->checkBox()->visible(), row.shown) << "vip " << row.vip << (row.gold ? " gold" : "");
    }
}

TEST_F(AutoTradeTabTest, ThePortNamesShowAsWritten) {
    main()->harbor(harbour(1, "Start"));
    open(ships(1), captains(1));
    for (const char* text : testsupport::kMarkupTexts) {
        hideTab();
        main()->harbor(harbour(1, text));
        trade()->browswState(2);
        game::model::AutoTradeModelLocator::getInstance()->selectHaboar = harbour(4, text);
        // In state 2 the picked harbour becomes the target and a start already chosen stays.
        // Clearing the start makes the opening take the current harbour instead, whose title is
        // the text under test.
        tab->currentStartHarbor(nullptr);
        showTab();
        // A name too long for the field is cut, and shown whole in its tip (whose label takes
        // the tip as markup).
        for (const auto& name : {tab->port1Name, tab->port2Name}) {
            // The qualified call reads the plain text of the base field, whatever GameTextField
            // itself declares under that name.
            const rt::String shown = name->rt::TextField::text();
            auto tipLabel = rt::make<rt::TextField>();
            tipLabel->setHtmlText(name->toolTip());
            // With no tip the name fits and the field itself must hold the whole text. Otherwise
            // the tip is parsed as markup first, and the plain text that comes out must equal the
            // title, which fails if a markup character in it was not escaped.
            EXPECT_EQ(name->toolTip().isEmpty() ? shown : tipLabel->text(), rt::String::fromUtf8(text)) << shown.toUtf8();
        }
    }
}

TEST_F(AutoTradeTabTest, OpeningRulesByTheSelectedRouteHarbourAndBrowseState) {
    // No route and no picked harbour: a new route from the current harbour.
    main()->harbor(harbour(1, "Start"));
    open(ships(1), captains(1));
    ASSERT_TRUE(tab->currentStartHarbor());
    EXPECT_EQ(tab->currentStartHarbor()->harbor_id, 1u);
    EXPECT_FALSE(tab->currentTargetHarbor());
    EXPECT_TRUE(tab->autoCommissionBtn->enabled());
    EXPECT_EQ(tab->routeComboBox()->selectedIndex(), 0) << "the new-route entry";
    hideTab();
    // Picking the start on the map (state 1) makes the picked harbour the start.
    trade()->browswState(1);
    // State and picked harbour are changed while the tab is hidden, because the rules under test
    // are applied when it is shown.
    game::model::AutoTradeModelLocator::getInstance()->selectHaboar = harbour(3, "Picked");
    showTab();
    EXPECT_EQ(tab->currentStartHarbor()->harbor_id, 3u);
    hideTab();
    // State 2: the target; the start stays.
    trade()->browswState(2);
    game::model::AutoTradeModelLocator::getInstance()->selectHaboar = harbour(4, "Target");
    showTab();
    // Harbour 3 was chosen in the opening before, so the tab keeps its start through hiding and
    // showing.
    EXPECT_EQ(tab->currentStartHarbor()->harbor_id, 3u);
    EXPECT_EQ(tab->currentTargetHarbor()->harbor_id, 4u);
    hideTab();
    // A picked harbour on a route selects that route.
    setRoutes({{7, false}});
    // Harbour 107 is the start that setRoutes() gives route 7, and its own route id 7 is what
    // leads the opening to that route.
    game::model::AutoTradeModelLocator::getInstance()->selectHaboar = harbour(107, "OnRoute", 7);
    showTab();
    ASSERT_TRUE(trade()->selectRoute());
    EXPECT_EQ(trade()->selectRoute()->id, 7u);
    EXPECT_FALSE(tab->autoCommissionBtn->enabled());
    // The commission button has two labels: 200519 while an existing route is shown and 200510
    // while a new one is being built. The next test checks the way back.
    EXPECT_EQ(tab->commissionBtn->label().toUtf8(), "[200519]");
    hideTab();
    EXPECT_FALSE(trade()->selectRoute()) << "reset clears the selected route";
}

TEST_F(AutoTradeTabTest, TheNewRouteEntryReturnsTheTabToBuildingARoute) {
    setRoutes({{7, false}});
    // The route is selected before the tab opens, and it wins over the two harbours openNew()
    // sets: the tab comes up showing route 7, not a new route.
    trade()->selectRoute(trade()->routes()->getValueByKey(rt::Value(7u)).as<RouteVO>());
    openNew(ships(1), captains(1));
    EXPECT_FALSE(tab->autoCommissionBtn->enabled());
    tab->routeComboBox()->setSelectedIndex(0);
    // Setting the index and sending CHANGE by hand stand for a choice made in the combo box.
    tab->routeComboBox()->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    EXPECT_FALSE(trade()->selectRoute());
    EXPECT_TRUE(tab->autoCommissionBtn->enabled());
    EXPECT_EQ(tab->commissionBtn->label().toUtf8(), "[200510]");
    EXPECT_EQ(tab->routeComboBox()->selectedIndex(), 0) << "the entry stays selected";
}

// ---- assignment ----

TEST_F(AutoTradeTabTest, CheckStatusByPostCommandAndFleetSlot) {
    // The value is an rt::Value so that captains and ships go through the same call. checkStatus()
    // is static, so this test needs no open tab.
    struct Row {
        rt::Value v;
        bool busy;
        const char* what;
    };
    auto p = [](std::uint32_t job, const char* ship) {
        auto v = rt::make<PartnerSimpleVO>();
        v->job_id = job;
        v->role_ship_id = rt::String::fromUtf8(ship);
        return rt::Value(v);
    };
    auto s = [](std::uint32_t slot) {
        auto v = rt::make<ShipSimpleVO>();
        v->slot = slot;
        return rt::Value(v);
    };
    // A captain is free only with job 0 and the ship id "0" together. The empty id counts as busy,
    // so a test for an empty string in place of "0" would turn that row round. For a ship the
    // fleet slot alone decides.
    for (const Row& row : {Row{p(0, "0"), false, "free captain"}, Row{p(3, "0"), true, "a post"},
                           Row{p(0, ""), true, "empty ship id"}, Row{p(0, "x9"), true, "commands a ship"},
                           Row{s(0), false, "free ship"}, Row{s(1), true, "fleet slot"}})
        EXPECT_EQ(AutoTradeTab::checkStatus(row.v), row.busy) << row.what;
}

TEST_F(AutoTradeTabTest, DoubleClickTable) {
    // Two free rows and one busy row in each table: "busy" stands in fleet slot 1 and "post" holds
    // job 2. The second free ship is there for the swap.
    openNew({{"s1"}, {"s2"}, {"busy", 1}}, {{"p1"}, {"p2"}, {"post", 2}});
    showShips();
    // Empty slot, busy item: notice, nothing placed.
    doubleClick(*shipCell("busy"));
    EXPECT_FALSE(tab->currentShip());
    EXPECT_EQ(messages(), std::vector<std::string>{"[200521]"});
    // Empty slot, free item: placed, taken out of the list, a preview asked.
    doubleClick(*shipCell("s1"));
    ASSERT_TRUE(tab->currentShip());
    EXPECT_EQ(tab->currentShip()->role_ship_id.toUtf8(), "s1");
    showShips();
    EXPECT_EQ(shipsShown(), "s2 busy");
    ASSERT_TRUE(slotItem(AutoTradeTab::TEMP_SHIP));
    // A ship sits 9 left of and 5 above its slot's corner, while a captain, checked at the end,
    // sits exactly on the corner. DropTable expects the same places after a drag.
    EXPECT_EQ(slotItem(AutoTradeTab::TEMP_SHIP)->x(), tab->selectShip->x() - 9);
    EXPECT_EQ(slotItem(AutoTradeTab::TEMP_SHIP)->y(), tab->selectShip->y() - 5);
    // A ship alone is enough for a preview as long as both harbours are known, so the captain's
    // field is still empty.
    EXPECT_EQ(sent, std::vector<std::string>{"preview s1||1|2"});
    // Set slot, another busy item: notice, the slot keeps its ship.
    doubleClick(*shipCell("busy"));
    EXPECT_EQ(tab->currentShip()->role_ship_id.toUtf8(), "s1");
    EXPECT_EQ(messages(), std::vector<std::string>{"[200521]"});
    // Set slot, another free item: swap.
    showShips();
    doubleClick(*shipCell("s2"));
    EXPECT_EQ(tab->currentShip()->role_ship_id.toUtf8(), "s2");
    showShips();
    // The swap puts s1 back into the list. It comes before busy because slot 0 sorts ahead of slot
    // 1.
    EXPECT_EQ(shipsShown(), "s1 busy") << "by slot";
    // The slot's own item: taken off; a remembered ship stays remembered.
    auto remembered = rt::make<ShipSimpleVO>();
    // An empty ship object serves as a marker that is compared by pointer. Taking a ship off by
    // double click must leave it in place, while dragging the ship off, as in DropTable, clears
    // it.
    AutoTradeTab::tempShipSimpleVO() = remembered;
    doubleClick(*slotItem(AutoTradeTab::TEMP_SHIP));
    EXPECT_FALSE(tab->currentShip());
    EXPECT_FALSE(slotItem(AutoTradeTab::TEMP_SHIP));
    EXPECT_EQ(AutoTradeTab::tempShipSimpleVO(), remembered);
    showShips();
    EXPECT_EQ(shipsShown(), "s1 s2 busy");
    // Captains: a post refuses with "200520".
    showCaptains();
    doubleClick(*captainCell("post"));
    EXPECT_FALSE(tab->currentPartner());
    EXPECT_EQ(messages(), std::vector<std::string>{"[200520]"});
    doubleClick(*captainCell("p1"));
    ASSERT_TRUE(tab->currentPartner());
    ASSERT_TRUE(slotItem(AutoTradeTab::TEMP_CAPTAIN));
    EXPECT_EQ(slotItem(AutoTradeTab::TEMP_CAPTAIN)->x(), tab->selectCaptain->x());
    EXPECT_EQ(slotItem(AutoTradeTab::TEMP_CAPTAIN)->y(), tab->selectCaptain->y());
}

TEST_F(AutoTradeTabTest, DropTable) {
    openNew({{"s1"}, {"s2"}, {"busy", 1}}, {{"p1"}, {"cmd", 0, ""}});
    showShips();
    // Works out the slot's centre anew at each use.
    const auto slot = [&] { return at(*tab->selectShip); };
    // Empty slot, released off the slot: glides home.
    const double homeX = shipCell("s1")->x();
    // The release point lies 40 left of and 40 above the slot's corner, so it is outside the slot
    // on both axes.
    dragTo(at(*shipCell("s1")), tabPoint(tab->selectShip->x() - 40, tab->selectShip->y() - 40));
    EXPECT_FALSE(tab->currentShip());
    // The exact comparison relies on the glide home being over within the 400 ms that dragTo()
    // waits after the release.
    EXPECT_EQ(shipCell("s1")->x(), homeX);
    // Empty slot, a busy ship on it: glides home with "200501".
    dragTo(at(*shipCell("busy")), slot());
    EXPECT_FALSE(tab->currentShip());
    EXPECT_EQ(messages(), std::vector<std::string>{"[200501]"});
    // Exactly on the slot's bottom right corner counts as on it.
    dragTo(at(*shipCell("s1")),
           tabPoint(tab->selectShip->x() + tab->selectShip->width(), tab->selectShip->y() + tab->selectShip->height()));
    ASSERT_TRUE(tab->currentShip());
    EXPECT_EQ(tab->currentShip()->role_ship_id.toUtf8(), "s1");
    // The slot's own item dropped back on the slot: it snaps to the corner less 9 and 5.
    dragTo(at(*slotItem(AutoTradeTab::TEMP_SHIP)), slot());
    ASSERT_TRUE(slotItem(AutoTradeTab::TEMP_SHIP));
    EXPECT_EQ(slotItem(AutoTradeTab::TEMP_SHIP)->x(), tab->selectShip->x() - 9);
    EXPECT_EQ(slotItem(AutoTradeTab::TEMP_SHIP)->y(), tab->selectShip->y() - 5);
    // Another ship onto the occupied slot: swap.
    showShips();
    dragTo(at(*shipCell("s2")), slot());
    EXPECT_EQ(tab->currentShip()->role_ship_id.toUtf8(), "s2");
    showShips();
    // The swap by drag has the same result as by double click: the ship that leaves the slot is
    // offered in the list again.
    EXPECT_EQ(shipsShown(), "s1 busy");
    // Another busy ship onto the occupied slot: refused.
    dragTo(at(*shipCell("busy")), slot());
    EXPECT_EQ(tab->currentShip()->role_ship_id.toUtf8(), "s2");
    EXPECT_EQ(messages(), std::vector<std::string>{"[200501]"});
    // Another ship released off the slot: glides home.
    showShips();
    dragTo(at(*shipCell("s1")), tabPoint(0, 0));
    EXPECT_EQ(tab->currentShip()->role_ship_id.toUtf8(), "s2");
    // The slot's own item dragged off: taken off, and the remembered ship is forgotten.
    AutoTradeTab::tempShipSimpleVO() = rt::make<ShipSimpleVO>();
    dragTo(at(*slotItem(AutoTradeTab::TEMP_SHIP)), tabPoint(0, 0));
    EXPECT_FALSE(tab->currentShip());
    EXPECT_FALSE(AutoTradeTab::tempShipSimpleVO());
    // A captain commanding a ship lights the captain slot when picked up, and is refused.
    showCaptains();
    auto cmd = captainCell("cmd");
    const auto from = at(*cmd);
    // These steps are done by hand instead of through dragTo(), because the slot's filters have to
    // be read while the button is still down. A move of 5 in each direction is enough to pick the
    // captain up.
    input().press(from.x, from.y);
    input().move(from.x + 5, from.y + 5);
    auto f = tab->selectCaptain->filters();
    ASSERT_TRUE(f && f->length() > 0);
    input().move(at(*tab->selectCaptain).x, at(*tab->selectCaptain).y);
    advance(400);
    input().release(at(*tab->selectCaptain).x, at(*tab->selectCaptain).y);
    advance(400);
    EXPECT_FALSE(tab->currentPartner());
    // The refusal depends on both the gesture and the table: a drop gives 200500 for a captain and
    // 200501 for a ship, a double click 200520 and 200521.
    EXPECT_EQ(messages(), std::vector<std::string>{"[200500]"});
    // A captain lands on the slot's corner.
    dragTo(at(*captainCell("p1")), at(*tab->selectCaptain));
    ASSERT_TRUE(slotItem(AutoTradeTab::TEMP_CAPTAIN));
    EXPECT_EQ(slotItem(AutoTradeTab::TEMP_CAPTAIN)->x(), tab->selectCaptain->x());
}

TEST_F(AutoTradeTabTest, AnExistingRouteBlocksDragAndDoubleClick) {
    setRoutes({{7, false}});
    trade()->selectRoute(trade()->routes()->getValueByKey(rt::Value(7u)).as<RouteVO>());
    open(ships(2), captains(2));
    showShips();
    // The two gestures use different ships and the result is checked after both, so either one
    // getting through would leave a ship in the slot and fail the test.
    doubleClick(*shipCell("s1"));
    dragTo(at(*shipCell("s2")), at(*tab->selectShip));
    EXPECT_FALSE(tab->currentShip());
    EXPECT_FALSE(slotItem(AutoTradeTab::TEMP_SHIP));
}

TEST_F(AutoTradeTabTest, ClosingKeepsTheChoiceAndTheNextOpeningPutsItBack) {
    openNew(ships(2), captains(2));
    showShips();
    doubleClick(*shipCell("s2"));
    showCaptains();
    doubleClick(*captainCell("p1"));
    hideTab();
    ASSERT_TRUE(AutoTradeTab::tempShipSimpleVO());
    // Hiding saves the choice in the static data and empties the slot, so the item shown after the
    // next opening has been made again from what was remembered.
    EXPECT_EQ(AutoTradeTab::tempShipSimpleVO()->role_ship_id.toUtf8(), "s2");
    EXPECT_FALSE(slotItem(AutoTradeTab::TEMP_SHIP));
    sent.clear();
    showTab();
    ASSERT_TRUE(tab->currentShip());
    EXPECT_EQ(tab->currentShip()->role_ship_id.toUtf8(), "s2");
    EXPECT_TRUE(slotItem(AutoTradeTab::TEMP_SHIP));
    EXPECT_TRUE(slotItem(AutoTradeTab::TEMP_CAPTAIN));
    showShips();
    EXPECT_EQ(shipsShown(), "s1");
    ASSERT_FALSE(sent.empty());
    // Only the last request is compared, since ship and captain may be put back one after the
    // other, with a preview for each step. The last one must name both.
    EXPECT_EQ(sent.back(), "preview s2|p1|1|2");
}

TEST_F(AutoTradeTabTest, ReleasedOrDestroyedMidDragIsHarmless) {
    openNew(ships(2), captains(2));
    showShips();
    const auto from = at(*shipCell("s1"));
    input().press(from.x, from.y);
    input().move(from.x + 30, from.y + 30);
    // The tab is hidden while the button is still held, so the release below reaches a tab whose
    // drag has already been reset. No ship may end up in the slot.
    hideTab();
    EXPECT_FALSE(tab->currentShip());
    input().release(from.x + 30, from.y + 30);
    advance(1000);
    showTab();
    showShips();
    const auto again = at(*shipCell("s1"));
    input().press(again.x, again.y);
    input().move(again.x + 30, again.y + 30);
    if (tab->parent()) tab->parent()->removeChild(tab);
    // Drops the fixture's reference with the button still down. The release after it then has no
    // tab to go to.
    tab = nullptr;
    input().release(again.x + 30, again.y + 30);
    advance(1000);
    // Changing the routes after the tab has gone would call into it if one of its model listeners
    // had stayed registered.
    setRoutes({{1, false}});
}

// ---- actions ----

TEST_F(AutoTradeTabTest, TheButtonsRefuseInOrder) {
    openNew({{"s1"}}, {{"p1"}});
    auto start = harbour(1, "Start"), target = harbour(2, "Target");
    auto onRoute = [](std::uint32_t id) { return harbour(id, "R", 5); };
    struct Row {
        rt::Ref<HarborSimpleVO> start, target;
        const char* autoText;
        const char* commissionText;
    };
    // Each row fails one test and passes those before it, which fixes the order: start missing,
    // start on a route, target missing, target on a route, both the same. In the last row the
    // target is another object with id 1, so the harbours must be compared by id and not by
    // pointer.
    const Row rows[] = {
        {nullptr, target, "[200505]", "[200511]"},
        {onRoute(1), target, "[200506]", "[200512]"},
        {start, nullptr, "[200507]", "[200513]"},
        {start, onRoute(2), "[200508]", "[200514]"},
        {start, harbour(1, "Same"), "[200509]", "[200515]"},
    };
    for (const Row& row : rows) {
        tab->currentStartHarbor(row.start);
        tab->currentTargetHarbor(row.target);
        tab->autoCommissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        tab->commissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        // The automatic button is clicked first, so its text comes first. Each button has its own
        // text for the same refusal.
        EXPECT_EQ(messages(), (std::vector<std::string>{row.autoText, row.commissionText}));
    }
    EXPECT_TRUE(sent.empty());
    tab->currentStartHarbor(start);
    tab->currentTargetHarbor(target);
    // The commission tests ship, cargo space, captain, in that order.
    tab->commissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(messages(), std::vector<std::string>{"[200516]"});
    showShips();
    doubleClick(*shipCell("s1"));
    const std::uint32_t load = tab->currentShip()->loadNum();
    // Leaves room for one less than the ship's load: 50 + load - 1 spaces with 50 taken leave load
    // - 1.
    trade()->cargo_spaces = 50 + load - 1;
    trade()->cargo_total = 50;
    tab->commissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(messages(), std::vector<std::string>{"[200517]"});
    // Here 60 are taken of 10 spaces. The room is -50, which an unsigned subtraction would turn
    // into a huge number that fits any ship, so this row guards the comparison.
    trade()->cargo_spaces = 10;
    trade()->cargo_total = 60;
    tab->commissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(messages(), std::vector<std::string>{"[200517]"}) << "more cargo than space refuses every ship";
    trade()->cargo_spaces = 50 + load;
    trade()->cargo_total = 50;
    tab->commissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(messages(), std::vector<std::string>{"[200518]"}) << "an exact fit passes to the captain test";
    showCaptains();
    doubleClick(*captainCell("p1"));
    // Placing the ship and the captain asked for previews. They are dropped so that only the
    // commission is compared.
    sent.clear();
    tab->commissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(sent, std::vector<std::string>{"set s1|p1|1|2|plain"});
    sent.clear();
    tab->autoCommissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // The automatic commission sends the two harbours only, without the ship and captain that are
    // still in the slots.
    EXPECT_EQ(sent, std::vector<std::string>{"autoset 1|2"});
}

TEST_F(AutoTradeTabTest, AFullRouteCountAlertsWithOneButtonOrTwo) {
    // The alert's symbols and styles are defined here because the shared setup does not provide
    // them.
    defineSymbols(R"([{"name": "al.Bg", "kind": "MovieClip", "bounds": [0, 0, 376, 227]},
        {"name": "al.Btn${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 80, 28]}])",
                  "alertTest");
    setStyle("alert3", R"({"background": "al.Bg", "text": {"x": 20, "y": 40, "width": 336, "height": 120},
        "okBtnStyle": "button", "defaultBtnStyle": "button", "btnSpacing": 10, "flagY": 180})");
    setStyle("button", R"({"upSkin": "al.Btn$up", "overSkin": "al.Btn$over"})");
    openNew({{"s1"}}, {{"p1"}});
    showShips();
    doubleClick(*shipCell("s1"));
    showCaptains();
    doubleClick(*captainCell("p1"));
    // The flag is set directly and only after the placements, so no routes have to be added. A
    // change of the routes in between would work it out again.
    tab->isLineFull = true;
    sent.clear();
    // Lists the number of buttons of each alert on the top layer, in layer order, and checks the
    // message of each on the way.
    const auto alerts = [&] {
        std::vector<std::size_t> out;
        for (int i = 0; i < ui->topLayer->numChildren(); ++i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) {
                EXPECT_EQ(a->message().toUtf8(), "[200530]");
                out.push_back(a->flags().size());
            }
        return out;
    };
    tab->autoCommissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(alerts(), std::vector<std::size_t>{1});
    tab->commissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // The first alert is still open when the second appears, so both are counted: one button from
    // the automatic commission, two from the plain one. Nothing may be sent while they wait for an
    // answer.
    EXPECT_EQ(alerts(), (std::vector<std::size_t>{1, 2}));
    EXPECT_TRUE(sent.empty());
}

TEST_F(AutoTradeTabTest, CommissionCancelsAShownRoute) {
    setRoutes({{7, false}});
    trade()->selectRoute(trade()->routes()->getValueByKey(rt::Value(7u)).as<RouteVO>());
    open({}, {});
    sent.clear();
    // The same button sends a new commission or a cancellation, depending on whether a route is
    // selected. For a cancellation empty tables are no obstacle.
    tab->commissionBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(sent, std::vector<std::string>{"cancel 7"});
}

TEST_F(AutoTradeTabTest, HarbourIconsLinksAndLeave) {
    // The goods hang on the harbour in this map. The target set below is a separate object with
    // the same id 5 and no goods, so its icons can only come from looking the id up here.
    auto harbors = rt::make<game::vo::harbor::HarborsVO>();
    harbors->harborHashMap = rt::make<HashMap>();
    auto known = harbour(5, "Goods");
    known->specialties = rt::make<rt::Array>();
    for (int i = 0; i < 3; ++i) {
        auto goods = rt::make<game::vo::exchange::SpecialItemVO>();
        goods->name = u"g" + rt::numberToString(i);
        goods->title = u"Spice " + rt::numberToString(i);
        known->specialties->push(rt::Value(goods));
    }
    harbors->harborHashMap->add(rt::Value(known));
    main()->harborsVO(harbors);
    openNew({}, {});
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(tab->checkBox())->toolTip(), game::common::lang(u"9200124"));
    tab->currentTargetHarbor(harbour(5, "Goods"));
    std::vector<double> xs;
    for (int i = 0; i < tab->harbor2GoodsLayer()->numChildren(); ++i) xs.push_back(tab->harbor2GoodsLayer()->getChildAt(i)->x());
    // Three goods stand 45 apart, at 0 x 45, 1 x 45 and 2 x 45.
    EXPECT_EQ(xs, (std::vector<double>{0, 45, 90}));
    // Rolling over an icon shows its commodity in the item tip; rolling out closes it.
    using game::module::gameUI::ItemTipPanel;
    // The item tip's layout has to be in place before the first roll-over, which may be what makes
    // the panel.
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><ItemTipPanel>
        <text name="titleText"/><text name="levelText"/><text name="placeText"/><text name="blessLVText"/>
        <text name="effectsText"/><text name="introductionText"/><iconImg/></ItemTipPanel></GameUI>)");
    // The panel may not exist yet, or may exist off the stage or hidden. Each of these counts as
    // not shown, and the order of the tests avoids a null access.
    const auto tipShown = [] {
        return ItemTipPanel::existing() && ItemTipPanel::existing()->stage() && ItemTipPanel::existing()->visible();
    };
    const auto icon = tab->harbor2GoodsLayer()->getChildAt(1);
    icon->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER, false));
    ASSERT_TRUE(tipShown());
    EXPECT_TRUE(ItemTipPanel::existing()->titleText->rt::TextField::text().contains(u"Spice 1"));
    icon->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT, false));
    advance(1000);
    EXPECT_FALSE(tipShown());
    tab->currentTargetHarbor(harbour(6, "Unknown"));
    // Harbour 6 is not in the map, so the icons of the former target have to go and nothing takes
    // their place.
    EXPECT_EQ(tab->harbor2GoodsLayer()->numChildren(), 0);
    tab->port1Btn()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // The two links leave behind the states that the opening rules read: 1 to pick the start, 2 to
    // pick the target. Leaving sets 0, so the next opening does not take a harbour for either of
    // them.
    EXPECT_EQ(trade()->browswState(), 1u);
    tab->port2Btn()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(trade()->browswState(), 2u);
    tab->cancelBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(trade()->browswState(), 0u);
}

}  // namespace

namespace {

// ---- the preview ----

TEST_F(AutoTradeTabTest, TheFirstPreviewShowsAtOnceALaterOneCountsUpOnItsOwnTimer) {
    trade()->runtime(3600);
    trade()->profit(1000);
    openNew({{"s1"}}, {{"p1"}});
    EXPECT_EQ(text(tab->tradingProfits), "1000") << "the first value at once";
    // The daily value scales the profit of one run to 86400 seconds: 1000 x 86400 / 3600 = 24000
    // for a run of one hour. After the profit doubles, the same sum gives the 48000 below.
    EXPECT_EQ(text(tab->dailyProfit), "24000");
    trade()->profit(2000);
    EXPECT_EQ(text(tab->tradingProfits), "1000") << "the count-up starts from the old value";
    advance(100);
    // At 100 ms the count-up must be under way. The bounds exclude both ends, so a jump straight
    // to 2000 and a count that never started would both fail.
    const int first = std::stoi(text(tab->tradingProfits));
    EXPECT_GT(first, 1000);
    EXPECT_LT(first, 2000);
    advance(400);
    EXPECT_EQ(text(tab->tradingProfits), "2000") << "the target after 0.5 s";
    advance(4000);
    EXPECT_EQ(text(tab->tradingProfits), "2000") << "and kept until the last tick";
    advance(1000);
    EXPECT_EQ(text(tab->dailyProfit), "48000");
    // A newer count-up stops the older one: a falling value is not overwritten by the old timer.
    trade()->profit(3000);
    // After 200 ms the rise from 2000 to 3000 is still running when the fall to 500 begins. If
    // both timers went on, the older could write its own target last.
    advance(200);
    trade()->profit(500);
    advance(6000);
    EXPECT_EQ(text(tab->tradingProfits), "500");
    // A run time of 0 earns nothing a day.
    trade()->runtime(0);
    // A run time of 0 would be the divisor of the daily value, so this case has to be caught
    // before the division.
    advance(6000);
    EXPECT_EQ(text(tab->dailyProfit), "0");
}

TEST_F(AutoTradeTabTest, TheGoldBoxShowsTheGoldProfitAlsoWhenItArrivesLate) {
    trade()->profit(0);
    trade()->gold_profit(0);
    openNew({{"s1"}}, {{"p1"}});
    trade()->runtime(100);
    trade()->profit(1000);
    tab->checkBox()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_TRUE(tab->checkBox()->selected());
    // The gold profit arrives after the box is ticked and must replace the 1000 shown. Unticking
    // the box below returns to the plain profit.
    trade()->gold_profit(1500);
    advance(6000);
    EXPECT_EQ(text(tab->tradingProfits), "1500");
    tab->checkBox()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    advance(6000);
    EXPECT_EQ(text(tab->tradingProfits), "1000");
}

TEST_F(AutoTradeTabTest, PreviewsNeedBothHarboursAndTheDiscountACaptain) {
    main()->harbor(harbour(1, "Start"));
    // Uses open() and not openNew(): the picked harbour is still null from SetUp(), so the tab has
    // a start but no target.
    open({{"s1"}}, {{"p1"}});
    showShips();
    sent.clear();
    doubleClick(*shipCell("s1"));
    EXPECT_TRUE(sent.empty()) << "no target harbour, no preview";
    trade()->discount(7);
    EXPECT_EQ(text(tab->tradeRateText), "") << "no captain placed";
    showCaptains();
    doubleClick(*captainCell("p1"));
    // A different value from the 7 above, so that this is a change the tab can react to now that a
    // captain is placed.
    trade()->discount(8);
    EXPECT_EQ(text(tab->tradeRateText), "8%");
}

TEST_F(AutoTradeTabTest, ClosedDuringBothCountUpsThenARoutesChangeIsHarmless) {
    openNew({{"s1"}}, {{"p1"}});
    trade()->runtime(3600);
    trade()->profit(1000);
    // The second profit starts a count-up from the first, and the new run time changes the daily
    // value as well, so both are under way when the tab is hidden.
    trade()->profit(2000);
    trade()->runtime(1800);
    hideTab();
    advance(6000);
    EXPECT_EQ(text(tab->tradingProfits), "") << "the count-ups stopped with the tab";
    if (tab->parent()) tab->parent()->removeChild(tab);
    tab = nullptr;
    // By now the tab is gone, so neither the new routes nor the new profit may reach it or start a
    // timer.
    setRoutes({{1, false}});
    trade()->profit(10);
    advance(6000);
}

}  // namespace

namespace {

// ---- tips and the captain options ----

using Options = game::module::gameUI::chatnew::ChatUserOptionTipPanel;

// The captain's option menu shown: share, and dismissal when offered ("" while none shows).
std::string lastOptions() { return testsupport::actionMenuLine(); }

TEST_F(AutoTradeTabTest, ASecondClickOnTheSelectedCaptainOpensItsOptions) {
    openNew({}, {{"p1"}, {"p2"}, {"post", 2}});
    showCaptains();
    // The selected captain is kept in the shared model, so it is cleared lest an earlier selection
    // make the first click count as the second.
    partnersVO()->seletePartner(nullptr);
    // A click holds the button for 50 ms unless told otherwise. The pause of 1 s afterwards keeps
    // two calls in a row from joining into a double click, which would place the captain instead
    // of opening the options.
    const auto click = [&](const rt::DisplayObject& d, double ms = 50) {
        const auto p = at(d);
        input().press(p.x, p.y);
        advance(ms);
        input().release(p.x, p.y);
        advance(1000);  // no double click
    };
    // Two captains in turn: each selected, no options.
    click(*captainCell("p1"));
    click(*captainCell("p2"));
    ASSERT_TRUE(partnersVO()->seletePartner());
    EXPECT_EQ(partnersVO()->seletePartner()->role_partner_id.toUtf8(), "p2");
    EXPECT_EQ(lastOptions(), "");
    // A long press is no click: the selection stays.
    click(*captainCell("p1"), 300);
    EXPECT_EQ(partnersVO()->seletePartner()->role_partner_id.toUtf8(), "p2");
    // The second click opens the options, with dismissal for an engaged captain of the list.
    click(*captainCell("post"));
    click(*captainCell("post"));
    // The captain "post" holds job 2, so the second entry, dismissal, is offered next to sharing.
    EXPECT_EQ(lastOptions(), "setDisplayPartner_0,setDisplayPartner_1");
    // A stage click on a captain cell (here one of another view) keeps them; one elsewhere closes them.
    auto other = rt::make<game::module::partners::PostItem>();
    auto label = rt::make<rt::Sprite>();
    other->addChild(label);
    stage()->addChild(other);
    label->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    stage()->removeChild(other);
    EXPECT_EQ(lastOptions(), "setDisplayPartner_0,setDisplayPartner_1");
    input().click(1, 1);
    EXPECT_EQ(lastOptions(), "");
    // The slot's captain: never with dismissal.
    doubleClick(*captainCell("p1"));
    advance(400);
    ASSERT_TRUE(slotItem(AutoTradeTab::TEMP_CAPTAIN));
    click(*slotItem(AutoTradeTab::TEMP_CAPTAIN));
    click(*slotItem(AutoTradeTab::TEMP_CAPTAIN));
    EXPECT_EQ(lastOptions(), "setDisplayPartner_0");
}

TEST_F(AutoTradeTabTest, AnExistingRouteStillClosesTheOptionsOnAPress) {
    setRoutes({{7, false}});
    trade()->selectRoute(trade()->routes()->getValueByKey(rt::Value(7u)).as<RouteVO>());
    open(ships(1), captains(1));
    // Opens the options directly, with dismissal, so that the test depends only on what the press
    // does.
    Options::getInstance()->initDisplayPartnerOptionTipPanel(true);
    showShips();
    const auto p = at(*shipCell("s1"));
    input().press(p.x, p.y);
    // Checked before the release, so it is the press that closes the options, although the shown
    // route blocks the drag it would otherwise start.
    EXPECT_EQ(lastOptions(), "");
    input().release(p.x, p.y);
}

}  // namespace

namespace {

// ---- the guide ----

TEST_F(AutoTradeTabTest, TheGuideArrowByTheChosenHarbours) {
    testsupport::GuideWatch guide(*ui);
    testsupport::installGuideTarget(7, "11");
    // Scene and window are set before the tab opens so that the guide applies to it. The end of
    // the test changes the scene alone and expects no guide.
    main()->nowScene(11);
    main()->nowWindow(rt::Value(u"autoTradeWindow"));
    setRoutes({{1, false}});  // from harbour 101 to 201
    openNew({}, {});
    advance(500);
    // Half a second is too early for the arrow; the further second below takes the clock past the
    // delay.
    EXPECT_EQ(guide.operations(), 0) << "a second after the redraw";
    advance(1000);
    const auto autoSet = tab->getAutoSetBtnPoint();
    ASSERT_TRUE(autoSet);
    ASSERT_GT(guide.operations(), 0);
    // The arrow's coordinates are cut to whole numbers, so the button's point is cut the same way
    // before the two are compared.
    EXPECT_EQ(guide.operated(), "guideOperate:" + rt::numberToString(std::trunc(autoSet->x)).toUtf8() + "," +
                                    rt::numberToString(std::trunc(autoSet->y)).toUtf8() + "|040264|3|2");
    struct Row {
        std::uint32_t start, target;
        const char* text;
    };
    // Route 1 runs from 101 to 201. A start on it, here 201, gives 040278, and so does the same
    // harbour at both ends. A target on it, here 101, gives 040263. Two different harbours off the
    // route give 040264.
    for (const Row& row : {Row{201, 2, "|040278|"}, Row{1, 101, "|040263|"}, Row{5, 5, "|040278|"}, Row{1, 2, "|040264|"}}) {
        hideTab();
        // The start is set while the tab is hidden, and state 2 keeps it when the tab is shown
        // again, with the picked harbour as the target.
        tab->currentStartHarbor(harbour(row.start, "A"));
        game::model::AutoTradeModelLocator::getInstance()->selectHaboar = harbour(row.target, "B");
        trade()->browswState(2);
        // The count is taken first, because operated() could otherwise still hold the arrow of the
        // row before.
        const auto before = guide.operations();
        showTab();
        advance(1000);
        ASSERT_GT(guide.operations(), before) << row.start << " to " << row.target;
        const std::string shown = guide.operated();
        EXPECT_NE(shown.find(row.text), std::string::npos) << row.start << " to " << row.target << ": " << shown;
    }
    // Outside the scene nothing is armed.
    hideTab();
    main()->nowScene(1);
    const auto before = guide.operations();
    showTab();
    advance(2000);
    EXPECT_EQ(guide.operations(), before);
}

}  // namespace

namespace {

TEST_F(AutoTradeTabTest, TheApplicationsHarbourButtonsStandBesideThePickersOrTheNames) {
    openNew({}, {});
    EXPECT_FALSE(tab->increaseBtn) << "none in the web build";
    // The web tab is dropped before app() switches the build, so the buttons are looked for on a
    // tab made after the switch.
    stage()->removeChild(tab);
    tab = nullptr;
    app();
    defineSymbols(R"([{"name": "gameUI.button.increaseBtn", "kind": "MovieClip", "bounds": [0, 0, 16, 16]}])", "appTest");
    openNew({}, {});
    ASSERT_TRUE(tab->increaseBtn && tab->increaseBtn2);
    // The button stands 2 to the right of the picker's right edge, at the same height. Beside a
    // name, checked at the end, the gap is the same.
    EXPECT_EQ(tab->increaseBtn->x(), tab->port1Btn()->x() + tab->port1Btn()->width() + 2);
    EXPECT_EQ(tab->increaseBtn->y(), tab->port1Btn()->y());
    EXPECT_TRUE(tab->increaseBtn->visible());
    EXPECT_TRUE(tab->increaseBtn2->visible());
    // A shown route hides the pickers: the buttons go beside the names.
    hideTab();
    setRoutes({{7, false}});
    trade()->selectRoute(trade()->routes()->getValueByKey(rt::Value(7u)).as<RouteVO>());
    showTab();
    EXPECT_EQ(tab->increaseBtn->x(), tab->port1Name->x() + tab->port1Name->width() + 2);
}

}  // namespace

namespace {

TEST_F(AutoTradeTabTest, AShownRouteHidesTheGuide) {
    testsupport::GuideWatch guide(*ui);
    testsupport::installGuideTarget(7, "11");
    main()->nowScene(11);
    main()->nowWindow(rt::Value(u"autoTradeWindow"));
    setRoutes({{7, false}});
    trade()->selectRoute(trade()->routes()->getValueByKey(rt::Value(7u)).as<RouteVO>());
    open({}, {});
    // Counted after the opening, so the increase must come from the delayed guide step. 1500 ms
    // covers the second that step waits.
    const int hides = ui->hideGuideCalls;
    advance(1500);
    EXPECT_GT(static_cast<int>(ui->hideGuideCalls), hides);
    EXPECT_EQ(guide.operations(), 0);
}

TEST_F(AutoTradeTabTest, TheApplicationBuildShowsNoCaptainTips) {
    app();
    openNew({}, {{"p1"}});
    showCaptains();
    // The pointer only rests on the cell, without a press, since resting on it is what would bring
    // up the captain's card.
    const auto p = at(*captainCell("p1"));
    input().move(p.x, p.y);
    advance(400);
    EXPECT_FALSE(testsupport::officerCard().shown);
}

}  // namespace

namespace {

// The partner cell's icon comes with the partner library, which this window does not load: a
// cell made before it asks for no icon (no failed lookup reaches the debug trace) and one made
// after it shows the icon below its texts.
TEST_F(AutoTradeTabTest, ACaptainCellAsksForItsIconOnlyOnceThePartnerLibraryHasLoaded) {
    // The layout and the debug flag are global, so both are kept and put back at the end. The
    // layout is held by reference, which makes the assignment below change the global one.
    auto& partnersLayout = game::common::Constants::UIC_PARTNERS();
    const auto keep = partnersLayout;
    partnersLayout = testsupport::bundledUiConfig("Partners.xml");
    const bool debug = game::common::CommonNew::debug();
    // With debug on, a failed lookup writes a trace line, which is how the test notices a request
    // for an icon that is not there yet.
    game::common::CommonNew::debug() = true;
    std::vector<std::string> traced;
    game::utils::Log::setTraceSink([&traced](const rt::String& line) { traced.push_back(line.toUtf8()); });
    struct Row {
        bool libraryLoaded;
    };
    // The row without the library has to come first: the symbol defined in the second round is not
    // taken back, so the first state could not be reached afterwards.
    for (const Row& r : {Row{false}, Row{true}}) {
        SCOPED_TRACE(r.libraryLoaded ? "after the partner library" : "before the partner library");
        if (r.libraryLoaded) {
            defineSymbols(R"([{"name": "partner.bg.Iconbg", "kind": "MovieClip", "bounds": [0, 0, 60, 60]}])",
                          "partnerLibrary");
        }
        traced.clear();
        auto cell = rt::make<game::module::partners::PostItem>();
        for (const auto& line : traced) {
            EXPECT_EQ(line.find("资源获取出错"), std::string::npos) << line;
        }
        ASSERT_TRUE(cell->postIcon);
        // The icon object exists in both rounds; what differs is whether it has been added to the
        // cell.
        EXPECT_EQ(cell->postIcon->parent().get() == cell.get(), r.libraryLoaded);
        if (r.libraryLoaded) {
            // A lower child index is drawn further back, so the icon lies under the name.
            EXPECT_LT(cell->getChildIndex(cell->postIcon), cell->getChildIndex(cell->nameText));
        }
    }
    // The sink holds a reference to the local list of lines, so it has to be taken off before the
    // test ends.
    game::utils::Log::setTraceSink(nullptr);
    game::common::CommonNew::debug() = debug;
    partnersLayout = keep;
}

}  // namespace
