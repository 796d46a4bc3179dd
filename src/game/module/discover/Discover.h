#pragma once
// The discovery scene: the map of the fleet's sea region with one marker per discovered harbour
// (the current one carrying the area mark), and the discovery panel: the current harbour, the
// choice of a scope voyage (NORMAL) or a treasure-map voyage (MAP, shown while the HARBOR_MAP
// feature is), the scope's supply need and cool-down, the treasure-map box (picture and detection
// rate of the chosen map), the sure-find box, sail and cancel.
//
// Sailing: MAP without a chosen map alerts "110521"; a chosen map below 100 % without the
// sure-find box opens the sure-find purchase panel (which sends the voyage itself); otherwise the
// discovery cool-down check (a missing record is made empty; an empty queue passes ordinal 0)
// and then DiscoverSailEvent on the exploration's channel with the "SCOPE3" scope, the map's
// role_item_id and the box ("" and false without a map). The sail is a step of the guide's
// discovery funnel, and completes it while the guide is on the discovery task.
//
// The map: every new discoverHarborsVO redraws the markers ("portIcon" + id, at the navigation
// manager's harbour point + (8, 12); a harbour whose boss is out is hidden), loads the region's
// sea picture through the resource queue when the region changed, and presents the harbours a
// voyage found (discoverHarborList), one at a time, each leaving the list as it starts: a found
// harbour of the shown region glows, tints and bobs, DiscoverNewHarborPanel gets it at once and
// its panel 1000 ms later; the next one comes once the player has closed that panel (unless the
// panel's button took the fleet to the harbour, which leaves the scene). A harbour the voyage
// named twice is presented once. The discovery panel makes way for the presentation and comes
// back when the player closes the last presented harbour's panel (none left to present now). With none of the shown
// region on the map, the list of the first found harbour's other region is asked for, once per
// region while the scene is shown (the reply stores that region before its harbours, so the
// redraw presents the harbour there). A found harbour without a static record or marker stays
// pending. One marker per harbour id (its first row); a harbour the navigation manager has no
// point for gets none (logged once), and a marker shows whatever title its row gives.
// Leaving the scene kills the tweens and cancels the pending panel (its harbour goes back first
// into the list for the next visit); the stage-resize and drag listeners belong to the scene.
//
//   auto m = Discover::instance();   // made on first access, kept for the run
//
// The map is the world map's picture (the class MainHarbor.xml's worldMap names), its markers
// harbour points (harborPoint's class, the name in their postName), both as the other harbour
// maps make them (world/HarborMapParts.h); a press anywhere on it drags it.
//
// Layout: Discover.xml "discoverArea" (view: the ring under the current harbour) and
// "discoverPanel" (view: the panel's box, an empty clip without one; its display objects go into
// the scene, its buttons discoverBtn, cancelBtn, static texts and texts harborName, supplyText,
// cdTime, selectMapTxt, detectionRateText into the panel; nodes normalRaido, mapRaido, checkBox,
// mapBox with property).
#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/module/discover/IDiscover.h"
#include "game/module/world/HarborMapParts.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::discover {

class DiscoverNewHarborPanel;

class Discover : public Module, public IDiscover, public rt::Singleton<Discover> {
    RT_CLASS(Discover, Module)
public:
    static constexpr double NEW_HARBOR_PANEL_DELAY = 1000;
    static constexpr const char16_t* SCOPE = u"SCOPE3";

    explicit Discover(Token);
    // Made with the module: the exploration's controller, the map, the panel and its bindings.
    void onCreated(Token);
    static rt::Ref<Discover> instance() { return getInstance(); }

    void setPanelShow() override;
    std::size_t panelShows() const { return _panelShows; }
    void initShowMapWindow(bool value) override { _showMap = value; }
    bool initShowMapWindow() const { return _showMap; }

