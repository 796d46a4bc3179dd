// The inventory and gift pack requests through the controllers installed at start: each action,
// its channel and exact parameters, and what each reply writes into the item, main, gift and
// shipyard models (the chest selection, the mail report, the acquire-limit question, the sale,
// the day packs sharing one channel).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/ServiceList.h"
#include "game/events/information/report/GetReportInfoEvent.h"
#include "game/events/item/gift/GetGiftListEvent.h"
#include "game/events/item/gift/ItemsGetDaysPacksEvent.h"
#include "game/events/item/gift/ItemsTakeDaysPacksEvent.h"
#include "game/events/item/item/GetEquipItemInfoEvent.h"
#include "game/events/item/item/GetItemListEvent.h"
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/events/item/item/ItemsGetInheritPreviewEvent.h"
#include "game/events/item/item/ItemsInheritEvent.h"
#include "game/events/item/item/ItemsPurchaseDesignWeightEvent.h"
#include "game/events/item/item/ItemsPurchaseStuffEvent.h"
#include "game/events/item/item/OpenChestItemEvent.h"
#include "game/events/item/item/SellItemEvent.h"
#include "game/events/item/strengthen/DegradeEquipEvent.h"
#include "game/events/item/strengthen/GetEquipListEvent.h"
#include "game/events/item/strengthen/StrengthenConfirmEvent.h"
#include "game/events/role/GetCDListEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "../../module/WindowSkins.h"
#include "assets/SymbolRegistry.h"
#include "game/common/CommonNew.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "game/module/item/ItemsTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/GiftDaySimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "support/GameServerFixture.h"
#include "../RefusedRecords.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::common::ServiceList;
using game::model::ItemModelLocator;
using game::module::item::ItemsTab;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;
namespace ev = game::events::item::item;
namespace gift = game::events::item::gift;
namespace forge = game::events::item::strengthen;

// Each test drives the same loop: a scripted server reply is queued, an event is dispatched on a
// controller channel, and once the reply has been handled the test reads the shared model
// singletons. Those singletons and the static fields of ItemsTab and SpiritConversionCommand are
// not members of the fixture, so a test that depends on an empty or known starting value sets it
// itself or relies on SetUp.
class ItemCommandsTest : public testsupport::GameServerFixture {
protected:
    // The base fixture comes first, then the controllers are wired, and the JSON resource is
    // installed before initStaticData() is called, because that call builds the item tables from
    // it.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        // Item 1 is listed both as an equipment and as a chest, so the same item_id serves the
        // chest, sale and forge tests; item 2 is a blessing. An id in none of these lists, such as
        // 123456, has no kind, which the info test below relies on.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments": [{"item_id": 1, "title": "Helm"}],
            "chests": [{"item_id": 1, "title": "Chest"}], "blessings": [{"item_id": 2, "title": "Gale", "rare": 3}], "props": [],
            "fragments": [], "maps": [],
            "stuffs": [], "designs": [], "spirits": [], "books": [], "potentials": [], "exps": []})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // Both statics outlive a single test. A null itemData means that no inventory is kept, the
        // starting state the sale and degrade tests need for their first half, and the flag must
        // be false for the sale test to see it turn true.
        ItemsTab::itemData = nullptr;
        game::commands::fleet::spirit::SpiritConversionCommand::IS_CONVERSION = false;
    }
    // The kept inventory is released before the base fixture is taken down, so no later test
    // starts with it.
    void TearDown() override {
        ItemsTab::itemData = nullptr;
        GameServerFixture::TearDown();
    }
    // Runs one full request and reply. It waits until the total number of recorded "reply" calls
    // reaches the incremented counter, so the models can be read as soon as it returns; replies
    // that carry an error count too. The ASSERT leaves only this helper, not the calling test, so
    // after a timeout the test goes on and its later checks may fail as well.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event,
                  const rt::String& channel = Constants::MN_ITEM) {
        // The reply is queued before the event is dispatched, so that it is already there when the
        // request reaches the server.
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action << dump();
    }
    // Chests and equipment are shown through this one list: the chest tests, the sale and the
    // degrade all read their result here, so what one reply shows replaces what an earlier one
    // left.
    static const rt::Ref<game::vo::item::ItemListVO>& cheat() { return ItemModelLocator::getInstance()->cheatItemsList; }
    // Gives the role_item_id of each shown item in display order, so comparisons check the order
    // as well as the content. A list that was never set gives an empty vector, the same as a list
    // that was set empty.
    static std::vector<std::string> shownIds() {
        std::vector<std::string> out;
        auto list = cheat()->itemList->showList();
        if (!list) return out;
        for (const rt::Value& v : list->arr()->items())
            out.push_back(v.as<game::vo::item::ItemBasicVO>()->role_item_id.toUtf8());
        return out;
    }
    // Returns the text "none" when there is no selected item, so a table row can state that
    // outcome as an ordinary string.
    static std::string selected() {
        auto item = cheat()->selectItem().as<game::vo::item::ItemBasicVO>();
        return item ? item->role_item_id.toUtf8() : "none";
    }
    // Joins the log lines and then the recorded calls, one per line, so that a reply that never
    // arrives shows in the failure message what happened instead.
    std::string dump() const {
        std::string out;
        for (const auto& l : logLines()) out += "\n" + l;
        for (const auto& l : calls()) out += "\n" + l;
        return out;
    }
    // The number of replies this test expects to have been handled so far. It is compared with the
    // running total, not with an increase: the third exchange waits for three. A test that
    // dispatches without exchange() and then uses this counter must raise it itself, as the day
    // pack test does.
    int handled = 0;
};

