/*
 * Builds a fixed stack of display layers and runs what stands on them: the windows, the current
 * scene, the loading bar and the steps of the sign-in. A request to open a module finds its row,
 * queues the libraries still needed and, on the queue's completion, makes the module and shows it
 * as the row says. A counter per kind lets only the newest request open. The window methods keep
 * _windows, _nowWindow and the main model's record in step. The loading bar methods do nothing
 * until initGame has made the bar; initGame also starts the sign-in that leads to the first scene.
 */
#include "game/common/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/app/AppLauncherAlert.h"
#include "game/common/AppConfig.h"
#include "game/common/GameSoundManager.h"
#include "game/common/Lang.h"
#include "game/common/MovieManager.h"
#include "game/common/UIPositionManager.h"
#include "game/common/Version.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/Resource.h"
#include "game/events/core/LoadResEvent.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/GameUiManager.h"
#include "game/common/MapWheel.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameSprite.h"
#include "game/display/IGameSprite.h"
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/events/login/LoginSigninEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IModule.h"
#include "game/module/IWindow.h"
#include "game/module/SingleWindow.h"
#include "game/common/OpenerCall.h"
#include "game/module/arena/ArenaOpener.h"
#include "game/module/corps/CorpsOpener.h"
#include "game/module/corsair/CorsairOpener.h"
#include "game/module/createRole/CreateRoleOpener.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/feature/FeatureState.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/gameUI/HudEntry.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/guide/GuideOpener.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/item/ItemOpener.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/module/story/StoryOpener.h"
#include "game/module/task/TaskOpener.h"
#include "game/module/uncharted/UnchartedOpener.h"
#include "game/events/fight/GetFightReportEvent.h"
#include "game/events/kuafu/KuafuGetReportEvent.h"
#include "game/model/FightModelLocator.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/main/RoleVO.h"
#include "assets/Symbols.h"
#include "rt/Function.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/main/RequestModalMovie.h"
#include "game/ui/main/LoadBar.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/Log.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DataEvent.h"
#include "rt/DynObject.h"
#include "rt/SimpleButton.h"
#include "rt/Event.h"
#include "rt/JSON.h"
#include "rt/EventLoop.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/XML.h"

