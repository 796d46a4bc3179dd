#include "game/common/UIManager.h"

#include <algorithm>
#include <cmath>

#include "game/app/AppLauncherAlert.h"
#include "game/common/AppConfig.h"
#include "game/common/GameSoundManager.h"
#include "game/common/Lang.h"
#include "game/common/MovieManager.h"
#include "game/common/UIPositionManager.h"
#include "game/common/Version.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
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
#include "game/module/corps/ICorps.h"
#include "game/module/createRole/ICreateRole.h"
#include "game/module/feature/FeatureData.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/fight/IFight.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/BottomToolsBar.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/IGuide.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/monitor/MonitorWindow.h"
#include "game/module/story/IStory.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/main/RequestModalMovie.h"
#include "game/ui/main/LoadBar.h"
#include "game/utils/GoogleAnalyticsManager.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HeartbeatManager.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/Log.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/DataEvent.h"
#include "rt/DynObject.h"
#include "rt/SimpleButton.h"
#include "rt/Event.h"
#include "rt/JSON.h"
#include "rt/EventLoop.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/XML.h"

namespace game::common {

RT_DEFINE_CLASS(UIManager, "game.common.UIManager") { c.implements<interfaces::IUIManager>(); }

namespace {

using game::utils::Log;

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

rt::Ref<rt::DisplayObject> displayOf(const rt::Ref<module::IModule>& m) { return rt::as<rt::DisplayObject>(m); }

std::string text(const rt::String& s) { return s.toUtf8(); }
std::string text(bool b) { return b ? "true" : "false"; }
std::string text(const std::string& s) { return s; }
template <class N>
std::string text(N n) {
    return std::to_string(n);
}

// "name" or "name:a|b|...".
template <class... A>
std::string call(const char* name, const A&... args) {
    std::string out = name;
    if constexpr (sizeof...(args) > 0) {
        out += ':';
        bool first = true;
        ((out += (first ? "" : "|"), out += text(args), first = false), ...);
    }
    return out;
}

// The class name without its package ("a.b::Story", "a.b.Story" -> "Story").
rt::String shortClassName(const rt::Ref<rt::Object>& obj) {
    const std::string name = rt::getQualifiedClassName(rt::Value(obj)).toUtf8();
    const auto cut = name.find_last_of(":.");
    return rt::String::fromUtf8(cut == std::string::npos ? name : name.substr(cut + 1));
}

}  // namespace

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

UIManager::~UIManager() {
    clearTimers();
    _mapWheel.reset();
}

void UIManager::clearTimers() {
    if (_heldTimer != 0 && rt::EventLoop::currentIfAny()) rt::clearTimeout(_heldTimer);
    _heldTimer = 0;
}

rt::Ref<rt::Sprite> UIManager::newLayer(const char16_t* name) {
    auto layer = rt::make<rt::Sprite>();
    layer->setMouseEnabled(false);
    layer->setName(name);
    addChild(layer);
    return layer;
}

void UIManager::record(const std::string& entry, bool log) {
    _notBuilt.push_back(entry);
    if (log) Log::print(u"UIManager", rt::String::fromUtf8(entry), u"not built");
}

// ---- layers ----------------------------------------------------------------------------------

void UIManager::showDisplayObject(const rt::Ref<rt::DisplayObject>& panel, const rt::Ref<rt::Sprite>& parent) {
    if (panel->parent().get() == parent.get()) parent->setChildIndex(panel, parent->numChildren() - 1);
    else parent->addChild(panel);
    if (auto view = rt::as<display::IGameSprite>(panel)) {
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
    if (obj && obj->parent().get() == _topLayer.get()) hideDisplayObject(obj);
}

void UIManager::addToView3Layer(const rt::Ref<rt::DisplayObject>& obj) {
    if (obj) showDisplayObject(obj, _view3Layer);
}

void UIManager::addToView3LayerAt(const rt::Ref<rt::DisplayObject>& obj, std::int32_t index) {
    if (!obj) return;
    _view3Layer->addChildAt(obj, index);
}

void UIManager::removeToView3Layer(const rt::Ref<rt::DisplayObject>& panel) {
    if (panel && panel->parent().get() == _view3Layer.get()) hideDisplayObject(panel);
}

void UIManager::addToRimLayer(const rt::Ref<rt::DisplayObject>& panel) {
    if (panel) _rimLayer->addChild(panel);
}

rt::Ref<rt::DisplayObject> UIManager::background() const {
    return _bgLayer->numChildren() > 0 ? _bgLayer->getChildAt(0) : nullptr;
}

void UIManager::background(const rt::Ref<rt::DisplayObject>& value) {
    while (_bgLayer->numChildren() > 0) _bgLayer->removeChildAt(0);
    if (value) _bgLayer->addChild(value);
}

void UIManager::centerToStage(const rt::Ref<rt::DisplayObject>& display, double w, double h) {
    if (!display) return;
    if (w == 0) {
        w = display->width() * AppConfig::tipScale();
        h = display->height() * AppConfig::tipScale();
    }
    display->setX(std::floor((CommonNew::gameStageWidth() - w) / 2));
    display->setY(std::floor((CommonNew::gameStageHeight() - h) / 2));
}

void UIManager::lock(bool value) {
    if (!_lock) {
        _lock = rt::make<components::ModalTransparency>();
        _lock->setName(u"lock");
        _lock->setAlpha(0.001);
        _topLayer->addChild(_lock);
    }
    _lock->setVisible(value);
}

rt::Ref<components::ModalTransparency> UIManager::panelModalTransparency() {
    if (!_panelModalTransparency) {
        _panelModalTransparency = rt::make<components::ModalTransparency>();
        _panelModalTransparency->setAlpha(0.4);
    }
    return _panelModalTransparency;
}

void UIManager::stageQuality(const rt::String& value) {
    if (auto s = stage()) s->setQuality(value);
}

bool UIManager::isLoading() const { return _loadBar && _topLayer->contains(_loadBar); }

void UIManager::showLoadBar(bool value) {
    if (!_loadBar) return;
    _loadBar->addListenerToRes(value);
    addToTopLayer(_loadBar);
    _loadBar->onAdd();
    Common::IS_SHOW_LOAD_BAR() = true;
    hideGuide();
}

void UIManager::hideLoadBar() {
    if (!_loadBar) return;
    removeToTopLayer(_loadBar);
    _loadBar->addListenerToRes(false);
    _loadBar->reset();
    Common::IS_SHOW_LOAD_BAR() = false;
}

void UIManager::showMonitor(const rt::String& panelName) {
    auto args = rt::make<rt::DynObject>();
    args->set(u"panelName", rt::Value(panelName));
    _args[u"monitor"] = rt::Value(rt::Ref<rt::Object>(args));
    monitor();
}

void UIManager::monitor() {
    if (!_modules.monitor) {
        // The window class's one instance, made here on first use.
        auto& window = module::monitor::MonitorWindow::instance();
        if (!window) window = rt::make<module::monitor::MonitorWindow>();
        _modules.monitor = window;
    }
    hideLoadBar();
    const rt::String panelName = rt::toString(rt::getProperty(_args[u"monitor"], u"panelName"));
    openOrCloseWindow(WINDOW_TYPE, _modules.monitor, panelName, true);
}

// ---- windows ---------------------------------------------------------------------------------

void UIManager::openOrCloseWindow(std::int32_t type, const rt::Ref<module::IWindow>& instance,
                                  const rt::String& panelName, bool isOpenOrCloseWindow) {
    if (!instance) return;
    rt::String tab = panelName;
    const auto state = module::feature::FeatureManager::getInstance()->getStateByKey(tab);
    Log::print(u"UIManager", rt::String(u"面板：") + tab);
    if (state == module::feature::FeatureManager::HIDE) tab = instance->getIndexZeroTabName();
    if (_nowWindow.window && _nowWindow.window.get() == instance.get()) {
        if (_nowWindow.panelName == tab) {
            if (isOpenOrCloseWindow) closeWindow(rt::as<rt::DisplayObject>(instance));
            return;
        }
        instance->panelName(tab);
        _nowWindow.panelName = tab;
        if (auto record = mainVO()->nowWindow().as<rt::DynObject>()) record->set(u"panelName", rt::Value(tab));
        return;
    }
    module::guide::GuideManager::getInstance()->canShowGuide = false;
    openWindow(rt::as<rt::DisplayObject>(instance), false);
    instance->panelName(tab);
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
    if (!isKeepWindow) closeAllWindow();
    rt::Ref<components::ModalTransparency> modalT;
    if (modalTransparency.isObject()) {
        modalT = rt::make<components::ModalTransparency>();
        modalT->setAlpha(rt::toNumber(rt::getProperty(modalTransparency, u"alpha")));
        modalT->color(rt::toUint32(rt::getProperty(modalTransparency, u"color")));
        _windowLayer->addChild(modalT);
    }
    showDisplayObject(panel, _windowLayer);
    auto it = std::find_if(_windows.begin(), _windows.end(), [&](const WindowEntry& e) { return e.window == panel; });
    if (it == _windows.end()) {
        _windows.push_back({panel, modalT});
    } else {
        if (it->modalT && it->modalT->parent()) it->modalT->parent()->removeChild(it->modalT);
        it->modalT = modalT;
    }
}

bool UIManager::closeWindow(const rt::Ref<rt::DisplayObject>& obj) {
    if (!obj) return false;
    auto it = std::find_if(_windows.begin(), _windows.end(), [&](const WindowEntry& e) { return e.window == obj; });
    if (it == _windows.end()) return false;
    const WindowEntry entry = *it;
    _windows.erase(it);
    if (_nowWindow.window && rt::as<rt::DisplayObject>(_nowWindow.window).get() == obj.get()) {
        _nowWindow.window = nullptr;
        mainVO()->nowWindow(rt::null);
        if (!isOld) mainVO()->nowPanelName(rt::String());
    }
    if (entry.modalT && entry.modalT->parent().get() == _windowLayer.get()) _windowLayer->removeChild(entry.modalT);
    hideDisplayObject(obj);
    return true;
}

void UIManager::closeAllWindow() {
    const auto open = _windows;
    for (const auto& e : open) closeWindow(e.window);
    _windows.clear();
    if (auto s = stage()) s->setFocus(nullptr);
}

void UIManager::nowWindowPanelName(const rt::String& name) {
    _nowWindow.panelName = name;
    mainVO()->nowPanelName(name);
}

// ---- scenes ----------------------------------------------------------------------------------

void UIManager::switchScene(const rt::Ref<module::IModule>& module, std::uint32_t nowScene) {
    auto view = displayOf(module);
    if (!view) return;
    const double now = rt::EventLoop::current().now();
    if (_switched && now - _tempDateTime <= SWITCH_INTERVAL_MS) {
        // Held back rather than lost: the last one held runs once the interval has passed.
        _held = {module, nowScene};
        if (_heldTimer == 0) {
            std::weak_ptr<rt::Object> life = weak_from_this();
            _heldTimer = rt::setTimeout(
                [life] {
                    if (auto keep = life.lock()) std::static_pointer_cast<UIManager>(keep)->runHeldSwitch();
                },
                _tempDateTime + SWITCH_INTERVAL_MS + 1 - now);
        }
        setMouseWheelSceneChangeHandler(true, u"switchScene_return");
        return;
    }
    _switched = true;
    _tempDateTime = now;
    setMouseWheelSceneChangeHandler(false, u"switchScene");

    const auto& main = mainVO();
    if (!main->nowWindow().isNullish() && rt::is<module::fight::IFight>(module)) {
        isOld = true;
        nowPanelName = main->nowPanelName();
        hideGuide();
    }
    closeAllWindow();

    bool sameStory = false;
    if (_scene) {
        if (_scene.get() == module.get() && shortClassName(rt::as<rt::Object>(module)) == u"Story") sameStory = true;
        else _scene->hide();
        hideGuide();
    }
    if (nowScene == SceneName::NAVIGATE) module::guide::GuideManager::getInstance()->canShowGuide = false;
    main->nowScene(static_cast<std::int32_t>(nowScene));

    _scene = module;
    _sceneListener.clear();
    _sceneListener.on(*view, display::GameSprite::SHOW_EFFECTS_COMPLETE, this, &UIManager::onShowEffectsComplete);
    _view1Layer->addChild(view);

    module->setMouseEnabled(false);
    module->setMouseChildren(false);
    if (auto hud = iGameUI()) {
        hud->setMouseEnabled(false);
        hud->setMouseChildren(false);
    }
    module->showEffDuration(isDelta < 1 ? 0.3 : 0);
    if (sameStory) {
        auto e = rt::make<rt::Event>(display::GameSprite::SHOW_EFFECTS_COMPLETE);
        view->dispatchEvent(e);
    } else {
        module->show();
    }
    if (main->state() == 0) GameUiManager::getInstance()->onSceneChange(nowScene);
}

void UIManager::runHeldSwitch() {
    _heldTimer = 0;
    auto held = std::move(_held);
    _held = {};
    if (!held.module) return;
    // A request for the scene already shown has nothing left to do.
    if (held.module.get() == _scene.get() && static_cast<std::int32_t>(held.scene) == mainVO()->nowScene()) return;
    switchScene(held.module, held.scene);
}

void UIManager::onShowEffectsComplete(rt::Event& e) {
    isDelta = 0;
    _sceneListener.clear();
    if (_scene) {
        _scene->setMouseEnabled(true);
        _scene->setMouseChildren(true);
    }
    if (auto hud = iGameUI()) {
        hud->setMouseEnabled(false);
        hud->setMouseChildren(true);
    }
    _mapWheel->removeTempScene(u"onShowEffectsComplete");
    auto guide = module::guide::GuideManager::getInstance();
    guide->canShowGuide = true;
    const auto target = e.target();
    if (!dynamic_cast<module::story::IStory*>(target)) guide->checkData();
    if (!dynamic_cast<module::fight::IFight*>(target)) openOldWindow();
    if (Common::IS_SHOW_BARGIRL_TAB()) {
        Common::IS_SHOW_BARGIRL_TAB() = false;
        showInn(WindowName::INN_BARGIRL_TAB);
    }
    if (Common::IS_SHOW_GAMBLE_TAB()) {
        Common::IS_SHOW_GAMBLE_TAB() = false;
        showInn(WindowName::INN_BARGIRL_TAB);
    }
    if (Common::isExitUnchartedShowMiracle()) {
        auto miracle = module::gameUI::result::ResultItemMiracleNotifyTipPanel::getInstance();
        miracle->setData(miracle->getValue());
    }
    setMouseWheelSceneChangeHandler(true, u"switchScene_onShowEffectsComplete");
}

void UIManager::openOldWindow() {
    if (!isOld) return;
    const rt::String window = WindowName::getInstance()->getWindowNameByTabName(nowPanelName);
    if (window == WindowName::INFORMATION_WINDOW) {
        showInformation(WindowName::INFORMATION_REPORT_TAB);
        hideGuide();
    } else if (window == WindowName::GOVERNOR_WINDOW) {
        showGovernor(WindowName::GOVERNOR_HARBOR_ARENA_TAB);
    } else if (window == WindowName::ARENA_WINDOW) {
        showArena(WindowName::ARENA_ARENA_TAB);
    } else if (window == WindowName::TASK_WINDOW) {
        showTask(WindowName::TASK_MAIN_TAB);
    } else if (window == WindowName::FLEET_WINDOW) {
        showFleet(WindowName::FLEET_FORMATION_TAB, true);
    } else if (window == WindowName::ITEM_WINDOW) {
        showItem(WindowName::ITEM_STRENGTHEN_TAB, u"", true);
    } else if (window == WindowName::SKILLS_WINDOW) {
        showSkills(WindowName::SKILLS_BATTLE_TAB, nullptr);
    }
}

void UIManager::setOldWindowName(const rt::String& panelName) {
    isOld = true;
    nowPanelName = panelName;
}

void UIManager::returnOldSecne() {
    const auto& main = mainVO();
    switch (static_cast<std::uint32_t>(main->oldScene)) {
        case SceneName::MAIN_HARBOR:
            showMainHarbor(_modules.mainHarbor ? _modules.mainHarbor->category() : rt::String(u""), false);
            break;
        case SceneName::DISCOVER:
            showDiscover(false);
            break;
        case SceneName::NAVIGATE:
            showNavigate(0, false, false, 1, false);
            break;
        case SceneName::STORY: {
            // The guide funnels learn that the player came back to the story.
            const auto& guide = utils::GoogleGuideManager::getInstance();
            if (guide->is_rescue) guide->is_return = true;
            if (guide->is_rescue4) guide->is_return4 = true;
            if (guide->is_yi_gu_zuo_qi) guide->is_return_yi_gu_zuo_qi = true;
            showStory(static_cast<std::uint32_t>(model::MainModelLocator::getInstance()->currentStoryID), false);
            break;
        }
        case SceneName::UNCHARTED:
            if (AppConfig::isApp() && main->nowScene() == static_cast<std::int32_t>(SceneName::DISCOVER)) showMainCity();
            else showUncharted();
            break;
        case SceneName::CORSAIR:
            showCorsair();
            break;
        case SceneName::CORPS:
            showCorps(_modules.corps ? _modules.corps->getInner() : false);
            break;
        default:
            showMainCity();
            break;
    }
}

// ---- not built yet ---------------------------------------------------------------------------

// There is no guide module to hide until the new-player guide comes.
void UIManager::hideGuide() { ++_hideGuideCalls; }

void UIManager::showAssistent(const rt::String& panelName, const rt::String& category) {
    record(call("showAssistent", panelName, category));
}

void UIManager::showGovernor(const rt::String& panelName) { record(call("showGovernor", panelName)); }

void UIManager::showSkills(const rt::String& panelName, const rt::Ref<vo::skills::SkillVO>& skillVO) {
    record(call("showSkills", panelName, skillVO ? std::to_string(skillVO->skill_id) : std::string()));
}

void UIManager::showFight(const rt::Value& battleReport, const rt::String& fid) {
    record(call("showFight", rt::toString(battleReport), fid));
}

void UIManager::showDiscover(bool showMap) { record(call("showDiscover", showMap)); }

void UIManager::showNavigate(std::int32_t harbor_id, bool isBig, bool showExchangeInfo, std::int32_t showTime, bool showDiscover) {
    record(call("showNavigate", harbor_id, isBig, showExchangeInfo, showTime, showDiscover));
}

void UIManager::showStory(std::uint32_t storyID, bool isShowLoadBar) { record(call("showStory", storyID, isShowLoadBar)); }

void UIManager::showUncharted() { record("showUncharted"); }

void UIManager::showCorsair() { record("showCorsair"); }

void UIManager::showCorps(bool isInner) { record(call("showCorps", isInner)); }

void UIManager::showInformation(const rt::String& panelName, const rt::String& name) {
    record(call("showInformation", panelName, name));
}

void UIManager::showArena(const rt::String& panelName) { record(call("showArena", panelName)); }

void UIManager::showTask(const rt::String& panelName) { record(call("showTask", panelName)); }

void UIManager::showFleet(const rt::String& panelName, bool isOpenOrCloseWindow) {
    record(call("showFleet", panelName, isOpenOrCloseWindow));
}

void UIManager::showItem(const rt::String& panelName, const rt::String& item_id, bool isOpenOrCloseWindow) {
    record(call("showItem", panelName, item_id, isOpenOrCloseWindow));
}

void UIManager::showInn(const rt::String& panelName) { record(call("showInn", panelName)); }

// The openers of the HUD's bars.
void UIManager::showChurch(const rt::String& panelName) { record(call("showChurch", panelName)); }
void UIManager::showExchange(const rt::String& panelName) { record(call("showExchange", panelName)); }
void UIManager::showShipyard(const rt::String& panelName) { record(call("showShipyard", panelName)); }
void UIManager::showGuild(const rt::String& panelName, const rt::String& guild_id) {
    record(call("showGuild", panelName, guild_id));
}
void UIManager::showStoryWindow(const rt::String& panelName, std::uint32_t storyId) {
    record(call("showStoryWindow", panelName, storyId));
}
void UIManager::showPartners(const rt::String& panelName) { record(call("showPartners", panelName)); }
void UIManager::showAutoTrade() { record("showAutoTrade"); }
void UIManager::showAchievement(const rt::String& panelName) { record(call("showAchievement", panelName)); }

void UIManager::showKuafuShop() { record("showKuafuShop"); }

void UIManager::showPeeragesUpdate(const rt::String& panelName) { record(call("showPeeragesUpdate", panelName)); }

void UIManager::closeExchange() { record("closeExchange"); }

// ---- the module openers -------------------------------------------------------------------

namespace {

// A library of the resource table: queued under its resource id, captioned with the text.
UIManager::OpenerLibrary libraryOf(const UIManager::OpenerRow::Library& lib) {
    UIManager::OpenerLibrary out;
    out.key = lib.resId;
    const auto& config = CommonNew::config();
    if (!config) return out;
    out.caption = config->getLanguage(lib.captionId);
    if (auto entry = config->getResConfig(lib.resId)) {
        out.url = entry->attribute(u"url");
        out.version = entry->attribute(u"version");
    }
    return out;
}

rt::String resVersion(const char16_t* resId) {
    const auto& config = CommonNew::config();
    auto entry = config ? config->getResConfig(resId) : nullptr;
    return entry ? entry->attribute(u"version") : rt::String(u"");
}

bool inScene(std::uint32_t scene) { return mainVO()->nowScene() == static_cast<std::int32_t>(scene); }

rt::Ref<rt::DynObject> argsRecord(std::initializer_list<std::pair<const char16_t*, rt::Value>> fields) {
    auto r = rt::make<rt::DynObject>();
    for (const auto& [name, value] : fields) r->set(name, value);
    return r;
}

// The main city's image for the current harbour's template: keyed by its URL (it has no
// resource row), captioned "0020154" + template, with the version of "mainCityView".
UIManager::OpenerLibrary cityLibrary() {
    const auto& harbor = mainVO()->harbor();
    const rt::String templete = harbor ? harbor->template_ : rt::String(u"");
    UIManager::OpenerLibrary city;
    city.url = utils::ImgUrlUtil::getCity(templete);
    city.key = city.url;
    city.caption = lang(u"0020154") + templete;
    city.version = resVersion(u"mainCityView");
    return city;
}

}  // namespace

const UIManager::OpenerRow* UIManager::openerRow(const rt::String& key) {
    using Kind = OpenerKind;
    static const std::vector<OpenerRow> rows = [] {
        std::vector<OpenerRow> r;
        // ---- the home scenes ----
        r.push_back(OpenerRow{
            .key = u"mainCity",
            .libraries = {},
            .className = Constants::MN_MAIN_CITY,
            .kind = Kind::Scene,
            .scene = SceneName::MAIN_CITY,
            .slot = slot(&Modules::mainCity),
            .skip = [](UIManager&) { return inScene(SceneName::MAIN_CITY); },
            .libraryRows =
                [](UIManager& m, bool loaded) {
                    const OpenerLibrary city = cityLibrary();
                    if (loaded) {
                        const auto& res = CommonNew::res();
                        if (res && res->hasRes(city.key)) return std::vector<OpenerLibrary>{};
                        return std::vector<OpenerLibrary>{city};
                    }
                    OpenerLibrary sea;
                    sea.key = sea.caption = u"Sea1";
                    sea.url = utils::ImgUrlUtil::getBg(u"Sea1");
                    sea.version = city.version;
                    std::vector<OpenerLibrary> out{city, sea, libraryOf({u"mainCityView", u"0020112"}),
                                                   libraryOf({u"mainCity", u"0020111"}),
                                                   libraryOf({u"guideView", u"0020114"}),
                                                   libraryOf({u"guide", u"0020113"})};
                    if (m._isShowMovie) out.push_back(libraryOf({u"movieView", u"0020151"}));
                    const auto& shows = model::FeatureModelLocator::getInstance()->shows;
                    Log::print(u"UIManager", u"features shown:", shows ? shows->length() : 0, u"of",
                               module::feature::FeatureData::getInstance()->totalFeature);
                    out.push_back(libraryOf({u"featureView", u"0020116"}));
                    return out;
                },
            .before =
                [](UIManager& m, const rt::Ref<rt::Object>&, const rt::Value&) {
                    if (m.background()) m.background(nullptr);
                    if (!m._modules.guide) {
                        if (!slot(&Modules::guide).set(m, moduleByClass(Constants::MN_GUIDE)))
                            Log::print(u"UIManager", u"mainCity: no guide module", Constants::MN_GUIDE);
                    }
                },
            .show =
                [](UIManager& m, const rt::Ref<rt::Object>& city, const rt::Value&) {
                    if (m._isShowMovie) {
                        m.switchScene(rt::as<module::IModule>(city), SceneName::MAIN_CITY);
                        MovieManager::getInstance()->showMovie();
                        return;
                    }
                    utils::HeartbeatManager::getInstance()->start();
                    utils::GoogleAnalyticsManager::getInstance()->firstJoinMainCity();
                    m.switchScene(rt::as<module::IModule>(city), SceneName::MAIN_CITY);
                },
        });
        r.push_back(OpenerRow{
            .key = u"mainHarbor",
            .libraries = {{u"mainHarborView", u"0020118"}, {u"mainHarbor", u"0020117"}},
            .className = Constants::MN_MAIN_HARBOR,
            .kind = Kind::Scene,
            .scene = SceneName::MAIN_HARBOR,
            .slot = slot(&Modules::mainHarbor),
            .skip = [](UIManager&) { return inScene(SceneName::MAIN_HARBOR); },
            .loadedAtOnce =
                [](UIManager&) {
                    const auto& res = CommonNew::res();
                    return res && res->hasRes(lang(u"0020155"));
                },
            .before =
                [](UIManager&, const rt::Ref<rt::Object>& harbour, const rt::Value& args) {
                    rt::as<module::mainHarbor::IMainHarbor>(harbour)->isShowName(
                        rt::toBoolean(rt::getProperty(args, u"isShowName")));
                },
            .after =
                [](UIManager&, const rt::Ref<rt::Object>& harbour, const rt::Value& args) {
                    rt::as<module::mainHarbor::IMainHarbor>(harbour)->initCategory(
                        rt::toString(rt::getProperty(args, u"category")));
                },
        });
        // ---- the role creation ----
        r.push_back(OpenerRow{
            .key = u"createRole",
            .libraries = {{u"createRoleView", u"0020126"}, {u"createRole", u"0020125"}},
            .className = Constants::MN_CREATE_ROLE,
            .kind = Kind::Scene,
            .scene = SceneName::CREATE_ROLE,
            .slot = slot(&Modules::createRole),
            .after =
                [](UIManager& m, const rt::Ref<rt::Object>&, const rt::Value&) {
                    if (CommonNew::canCreatRoleShowMovie()) m._isShowMovie = true;
                },
        });
        return r;
    }();
    for (const OpenerRow& row : rows)
        if (key == row.key) return &row;
    return nullptr;
}

rt::Ref<rt::Object> UIManager::moduleByClass(const rt::String& className) {
    const rt::ClassInfo* info = rt::ClassRegistry::find(className);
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
    return it == _args.end() ? rt::Value() : it->second;
}

void UIManager::open(const rt::String& key, const rt::Ref<rt::DynObject>& args) {
    if (const OpenerRow* row = openerRow(key)) open(*row, args);
    else Log::print(u"UIManager", u"no opener", key);
}

void UIManager::open(const OpenerRow& opener, const rt::Ref<rt::DynObject>& args) {
    const OpenerRow* row = &opener;
    const rt::String key = row->key;
    if (row->skip && row->skip(*this)) return;
    Log::print(u"UIManager", u"open", key);
    _args[key] = args ? rt::Value(rt::Ref<rt::Object>(args)) : rt::Value(rt::null);
    const std::uint64_t token = ++_latest[static_cast<int>(row->kind)];
    const bool loaded = static_cast<bool>(row->slot.get(*this));
    std::vector<OpenerLibrary> libraries;
    if (row->libraryRows) {
        libraries = row->libraryRows(*this, loaded);
    } else if (!loaded) {
        for (const auto& lib : row->libraries) libraries.push_back(libraryOf(lib));
    }
    std::weak_ptr<rt::Object> life = weak_from_this();
    auto completion = [life, row, token] {
        if (auto keep = life.lock()) std::static_pointer_cast<UIManager>(keep)->complete(*row, token);
    };
    const auto& res = CommonNew::res();
    if (loaded && libraries.empty()) {
        if (!res || !row->loadedAtOnce || row->loadedAtOnce(*this)) complete(*row, token);
        else res->load(completion);
        return;
    }
    if (!res) {
        Log::print(u"UIManager", key, u"no resource queue");
        return;
    }
    showLoadBar(true);
    for (const auto& lib : libraries) {
        if (lib.url.isEmpty()) {
            Log::print(u"UIManager", key, u"no resource row", lib.key);
            continue;
        }
        res->addRes(lib.key, lib.url, lib.type, lib.version, lib.caption);
    }
    if (!loaded && row->beforeLoad) row->beforeLoad(*this);
    res->load(completion);
}

void UIManager::complete(const OpenerRow& row, std::uint64_t token) {
    // Only the latest request of its kind opens; an earlier one only takes the bar down.
    if (token != _latest[static_cast<int>(row.kind)]) {
        hideLoadBar();
        return;
    }
    rt::Ref<rt::Object> module = row.slot.get(*this);
    if (!module) {
        module = moduleByClass(row.className);
        if (!module || !row.slot.set(*this, module)) {
            if (module) Log::print(u"UIManager", row.key, u"the module is not of the opener's interface:", row.className);
            hideLoadBar();
            return;
        }
    }
    const rt::Value args = openerArgs(row.key);
    if (row.before) row.before(*this, module, args);
    hideLoadBar();
    if (row.show) {
        row.show(*this, module, args);
    } else if (row.kind == OpenerKind::Window) {
        const rt::Value toggle = rt::getProperty(args, u"isOpenOrCloseWindow");
        openOrCloseWindow(WINDOW_TYPE, rt::as<module::IWindow>(module), rt::toString(rt::getProperty(args, u"panelName")),
                          toggle.isUndefined() || rt::toBoolean(toggle));
    } else if (row.kind == OpenerKind::Scene) {
        switchScene(rt::as<module::IModule>(module), row.scene);
    }
    if (row.after) row.after(*this, module, args);
}

// ---- the home scenes -----------------------------------------------------------------------

void UIManager::showMainCity() {
    _openerCalls.push_back("showMainCity");
    open(u"mainCity", nullptr);
}

void UIManager::showMainHarbor(const rt::String& category, bool isShowName) {
    _openerCalls.push_back(call("showMainHarbor", category, isShowName));
    open(u"mainHarbor", argsRecord({{u"category", rt::Value(category)}, {u"isShowName", rt::Value(isShowName)}}));
}

// ---- sign-in and game entry -----------------------------------------------------------------

void UIManager::initGame() {
    _loadBar = rt::make<ui::main::LoadBar>();
    showBottomBar();
    Common::request() = rt::make<ui::main::RequestModalMovie>();
    if (!_modules.gameUI) slot(&Modules::gameUI).set(*this, moduleByClass(Constants::MN_GAME_UI));
    if (auto hud = _modules.gameUI) {
        _modules.chat = hud->chatNew();
        hud->hide();
        if (_modules.chat) _modules.chat->hide();
    }
    if (Version::hasFid() && !AppConfig::isApp()) {
        // A start link that replays one shared battle: no sign-in.
        mainVO()->state(2);
        auto points = rt::make<rt::Array>();
        points->push(rt::Value(rt::Ref<rt::Object>(stage())));
        points->push(rt::Value(rt::as<rt::Object>(_modules.gameUI)));
        UIPositionManager::getInstance()->setMusicBtnPoint(points);
        showFight(rt::null, rt::toString(Version::initData()->get(u"fid")));
        loadingText(u"clear");
        return;
    }
    if (auto hud = rt::as<rt::DisplayObject>(_modules.gameUI)) _view2Layer->addChild(hud);
    if (!AppConfig::isApp()) createContextMenu();
    signin();
}

void UIManager::showBottomBar() {
    if (const auto& main = CommonNew::mainMc()) main->addChild(rt::make<module::gameUI::BottomToolsBar>());
}

void UIManager::loadingText(const rt::String& text) {
    dispatchEvent(rt::make<rt::DataEvent>(rt::DataEvent::DATA, true, false, text));
}

void UIManager::createContextMenu() {
    // This platform has no context menu: its one item's caption is kept and logged.
    _contextMenuCaption = utils::StringUtil::substitute(lang(u"0270001"), rt::String(Version::VER));
    Log::print(u"UIManager", u"context menu:", _contextMenuCaption);
}

void UIManager::signin() {
    loadingText(lang(u"010105"));
    std::weak_ptr<rt::Object> life = weak_from_this();
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN, rt::make<events::login::LoginSigninEvent>([life](bool ok, const rt::Ref<rt::DynObject>& data) {
            if (auto keep = life.lock()) std::static_pointer_cast<UIManager>(keep)->loginSigninResult(ok, data);
        }));
}

void UIManager::loginSigninResult(bool ok, const rt::Ref<rt::DynObject>& data) {
    if (!ok) {
        deadEnd(refusal(u"login/signin", data), &UIManager::signin);
        return;
    }
    // A sign-in without a user id cannot go on: it is a failure, not a success.
    const rt::Value uid = data ? data->get(u"uid") : rt::Value();
    if (uid.isNullish() || rt::toString(uid).isEmpty()) {
        deadEnd(u"The sign-in reply has no uid: " + Log::excerpt(data ? rt::JSON::stringify(rt::Value(data)) : rt::String(u"")),
                &UIManager::signin);
        return;
    }
    Common::uid() = rt::toString(uid);
    const rt::Value sver = data->get(u"s_ver");
    Common::s_ver() = sver.isNullish() ? rt::String(u"") : rt::toString(sver);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<mvc::control::MvcEvent>(u"getUID"));
    getLoginInfo();
}