// One table row per request, with GET_ITEMS listed twice because it must be reachable from both
// the MAIN and the MN_ITEM dispatcher. An empty reply is enough here, since only the outgoing side
// is checked.
TEST_F(ItemCommandsTest, EachRequestSendsItsActionWithItsParametersInOrder) {
    struct Case {
        const ServiceList::Record& record;
        const char* action;
        // The channel of the service record, on which requests share a connection slot; it is not
        // the dispatcher channel in the next field. For example, the item list is sent on "item1"
        // whether its event comes through MAIN or MN_ITEM.
        const char* channel;
        const char16_t* on;
        // A factory rather than a ready event, so each event is created only when its own row
        // runs.
        std::function<rt::Ref<MvcEvent>()> event;
        // Compared as text, so the order of the keys is part of the check. The strengthen row
        // shows why it is spelled out: the event takes "e1", true, false, 3, while the request
        // carries certain false, then auto_cd and auto_token both true, then level 3.
        const char* parameters;
    } cases[] = {
        {ServiceList::GET_ITEMS, "items/getitems", "item1", Constants::MAIN, [] { return rt::make<ev::GetItemListEvent>(); }, "{}"},
        {ServiceList::GET_ITEMS, "items/getitems", "item1", Constants::MN_ITEM, [] { return rt::make<ev::GetItemListEvent>(); }, "{}"},
        {ServiceList::OPEN_CHEST, "items/chest", "item2", Constants::MN_ITEM,
         [] { return rt::make<ev::OpenChestItemEvent>(u"c1", false, true); },
         R"({"role_item_id":"c1","ignore_acquire_warn":false,"take_all":true})"},
        {ServiceList::SELL_EQUIP, "items/sell_equip", "item5", Constants::MN_ITEM,
         [] { return rt::make<ev::SellItemEvent>(u"e1"); }, R"({"role_item_id":"e1"})"},
        {ServiceList::ITEM_INTEGRATE, "items/integrate", "item9", Constants::MN_ITEM,
         [] { return rt::make<ev::ItemIntegrateEvent>(u"f1", true); }, R"({"role_item_id":"f1","is_use_gold":true})"},
        {ServiceList::STRENGTHEN_CONFIM, "items/strengthen_confim", "item3", Constants::MN_ITEM,
         [] { return rt::make<forge::StrengthenConfirmEvent>(u"e1", true, false, 3); },
         R"({"role_item_id":"e1","certain":false,"auto_cd":true,"auto_token":true,"level":3})"},
        {ServiceList::DEGRADE_EQUIP, "items/degrade", "item6", Constants::MN_ITEM,
         [] { return rt::make<forge::DegradeEquipEvent>(u"e2"); }, R"({"role_item_id":"e2"})"},
        {ServiceList::GET_EQUIP, "items/getequips", "item4", Constants::MN_ITEM,
         [] { return rt::make<forge::GetEquipListEvent>(true); }, R"({"is_inherit_view":true})"},
        {ServiceList::ITEMS_INHERIT_PREVIEW, "items/inherit_preview", "item19", Constants::MN_ITEM,
         [] { return rt::make<ev::ItemsGetInheritPreviewEvent>(u"p", u"c"); },
         R"({"parent_role_item":"p","child_role_item":"c"})"},
        {ServiceList::ITEMS_INHERIT, "items/inherit", "item20", Constants::MN_ITEM,
         [] { return rt::make<ev::ItemsInheritEvent>(u"p", u"c", true); },
         R"({"parent_role_item":"p","child_role_item":"c","is_use_gold":true})"},
        {ServiceList::ITEMS_GET_INFO, "items/get_info", "item16", Constants::MAIN,
         [] { return rt::make<ev::GetEquipItemInfoEvent>(u"q1"); }, R"({"role_item_id":"q1"})"},
        {ServiceList::ITEMS_PURCHASE_DESIGN_WEIGHT, "items/purchase_design_weight", "item17", Constants::MN_SHIPYARD,
         [] { return rt::make<ev::ItemsPurchaseDesignWeightEvent>(u"d1"); }, R"({"role_item_id":"d1"})"},
        {ServiceList::ITEMS_PURCHASE_STUFF, "items/purchase_stuff", "item18", Constants::MN_SHIPYARD,
         [] { return rt::make<ev::ItemsPurchaseStuffEvent>(u"11"); }, R"({"item_id":"11"})"},
        {ServiceList::GET_GIFT_LIST, "items/getpacks", "item7", Constants::MN_ASSISTENT,
         [] { return rt::make<gift::GetGiftListEvent>(); }, "{}"},
        {ServiceList::ITEMS_GET_DAYS_PACKS, "items/get_days_packs", "item21", Constants::MAIN,
         [] { return rt::make<gift::ItemsGetDaysPacksEvent>(); }, "{}"},
        {ServiceList::ITEMS_TAKE_DAYS_PACKS, "items/take_days_pack", "item21", Constants::MAIN,
         [] { return rt::make<gift::ItemsTakeDaysPacksEvent>(u"p3"); }, R"({"pack_id":"p3"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The service record is checked on its own first, so a wrong constant is told apart from a
        // controller that sends the wrong request.
        EXPECT_EQ(c.record.actionText().toUtf8(), c.action);
        EXPECT_EQ(c.record.channelText().toUtf8(), c.channel);
        exchange(c.action, GameReply(), c.event(), c.on);
        // The last request is the one just sent, because exchange() has waited for its reply
        // before returning.
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
    }
}

TEST_F(ItemCommandsTest, TheInventoryReplyIsKeptAndItsChestsShown) {
    // The fragments array is empty on purpose: its key must still be found in the kept inventory
    // afterwards, which shows that the reply is kept as it came.
    exchange("items/getitems",
             GameReply().result().raw("integrate_vip", "2").raw("chests", R"([{"item_id":1,"role_item_id":"c1"}])")
                 .raw("fragments", "[]"),
             rt::make<ev::GetItemListEvent>(), Constants::MAIN);
    EXPECT_EQ(ItemModelLocator::getInstance()->integrate_vip, 2);
    ASSERT_TRUE(ItemsTab::itemData);
    EXPECT_TRUE(ItemsTab::itemData->hasOwn(u"fragments"));
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"c1"}));
    // Without chests the reply is still kept; the shown list stays.
    exchange("items/integrate", GameReply().result().raw("fragments", R"([{"item_id":3,"amount":1}])"),
             rt::make<ev::ItemIntegrateEvent>(u"f1"));
    // The second reply replaces the kept inventory as a whole and is not merged into it: the
    // chests of the first reply are gone from itemData, while the shown list still holds c1.
    EXPECT_FALSE(ItemsTab::itemData->hasOwn(u"chests"));
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"c1"}));
    // A failure keeps everything.
    auto kept = ItemsTab::itemData;
    // The failed reply carries an empty chests list as well, so a handler that read the data in
    // spite of the error would have something to store.
    exchange("items/getitems", GameReply().error("ERROR_X", "TIP", "no").raw("chests", "[]"),
             rt::make<ev::GetItemListEvent>(), Constants::MAIN);
    // Compares the object itself, not its content: an equal copy would fail here.
    EXPECT_EQ(ItemsTab::itemData, kept);
}

