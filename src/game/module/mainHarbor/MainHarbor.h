#pragma once
// The home harbour scene: the harbour picture ("mainCity4"'s view of the home-harbour layout) on
// the shared animated sea, the player's flag ship in front of it with the name and the title
// line beneath, the other players' ships of the same harbour in the layout's slots, the harbour
// boss when one lies here, and, when the scene is entered with it, the harbour's name banner.
//
//   auto harbour = MainHarbor::instance();   // built on first use, kept for the run
//
// Layers of _bgLayer (the part the player drags): the sea, the harbour picture, the flag ship,
// the nearby ships; the layout's display objects lie on the screen above it, the boss figure and
// its click area on top.
//
// Each showing binds the flag ship to the main model's role and the nearby ships to its
// "nearbyHashMap", loads and draws the flag ship (then asks for the nearby ships once per
// harbour, or resumes the drawn ones) and announces "MainHarborShowComplete" on "main" once a
// flag ship is drawn; hiding unbinds both and pauses the tweens. A flag ship that cannot be
// drawn is logged (the departure scene's own time-out then ends its cycle).
//
// Listeners: the stage resizes on CommonNew::commonEventDispatcher (through _listeners); the flag
// ship's and the boss click area's on themselves; the nearby ships' in each ShipSprite, dropped
// with their tweens by clearOtherShipLayer; the boss figure's through _bossListeners.
//
// Nearby ship sprites are reused: clearOtherShipLayer keeps the ones it takes off the layer (with
// no listener, no tween, no glow, no role left), and the next drawing takes one back for a slot
// with the same dressing, refilling its labels and picture; the layout's slots bound how many
// are kept. Each ship is built whole before it joins the layer.
#include <cstdint>
#include <map>
#include <vector>

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/tween/Held.h"

namespace game::module::mainHarbor {

class ShipSprite;

class MainHarbor : public Module, public IMainHarbor, public rt::Singleton<MainHarbor> {
    RT_CLASS(MainHarbor, Module)
public:
    // The boss harbours show at most this many nearby ships.
    static constexpr std::size_t BOSS_HARBOR_SHIPS = 10;

    explicit MainHarbor(Token);
    void onCreated(Token);
    static rt::Ref<MainHarbor> instance() { return getInstance(); }

    // ---- IMainHarbor ----
    rt::Ref<rt::DisplayObject> display() const override;
    void setTween() override;
    rt::Ref<ShipSprite> roleShipSprite() const override { return _roleShipSprite; }
    void roleShipSprite(const rt::Ref<ShipSprite>& value) override { _roleShipSprite = value; }
    rt::Ref<rt::tween::TweenMax> shipTween() const override { return _shipTween.get(); }
    void shipTween(const rt::Ref<rt::tween::TweenMax>& value) override;
    void isShowName(bool value) override { _isShowName = value; }
    bool isShowName() const { return _isShowName; }
    rt::Ref<rt::Sprite> getOtherShipLayer() const override { return otherShipLayer; }
    void clearNearbyShips() override { clearOtherShipLayer(); }
    void showNearbyShips() override;
    void initCategory(const rt::String& value) override { sceneCategory = value; }
    rt::String category() const override { return sceneCategory; }
    void bossHarborHandler() override;
    void setBossImgDisappear() override { setBossImgVisible(false); }
    rt::Ref<rt::MovieClip> getBossImg() const override { return bossImg; }
    void setBossImgVisible(bool flag) override;
    rt::Ref<rt::tween::TweenMax> bossTweenMax() const override { return _bossTweenMax.get(); }

    // The colour of a rarity grade ("#FFFFFF" for an unknown one).
    static rt::String rareColor(std::int32_t rare);
    // The title markup of an achievement id (the no-title text "201329" for 0 or an unknown id).
    static rt::String getTitleStr(std::uint32_t tid);

    void showHarborName(const rt::String& name);
    void removeNameMc();
    void initPositionResize(rt::Event* e = nullptr);
    // Sends the boss attack with autoCD (the cool-down check's answer).
    void requestFun(bool autoCD);
    // New boss data (a BossVO, or null): queues the boss's library, prepares the click area and
    // shows the figure once the queue is done. The boss battle's boss is a plain field so far,
    // so the boss updates call this themselves.
    void setBattleData(const rt::Value& value);

