// The strengthening's level comparison through the controller installed at start: which of the
// strengthen tab's level effects a reply plays (one level, several levels with the level label
// held empty before the map is told, none for an unchanged level or a piece missing from the map),
// a reply without the piece, the one cool-down request after a failed enhancement, and the
// inheritance preview's single option.
#include <gtest/gtest.h>

#include <string>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/CheckBox.h"
#include "game/events/item/item/ItemsGetInheritPreviewEvent.h"
#include "game/events/item/strengthen/DegradeEquipEvent.h"
#include "game/events/item/strengthen/StrengthenConfirmEvent.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include <functional>
#include "game/model/MainModelLocator.h"
#include "game/module/item/StrengthenTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "../../module/WindowSkins.h"
#include "assets/SymbolRegistry.h"
#include "game/common/CommonNew.h"

namespace {

using game::common::Constants;
using game::module::item::StrengthenTab;
using game::mvc::control::MvcEventDispatcher;
using game::vo::fleet::EquipmentRoleSimpleVO;
using testsupport::GameReply;
namespace forge = game::events::item::strengthen;

// Replies are awaited by a running count, and the tab is optional: a test that holds none still
// gets its replies handled, which is how the model's part is told from the tab's.
class StrengthenCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        // The pieces in this file's replies and maps use item_id 1, the one equipment defined
        // here; the other lists are present but empty.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments": [{"item_id": 1, "title": "Helm"}],
            "chests": [], "blessings": [], "props": [], "fragments": [], "maps": [],
            "stuffs": [], "designs": [], "spirits": [], "books": [], "potentials": [], "exps": []})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        assets::SymbolRegistry::install();
        // The skins go into the fixture's own config object and not into the global one, so
        // makeTab has to swap it in while a tab is built.
        testsupport::defineWindowSkins(*skins);
    }
    // The tab reads its skins' styles when it is made (the requests' texts stay the fixture's).
    rt::Ref<StrengthenTab> makeTab() {
        // CommonNew::config() hands out a reference, so the assignments replace the global config
        // itself. The former one must be back before the tab is returned, or later requests would
        // take their texts from the skins' config.
        auto kept = game::common::CommonNew::config();
        game::common::CommonNew::config() = skins;
        auto made = rt::make<StrengthenTab>();
        game::common::CommonNew::config() = kept;
        return made;
    }
    void TearDown() override {
        // The member would otherwise live until the fixture object is destroyed, which is after
        // the base TearDown; letting go here ends the tab while the server fixture still stands.
        tab = nullptr;
        GameServerFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Searches the map's values for the piece by its role_item_id. The result is -1 when no piece
    // has that id, a value none of the cases uses as a level.
    static std::int64_t level(const char16_t* id) {
        for (const rt::Value& v : main()->equipments()->arr()->items())
            if (auto e = v.as<EquipmentRoleSimpleVO>(); e && e->role_item_id == id) return e->level;
        return -1;
    }
    // Queues the reply before the event goes out, because the dispatch is what sends the request.
    // The request names e1 whatever piece the reply carries, so a case can answer with another
    // one.
    void exchange(const GameReply& r) {
        replyTo("items/strengthen_confim", r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_ITEM, rt::make<forge::StrengthenConfirmEvent>(u"e1"));
        // The count grows over the whole test, so the second exchange waits for the second handled
        // reply and can't be satisfied by the first.
        ASSERT_TRUE(waitForCalls("reply", ++handled));
    }
    rt::Ref<testsupport::FixtureConfig> skins = rt::make<testsupport::FixtureConfig>();
    rt::Ref<StrengthenTab> tab;
    int handled = 0;
};

