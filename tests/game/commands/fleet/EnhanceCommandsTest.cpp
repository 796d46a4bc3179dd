// The ship enhancement requests against the scripted game server: what each sends on which
// channel, and what its reply leaves in the main model and hands to the fleet window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/controls/FleetController.h"
#include "game/events/fleet/enhance/EnhanceCancelEvent.h"
#include "game/events/fleet/enhance/EnhanceChangeEvent.h"
#include "game/events/fleet/enhance/EnhanceExpEvent.h"
#include "game/events/fleet/enhance/EnhanceRapidEvent.h"
#include "game/events/fleet/enhance/EnhanceUpgradeEvent.h"
#include "game/events/fleet/enhance/GetEnhanceEvent.h"
#include "game/events/fleet/enhance/GetEnhanceInfoEvent.h"
#include "game/events/fleet/FormationEvent.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/common/StaticData.h"
#include "game/module/item/ItemList.h"
#include "game/vo/item/ItemExpsVo.h"
#include "game/display/GameTextField.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "support/GameServerFixture.h"
#include "../RefusedRecords.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "game/module/WindowSkins.h"
#include "assets/SymbolRegistry.h"
#include "game/common/CommonNew.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::shipyard::ShipSimpleVO;
using testsupport::GameReply;
namespace ev = game::events::fleet::enhance;

// Joins the ship ids in index order, as in "a,b,c". No map gives "null" while an empty map gives
// "", so a test can tell the two apart; an entry that is no ship gives "?".
std::string idsOf(const rt::Ref<game::utils::HashMap>& ships) {
    if (!ships) return "null";
    std::string out;
    for (int i = 0; i < ships->length(); ++i) {
        auto s = ships->getValueByIndex(i).as<ShipSimpleVO>();
        out += (i ? "," : "") + (s ? s->role_ship_id.toUtf8() : std::string("?"));
    }
    return out;
}

// Each test sends real events through the dispatcher and compares what the reply left in the main
// model, the fleet model and the tab. The fleet channel's commands are not installed in SetUp; a
// test that needs them calls fleetController() first.
class EnhanceCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        // The tables must be in place before initStaticData() reads them. Ships and skills stay
        // empty, and the experience books are Note and then Tome; the order matters, as the tests
        // expect the table's last book when the player has none.
        auto res = testsupport::JsonResource::install();
        for (const char16_t* table : {u"ShipsStaticData", u"SkillsStaticData"}) res->json[table] = testsupport::json("[]");
        res->json[u"ItemStaticData"] = testsupport::json(R"({"exps": [{"item_id": 1, "title": "Note"}, {"item_id": 2, "title": "Tome"}]})");
        game::common::StaticData::getInstance()->initStaticData();
        language["420016"] = "changed";
        // The free-use tests compare the tab's line with this text, so change both together.
        language["1400424"] = "Free uses left";
    }
    // Kept out of SetUp because one test needs the fleet channel while no command serves it yet.
    void fleetController() { game::mvc::control::FrontController::install<game::controls::FleetController>(); }
    // The fleet window as its opener leaves it in the UI manager, and its enhancement tab.
    rt::Ref<game::module::fleet::enhance::EnhanceTab> fleetWindow() {
        // The window is built with the stub skins of its bases; the replies read the texts.
        rt::Ref<game::module::fleet::Fleet> w;
        // The window has to be created inside the callback, where the stub skins are in force.
        // Storing it in the UI manager's modules afterwards lets the reply handlers find it; a
        // test that never calls this helper runs without a window.
        testsupport::makeWithWindowSkins([&w] { w = game::module::fleet::Fleet::instance(); });
        game::common::UIManager::getInstance()->modules().fleet = w;
        return w->enhanceTab();
    }
    // The experience book the tab's book cell shows ("none"), "grey" when greyed out.
    static std::string book(const game::module::fleet::enhance::EnhanceTab& tab) {
        // The cell counts as greyed out when exactly one filter is set on it. A player's own book
        // reads "Tome", the greyed stand-by "Tome grey", and an empty cell "none".
        const auto shown = tab._item->data().as<game::vo::item::ItemExpsVo>();
        std::string out = shown ? shown->title.toUtf8() : "none";
        if (tab._item->filterList().size() == 1) out += " grey";
        return out;
    }
    // Runs one full round trip for a single reply: queue the answer, dispatch the event, wait for
    // the handling. An action that sets off a second request needs a wait for two replies and is
    // written out in its test instead. A failed ASSERT leaves only this helper.
    void exchange(const char16_t* channel, const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, e);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // Three ships in the main model, the second selected.
    void threeShips() {
        // Ship b sits at index 1 with level 2, while a and c give no level. The selection is the
        // very object held in the list, not a copy, so a test can follow what happens to both.
        main()->ships(main()->getShipSimpledHashMap(
            testsupport::json(R"([{"role_ship_id": "a"}, {"role_ship_id": "b", "level": 2}, {"role_ship_id": "c"}])")));
        main()->selectShip(main()->ships()->getValueByIndex(1).as<ShipSimpleVO>());
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.path);
        return out;
    }
    // Returns the locator's own reference, so what a test sets through it is what the commands
    // see. On the model, ships(x) and selectShip(x) store, and the same names without an argument
    // read.
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Running total of handled replies, not a count per request. A test that expects two replies
    // from one event adds 2 before it waits.
    std::size_t handled = 0;
};