    // The treasure map window's select function: the chosen map, or null to clear it.
    void setTreasureMap(const rt::Ref<vo::item::ItemMapVO>& map);
    bool checkHasAvailableMap() const;
    // The guide's hook: hands the guide the stage point of the sail button, the treasure-map box
    // or the MAP choice (the HUD's map button while the panel is hidden); gives null.
    rt::Ref<rt::Point> getDiscoverBtnPoint() override;
    // Runs the guide's hook while the guide waits in the discovery scene with no window open.
    void guideDiscover();
    void initPositionResize(rt::Event* e = nullptr);
    // Loads the sea picture of NavigateBtnScene::region_id when it is not the one shown.
    void initMapHandler();
    // Presents the harbours of discoverHarborList (in the discovery scene only).
    void onDiscoverNewHarbors();

    const rt::Ref<vo::item::ItemMapVO>& itemMapVO() const { return _itemMapVO; }
    const rt::String& slectScope() const { return _slectScope; }
    std::uint32_t regionShown() const { return _regionId; }
    // Whether the new-harbour panel is still to open.
    bool panelPending() const { return _panelTimer != 0; }
    // Whether a found harbour is being presented (its panel still to open or open).
    bool presenting() const { return _presenting; }

    rt::Ref<rt::Sprite> display, sailLayer, treasureMap;
    rt::Ref<rt::MovieClip> panel, roundArea;
    rt::Ref<components::Button> discoverBtn, cancelBtn;
    rt::Ref<display::GameTextField> harborName, supplyText, cdTime, selectMapTxt, detectionRateText;
    rt::Ref<components::RadioButton> normalRaido, mapRaido;
    rt::Ref<components::RadioButtonGroup> group;
    rt::Ref<components::CheckBox> checkBox;

protected:
    void startup() override;
    void reset() override;

private:
    void buildMap();
    void buildPanel();
    void displayMapRadio();
    void requestHarbors();
    void onDiscoverScopesUpdate(const rt::Value& value);
    void onDiscoverHarborsUpdate(const rt::Value& value);
    void radioGroupChanged(rt::Event& e);
    void treasureMapHandler(rt::MouseEvent& e);
    void openTreasureMaps();
    void clearMap();
    void clearMapPicture();
    void onDiscoverBtnClick(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void cancelDiscover(rt::MouseEvent& e);
    void dragPanelHandel(rt::MouseEvent& e);
    void setPanelplaceHandle(rt::MouseEvent& e);
    void loadMapComplete(const rt::String& url);
    void onStageResize(rt::Event& e);
    void moveToCenter(bool sceneCondition = true);
    void newHarborTweenHandler(const rt::Ref<rt::DisplayObject>& marker, const rt::Ref<vo::harbor::HarborSimpleVO>& record,
                               std::uint32_t id);
    void onNewHarborPanelClosed(rt::Event& e);
    void hidePanel();
    void killTweens();
    bool inScene() const;

    std::size_t _panelShows = 0;
    bool _showMap = false;
    bool _isceten = false;
    std::uint32_t _regionId = 1;
    std::uint32_t _currentHarborId = 0;
    rt::String _slectScope;
    rt::Ref<vo::item::ItemMapVO> _itemMapVO;
    rt::tween::Held<> _yoyoTweenMaxGl, _yoyoTweenMaxCl, _yoyoTweenMaxUD;
    rt::Timers::Id _panelTimer = 0;
    // A found harbour is being presented: from its highlight until its panel closes or the scene
    // is left; _presentedId is that harbour.
    bool _presenting = false;
    std::uint32_t _presentedId = 0;
    rt::Ref<DiscoverNewHarborPanel> _newHarborPanel;  // the one whose CLOSE is heard
    // The regions whose harbour lists the scene asked for since it was shown.
    std::unordered_set<std::uint32_t> _regionsAsked;
    world::UnplacedHarbours _unplaced;
    rt::Timers _timers;
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;  // last: goes first
};

}  // namespace game::module::discover
