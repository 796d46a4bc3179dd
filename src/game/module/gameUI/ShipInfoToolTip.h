#pragma once
// The detailed tip of one ship: its card (a shipyard ShipItem without name, status or pointer
// reactions), rarity mark, title in its rarity colour, a row of stars, its magic, five stat bars
// (100-frame clips, the frame the fill in percent: computed and not clamped, the clip shows its
// nearest frame) with their values and refit bonus tags, the counts of its sailor, supply, cargo
// and artillery cabins, and the introduction with the source line. Built from the element
// "shipInfoToolTip" (shipImg, spaceList, star, starContainer with its starView class, the bars
// and the texts); the background is 256 wide.
//
//   setData(ship)       an owned ship (the values with bonuses for sailors and supplies), hover
//   setBaseData(ship)   a ship for sale (its base values), hover
//   selectChange(ship)  pinned (the application build: centred, modal, with its close button),
//                       remembered in currentShip (the chat's share links)
//
// A ship without cabins but with raw ones in its original (a list as a server writes it) gets
// them as its spaces (the caller's ship is changed). The cabin grid spaceList is made and
// emptied, never filled. The binding on MainVO.selectShip is off except between
// chatDisplayInfoBind and clearBind.
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/AppTipPanel.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class StartNumberScript;

class ShipInfoToolTip : public AppTipPanel, public rt::Singleton<ShipInfoToolTip> {
    RT_CLASS(ShipInfoToolTip, AppTipPanel)
public:
    explicit ShipInfoToolTip(Token) {}
    void onCreated(Token);

    void setData(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    void setBaseData(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& obj);
    void selectChangeApp(const rt::Ref<vo::shipyard::ShipSimpleVO>& obj);

    rt::Ref<display::GameTextField> magicText, sailorText, supplyText, speedText, attackText, defendText, sailorNumText,
        supplyNumText, cargoNumText, paocangNumText;
    rt::Ref<rt::MovieClip> sailorBar, supplyBar, speedBar, attackBar, defenceBar;
    rt::Ref<rt::Sprite> shipImg, starContainer;
    rt::Ref<StartNumberScript> star;
    rt::Ref<components::velmarComponents::List> spaceList;
    rt::Ref<vo::shipyard::ShipSimpleVO> currentShip;
    const rt::Ref<shipyard::ShipItem>& shipItem() const { return _shipItem; }

private:
    void forgetShown() override;
    void selectShipChanged(const rt::Value& v);
    void initData(const rt::Ref<vo::shipyard::ShipSimpleVO>& value, bool isBase = false);
    void clear();
    void onResize();

    rt::Ref<shipyard::ShipItem> _shipItem;
    rt::Ref<vo::main::MainVO> _main;
    rt::String _starView;
};

}  // namespace game::module::gameUI