TEST_F(EnhanceCommandsTest, EachRequestSendsItsParametersWithTheFixedFlags) {
    fleetController();
    // The events are built by functions so that each one is made only when its row runs. The
    // parameters are compared as exact text, so the order of the keys counts too.
    const struct {
        const char16_t* channel;
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
        const char* params;
    } rows[] = {
        {Constants::MN_FLEET, "fleet/enhance", [] { return rt::make<ev::GetEnhanceEvent>(); }, "{}"},
        {Constants::MN_FLEET, "fleet/get_enhance_info", [] { return rt::make<ev::GetEnhanceInfoEvent>(u"s1"); },
         R"({"role_ship_id":"s1"})"},
        {Constants::MN_FLEET, "fleet/enhance_upgrade", [] { return rt::make<ev::EnhanceUpgradeEvent>(u"s1", 7, true); },
         R"({"role_ship_id":"s1","enhance_id":7,"auto_cd":false,"auto_token":true})"},
        {Constants::MN_FLEET, "fleet/enhance_upgrade", [] { return rt::make<ev::EnhanceUpgradeEvent>(u"s1", 7, false); },
         R"({"role_ship_id":"s1","enhance_id":7,"auto_cd":false,"auto_token":false})"},
        {Constants::MN_FLEET, "fleet/enhance_cancel", [] { return rt::make<ev::EnhanceCancelEvent>(u"s1"); },
         R"({"role_ship_id":"s1"})"},
        {Constants::MN_FLEET, "fleet/enhance_change", [] { return rt::make<ev::EnhanceChangeEvent>(u"s1", 12); },
         R"({"role_ship_id":"s1","enhance_id":12})"},
        {Constants::MN_FLEET, "fleet/enhance_rapid", [] { return rt::make<ev::EnhanceRapidEvent>(u"s1", false); },
         R"({"role_ship_id":"s1","auto_cd":false,"auto_token":true})"},
        {Constants::MN_FLEET, "fleet/enhance_rapid", [] { return rt::make<ev::EnhanceRapidEvent>(u"s1", true); },
         R"({"role_ship_id":"s1","auto_cd":true,"auto_token":true})"},
        {Constants::MAIN, "fleet/enhance_exp", [] { return rt::make<ev::EnhanceExpEvent>(true, false); },
         R"({"use_exp":true,"no_warning":false,"auto_token":true,"auto_cd":true})"},
        {Constants::MAIN, "fleet/enhance_exp", [] { return rt::make<ev::EnhanceExpEvent>(false, true); },
         R"({"use_exp":false,"no_warning":true,"auto_token":true,"auto_cd":true})"},
    };
    // The fixed flags show where the expected text does not follow the event's arguments. An
    // upgrade passes on its third argument as auto_token and keeps auto_cd false; a rapid finish
    // passes on its second as auto_cd and keeps auto_token true; the experience request sends both
    // as true whatever its arguments are.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.params);
        exchange(r.channel, r.action, GameReply(), r.event());
        EXPECT_EQ(paths().back(), std::string("/") + r.action);
        EXPECT_EQ(sentParameters(), r.params);
    }
}

