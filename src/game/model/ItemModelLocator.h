#pragma once
// The item model: the player's item lists by kind, the gift packs, and the builders that turn
// the item arrays of replies into ordered maps of item value objects (in array order).
//
// The HUD activity list's online-gift icon is reached through a slot that its own code installs
// when it starts (default: nothing); getOtherList reads the inventory reply the items tab keeps
// (ItemsTab::itemData).
#include <cstdint>
#include <functional>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class ItemModelLocator : public rt::Object, public rt::Singleton<ItemModelLocator> {
    RT_CLASS(ItemModelLocator, rt::Object)
public:
    explicit ItemModelLocator(Token);

    std::int32_t tab = 0;
    std::int32_t integrate_vip = 0;
    rt::Ref<vo::item::ItemListVO> cheatItemsList;
    rt::Ref<vo::item::ItemListVO> mapsItems;
    rt::Ref<vo::item::ItemListVO> fragmentItems;
    rt::Ref<vo::item::ItemListVO> propsItemsList;
    rt::Ref<vo::item::ItemListVO> equipsItemList;
    rt::Ref<vo::item::ItemListVO> stuffsItemList;   // not created here
    rt::Ref<vo::item::ItemListVO> designsItemList;  // not created here
    rt::Ref<vo::item::GiftListVO> giftListVO;

    using Map = rt::Ref<utils::HashMap>;
    // One value object per element, in order; an empty map for a missing list.
    Map getMapList(const rt::Value& maps) const;
    Map getItemChestList(const rt::Value& items) const;
    Map getPropItemList(const rt::Value& items) const;
    Map getFragmentList(const rt::Value& fragments) const;
    Map getEquipList(const rt::Value& equips) const;
    Map getStuffList(const rt::Value& stuffs) const;
    Map getSpiritList(const rt::Value& array) const;
    Map getBookList(const rt::Value& array) const;
    Map getPotentialList(const rt::Value& array) const;
    Map getExpsList(const rt::Value& array) const;
    Map getGiftDayList(const rt::Value& gift) const;
    Map getDesignList(const rt::Value& designs) const;
    // The designs, then the stuffs, then the experience items, in one map.
    Map getDesignAndStuffList(const rt::Value& designs, const rt::Value& stuffs, const rt::Value& exps) const;
    // The maps, props, spirits, books and potentials of the kept item-list reply (its argument
    // is not used); an empty map while no reply is kept.
    Map getOtherList(const rt::Value& maps) const;
    // Sorts gift on "next_take_time" (numerically, in place) and maps the gifts up to and
    // including the first one whose online seconds are below 1, which becomes the selected gift
    // (none when every gift still has online seconds left).
    Map getGiftList(const rt::Value& gift);
    // Sorts gift the same way and hands the first gift with online seconds left (or none) to
    // the HUD activity list.
    void initOnlineGiftListHandler(const rt::Value& gift);
};

}  // namespace game::model
