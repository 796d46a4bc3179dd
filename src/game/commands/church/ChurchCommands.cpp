#include "game/commands/church/ChurchCommands.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/ChurchModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/church/BlessState.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/church/ChurchVO.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::church {

namespace {

using vo::church::BlessManageVO;
using Flag = BlessManageVO::Flag;

const rt::Ref<BlessManageVO>& bless() { return model::ChurchModelLocator::getInstance()->bless; }

bool has(const rt::Ref<rt::DynObject>& data, const char16_t* key) { return data && data->hasOwn(key); }

// A new map of one value object per element of the list `value`, in order; an element that
// gives none is left out. Null when `value` is no list (the caller then skips the key).
template <class VO>
rt::Ref<utils::HashMap> listOf(const rt::Value& value) {
    auto list = value.as<rt::Array>();
    if (!list) return nullptr;
    auto map = rt::make<utils::HashMap>();
    for (const rt::Value& row : list->items())
        if (auto vo = VO::getInstanceByObject(row)) map->add(rt::Value(vo));
    return map;
}

// Rebuilds priests (no flag) and blesses (then blessesFlag) from a get or donate reply.
void storePriestsAndBlesses(const rt::Ref<rt::DynObject>& data) {
    const auto& b = bless();
    if (has(data, u"priests"))
        if (auto priests = listOf<vo::church::PriestsVO>(data->get(u"priests"))) b->priests = priests;
    if (has(data, u"blessings"))
        if (auto blesses = listOf<vo::church::BlessItemVO>(data->get(u"blessings"))) {
            b->blesses = blesses;
            b->bump(Flag::blesses);
        }
}

// Rebuilds blessesPick from a pick-up reply, then blessesPickFlag.
void storePick(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"blessings")) return;
    auto pick = listOf<vo::church::BlessItemVO>(data->get(u"blessings"));
    if (!pick) return;
    bless()->blessesPick = pick;
    bless()->bump(Flag::blessesPick);
}

// Rebuilds blesses from a sale reply, then blessesFlag.
void storeBlesses(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"blessings")) return;
    auto blesses = listOf<vo::church::BlessItemVO>(data->get(u"blessings"));
    if (!blesses) return;
    bless()->blesses = blesses;
    bless()->bump(Flag::blesses);
}

// The warehouse page fields of a warehouse or page-purchase reply.
void storePages(const rt::Ref<rt::DynObject>& data) {
    const auto& b = bless();
    if (data->hasOwn(u"max_blessing_pages")) b->blessWearHousePages(data->getUint(u"max_blessing_pages"));
    if (data->hasOwn(u"page_golds")) b->buyBlessWearHousePageGold = data->getUint(u"page_golds");
    if (data->hasOwn(u"is_allow_golds")) b->isAllowBuyWearHouse(data->getBoolean(u"is_allow_golds"));
}

// Rebuilds and pads the warehouse, then itemBlessesFlag.
void storeWarehouse(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"blessings") || !data->get(u"blessings").is<rt::Array>()) return;
    bless()->fillWarehouse(data->get(u"blessings"));
    bless()->bump(Flag::itemBlesses);
}

}  // namespace

void replaceShip(const rt::Value& shipObj) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    auto ship = vo::shipyard::ShipSimpleVO::getInstanceByObject(shipObj);
    if (!ship) return;
    auto ships = main->ships();
    if (!ships) ships = rt::make<utils::HashMap>();
    const int i = ships->getIndexByHashData(rt::Value(ship));
    if (i >= 0) ships->setValueByIndex(i, rt::Value(ship));
    main->ships(rt::as<utils::HashMap>(ships->clone()));
    main->selectShip(ship);
}

#define GAME_NO_PARAMS(NAME) \
    rt::Ref<rt::DynObject> NAME::params() { return nullptr; }
GAME_NO_PARAMS(PickUpAllBlessCommand)
GAME_NO_PARAMS(SellAllBlessCommand)
GAME_NO_PARAMS(ItemBlessCommand)
GAME_NO_PARAMS(OneKeyComposeBlessCommand)
GAME_NO_PARAMS(BuyBlessWearHouseCommand)
GAME_NO_PARAMS(IntegrateAllPreviewCommand)
#undef GAME_NO_PARAMS

void GetBlessUiCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    storePriestsAndBlesses(data);
    if (data->hasOwn(u"is_allow_onekey_donate")) bless()->isShowOneKeyBlessBtn(data->getBoolean(u"is_allow_onekey_donate"));
}

void DonateBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    storePriestsAndBlesses(data);
}

void PickUpBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storePick(data);
}

void PickUpAllBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storePick(data);
}

void SellBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeBlesses(data);
}

void SellAllBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeBlesses(data);
}

void ItemBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !has(data, u"blessings") || !data->get(u"blessings").is<rt::Array>()) return;
    storePages(data);  // the fill below pads to the new page count
    storeWarehouse(data);
}

void ComposeBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeWarehouse(data);
}

void OneKeyComposeBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeWarehouse(data);
}

void FragmentComposeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeWarehouse(data);
}

void BuyBlessWearHouseCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) storePages(data);
}

void IntegratePreviewCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& b = bless();
    if (data->hasOwn(u"eat_blessing")) {
        if (auto eaten = vo::church::BlessVO::getInstanceByObject(data->get(u"eat_blessing"))) b->integratePreview2 = eaten;
    } else {
        b->integratePreview2 = nullptr;
    }
    if (data->hasOwn(u"blessing")) {
        auto merged = vo::church::BlessVO::getInstanceByObject(data->get(u"blessing"));
        if (!merged) return;
        b->integratePreview = merged;
    } else {
        b->integratePreview = nullptr;
    }
    b->bump(Flag::integratePreview);
}

void IntegrateAllPreviewCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& b = bless();
    if (data->hasOwn(u"blessing")) {
        auto merged = vo::church::BlessVO::getInstanceByObject(data->get(u"blessing"));
        if (!merged) return;
        b->integrateAllPreview = merged;
    } else {
        b->integrateAllPreview = nullptr;
    }
    b->bump(Flag::integrateAllPreview);
}

void PutOnBlessCommand::execute(mvc::control::MvcEvent& event) {
    if (auto* e = dynamic_cast<ev::PutOnBlessEvent*>(&event)) role_item_id = e->role_item_id;
    RequestCommand::execute(event);
}

void PutOnBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) {
        module::church::blessPutOnRefused();
        return;
    }
    // A ship that is no ship record is refused (logged): the ships stay.
    common::readReply(u"PutOnBlessCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP), replaceShip);
    if (!role_item_id.isEmpty()) module::church::blessPutOn(role_item_id);
}

void TakeOffBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) {
        // The slot tab shows the blessing it hid for the drag again (no put-on is pending).
        module::church::blessPutOnRefused();
        return;
    }
    common::readReply(u"TakeOffBlessCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP), replaceShip);
    module::church::blessTakenOff();
}

void PurchaseBlessingLatticeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    common::readReply(u"PurchaseBlessingLatticeCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP),
                      [](const rt::Value& ship) {
                          const auto& main = model::MainModelLocator::getInstance()->main;
                          model::MainModelLocator::getInstance()->updataShip(ship);
                          if (auto ships = main->ships()) main->ships(rt::as<utils::HashMap>(ships->clone()));
                      });
}

void ItemBlessChangeLockCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    const auto& b = bless();
    if (has(data, u"blessing")) {
        auto changed = vo::church::BlessVO::getInstanceByObject(data->get(u"blessing"));
        if (changed && b->itemBlesses && !changed->role_item_id.isEmpty()) {
            // Every entry in order (two may share an id; the key index holds only one).
            for (const rt::Value& v : b->itemBlesses->arr()->items())
                if (auto entry = v.as<vo::church::BlessVO>(); entry && entry->role_item_id == changed->role_item_id)
                    entry->lock = changed->lock;
        }
    }
    b->bump(Flag::itemBlesses);
}

void GetReliefDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    model::MainModelLocator::getInstance()->main->churchVO(vo::church::ChurchVO::getInstanceByObject(rt::Value(data)));
}

void ReliefCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::church