namespace game::common {

RT_DEFINE_CLASS(UIManager, "game.common.UIManager") { c.implements<interfaces::IUIManager>(); }

namespace {

using game::utils::Log;

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

// Gives null for a module that is not a display object; switchScene relies on this to turn such a
// module away.
rt::Ref<rt::DisplayObject> displayOf(const rt::Ref<module::IModule>& m) { return rt::as<rt::DisplayObject>(m); }

using opener::record;

// The class name without its package ("a.b::Story", "a.b.Story" -> "Story").
rt::String shortClassName(const rt::Ref<rt::Object>& obj) {
    const std::string name = rt::getQualifiedClassName(rt::Value(obj)).toUtf8();
    // Cuts after the last ':' or '.', so both separators of a package work; a name with neither is
    // used whole.
    const auto cut = name.find_last_of(":.");
    return rt::String::fromUtf8(cut == std::string::npos ? name : name.substr(cut + 1));
}

}  // namespace

// The order of the newLayer calls is the stacking order, because each layer is added in front of
// the earlier ones: the background lies at the bottom, windows cover scenes, the top layer covers
// windows, and the guide and rim layers lie above that. Moving a line here changes what covers
// what.
UIManager::UIManager(Token) {
    setName(u"ui");
    _bgLayer = newLayer(u"bgLayer");
    _view1Layer = newLayer(u"sceneLayer");
    _view2Layer = newLayer(u"gameUILayer");
    _uiFeatureLayer = newLayer(u"uiFeatureLayer");
    _uiFeatureLayer->setVisible(false);
    _windowLayer = newLayer(u"windowLayer");
    _tabFeatureLayer = newLayer(u"featureLayer");
    _view3Layer = newLayer(u"view3Layer");
    _topLayer = newLayer(u"topLayer");
    _guideLayer = newLayer(u"guideLayer");
    _rimLayer = newLayer(u"rimLayer");
    _mapWheel = std::make_unique<MapWheel>(*this);
}

// The map wheel was built with a reference to this manager, so it is destroyed here, while the
// manager's members still exist.
UIManager::~UIManager() {
    clearTimers();
    _mapWheel.reset();
}

void UIManager::clearTimers() {
    // At shutdown the event loop can be gone before this object, and then there is no timer left
    // to cancel. The id goes back to 0 in both cases, since 0 is what switchScene reads as "no
    // timer running".
    if (_heldTimer != 0 && rt::EventLoop::currentIfAny()) rt::clearTimeout(_heldTimer);
    _heldTimer = 0;
}

rt::Ref<rt::Sprite> UIManager::newLayer(const char16_t* name) {
    auto layer = rt::make<rt::Sprite>();
    // Takes the layer itself out of mouse handling, so its empty area does not catch clicks; the
    // children keep their own input.
    layer->setMouseEnabled(false);
    layer->setName(name);
    addChild(layer);
    return layer;
}

std::function<void(const std::string&)>& UIManager::openerRecorder() { return opener::recorder(); }

// ---- layers ----------------------------------------------------------------------------------

void UIManager::showDisplayObject(const rt::Ref<rt::DisplayObject>& panel, const rt::Ref<rt::Sprite>& parent) {
    // A panel already in this parent is brought to the front instead of being added again. It is
    // itself counted in numChildren(), so the last index is one less: with three children it moves
    // to index 2.
    if (panel->parent().get() == parent.get()) parent->setChildIndex(panel, parent->numChildren() - 1);
    else parent->addChild(panel);
    if (auto view = rt::as<display::IGameSprite>(panel)) {
        // isOld marks a window that is being brought back after a scene change. The first
        // SingleWindow shown while it is set appears without a fade and uses the flag up, so later
        // windows fade in over 0.3 again.
        if (isOld && rt::is<module::SingleWindow>(panel)) {
            view->showEffDuration(0);
            isOld = false;
        } else {
            view->showEffDuration(0.3);
        }
        view->show();
    } else {
        panel->setVisible(true);
    }
}

void UIManager::hideDisplayObject(const rt::Ref<rt::DisplayObject>& panel) {
    // A game sprite is told to play its own hiding, and nothing here detaches it. A plain object
    // has no such movie, so it is made invisible and taken off its parent at once.
    if (auto view = rt::as<display::IGameSprite>(panel)) {
        view->hideMovie();
    } else {
        panel->setVisible(false);
        if (auto p = panel->parent()) p->removeChild(panel);
    }
}

void UIManager::addToTopLayer(const rt::Ref<rt::DisplayObject>& obj) {
    if (obj) showDisplayObject(obj, _topLayer);
}

void UIManager::removeToTopLayer(const rt::Ref<rt::DisplayObject>& obj) {
    // Acts only on a direct child of the top layer; an object that has meanwhile moved to another
    // parent keeps its place and state.
    if (obj && obj->parent().get() == _topLayer.get()) hideDisplayObject(obj);
}

void UIManager::addToView3Layer(const rt::Ref<rt::DisplayObject>& obj) {
    if (obj) showDisplayObject(obj, _view3Layer);
}

void UIManager::addToView3LayerAt(const rt::Ref<rt::DisplayObject>& obj, std::int32_t index) {
    if (!obj) return;
    // Inserts the object as it is: unlike addToView3Layer, this neither calls show() nor makes the
    // object visible.
    _view3Layer->addChildAt(obj, index);
}

void UIManager::removeToView3Layer(const rt::Ref<rt::DisplayObject>& panel) {
    if (panel && panel->parent().get() == _view3Layer.get()) hideDisplayObject(panel);
}

void UIManager::addToRimLayer(const rt::Ref<rt::DisplayObject>& panel) {
    // A plain add as well, without show() or a change of visibility.
    if (panel) _rimLayer->addChild(panel);
}

rt::Ref<rt::DisplayObject> UIManager::background() const {
    return _bgLayer->numChildren() > 0 ? _bgLayer->getChildAt(0) : nullptr;
}

void UIManager::background(const rt::Ref<rt::DisplayObject>& value) {
    // Emptied first, so the layer holds at most one child, the one at index 0 that the getter
    // returns. A null value just clears the background.
    _bgLayer->removeChildren();
    if (value) _bgLayer->addChild(value);
}

void UIManager::centerToStage(const rt::Ref<rt::DisplayObject>& display, double w, double h) {
    if (!display) return;
    // A width of 0 asks for the object's own size; the height passed in is then replaced too.
    if (w == 0) {
        // An object still at its own size is shown at the app build's tip scale; one already
        // scaled (a panel the app build fitted to the stage) is shown at the size it has.
        const bool own = display->scaleX() == 1 && display->scaleY() == 1;
        const double k = own ? AppConfig::tipScale() : 1;
        w = display->width() * k;
        h = display->height() * k;
    }
    const double W = CommonNew::gameStageWidth(), H = CommonNew::gameStageHeight();
    // Floored to whole pixels: a stage width of 1000 and a w of 301 give 349.5, so x becomes 349.
    display->setX(std::floor((W - w) / 2));
    display->setY(std::floor((H - h) / 2));
    // The box it shows (its own bounds, scaled) stays on the stage; one larger than the stage
    // keeps its top left corner there.
    const rt::Rectangle b = display->getBounds(display.get());
    // An object without visible bounds has no box to keep in, so it stays where the centring put
    // it.
    if (b.width <= 0 || b.height <= 0) return;
    // Works on one axis: at is the position, from and size describe the box in the object's own
    // units, and room is the stage length. At 900 with from 0, size 200, scale 1 and room 1000,
    // the end is 1100, so at drops by 100 to 800.
    const auto keepIn = [](double at, double from, double size, double scale, double room) {
        const double end = at + (from + size) * scale;
        if (end > room) at -= std::ceil(end - room);
        // Tested second so that the near edge wins. A box of 1200 centred on 1000 starts at -100;
        // the far edge test pulls it to -200 and this line brings it back to 0.
        if (const double start = at + from * scale; start < 0) at += std::ceil(-start);
        return at;
    };
    display->setX(keepIn(display->x(), b.x, b.width, display->scaleX(), W));
    display->setY(keepIn(display->y(), b.y, b.height, display->scaleY(), H));
}

void UIManager::lock(bool value) {
    // The shield is made on the first call, whatever the value, and from then on only its
    // visibility changes. It is not raised again, so objects shown in the top layer afterwards lie
    // in front of it.
    if (!_lock) {
        _lock = rt::make<components::ModalTransparency>();
        _lock->setName(u"lock");
        _lock->setAlpha(0.001);
        _topLayer->addChild(_lock);
    }
    _lock->setVisible(value);
}

rt::Ref<components::ModalTransparency> UIManager::panelModalTransparency() {
    // Made on first use and then shared: every caller gets the same object, and since a display
    // object has one parent, adding it somewhere takes it away from where it was.
    if (!_panelModalTransparency) {
        _panelModalTransparency = rt::make<components::ModalTransparency>();
        _panelModalTransparency->setAlpha(0.4);
    }
    return _panelModalTransparency;
}

void UIManager::stageQuality(const rt::String& value) {
    // There is no stage while the manager is not on the display list; the call then has no effect.
    if (auto s = stage()) s->setQuality(value);
}

// Asks the display list rather than the flag in Common, so it is also false before initGame has
// made the bar.
bool UIManager::isLoading() const { return _loadBar && _topLayer->contains(_loadBar); }

void UIManager::showLoadBar(bool value) {
    if (!_loadBar) return;
    // The value goes only to the bar's resource listeners; the bar itself is shown for false as
    // well as for true.
    _loadBar->addListenerToRes(value);
    addToTopLayer(_loadBar);
    _loadBar->onAdd();
    Common::IS_SHOW_LOAD_BAR() = true;
    hideGuide();
}

void UIManager::hideLoadBar() {
    if (!_loadBar) return;
    // Does nothing for a bar that is not in the top layer, so this method can be called when no
    // bar is up; the listeners, the bar's state and the flag are reset all the same.
    removeToTopLayer(_loadBar);
    _loadBar->addListenerToRes(false);
    _loadBar->reset();
    Common::IS_SHOW_LOAD_BAR() = false;
}

// ---- windows ---------------------------------------------------------------------------------

void UIManager::openOrCloseWindow(std::int32_t type, const rt::Ref<module::IWindow>& instance,
                                  const rt::String& panelName, bool isOpenOrCloseWindow) {
    // Three outcomes follow. The current window asked for with its current tab is closed, or left
    // alone when isOpenOrCloseWindow is false; the current window with another tab just changes
    // tab; and any other window is opened in place of those on screen.
    if (!instance) return;
    rt::String tab = panelName;
    const bool hidden = module::feature::isHidden(tab);
    Log::print(u"UIManager", rt::String(u"面板：") + tab);
    // The tab of a hidden feature is replaced by the window's first tab. This has to happen before
    // the comparison below, which must see the tab that would really be shown.
    if (hidden) tab = instance->getIndexZeroTabName();
    if (_nowWindow.window && _nowWindow.window.get() == instance.get()) {
        if (_nowWindow.panelName == tab) {
            if (isOpenOrCloseWindow) closeWindow(rt::as<rt::DisplayObject>(instance));
            return;
        }
        instance->panelName(tab);
        _nowWindow.panelName = tab;
        // The window stays the same, so the main model's record is updated in place instead of
        // being replaced.
        if (auto record = mainVO()->nowWindow().as<rt::DynObject>()) record->set(u"panelName", rt::Value(tab));
        return;
    }
    module::guide::canShowGuide(false);
    // The false closes all other windows before this one is shown.
    openWindow(rt::as<rt::DisplayObject>(instance), false);
    instance->panelName(tab);
    // Recorded only after openWindow: while it closes the old windows, closeWindow compares them
    // with _nowWindow, which must still name the old one for its record to be cleared.
    _nowWindow.window = instance;
    _nowWindow.panelName = tab;
    auto record = rt::make<rt::DynObject>();
    record->set(u"type", rt::Value(type));
    record->set(u"instance", rt::Value(rt::as<rt::Object>(instance)));
    record->set(u"panelName", rt::Value(tab));
    mainVO()->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    hideGuide();
}

void UIManager::openWindow(const rt::Ref<rt::DisplayObject>& panel, bool isKeepWindow, const rt::Value& modalTransparency) {
    if (!panel) return;
    // With isKeepWindow the open windows stay and the panel is laid over them; without it they are
    // closed first, and this panel too if it was open.
    if (!isKeepWindow) closeAllWindow();
    rt::Ref<components::ModalTransparency> modalT;
    // Only an object asks for a shade, with its alpha and color; any other value opens the panel
    // without one.
    if (modalTransparency.isObject()) {
        modalT = rt::make<components::ModalTransparency>();
        modalT->setAlpha(rt::toNumber(rt::getProperty(modalTransparency, u"alpha")));
        modalT->color(rt::toUint32(rt::getProperty(modalTransparency, u"color")));
        // Added before the panel is shown, so the shade lies behind it and in front of the windows
        // already open.
        _windowLayer->addChild(modalT);
    }
    showDisplayObject(panel, _windowLayer);
    // Each panel has one entry, however often it is opened, so that a single closeWindow removes
    // it completely.
    auto it = std::find_if(_windows.begin(), _windows.end(), [&](const WindowEntry& e) { return e.window == panel; });
    if (it == _windows.end()) {
        _windows.push_back({panel, modalT});
    } else {
        // Reopening a listed panel drops its previous shade, even if the new call asks for none;
        // otherwise that shade would stay on the layer with no entry pointing to it.
        if (it->modalT && it->modalT->parent()) it->modalT->parent()->removeChild(it->modalT);
        it->modalT = modalT;
    }
}

// Returns true only when the object was listed as an open window. Null and unlisted objects are
// left untouched.
bool UIManager::closeWindow(const rt::Ref<rt::DisplayObject>& obj) {
    if (!obj) return false;
    auto it = std::find_if(_windows.begin(), _windows.end(), [&](const WindowEntry& e) { return e.window == obj; });
    if (it == _windows.end()) return false;
    // Copied, because the erase below invalidates the iterator while the shade is still needed.
    const WindowEntry entry = *it;
    _windows.erase(it);
    if (_nowWindow.window && rt::as<rt::DisplayObject>(_nowWindow.window).get() == obj.get()) {
        _nowWindow.window = nullptr;
        mainVO()->nowWindow(rt::null);
        // While isOld is set, the main model's panel name survives the closing of the window, as
        // it does when switchScene closes the windows for a fight.
        if (!isOld) mainVO()->nowPanelName(rt::String());
    }
    if (entry.modalT && entry.modalT->parent().get() == _windowLayer.get()) _windowLayer->removeChild(entry.modalT);
    hideDisplayObject(obj);
    return true;
}

void UIManager::closeAllWindow() {
    // Loops over a copy, since each closeWindow erases an entry from _windows.
    const auto open = _windows;
    for (const auto& e : open) closeWindow(e.window);
    _windows.clear();
    // Takes the keyboard focus away, which could otherwise stay with a text field of a closed
    // window.
    if (auto s = stage()) s->setFocus(nullptr);
}

void UIManager::nowWindowPanelName(const rt::String& name) {
    // Updates both records of the current tab but does not tell the window to change it; that is
    // done through the window's own panelName.
    _nowWindow.panelName = name;
    mainVO()->nowPanelName(name);
}

// ---- scenes ----------------------------------------------------------------------------------

void UIManager::switchScene(const rt::Ref<module::IModule>& module, std::uint32_t nowScene) {
    auto view = displayOf(module);
    if (!view) return;
    // Scene changes are spaced out: one that comes within SWITCH_INTERVAL_MS of the last performed
    // change is held. _switched lets the first change through, as there is no earlier time to
    // compare with.
    const double now = rt::EventLoop::current().now();
    if (_switched && now - _tempDateTime <= SWITCH_INTERVAL_MS) {
        // Held back rather than lost: the last one held runs once the interval has passed.
        _held = {module, nowScene};
        // One timer serves all held requests; later ones only replace _held, so the newest is the
        // one that runs.
        if (_heldTimer == 0) {
            // The extra millisecond gets past the "<=" test. After a switch at 1000, a request at
            // 1200 waits for the interval minus 199, and so runs at 1001 plus the interval.
            _heldTimer = rt::setTimeout(rt::weakly(this, &UIManager::runHeldSwitch),
                                        _tempDateTime + SWITCH_INTERVAL_MS + 1 - now);
        }
        setMouseWheelSceneChangeHandler(true, u"switchScene_return");
        return;
    }
    _switched = true;
    _tempDateTime = now;
    setMouseWheelSceneChangeHandler(false, u"switchScene");

    const auto& main = mainVO();
    // A fight that opens over a window remembers that window's tab, so that openOldWindow can
    // bring the window back after the fight. This must come before closeAllWindow, which clears
    // the record read here.
    if (!main->nowWindow().isNullish() && module::fight::isFight(rt::as<rt::Object>(module).get())) {
        isOld = true;
        nowPanelName = main->nowPanelName();
        hideGuide();
    }
    closeAllWindow();

    bool sameStory = false;
    if (_scene) {
        // The story scene can be asked for while it is already on stage, for instance with other
        // content. It is then not hidden, and the branch below announces the end of its effect
        // instead of calling show().
        if (_scene.get() == module.get() && shortClassName(rt::as<rt::Object>(module)) == u"Story") sameStory = true;
        else _scene->hide();
        hideGuide();
    }
    // The guide stays barred until onShowEffectsComplete allows it again.
    if (nowScene == SceneName::NAVIGATE) module::guide::canShowGuide(false);
    main->nowScene(static_cast<std::int32_t>(nowScene));

    _scene = module;
    // Drops a listener left from a scene whose effect had not finished, so just the new scene's
    // completion is handled.
    _sceneListener.clear();
    // Has to be attached before the scene is shown: the event dispatched by hand for a story runs
    // its listeners at once, and a later listener would miss it.
    _sceneListener.on(*view, display::GameSprite::SHOW_EFFECTS_COMPLETE, this, &UIManager::onShowEffectsComplete);
    _view1Layer->addChild(view);

    // Input to the scene and the HUD is held off during the effect. onShowEffectsComplete gives it
    // back, so a module must send that event or it stays without mouse input.
    module->setMouseEnabled(false);
    module->setMouseChildren(false);
    module::gameUI::hudInput(iGameUI(), false, false);
    // A value of isDelta of 1 or more makes the scene appear without a fade; the completion
    // handler sets it back to 0, so it counts for one change.
    module->showEffDuration(isDelta < 1 ? 0.3 : 0);
    if (sameStory) {
        auto e = rt::make<rt::Event>(display::GameSprite::SHOW_EFFECTS_COMPLETE);
        view->dispatchEvent(e);
    } else {
        module->show();
    }
    // initGame sets the state to 2 for a replay link, and the HUD manager is then not told of the
    // scene.
    if (main->state() == 0) GameUiManager::getInstance()->onSceneChange(nowScene);
}

void UIManager::runHeldSwitch() {
    // Zeroed first, as the timer has fired; otherwise a request held later would find an id and
    // start no new timer.
    _heldTimer = 0;
    // The request is taken out and the slot emptied before it runs, because switchScene can fill
    // _held again.
    auto held = std::move(_held);
    _held = {};
    if (!held.module) return;
    // A request for the scene already shown has nothing left to do.
    if (held.module.get() == _scene.get() && static_cast<std::int32_t>(held.scene) == mainVO()->nowScene()) return;
    switchScene(held.module, held.scene);
}

void UIManager::onShowEffectsComplete(rt::Event& e) {
    // Both are used up here: the fade setting applied to this change alone, and the listener must
    // not answer a later effect of the same scene.
    isDelta = 0;
    _sceneListener.clear();
    if (_scene) {
        _scene->setMouseEnabled(true);
        _scene->setMouseChildren(true);
    }
    module::gameUI::hudInput(iGameUI(), false, true);
    _mapWheel->removeTempScene();
    module::guide::canShowGuide(true);
    const auto target = e.target();
    // The guide is checked after every scene change but one to a story.
    if (!module::story::isStory(target)) module::guide::checkGuide();
    // A remembered window waits through the fight and comes back with the first other scene that
    // finishes appearing.
    if (!module::fight::isFight(target)) openOldWindow();
    if (Common::IS_SHOW_BARGIRL_TAB()) {
        // Cleared before the inn is opened, so the request is served once and not again after the
        // next scene change.
        Common::IS_SHOW_BARGIRL_TAB() = false;
        module::inn::showInn(WindowName::INN_BARGIRL_TAB);
    }
    if (Common::IS_SHOW_GAMBLE_TAB()) {
        Common::IS_SHOW_GAMBLE_TAB() = false;
        module::inn::showInn(WindowName::INN_BARGIRL_TAB);
    }
    if (Common::isExitUnchartedShowMiracle()) {
        module::gameUI::showHeldMiracleNotice();
    }
    setMouseWheelSceneChangeHandler(true, u"switchScene_onShowEffectsComplete");
}

void UIManager::openOldWindow() {
    if (!isOld) return;
    // The remembered name is that of a tab, and the table gives the window it belongs to. The
    // window comes back on the fixed tab named below, not necessarily on the one remembered. isOld
    // is left to showDisplayObject, which needs it to skip the fade.
    const rt::String window = WindowName::getInstance()->getWindowNameByTabName(nowPanelName);
    if (window == WindowName::INFORMATION_WINDOW) {
        module::information::showInformation(WindowName::INFORMATION_REPORT_TAB);
        hideGuide();
    } else if (window == WindowName::GOVERNOR_WINDOW) {
        module::governor::showGovernor(WindowName::GOVERNOR_HARBOR_ARENA_TAB);
    } else if (window == WindowName::ARENA_WINDOW) {
        module::arena::showArena(WindowName::ARENA_ARENA_TAB);
    } else if (window == WindowName::TASK_WINDOW) {
        module::task::showTask(WindowName::TASK_MAIN_TAB);
    } else if (window == WindowName::FLEET_WINDOW) {
        module::fleet::showFleet(WindowName::FLEET_FORMATION_TAB, true);
    } else if (window == WindowName::ITEM_WINDOW) {
        module::item::showItem(WindowName::ITEM_STRENGTHEN_TAB, u"", true);
    } else if (window == WindowName::SKILLS_WINDOW) {
        module::skills::showSkills(WindowName::SKILLS_BATTLE_TAB, nullptr);
    }
}

void UIManager::setOldWindowName(const rt::String& panelName) {
    // Prepares the same return as a fight does, for callers that name the panel themselves; the
    // window opens when the next scene other than a fight has appeared.
    isOld = true;
    nowPanelName = panelName;
}

void UIManager::returnOldSecne() {
    const auto& main = mainVO();
    // Works from the scene number stored in the main model; a number without a case of its own
    // leads to the main city.
    switch (static_cast<std::uint32_t>(main->oldScene)) {
        case SceneName::MAIN_HARBOR:
            module::mainHarbor::showMainHarborAgain(_modules.mainHarbor);
            break;
        case SceneName::DISCOVER:
            module::discover::showDiscover(false);
            break;
        case SceneName::NAVIGATE:
            module::navigate::showNavigate(0, false, false, 1, false);
            break;
        case SceneName::STORY: {
            // The guide funnels learn that the player came back to the story.
            const auto& guide = utils::GoogleGuideManager::getInstance();
            if (guide->is_rescue) guide->is_return = true;
            if (guide->is_rescue4) guide->is_return4 = true;
            if (guide->is_yi_gu_zuo_qi) guide->is_return_yi_gu_zuo_qi = true;
            module::story::showStory(static_cast<std::uint32_t>(model::MainModelLocator::getInstance()->currentStoryID), false);
            break;
        }
        case SceneName::UNCHARTED:
            // In the app build, leaving the discover scene goes to the main city even when the
            // stored scene is the uncharted one.
            if (AppConfig::isApp() && main->nowScene() == static_cast<std::int32_t>(SceneName::DISCOVER)) module::mainCity::showMainCity();
            else module::uncharted::showUncharted();
            break;
        case SceneName::CORSAIR:
            module::corsair::showCorsair();
            break;
        case SceneName::CORPS:
            module::corps::showCorpsAgain(_modules.corps);
            break;
        default:
            module::mainCity::showMainCity();
            break;
    }
}

// ---- the module openers -------------------------------------------------------------------

// A library of the resource table: queued under its resource id, captioned with the text.
UIManager::OpenerLibrary UIManager::libraryOf(const OpenerRow::Library& lib) {
    OpenerLibrary out;
    out.key = lib.resId;
    const auto& config = CommonNew::config();
    // Without a configuration the library keeps just its key. Its empty url makes the opener log
    // and skip it.
    if (!config) return out;
    // A library without a caption text shows its own name.
    out.caption = lib.captionId ? config->getLanguage(lib.captionId) : rt::String(lib.resId);
    // A resource id listed twice: its first row (the list's attribute would join both texts).
    if (auto entry = config->getResConfig(lib.resId); entry && entry->length() > 0) {
        out.url = entry->at(0)->attribute(u"url");
        out.version = entry->at(0)->attribute(u"version");
    }
    return out;
}

rt::String UIManager::resVersion(const char16_t* resId) {
    const auto& config = CommonNew::config();
    auto entry = config ? config->getResConfig(resId) : nullptr;
    // An empty text stands for both a missing configuration and a missing row.
    return entry ? entry->attribute(u"version") : rt::String(u"");
}

bool UIManager::inScene(std::uint32_t scene) { return mainVO()->nowScene() == static_cast<std::int32_t>(scene); }

// Builds a skip hook for a row. open() asks it first, so a request for the scene already shown
// ends before it touches the stored arguments or the request counter.
std::function<bool(UIManager&)> UIManager::skipInScene(std::uint32_t scene) {
    return [scene](UIManager&) { return inScene(scene); };
}

// Sets up a plain window: two libraries, the module class and the place where the module is kept.
// It sets no show hook, so complete() opens the module through openOrCloseWindow.
UIManager::OpenerRow UIManager::windowRow(const char16_t* key, const char16_t* view, const char16_t* viewCaption,
                                          const char16_t* library, const char16_t* libraryCaption,
                                          const char16_t* className, ModuleSlot slot) {
    return OpenerRow{.key = key,
                     .libraries = {{view, viewCaption}, {library, libraryCaption}},
                     .className = className,
                     .kind = OpenerKind::Window,
                     .slot = std::move(slot)};
}

std::deque<UIManager::OpenerRow>& UIManager::registeredRows() {
    // Filled before main by the modules' registrars; a deque, so a row never moves.
    static std::deque<OpenerRow> rows;
    // A static inside the function exists from the first call on, so registrars in other source
    // files can use it whatever order their static objects are built in. Rows must not move, since
    // completions and waiting requests keep pointers to them.
    return rows;
}

// Constructing an Opener is what registers its row; the object itself keeps nothing here.
UIManager::Opener::Opener(OpenerRow row) { registeredRows().push_back(std::move(row)); }

const std::deque<UIManager::OpenerRow>& UIManager::openerRows() { return registeredRows(); }


const UIManager::OpenerRow* UIManager::openerRow(const rt::String& key) {
    for (const OpenerRow& row : openerRows())
        if (key == row.key) return &row;
    // Reached when no row has the key. With a key registered twice, the loop returns the row
    // registered first.
    return nullptr;
}

rt::Ref<rt::Object> UIManager::moduleByClass(const rt::String& className) {
    const rt::ClassInfo* info = rt::ClassRegistry::find(className);
    // The class is found by name at run time, so a module must be registered and offer a static
    // instance. Each failure is logged and gives null, which callers have to check.
    if (!info || !info->hasStaticInstance()) {
        Log::print(u"UIManager", u"no module class", className);
        return nullptr;
    }
    auto module = info->staticInstance();
    if (!module) Log::print(u"UIManager", u"the module could not be made:", className);
    return module;
}

rt::Value UIManager::openerArgs(const rt::String& key) const {
    auto it = _args.find(key);
    // Undefined means that the key has not been opened yet; a request made without arguments is
    // stored as null.
    return it == _args.end() ? rt::Value() : it->second;
}

void UIManager::open(const rt::String& key, const rt::Ref<rt::DynObject>& args) {
    if (const OpenerRow* row = openerRow(key)) open(*row, args);
    else Log::print(u"UIManager", u"no opener", key);
}

void UIManager::open(const OpenerRow& opener, const rt::Ref<rt::DynObject>& args) {
    const OpenerRow* row = &opener;
    const rt::String key = row->key;
    // Tested before anything is recorded, so a skipped request does not cancel one of its kind
    // that is still loading.
    if (row->skip && row->skip(*this)) return;
    Log::print(u"UIManager", u"open", key);
    // Kept by key until the load ends, because complete() reads the arguments from here. A second
    // request for the same key replaces them.
    _args[key] = args ? rt::Value(rt::Ref<rt::Object>(args)) : rt::Value(rt::null);
    // Numbers the requests of each kind. If a window request gets 1 and another follows with 2,
    // the completion carrying 1 finds 2 as the latest and opens nothing. Scenes and windows count
    // separately, so they do not cancel each other.
    const std::uint64_t token = ++_latest[static_cast<int>(row->kind)];
    const bool loaded = static_cast<bool>(row->slot.get(*this));
    // Such a row needs no library and does not pass through the queue at all.
    if (row->atOnce) {
        complete(*row, token);
        return;
    }
    std::vector<OpenerLibrary> libraries;
    const auto& res = CommonNew::res();
    if (!res) {
        // Nothing can load: a module already there still opens.
        if (loaded) complete(*row, token);
        else Log::print(u"UIManager", key, u"no resource queue");
        return;
    }
    // A row with this hook picks its libraries itself, and may ask for some even when the module
    // exists. Other rows load their fixed list just once, before the module is made.
    if (row->libraryRows) {
        libraries = row->libraryRows(*this, loaded);
    } else if (!loaded) {
        for (const auto& lib : row->libraries) libraries.push_back(libraryOf(lib));
    }
    // Bound weakly, so a load that ends after this manager is gone does nothing. The plain row
    // pointer is enough, since registered rows do not move.
    auto completion = rt::weakly(this, [this, row, token] { complete(*row, token); });
    if (loaded && libraries.empty()) {
        // With nothing to load the module opens immediately, unless the row's hook says to wait.
        // In that case load() is called without adding anything, and the opening follows the
        // queue's completion.
        if (!row->loadedAtOnce || row->loadedAtOnce(*this)) {
            complete(*row, token);
            return;
        }
        // On this path the bar needs a hook that asks for it; on the loading path below it is
        // shown unless a hook refuses it.
        if (row->bar && row->bar(*this)) showLoadBar(true);
        waitForQueue(*row, args, token, {});
        res->load(completion);
        return;
    }
    if (!row->bar || row->bar(*this)) showLoadBar(true);
    for (const auto& lib : libraries) {
        // A library without an address is logged and left out; the others still load and the
        // module is still opened on completion.
        if (lib.url.isEmpty()) {
            Log::print(u"UIManager", key, u"no resource row", lib.key);
            continue;
        }
        res->addRes(lib.key, lib.url, lib.type, lib.version, lib.caption);
    }
    if (!loaded && row->beforeLoad) row->beforeLoad(*this);
    // Both watches are set before load(), so that a failure or completion reported during that
    // call finds them in place.
    watchHomeSceneLoad(*row, args, libraries);
    waitForQueue(*row, args, token, libraries);
    res->load(completion);
}

static bool namesLibrary(const rt::String& failed, const rt::String& key) {
    // The item's name, with the suffix of a security error: "guideView" is not "guide".
    return failed == key || failed == key + u"_SecurityErrorHandler!";
}

// Keeps one waiting request per kind, enough to ask for it again if the queue gives up. A newer
// request of the kind overwrites the older one, whose opening its token would prevent anyway.
void UIManager::waitForQueue(const OpenerRow& row, const rt::Ref<rt::DynObject>& args, std::uint64_t token,
                             const std::vector<OpenerLibrary>& libraries) {
    Waiting& waiting = _waiting[static_cast<int>(row.kind)];
    waiting = Waiting{&row, args, token, {}};
    for (const auto& lib : libraries) waiting.libraries.push_back(lib.key);
    auto queue = rt::as<rt::EventDispatcher>(CommonNew::res());
    if (!queue) return;
    // The listener is renewed rather than added, so one failure is handled once however many
    // requests are waiting.
    _queueGaveUp.clear();
    _queueGaveUp.on(*queue, events::core::LoadResEvent::ERROR, this, &UIManager::onQueueGaveUp);
}

// Every completion waiting was dropped. A request whose own library failed ends there; the others
// are asked for again once the queue's other listeners have heard the failure (the loading bar
// goes down on it), unless a newer request of their kind came meanwhile.
void UIManager::onQueueGaveUp(rt::Event& e) {
    const rt::String failed = static_cast<events::core::LoadResEvent&>(e).name;
    std::vector<Waiting> again;
    for (Waiting& waiting : _waiting) {
        if (!waiting.row) continue;
        // Empties the slot while keeping its content, since opening the request again fills the
        // slot anew.
        const Waiting dropped = std::exchange(waiting, Waiting{});
        // A request is repeated only if none of its own libraries failed. With "guide" failed, one
        // waiting for "guideView" is asked for again, while one waiting for "guide" is dropped,
        // which keeps a broken library from being tried in a loop.
        if (std::none_of(dropped.libraries.begin(), dropped.libraries.end(),
                         [&](const rt::String& key) { return namesLibrary(failed, key); }))
            again.push_back(dropped);
    }
    if (again.empty()) return;
    rt::callLater(rt::weakly(this, [this, again, failed] {
        for (const Waiting& waiting : again) {
            // A request of the same kind made since then has raised the counter, and the older one
            // must not displace it.
            if (waiting.token != _latest[static_cast<int>(waiting.row->kind)]) continue;
            Log::print(u"UIManager", waiting.row->key, u"asked for again: the queue gave up", failed);
            // Goes through the whole opening again, with a new token and the original arguments.
            open(*waiting.row, waiting.args);
        }
    }));
}

// A home scene whose libraries cannot load leaves the player nowhere: the queue giving up is a
// dead end, the launcher alert naming the library, whose retry opens the scene again.
void UIManager::watchHomeSceneLoad(const OpenerRow& row, const rt::Ref<rt::DynObject>& args,
                                   const std::vector<OpenerLibrary>& libraries) {
    const rt::String key = row.key;
    // Only these three scenes get the alert; for other modules a failed library simply ends the
    // request.
    if (key != u"mainCity" && key != u"mainHarbor" && key != u"uncharted") return;
    const auto& res = CommonNew::res();
    auto queue = rt::as<rt::EventDispatcher>(res);
    if (!queue) return;
    // A new home scene request replaces the watch of the one before.
    _homeSceneLoad.clear();
    const OpenerRow* opener = &row;
    _homeSceneLoad.add(*queue, events::core::LoadResEvent::ERROR,
                       rt::weakly(this, [this, opener, args, libraries](rt::Event& e) {
        const rt::String name = static_cast<events::core::LoadResEvent&>(e).name;
        const auto own = std::find_if(libraries.begin(), libraries.end(),
                                      [&](const OpenerLibrary& lib) { return namesLibrary(name, lib.key); });
        // Another's load: the scene is asked for again (onQueueGaveUp).
        if (own == libraries.end()) {
            _homeSceneLoad.clear();  // last: this listener's own captures go with it
            return;
        }
        // The dropped completion would have taken the bar down, so it has to be done here before
        // the alert appears.
        hideLoadBar();
        // The key is put before the address unless both are the same, in which case the text
        // appears once.
        const rt::String what = (own->key == own->url ? u"" : own->key + u" ") + u"\"" + own->url + u"\"";
        rt::String message = u"The game could not load the library " + what + u" of its home scene";
        // The queue's own error text is added when it is a Resource that has one.
        if (auto q = rt::as<Resource>(CommonNew::res()); q && !q->lastError().isNull()) message += u": " + q->lastError();
        Log::print(u"UIManager", message);
        if (!_alert) _alert = rt::make<app::AppLauncherAlert>();
        // Retrying repeats the request with the same row and arguments.
        _alert->showDeadEnd(message, rt::weakly(this, [this, opener, args] { open(*opener, args); }));
        _homeSceneLoad.clear();  // last: this listener's own captures go with it
    }));
    // Once the queue completes, a later failure concerns some other load and must not raise this
    // alert.
    _homeSceneLoad.add(*queue, events::core::LoadResEvent::COMPLETE,
                       rt::weakly(this, [this](rt::Event&) { _homeSceneLoad.clear(); }));
}

void UIManager::complete(const OpenerRow& row, std::uint64_t token) {
    // Clears the waiting record only if it belongs to this request; a newer one of the same kind
    // may already be stored there and is still waiting.
    if (Waiting& waiting = _waiting[static_cast<int>(row.kind)]; waiting.token == token) waiting = Waiting{};
    // Only the latest request of its kind opens; an earlier one only takes the bar down.
    if (token != _latest[static_cast<int>(row.kind)]) {
        hideLoadBar();
        return;
    }
    rt::Ref<rt::Object> module = row.slot.get(*this);
    // For these rows the hook gets null as the module; the after hook then receives whatever the
    // hook has put in the slot.
    if (!module && row.madeByShow) {
        // The show hook makes the module (and keeps it).
        const rt::Value args = openerArgs(row.key);
        hideLoadBar();
        if (row.show) row.show(*this, nullptr, args);
        if (row.after) row.after(*this, row.slot.get(*this), args);
        return;
    }
    if (!module) {
        module = moduleByClass(row.className);
        // The slot can refuse a module that does not have the expected interface. Nothing is shown
        // then, and the bar still has to come down.
        if (!module || !row.slot.set(*this, module)) {
            if (module) Log::print(u"UIManager", row.key, u"the module is not of the opener's interface:", row.className);
            hideLoadBar();
            return;
        }
    }
    const rt::Value args = openerArgs(row.key);
    // Runs while the loading bar still covers the screen, so the module can be prepared before it
    // is seen.
    if (row.before) row.before(*this, module, args);
    hideLoadBar();
    // A show hook takes precedence over the kind. Without one, a window is opened or toggled, a
    // scene is switched to, and a row of another kind shows nothing by itself.
    if (row.show) {
        row.show(*this, module, args);
    } else if (row.kind == OpenerKind::Window) {
        // A missing isOpenOrCloseWindow counts as true, so asking twice for the same window and
        // tab closes it.
        const rt::Value toggle = rt::getProperty(args, u"isOpenOrCloseWindow");
        openOrCloseWindow(WINDOW_TYPE, rt::as<module::IWindow>(module), rt::toString(rt::getProperty(args, u"panelName")),
                          toggle.isUndefined() || rt::toBoolean(toggle));
    } else if (row.kind == OpenerKind::Scene) {
        switchScene(rt::as<module::IModule>(module), row.scene);
    }
    if (row.after) row.after(*this, module, args);
}

// ---- the scene, module and feature window openers -------------------------------------------

void UIManager::hideGuide() {
    record("hideGuide");
    // Works on the guide module kept in _modules, so it does not have to go through an opener.
    module::guide::hideGuideView(_modules.guide);
}

// Runs in two passes. With a fid it only requests the report and returns; the call that brings the
// report, without a fid, stores the arguments, queues the libraries and starts the load. It does
// not use open(), because the first battle of a new role is only preloaded.
void UIManager::showFight(const rt::Value& battleReport, const rt::String& fid, const std::function<void()>& callFun,
                          bool update, bool isTipResult, const rt::String& reportUrl, const rt::String&,
                          bool is_chest_protected) {
    if (openerRecorder()) record("showFight", rt::toString(battleReport), fid);
    // A value of another class gives null here, which is normal in the pass with a fid.
    auto report = battleReport.as<vo::battle::BattleReportVO>();
    if (!fid.isEmpty()) {
        // The report is fetched first; its command calls showFight again with it.
        const std::string id = fid.toUtf8();
        // The part before the first underscore is the report's id: "123_kuafu" asks for 123.
        if (id.find("_kuafu") != std::string::npos) {
            mvc::control::MvcEventDispatcher::dispatchEvent(
                Constants::MAIN,
                rt::make<events::kuafu::KuafuGetReportEvent>(rt::String::fromUtf8(id.substr(0, id.find('_')))));
        } else {
            mvc::control::MvcEventDispatcher::dispatchEvent(
                Constants::MAIN,
                rt::make<events::fight::GetFightReportEvent>(fid, reportUrl, callFun, is_chest_protected, isTipResult));
        }
        return;
    }
    rt::Value fn = rt::null;
    // The callback is wrapped as a runtime function so it can travel in the argument object;
    // without one, null is stored.
    if (callFun) fn = rt::Value(rt::Ref<rt::Object>(rt::makeFunction([callFun](const std::vector<rt::Value>&) { callFun(); })));
    // Stored under the key of the row by hand, since open() is not involved and complete() looks
    // for the arguments there.
    _args[u"fight"] = rt::Value(rt::Ref<rt::Object>(opener::args({{u"report", rt::Value(rt::as<rt::Object>(report))},
                                                                 {u"callFun", fn},
                                                                 {u"update", rt::Value(update)},
                                                                 {u"isTipResult", rt::Value(isTipResult)}})));
    model::FightModelLocator::getInstance()->analysisFightResource(report);
    const bool firstBattle = MovieManager::isGameFirst() && _isNewRoleBattle;
    if (firstBattle) hideLoadBar();
    else showLoadBar(true);
    const OpenerRow& row = *openerRow(u"fight");
    const auto& res = CommonNew::res();
    // The libraries are queued only until the module exists; later fights load just what else is
    // in the queue.
    if (!_modules.fight) {
        if (auto s = stage()) background(s->getChildByName(u"background"));
        for (const auto& lib : row.libraries) {
            const OpenerLibrary l = libraryOf(lib);
            if (res && !l.url.isEmpty()) res->addRes(l.key, l.url, l.type, l.version, l.caption);
        }
    }
    // Takes a number like any other request, so an earlier request of the same kind still loading
    // cannot open over the fight.
    const std::uint64_t token = ++_latest[static_cast<int>(row.kind)];
    if (!res) return;
    if (firstBattle) {
        // Preloaded only: the next showFight with a report switches to the battle.
        _isNewRoleBattle = false;
        // Loads without a completion, so nothing is opened at the end; the flag cleared above
        // makes the next battle take the normal path.
        res->load(nullptr);
        return;
    }
    res->load(rt::weakly(this, [this, token] { complete(*openerRow(u"fight"), token); }));
}

// ---- the home scenes -----------------------------------------------------------------------

// ---- sign-in and game entry -----------------------------------------------------------------

void UIManager::initGame() {
    _loadBar = rt::make<ui::main::LoadBar>();
    module::gameUI::addBottomToolsBar();
    Common::request() = rt::make<ui::main::RequestModalMovie>();
    // The HUD is made directly from its class, without an opener row, so its class must be
    // registered by the time the game starts.
    if (!_modules.gameUI) _modules.gameUI = module::gameUI::hudOf(moduleByClass(Constants::MN_GAME_UI));
    if (_modules.gameUI) _modules.chat = module::gameUI::hideForEntry(_modules.gameUI);
    // This path is for a start link outside the app build; the app ignores the fid and signs in.
    if (Version::hasFid() && !AppConfig::isApp()) {
        // A start link that replays one shared battle: no sign-in.
        mainVO()->state(2);
        auto points = rt::make<rt::Array>();
        points->push(rt::Value(rt::Ref<rt::Object>(stage())));
        points->push(rt::Value(rt::Ref<rt::Object>(module::gameUI::hudView(_modules.gameUI))));
        UIPositionManager::getInstance()->setMusicBtnPoint(points);
        // The fid makes this call fetch the report first. siglePlayFight goes along as the
        // callback.
        showFight(
            rt::null, rt::toString(Version::initData()->get(u"fid")), rt::weakly(this, &UIManager::siglePlayFight),
            false, false, rt::toString(Version::initData()->get(u"pageURL")), u"", false);
        loadingText(u"clear");
        return;
    }
    if (auto hud = module::gameUI::hudView(_modules.gameUI)) _view2Layer->addChild(hud);
    if (!AppConfig::isApp()) createContextMenu();
    signin();
}

void UIManager::loadingText(const rt::String& text) {
    // The event bubbles, so a listener on a parent of this manager can show the text. "clear" is
    // sent the same way as any other text and has no special handling here.
    dispatchEvent(rt::make<rt::DataEvent>(rt::DataEvent::DATA, true, false, text));
}

void UIManager::createContextMenu() {
    // This platform has no context menu: its one item's caption is kept and logged.
    _contextMenuCaption = utils::StringUtil::substitute(lang(u"0270001"), rt::String(Version::VER));
    Log::print(u"UIManager", u"context menu:", _contextMenuCaption);
}

void UIManager::signin() {
    loadingText(lang(u"010105"));
    // The answer arrives later in loginSigninResult; the weak binding drops it if the manager is
    // gone by then.
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN, rt::make<events::login::LoginSigninEvent>(rt::weakly(this, &UIManager::loginSigninResult)));
}

