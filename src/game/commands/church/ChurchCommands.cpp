#include "game/commands/church/ChurchCommands.h"

#include <functional>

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

// A new map of one value object per row of `rows` (a list its record's shape has read), in order.
template <class VO>
rt::Ref<utils::HashMap> listOf(const rt::Value& rows) {
    auto map = rt::make<utils::HashMap>();
    for (const rt::Value& row : rows.as<rt::Array>()->items()) map->add(rt::Value(VO::getInstanceByObject(row)));
    return map;
}

using common::ReplyShape;

// The reply's drawn blessings as blesses (then blessesFlag), or as blessesPick (then
// blessesPickFlag) for a pick-up: a list with a row that is no drawn blessing is refused
// (logged under owner) and the list held stays.
void storeDrawn(const char16_t* owner, const common::ReplyOf& reply, bool pick) {
    common::readReply(owner, reply, u"blessings", ReplyShape::rowsOf(common::DRAWN_BLESSING), [&](const rt::Value& rows) {
        const auto& b = bless();
        if (pick) {
            b->blessesPick = listOf<vo::church::BlessItemVO>(rows);
            b->bump(Flag::blessesPick);
        } else {
            b->blesses = listOf<vo::church::BlessItemVO>(rows);
            b->bump(Flag::blesses);
        }
    });
}

// Rebuilds priests (no flag) and blesses (then blessesFlag) from a get or donate reply; priests
// with a row that is no priest are refused as the blessings are.
void storePriestsAndBlesses(const char16_t* owner, const common::ReplyOf& reply) {
    common::readReply(owner, reply, u"priests", ReplyShape::rowsOf(common::PRIEST),
                      [&](const rt::Value& rows) { bless()->priests = listOf<vo::church::PriestsVO>(rows); });
    storeDrawn(owner, reply, false);
}

// The reply's blessing under key, read as a blessing of the warehouse (an empty object one of
// its defaults): one that is none (an object of none of its fields, a field of another kind, no
// object) is refused (logged under owner), and answers false with `apply` not called.
bool readBlessing(const char16_t* owner, const common::ReplyOf& reply, const char16_t* key,
                  const std::function<void(const rt::Ref<vo::church::BlessVO>&)>& apply) {
    bool read = false;
    common::readReply(owner, reply, key, ReplyShape::of(common::OWNED_BLESSING), [&](const rt::Value& blessing) {
        apply(vo::church::BlessVO::getInstanceByObject(blessing));
        read = true;
    });
    return read;
}

// The warehouse page fields of a warehouse or page-purchase reply.
void storePages(const rt::Ref<rt::DynObject>& data) {
    const auto& b = bless();
    if (data->hasOwn(u"max_blessing_pages")) b->blessWearHousePages(data->getUint(u"max_blessing_pages"));
    if (data->hasOwn(u"page_golds")) b->buyBlessWearHousePageGold = data->getUint(u"page_golds");
    if (data->hasOwn(u"is_allow_golds")) b->isAllowBuyWearHouse(data->getBoolean(u"is_allow_golds"));
}

// Rebuilds and pads the warehouse, then itemBlessesFlag: blessings with a row that is no blessing
// of the warehouse are refused (logged under owner) and the warehouse held stays.
// `before` runs first when they are taken.
void storeWarehouse(const char16_t* owner, const common::ReplyOf& reply, const std::function<void()>& before = nullptr) {
    common::readReply(owner, reply, u"blessings", common::ReplyShape::rowsOf(common::OWNED_BLESSING), [&](const rt::Value& rows) {
        if (before) before();
        bless()->fillWarehouse(rows);
        bless()->bump(Flag::itemBlesses);
    });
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
    storePriestsAndBlesses(u"GetBlessUiCommand", {RECORD.actionText(), data});
    if (data->hasOwn(u"is_allow_onekey_donate")) bless()->isShowOneKeyBlessBtn(data->getBoolean(u"is_allow_onekey_donate"));
}

void DonateBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    storePriestsAndBlesses(u"DonateBlessCommand", {RECORD.actionText(), data});
}

void PickUpBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeDrawn(u"PickUpBlessCommand", {RECORD.actionText(), data}, true);
}

void PickUpAllBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeDrawn(u"PickUpAllBlessCommand", {RECORD.actionText(), data}, true);
}

void SellBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeDrawn(u"SellBlessCommand", {RECORD.actionText(), data}, false);
}

void SellAllBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeDrawn(u"SellAllBlessCommand", {RECORD.actionText(), data}, false);
}

void ItemBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // The pages only with blessings the warehouse takes (the fill pads to the new page count).
    storeWarehouse(u"ItemBlessCommand", {RECORD.actionText(), data}, [&] { storePages(data); });
}

void ComposeBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeWarehouse(u"ComposeBlessCommand", {RECORD.actionText(), data});
}

void OneKeyComposeBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeWarehouse(u"OneKeyComposeBlessCommand", {RECORD.actionText(), data});
}

void FragmentComposeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeWarehouse(u"FragmentComposeCommand", {RECORD.actionText(), data});
}

void BuyBlessWearHouseCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) storePages(data);
}

void IntegratePreviewCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& b = bless();
    const common::ReplyOf reply{RECORD.actionText(), data};
    // A blessing that is none keeps the preview shown (logged); a missing one clears it.
    if (data->hasOwn(u"eat_blessing"))
        readBlessing(u"IntegratePreviewCommand", reply, u"eat_blessing", [&](const auto& eaten) { b->integratePreview2 = eaten; });
    else
        b->integratePreview2 = nullptr;
    if (data->hasOwn(u"blessing")) {
        if (!readBlessing(u"IntegratePreviewCommand", reply, u"blessing", [&](const auto& merged) { b->integratePreview = merged; }))
            return;
    } else {
        b->integratePreview = nullptr;
    }
    b->bump(Flag::integratePreview);
}

void IntegrateAllPreviewCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& b = bless();
    if (data->hasOwn(u"blessing")) {
        if (!readBlessing(u"IntegrateAllPreviewCommand", {RECORD.actionText(), data}, u"blessing",
                          [&](const auto& merged) { b->integrateAllPreview = merged; }))
            return;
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
    // A blessing that is none (a lock that is an object) changes no lock (logged); one without
    // its id names no blessing of the warehouse and changes none.
    readBlessing(u"ItemBlessChangeLockCommand", {RECORD.actionText(), data}, u"blessing", [&](const auto& changed) {
        if (!b->itemBlesses || changed->role_item_id.isEmpty()) return;
        // Every entry in order (two may share an id; the key index holds only one).
        for (const rt::Value& v : b->itemBlesses->arr()->items())
            if (auto entry = v.as<vo::church::BlessVO>(); entry && entry->role_item_id == changed->role_item_id)
                entry->lock = changed->lock;
    });
    b->bump(Flag::itemBlesses);
}

void GetReliefDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    model::MainModelLocator::getInstance()->main->churchVO(vo::church::ChurchVO::getInstanceByObject(rt::Value(data)));
}

void ReliefCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::church