TEST_F(EnhanceCommandsTest, TheExperienceRequestOnTheFleetChannelAndTheOthersOnMainReachNothing) {
    fleetController();
    // Both events go out on the wrong channel: the experience request is served on MAIN, the
    // upgrade on the fleet channel.
    MvcEventDispatcher::dispatchEvent(Constants::MN_FLEET, rt::make<ev::EnhanceExpEvent>(true, true));
    MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<ev::EnhanceUpgradeEvent>(u"s1", 1, true));
    // There is no reply to wait for, so the test lets pending work run out and then checks that
    // the server saw nothing.
    settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(EnhanceCommandsTest, TheShipRefreshReplacesTheEntryInACopyAndSelectsTheShip) {
    fleetController();
    // Four different requests share one way of applying a "ship" in the reply, so the same steps
    // run for each of them.
    const struct {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
    } commands[] = {
        {"fleet/get_enhance_info", [] { return rt::make<ev::GetEnhanceInfoEvent>(u"b"); }},
        {"fleet/enhance_upgrade", [] { return rt::make<ev::EnhanceUpgradeEvent>(u"b", 1, true); }},
        {"fleet/enhance_cancel", [] { return rt::make<ev::EnhanceCancelEvent>(u"b"); }},
        {"fleet/enhance_rapid", [] { return rt::make<ev::EnhanceRapidEvent>(u"b", false); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.action);
        // Starts every command from a, b, c with b selected at level 2, since the round before
        // ends with x selected.
        threeShips();
        // The old map is held so that its address cannot be reused, which makes the check for a
        // new map reliable.
        const auto before = main()->ships();
        exchange(Constants::MN_FLEET, c.action,
                 GameReply().raw("ship", R"({"role_ship_id": "b", "level": 9, "enhance": {"time_left": 60}})"), c.event());
        const auto after = main()->ships();
        ASSERT_TRUE(after);
        // A new map must be stored rather than the old one changed in place, while ids and order
        // stay the same.
        EXPECT_NE(after.get(), before.get());
        EXPECT_EQ(idsOf(after), "a,b,c");
        auto selected = main()->selectShip();
        ASSERT_TRUE(selected && selected->shipEnhance);
        EXPECT_EQ(selected->level, 9u);
        EXPECT_EQ(selected->shipEnhance->time_left, 60u);
        // The list by index, the list by key and the selection must all give one object. If the
        // key still led to the old ship, later lookups would read level 2 instead of 9.
        EXPECT_EQ(after->getValueByIndex(1).as<ShipSimpleVO>().get(), selected.get());
        EXPECT_EQ(after->getValueByKey(rt::Value(u"b")).as<ShipSimpleVO>().get(), selected.get());

        // A ship not in the list is selected, not added; a reply without a ship and a failed
        // reply change nothing.
        exchange(Constants::MN_FLEET, c.action, GameReply().raw("ship", R"({"role_ship_id": "x"})"), c.event());
        EXPECT_EQ(idsOf(main()->ships()), "a,b,c");
        EXPECT_EQ(main()->selectShip()->role_ship_id.toUtf8(), "x");
        // Both references are taken after x was selected, so the two replies that follow are
        // measured against the state with x and not against the first refresh.
        const auto ships = main()->ships();
        const auto ship = main()->selectShip();
        exchange(Constants::MN_FLEET, c.action, GameReply(), c.event());
        // This failed reply carries a usable ship a on purpose: the error has to win, so a must
        // not become the selected ship.
        exchange(Constants::MN_FLEET, c.action, GameReply().raw("ship", R"({"role_ship_id": "a"})").error("E", "TIP"), c.event());
        EXPECT_EQ(main()->ships().get(), ships.get());
        EXPECT_EQ(main()->selectShip().get(), ship.get());
    }
    // An empty list becomes no list.
    main()->ships(rt::make<game::utils::HashMap>());
    exchange(Constants::MN_FLEET, "fleet/get_enhance_info", GameReply().raw("ship", R"({"role_ship_id": "b"})"),
             rt::make<ev::GetEnhanceInfoEvent>(u"b"));
    EXPECT_EQ(idsOf(main()->ships()), "null");
    EXPECT_EQ(main()->selectShip()->role_ship_id.toUtf8(), "b");
}

TEST_F(EnhanceCommandsTest, TheChangeStoresTheShipAndShowsItsNoticeOnlyWithAShip) {
    fleetController();
    threeShips();
    // Uses existing() and accepts a null manager, which counts as no notice. A notice counts
    // whether it is still waiting or already being shown.
    auto shown = [] {
        auto m = game::net::ResultManager::existing();
        return m && (m->waiting() > 0 || m->isDoing());
    };
    // The reply has "ships" but no "ship", so there is nothing to store: no notice appears and b
    // keeps level 2.
    exchange(Constants::MN_FLEET, "fleet/enhance_change", GameReply().raw("ships", "[]"), rt::make<ev::EnhanceChangeEvent>(u"b", 12));
    EXPECT_FALSE(shown());
    EXPECT_EQ(main()->selectShip()->level, 2u);
    // With a ship in the reply the notice appears, and the efficiency 120 reads as "120%". The
    // list entry and the selection must again be the same object.
    exchange(Constants::MN_FLEET, "fleet/enhance_change",
             GameReply().raw("ship", R"({"role_ship_id": "b", "level": 4, "enhance": {"efficiency": 120}})"),
             rt::make<ev::EnhanceChangeEvent>(u"b", 12));
    EXPECT_TRUE(shown());
    EXPECT_EQ(main()->selectShip()->shipEnhance->efficiencyString().toUtf8(), "120%");
    EXPECT_EQ(main()->ships()->getValueByKey(rt::Value(u"b")).as<ShipSimpleVO>().get(), main()->selectShip().get());
}

TEST_F(EnhanceCommandsTest, TheScreenDataGoesToTheFleetModelAndTheWindow) {
    fleetController();
    auto tab = fleetWindow();
    // The role is created only when the model has none, as the level set next needs an object to
    // go on.
    if (!main()->role()) main()->role(rt::make<game::vo::main::RoleVO>());
    main()->role()->level = 70;  // the free uses show from level 70
    // One reply feeds two places: "skills" goes to the fleet model, "exps" and "cd" go to the tab.
    // The amount 3 belongs to the first book only, so a tab that showed the wrong book would also
    // show the wrong number.
    exchange(Constants::MN_FLEET, "fleet/enhance",
             GameReply().raw("skills", R"({"gls": {"skill_id": 31, "level": 2}, "yhs": {"skill_id": 32}})")
                 .raw("exps", R"([{"item_id": 1, "amount": 3}, {"item_id": 2}])").raw("cd", R"({"exp": {"tokens": 2}})"),
             rt::make<ev::GetEnhanceEvent>());
    const auto& fleet = game::model::FleetModelLocator::getInstance();
    ASSERT_TRUE(fleet->skillVO && fleet->skillVO2);
    EXPECT_EQ(fleet->skillVO->skill_id, 31u);
    EXPECT_EQ(fleet->skillVO2->skill_id, 32u);
    EXPECT_EQ(book(*tab), "Tome") << "the reply's last book";
    // The last book gives no amount and counts as 0; the 3 belongs to Note.
    EXPECT_EQ(tab->booknum, 0);
    EXPECT_EQ(tab->freeText->htmlText().toUtf8(), "Free uses left");
    // The number comes from the "exp" block of the cool-downs, here 2.
    EXPECT_EQ(tab->tokensnum, 2);

    // A cool-down block without the experience cool-down changes no free use shown.
    exchange(Constants::MN_FLEET, "fleet/enhance", GameReply().raw("cd", R"({"ship": {"tokens": 1}})"), rt::make<ev::GetEnhanceEvent>());
    EXPECT_EQ(tab->freeText->htmlText().toUtf8(), "Free uses left");
    EXPECT_EQ(tab->tokensnum, 2);
}

TEST_F(EnhanceCommandsTest, WithoutAFleetWindowTheModelKeysStillApply) {
    fleetController();
    threeShips();
    // fleetWindow() is not called here, so the books and cool-downs have no tab to go to. They
    // must be passed over without keeping the skills in the same reply from the model.
    exchange(Constants::MN_FLEET, "fleet/enhance",
             GameReply().raw("skills", R"({"gls": {"skill_id": 31}})").raw("exps", "[]").raw("cd", R"({"exp": {}})"),
             rt::make<ev::GetEnhanceEvent>());
    EXPECT_EQ(game::model::FleetModelLocator::getInstance()->skillVO->skill_id, 31u);
    // The same holds on the main channel: the ship list is applied without a window, and the
    // selected b goes from level 2 to the new list's 5.
    exchange(Constants::MAIN, "fleet/enhance_exp",
             GameReply().raw("exps", "[]").raw("ship_briefs", R"([{"role_ship_id": "b", "level": 5}])").raw("cd", R"({"exp": {}})"),
             rt::make<ev::EnhanceExpEvent>(true, false));
    EXPECT_EQ(main()->selectShip()->level, 5u);
}

// Each form of junk where one of the two skills belongs is refused with one failure logged and
// the skill held stays (the other skill of the reply still applied); a good skill is applied.
TEST_F(EnhanceCommandsTest, ASkillThatIsNoneIsRefusedAndTheHeldOneKept) {
    fleetController();
    const auto& fleet = game::model::FleetModelLocator::getInstance();
    // Writes both skill ids as "first second", with 0 for a missing skill, so one comparison
    // covers the refused skill and its neighbour.
    const auto held = [&] {
        return std::to_string(fleet->skillVO ? fleet->skillVO->skill_id : 0) + " " +
               std::to_string(fleet->skillVO2 ? fleet->skillVO2->skill_id : 0);
    };
    struct Place {
        const char* key;
        const char* other;
        const char* kept;     // held() after the skill refused, the other applied
        const char* applied;  // held() after both applied
    };
    // The held skills start as 1 and 2, the reply brings 31 for gls and 32 for yhs. With gls
    // refused the result is "1 32", with yhs refused it is "31 2", and with both taken it is "31
    // 32".
    const Place places[] = {{"gls", "yhs", "1 32", "31 32"}, {"yhs", "gls", "31 2", "31 32"}};
    for (const Place& place : places) {
        // One side is made a std::string so that the texts are compared; two plain char pointers
        // would compare addresses.
        const std::string good = place.key == std::string("gls") ? R"({"skill_id":31,"level":2})" : R"({"skill_id":32,"level":1})";
        const std::string other = place.key == std::string("gls") ? R"({"skill_id":32})" : R"({"skill_id":31})";
        // Two records are handed over for the junk forms: one without a skill_id, and one with a
        // good id but an object where the level belongs.
        auto forms = refusedrecords::objectForms(R"({"level":2})", R"({"skill_id":31,"level":{}})");
        // The good record runs through the same loop, so the test also proves that refusal is not
        // simply what happens to everything.
        forms.push_back({"good", good});
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(place.key) + ": " + form.name);
            // Both skills are set back for every form. Otherwise an id applied in an earlier round
            // could pass for one that was kept or applied in this one.
            fleet->skillVO = game::vo::skills::SkillVO::getInstanceByObject(testsupport::json(R"({"skill_id":1})"));
            fleet->skillVO2 = game::vo::skills::SkillVO::getInstanceByObject(testsupport::json(R"({"skill_id":2})"));
            // Marks the end of the log before the request, so that only failures from this reply
            // are counted.
            const std::size_t from = logLines().size();
            exchange(Constants::MN_FLEET, "fleet/enhance",
                     GameReply().raw("skills", "{\"" + std::string(place.key) + "\":" + form.json + ",\"" + place.other + "\":" + other + "}"),
                     rt::make<ev::GetEnhanceEvent>());
            // Inside the loop this bool hides the string of the same name; it tells the checks
            // whether the form should be taken or refused.
            const bool good = form.name == "good";
            EXPECT_EQ(held(), good ? place.applied : place.kept);
            refusedrecords::expectFailures(refusedrecords::failuresSince(logLines(), from), good, place.key);
        }
    }
}