void UIManager::getLoginInfo() {
    ++_getLoginInfoCalls;
    loadingText(lang(u"010105"));
    std::weak_ptr<rt::Object> life = weak_from_this();
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN,
        rt::make<events::login::LoginGetLoginInfoEvent>([life](bool ok, const rt::Ref<rt::DynObject>& data) {
            if (auto keep = life.lock()) std::static_pointer_cast<UIManager>(keep)->loginGetLoginInfoResult(ok, data);
        }));
}

void UIManager::loginGetLoginInfoResult(bool ok, const rt::Ref<rt::DynObject>& data) {
    const rt::Value error = data ? data->get(u"error") : rt::Value();
    const rt::Value type = error.isObject() ? rt::getProperty(error, u"type") : rt::Value();
    record(type.isString() ? call("loginGetLoginInfoResult", ok, type.asString()) : call("loginGetLoginInfoResult", ok),
           false);
    _loginInfoOk = ok;
    loadingText(u"clear");
    rt::Ref<rt::DisplayObject> bg;
    if (auto s = stage()) bg = s->getChildByName(u"background");
    if (ok) {
        background(bg);
        if (!Common::uid().isEmpty())
            if (auto hud = _modules.gameUI) hud->showDefaultPlaySoundBtn();
        if (data && data->hasOwn(u"uncharted")) showUncharted();
        else showMainCity();
        return;
    }
    if (bg) background(bg);
    if (type.isString() && type.asString() == u"ERROR_USER_NOT_EXISTS") showCreateRole();
    else deadEnd(refusal(u"login/getlogininfo", data), &UIManager::getLoginInfo);
}

