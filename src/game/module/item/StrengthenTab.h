#pragma once
// The item window's equipment strengthening tab "strengthenTab": a row of ship filters
// (StrengthenRaido: all, each ship of the formation, ships outside it, spare pieces), a paged
// grid of 12 equipment cells (EquipmentItem) with the formation picture of the chosen ship, and
// the detail panel of the chosen piece (the main model's selectedEquipments): icon and
// "+level", title, slot, the effects now and after one more level, the cost, the ship wearing
// it, and its buttons: strengthen (or automatically, one request a second while each reply
// gains exactly one level), sell / degrade / turn into spirit, to the fleet's equipment tab,
// close. The line under the panel shows the strengthening cool-down ("enhanceCDUpdate") with
// its tokens and the button that clears it.
//
//   filter "-2"  every piece, in the map's order          (text "1300005")
//          <id>  the pieces that ship wears               (the ship's title)
//          "-1"  pieces on ships outside the formation    (text "710125")
//          "0"   spare pieces                             (text "710126")
//
// The server decides everything: the tab sends GetEquipListEvent on start, StrengthenConfirmEvent
// after the cool-down check, DegradeEquipEvent (after the player's first OK of a visit),
// SellItemEvent, SpiritConversionEvent (on "main"), and the strengthen reply calls the level
// effects back (getEffectByStrengthen / getEffectByStrengthen2 / getFailEffectByStrengthen,
// initLevelHandler first for a gain of several levels). The three bindings (the main model's
// equipments and selectedEquipments, the equipment list's ships) run from startup to reset.
// The count-up timers of a gain of several levels outlive a reset (they act on instance()) and
// go with the tab; the automatic timer ends with the visit.
//
// Layout: the document Constants::UIC_ITEM, its strengthen element: the buttons and texts by
// name, coinImg, clearCDBtn, fleetBG (slot1..slot9), goods (goodsIcon, strengthenLevelText
// inside it), list, page, itemRadioList (itemStyle, itemRaido width/height), checkBox; the gap
// before the clear button is paddingLeft of Constants::UIC_GAME_UI cdList/enhance.
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::components {
class Button;
class CheckBox;
class RadioButtonGroup;
namespace velmarComponents {
class List;
namespace events {
class ListEvent;
}
}  // namespace velmarComponents
}  // namespace game::components

namespace game::module::item {

class StrengthenTab : public display::GameSprite {
    RT_CLASS(StrengthenTab, display::GameSprite)
public:
    // Where the upgrade mark plays on the tab.
    static constexpr double MARK_X = 250, MARK_Y = 70;

    StrengthenTab();
    ~StrengthenTab() override;  // forgets the tab and stops the ship's highlight
    // The tab the item window made (the last made while it lives), or null.
    static StrengthenTab* instance();
    // The group of the ship filter's radio buttons (StrengthenRaido); rebuilt with the row.
    static rt::Ref<components::RadioButtonGroup>& group();
    // The chosen filter; null after a reset until the ships arrive.
    static rt::Ref<vo::item::ItemRadioSimpleVO>& selectRadio();

    // The item definition to jump to at every equipment change of the visit ("" for none).
    void initItemId(const rt::String& item_id) { selectItemId = item_id; }
    const rt::String& itemId() const { return selectItemId; }
    // The guide's stage point at the strengthen button (its centre less 4, its top).
    rt::Ref<rt::Point> getStrengthenBtnPoint() const;

    // The strengthen reply's effects: a gain of one level (the mark, then the next automatic
    // strengthening when the box is ticked), of num levels (the label counts up every 300 ms,
    // the button enabled after the last; a gain above MAX_COUNT_UP counts up its last
    // MAX_COUNT_UP levels), none (nothing).
    static constexpr std::uint32_t MAX_COUNT_UP = 100;
    static void getEffectByStrengthen();
    static void getEffectByStrengthen2(std::uint32_t num);
    static void getFailEffectByStrengthen() {}
    // Before the redraw of a gain of several levels: the level label stays empty.
    void initLevelHandler() { isUpgradeLevel = true; }
    void autoStengthenHandler();
    void initUpgradeHandler(std::uint32_t i);
    void showStrengthenBtnHandler();