TEST_F(EnhanceCommandsTest, TheExperienceReplyReplacesTheListAndLooksTheSelectedShipUpAgain) {
    // fleetController() is not needed in this test, because the experience request is served on
    // the main channel.
    auto tab = fleetWindow();
    if (!main()->role()) main()->role(rt::make<game::vo::main::RoleVO>());
    main()->role()->level = 70;
    // The rows cover the selected b being in the new list at another place, missing from it, and
    // present without a level, which reads as "b0". The free-use line appears only in the first
    // row, where the "exp" cool-down is an object; a missing or null one leaves the text empty.
    const struct {
        const char* briefs;
        const char* cd;
        const char* selected;
        const char* free;  // the free-use line shown afterwards
        const char* list;
    } rows[] = {
        {R"([{"role_ship_id": "c"}, {"role_ship_id": "b", "level": 7}])", R"({"exp": {"tokens": 1}})", "b7",
         "Free uses left", "c,b"},
        {R"([{"role_ship_id": "a"}])", R"({"ship": {}})", "none", "", "a"},
        {R"([{"role_ship_id": "b"}])", R"({"exp": null})", "b0", "", "b"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.briefs);
        // Selects b at level 2 again, since the second row leaves no ship selected.
        threeShips();
        // The line and the book cell are emptied before each reply, so what the last row left
        // there cannot pass for this row's result.
        tab->freeText->setHtmlText(u"");
        tab->_item->setData(rt::null);
        exchange(Constants::MAIN, "fleet/enhance_exp", GameReply().raw("exps", "[]").raw("ship_briefs", r.briefs).raw("cd", r.cd),
                 rt::make<ev::EnhanceExpEvent>(true, false));
        // The selection has to come from the new list. In the first row b moves from index 1
        // behind c and has level 7, so a selection kept from before would still read "b2".
        auto s = main()->selectShip();
        EXPECT_EQ(s ? s->role_ship_id.toUtf8() + std::to_string(s->level) : "none", r.selected);
        EXPECT_EQ(idsOf(main()->ships()), r.list);
        EXPECT_EQ(book(*tab), "Tome grey") << "no book of the player's: the table's last, greyed";
        EXPECT_EQ(tab->freeText->htmlText().toUtf8(), r.free);
    }
}