TEST_F(ItemCommandsTest, AnOpenedChestMovesTheSelectionAndAMailIsFetched) {
    // The rows depend on their order. The last one has no chests in its reply, so its expected
    // list c1, c2 and its selection c2 are what the row before it left behind.
    struct Case {
        const char* name;
        GameReply reply;
        std::vector<std::string> shown;
        // The selection follows the role_item_id of the reply, not that of the request, which is
        // c2 in each row. When the reply names c9 and the list holds only c1 and c2, the first
        // entry, c1, is selected.
        std::string selected;
        // How many report requests the reply sets off: a mail_id of 0 counts as no mail and gives
        // none, 42 gives one, and so does a missing mail_id give none.
        int reports;
    } cases[] = {
        {"empty list: no selection", GameReply().result().raw("role_item_id", R"("c2")").raw("chests", "[]"), {}, "none", 0},
        {"opened chest gone: the first",
         GameReply().result().raw("role_item_id", R"("c9")").raw("chests", R"([{"item_id":1,"role_item_id":"c1"},{"item_id":1,"role_item_id":"c2"}])"),
         {"c1", "c2"}, "c1", 0},
        {"still there: it",
         GameReply().result().raw("role_item_id", R"("c2")").raw("chests", R"([{"item_id":1,"role_item_id":"c1"},{"item_id":1,"role_item_id":"c2"}])").raw("mail_id", "0"),
         {"c1", "c2"}, "c2", 0},
        {"a mail without the chest", GameReply().result().raw("mail_id", "42"), {"c1", "c2"}, "c2", 1},
    };
    int reports = 0;
    auto main = MvcEventDispatcher::getInstance(Constants::MAIN);
    // The listener only counts. It captures a local variable by reference, so it must be removed
    // again before the test returns.
    main->addEventListener(game::events::information::report::GetReportInfoEvent::EVENT_ID, this, u"seen", [&](rt::Event&) { ++reports; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports = 0;
        exchange("items/chest", c.reply, rt::make<ev::OpenChestItemEvent>(u"c2"));
        EXPECT_EQ(shownIds(), c.shown);
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(reports, c.reports);
    }
    main->removeEventListener(game::events::information::report::GetReportInfoEvent::EVENT_ID, this, u"seen");
}

TEST_F(ItemCommandsTest, OverTheAcquireLimitTheChestIsOpenedAgainOnlyOnOK) {
    // Three replies are queued for the same action and used up in turn: the first opening, the
    // second opening, and the repeat that follows OK.
    replyTo("items/chest", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Bag full."));
    replyTo("items/chest", GameReply().error("ERROR_ACQUIRE_EXCEED", "TIP", "Bag full."));
    replyTo("items/chest", GameReply().result().raw("role_item_id", R"("c7")"));
    // Counts are taken relative to this point, so requests sent earlier do not matter.
    const std::size_t before = server.requestCount();
    MvcEventDispatcher::dispatchEvent(Constants::MN_ITEM, rt::make<ev::OpenChestItemEvent>(u"c7", false, true));
    ASSERT_TRUE(waitForCalls("alert.show"));
    // A search from the end limited to position 0 is a prefix test: the alert must begin with the
    // server's message joined to language entry 190546, followed by the OK and Cancel buttons.
    // Whatever comes after that is not compared.
    EXPECT_EQ(callsNamed("alert.show")[0].rfind("alert.show:Bag full." + language["190546"] + "|OK,Cancel|true", 0), 0u)
        << callsNamed("alert.show")[0];
    pressAlertButton("Cancel");
    // Time is allowed to pass before counting, so that a request wrongly sent after Cancel would
    // have shown up. Only the first opening may be there.
    settle();
    advance(300);
    EXPECT_EQ(server.requestCount(), before + 1);
    MvcEventDispatcher::dispatchEvent(Constants::MN_ITEM, rt::make<ev::OpenChestItemEvent>(u"c7", false, true));
    ASSERT_TRUE(waitForCalls("alert.show", 2));
    pressAlertButton("OK");
    // Three requests in all since the start: the cancelled opening, the second opening and its
    // repeat after OK.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == before + 3; }));
    settle();
    // The repeat keeps the chest and take_all of the original event and changes only
    // ignore_acquire_warn, from false to true; without that the server would ask the same question
    // again.
    EXPECT_EQ(sentParameters(), R"({"role_item_id":"c7","ignore_acquire_warn":true,"take_all":true})");
}

TEST_F(ItemCommandsTest, ASaleLeavesTheMainMapAndTheKeptEquipmentList) {
    // This setup fills the main model directly, without a request, so the map holds exactly e1 and
    // e2 before the first sale.
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    main->equipments(main->getEquipmentsHashMap(testsupport::json(
        R"([{"item_id":1,"role_item_id":"e1"},{"item_id":1,"role_item_id":"e2"}])")));
    auto before = main->equipments();
    // Without a kept list: only the main model and the flag.
    exchange("items/sell_equip", GameReply().result().raw("role_item_id", R"("e1")"), rt::make<ev::SellItemEvent>(u"e1"));
    EXPECT_NE(main->equipments(), before) << "a clone, so its bindings hear of it";
    // Two pieces were owned and e1 was sold, so one is left.
    EXPECT_EQ(main->equipments()->length(), 1);
    EXPECT_TRUE(game::commands::fleet::spirit::SpiritConversionCommand::IS_CONVERSION);
    // With it: the list loses the item and is shown with nothing selected.
    ItemsTab::itemData = testsupport::json(R"({"equipments":[{"item_id":1,"role_item_id":"e2"},
                                                             {"item_id":1,"role_item_id":"e3"}]})")
                             .as<rt::DynObject>();
    cheat()->selectItem(rt::Value(u"something"));
    exchange("items/sell_equip", GameReply().result().raw("role_item_id", R"("e2")"), rt::make<ev::SellItemEvent>(u"e2"));
    EXPECT_EQ(main->equipments()->length(), 0);
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"e3"}));
    EXPECT_EQ(selected(), "none");
    // The kept inventory itself is shortened, not just the list on display, so the sold piece
    // cannot come back when the list is shown again.
    EXPECT_EQ(ItemsTab::itemData->get(u"equipments").as<rt::Array>()->length(), 1u);
}

