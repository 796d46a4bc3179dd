#pragma once
// The sea chart scene (scene 5) over the world map: the map (WorldManager, in "worldLayer") with
// one marker per discovered harbour on its harbour layer ("harbor" + id, laid in harbor_id order,
// from the harbour's first row, named with whatever title it gives; none for a harbour with no
// point on either map, logged once; the fleet's own glowing and bobbing, the boss harbour's with
// the boss icon), a drifting cloud
// field over the zoomed-in map, the zoom buttons (the Mediterranean only), the refresh link
// ("updateHarborsText"), the hot-goods tip on one marker ("hotImg"), the region switch, the
// records and champion panels, and the voyage's skip link ("textLink", on the top layer).
//
//   auto chart = Navigate::instance();   // made on first access, kept for the run
//
// Each opening asks for the harbour list (DiscoverGetHarborsEvent on "main"), binds the world
// activity and champion to the main model and sets the zoom from what the opener asked
// (initBigMap); closing unbinds them, stops the map's drag and input, the clouds and the tip.
// A marker's click hands its harbour to the voyage panel (ToNavigatePanel), or opens the city of
// the harbour the fleet lies in; requestFun sends the voyage itself when the cool-down check
// calls it.
//
// Lifetime: the listeners on the world map, the stage resize and the controls live with the
// run-long screen (_listeners); the markers' listeners go with the markers when the harbour
// layer is emptied (_markerListeners); the cloud drift and the tweens of the tip and buttons are
// killed on reset and with the screen; the new-harbour time-out is a _timers entry.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/Module.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/world/HarborMapParts.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::navigate {

class HarborPointMC;
class NavigateBtnScene;
class NavigateGuildInfo;
class NavigateOperationRecordsInfo;

class Navigate : public Module, public INavigate, public rt::Singleton<Navigate> {
    RT_CLASS(Navigate, Module)
public:
    explicit Navigate(Token);
    void onCreated(Token);
    ~Navigate() override;
    static rt::Ref<Navigate> instance() { return getInstance(); }

    // ---- INavigate ----
    void onSailHandler(const rt::Ref<vo::discover::DiscoverSimpleHarborVO>& harborData) override;
    void initBossSailHarbor(std::int32_t harbor_id) override { sailBossHarborId = harbor_id; }
    void setBossDisappear() override;
    rt::Ref<rt::DisplayObject> textLink() const override;
    void initBigMap(bool isBig = false, std::int32_t showTime = 1, bool showDiscover = false) override;
    void initShowExchangeInfo(bool value) override { showExchangeInfo = value; }
    rt::Ref<rt::Point> getAutoExchangePoint() const override { return nullptr; }
    void setUpdateHarbor() override;
    bool showDiscover() const override { return _showDiscover; }
    void appZoomInHandler() override;
    void appZoomOutHandler() override;
    void initZoomBtn(std::uint32_t region_id) override;
    rt::Ref<display::IGameSprite> nori() const override;

    // Zoom buttons for the shown region and zoom state.
    void initZoomHandler();
    // The voyage request with the cool-down check's decision (nothing without a chosen harbour
    // or a current harbour).
    void requestFun(bool autoCD);

    // ---- state (read by tests and the layout) ----
    bool isBig() const { return _isBig; }
    double showTime() const { return _showTime; }
    bool isBigMap = true;
    bool showExchangeInfo = false;
    std::int32_t sailBossHarborId = 0;
    rt::String type;
    bool bossFlag = true;
    rt::Ref<rt::Array> harborarr;
    rt::Ref<HarborPointMC> bossHarborPoint;
    rt::Ref<rt::Sprite> harborHot, cloudSp;
    rt::Ref<components::GameLoader> harborHotLoader;
    rt::Ref<display::GameTextField> harborHotTxt, updateHarborsText;
    rt::Ref<rt::DisplayObject> hotSpritbg, hotMc;
    rt::tween::Held<> cloudMx;
    std::int32_t harborId() const { return _harborId; }
    const rt::Ref<vo::discover::DiscoverSimpleHarborVO>& harobor() const { return _harobor; }
    const rt::Ref<rt::DisplayObject>& zoomInBtn() const { return _zoomInBtn; }
    const rt::Ref<rt::DisplayObject>& zoomOutBtn() const { return _zoomOutBtn; }
    const rt::Ref<NavigateGuildInfo>& ngi() const { return _ngi; }
    const rt::Ref<NavigateOperationRecordsInfo>& records() const { return _nori; }
    const rt::Ref<NavigateBtnScene>& btnScene() const { return _btnScene; }
    const rt::Ref<vo::navigate::NavigateUIPositionVO>& positions() const { return _nuipVO; }
    bool timeOutPending() const { return _timeOutId != 0; }

