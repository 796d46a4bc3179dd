#pragma once
// The church requests, one command per church event (registered by controls::ChurchController on
// Constants::MN_CHURCH). A reply rebuilds one part of ChurchModelLocator::bless, replacing the list
// first and then bumping its flag, so the views bound to the flag read the new list; or it replaces
// a ship of the main model. A failed reply changes nothing (the put-on and the take-off tell the
// slot tab, which shows the blessing it hid for the drag again).
// A reply key that is missing, or a list key that holds no list, is skipped with its flag.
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
#include "game/events/church/PickUpAllBlessEvent.h"
#include "game/events/church/PickUpBlessEvent.h"
#include "game/events/church/PurchaseBlessingLatticeEvent.h"
#include "game/events/church/PutOnBlessEvent.h"
#include "game/events/church/ReliefEvent.h"
#include "game/events/church/SellAllBlessEvent.h"
#include "game/events/church/SellBlessEvent.h"
#include "game/events/church/TakeOffBlessEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::church {

using game::common::ServiceList;
using mvc::commands::RequestCommand;
namespace ev = events::church;

#define GAME_CHURCH_COMMAND(NAME, EVENT, RECORD, PARAMS)                                   \
    class NAME : public RequestCommand<ev::EVENT, ServiceList::RECORD> {                   \
    protected:                                                                             \
        PARAMS                                                                             \
        void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;       \
    };
// The requests sent with no parameter object.
#define GAME_OWN_PARAMS rt::Ref<rt::DynObject> params() override;
#define GAME_EVENT_PARAMS

// "church/get_bless" and "church/donate_bless": priests, the drawn list, the one-key offer.
GAME_CHURCH_COMMAND(GetBlessUiCommand, GetBlessUiEvent, CHURCH_GET_BLESS, GAME_EVENT_PARAMS)
GAME_CHURCH_COMMAND(DonateBlessCommand, DonateBlessEvent, CHURCH_DONATE_BLESS, GAME_EVENT_PARAMS)
// Pick-ups write blessesPick (the blessing tab flies the missing rows, then takes it as blesses).
GAME_CHURCH_COMMAND(PickUpBlessCommand, PickUpBlessEvent, CHURCH_PICKUP_BLESS, GAME_EVENT_PARAMS)
GAME_CHURCH_COMMAND(PickUpAllBlessCommand, PickUpAllBlessEvent, CHURCH_PICKUP_ALL_BLESS, GAME_OWN_PARAMS)
GAME_CHURCH_COMMAND(SellBlessCommand, SellBlessEvent, CHURCH_SELE_BLESS, GAME_EVENT_PARAMS)
GAME_CHURCH_COMMAND(SellAllBlessCommand, SellAllBlessEvent, CHURCH_SELE_OUT_BLESS, GAME_OWN_PARAMS)
// The warehouse, padded to whole pages.
GAME_CHURCH_COMMAND(ItemBlessCommand, ItemBlessEvent, FLEET_BLESS_LIST, GAME_OWN_PARAMS)
GAME_CHURCH_COMMAND(ComposeBlessCommand, ComposeBlessEvent, ITEM_COMPOSE_BLESS, GAME_EVENT_PARAMS)
GAME_CHURCH_COMMAND(OneKeyComposeBlessCommand, OneKeyComposeBlessEvent, ITEM_ONEKEY_COMPOSE_BLESS, GAME_OWN_PARAMS)
GAME_CHURCH_COMMAND(FragmentComposeCommand, FragmentComposeEvent, ITEM_INTEGRATE_BLESSING_FRAGMENTS, GAME_EVENT_PARAMS)
GAME_CHURCH_COMMAND(BuyBlessWearHouseCommand, BuyBlessWearHouseEvent, ITEM_BUY_BLESS_WEARHOUSE_PAGE, GAME_OWN_PARAMS)
// Merge previews.
GAME_CHURCH_COMMAND(IntegratePreviewCommand, IntegratePreviewEvent, ITEM_COMPOSE_BLESS_PREVIEW, GAME_EVENT_PARAMS)
GAME_CHURCH_COMMAND(IntegrateAllPreviewCommand, IntegrateAllPreviewEvent, ITEM_ONEKEY_COMPOSE_BLESS_PREVIEW, GAME_OWN_PARAMS)
// Ship slots.
GAME_CHURCH_COMMAND(TakeOffBlessCommand, TakeOffBlessEvent, FLEET_BLESS_TAKE_OFF, GAME_EVENT_PARAMS)
GAME_CHURCH_COMMAND(PurchaseBlessingLatticeCommand, PurchaseBlessingLatticeEvent, FLEET_PURCHASE_BLESSING_LATTICE, GAME_EVENT_PARAMS)
// The lock of a warehouse blessing, changed in place on every entry of that id.
GAME_CHURCH_COMMAND(ItemBlessChangeLockCommand, ItemBlessChangeLockEvent, CHURCH_CHANGE_LOCK, GAME_EVENT_PARAMS)
// Relief: stored on MainVO::churchVO; the relief itself keeps nothing.
GAME_CHURCH_COMMAND(GetReliefDataCommand, GetReliefDataEvent, GET_RELIEFS, GAME_EVENT_PARAMS)
GAME_CHURCH_COMMAND(ReliefCommand, ReliefEvent, RELIEFS, GAME_EVENT_PARAMS)

#undef GAME_CHURCH_COMMAND
#undef GAME_OWN_PARAMS
#undef GAME_EVENT_PARAMS

// Puts a warehouse blessing on a ship slot; keeps the event's role_item_id for the reply, which
// tells the slot tab (success with that id, or failure).
class PutOnBlessCommand : public RequestCommand<ev::PutOnBlessEvent, ServiceList::FLEET_BLESS_PUT_ON> {
public:
    rt::String role_item_id;
    void execute(mvc::control::MvcEvent& event) override;

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// The ship of a put-on or take-off reply replaces its entry in MainVO::ships (none when it is not
// there), ships becomes a copy so its bindings fire, and the ship becomes selectShip. The results
// read "ship" as a ship record (commands::common::SHIP): one that is none is refused with one
// failure logged, and the ships stay.
void replaceShip(const rt::Value& shipObj);

}  // namespace game::commands::church