TEST_F(StrengthenCommandsTest, TheLevelGainedChoosesTheEffect) {
    // The expectations start from e1 at level 2. A reply with level 5 is a gain of 3, so the
    // count-up leaves 3 + 1 = 4 timers; level 3 is a gain of 1 and leaves the single automatic
    // one. A piece missing from the map becomes the selected one, while e1 stays at 2.
    struct Case {
        const char* name;
        const char* equipment;
        std::size_t timers;       // the automatic one, or the count-up's num + 1
        bool autoPending;         // a one-level gain with the box ticked
        bool labelHeld;           // initLevelHandler ran before the map was told
        std::int64_t e1;
        const char16_t* selected;
    } cases[] = {
        {"one level", R"({"item_id":1,"role_item_id":"e1","level":3})", 1, true, false, 3, u"e1"},
        {"three levels", R"({"item_id":1,"role_item_id":"e1","level":5})", 4, false, true, 5, u"e1"},
        {"unchanged", R"({"item_id":1,"role_item_id":"e1","level":2})", 0, false, false, 2, u"e1"},
        {"lower", R"({"item_id":1,"role_item_id":"e1","level":1})", 0, false, false, 1, u"e1"},
        {"missing from the map", R"({"item_id":1,"role_item_id":"e9","level":4})", 0, false, false, 2, u"e9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tab for each case starts without timers from the case before, so the counts below
        // belong to this reply alone.
        tab = makeTab();
        // The box has to be ticked for the one-level gain to go on by itself; the other cases have
        // it ticked too and still expect nothing pending.
        tab->checkBox->setSelected(true);
        // Puts e1 back to level 2, since the case before may have changed it. e2 is a second piece
        // that no reply names.
        main()->equipments(main()->getEquipmentsHashMap(testsupport::json(
            R"([{"item_id":1,"role_item_id":"e1","level":2},{"item_id":1,"role_item_id":"e2","level":5}])")));
        // Cleared so that a selection found after the exchange must have come from this reply.
        main()->selectedEquipments(nullptr);
        // Holding a reference keeps the old map alive, so a different pointer afterwards really
        // means a different map and not a reused address.
        const auto before = main()->equipments();
        bool heldAtNotice = false;
        // Reads the tab's flag at the moment the binding on equipments is told, which can't be
        // seen once the exchange is over. It is bound after the map above is set, so that
        // assignment is not what it reports.
        auto watch = game::utils::bind::BindUtils::bindSetter(
            [&](const rt::Value&) { heldAtNotice = tab->isUpgradeLevel; }, main(), u"equipments");
        exchange(GameReply().result().raw("equipment", c.equipment));
        // The setter refers to a local of this pass and to the tab, both gone before the next
        // case, so it must be unbound within the pass.
        watch->unbind();
        EXPECT_NE(main()->equipments(), before) << "the map is replaced by its clone";
        EXPECT_EQ(level(u"e1"), c.e1);
        ASSERT_TRUE(main()->selectedEquipments());
        EXPECT_EQ(main()->selectedEquipments()->role_item_id, rt::String(c.selected));
        // Counted before the clock is moved on, while the timers started by the reply are still
        // waiting.
        EXPECT_EQ(tab->pendingTimers(), c.timers);
        EXPECT_EQ(tab->autoPending(), c.autoPending);
        EXPECT_EQ(heldAtNotice, c.labelHeld);
        // Destroyed with its timers pending: nothing fires later.
        tab = nullptr;
        // Moves the clock on with the tab gone, so that a timer left behind would run here, inside
        // the case that started it.
        advance(2000);
    }
}

TEST_F(StrengthenCommandsTest, AReplyWithoutThePieceKeepsOnlyItsFigures) {
    tab = makeTab();
    main()->equipments(main()->getEquipmentsHashMap(testsupport::json(R"([{"item_id":1,"role_item_id":"e1","level":2}])")));
    const auto before = main()->equipments();
    exchange(GameReply().result().raw("success_rate", "40"));
    // Compares the map's identity and not its contents: without a piece in the reply not even a
    // clone is made.
    EXPECT_EQ(main()->equipments(), before);
    EXPECT_EQ(main()->equipSuccessRate(), 40u);
    EXPECT_EQ(tab->pendingTimers(), 0u);
    // Without the tab the effects do nothing.
    tab = nullptr;
    exchange(GameReply().result().raw("equipment", R"({"item_id":1,"role_item_id":"e1","level":5})"));
    // The level goes from 2 to 5 with no tab held, so the model's update doesn't depend on the
    // view.
    EXPECT_EQ(level(u"e1"), 5);
}

TEST_F(StrengthenCommandsTest, OnlyAFailedEnhancementAsksForTheCoolDownsOnce) {
    struct Case {
        const char* action;
        const char* type;
        std::function<rt::Ref<game::mvc::control::MvcEvent>()> event;
        // The number of cool-down requests the case should cause. It also decides whether a second
        // reply is queued and awaited.
        std::size_t reloads;
    } cases[] = {
        {"items/strengthen_confim", "ERROR_EQUITMENT_ENHANCE_FAILED", [] { return rt::make<forge::StrengthenConfirmEvent>(u"e1"); }, 1},
        {"items/degrade", "ERROR_EQUITMENT_ENHANCE_FAILED", [] { return rt::make<forge::DegradeEquipEvent>(u"e1"); }, 1},
        {"items/strengthen_confim", "ERROR_COINS", [] { return rt::make<forge::StrengthenConfirmEvent>(u"e1"); }, 0},
    };
    // Counts over every request the server has recorded so far, so the cases compare the
    // difference before and after and not the total.
    const auto cdRequests = [&] {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == "/role/cd";
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.type);
        const std::size_t before = cdRequests();
        replyTo(c.action, GameReply().error(c.type, "TIP", "failed"));
        // The cool-down request is sent in answer to the failure, so its own reply has to be
        // waiting before the event is dispatched.
        if (c.reloads) replyTo("role/cd", GameReply().result());
        MvcEventDispatcher::dispatchEvent(Constants::MN_ITEM, c.event());
        ASSERT_TRUE(waitForCalls("reply", ++handled));
        // A case with a reload handles two replies, its own and the cool-down's; after the three
        // cases the count stands at 2 + 2 + 1 = 5.
        if (c.reloads) { ASSERT_TRUE(waitForCalls("reply", ++handled)); }
        // Leaves room for a late or repeated request before counting. Without it the 0 of the
        // coins error, and the limit of one for the others, would prove little.
        settle();
        advance(300);
        EXPECT_EQ(cdRequests() - before, c.reloads);
    }
}

