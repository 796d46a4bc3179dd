#pragma once
// The display root of the running game (Common::ui()): ten layers in a fixed order, the
// windows on the window layer, the scene on the scene layer and the switch between scenes.
//
//   auto ui = UIManager::getInstance();          // made once; the game entry adds it to the stage
//   game::common::Common::ui(ui);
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
// The module openers (mainCity::showMainCity, guild::showGuild, ...) are rows of one table,
// each registered beside its module (module/guild/GuildOpener.cpp, with its free opener in
// GuildOpener.h), run by one generic opener, open(): the call's arguments stored
// under the row's key, the module's libraries queued behind the loading bar the first time
// (each under its resource id, with its caption for the bar), and on completion the module
// found by its class name (its static instance through the class registry), the bar hidden and
// the window opened, the scene switched or the panel shown. Only the latest window request
// and the latest scene request open: an earlier one that completes later only hides the bar.
// The latest request of each kind that waits for the queue is asked for again when the queue
// gives up a load that is not one of its libraries (giving up drops every completion waiting);
// when it is one of them the loading bar's error text tells the player (a home scene: the
// launcher alert with its retry).
// With a recorder installed (the tests' main installs one; the client none), every opener call
// is handed to it, in order (openerRecorder()).
//
// The game entry (initGame) makes the loading bar, the bottom link bar, the request overlay
// and the HUD, then signs in ("login/signin", then "login/getlogininfo", through the main
// controller) and ends in the main city, or in the role creation for an account without a
// role. It tells the boot's loading screen what to show with bubbling "data" events (a text;
// "clear" when it can go). A failed sign-in or login information shows the launcher alert
// with retry and quit.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Forward.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"

namespace game::common {

class MapWheel;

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
        rt::Ref<module::mainCity::IMainCity> mainCity;
        rt::Ref<module::guide::IGuide> guide;
        rt::Ref<module::createRole::ICreateRole> createRole;
        // The scene, module and feature window openers' modules.
        rt::Ref<module::storyWindow::IStoryWindow> storyWindow;
        rt::Ref<module::corsair::ICorsair> corsair;
        rt::Ref<module::uncharted::IUncharted> uncharted;
        rt::Ref<module::autotrade::IAutoTrade> autoTrade;
        rt::Ref<module::autotrade::IAutoTradeWindow> autoTradeWindow;
        rt::Ref<module::discover::IDiscover> discover;
        rt::Ref<module::church::IChurch> church;
        rt::Ref<module::kuafushop::IKuafuShop> kuafu;
        rt::Ref<module::arena::IArena> arena;
        rt::Ref<module::item::IItem> item;
        rt::Ref<module::governor::IGovernor> governor;
        rt::Ref<module::war::IWar> war;
        rt::Ref<module::guild::IGuild> guild;
        rt::Ref<module::achievement::IAchievement> achievement;
        rt::Ref<module::inn::IInn> inn;
        rt::Ref<module::partners::IPartners> partners;
        rt::Ref<module::skills::ISkills> skills;
        rt::Ref<module::information::IInformation> information;
        rt::Ref<module::fleet::IFleet> fleet;
        rt::Ref<module::exchange::IExchange> exchange;
        rt::Ref<module::shipyard::IShipyard> shipyard;
        rt::Ref<module::gameUI::PeeragesUpdatePanel> peeragesUpdate;
        rt::Ref<module::task::ITask> task;
        // The new-ship notice's card ("NewShipNotifyMovie" of the "newShip" library; made by
        // module::shipyard::ShowNewShipNotifyPanel).
        rt::Ref<rt::MovieClip> newShip;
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

    // What the openers (and the few members whose bodies come later) are asked, in order, each
    // as "name" or "name:arg|arg..." (showMainCity, showMainHarbor:category|isShowName,
    // showGovernor:peeragesTab, showSkills:navigationTab|66, ...), and each hide of the guide
    // ("hideGuide"), handed to this hook when one is installed. The client installs none:
    // nothing is formatted or kept.
    static std::function<void(const std::string&)>& openerRecorder();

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