TEST_F(EnhanceCommandsTest, ShipsWhoseReplyLeavesTheSpiritStateOutKeepTheirOwn) {
    fleetController();
    // Each ship's spirit level, "-" without a spirit state.
    auto spirits = [this] {
        std::string out;
        for (int i = 0; i < main()->ships()->length(); ++i) {
            auto s = main()->ships()->getValueByIndex(i).as<ShipSimpleVO>();
            out += (i ? " " : "") + s->role_ship_id.toUtf8() + ":" +
                   (s->spirit_info ? std::to_string(s->spirit_info->spirit_level) : "-");
        }
        return out;
    };
    // Each ship stands for one case: the key left out keeps the held state, an explicit null
    // removes it, an object replaces it, and a ship not known before has nothing to keep.
    const char* briefs = R"([{"role_ship_id": "kept"}, {"role_ship_id": "cleared", "spirit_info": null},
        {"role_ship_id": "replaced", "spirit_info": {"spirit_level": 6}}, {"role_ship_id": "fresh"}])";
    // The first two roads bring a whole list and give the same result. The last brings only the
    // ship "kept" with a new level, so the other two stay at 4 and 5 and its own spirit level
    // stays at 3.
    const struct {
        const char* road;
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
        GameReply reply;
        std::size_t replies;  // the screen's reply asks for its ship's state as well
        const char* spirits;
    } roads[] = {
        {"the screen's ships", "fleet/enhance", [] { return rt::make<ev::GetEnhanceEvent>(); },
         GameReply().raw("ship_briefs", briefs), 2, "kept:3 cleared:- replaced:6 fresh:-"},
        {"the formation's ships", "fleet/formation", [] { return rt::make<game::events::fleet::FormationEvent>(); },
         GameReply().raw("ship_briefs", briefs), 1, "kept:3 cleared:- replaced:6 fresh:-"},
        {"one ship's state", "fleet/get_enhance_info", [] { return rt::make<ev::GetEnhanceInfoEvent>(u"kept"); },
         GameReply().raw("ship", R"({"role_ship_id": "kept", "level": 7})"), 1, "kept:3 cleared:4 replaced:5"},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        // Every road starts from the same spirit levels 3, 4 and 5, because the one before has
        // already replaced the list.
        main()->ships(main()->getShipsHashMap(testsupport::json(R"([
            {"role_ship_id": "kept", "spirit_info": {"spirit_level": 3}},
            {"role_ship_id": "cleared", "spirit_info": {"spirit_level": 4}},
            {"role_ship_id": "replaced", "spirit_info": {"spirit_level": 5}}])")));
        main()->selectShip(nullptr);
        // The screen's reply sets off a second request by itself, so the answer to that one must
        // be queued before the first event is dispatched.
        if (r.replies == 2) replyTo("fleet/get_enhance_info", GameReply());
        replyTo(r.action, r.reply);
        MvcEventDispatcher::dispatchEvent(Constants::MN_FLEET, r.event());
        // Raises the total by one or two before waiting. Waiting for only one on the screen's road
        // would let its second reply count towards the next road.
        ASSERT_TRUE(waitForCalls("reply", handled += r.replies));
        settle();
        EXPECT_EQ(spirits(), r.spirits);
    }
}

