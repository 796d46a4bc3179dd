#pragma once
// The guild battle's scene (SceneName::CORPS): the outer fort map and the inner fort map (one
// shown at a time; isInner tells which), the information, rankings and props panels, the fort
// bar, the top bar with the scene title, and three buttons: to the inner map (the map switch),
// back to the outer map (a fresh "corps/enter" for fort 0, whose reply switches) and quit (an
// alert; OK sends "corps/quit"). The scene holds no game rules: the requests' replies move it.
//
//   auto m = Corps::instance();   // made on first access, kept for the run
//
// Layout: Corps.xml "corps" (corpsTopBar with its "nameTextField", innerBtn, outterBtn,
// quitBtn; corpsArena, corpsInfo, corpsPropsInfo, propsImg, innerCorpsFortBar place the parts).
//
// Ships (inner map): the own ship and up to ten nearby roles as ShipSprites, their hit boxes
// answering the pointer and taps (an attack, or a chosen prop's use), the floating numbers of
// what a role lost. Layout: Corps.xml roleShip, otherShip, corpsshipsLayer /
// corpsInnershipsLayer (attack / defence, ship0 to ship9), config (textFieldMcX/Y, rollHeight).
//
// Lifetime: the selected prop's binding is the scene's for its life; the nearby roles' and the
// prop target's bindings, the button and stage handlers run from startup to reset; the stage
// resize handler from construction; the own ship's bobbing tween, the other ships' tweens and
// listeners and the rising numbers' tweens go with the scene.
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/Module.h"
#include "game/module/corps/ICorps.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/tween/Held.h"

namespace game::module::corps {

class CorpsInfo;
class CorpsPropsInfo;
class CorpsRankInfo;
class InnerCorps;
class OutCorps;

class Corps : public Module, public ICorps, public rt::Singleton<Corps> {
    RT_CLASS(Corps, Module)
public:
    explicit Corps(Token);
    void onCreated(Token);
    static rt::Ref<Corps> instance() { return getInstance(); }

    void setInner(bool value) override { _inner = value; }
    rt::Point roleShipSpritePoint() const override;
    bool getInner() const override { return _inner; }
    // Shows the outer map / the inner map (the map switch run from the other map).
    void enterOutFort() override;
    void enterInnerFort() override;
    // A battle notice: records split by "@", fields by "|". Boss records go to the shown map
    // (a fallen inner-defence boss ends the battle display); player battles that concern the
    // player and winning streaks go to the chat (names escaped); the sailors of the own and the
    // nearby roles follow the results, sunk nearby roles leave the list, and the player sunk
    // while defending on the inner map goes back to the outer map.
    void addCorpsText(const rt::String& value) override;
    // One record of a notice and whether it carried the streak count (field 12).
    struct NoticeRecord {
        rt::Ref<vo::corps::CorpsAttackSimpleVO> vo;
        bool streak = false;
    };
    // The records of a notice, in order (one pass over each record's fields); empty for an
    // empty text.
    static std::vector<NoticeRecord> parseCorpsText(const rt::String& value);
    // The inner map's fort image and the fort bar with it.
    void setFortImgVisible(bool value) override;
    rt::Ref<rt::tween::TweenMax> bossTweenMax() const override;
    rt::Ref<InnerCorpsFortBar> innerCorpsFortBar() const override { return _innerCorpsFortBar; }

    // The map switch: drops a chosen prop and the own ship's picture; in the battle scene shows
    // the other map.
    void changeSceneHandler();
    // Places the own ship and plays its bobbing tween (made once).
    void setTween();
    // The other players' ships: their pictures queued, then drawn (at most ten, shuffled; the
    // own role among them is not drawn).
    void showNearbyShips();
    // A tap on another ship's hit box: the chosen prop's use on that role, else (after the
    // attack checks) the attack on it on the inner map, or the role's information on the outer.
    void shipClick(rt::MouseEvent& e);
    // The other ship that shows a role (null when none does).
    rt::Ref<mainHarbor::ShipSprite> getOtherShipById(const rt::String& uid) const;

    rt::Ref<rt::MovieClip> corpsTopBar;
    rt::Ref<rt::TextField> nameTextField;
    rt::Ref<components::Button> innerBtn, outterBtn, quitBtn;
    rt::Ref<rt::Sprite> otherShipLayer;