// A kept equipment list written as an object keyed by index is read in index order, and a sold
// piece stays out of it: the list shown after the next change lacks it too.
TEST_F(ItemCommandsTest, ASaleFromAKeptListWrittenKeyedByIndexStaysSold) {
    // The keys are written as 4, 0, 2, out of order and with gaps. Read by index they give e2, e3,
    // e4, so selling e3 leaves e2 before e4 although e4 is written first.
    ItemsTab::itemData = testsupport::json(R"({"equipments":{"4":{"item_id":1,"role_item_id":"e4"},
                                                             "0":{"item_id":1,"role_item_id":"e2"},
                                                             "2":{"item_id":1,"role_item_id":"e3"}}})")
                             .as<rt::DynObject>();
    exchange("items/sell_equip", GameReply().result().raw("role_item_id", R"("e3")"), rt::make<ev::SellItemEvent>(u"e3"));
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"e2", "e4"}));
    exchange("items/sell_equip", GameReply().result().raw("role_item_id", R"("e2")"), rt::make<ev::SellItemEvent>(u"e2"));
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"e4"}));
}

TEST_F(ItemCommandsTest, TheForgeRepliesReplaceTheOwnedPieceAndKeepTheSuccessFigures) {
    using game::vo::fleet::EquipmentRoleSimpleVO;
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // Looks a piece up by its role_item_id in whatever map the model holds at the time of the
    // call, so it stays usable after a reply has replaced the map. A result of -1 means the piece
    // is not owned.
    auto level = [&](const char16_t* id) -> std::int64_t {
        for (const rt::Value& v : main->equipments()->arr()->items())
            if (auto e = v.as<EquipmentRoleSimpleVO>(); e && e->role_item_id == id) return e->level;
        return -1;
    };
    main->equipments(main->getEquipmentsHashMap(testsupport::json(
        R"([{"item_id":1,"role_item_id":"e1","level":2},{"item_id":1,"role_item_id":"e2","level":5}])")));
    // Cleared first, so that the value "up" can only come from the reply.
    main->equipSuccessTrend(u"");

    // The list: the figures alone.
    exchange("items/getequips", GameReply().result().raw("success_trend", R"("up")").raw("success_rate", "70"),
             rt::make<forge::GetEquipListEvent>(true));
    EXPECT_EQ(main->equipSuccessTrend(), u"up");
    EXPECT_EQ(main->equipSuccessRate(), 70u);

    // A strengthening: the piece replaced in a new map, and the piece in work.
    auto before = main->equipments();
    // This reply brings a success figure, the interval, together with the changed piece, so both
    // parts are handled in the same reply. Only e1 is named; e2 stays at level 5 until the degrade
    // further down.
    exchange("items/strengthen_confim",
             GameReply().result().raw("success_interval", "9").raw("equipment", R"({"item_id":1,"role_item_id":"e1","level":3})"),
             rt::make<forge::StrengthenConfirmEvent>(u"e1"));
    EXPECT_NE(main->equipments(), before);
    EXPECT_EQ(level(u"e1"), 3);
    EXPECT_EQ(main->equipSuccessInterval(), 9u);
    ASSERT_TRUE(main->selectedEquipments());
    EXPECT_EQ(main->selectedEquipments()->role_item_id, u"e1");

    // A degrade without a kept inventory: the main model only.
    cheat()->selectItem(rt::null);
    // In the main model e2 goes from level 5 to 4. With no kept inventory there is nothing to
    // show, so the selection cleared above must stay empty.
    exchange("items/degrade", GameReply().result().raw("equipment", R"({"item_id":1,"role_item_id":"e2","level":4})"),
             rt::make<forge::DegradeEquipEvent>(u"e2"));
    EXPECT_EQ(level(u"e2"), 4);
    EXPECT_EQ(selected(), "none");
    // With it: its entry takes the new level in place, the list is shown with the piece picked.
    ItemsTab::itemData = testsupport::json(R"({"equipments":[{"item_id":1,"role_item_id":"e1","level":3,"fitted":"x"},
                                                             {"item_id":1,"role_item_id":"e2","level":4}]})")
                             .as<rt::DynObject>();
    exchange("items/degrade", GameReply().result().raw("equipment", R"({"item_id":1,"role_item_id":"e1","level":2})"),
             rt::make<forge::DegradeEquipEvent>(u"e1"));
    // Reads the raw row of the kept inventory, not the item objects built for display, because the
    // new level has to be written there.
    auto row = ItemsTab::itemData->get(u"equipments").as<rt::Array>()->get(0).as<rt::DynObject>();
    EXPECT_EQ(rt::toNumber(row->get(u"level")), 2);
    EXPECT_EQ(rt::toString(row->get(u"fitted")), u"x") << "its other keys stay";
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(selected(), "e1");
    // A reply without the piece changes nothing.
    before = main->equipments();
    exchange("items/degrade", GameReply().result(), rt::make<forge::DegradeEquipEvent>(u"e1"));
    EXPECT_EQ(main->equipments(), before);
}