    // Named parts (the layout's display objects and the scene's layers).
    rt::Ref<rt::DisplayObject> zoomInBtn, zoomOutBtn, bossIcon1;
    rt::Ref<rt::Sprite> otherShipLayer;
    rt::Ref<rt::MovieClip> nameMc;
    rt::Ref<rt::MovieClip> bossImg;
    rt::String sceneCategory = rt::String();
    // The roles of the last nearby list, in its order.
    rt::Ref<rt::Array> otherRoleVOArr;
    // The boss asset names handled in the home harbour since start.
    rt::Ref<rt::Array> bossRes;

    const rt::Ref<rt::Sprite>& bgLayer() const { return _bgLayer; }
    const rt::Ref<rt::Sprite>& bossBg() const { return _bossBg; }
    bool isRequest() const { return _isRequest; }

    // The layout properties of a nearby ship's two labels.
    struct LabelLayout {
        rt::String name, peerage;
    };

protected:
    void startup() override;
    void reset() override;
    void onShowComplete() override;

private:
    void init();
    void updataFlagShip(const rt::Value& value);
    void addShip();
    void loaderNearbyShip();
    void nearbyHashMapChange(const rt::Value& value);
    void addOtherShip();
    void clearOtherShipLayer();
    // The slots of a ships layer of the layout ("ship0", "ship1", ... to the first one missing),
    // each with its dressing; read once (the layout stays for the run).
    struct Slot {
        rt::String name, property;
    };
    const std::vector<Slot>& slotsOf(const rt::String& layer);
    std::map<rt::String, std::vector<Slot>> _slots;
    // A nearby ship for a slot dressed with property: a spare dressed so before (reused), else a
    // new one with its labels and hit box (off the layer either way).
    rt::Ref<ShipSprite> nearbyShip(const rt::String& property, const rt::String& slotName, const LabelLayout& labels,
                                   bool& reused);
    bool checkCanAddBossRes() const;
    void queueBoss();
    void initBossBgHandler();
    void removeBossListeners();
    void attackBossHandler(rt::MouseEvent& e);
    void showRoleInforHandler(rt::MouseEvent& e);
    void shipClick(rt::MouseEvent& e);
    void shipOverHandler(rt::MouseEvent& e);
    void shipOutHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void dispatchShowComplete();
    bool inHarbourScene() const;

    ui::Layout _layout;
    rt::Ref<rt::Sprite> _bgLayer;
    rt::Ref<rt::Sprite> _seaLayer;
    rt::Ref<rt::DisplayObjectContainer> _display;
    rt::Ref<ShipSprite> _roleShipSprite;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::main::RoleVO> _roleVO;
    rt::Ref<vo::shipyard::ShipSimpleVO> _shipSimpleVO;
    rt::tween::Held<> _shipTween;  // the flag ship's endless sway
    rt::Ref<vo::main::CoolDownVO> _coolDownVO;
    bool _isShowName = false;
    bool _isRequest = false;
    rt::Ref<utils::HashMap> _newNearbyHashMap;
    rt::Ref<vo::boss::BossBattleVO> _vo;
    rt::Ref<rt::Sprite> _bossBg;
    rt::tween::Held<> _bossTweenMax;  // the boss's endless sway
    bool _noBossClassLogged = false;
    // The nearby ships' pictures by ship name, drawn once: the bitmap and the wake marker's place.
    struct ShipPicture {
        rt::Ref<rt::BitmapData> bitmap;
        double tailingX = 0, tailingY = 0;
    };
    std::map<rt::String, ShipPicture> _shipPictures;
    // The nearby ships on the layer and the ones cleared from it, each with its slot's dressing.
    struct DrawnShip {
        rt::String property;
        rt::Ref<ShipSprite> sprite;
    };
    std::vector<DrawnShip> _drawnShips;
    std::vector<DrawnShip> _spareShips;
    // The label dressing the spares wear.
    LabelLayout _spareLabels;
    // Bound while the harbour is shown (the boss binding holds for the whole run).
    rt::Ref<utils::bind::BindUtils> _updataFlagShipBind;
    rt::Ref<utils::bind::BindUtils> _nearbyHashMapChangeBind;
    rt::Connections _bossListeners;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::mainHarbor
