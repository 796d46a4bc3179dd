#include "game/common/UIManager.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/GameUiManager.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameSprite.h"
#include "game/display/IGameSprite.h"
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IModule.h"
#include "game/module/IWindow.h"
#include "game/module/SingleWindow.h"
#include "game/module/corps/ICorps.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/fight/IFight.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/monitor/MonitorWindow.h"
#include "game/module/story/IStory.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/main/LoadBar.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/Stage.h"
#include "rt/Timing.h"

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
}

UIManager::~UIManager() { clearTimers(); }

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
    // The wheel zoom's snapshot comes with the map zoom; there is none to remove yet.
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

void UIManager::setMouseWheelSceneChangeHandler(bool value, const rt::String& source) {
    record(call("setMouseWheelSceneChangeHandler", value, source), false);
}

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

void UIManager::showMainCity() { record("showMainCity"); }

void UIManager::showMainHarbor(const rt::String& category, bool isShowName) {
    record(call("showMainHarbor", category, isShowName));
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

void UIManager::showAchievement(const rt::String& panelName) { record(call("showAchievement", panelName)); }

void UIManager::showKuafuShop() { record("showKuafuShop"); }

void UIManager::showPeeragesUpdate(const rt::String& panelName) { record(call("showPeeragesUpdate", panelName)); }

void UIManager::closeExchange() { record("closeExchange"); }

void UIManager::getLoginInfo() {
    record("getLoginInfo");
    std::weak_ptr<rt::Object> life = weak_from_this();
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN,
        rt::make<events::login::LoginGetLoginInfoEvent>([life](bool ok, const rt::Ref<rt::DynObject>& data) {
            auto keep = life.lock();
            if (!keep) return;
            const rt::Value error = data ? data->get(u"error") : rt::Value();
            const rt::Value type = error.isObject() ? rt::getProperty(error, u"type") : rt::Value();
            std::static_pointer_cast<UIManager>(keep)->record(
                type.isString() ? call("loginGetLoginInfoResult", ok, type.asString()) : call("loginGetLoginInfoResult", ok));
        }));
}

}  // namespace game::common
