/*
 * Turns the item lists of a reply into maps of value objects and works out which gift is current.
 * Most getters go through itemRows, which makes a new map and lets append check and convert the
 * rows; the combined getters call append several times on one map. The gift methods first sort the
 * raw list, then walk it: getGiftList also records its pick in giftListVO, while
 * initOnlineGiftListHandler passes its pick to the game UI.
 */
#include "game/module/item/ItemsTab.h"
#include "game/model/ItemModelLocator.h"

#include <exception>

#include "game/model/ModelLists.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/utils/Log.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/GiftDaySimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemExpsVo.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/item/ItemPotentialVO.h"
#include "game/vo/item/ItemPropVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"

namespace game::model {

using namespace vo::item;
using vo::fleet::EquipmentRoleSimpleVO;

RT_DEFINE_CLASS(ItemModelLocator, "game.model.ItemModelLocator") {
    using M = ItemModelLocator;
    c.var(u"tab", &M::tab)
        .var(u"integrate_vip", &M::integrate_vip)
        .var(u"cheatItemsList", &M::cheatItemsList)
        .var(u"mapsItems", &M::mapsItems)
        .var(u"fragmentItems", &M::fragmentItems)
        .var(u"propsItemsList", &M::propsItemsList)
        .var(u"equipsItemList", &M::equipsItemList)
        .var(u"stuffsItemList", &M::stuffsItemList)
        .var(u"designsItemList", &M::designsItemList)
        .var(u"giftListVO", &M::giftListVO);
}

// stuffsItemList and designsItemList are registered above but not set in this list, so do not rely
// on this constructor for them.
ItemModelLocator::ItemModelLocator(Token)
    : cheatItemsList(rt::make<ItemListVO>()),
      mapsItems(rt::make<ItemListVO>()),
      fragmentItems(rt::make<ItemListVO>()),
      propsItemsList(rt::make<ItemListVO>()),
      equipsItemList(rt::make<ItemListVO>()),
      giftListVO(rt::make<GiftListVO>()) {
}

namespace {
// Adds a reply's item rows to map in list order, the list as a server writes it ({} for an
// empty one, an object keyed by index). A list that is not one adds nothing (said once a call;
// a missing list is just empty); a row that is not an object or has no item_id is skipped, and
// so is one its value object cannot be built from (logged): a bad row never takes the rest of
// the reply with it.
template <class VO>
void append(utils::HashMap& map, const rt::Value& list) {
    // A null result means the value could not be read as a list, which is different from a list
    // with no rows.
    auto arr = vo::VOUtil::listAsWritten(list);
    if (!arr) {
        if (!list.isNullish()) utils::Log::print(u"ItemModelLocator", u"an item list that is not a list: none shown");
        return;
    }
    for (std::size_t i = 0; i < arr->length(); ++i) {
        const rt::Value& row = arr->get(i);
        const auto object = row.as<rt::DynObject>();
        // The null test must come first, since hasOwn is called through the same reference.
        if (!object || !object->hasOwn(u"item_id")) continue;
        // The try sits inside the loop so that a throw costs one row: if the second of three rows
        // throws, the first and third are still added. Only exceptions derived from std::exception
        // are caught; others leave the function.
        try {
            rt::Value vo(VO::getInstanceByObject(row));
            // A factory that returns null drops the row without a log line.
            if (!vo.isNullish()) map.add(vo);
        } catch (const std::exception& e) {
            utils::Log::print(u"ItemModelLocator", u"an item row skipped", e);
        }
    }
}

// A new map of the reply's item rows (append's rules).
template <class VO>
ItemModelLocator::Map itemRows(const rt::Value& list) {
    // The map is created before the list is looked at, so callers get an empty map, never null,
    // for a bad list.
    auto map = rt::make<utils::HashMap>();
    append<VO>(*map, list);
    return map;
}

// The gifts sorted in place on their next take time (numerically); null for a missing list.
rt::Ref<rt::Array> sortedGifts(const rt::Value& gift) {
    // The sort changes the array inside the reply itself, so whoever else holds it sees the new
    // order. The numeric flag matters: compared as text, 100 would come before 20.
    auto arr = gift.as<rt::Array>();
    if (arr) arr->sortOn(rt::Value(u"next_take_time"), rt::Value(rt::Array::NUMERIC));
    return arr;
}
}  // namespace

ItemModelLocator::Map ItemModelLocator::getMapList(const rt::Value& maps) const {
    return itemRows<ItemMapVO>(maps);
}
ItemModelLocator::Map ItemModelLocator::getItemChestList(const rt::Value& items) const {
    return itemRows<ItemChestVO>(items);
}
ItemModelLocator::Map ItemModelLocator::getPropItemList(const rt::Value& items) const {
    return itemRows<ItemPropVO>(items);
}
ItemModelLocator::Map ItemModelLocator::getFragmentList(const rt::Value& fragments) const {
    return itemRows<ItemFragmentVO>(fragments);
}
ItemModelLocator::Map ItemModelLocator::getEquipList(const rt::Value& equips) const {
    return itemRows<EquipmentRoleSimpleVO>(equips);
}
ItemModelLocator::Map ItemModelLocator::getStuffList(const rt::Value& stuffs) const {
    return itemRows<ItemStuffVO>(stuffs);
}
ItemModelLocator::Map ItemModelLocator::getSpiritList(const rt::Value& array) const {
    return itemRows<ItemSpiritVO>(array);
}
ItemModelLocator::Map ItemModelLocator::getBookList(const rt::Value& array) const {
    return itemRows<ItemBookVO>(array);
}
ItemModelLocator::Map ItemModelLocator::getPotentialList(const rt::Value& array) const {
    return itemRows<ItemPotentialVO>(array);
}
ItemModelLocator::Map ItemModelLocator::getExpsList(const rt::Value& array) const {
    return itemRows<ItemExpsVo>(array);
}
// Uses ModelLists::build instead of itemRows, so append's item_id test and its per-row catch do
// not apply to these rows.
ItemModelLocator::Map ItemModelLocator::getGiftDayList(const rt::Value& gift) const {
    return ModelLists::build<GiftDaySimpleVO>(gift);
}
ItemModelLocator::Map ItemModelLocator::getDesignList(const rt::Value& designs) const {
    return itemRows<ItemDesignVO>(designs);
}

// Fills one map from three lists in the order designs, stuffs, exps. A list that append rejects
// ends only its own call, so the other two still contribute.
ItemModelLocator::Map ItemModelLocator::getDesignAndStuffList(const rt::Value& designs, const rt::Value& stuffs,
                                                              const rt::Value& exps) const {
    auto map = rt::make<utils::HashMap>();
    append<ItemDesignVO>(*map, designs);
    append<ItemStuffVO>(*map, stuffs);
    append<ItemExpsVo>(*map, exps);
    return map;
}

// Ignores its argument and reads the static ItemsTab::itemData, so the result depends on what that
// holds at the time of the call.
ItemModelLocator::Map ItemModelLocator::getOtherList(const rt::Value&) const {
    auto map = rt::make<utils::HashMap>();
    // An unset itemData becomes an explicit null value here.
    rt::Value data = module::item::ItemsTab::itemData ? rt::Value(module::item::ItemsTab::itemData) : rt::Value(rt::null);
    using vo::VOUtil;
    append<ItemMapVO>(*map, VOUtil::member(data, u"maps"));
    append<ItemPropVO>(*map, VOUtil::member(data, u"props"));
    append<ItemSpiritVO>(*map, VOUtil::member(data, u"spirits"));
    append<ItemBookVO>(*map, VOUtil::member(data, u"books"));
    append<ItemPotentialVO>(*map, VOUtil::member(data, u"potentials"));  // nothing for an empty list
    return map;
}

// Adds gifts in sorted order up to and including the first with online_seconds below 1, then
// stops. With 30, 0, 50 the map gets two gifts, the second is selected and the third is left out.
// Not const, because the pick is written to giftListVO.
ItemModelLocator::Map ItemModelLocator::getGiftList(const rt::Value& gift) {
    auto map = rt::make<utils::HashMap>();
    rt::Ref<GiftSimpleVO> selected;
    if (auto arr = sortedGifts(gift)) {
        for (std::size_t i = 0; i < arr->length(); ++i) {
            auto vo = GiftSimpleVO::getInstanceByObject(arr->get(i));
            map->add(rt::Value(vo));
            if (vo->online_seconds < 1) {
                selected = vo;
                break;
            }
        }
    }
    // Also runs with null when no gift qualified or the list is missing, so an earlier selection
    // is not left standing.
    giftListVO->selestGiftSimpleVO(selected);
    return map;
}

// Picks the first gift in sorted order whose online_seconds is not 0: with 0, 30, 50 it is the one
// with 30. The loop condition ends the walk as soon as next is set.
void ItemModelLocator::initOnlineGiftListHandler(const rt::Value& gift) {
    rt::Ref<GiftSimpleVO> next;
    if (auto arr = sortedGifts(gift)) {
        for (std::size_t i = 0; i < arr->length() && !next; ++i) {
            auto vo = GiftSimpleVO::getInstanceByObject(arr->get(i));
            if (vo->online_seconds != 0) next = vo;
        }
    }
    // Called on every run; null tells the UI that no gift is pending.
    module::gameUI::onLineGiftChanged(next);
}

}  // namespace game::model