    // ---- the module accessors (null until the module's first opening has completed) ----
    rt::Ref<module::story::IStory> iStory() const override { return _modules.story; }
    rt::Ref<module::discover::IDiscover> getDiscover() const override { return _modules.discover; }
    rt::Ref<module::guild::IGuild> getGuild() const override { return _modules.guild; }
    rt::Ref<module::task::ITask> getTask() const override { return _modules.task; }
    rt::Ref<module::gameUI::PeeragesUpdatePanel> getPeeragesUpdatePanel() const override { return _modules.peeragesUpdate; }
    rt::Ref<module::skills::ISkills> iSkills() const override { return _modules.skills; }
    rt::Ref<module::uncharted::IUncharted> getUncharted() const override { return _modules.uncharted; }
    rt::Ref<module::corsair::ICorsair> getCorsair() const override { return _modules.corsair; }
    rt::Ref<module::shipyard::IShipyard> iShipYard() const override { return _modules.shipyard; }
    rt::Ref<module::item::IItem> iItem() const override { return _modules.item; }
    rt::Ref<module::information::IInformation> iInformation() const override { return _modules.information; }
    rt::Ref<module::church::IChurch> iChurch() const override { return _modules.church; }
    rt::Ref<module::corps::ICorps> iCorps() const override { return _modules.corps; }
    rt::Ref<module::partners::IPartners> iPartner() const override { return _modules.partners; }
    rt::Ref<module::fleet::IFleet> iFleet() const override { return _modules.fleet; }
    rt::Ref<module::governor::IGovernor> iGovernor() const override { return _modules.governor; }
    rt::Ref<module::war::IWar> iWar() const override { return _modules.war; }
    rt::Ref<module::kuafushop::IKuafuShop> iKuafuShop() const override { return _modules.kuafu; }
    // The sea chart was asked for its zoomed-in view (the wheel zoom reads it; its opener sets it).
    bool isBig() const { return _isBig; }
    void isBig(bool value) { _isBig = value; }
    // The first battle of a new role is still to come (it only preloads).
    bool isNewRoleBattle() const { return _isNewRoleBattle; }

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

    // ---- the manager's own openers ------------------------------------------------------
    // The modules' openers are free functions beside their modules (module/church/ChurchOpener.h,
    // ...); these are the ones that need the manager's own state. Each call is also handed to
    // openerRecorder() ("showFight:...|fid", ...).
    void hideGuide() override;
    // A fid sends the report request (KuafuGetReportEvent with the battle id before the first
    // "_" when it holds "_kuafu", else GetFightReportEvent) and nothing else; a report is kept
    // under "fight", its assets prepared, the battle's libraries queued the first time and the
    // scene switched to on completion; the first battle of a new role (the opening movie
    // running) only preloads them (fight::showFight of module/fight/FightOpener.h calls it).
    void showFight(const rt::Value& battleReport = rt::null, const rt::String& fid = u"",
                   const std::function<void()>& callFun = nullptr, bool update = true, bool isTipResult = false,
                   const rt::String& reportUrl = u"", const rt::String& pageUrl = u"",
                   bool is_chest_protected = false);

