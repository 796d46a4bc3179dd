// The twenty church request events, each sent by a bare command of its server record on the
// church channel: the event type, the action, the channel and the exact parameters (the merge
// events send their two ids crossed, the fragment event its kind as "item_id", the one-key
// donation its flag as "is_auto_sell").
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/events/church/BuyBlessWearHouseEvent.h"
#include "game/events/church/ComposeBlessEvent.h"
#include "game/events/church/DonateBlessEvent.h"
#include "game/events/church/FragmentComposeEvent.h"
#include "game/events/church/GetBlessUiEvent.h"
#include "game/events/church/GetReliefDataEvent.h"
#include "game/events/church/IntegrateAllPreviewEvent.h"
#include "game/events/church/IntegratePreviewEvent.h"
#include "game/events/church/ItemBlessChangeLockEvent.h"
#include "game/events/church/ItemBlessEvent.h"
#include "game/events/church/OneKeyComposeBlessEvent.h"
#include "game/events/church/OneKeyDonateBlessEvent.h"
#include "game/events/church/PickUpAllBlessEvent.h"
#include "game/events/church/PickUpBlessEvent.h"
#include "game/events/church/PurchaseBlessingLatticeEvent.h"
#include "game/events/church/PutOnBlessEvent.h"
#include "game/events/church/ReliefEvent.h"
#include "game/events/church/SellAllBlessEvent.h"
#include "game/events/church/SellBlessEvent.h"
#include "game/events/church/TakeOffBlessEvent.h"
#include "game/mvc/commands/RequestCommand.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Constants;
using game::common::ServiceList;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;
namespace ev = game::events::church;

// Sends its record's request with the event's parameters and does nothing with the reply.
template <class E, const ServiceList::Record& R>
class SendOnly : public game::mvc::commands::RequestCommand<E, R> {
protected:
    void result(bool, const rt::Ref<rt::DynObject>&) override {}
};

// Binds each church event to a command that sends one server record, and notes the record's
// channel beside it. The test can then compare the channel without reading it from the request.
class TestChurchController : public game::mvc::control::FrontController {
public:
    TestChurchController() {
        // The test dispatches to this same name, so its events reach the commands added below.
        eventDispatcher = MvcEventDispatcher::getInstance(Constants::MN_CHURCH);
        add<ev::BuyBlessWearHouseEvent, ServiceList::ITEM_BUY_BLESS_WEARHOUSE_PAGE>();
        add<ev::ComposeBlessEvent, ServiceList::ITEM_COMPOSE_BLESS>();
        add<ev::DonateBlessEvent, ServiceList::CHURCH_DONATE_BLESS>();
        add<ev::FragmentComposeEvent, ServiceList::ITEM_INTEGRATE_BLESSING_FRAGMENTS>();
        add<ev::GetBlessUiEvent, ServiceList::CHURCH_GET_BLESS>();
        add<ev::GetReliefDataEvent, ServiceList::GET_RELIEFS>();
        add<ev::IntegrateAllPreviewEvent, ServiceList::ITEM_ONEKEY_COMPOSE_BLESS_PREVIEW>();
        add<ev::IntegratePreviewEvent, ServiceList::ITEM_COMPOSE_BLESS_PREVIEW>();
        add<ev::ItemBlessChangeLockEvent, ServiceList::CHURCH_CHANGE_LOCK>();
        add<ev::ItemBlessEvent, ServiceList::FLEET_BLESS_LIST>();
        add<ev::OneKeyComposeBlessEvent, ServiceList::ITEM_ONEKEY_COMPOSE_BLESS>();
        add<ev::OneKeyDonateBlessEvent, ServiceList::CHURCH_ONEKEY_DONATE_BLESS>();
        add<ev::PickUpAllBlessEvent, ServiceList::CHURCH_PICKUP_ALL_BLESS>();
        add<ev::PickUpBlessEvent, ServiceList::CHURCH_PICKUP_BLESS>();
        add<ev::PurchaseBlessingLatticeEvent, ServiceList::FLEET_PURCHASE_BLESSING_LATTICE>();
        add<ev::PutOnBlessEvent, ServiceList::FLEET_BLESS_PUT_ON>();
        add<ev::ReliefEvent, ServiceList::RELIEFS>();
        add<ev::SellAllBlessEvent, ServiceList::CHURCH_SELE_OUT_BLESS>();
        add<ev::SellBlessEvent, ServiceList::CHURCH_SELE_BLESS>();
        add<ev::TakeOffBlessEvent, ServiceList::FLEET_BLESS_TAKE_OFF>();
    }
    // The channel each event type went out on.
    static std::map<std::string, std::string>& channels() {
        // The table is static because the test keeps no pointer to the installed controller. It is
        // built on first use and outlives the controller, and building another controller just
        // writes the same entries again.
        static std::map<std::string, std::string> m;
        return m;
    }

private:
    template <class E, const ServiceList::Record& R>
    void add() {
        // The event type is the key. The channel is read from the same record R that the command
        // below sends, so the table and the request cannot come from different records.
        channels()[rt::String(E::EVENT_ID).toUtf8()] = rt::String(R.channel).toUtf8();
        // Each pair of event and record makes a command class of its own, so the record is fixed
        // at compile time and the command needs no argument.
        addCommand<SendOnly<E, R>>(E::EVENT_ID);
    }
};

class ChurchEventsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        // Installed after the base fixture and the client wiring are in place, since its commands
        // send through what those two set up.
        game::mvc::control::FrontController::install<TestChurchController>();
    }
    // Running total of the replies awaited, not a count for one case: the first case waits for 1
    // and the twentieth for 20.
    int handled = 0;
};

TEST_F(ChurchEventsTest, EachEventSendsItsActionOnItsChannelWithExactlyItsParameters) {
    // One row for each event. A failure in any field of a row is reported under the row's action.
    struct Case {
        const char* action;
        const char* channel;
        // A maker and not a ready event, so that each event is created in its own round of the
        // loop, after the client is wired.
        std::function<rt::Ref<MvcEvent>()> event;
        const char* type;
        // Compared as text, so the order of the keys counts as well as their values. The keys are
        // written in alphabetical order, whatever the order of the event's arguments.
        const char* params;
    };
    // Two rows show how arguments turn into parameters. ComposeBlessEvent(A, B) is sent with B as
    // role_item_id_1 and A as role_item_id_2. PutOnBlessEvent(s4, r9, 2) is sent as lattice 2,
    // role_item_id r9 and role_ship_id s4. A new event needs a row here, an add call in the
    // controller and a higher count below.
    const std::vector<Case> cases = {
        {"items/purchase_blessings_page", "item13", [] { return rt::make<ev::BuyBlessWearHouseEvent>(); },
         "BuyBlessWearHouseEvent", "{}"},
        {"items/integrateblessing", "item10", [] { return rt::make<ev::ComposeBlessEvent>(u"A", u"B"); },
         "ComposeBlessEvent", R"({"role_item_id_1":"B","role_item_id_2":"A"})"},
        {"church/donate_bless", "church4", [] { return rt::make<ev::DonateBlessEvent>(3u, true); }, "DonateBlessEvent",
         R"({"id":3,"is_use_gold":true})"},
        {"items/integrate_blessing_fragments", "item14", [] { return rt::make<ev::FragmentComposeEvent>(1203u); },
         "FragmentComposeEvent", R"({"item_id":1203})"},
        {"church/get_bless", "church3", [] { return rt::make<ev::GetBlessUiEvent>(); }, "GetBlessUiEvent", "{}"},
        {"church/getreliefs", "church1", [] { return rt::make<ev::GetReliefDataEvent>(); }, "GetReliefDataEvent",
         "{}"},
        {"items/integrate_all_preview", "item12", [] { return rt::make<ev::IntegrateAllPreviewEvent>(); },
         "IntegrateAllPreviewEvent", "{}"},
        {"items/integrate_blessing_preview", "item15", [] { return rt::make<ev::IntegratePreviewEvent>(u"A", u"B"); },
         "IntegratePreviewEvent", R"({"role_item_id_1":"B","role_item_id_2":"A"})"},
        {"items/change_lock", "church10", [] { return rt::make<ev::ItemBlessChangeLockEvent>(u"r9", true); },
         "ItemBlessChangeLockEvent", R"({"lock":true,"role_item_id":"r9"})"},
        {"fleet/blessings", "fleet15", [] { return rt::make<ev::ItemBlessEvent>(); }, "ItemBlessEvent", "{}"},
        {"items/integrate_all_blessings", "item11", [] { return rt::make<ev::OneKeyComposeBlessEvent>(); },
         "OneKeyComposeBlessEvent", "{}"},
        {"church/onekey_donate", "church9", [] { return rt::make<ev::OneKeyDonateBlessEvent>(true); },
         "OneKeyDonateBlessEvent", R"({"is_auto_sell":true})"},
        {"church/pickup_all", "church6", [] { return rt::make<ev::PickUpAllBlessEvent>(); }, "PickUpAllBlessEvent",
         "{}"},
        {"church/pickup", "church5", [] { return rt::make<ev::PickUpBlessEvent>(77u); }, "PickUpBlessEvent",
         R"({"blessing_id":77})"},
        {"fleet/purchase_blessing_lattice", "fleet19",
         [] { return rt::make<ev::PurchaseBlessingLatticeEvent>(u"s4"); }, "PurchaseBlessingLatticeEvent",
         R"({"role_ship_id":"s4"})"},
        {"fleet/put_on_blessing", "fleet16", [] { return rt::make<ev::PutOnBlessEvent>(u"s4", u"r9", 2u); },
         "PutOnBlessEvent", R"({"lattice":2,"role_item_id":"r9","role_ship_id":"s4"})"},
        {"church/relief", "church2", [] { return rt::make<ev::ReliefEvent>(); }, "ReliefEvent", "{}"},
        {"church/sellout", "church8", [] { return rt::make<ev::SellAllBlessEvent>(); }, "SellAllBlessEvent", "{}"},
        {"church/sell", "church7", [] { return rt::make<ev::SellBlessEvent>(78u); }, "SellBlessEvent",
         R"({"blessing_id":78})"},
        {"fleet/take_off_blessing", "fleet17", [] { return rt::make<ev::TakeOffBlessEvent>(u"s4", u"r9"); },
         "TakeOffBlessEvent", R"({"role_item_id":"r9","role_ship_id":"s4"})"},
    };
    // Matches the number of add calls in the controller, so a row cannot be dropped unnoticed. It
    // compares only the counts, so a row entered twice in place of another would still pass here.
    ASSERT_EQ(cases.size(), 20u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The same object is checked for its type and then dispatched, so the channel looked up
        // below belongs to the event that is really sent.
        rt::Ref<MvcEvent> e = c.event();
        EXPECT_EQ(e->type(), rt::String::fromUtf8(c.type));
        // The lookup adds an empty string for a type the controller did not register. That differs
        // from the expected channel, so the case fails here without a crash.
        EXPECT_EQ(TestChurchController::channels()[e->type().toUtf8()], c.channel);
        // The reply is set before the event goes out, so the server has an answer ready when the
        // request arrives.
        replyTo(c.action, GameReply());
        MvcEventDispatcher::dispatchEvent(Constants::MN_CHURCH, e);
        // Has to be an ASSERT: without a reply, back() below could read the request of the case
        // before, or an empty list in the first round.
        ASSERT_TRUE(waitForCalls("reply", ++handled));
        // The records hold the action without a leading slash, while the server sees a path, so
        // "church/relief" is expected as "/church/relief".
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.params);
    }
}

}  // namespace