TEST_F(StrengthenCommandsTest, ThePreviewOffersOneCoinOptionWithOrWithoutThePiece) {
    // The second pass is an empty C string: its first character is the terminator, so the reply is
    // sent without the equipment member.
    for (const char* equipment : {R"({"item_id":1,"role_item_id":"c","level":7})", ""}) {
        SCOPED_TRACE(equipment);
        // Emptied for each pass, so the list found afterwards can't be the one made by the pass
        // before.
        main()->equipInheritList(nullptr);
        GameReply reply = GameReply().result();
        if (*equipment) reply.raw("equipment", equipment);
        replyTo("items/inherit_preview", reply);
        MvcEventDispatcher::dispatchEvent(Constants::MN_ITEM,
                                          rt::make<game::events::item::item::ItemsGetInheritPreviewEvent>(u"p", u"c"));
        ASSERT_TRUE(waitForCalls("reply", ++handled));
        ASSERT_TRUE(main()->equipInheritList());
        ASSERT_EQ(main()->equipInheritList()->length(), 1);
        auto option = main()->equipInheritList()->getValueByIndex(0).as<game::vo::fleet::EnhanceSimpleVO>();
        ASSERT_TRUE(option);
        // Both passes expect the same figures, so neither the piece nor its level 7 has a part in
        // the option.
        EXPECT_EQ(option->enhance_id, 1u);
        EXPECT_EQ(option->coins, 0u);
    }
}

}  // namespace
