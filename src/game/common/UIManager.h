#pragma once
// The display root of the running game (Common::ui()): ten layers in a fixed order, the
// windows on the window layer, the scene on the scene layer and the switch between scenes.
//
//   auto ui = UIManager::getInstance();          // made once; the game entry adds it to the stage
//   game::common::Common::ui() = ui;
//   ui->addToTopLayer(alert);                    // shown on the top layer
//   ui->openOrCloseWindow(2, fleet, u"formationTab");   // opened, or closed when shown on that tab
//
// The layers, from the bottom, are named children: "bgLayer" (the background), "sceneLayer"
// (the current scene), "gameUILayer" (the HUD), "uiFeatureLayer" (hidden until the first
// entry), "windowLayer", "featureLayer" (the feature views over window tabs), "view3Layer"
// (panels), "topLayer" (the loading bar, the input lock, alerts, tips), "guideLayer" and
// "rimLayer" (reward fly-outs). None of them takes pointer input itself.
//
// Windows: the open ones are kept by object identity, one in front (its record mirrored in
// MainVO::nowWindow and nowPanelName); every opener closes the others first.
//
// A scene switch runs in two halves: at once the old scene is hidden, every window closed and
// the new scene shown with its effect while it and the HUD take no input; when the effect has
// finished ("showEffectsComplete") input comes back, the guide re-checks, a window remembered
// from before a battle opens again and a held miracle notice shows. A switch within 300 ms of
// the last accepted one (monotonic clock) is held back: the last one held runs once the 300 ms
// have passed, unless it asks for the scene shown by then.
//
// The scene and window openers whose modules come later (showMainCity, showFleet, ...) only
// record their call (notBuilt()) and log it; getLoginInfo asks for the login information.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/common/interfaces/IUIManager.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"

namespace rt {
class Event;
}
namespace game::module {
class IModule;
class IWindow;
}  // namespace game::module
namespace game::module::corps {
class ICorps;
}
namespace game::module::monitor {
class IMonitorWindow;
}
namespace game::module::story {
class IStory;
}
namespace game::ui::main {
class LoadBar;
}

namespace game::common {

class UIManager : public rt::Sprite, public interfaces::IUIManager, public rt::Singleton<UIManager> {
    RT_CLASS(UIManager, rt::Sprite)
public:
    explicit UIManager(Token);
    ~UIManager() override;

    // The window kind every opener passes to openOrCloseWindow.
    static constexpr std::int32_t WINDOW_TYPE = 2;
    // Repeated scene switches within this many milliseconds are held back.
    static constexpr double SWITCH_INTERVAL_MS = 300;

    // The module instances, made by their openers on first use (and by the game entry for the
    // HUD) and kept for the run.
    struct Modules {
        rt::Ref<module::gameUI::IGameUI> gameUI;
        rt::Ref<module::gameUI::chatnew::IChat> chat;
        rt::Ref<module::mainHarbor::IMainHarbor> mainHarbor;
        rt::Ref<module::fight::IFight> fight;
        rt::Ref<module::navigate::INavigate> navigate;
        rt::Ref<module::assistent::IAssistent> assistent;
        rt::Ref<module::story::IStory> story;
        rt::Ref<module::corps::ICorps> corps;
        rt::Ref<module::monitor::IMonitorWindow> monitor;
    };
    Modules& modules() { return _modules; }

    // One open window: the modal layer under it (null: none).
    struct WindowEntry {
        rt::Ref<rt::DisplayObject> window;
        rt::Ref<components::ModalTransparency> modalT;
    };
    // The open windows, in the order opened.
    const std::vector<WindowEntry>& windows() const { return _windows; }
    // The window in front (null: none) and the tab it shows.
    rt::Ref<module::IWindow> nowWindow() const { return _nowWindow.window; }
    const rt::String& nowWindowPanel() const { return _nowWindow.panelName; }