// "The game server refused <action>: TYPE: message" of a failed reply ("no answer" without an
// error object).
rt::String UIManager::refusal(const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    const rt::Value error = data ? data->get(u"error") : rt::Value();
    if (!error.isObject()) return u"The game server did not answer " + action;
    const rt::Value type = rt::getProperty(error, u"type"), message = rt::getProperty(error, u"message");
    rt::String cause = type.isString() ? Log::excerpt(type.asString()) : rt::String(u"");
    if (message.isString() && !message.asString().isEmpty())
        cause = cause + (cause.isEmpty() ? u"" : u": ") + Log::excerpt(message.asString());
    return u"The game server refused " + action + u": " + cause;
}

// A failed step of the sign-in: the launcher alert, whose retry runs the step again and whose
// quit ends the client.
void UIManager::deadEnd(const rt::String& text, void (UIManager::*retry)()) {
    Log::print(u"UIManager", text);
    if (!_alert) _alert = rt::make<app::AppLauncherAlert>();
    std::weak_ptr<rt::Object> life = weak_from_this();
    _alert->showDeadEnd(text, [life, retry] {
        if (auto keep = life.lock()) (std::static_pointer_cast<UIManager>(keep).get()->*retry)();
    });
}

void UIManager::showCreateRole() {
    _openerCalls.push_back("showCreateRole");
    open(u"createRole", nullptr);
}

