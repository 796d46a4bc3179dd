#pragma once
// The bar girl of the tavern tab (shown in the bar girl's harbour): her portrait, her line from
// the server (with a direction hint and a link when she names a sought harbour, a link to
// discovery when she names a discovery item, or links to players), the favour hearts and their
// tip, the favour ranking (FavoriteItem rows) with the reward panel, the drink (coins, on the
// "girl" cool-down through the cool-down check) and the gift (gold, through the payment prompt
// with the auto-buy setting "inn_bargirl_gift"), their token counts, the drink count-down with
// its clear button, and a button that sails for the gambling harbour.
//
// The view draws only from the model: its three bindings (the inn's bar girl and the cool-downs
// "bargirlDrink" and "bargirlGift") are on from show to hide. The drink count-down ticks on the
// shared one-second timer under "bargirlDrink" from a drink cool-down with time left until one
// without; the destructor drops it.
//
// Server-written lines are kept to the game's own markup (SystemManager::serverText). A player
// link acts only when its kind is exactly "showRole" and it names another player (a user id
// other than "0" and the player's own) and a nickname.
//
// Layout: Inn.xml "gambleTab/bargirlSprite" (girlImg, heartContainer with starView and gap,
// roleList and talkText places; the buttons toDrinkBtn, toGiftBtn, toHarborBtn, gambleBtn; the
// texts coinsToken, goldToken, cdText, rankTxt, manTxt, favorTxt, favor1Txt, noManTxt,
// rankRwordInfo; clearCDBtn and bgTab), GameUI.xml "cdList/normal" (style2, style3).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::inn {

class BargirlSprite : public rt::Sprite {
    RT_CLASS(BargirlSprite, rt::Sprite)
public:
    BargirlSprite();

    void show();
    void hide();

    // The key of the drink count-down on the shared timer.
    static rt::String getDrinkKey() { return u"bargirlDrink"; }

    rt::Ref<components::Button> toDrinkBtn, toGiftBtn, toHarborBtn, gambleBtn;
    rt::Ref<rt::DisplayObject> clearCDBtn, bgTab;
    rt::Ref<display::GameTextField> coinsToken, goldToken, cdText, rankTxt, manTxt, favorTxt, favor1Txt, noManTxt,
        rankRwordInfo;

    const rt::Ref<components::TextLink>& talkText() const { return _talkText; }
    const rt::Ref<rt::Sprite>& heartContainer() const { return _heartContainer; }
    const rt::Ref<components::velmarComponents::List>& roleList() const { return _roleList; }
    const rt::Ref<components::GameLoader>& girlImgLoad() const { return _girlImgLoad; }
    std::int32_t drinkTime() const { return _drinkTime; }
    // The count-down's style now: 2 below the cool-down's bound, 3 at or above it, 0 without.
    std::int32_t cdStyle() const { return _cdStyle; }
    std::uint32_t infoHarborID() const { return _infoHarborID; }
    const rt::String& payPanelStr() const { return _payPanelStr; }
    std::int32_t payPanelGold() const { return _payPanelGold; }

private:
    void gambleBtnClickHandler(rt::MouseEvent& e);
    void talkTextClick(rt::TextEvent& e);
    void goInfoHarbort(std::uint32_t harborId);
    void makeHeart(std::uint32_t count);
    void giftCD(const rt::Value& value);
    void drinkCD(const rt::Value& value);
    void drinkCdReview();
    void drinkTimer(rt::TimerEvent& e);
    void clearCDTooltipBind();
    void click_clearCDBtn(rt::MouseEvent& e);
    void setBargirl(const rt::Value& value);
    void showTab(bool value);
    void toHarborHandle(rt::MouseEvent& e);
    void showRankRwordInfo(rt::MouseEvent& e);
    void toDrinkHandle(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void toGiftHandle(rt::MouseEvent& e);
    void toGiftEvent();
    void clear();
    bool targetIsStuff() const;

    bool _bGirl = false;
    std::int32_t _drinkTime = 0;
    std::int32_t _cdStyle = 0;
    std::uint32_t _infoHarborID = 0;
    std::int32_t _payPanelGold = 0;
    rt::String _payPanelStr = rt::String::empty();
    rt::Ref<vo::main::CoolDownSimpleVO> _drinkCD;
    std::vector<rt::String> _arrFavor;
    rt::Value _style2 = rt::null, _style3 = rt::null;
    rt::String _starView = rt::String::empty();
    std::int32_t _gap = 0;
    rt::Ref<vo::inn::InnInfoVO> _main;
    rt::Ref<rt::Sprite> _girlImg, _heartContainer;
    rt::Ref<components::GameLoader> _girlImgLoad;
    rt::Ref<components::velmarComponents::List> _roleList;
    rt::Ref<components::TextLink> _talkText;
    rt::Connections _listeners;       // for the view's life
    rt::Connections _shownListeners;  // from show to hide
    utils::bind::Bindings _bindings;  // bound from show to hide
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::inn