    // The module loading bar (made by the game entry).
    const rt::Ref<ui::main::LoadBar>& loadBar() const { return _loadBar; }
    void loadBar(const rt::Ref<ui::main::LoadBar>& value) { _loadBar = value; }
    // The current scene module (null before the first switch).
    const rt::Ref<module::IModule>& scene() const { return _scene; }
    // The full-screen input lock (null until first locked).
    const rt::Ref<components::ModalTransparency>& lockLayer() const { return _lock; }

    // What the members whose bodies come later were asked, in order: "name" or
    // "name:arg|arg..." (showGovernor:peeragesTab, showSkills:navigationTab|66, ...).
    std::vector<std::string>& notBuilt() { return _notBuilt; }
    // How often the guide was asked to hide.
    std::size_t hideGuideCalls() const { return _hideGuideCalls; }

    // ---- IUIManager ----
    rt::Ref<rt::Stage> stage() const override { return rt::Sprite::stage(); }
    bool isShowMovie() const override { return _isShowMovie; }
    void isShowMovie(bool value) override { _isShowMovie = value; }
    rt::Ref<rt::Sprite> uiFeatureLayer() const override { return _uiFeatureLayer; }
    rt::Ref<rt::Sprite> tabFeatureLayer() const override { return _tabFeatureLayer; }
    rt::Ref<rt::Sprite> guideLayer() const override { return _guideLayer; }
    bool isLoading() const override;
    rt::Ref<module::assistent::IAssistent> iAssistent() const override { return _modules.assistent; }
    rt::Ref<module::fight::IFight> iFight() const override { return _modules.fight; }
    rt::Ref<module::navigate::INavigate> iNavigate() const override { return _modules.navigate; }
    rt::Ref<module::gameUI::IGameUI> iGameUI() const override { return _modules.gameUI; }
    rt::Ref<module::gameUI::chatnew::IChat> chat() const override { return _modules.chat; }
    rt::Ref<module::mainHarbor::IMainHarbor> iMainHarbor() const override { return _modules.mainHarbor; }
    rt::Ref<module::corps::ICorps> iCorps() const override { return _modules.corps; }

    void addToTopLayer(const rt::Ref<rt::DisplayObject>& obj) override;
    void removeToTopLayer(const rt::Ref<rt::DisplayObject>& obj) override;
    void addToView3Layer(const rt::Ref<rt::DisplayObject>& obj) override;
    void addToView3LayerAt(const rt::Ref<rt::DisplayObject>& obj, std::int32_t index) override;
    void removeToView3Layer(const rt::Ref<rt::DisplayObject>& panel) override;
    void addToRimLayer(const rt::Ref<rt::DisplayObject>& panel) override;
    rt::Ref<rt::DisplayObject> background() const override;
    void background(const rt::Ref<rt::DisplayObject>& value) override;
    void centerToStage(const rt::Ref<rt::DisplayObject>& display, double w = 0, double h = 0) override;
    void lock(bool value) override;
    rt::Ref<components::ModalTransparency> panelModalTransparency() override;
    void stageQuality(const rt::String& value) override;
    void nowWindowPanelName(const rt::String& name) override;
    void showMonitor(const rt::String& panelName = u"netTab") override;

    void openWindow(const rt::Ref<rt::DisplayObject>& panel, bool isKeepWindow = false,
                    const rt::Value& modalTransparency = rt::null) override;
    bool closeWindow(const rt::Ref<rt::DisplayObject>& obj) override;
    void closeAllWindow() override;
    // The window toggle every opener ends in: the window of instance in front on the tab
    // panelName (its first tab while that one is locked), or closed when it already shows that
    // tab and isOpenOrCloseWindow is set.
    void openOrCloseWindow(std::int32_t type, const rt::Ref<module::IWindow>& instance, const rt::String& panelName = u"",
                           bool isOpenOrCloseWindow = true);

    // The scene switch the scene openers end in (see the file comment).
    void switchScene(const rt::Ref<module::IModule>& module, std::uint32_t nowScene);
    void returnOldSecne() override;
    void setOldWindowName(const rt::String& panelName) override;

    // The loading bar on the top layer following the resource queue (value), or off it.
    void showLoadBar(bool value = true) override;
    void hideLoadBar() override;

