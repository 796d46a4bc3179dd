#pragma once
// The scene and window manager as its users hold it (Common::ui()). The manager is a sprite on
// the display list for the whole game, with its layers (the top layer, the view-3 layer of the
// panels, ...), its windows, its scene switch and its module accessors. The modules' openers
// are not here: each is a free function beside its module (module/church/ChurchOpener.h:
// church::showChurch), which runs its row through open(key, args), so adding or changing one
// rebuilds only its callers (docs/DEVELOPING.md, "Add a module opener").
#include <cstdint>
#include <functional>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::common::interfaces {

class IUIManager {
    RT_INTERFACE(IUIManager)
public:
    virtual ~IUIManager() = default;

    // The application's stage (the manager's own stage; null while it is off the display list).
    virtual rt::Ref<rt::Stage> stage() const = 0;
    // The opening movie is showing.
    virtual bool isShowMovie() const = 0;
    // The layer of the feature-unlock views over the HUD (hidden until the first entry).
    virtual rt::Ref<rt::Sprite> uiFeatureLayer() const = 0;
    // A loading screen is up.
    virtual bool isLoading() const = 0;
    // The assistant window; null until it has been created.
    virtual rt::Ref<module::assistent::IAssistent> iAssistent() const = 0;
    // The battle window of the running game; null while there is none.
    virtual rt::Ref<module::fight::IFight> iFight() const = 0;

    // Put the object on top of the top layer (or of the view-3 layer, the panels' layer),
    // bringing it to the front when it is already there; nothing for null. A view with the
    // IGameSprite interface then gets showEffDuration 0.3 and is shown; any other object is made
    // visible.
    virtual void addToTopLayer(const rt::Ref<rt::DisplayObject>& obj) = 0;
    virtual void addToView3Layer(const rt::Ref<rt::DisplayObject>& obj) = 0;
    // Inserts the object into the view-3 layer at that child index (no show effect).
    virtual void addToView3LayerAt(const rt::Ref<rt::DisplayObject>& obj, std::int32_t index) = 0;
    // Only for a child of the top layer: an IGameSprite starts its hide effect (which takes it
    // off the layer); any other object is made invisible and removed.
    virtual void removeToTopLayer(const rt::Ref<rt::DisplayObject>& obj) = 0;
    // The one modal dimming layer of all panels, made on first use with alpha 0.4 (on no layer).
    virtual rt::Ref<components::ModalTransparency> panelModalTransparency() = 0;
    // Hides the new-player guide's pointer view when there is one.
    virtual void hideGuide() = 0;
    // x = floor((gameStageWidth - w) / 2), y = floor((gameStageHeight - h) / 2) when w is not 0;
    // otherwise the same with the object's width and height, each times AppConfig::tipScale()
    // while it is at scale 1 (one already scaled, as the app build's fitted panels are, by its
    // own shown size).
    // Then moved as little as it takes to keep its drawn box (scaled) on the game stage; a box
    // larger than the stage keeps its top left corner there.
    virtual void centerToStage(const rt::Ref<rt::DisplayObject>& display, double w = 0, double h = 0) = 0;
    // The sea-chart module; null until it exists.
    virtual rt::Ref<module::navigate::INavigate> iNavigate() const = 0;

    // The feature gating: the layer of the feature views over window tabs (beside
    // uiFeatureLayer over the HUD), every open window closed (and the stage focus reset), and
    // the HUD (null before it exists).
    virtual rt::Ref<rt::Sprite> tabFeatureLayer() const = 0;
    virtual void closeAllWindow() = 0;
    virtual rt::Ref<module::gameUI::IGameUI> iGameUI() const = 0;

    // The windows: when obj is an open window, the current-window record is cleared if it is
    // the current one, the window is hidden (hideMovie for a view, else made invisible and
    // removed) and forgotten: true; otherwise false. nowWindowPanelName records the tab shown
    // as the open window's panel name and as MainVO::nowPanelName.
    virtual bool closeWindow(const rt::Ref<rt::DisplayObject>& obj) = 0;
    virtual void nowWindowPanelName(const rt::String& name) = 0;

    // The alerts and loading screens: a full-screen blocker that keeps input from the game
    // (true) or not; the module loading bar off the top layer (listeners off, reset,
    // Common::IS_SHOW_LOAD_BAR false) or on it (listeners as value, onAdd, the flag true); the
    // chat window (null before the HUD exists).
    virtual void lock(bool value) = 0;
    virtual void hideLoadBar() = 0;
    virtual void showLoadBar(bool value = true) = 0;
    virtual rt::Ref<module::gameUI::chatnew::IChat> chat() const = 0;

    // Asks for the login information again (after the role creation), which brings the player
    // into the game.
    virtual void getLoginInfo() = 0;