void UIManager::loginSigninResult(bool ok, const rt::Ref<rt::DynObject>& data) {
    if (!ok) {
        // The alert's retry starts the sign-in from the beginning.
        deadEnd(refusal(u"login/signin", data), &UIManager::signin);
        return;
    }
    // A sign-in without a user id cannot go on: it is a failure, not a success.
    const rt::Value uid = data ? data->get(u"uid") : rt::Value();
    // A missing, null or empty uid is refused alike. The reply is quoted in the message, as it may
    // be the only clue to the cause.
    if (uid.isNullish() || rt::toString(uid).isEmpty()) {
        deadEnd(u"The sign-in reply has no uid: " + Log::excerpt(data ? rt::JSON::stringify(rt::Value(data)) : rt::String(u"")),
                &UIManager::signin);
        return;
    }
    // Stored before the event and the next request go out, so that their handlers can read it.
    Common::uid() = rt::toString(uid);
    const rt::Value sver = data->get(u"s_ver");
    // The version is optional: a reply without it leaves an empty text instead of stopping the
    // sign-in.
    Common::s_ver() = sver.isNullish() ? rt::String(u"") : rt::toString(sver);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<mvc::control::MvcEvent>(u"getUID"));
    getLoginInfo();
}

// A step of its own, so that its alert can repeat it alone without signing in again.
void UIManager::getLoginInfo() {
    loadingText(lang(u"010105"));
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN,
        rt::make<events::login::LoginGetLoginInfoEvent>(rt::weakly(this, &UIManager::loginGetLoginInfoResult)));
}