    const rt::Ref<OutCorps>& outCorps() const { return _outCorps; }
    const rt::Ref<InnerCorps>& innerCorps() const { return _innerCorps; }
    const rt::Ref<CorpsInfo>& corpsInfo() const { return _corpsInfo; }
    const rt::Ref<CorpsRankInfo>& corpsArenaInfo() const { return _corpsArenaInfo; }
    const rt::Ref<CorpsPropsInfo>& corpsProps() const { return _corpsProps; }
    const rt::Ref<mainHarbor::ShipSprite>& roleShipSprite() const { return _roleShipSprite; }
    const rt::Ref<rt::Sprite>& propsImg() const { return _propsImg; }
    const rt::Ref<rt::tween::TweenMax>& shipTween() const { return _shipTween.get(); }
    // How often the nearby roles, the chosen prop and the prop's target role reached the scene.
    int nearbyChanges() const { return _nearbyChanges; }
    int selectedPropChanges() const { return _selectedPropChanges; }
    int roleDataChanges() const { return _roleDataChanges; }

protected:
    void startup() override;
    void reset() override;

private:
    void initPositionResize();
    void onStageResize(rt::Event& e);
    void onInnerBtn(rt::MouseEvent& e);
    void outterBtnClickHandler(rt::MouseEvent& e);
    void quitBtnClickHandler(rt::MouseEvent& e);
    void closeHandler(events::core::CloseEvent& e);
    void stageClickHandler(rt::MouseEvent& e);
    void stageMouseMoveHandler(rt::MouseEvent& e);
    void clearRoleShip();
    void updataFlagShip(const rt::Ref<vo::main::RoleVO>& value);
    void addShip();
    void nearbyHashMapChange(const rt::Value& value);
    void addOtherShip();
    void clearOtherShipLayer();
    void onMouseOver(rt::MouseEvent& e);
    void onMouseOut(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void selectChangePropsHandler(const rt::Value& value);
    void tweenCanUseProps(const rt::Ref<rt::DisplayObject>& ship, bool flag, std::uint32_t color = 0xFCFF00);
    void clearShipsStatus();
    void modifyPosition();
    void roleDataChange(const rt::Value& value);
    void updateEffectRoleInfo(const rt::Ref<vo::main::RoleVO>& vo);
    void addTextFieldMc(const rt::Ref<vo::corps::CorpsAttackRoleVO>& vo, bool isSelf = false);
    bool isOwnShip(const rt::Ref<mainHarbor::ShipSprite>& ship) const;
    void showMaps(bool inner);
    rt::Ref<rt::DisplayObject> shownMap() const;

    void notifyGameStop(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo);
    void updateNearbyRoleShip();
    void updateRoleInfo(const rt::Ref<vo::corps::CorpsAttackRoleVO>& vo);
    void removeRoleById(const rt::String& id);

    bool _inner = false;
    // The role results of the notice being handled, oldest first; empty between notices.
    std::vector<rt::Ref<vo::corps::CorpsAttackRoleVO>> roleHashMap;
    double timeDisplay = 0.5;
    static constexpr std::uint32_t hitWidth = 150;
    static constexpr std::uint32_t hitHeight = 170;
    rt::Ref<OutCorps> _outCorps;
    rt::Ref<InnerCorps> _innerCorps;
    rt::Ref<CorpsRankInfo> _corpsArenaInfo;
    rt::Ref<CorpsInfo> _corpsInfo;
    rt::Ref<CorpsPropsInfo> _corpsProps;
    rt::Ref<rt::Sprite> _propsImg;
    rt::Ref<InnerCorpsFortBar> _innerCorpsFortBar;
    rt::Ref<mainHarbor::ShipSprite> _roleShipSprite;
    // The nearby roles of the last drawing, in map order; the map it came from.
    std::vector<rt::Ref<vo::main::RoleVO>> otherRoleVOArr;
    rt::Ref<utils::HashMap> _newNearbyHashMap;
    rt::Ref<mainHarbor::ShipSprite> _currentShip;
    rt::Ref<vo::shipyard::ShipSimpleVO> _shipSimpleVO;
    rt::Ref<vo::main::RoleVO> _roleVO;
    rt::Ref<vo::corps::ItemCorpsVO> currentProps;
    // The floating numbers still rising (they go with the scene).
    std::vector<rt::Ref<rt::DisplayObject>> _numbers;
    rt::tween::Held<> _shipTween;  // the own ship's bobbing, repeating for ever
    // Bound while the scene is shown.
    rt::Ref<utils::bind::BindUtils> _nearbyHashMapChangeBind, roleDataChangeBind;
    int _nearbyChanges = 0, _selectedPropChanges = 0, _roleDataChanges = 0;
    rt::Connections _resize;     // the stage resize, for the scene's life
    rt::Connections _listeners;  // buttons and stage, startup to reset
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::corps