TEST_F(ItemCommandsTest, ThePreviewKeepsThePreviewedPieceAndOneCoinOption) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    main->coinsInheritEquipment = nullptr;
    // The reply holds nothing but the piece, with no list of coin options. The single option
    // checked below, with id 1 and 0 coins, is therefore made by the client.
    exchange("items/inherit_preview", GameReply().result().raw("equipment", R"({"item_id":1,"role_item_id":"c","level":7})"),
             rt::make<ev::ItemsGetInheritPreviewEvent>(u"p", u"c"));
    ASSERT_TRUE(main->coinsInheritEquipment);
    EXPECT_EQ(main->coinsInheritEquipment->level, 7u);
    ASSERT_TRUE(main->equipInheritList());
    ASSERT_EQ(main->equipInheritList()->length(), 1);
    auto option = main->equipInheritList()->getValueByIndex(0).as<game::vo::fleet::EnhanceSimpleVO>();
    ASSERT_TRUE(option);
    EXPECT_EQ(option->enhance_id, 1u);
    EXPECT_EQ(option->coins, 0u);
    // A failure keeps both.
    auto kept = main->equipInheritList();
    exchange("items/inherit_preview", GameReply().error("ERROR_X", "TIP", "no"), rt::make<ev::ItemsGetInheritPreviewEvent>(u"p", u"c"));
    EXPECT_EQ(main->equipInheritList(), kept);
    // An inheritance before the item window exists is harmless.
    exchange("items/inherit", GameReply().result(), rt::make<ev::ItemsInheritEvent>(u"p", u"c"));
}