    // The scenes: the opening movie flag set (isShowMovie() reads it), and the home harbour
    // module (null while it is not loaded).
    virtual void isShowMovie(bool value) = 0;
    virtual rt::Ref<module::mainHarbor::IMainHarbor> iMainHarbor() const = 0;

    // ---- the layer tree, the windows and the scene switch ------------------------------------
    // The scene background (the background layer's one child; null when empty); setting it
    // empties the layer first. The guide's layer; the rim layer of the reward fly-outs (a plain
    // add on top); a child of the view-3 layer hidden as removeToTopLayer does.
    virtual rt::Ref<rt::DisplayObject> background() const = 0;
    virtual void background(const rt::Ref<rt::DisplayObject>& value) = 0;
    virtual rt::Ref<rt::Sprite> guideLayer() const = 0;
    virtual void addToRimLayer(const rt::Ref<rt::DisplayObject>& panel) = 0;
    virtual void removeToView3Layer(const rt::Ref<rt::DisplayObject>& panel) = 0;
    // The stage's rendering quality (nothing while the manager is off the stage).
    virtual void stageQuality(const rt::String& value) = 0;
    // Shows panel on the window layer: every other window closed first unless isKeepWindow,
    // with a modal layer under it when modalTransparency ({alpha, color}) is given; nothing for
    // null.
    virtual void openWindow(const rt::Ref<rt::DisplayObject>& panel, bool isKeepWindow = false,
                            const rt::Value& modalTransparency = rt::null) = 0;
    // The scene shown before the current one again (MainVO::oldScene).
    virtual void returnOldSecne() = 0;
    // The tab whose window opens again once the next scene has been shown.
    virtual void setOldWindowName(const rt::String& panelName) = 0;

    // The generic opener: the row of that key (registered beside its module) run with these
    // arguments (logged when there is no such row). A module's own opener header wraps it, so
    // a new opener adds nothing here (docs/DEVELOPING.md, "Add a module opener").
    virtual void open(const rt::String& key, const rt::Ref<rt::DynObject>& args) = 0;

    // ---- sign-in, game entry and the home scenes --------------------------------------------
    // The main city module (null until the city was first entered).
    virtual rt::Ref<module::mainCity::IMainCity> iMainCity() const = 0;
    // In the app build and while the manager is on the stage: the longer full-screen side minus
    // the game area's width (appDistance) and the shorter one minus its height (appHeight),
    // whole numbers; 0 otherwise.
    virtual std::int32_t appDistance() const = 0;
    virtual std::int32_t appHeight() const = 0;
    // Empty members of the sign-in: calling them has no effect.
    virtual void loginFinish() = 0;
    virtual void getPlayerInfo() = 0;

    // The loaded modules: null until the module's first opening has completed, then the same
    // object for the run.
    virtual rt::Ref<module::story::IStory> iStory() const = 0;
    virtual rt::Ref<module::discover::IDiscover> getDiscover() const = 0;
    virtual rt::Ref<module::guild::IGuild> getGuild() const = 0;
    virtual rt::Ref<module::task::ITask> getTask() const = 0;
    virtual rt::Ref<module::gameUI::PeeragesUpdatePanel> getPeeragesUpdatePanel() const = 0;
    virtual rt::Ref<module::skills::ISkills> iSkills() const = 0;
    virtual rt::Ref<module::uncharted::IUncharted> getUncharted() const = 0;
    virtual rt::Ref<module::corsair::ICorsair> getCorsair() const = 0;
    virtual rt::Ref<module::shipyard::IShipyard> iShipYard() const = 0;
    virtual rt::Ref<module::item::IItem> iItem() const = 0;
    virtual rt::Ref<module::information::IInformation> iInformation() const = 0;
    virtual rt::Ref<module::church::IChurch> iChurch() const = 0;
    virtual rt::Ref<module::corps::ICorps> iCorps() const = 0;
    virtual rt::Ref<module::partners::IPartners> iPartner() const = 0;
    virtual rt::Ref<module::fleet::IFleet> iFleet() const = 0;
    virtual rt::Ref<module::governor::IGovernor> iGovernor() const = 0;
    virtual rt::Ref<module::war::IWar> iWar() const = 0;
    virtual rt::Ref<module::kuafushop::IKuafuShop> iKuafuShop() const = 0;

    // ---- the wheel zoom and the map drag ----------------------------------------------------
    // Arms (flag) or disarms the mouse-wheel zoom between the map scenes; source names the
    // caller. A scene map dragged within the stage from startMapDrag to stopMapDrag.
    virtual void setMouseWheelSceneChangeHandler(bool flag = false, const rt::String& source = u"") = 0;
    virtual void startMapDrag(const rt::Ref<rt::DisplayObject>& display) = 0;
    virtual void stopMapDrag(const rt::Ref<rt::DisplayObject>& display) = 0;
};

}  // namespace game::common::interfaces
