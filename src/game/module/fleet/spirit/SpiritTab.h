#pragma once
// The fleet window's spirit tab: the player's ships (a paged 3 x 2 list of ShipItem cells), the
// selected ship's picture, stars, title, spirit level and spirit ("spirit / upgrade_spirit"), its
// effects (SpiritItem cells) with the warning rows below them (SpiritItem1), the spirit item of
// the next level, and the player's own spirit points, which flash green on a rise and red on a
// fall. The player feeds points to the ship (addValueText, addBtn or its link), raises its spirit
// level with the next level's item, refreshes its effects while keeping ticked ones, opens the
// ship detail (the name plate), the divination board and closes the window. Every visit asks for
// the spirit data ("spirit/get_data"); the replies reach the tab through the fleet window's
// IFleet members and redraw it through the model (MainVO ships and selectShip).
//
// Refresh: the price table (refresh_require, SpiritLockVO by lock count) prices a refresh by the
// number of ticked effects; at least one effect stays unlocked. The cost line shows the spirit
// price, or the gold price with the gold button when the spirit points are short, the VIP level
// reaches gold_refresh_vip and no free refresh is left, or the free refreshes of the
// "spirit_refresh" cool-down. An unlocked effect of rarity 5 or more asks first ("1400417").
// The locks a successful refresh sent are kept per ship in the local store (module "spirit",
// key the ship's role_ship_id) and ticked again whenever the ship is shown; a stored value that
// is not a list of texts counts as no locks.
//
// Lifetime: the four bindings run between startup and reset, the flash tween is killed in reset
// and with the tab, the listeners of a visit end with reset; the cells' listeners go with the
// cells.
//
// Layout: Fleet.xml "spiritTab" (shipImg, enhanceSoul, enhanceSoulFresh with width, height and
// alpha, star, list, spiritList, warningList, page, itemList, spiritIcon, normalIcon with
// distance; the named texts, buttons, coinImg and nameTitleBg).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/tween/Held.h"

namespace game::module::fleet::spirit {

class SpiritItem;

class SpiritTab : public display::GameSprite {
    RT_CLASS(SpiritTab, display::GameSprite)
public:
    static constexpr std::int32_t shipEachNum = 6;
    // The store of the locks: module, and the read's cache time.
    static constexpr const char16_t* LOCK_MODULE = u"spirit";
    static constexpr std::uint32_t LOCK_CACHE_TIME = 2000;

    SpiritTab();
    ~SpiritTab() override;

    // ---- the fleet window's members ----
    void gold_refresh_vip(std::uint32_t value);
    // The player's spirit items (ItemSpiritVO); shows the next level's item.
    void setSpiritData(const rt::Ref<utils::HashMap>& value);
    // The price table (rows of refresh_require); null or empty changes nothing.
    void setLockGolds(const rt::Ref<rt::Array>& arr);
    // The locks a refresh of the selected ship sent, into the local store.
    void setLockArray(const rt::Ref<rt::Array>& arr);
    // One spirit item with role_item_id id used up (amount down by one, or gone at 1).
    void refreshSpiritData(const rt::String& id = u"");
    // The locks, lock icons, boxes and cost line recomputed.
    void initFreshBtnTip();
    void guideDivination();
    void guideFresh();

    // ---- model drawing ----
    void setList(const rt::Ref<utils::HashMap>& value);
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    void roleDataChange(const rt::Ref<vo::main::RoleVO>& role);
    void coolDownChange(const rt::Ref<vo::main::CoolDownSimpleVO>& value);

    // ---- refresh ----
    // Rebuilds lockArray from the ticked boxes and gives the spirit (flag) or gold price of a
    // refresh with that many locks (0 without a row).
    std::int32_t getGold(bool flag = true);
    void getNormailString();
    bool isInLockArray(const rt::String& id) const;
    void confirmRefreshFunction();

    // ---- spirit items ----
    bool checkHasSpirit() const;
    rt::Ref<vo::item::ItemSpiritVO> getCurrentSpirit() const;
    rt::Ref<vo::item::ItemSpiritVO> getSpirit() const;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& spiritList() const { return _spiritList; }
    const rt::Ref<components::velmarComponents::List>& warningList() const { return _warningList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<item::ItemList>& item() const { return _item; }
    const rt::Ref<utils::HashMap>& spiritData() const { return _spiritData; }
    const rt::Ref<rt::Array>& lockArray() const { return _lockArray; }
    bool gold_refresh() const { return _gold_refresh; }
    const rt::Ref<rt::tween::TweenMax>& stepTween() const { return _stepTweenMx.get(); }
    // The effect cells in display order.
    std::vector<rt::Ref<SpiritItem>> spiritCells() const;

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<display::GameTextField> titleText, spiritValueText, spiritLevelText, shipSpiritValueText, addValueText,
        addValueLinkText, coinText, normalText, normalTitleText;
    rt::Ref<rt::InteractiveObject> cancelBtn, freshBtn, allFreshBtn, divinationBtn, updateBtn, addBtn;
    rt::Ref<rt::DisplayObject> coinImg, nameTitleBg;
    rt::Ref<rt::Sprite> shipImg;
    rt::Ref<gameUI::StartNumberScript> star;
    rt::Ref<gameUI::bg::TitleBg> enhanceSoul, enhanceSoulFresh;
    rt::Ref<components::GameLoader> spiritIcon, normalIcon, goldIcon;

protected:
    void startup() override;
    void reset() override;

private:
    void clear();
    void refreshLocks();
    void initData();
    void showPage(std::int32_t page);
    void doSteps(std::uint32_t colour);
    void setWarningData();
    void showWarningData();
    void clearWarningData();
    void setCurrentUpdateSpritItem();
    bool hasToken() const;
    void sendRefresh();
    void closeHandler(events::core::CloseEvent& e);
    void confirmFun(events::core::CloseEvent& e);
    void guideAt(const rt::Ref<rt::DisplayObject>& d, double dx, double dy, const rt::String& text);
    rt::Ref<vo::shipyard::ShipSimpleVO> selectedShip() const;

    void pageChange(events::core::PageEvent& e);
    void shipItemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void shipItemMouseOverHandler(components::velmarComponents::events::ListEvent& e);
    void shipItemMouseOutHandler(components::velmarComponents::events::ListEvent& e);
    void shipDetailHandler(rt::MouseEvent& e);
    void cancelClickHandler(rt::MouseEvent& e);
    void divinationBtnClickHandler(rt::MouseEvent& e);
    void addBtnClickHandler(rt::MouseEvent& e);
    void updateBtnClickHandler(rt::MouseEvent& e);
    void freshBtnClickHandler(rt::MouseEvent& e);
    void allFreshBtnClickHandler(rt::MouseEvent& e);

    ui::Layout _config;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::main::CoolDownVO> _coolDown;
    rt::Ref<utils::HashMap> _shipData, _spiritData, _lockGoldHashData;
    rt::Ref<rt::Array> _lockArray;
    bool _gold_refresh = false;
    std::uint32_t _gold_refresh_vip = 0;
    rt::Ref<components::velmarComponents::List> _list, _spiritList, _warningList;
    rt::Ref<ui::Page1> _page;
    rt::Ref<item::ItemList> _item;
    rt::Ref<utils::bind::BindUtils> _setListBind, _selectChangeBind;  // handed to the ship detail
    rt::tween::Held<> _stepTweenMx;
    rt::Connections _listeners;  // of a visit
    utils::bind::Bindings _bindings;  // the two handles above, the role's and the refresh cool-down's
};

}  // namespace game::module::fleet::spirit