void UIManager::siglePlayFight() {
    if (auto hud = _modules.gameUI) {
        auto bottomBar = rt::as<rt::DisplayObject>(hud->getBottomBar());
        const bool barShown = bottomBar && bottomBar->visible();
        if (auto music = hud->musicOnBtn(); music && (!AppConfig::isApp() || !barShown)) music->setVisible(true);
    }
    GameSoundManager::getInstance()->playFight();
}

std::int32_t UIManager::appDistance() const {
    auto s = stage();
    if (!AppConfig::isApp() || !s) return 0;
    const double longer = std::max(s->fullScreenWidth(), s->fullScreenHeight());
    return static_cast<std::int32_t>(std::trunc(longer - CommonNew::gameStageWidth()));
}

std::int32_t UIManager::appHeight() const {
    auto s = stage();
    if (!AppConfig::isApp() || !s) return 0;
    const double shorter = std::min(s->fullScreenWidth(), s->fullScreenHeight());
    return static_cast<std::int32_t>(std::trunc(shorter - CommonNew::gameStageHeight()));
}

// ---- the wheel zoom and the map drag ---------------------------------------------------------

void UIManager::setMouseWheelSceneChangeHandler(bool flag, const rt::String& source) {
    _mapWheel->setMouseWheelSceneChangeHandler(flag, source);
}

void UIManager::startMapDrag(const rt::Ref<rt::DisplayObject>& display) { _mapWheel->startMapDrag(display); }

void UIManager::stopMapDrag(const rt::Ref<rt::DisplayObject>& display) { _mapWheel->stopMapDrag(display); }

rt::Ref<rt::DisplayObject> UIManager::mapModule(std::uint32_t scene) const {
    switch (scene) {
        case SceneName::MAIN_CITY:
            return displayOf(_modules.mainCity);
        case SceneName::MAIN_HARBOR:
            if (!_modules.mainHarbor) return nullptr;
            if (auto view = rt::as<rt::DisplayObject>(_modules.mainHarbor)) return view;
            return _modules.mainHarbor->display();
        case SceneName::NAVIGATE:
            return rt::as<rt::DisplayObject>(_modules.navigate);
        default:
            return nullptr;
    }
}

}  // namespace game::common