    // The filtered map (a new one, in equipData's order) of "-2", "-1", "0" or a ship's id.
    rt::Ref<utils::HashMap> getEquipDataByShip(const rt::String& role_ship_id) const;
    bool isEquipInFormation(const rt::String& role_ship_id) const;
    // The position in equipData of the first piece of that item definition; -1 for none.
    std::int32_t getIndexById(const rt::String& id) const;
    // Pages of n pieces (at least 1).
    static std::int32_t pagesOf(std::int32_t n);

    static constexpr std::int32_t equipEachNum = 12;
    std::int32_t enhanceTime = 0;
    std::int32_t paddingLeft = 0;
    bool degradeFlag = true;
    bool isUpgradeLevel = false;
    rt::String selectItemId = u"";

    // The layout's parts (invisible stand-ins where the layout lacks them), stored by name.
    rt::Ref<components::Button> toEquipBtn, strengthenBtn, cancleAutoBtn, sellBtn, cancelBtn;
    rt::Ref<display::GameTextField> nameText, leveText, certainText, nowinfoText, afterinfoText, costText, typeText,
        coolDownText, warningText, shipText, taskTargetText;
    rt::Ref<rt::DisplayObject> coinImg, clearCDBtn;
    rt::Ref<rt::MovieClip> fleetBG;
    rt::Ref<rt::Sprite> goods;
    rt::Ref<display::GameTextField> strengthenLevelText;
    rt::Ref<components::CheckBox> checkBox;

    // The piece the panel shows; the last equipment map; the ships; the filter entries.
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> selectEquip;
    rt::Ref<utils::HashMap> equipData, radioData, hashData;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& itemRadioList() const { return _itemRadioList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    // Whether the automatic strengthening's next request is pending.
    bool autoPending() const { return _autoStrengthenTimeOutId != 0 && _timers.pending(_autoStrengthenTimeOutId); }
    // How many timers (the automatic one and the count-up) are pending.
    std::size_t pendingTimers() const { return _timers.size(); }

protected:
    void startup() override;
    void reset() override;

private:
    void clear();
    void onSelectedEquipmentsChange(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value);
    void strengthenTabLinkGuideHandler(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value);
    void toStrengthenHandler(rt::MouseEvent* e);
    void requestFun(bool autoCD);
    void cancleAutoBtnClickHandler(rt::MouseEvent& e);
    void checkBoxClickHandler(rt::MouseEvent& e);
    void enhanceReview();
    void onEnhanceCDUpdate(rt::Event& e);
    void clearCDTooltipBind();
    void click_clearCDBtn(rt::MouseEvent& e);
    void sellHandler(rt::MouseEvent& e);
    void degradeHandler(events::core::CloseEvent& e);
    void closeHandler(events::core::CloseEvent& e);
    void decomposeItemConfirmHandler();
    void toEquipHandler(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void clickToSkillTabHandler(rt::Event& e);
    void sendDegrade();
    rt::String coloredTitle(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& item, bool bold) const;

    // The equipment list.
    void onradioListDataBindChange(const rt::Value& value);
    void initItemRadioList();
    void onEquipmentsChange(const rt::Value& value);
    void itemRadioSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void mousOverHandler(components::velmarComponents::events::ListEvent& e);
    void mousOutHandler(components::velmarComponents::events::ListEvent& e);
    void pageChange(events::core::PageEvent& e);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void showPage(const rt::Ref<utils::HashMap>& filtered, std::int32_t page);
    void noChoice();
    void showFormation(const rt::String& chosen);
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> cellData(std::int32_t i) const;

    ui::Layout config;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::item::ItemListVO> _equipList;
    rt::Ref<vo::main::CoolDownVO> _coolDown;
    rt::Ref<components::velmarComponents::List> _list, _itemRadioList;
    rt::Ref<ui::Page1> _page;
    rt::tween::Held<> _tweenMax;
    // An equipment map that came before any filter: shown once the filter row is built.
    bool _equipmentsWaiting = false;
    rt::Timers::Id _autoStrengthenTimeOutId = 0;
    rt::Timers _timers;                // the automatic and the count-up timers; go with the tab
    rt::Connections _tabListeners;     // the cool-down line, the clear button, the box: the tab's life
    rt::Connections _keptListeners;    // registered at the first start, kept while hidden
    bool _keptListening = false;
    rt::Connections _stageListeners;   // the stage click of a visit
    rt::Connections _listeners;        // of a visit
    utils::bind::Bindings _bindings;   // bound while shown; the last member: it goes first
};

}  // namespace game::module::item