    // ---- not built yet: recorded ----
    void hideGuide() override;
    void showAssistent(const rt::String& panelName = u"assistentTab", const rt::String& category = u"") override;
    void showGovernor(const rt::String& panelName = u"peeragesTab") override;
    void showSkills(const rt::String& panelName = u"navigationTab",
                    const rt::Ref<vo::skills::SkillVO>& skillVO = nullptr) override;
    void showFight(const rt::Value& battleReport = rt::null, const rt::String& fid = u"") override;
    void showMainCity() override;
    void showMainHarbor(const rt::String& category = u"", bool isShowName = false) override;
    void showDiscover(bool showMap = false) override;
    void showNavigate(std::int32_t harbor_id = 0, bool isBig = false, bool showExchangeInfo = false,
                      std::int32_t showTime = 1, bool showDiscover = false) override;
    void showStory(std::uint32_t storyID, bool isShowLoadBar = true) override;
    void showUncharted() override;
    void showCorsair() override;
    void showCorps(bool isInner = false) override;
    void showInformation(const rt::String& panelName = u"reportTab", const rt::String& name = u"") override;
    void showArena(const rt::String& panelName = u"arenaTab") override;
    void showTask(const rt::String& panelName = u"mainTaskTab") override;
    void showFleet(const rt::String& panelName = u"formationTab", bool isOpenOrCloseWindow = true) override;
    void showItem(const rt::String& panelName = u"strengthenTab", const rt::String& item_id = u"",
                  bool isOpenOrCloseWindow = true) override;
    void showInn(const rt::String& panelName = u"partnerTab") override;
    void showAchievement(const rt::String& panelName = u"titleAchievementTab") override;
    void showKuafuShop() override;
    void showPeeragesUpdate(const rt::String& panelName = u"") override;
    void closeExchange() override;
    // Asks for the login information ("main" channel); its result is handled with the sign-in.
    void getLoginInfo() override;
    // The wheel zoom of the map scenes, switched with the scene (source names the caller).
    void setMouseWheelSceneChangeHandler(bool value, const rt::String& source);

private:
    rt::Ref<rt::Sprite> newLayer(const char16_t* name);
    void showDisplayObject(const rt::Ref<rt::DisplayObject>& panel, const rt::Ref<rt::Sprite>& parent);
    void hideDisplayObject(const rt::Ref<rt::DisplayObject>& panel);
    void monitor();
    void onShowEffectsComplete(rt::Event& e);
    void openOldWindow();
    void runHeldSwitch();
    void clearTimers();
    void record(const std::string& call, bool log = true);

    rt::Ref<rt::Sprite> _bgLayer, _view1Layer, _view2Layer, _uiFeatureLayer, _windowLayer, _tabFeatureLayer,
        _view3Layer, _topLayer, _guideLayer, _rimLayer;

    std::vector<WindowEntry> _windows;
    struct NowWindow {
        rt::Ref<module::IWindow> window;
        rt::String panelName;
    } _nowWindow;
    std::map<rt::String, rt::Value> _args;
    Modules _modules;
    rt::Ref<module::IModule> _scene;
    rt::Ref<ui::main::LoadBar> _loadBar;
    rt::Ref<components::ModalTransparency> _lock;
    rt::Ref<components::ModalTransparency> _panelModalTransparency;
    bool _isShowMovie = false;
    // The window to open again after the next scene (set before a battle).
    bool isOld = false;
    rt::String nowPanelName;
    // The last wheel delta (a scene reached by the wheel zoom is shown without its effect).
    std::int32_t isDelta = 0;
    // Loop time (ms) of the last accepted switch; 0 before the first.
    double _tempDateTime = 0;
    bool _switched = false;
    // The last switch held back, and the timer that runs it.
    struct HeldSwitch {
        rt::Ref<module::IModule> module;
        std::uint32_t scene = 0;
    } _held;
    unsigned _heldTimer = 0;
    std::vector<std::string> _notBuilt;
    std::size_t _hideGuideCalls = 0;
    // The current scene's completion listener.
    rt::Connections _sceneListener;
};

}  // namespace game::common