    // ---- the module openers --------------------------------------------------------------
    // An opener's row (docs/DEVELOPING.md, "Add a module opener"). Hooks left empty do nothing.
    enum class OpenerKind { Window, Scene, Panel };
    // One library as queued: the queue's key (the resource id), the loading bar's caption,
    // the file and its version.
    struct OpenerLibrary {
        rt::String key, caption, url, version;
        rt::String type = u"class";
    };
    // Where the row's module is kept: a field of Modules, typed by the module's interface.
    struct ModuleSlot {
        std::function<rt::Ref<rt::Object>(const UIManager&)> get;
        // False when the object does not have the field's interface (nothing is kept).
        std::function<bool(UIManager&, const rt::Ref<rt::Object>&)> set;
    };
    template <class I>
    static ModuleSlot slot(rt::Ref<I> Modules::*field) {
        return {[field](const UIManager& m) { return rt::Ref<rt::Object>(rt::as<rt::Object>(m._modules.*field)); },
                [field](UIManager& m, const rt::Ref<rt::Object>& o) {
                    auto typed = rt::as<I>(o);
                    if (!typed) return false;
                    m._modules.*field = typed;
                    return true;
                }};
    }
    using OpenerHook = std::function<void(UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args)>;
    struct OpenerRow {
        // The _args key and the row's name (the completion step's name in the logs).
        const char16_t* key;
        // The libraries of the first opening, in order: (resource id, caption text id); each is
        // queued under its resource id with the caption's text, the resource row's url and
        // version, as "class".
        struct Library {
            const char16_t* resId;
            const char16_t* captionId;
        };
        std::vector<Library> libraries;
        // The module's class (a Constants::MN_ name); its static instance is the module.
        const char16_t* className;
        OpenerKind kind;
        // Scene rows: the SceneName id switched to.
        std::uint32_t scene = 0;
        ModuleSlot slot;
        // True: the opener stops at once, its arguments untouched (the scene already shown).
        std::function<bool(UIManager&)> skip = {};
        // Replaces the library list: the rows to queue, on the first opening (loaded false) or
        // when the module is there (loaded true: the rows still missing, none to complete at once).
        std::function<std::vector<OpenerLibrary>(UIManager&, bool loaded)> libraryRows = {};
        // When the module is there and nothing is to be queued: false completes after whatever
        // the queue holds (a later turn) instead of at once.
        std::function<bool(UIManager&)> loadedAtOnce = {};
        // After queueing, before the queue starts (only when the module has to load).
        std::function<void(UIManager&)> beforeLoad = {};
        // Whether the loading bar shows while the call goes through the queue (default: when
        // something is queued).
        std::function<bool(UIManager&)> bar = {};
        // The module is made and shown within the call, nothing loaded.
        bool atOnce = false;
        // The show hook makes the module (a panel that makes itself when shown) and the slot
        // takes the class's instance after it; no module is looked up before.
        bool madeByShow = false;
        // Before the bar goes down; instead of the kind's showing (a window opened on the
        // arguments' panelName with their isOpenOrCloseWindow, default true; a scene switched
        // to; nothing for a panel); after it.
        OpenerHook before = {}, show = {}, after = {};
    };
    // A module's row, registered beside the module before main (docs/DEVELOPING.md, "Add a
    // module opener"):
    //   const UIManager::Opener guildOpener{UIManager::windowRow(u"guild", ...)};
    struct Opener {
        explicit Opener(OpenerRow row);
    };
    // The row of that key (null: none), and the whole table (in no set order).
    static const OpenerRow* openerRow(const rt::String& key);
    static const std::deque<OpenerRow>& openerRows();
    // For the rows: a library of the resource table (queued under its resource id with its
    // caption's text, the url and version of the id's first row); a resource row's version (""
    // without one); whether that scene is shown; a feature window's row (its view and module
    // libraries, its class and field).
    static OpenerLibrary libraryOf(const OpenerRow::Library& lib);
    static rt::String resVersion(const char16_t* resId);
    static bool inScene(std::uint32_t scene);
    // A scene row's skip hook: true while that scene is shown.
    static std::function<bool(UIManager&)> skipInScene(std::uint32_t scene);
    static OpenerRow windowRow(const char16_t* key, const char16_t* view, const char16_t* viewCaption,
                               const char16_t* library, const char16_t* libraryCaption, const char16_t* className,
                               ModuleSlot slot);
    // The generic opener: args stored under the row's key, then loaded and completed. A row
    // given directly lives for the run (a static); the table's rows by key.
    void open(const OpenerRow& row, const rt::Ref<rt::DynObject>& args);
    void open(const rt::String& key, const rt::Ref<rt::DynObject>& args) override;
    // The arguments of the latest call of an opener (undefined before the first).
    rt::Value openerArgs(const rt::String& key) const;
    // The module class's one instance by its class name (null, logged: no such class, or one
    // without a static instance).
    static rt::Ref<rt::Object> moduleByClass(const rt::String& className);
    // The context menu's one item as the web build would show it ("" before the game entry
    // made it; this platform has no context menu).
    const rt::String& contextMenuCaption() const { return _contextMenuCaption; }