void UIManager::loginGetLoginInfoResult(bool ok, const rt::Ref<rt::DynObject>& data) {
    // Undefined without a reply or without an error in it; the checks below depend on this to tell
    // a refusal from no answer.
    const rt::Value error = data ? data->get(u"error") : rt::Value();
    const rt::Value type = error.isObject() ? rt::getProperty(error, u"type") : rt::Value();
    if (type.isString()) record("loginGetLoginInfoResult", ok, type.asString());
    else record("loginGetLoginInfoResult", ok);
    _loginInfoOk = ok;
    loadingText(u"clear");
    rt::Ref<rt::DisplayObject> bg;
    if (auto s = stage()) bg = s->getChildByName(u"background");
    if (ok) {
        background(bg);
        if (!Common::uid().isEmpty()) module::gameUI::showDefaultPlaySoundBtn(_modules.gameUI);
        // The presence of the field decides, whatever its value: the player then starts in the
        // uncharted scene instead of the main city.
        if (data && data->hasOwn(u"uncharted")) module::uncharted::showUncharted();
        else module::mainCity::showMainCity();
        return;
    }
    if (bg) background(bg);
    // This error means that the account has no role yet, so it leads to role creation. Any other
    // failure stops at the alert.
    if (type.isString() && type.asString() == u"ERROR_USER_NOT_EXISTS") module::createRole::showCreateRole();
    else deadEnd(refusal(u"login/getlogininfo", data), &UIManager::getLoginInfo);
}