TEST_F(ItemCommandsTest, OnlyAFailedEnhancementFetchesTheCoolDownsAgain) {
    // The third row's error type is the beginning of the one that does reload, so it shows that
    // the whole type is compared and not just its start.
    struct Case {
        const char* action;
        const char* type;
        std::function<rt::Ref<MvcEvent>()> event;
        int reloads;
    } cases[] = {
        {"items/strengthen_confim", "ERROR_EQUITMENT_ENHANCE_FAILED", [] { return rt::make<forge::StrengthenConfirmEvent>(u"e1"); }, 1},
        {"items/degrade", "ERROR_EQUITMENT_ENHANCE_FAILED", [] { return rt::make<forge::DegradeEquipEvent>(u"e1"); }, 1},
        {"items/strengthen_confim", "ERROR_EQUITMENT_ENHANCE", [] { return rt::make<forge::StrengthenConfirmEvent>(u"e1"); }, 0},
        {"items/degrade", "ERROR_COINS", [] { return rt::make<forge::DegradeEquipEvent>(u"e1"); }, 0},
    };
    int reloads = 0;
    auto main = MvcEventDispatcher::getInstance(Constants::MAIN);
    // The listener is registered with priority 10 and stops the event, so listeners of lower
    // priority do not see it and no further request comes from them. Such a request would add a
    // reply that exchange() does not expect and would upset the count for the next rows.
    main->addEventListener(game::events::role::GetCDListEvent::EVENT_ID, this, u"seen", [&](rt::Event& e) {
        ++reloads;
        e.stopImmediatePropagation();
    }, false, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.type);
        // The counter is reset per row, because the listener stays registered across the whole
        // table.
        reloads = 0;
        exchange(c.action, GameReply().error(c.type, "TIP", "failed"), c.event());
        EXPECT_EQ(reloads, c.reloads);
    }
    main->removeEventListener(game::events::role::GetCDListEvent::EVENT_ID, this, u"seen");
}