    // The cool-down alert's close (its button's label in detail).
    void alertMustClickHandler(events::core::CloseEvent& e);

protected:
    void startup() override;
    void reset() override;
    void onShowComplete() override {}

private:
    void init();
    void appInit();
    void initPositionResize(rt::Event* e = nullptr);
    void moveToCenter(bool flag = true);
    void onCompleteHandler();
    void onMoveStart(rt::Event& e);
    void onMoveOver(rt::Event& e);
    void onTextClick(rt::Event& e);
    void traceAnchors();
    rt::Ref<rt::Array> layoutParts() const;

    // harbour markers
    void onDiscoverHarborsUpdate(const rt::Value& value);
    rt::Ref<HarborPointMC> getHarbor(std::uint32_t harborID) const;
    bool checkHarbor() const;
    void updateHarborsTextClickHandler(rt::MouseEvent& e);
    void showRefreshLink();
    void onOverHarbor(rt::MouseEvent& e);
    void onOutHarbor(rt::MouseEvent& e);
    void exchangeInfoUpdate(const rt::Value& value);
    void marketInfoUpdate(const rt::Value& value);
    void setHotSprit(const rt::Value& value);
    void clearHotSprit();
    void onWorldGameChange(const rt::Value& value);
    void onChampionChange(const rt::Value& value);
    void attachHot(const rt::Ref<HarborPointMC>& hp);
    void hotForm(bool big);
    bool fillHot(std::uint32_t goodsId, const rt::String& textId);

    // sailing
    void onSailBtnClick(rt::MouseEvent& e);
    bool isGotoBossHarbor() const;
    void clearTimeOutHandler();
    void checkHandler();

    // clouds
    void addCloud();
    void addCloudStart(rt::Event& e);
    void killClouds();

    // zoom
    void setZoomBtn(bool isBig);
    void addZoomInBtnAndOutBtnClickEvent();
    void removeZoomInBtnAndOutBtnClickEvent();
    void zoomBtnOver(rt::MouseEvent& e);
    void zoomBtnOut(rt::MouseEvent& e);
    void zoomInClick(rt::MouseEvent& e);
    void zoomOutClick(rt::MouseEvent& e);
    void zoomInStart(rt::Event& e);
    void zoomOutStart(rt::Event& e);
    void zoomInComplete(rt::Event& e);
    void zoomOutComplete(rt::Event& e);
    void hideHotOnMarkers();
    bool markerCarriesHot() const;

    bool _isBig = true;
    double _showTime = 0;
    bool _showDiscover = false;
    std::int32_t _harborId = 0;
    rt::Ref<vo::discover::DiscoverSimpleHarborVO> _harobor;
    rt::Timers::Id _timeOutId = 0;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<rt::Sprite> _worldLayer;
    rt::Ref<rt::DisplayObject> _zoomInBtn, _zoomOutBtn;
    rt::Ref<components::TextLink> _textLink;
    rt::Ref<NavigateGuildInfo> _ngi;
    rt::Ref<NavigateOperationRecordsInfo> _nori;
    rt::Ref<feature::FeatureBasic> _noriGate;
    rt::Ref<NavigateBtnScene> _btnScene;
    rt::Ref<vo::navigate::NavigateUIPositionVO> _nuipVO;
    double _timeAdd = 0;
    // Bound while the chart is open.
    rt::Ref<utils::bind::BindUtils> populerBind, onChampionChangeBind;
    // Harbours placed without a point of one map or both (each logged once).
    world::UnplacedHarbours _unplaced;
    rt::Timers _timers;
    rt::Connections _markerListeners;
    rt::Connections _listeners;
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::navigate