// "The game server refused <action>: TYPE: message" of a failed reply ("no answer" without an
// error object).
rt::String UIManager::refusal(const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    const rt::Value error = data ? data->get(u"error") : rt::Value();
    if (!error.isObject()) return u"The game server did not answer " + action;
    const rt::Value type = rt::getProperty(error, u"type"), message = rt::getProperty(error, u"message");
    rt::String cause = type.isString() ? Log::excerpt(type.asString()) : rt::String(u"");
    // Type and message are joined by a colon only when both exist: "A" and "b" give "A: b", and a
    // message alone stands without one.
    if (message.isString() && !message.asString().isEmpty())
        cause = cause + (cause.isEmpty() ? u"" : u": ") + Log::excerpt(message.asString());
    return u"The game server refused " + action + u": " + cause;
}

// A failed step of the sign-in: the launcher alert, whose retry runs the step again and whose
// quit ends the client.
void UIManager::deadEnd(const rt::String& text, void (UIManager::*retry)()) {
    Log::print(u"UIManager", text);
    // The alert is made once and shared with the home scene failures.
    if (!_alert) _alert = rt::make<app::AppLauncherAlert>();
    _alert->showDeadEnd(text, rt::weakly(this, retry));
}

void UIManager::siglePlayFight() {
    module::gameUI::showMusicOnAfterReplay(_modules.gameUI);
    GameSoundManager::getInstance()->playFight();
}