TEST_F(ItemCommandsTest, AnInfoReplyOfNeitherKindChangesNothing) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    main->selectedEquipments(nullptr);
    // Item 123456 is in none of the static lists, so the reply can be taken neither as an
    // equipment nor as a blessing.
    exchange("items/get_info", GameReply().result().raw("equipment", R"({"item_id":123456,"role_item_id":"q"})"),
             rt::make<ev::GetEquipItemInfoEvent>(u"q"), Constants::MAIN);
    EXPECT_FALSE(main->selectedEquipments());
    EXPECT_FALSE(main->selectBless());
}

// The info reply's item is an equipment or a blessing by its kind, read as that record: junk, or an equipment without
// its role_item_id or item_id, is refused with one failure logged and the selected item and the chat's
// item stay; a good one of either kind is selected as before, one without its role_item_id too.
// Item 1 is the fixture's equipment, item 2 its blessing.
TEST_F(ItemCommandsTest, AnInfoReplysItemThatIsNoneKeepsTheSelectedItem) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // Fetches the chat's item anew on each call, so that it can be compared before and after a
    // reply.
    const auto chat = [] { return game::module::gameUI::chatnew::ChatNew::getInstance()->chatItemData(); };
    struct Place {
        const char* name;
        std::string good, unnamed, fieldAsObject;
        // Gives "-" only when nothing is selected. An item accepted without its role_item_id is
        // still told apart from no selection, as its id is then not "-".
        std::function<std::string()> selected;
    };
    const std::vector<Place> places = {
        {"an equipment", R"({"role_item_id":"q1","item_id":1,"level":2})", R"({"role_item_id":"","level":2})",
         R"({"role_item_id":"q1","item_id":1,"level":{}})",
         [&] {
             const auto selected = rt::as<game::vo::fleet::EquipmentRoleSimpleVO>(main->selectedEquipments());
             return selected ? selected->role_item_id.toUtf8() : std::string("-");
         }},
        {"a blessing", R"({"role_item_id":"b1","item_id":2,"level":4})", "",
         R"({"role_item_id":"b1","item_id":2,"level":{}})",
         [&] {
             const auto selected = rt::as<game::vo::church::BlessVO>(main->selectBless());
             return selected ? selected->role_item_id.toUtf8() : std::string("-");
         }},
    };
    for (const Place& place : places) {
        // The refused forms come from the shared helper, built from this place's own samples; the
        // accepted ones are added here, with names that begin with "good".
        auto forms = refusedrecords::objectForms(place.unnamed, place.fieldAsObject);
        forms.push_back({"good", place.good});
        // Either kind without its owned-item id: an equipment named by its item id, a blessing of its fields.
        forms.push_back({"good without its id", place.unnamed.empty() ? R"({"item_id":2,"level":4})" : R"({"item_id":1,"level":2})"});
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(place.name) + ": " + form.name);
            // Both selections are cleared before each form, so an item left by the previous form
            // cannot pass for one selected by this reply.
            main->selectedEquipments(nullptr);
            main->selectBless(nullptr);
            // A new object is placed in the chat for each form and compared by identity: an
            // accepted item must replace it and a refused one must leave it there.
            const rt::Value heldChat(rt::make<game::vo::church::BlessVO>());
            game::module::gameUI::chatnew::ChatNew::getInstance()->setChatItemData(heldChat);
            // Remembers where the log ends, so that only failures logged for this form are
            // counted.
            const std::size_t from = logLines().size();
            exchange("items/get_info", GameReply().result().raw("equipment", form.json), rt::make<ev::GetEquipItemInfoEvent>(u"q"),
                     Constants::MAIN);
            const auto failures = refusedrecords::failuresSince(logLines(), from);
            // The name decides what is expected: a form whose name starts with "good" must be
            // accepted without a logged failure, any other must be refused. A form added later has
            // to follow this naming.
            if (form.name.starts_with("good")) {
                EXPECT_NE(place.selected(), "-");
                EXPECT_NE(chat().asObject(), heldChat.asObject());
                EXPECT_TRUE(failures.empty());
            } else {
                EXPECT_EQ(place.selected(), "-");
                EXPECT_EQ(chat().asObject(), heldChat.asObject());
                // This one has to be an ASSERT, as the next line reads the first failure and there
                // must be one. The log entry must name the refused field, "equipment", in quotes.
                ASSERT_EQ(failures.size(), 1u);
                EXPECT_NE(failures[0].find("\"equipment\""), std::string::npos) << failures[0];
            }
        }
    }
}