    // ---- sign-in and game entry ----------------------------------------------------------
    // Once, from the game's start-up: the loading bar, the bottom link bar on
    // CommonNew::mainMc, the request overlay, the HUD (on the HUD layer, hidden), then the
    // shared battle of a web start link with a fight id, or the sign-in.
    void initGame();
    // "login/signin" through the main controller, then the login information.
    void signin();
    // Asks for the login information ("main" channel); its answer opens the first scene.
    void getLoginInfo() override;
    // The end of the shared battle's replay: the music-on button back, the battle music.
    void siglePlayFight();
    std::int32_t appDistance() const override;
    std::int32_t appHeight() const override;
    void loginFinish() override {}
    void getPlayerInfo() override {}
    rt::Ref<module::mainCity::IMainCity> iMainCity() const override { return _modules.mainCity; }
    rt::Ref<module::guide::IGuide> guide() const { return _modules.guide; }
    rt::Ref<module::createRole::ICreateRole> createRoleModule() const { return _modules.createRole; }
    // Whether the latest login information answer was a success (false before the first).
    bool loginInfoOk() const { return _loginInfoOk; }
    // The launcher alert of a failed sign-in (null until the first).
    const rt::Ref<app::AppLauncherAlert>& alert() const { return _alert; }

private:
    rt::Ref<rt::Sprite> newLayer(const char16_t* name);
    void showDisplayObject(const rt::Ref<rt::DisplayObject>& panel, const rt::Ref<rt::Sprite>& parent);
    void hideDisplayObject(const rt::Ref<rt::DisplayObject>& panel);
    void onShowEffectsComplete(rt::Event& e);
    void openOldWindow();
    void runHeldSwitch();
    void clearTimers();
    static std::deque<OpenerRow>& registeredRows();
    void complete(const OpenerRow& row, std::uint64_t token);
    void loginSigninResult(bool ok, const rt::Ref<rt::DynObject>& data);
    void loginGetLoginInfoResult(bool ok, const rt::Ref<rt::DynObject>& data);
    void loadingText(const rt::String& text);
    void createContextMenu();
    static rt::String refusal(const rt::String& action, const rt::Ref<rt::DynObject>& data);
    void deadEnd(const rt::String& text, void (UIManager::*retry)());
    // Hears the queue giving up while a home scene's libraries load (see open).
    void watchHomeSceneLoad(const OpenerRow& row, const rt::Ref<rt::DynObject>& args,
                            const std::vector<OpenerLibrary>& libraries);
    // The request waits for the queue's completion: kept until it completes or the queue gives up.
    void waitForQueue(const OpenerRow& row, const rt::Ref<rt::DynObject>& args, std::uint64_t token,
                      const std::vector<OpenerLibrary>& libraries);
    void onQueueGaveUp(rt::Event& e);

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
    // The sea chart's zoomed-in view was asked for; the first battle of a new role is to come.
    bool _isBig = false;
    bool _isNewRoleBattle = true;
    bool _loginInfoOk = false;
    // The latest request of each opener kind (an earlier completion only hides the bar).
    std::uint64_t _latest[3] = {0, 0, 0};
    rt::String _contextMenuCaption;
    rt::Ref<app::AppLauncherAlert> _alert;
    // The current scene's completion listener.
    rt::Connections _sceneListener;
    // The queue's ERROR and COMPLETE while a home scene loads.
    rt::Connections _homeSceneLoad;
    // The latest request of each kind waiting for the queue's completion (no row: none), with
    // the resource ids it queued; and the queue's ERROR.
    struct Waiting {
        const OpenerRow* row = nullptr;
        rt::Ref<rt::DynObject> args;
        std::uint64_t token = 0;
        std::vector<rt::String> libraries;
    };
    Waiting _waiting[3];
    rt::Connections _queueGaveUp;

    // ---- the wheel zoom between the map scenes and the map drag (MapWheel.h) -----------------
public:
    void setMouseWheelSceneChangeHandler(bool flag = false, const rt::String& source = u"") override;
    void startMapDrag(const rt::Ref<rt::DisplayObject>& display) override;
    void stopMapDrag(const rt::Ref<rt::DisplayObject>& display) override;
    MapWheel& mapWheel() { return *_mapWheel; }

private:
    friend class MapWheel;
    // The module of a map scene (main city, home harbour, sea chart) as a display object; null
    // while it is not made.
    rt::Ref<rt::DisplayObject> mapModule(std::uint32_t scene) const;
    rt::Ref<rt::DisplayObject> rowModuleView(const char16_t* key) const;
    std::unique_ptr<MapWheel> _mapWheel;
};

}  // namespace game::common