std::int32_t UIManager::appDistance() const {
    auto s = stage();
    if (!AppConfig::isApp() || !s) return 0;
    // Takes the longer side, so the result does not depend on how the device is turned. A screen
    // of 2000 by 1200 and a stage width of 1800 give 200; outside the app or without a stage it is
    // 0.
    const double longer = std::max(s->fullScreenWidth(), s->fullScreenHeight());
    return static_cast<std::int32_t>(std::trunc(longer - CommonNew::gameStageWidth()));
}

std::int32_t UIManager::appHeight() const {
    auto s = stage();
    if (!AppConfig::isApp() || !s) return 0;
    // The counterpart for the height, with the shorter side: the same screen and a stage height of
    // 1000 give 200.
    const double shorter = std::min(s->fullScreenWidth(), s->fullScreenHeight());
    return static_cast<std::int32_t>(std::trunc(shorter - CommonNew::gameStageHeight()));
}

// ---- the wheel zoom and the map drag ---------------------------------------------------------

void UIManager::setMouseWheelSceneChangeHandler(bool flag, const rt::String&) {
    // The text naming the caller is accepted but not used.
    _mapWheel->setMouseWheelSceneChangeHandler(flag);
}

void UIManager::startMapDrag(const rt::Ref<rt::DisplayObject>& display) { _mapWheel->startMapDrag(display); }

void UIManager::stopMapDrag(const rt::Ref<rt::DisplayObject>& display) { _mapWheel->stopMapDrag(display); }

// The module kept by the row of that key as a display object (null: none, or not made yet).
rt::Ref<rt::DisplayObject> UIManager::rowModuleView(const char16_t* key) const {
    const OpenerRow* row = openerRow(key);
    return row ? rt::as<rt::DisplayObject>(row->slot.get(*this)) : nullptr;
}

// Gives the map of the scenes that have one here: the harbour module is asked for its map, while
// the city and navigation modules are themselves the map. Other scenes, and modules not made yet,
// give null.
rt::Ref<rt::DisplayObject> UIManager::mapModule(std::uint32_t scene) const {
    switch (scene) {
        case SceneName::MAIN_CITY:
            return rowModuleView(u"mainCity");
        case SceneName::MAIN_HARBOR:
            return module::mainHarbor::mapOf(_modules.mainHarbor);
        case SceneName::NAVIGATE:
            return rowModuleView(u"navigate");
        default:
            return nullptr;
    }
}

}  // namespace game::common