TEST_F(ItemCommandsTest, DayPacksRedrawThePanelAndATakeClosesAPendingList) {
    // The panel is made with the window skins (the requests keep the fixture's configuration).
    assets::SymbolRegistry::install();
    auto skins = rt::make<testsupport::FixtureConfig>();
    testsupport::defineWindowSkins(*skins);
    // A copy, not a reference: config() is assigned through on the next line, and a reference
    // would then hold the skins instead of the configuration to restore.
    const auto keptConfig = game::common::CommonNew::config();
    game::common::CommonNew::config() = skins;
    // The skins are in place only around this call, and the old configuration is put back before
    // any request is sent.
    auto panel = game::module::gameUI::worldActivity::activity::GiftPanel::getInstance();
    game::common::CommonNew::config() = keptConfig;
    const auto& gifts = ItemModelLocator::getInstance()->giftListVO;
    exchange("items/get_days_packs", GameReply().result().raw("days_packs", R"([{"pack_id":"p1"},{"pack_id":"p2"}])"),
             rt::make<gift::ItemsGetDaysPacksEvent>(), Constants::MAIN);
    EXPECT_EQ(panel->redraws(), 1);
    EXPECT_EQ(gifts->giftDayHashMap()->length(), 2);
    // The map is held for identity checks, which show that neither an empty reply nor a failed one
    // puts a new map in its place.
    auto kept = gifts->giftDayHashMap();
    exchange("items/take_days_pack", GameReply(), rt::make<gift::ItemsTakeDaysPacksEvent>(u"p1"), Constants::MAIN);
    EXPECT_EQ(panel->redraws(), 1) << "no days_packs: nothing";
    EXPECT_EQ(gifts->giftDayHashMap(), kept);
    // Failed requests change neither the days nor the panel.
    exchange("items/get_days_packs", GameReply().error("ERROR_X", "TIP", "failed"), rt::make<gift::ItemsGetDaysPacksEvent>(),
             Constants::MAIN);
    exchange("items/take_days_pack", GameReply().error("ERROR_X", "TIP", "failed"),
             rt::make<gift::ItemsTakeDaysPacksEvent>(u"p1"), Constants::MAIN);
    EXPECT_EQ(panel->redraws(), 1) << "a failed list or take";
    EXPECT_EQ(gifts->giftDayHashMap(), kept);

    // The list and the take share "item21": the take sent at once closes the list's request.
    replyTo("items/get_days_packs", GameReply().result().raw("days_packs", R"([{"pack_id":"list"}])"));
    replyTo("items/take_days_pack", GameReply().result().raw("days_packs", R"([{"pack_id":"taken","is_taken":true}])"));
    // The two events are dispatched one after the other with no waiting between them, so the
    // list's request is still open when the take goes out on the same service channel.
    MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<gift::ItemsGetDaysPacksEvent>());
    MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<gift::ItemsTakeDaysPacksEvent>(u"taken"));
    // The counter rises by one although two events were dispatched, because just one reply is
    // expected.
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    settle();
    // Reaching the count is not enough to show that no second reply follows, so more time passes
    // before the total is compared exactly.
    advance(300);
    EXPECT_EQ(callsNamed("reply").size(), static_cast<std::size_t>(handled)) << "the list's reply is never handled";
    // One redraw from the first list and one from the take; a list reply handled as well would
    // have made it three.
    EXPECT_EQ(panel->redraws(), 2);
    // The day packs are replaced, not merged: p1 and p2 from the first list are gone and only the
    // pack of the take's reply is left.
    ASSERT_EQ(gifts->giftDayHashMap()->length(), 1);
    EXPECT_EQ(rt::toString(gifts->giftDayHashMap()->getValueByIndex(0).as<game::vo::item::GiftDaySimpleVO>()->hashMapKey()),
              u"taken");
}

}  // namespace