TEST_F(EnhanceCommandsTest, TheScreenReplyAsksForTheStateOfItsShipOnceTheFleetChannelServes) {
    const char* briefs = R"([{"role_ship_id": "a"}, {"role_ship_id": "b", "slot": 2}])";  // b first: on a slot
    // Before the window's controller exists the request reaches no command.
    auto s = game::net::Service::getInstance(u"fleet7");
    s->resultFun([](bool, const rt::Ref<rt::DynObject>&, const rt::String&) {});
    replyTo("fleet/enhance", GameReply().raw("ship_briefs", briefs));
    s->send(u"fleet/enhance");
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    // Gives a follow-up request time to reach the server before the test checks that there was
    // only the first one.
    settle();
    EXPECT_EQ(paths(), (std::vector<std::string>{"/fleet/enhance"}));

    fleetController();
    // The selected ship is asked for when it is in the new list, as with a. If it is not in the
    // list, as with x, or no ship is selected, the first ship is asked for, which is b because of
    // its slot.
    const struct {
        const char* selected;  // "" for none
        const char* asked;
    } rows[] = {{"a", "a"}, {"x", "b"}, {"", "b"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.selected);
        // Only the first character is tested: an empty text means that the selection is cleared.
        main()->selectShip(*r.selected ? ShipSimpleVO::getInstanceByObject(testsupport::json(
                                             std::string(R"({"role_ship_id": ")") + r.selected + "\"}"))
                                       : nullptr);
        replyTo("fleet/enhance", GameReply().raw("ship_briefs", briefs));
        replyTo("fleet/get_enhance_info", GameReply());
        // The log keeps growing over the rows, so the check is for exactly two more requests: the
        // screen's own and the one for the ship.
        const std::size_t before = server.requests().size();
        MvcEventDispatcher::dispatchEvent(Constants::MN_FLEET, rt::make<ev::GetEnhanceEvent>());
        ASSERT_TRUE(waitForCalls("reply", handled += 2));
        const auto log = server.requests();
        ASSERT_EQ(log.size(), before + 2);
        EXPECT_EQ(log.back().path, "/fleet/get_enhance_info");
        EXPECT_EQ(sentParameters(), std::string(R"({"role_ship_id":")") + r.asked + "\"}");
    }
    // An empty list asks for nothing.
    replyTo("fleet/enhance", GameReply().raw("ship_briefs", "[]"));
    MvcEventDispatcher::dispatchEvent(Constants::MN_FLEET, rt::make<ev::GetEnhanceEvent>());
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    settle();
    EXPECT_EQ(paths().back(), "/fleet/enhance");
}

}  // namespace
