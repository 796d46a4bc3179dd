#pragma once
// The fleet window's enhancement tab: the player's ships (a paged 3 x 2 list of ShipItem cells,
// six a page), the selected ship (title in its rarity colour, stars, level, special skill,
// experience within its level as text and bar) and its enhancement state: idle, the option list
// (EnhanceRaido cells in EnhanceTab::group) with the accept button; training, the advanced
// area (secondForm) in its place.
//
// The option last clicked is stored (module "enhance", key "enhanceRadio") and chosen again for
// the next ship that offers it; a ship that does not falls back to its last option; with nothing
// stored the first cell chooses itself. A click on another ship asks for its state
// ("fleet/get_enhance_info") and switches the list's hover tips off until 2000 ms after the
// ship is next shown; a click on the selected ship opens its option menu. After a ship purchase
// (isShowSparkBox) the spark plays once on the shown ship's cell.
//
// Lifetime: the model bindings run between startup and reset; the listeners of a visit and the
// pending tip call end with reset and with the destructor.
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::enhance {

class AdvanceEnhance;

class EnhanceTab : public display::GameSprite {
    RT_CLASS(EnhanceTab, display::GameSprite)
public:
    static constexpr std::int32_t shipEachNum = 6;
    // The delay after a ship is shown before the list's hover tips come back.
    static constexpr double TIP_DELAY_MS = 2000;

    EnhanceTab();

    // The option list's radio group (made anew before each new list) and the option chosen in
    // it (null: none yet; the first item given data then takes it), for the run.
    static rt::Ref<components::RadioButtonGroup>& group();
    static rt::Ref<vo::fleet::EnhanceSimpleVO>& selectEhanceRadio();
    // Set by a ship purchase: the next shown ship's cell sparks once.
    static bool& isShowSparkBox();
    // Pages of n ships (rounded up).
    static std::int32_t pageCount(std::int32_t n);
    // The experience bar's frame for gained of needed: floor of the percentage, 1 under 1 % and
    // for an empty span, 100 at most.
    static std::int32_t progressFrame(double gained, double needed);

    // Guide hooks: the accept button's stage point (null while hidden); the tab's own arrow
    // (always null; nothing while the list is empty): "040238" at the training area's rapid
    // button while a run is shown, else "040237" at the accept button; the lowest-level ship of
    // the page unless it is the selected one.
    rt::Ref<rt::Point> getAcceptBtnPoint();
    rt::Ref<rt::Point> getTransformBtnPoint();
    rt::Ref<rt::Point> getLastShipPoint();
    // The experience books of a reply (null: nothing changes): the last one held with its
    // amount in booknum, or with none held the table's last book greyed and booknum 0.
    void setStrengBooks(const rt::Ref<rt::Array>& arr);
    // The experience cool-down of a reply (its "tokens": free focus uses left); from role level
    // 70 it enables the focus button and sets freeText ("1400424" with uses left, else
    // "420126"); null only enables.
    void setCdExps(const rt::Value& v);
    // The "ship" cool-down's tokens: teamText "left / total"; the accept button is disabled
    // (tip "1400416") with none left at a total of 6, or of 5 up to VIP level 7.
    void onCoolDownChangeShip(const rt::Ref<vo::main::CoolDownSimpleVO>& value);
    // The focus button: with free uses or books left it asks ("420125" and "420128" or
    // "420129"); the answer sends "fleet/enhance_exp" on the main channel (a book is used when
    // no free use is left; no_warning when the warning box is cleared), unless the button has
    // been disabled meanwhile.
    void focusBtnClickHandler(rt::MouseEvent& e);
    // The accept button: tips "420012" (no ship), "420013" (no option), "420014" (the ship at
    // its limit); otherwise the option's gold price through the pay panel (none under 1), then
    // the "ship" cool-down and token check, then "fleet/enhance_upgrade".
    void acceptHandler(rt::MouseEvent& e);
    // Cancelling the run under way: asks ("420122"); OK clears the display and sends
    // "fleet/enhance_cancel" for the shown ship, any other answer nothing.
    void cancelEnhanceHandler();
    // The advanced effects: the effects window for a shown ship with some ("420118" without).
    void upenhanceHandler();
    // The ship detail for the shown ship (nameTitleBg); the tab's bindings pause while it is open.
    void getShipDetailHandler(rt::MouseEvent& e);
    std::int32_t tokensnum = 0;
    std::int32_t booknum = 0;

    // The ship list from the model's ships (null or empty: kept, nothing shown changes).
    void setList(const rt::Ref<utils::HashMap>& value);
    // Shows the model's selected ship (null: the display is cleared).
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& enhancesList() const { return _enhancesList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<AdvanceEnhance>& advanceEnhance() const { return _advaceEnhance; }
    // Whether the list's hover tips are on.
    bool listTipsOn() const { return _tipsOn; }

    rt::Ref<vo::shipyard::ShipSimpleVO> selectShip;

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<rt::InteractiveObject> acceptBtn, cancelBtn, gainBtn, focusBtn;
    rt::Ref<rt::DisplayObject> skillIcon, nameTitleBg, enhanceBg, enhanceTitleBg, transformBg, transformTitleBg;
    rt::Ref<display::GameTextField> nameText, tejiText, enhanceText, teamText, shipInfoText, shipLevelText,
        enhanceTitleText, transformTitleText, freeText;
    rt::Ref<rt::MovieClip> progressbar, sparkBox;
    rt::Ref<rt::Sprite> shipImg, secondForm;
    rt::Ref<gameUI::StartNumberScript> star;
    rt::Ref<components::CheckBox> _checkBox;
    // The experience book shown (the last held, or the table's last greyed when none is held).
    rt::Ref<item::ItemList> _item;

protected:
    void startup() override;
    void reset() override;

private:
    void clear();
    void showIdle(bool idle);
    void clearEnhanceInfo(bool hide);
    void clearTransformInfo(bool hide);
    void showPage();
    void initListEvent();
    void cancelTipCall();
    void pageChange(events::core::PageEvent& e);
    void shipItemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void enhancesItemClick(components::velmarComponents::events::ListEvent& e);
    void shipItemMouseOverHandler(components::velmarComponents::events::ListEvent& e);
    void shipItemMouseOutHandler(components::velmarComponents::events::ListEvent& e);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void setFocusBtn();
    void focusBtnOverHandler(rt::MouseEvent& e);
    void focusBtnOutHandler(rt::MouseEvent& e);
    void showShipPicture(const rt::String& name);
    void definiteHandler();
    void onPayPanelReset();
    void payPanelReset(rt::Event& e);
    void confirmFunction(bool autoToken);

    ui::Layout _layout;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<components::velmarComponents::List> _list, _enhancesList;
    rt::Ref<ui::Page1> _page;
    rt::Ref<AdvanceEnhance> _advaceEnhance;
    rt::Ref<utils::HashMap> _shipData;
    rt::Ref<vo::fleet::EnhanceSimpleVO> _selectEnhance;
    rt::Ref<vo::fleet::EnhanceVO> _shipEnhance;
    rt::Ref<rt::Point> _p;
    rt::Ref<vo::main::CoolDownVO> _coolDown;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleShipVO;
    rt::Ref<utils::bind::BindUtils> _setListBind, _selectChangeBind, _onCoolDownChangeShipBind;
    unsigned _timeOutId = 0;
    bool _tipsOn = false;
    rt::Connections _tipListeners;  // the list's hover tips
    rt::Connections _payListeners;  // the one-time wait for the pay panel's end
    rt::Connections _listenersForLife;  // the focus button's, for the tab's life
    rt::Connections _listeners;     // of a visit
    utils::bind::Bindings _bindings;  // the three handles above, and the exp cool-downs' for the tab's life
};

}  // namespace game::module::fleet::enhance
