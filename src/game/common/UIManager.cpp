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
#include "game/module/achievement/IAchievement.h"
#include "game/module/assistent/IAssistent.h"
#include "game/module/autotrade/IAutoTrade.h"
#include "game/module/autotrade/IAutoTradeWindow.h"
#include "game/module/arena/IArena.h"
#include "game/module/church/IChurch.h"
#include "game/module/discover/IDiscover.h"
#include "game/module/exchange/IExchange.h"
#include "game/module/fleet/IFleet.h"
#include "game/module/gameUI/PeeragesUpdatePanel.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "game/module/governor/IGovernor.h"
#include "game/module/guild/IGuild.h"
#include "game/module/inn/IInn.h"
#include "game/module/information/IInformation.h"
#include "game/module/item/IItem.h"
#include "game/module/kuafushop/IKuafuShop.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/partners/IPartners.h"
#include "game/module/shipyard/IShipyard.h"
#include "game/module/skills/ISkills.h"
#include "game/module/storyWindow/IStoryWindow.h"
#include "game/module/task/ITask.h"
#include "game/module/uncharted/IUncharted.h"
#include "game/module/corsair/ICorsair.h"
#include "game/module/war/IWar.h"
#include "game/events/fight/GetFightReportEvent.h"
#include "game/events/kuafu/KuafuGetReportEvent.h"
#include "game/model/FightModelLocator.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "assets/Symbols.h"
#include "com/norrik/utils/MyString.h"
#include "rt/Function.h"
#include "rt/MovieClip.h"
#include <optional>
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
#include "rt/Weakly.h"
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
    _openerCalls.push_back(entry);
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
    _bgLayer->removeChildren();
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

// ---- the module openers -------------------------------------------------------------------

namespace {

// A library of the resource table: queued under its resource id, captioned with the text.
UIManager::OpenerLibrary libraryOf(const UIManager::OpenerRow::Library& lib) {
    UIManager::OpenerLibrary out;
    out.key = lib.resId;
    const auto& config = CommonNew::config();
    if (!config) return out;
    // A library without a caption text shows its own name.
    out.caption = lib.captionId ? config->getLanguage(lib.captionId) : rt::String(lib.resId);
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


// "navigateShip": the sea chart's ship movie, captioned with its own name.
UIManager::OpenerLibrary navigateShipLibrary() {
    UIManager::OpenerLibrary ship = libraryOf({u"navigateShip", nullptr});
    ship.caption = u"navigateShip";
    ship.type = Constants::RES_TYPE_SWF;
    return ship;
}

// The flagship's image for the sea chart: the ship record of the role's flagship, under its
// name (none without a record).
std::optional<UIManager::OpenerLibrary> flagshipLibrary() {
    const auto& role = mainVO()->role();
    if (!role) return std::nullopt;
    rt::Ref<vo::shipyard::ShipSimpleVO> ship;
    try {
        if (auto ships = StaticData::getInstance()->shipsStaticData())
            ship = ships->getValueByKey(rt::Value(role->flagship_id)).as<vo::shipyard::ShipSimpleVO>();
    } catch (const std::exception& e) {
        Log::print(u"UIManager", u"navigate: the ship table does not read:", rt::String::fromUtf8(e.what()));
    }
    if (!ship) {
        Log::print(u"UIManager", u"navigate: no ship record for the flagship", role->flagship_id);
        return std::nullopt;
    }
    UIManager::OpenerLibrary image;
    image.key = image.caption = ship->name;
    image.url = utils::ImgUrlUtil::getFightShip(ship->name);
    image.version = resVersion(u"fightUnits");
    return image;
}

// The story's background image: keyed by Common::getStoryBgKey, no version.
UIManager::OpenerLibrary storyBackground(std::uint32_t storyID) {
    UIManager::OpenerLibrary bg;
    bg.key = bg.caption = Common::getStoryBgKey(storyID);
    bg.type = Constants::RES_TYPE_IMG;
    rt::Ref<vo::story::StorySimpleVO> story;
    try {
        if (auto stories = StaticData::getInstance()->storyStaticData())
            story = stories->getValueByKey(rt::Value(storyID)).as<vo::story::StorySimpleVO>();
    } catch (const std::exception& e) {
        Log::print(u"UIManager", u"story: the story table does not read:", rt::String::fromUtf8(e.what()));
    }
    if (story) bg.url = utils::ImgUrlUtil::getStoryBg(story->name, false);
    else Log::print(u"UIManager", u"story: no story record", storyID);
    return bg;
}

// A feature window's row: its view and module libraries, its class and field.
UIManager::OpenerRow windowRow(const char16_t* key, const char16_t* view, const char16_t* viewCaption,
                               const char16_t* library, const char16_t* libraryCaption, const char16_t* className,
                               UIManager::ModuleSlot slot) {
    return UIManager::OpenerRow{.key = key,
                                .libraries = {{view, viewCaption}, {library, libraryCaption}},
                                .className = className,
                                .kind = UIManager::OpenerKind::Window,
                                .slot = std::move(slot)};
}

}  // namespace

const std::vector<UIManager::OpenerRow>& UIManager::openerRows() {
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
        // ---- the scene and module openers ----
        r.push_back(OpenerRow{
            .key = u"corsair",
            .libraries = {{u"corsairView", u"0020165"}, {u"corsair", u"0020164"}},
            .className = Constants::MN_CORSAIR,
            .kind = Kind::Scene,
            .scene = SceneName::CORSAIR,
            .slot = slot(&Modules::corsair),
            .skip = [](UIManager&) { return inScene(SceneName::CORSAIR); },
            .libraryRows =
                [](UIManager&, bool loaded) {
                    if (loaded) return std::vector<OpenerLibrary>{};
                    // The fight-skill image the corsair's battles show, by its own name.
                    OpenerLibrary skill;
                    skill.key = skill.caption = com::norrik::utils::MyString::toFirstUpperCase(u"skill1");
                    skill.url = utils::ImgUrlUtil::getFightSkill(skill.key);
                    skill.version = resVersion(u"fightSkill");
                    return std::vector<OpenerLibrary>{libraryOf({u"corsairView", u"0020165"}),
                                                      libraryOf({u"corsair", u"0020164"}), skill};
                },
        });
        r.push_back(OpenerRow{
            .key = u"uncharted",
            .libraries = {{u"unchartedView", u"0020160"}, {u"uncharted", u"0020159"}},
            .className = Constants::MN_UNCHARTED,
            .kind = Kind::Scene,
            .scene = SceneName::UNCHARTED,
            .slot = slot(&Modules::uncharted),
            .skip = [](UIManager&) { return inScene(SceneName::UNCHARTED); },
            .beforeLoad = [](UIManager& m) { m.background(nullptr); },
        });
        r.push_back(OpenerRow{
            .key = u"autoTradeScene",
            .libraries = {{u"mainHarborView", u"0020118"},
                          {u"exchangeView", u"0020106"},
                          {u"autoTradeView", u"0020124"},
                          {u"autoTrade", u"0020123"}},
            .className = Constants::MN_AUTOTRADE,
            .kind = Kind::Scene,
            .scene = SceneName::AUTO_TRADE,
            .slot = slot(&Modules::autoTrade),
            .skip = [](UIManager&) { return inScene(SceneName::AUTO_TRADE); },
        });
        r.push_back(OpenerRow{
            .key = u"navigate",
            .libraries = {{u"mainHarborView", u"0020118"},
                          {u"mainHarbor", u"0020117"},
                          {u"navigateView", u"0020122"},
                          {u"navigateShip", nullptr},
                          {u"navigate", u"0020121"}},
            .className = Constants::MN_NAVIGATE,
            .kind = Kind::Scene,
            .scene = SceneName::NAVIGATE,
            .slot = slot(&Modules::navigate),
            .skip = [](UIManager&) { return inScene(SceneName::NAVIGATE); },
            .libraryRows =
                [](UIManager&, bool loaded) {
                    if (loaded) return std::vector<OpenerLibrary>{};
                    std::vector<OpenerLibrary> out{libraryOf({u"mainHarborView", u"0020118"}),
                                                   libraryOf({u"mainHarbor", u"0020117"}),
                                                   libraryOf({u"navigateView", u"0020122"}), navigateShipLibrary(),
                                                   libraryOf({u"navigate", u"0020121"})};
                    if (auto flagship = flagshipLibrary()) out.push_back(*flagship);
                    return out;
                },
            .show =
                [](UIManager& m, const rt::Ref<rt::Object>& chart, const rt::Value& args) {
                    auto sea = rt::as<module::navigate::INavigate>(chart);
                    const auto harbor_id = static_cast<std::int32_t>(rt::toNumber(rt::getProperty(args, u"harbor_id")));
                    const bool isBig = rt::toBoolean(rt::getProperty(args, u"isBig"));
                    if (harbor_id != 0) sea->initBossSailHarbor(harbor_id);
                    sea->initBigMap(isBig, static_cast<std::int32_t>(rt::toNumber(rt::getProperty(args, u"showTime"))),
                                    rt::toBoolean(rt::getProperty(args, u"showDiscover")));
                    m._isBig = isBig;
                    sea->initShowExchangeInfo(rt::toBoolean(rt::getProperty(args, u"showExchangeInfo")));
                    m.switchScene(rt::as<module::IModule>(chart), SceneName::NAVIGATE);
                },
        });
        r.push_back(OpenerRow{
            .key = u"discover",
            .libraries = {{u"mainHarborView", u"0020118"},
                          {u"mainHarbor", u"0020117"},
                          {u"discoverView", u"0020120"},
                          {u"discover", u"0020119"}},
            .className = Constants::MN_DISCOVER,
            .kind = Kind::Scene,
            .scene = SceneName::DISCOVER,
            .slot = slot(&Modules::discover),
            // In the scene: its panel refreshed, the arguments untouched.
            .skip =
                [](UIManager& m) {
                    if (!inScene(SceneName::DISCOVER)) return false;
                    if (m._modules.discover) m._modules.discover->setPanelShow();
                    return true;
                },
            .before =
                [](UIManager&, const rt::Ref<rt::Object>& discover, const rt::Value& args) {
                    rt::as<module::discover::IDiscover>(discover)->initShowMapWindow(
                        rt::toBoolean(rt::getProperty(args, u"showMap")));
                },
        });
        r.push_back(OpenerRow{
            .key = u"story",
            .libraries = {{u"navigateView", u"0020122"},
                          {u"navigateShip", nullptr},
                          {u"storyView", u"0020129"},
                          {u"story", u"0020130"},
                          {u"storyWindow", u"0020131"}},
            .className = Constants::MN_STORY,
            .kind = Kind::Scene,
            .scene = SceneName::STORY,
            .slot = slot(&Modules::story),
            // The story's background always, the rest the first time.
            .libraryRows =
                [](UIManager& m, bool loaded) {
                    std::vector<OpenerLibrary> out;
                    if (!loaded)
                        out = {libraryOf({u"navigateView", u"0020122"}), navigateShipLibrary(),
                               libraryOf({u"storyView", u"0020129"}), libraryOf({u"story", u"0020130"}),
                               libraryOf({u"storyWindow", u"0020131"})};
                    out.push_back(storyBackground(
                        static_cast<std::uint32_t>(rt::toNumber(rt::getProperty(m.openerArgs(u"story"), u"storyID")))));
                    return out;
                },
            .loadedAtOnce = [](UIManager&) { return false; },
            .bar = [](UIManager& m) { return m._storyBar; },
            .before =
                [](UIManager&, const rt::Ref<rt::Object>& story, const rt::Value& args) {
                    rt::as<module::story::IStory>(story)->storyID(
                        static_cast<std::uint32_t>(rt::toNumber(rt::getProperty(args, u"storyID"))));
                },
        });
        r.push_back(OpenerRow{
            .key = u"storyWindow",
            .libraries = {{u"storyView", u"0020129"}, {u"story", u"0020130"}, {u"storyWindow", u"0020131"}},
            .className = Constants::MN_STORY_WINDOW,
            .kind = Kind::Window,
            .slot = slot(&Modules::storyWindow),
            .loadedAtOnce = [](UIManager&) { return false; },
            .bar = [](UIManager&) { return true; },
            .after =
                [](UIManager&, const rt::Ref<rt::Object>&, const rt::Value&) {
                    utils::GoogleGuideManager::getInstance()->openStoryWindow();
                },
        });
        r.push_back(OpenerRow{
            .key = u"autoTrade",
            .libraries = {},
            .className = Constants::MN_AUTOTRADE_WINDOW,
            .kind = Kind::Window,
            .slot = slot(&Modules::autoTradeWindow),
            .atOnce = true,
        });
        r.push_back(OpenerRow{
            .key = u"guide",
            .libraries = {{u"guideView", u"0020114"}, {u"guide", u"0020113"}},
            .className = Constants::MN_GUIDE,
            .kind = Kind::Panel,
            .slot = slot(&Modules::guide),
            .show =
                [](UIManager& m, const rt::Ref<rt::Object>& module, const rt::Value& args) {
                    auto guide = rt::as<module::guide::IGuide>(module);
                    guide->guidePositionVO(rt::getProperty(args, u"guidePosition").as<vo::guide::GuidePositionVO>());
                    if (auto view = rt::as<rt::DisplayObject>(module)) m._guideLayer->addChild(view);
                    guide->show();
                },
        });
        r.push_back(OpenerRow{
            .key = u"newShip",
            .libraries = {{u"newShip", nullptr}},
            .className = u"",
            .kind = Kind::Panel,
            .slot = slot(&Modules::newShip),
            .madeByShow = true,
            .show = [](UIManager& m, const rt::Ref<rt::Object>&, const rt::Value&) { m.newShipNotify(); },
        });
        r.push_back(OpenerRow{
            .key = u"fight",
            .libraries = {{u"fightLanguage", u"0020152"}, {u"fightView", u"0020128"}, {u"fight", u"0020127"}},
            .className = Constants::MN_FIGHT,
            .kind = Kind::Scene,
            .scene = SceneName::FIGHT,
            .slot = slot(&Modules::fight),
            .show =
                [](UIManager& m, const rt::Ref<rt::Object>& module, const rt::Value& args) {
                    m.background(nullptr);
                    auto fight = rt::as<module::fight::IFight>(module);
                    const auto callFun = rt::getProperty(args, u"callFun").as<rt::Function>();
                    fight->callFun(callFun ? std::function<void()>([callFun] { callFun->call(); })
                                           : std::function<void()>());
                    fight->update(rt::toBoolean(rt::getProperty(args, u"update")));
                    fight->setReport(rt::getProperty(args, u"report"));
                    fight->isTipResult(rt::toBoolean(rt::getProperty(args, u"isTipResult")));
                    m.switchScene(rt::as<module::IModule>(module), SceneName::FIGHT);
                    module::gameUI::result::ResultItemNotifyTipPanel::getInstance()->removeEvent();
                },
        });
        // ---- the feature windows ----
        r.push_back(windowRow(u"church", u"churchView", u"0020148", u"church", u"0020147", Constants::MN_CHURCH,
                              slot(&Modules::church)));
        r.push_back(windowRow(u"kuafu", u"kuafushopView", u"0020144", u"kuafushop", u"0020143",
                              Constants::MN_KUAFUSHOP, slot(&Modules::kuafu)));
        r.push_back(windowRow(u"arena", u"arenaView", u"0020146", u"arena", u"0020145", Constants::MN_ARENA,
                              slot(&Modules::arena)));
        {
            OpenerRow item = windowRow(u"item", u"itemView", u"0020144", u"item", u"0020143", Constants::MN_ITEM,
                                       slot(&Modules::item));
            item.before = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
                rt::as<module::item::IItem>(module)->initItemId(rt::toString(rt::getProperty(args, u"item_id")));
            };
            r.push_back(std::move(item));
        }
        r.push_back(windowRow(u"governor", u"governorView", u"0020150", u"governor", u"0020149",
                              Constants::MN_GOVERNOR, slot(&Modules::governor)));
        r.push_back(OpenerRow{
            .key = u"war",
            .libraries = {{u"warView", u"0020172"}, {u"war", u"0020173"}},
            .className = Constants::MN_WAR,
            .kind = Kind::Scene,
            .scene = SceneName::WAR,
            .slot = slot(&Modules::war),
            .skip = [](UIManager&) { return inScene(SceneName::WAR); },
        });
        r.push_back(OpenerRow{
            .key = u"corps",
            .libraries = {{u"corpsView", u"0020168"}, {u"corps", u"0020169"}},
            .className = Constants::MN_CORPS,
            .kind = Kind::Scene,
            .scene = SceneName::CORPS,
            .slot = slot(&Modules::corps),
            .skip = [](UIManager&) { return inScene(SceneName::CORPS); },
            // The battle resources load with the scene.
            .beforeLoad = [](UIManager&) { model::FightModelLocator::getInstance()->analysisNormalFight(); },
            .show =
                [](UIManager& m, const rt::Ref<rt::Object>& module, const rt::Value& args) {
                    rt::as<module::corps::ICorps>(module)->setInner(rt::toBoolean(rt::getProperty(args, u"isInner")));
                    m.switchScene(rt::as<module::IModule>(module), SceneName::CORPS);
                },
        });
        {
            OpenerRow guild = windowRow(u"guild", u"guildView", u"0020142", u"guild", u"0020141", Constants::MN_GUILD,
                                        slot(&Modules::guild));
            guild.after = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
                const rt::String id = rt::toString(rt::getProperty(args, u"guild_id"));
                if (!id.isEmpty()) rt::as<module::guild::IGuild>(module)->initGuildId(id);
            };
            r.push_back(std::move(guild));
        }
        {
            OpenerRow assistent = windowRow(u"assistent", u"assistentView", u"0020162", u"assistent", u"0020163",
                                            Constants::MN_ASSISTENT, slot(&Modules::assistent));
            assistent.after = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
                const rt::Value category = rt::getProperty(args, u"category");
                if (category.isUndefined()) return;
                auto window = rt::as<module::assistent::IAssistent>(module);
                if (rt::toString(rt::getProperty(args, u"panelName")) == WindowName::ASSISTENT_ACTIVITY_WEEK_TAB)
                    window->initCategory(rt::toString(category));
                else
                    window->category(rt::toString(category));
            };
            r.push_back(std::move(assistent));
        }
        {
            OpenerRow achievement = windowRow(u"achievement", u"achievementView", u"0020157", u"achievement",
                                              u"0020158", Constants::MN_ACHIEVEMENT, slot(&Modules::achievement));
            achievement.before = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
                rt::as<module::achievement::IAchievement>(module)->miracle_id(
                    rt::toUint32(rt::getProperty(args, u"miracle_id")));
            };
            r.push_back(std::move(achievement));
        }
        r.push_back(windowRow(u"inn", u"innView", u"0020137", u"inn", u"0020138", Constants::MN_INN, slot(&Modules::inn)));
        r.push_back(windowRow(u"partners", u"partnersView", u"0020136", u"partners", u"0020135",
                              Constants::MN_PARTNERS, slot(&Modules::partners)));
        {
            OpenerRow skills = windowRow(u"skills", u"skillsView", u"0020134", u"skills", u"0020133",
                                         Constants::MN_SKILLS, slot(&Modules::skills));
            skills.after = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
                rt::as<module::skills::ISkills>(module)->initSkillVO(
                    rt::getProperty(args, u"skillVO").as<vo::skills::SkillVO>(),
                    rt::toString(rt::getProperty(args, u"panelName")));
            };
            r.push_back(std::move(skills));
        }
        {
            // A name opens only the write-mail panel addressed to that player.
            OpenerRow information = windowRow(u"information", u"informationView", u"0020110", u"information",
                                              u"0020109", Constants::MN_INFORMATION, slot(&Modules::information));
            information.show = [](UIManager& m, const rt::Ref<rt::Object>& module, const rt::Value& args) {
                const rt::String name = rt::toString(rt::getProperty(args, u"initWriteName"));
                if (!name.isEmpty()) {
                    rt::as<module::information::IInformation>(module)->initWriteName(name);
                    return;
                }
                m.openOrCloseWindow(WINDOW_TYPE, rt::as<module::IWindow>(module),
                                    rt::toString(rt::getProperty(args, u"panelName")), true);
            };
            r.push_back(std::move(information));
        }
        r.push_back(windowRow(u"fleet", u"fleetView", u"0020108", u"fleet", u"0020107", Constants::MN_FLEET,
                              slot(&Modules::fleet)));
        r.push_back(windowRow(u"exchange", u"exchangeView", u"0020106", u"exchange", u"0020105",
                              Constants::MN_EXCHANGE, slot(&Modules::exchange)));
        r.push_back(windowRow(u"shipyard", u"shipyardView", u"0020104", u"shipyard", u"0020103",
                              Constants::MN_SHIPYARD, slot(&Modules::shipyard)));
        r.push_back(OpenerRow{
            .key = u"peeragesUpdate",
            .libraries = {{u"PeerageView", u"0020170"}, {u"PeerageLanguage", u"0020171"}},
            .className = Constants::PEERAGES_PUDATE_PANEL,
            .kind = Kind::Panel,
            .slot = slot(&Modules::peeragesUpdate),
            // The panel is taken after it was shown, so the accessor holds it from the first
            // showing on.
            .madeByShow = true,
            .show =
                [](UIManager& m, const rt::Ref<rt::Object>&, const rt::Value&) {
                    module::gameUI::PeeragesUpdatePanel::showMC(rt::Value(true));
                    m._modules.peeragesUpdate = module::gameUI::PeeragesUpdatePanel::instance();
                },
        });
        {
            OpenerRow task = windowRow(u"task", u"taskView", u"0020102", u"task", u"0020101", Constants::MN_TASK,
                                       slot(&Modules::task));
            task.after = [](UIManager&, const rt::Ref<rt::Object>&, const rt::Value&) {
                utils::GoogleGuideManager::getInstance()->openMainTaskTab();
            };
            r.push_back(std::move(task));
        }
        return r;
    }();
    return rows;
}

const UIManager::OpenerRow* UIManager::openerRow(const rt::String& key) {
    for (const OpenerRow& row : openerRows())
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
    if (row->libraryRows) {
        libraries = row->libraryRows(*this, loaded);
    } else if (!loaded) {
        for (const auto& lib : row->libraries) libraries.push_back(libraryOf(lib));
    }
    auto completion = rt::weakly(this, [this, row, token] { complete(*row, token); });
    if (loaded && libraries.empty()) {
        if (!row->loadedAtOnce || row->loadedAtOnce(*this)) {
            complete(*row, token);
            return;
        }
        if (row->bar && row->bar(*this)) showLoadBar(true);
        res->load(completion);
        return;
    }
    if (!row->bar || row->bar(*this)) showLoadBar(true);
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

// ---- the scene, module and feature window openers -------------------------------------------

void UIManager::showCorsair() {
    record("showCorsair", false);
    open(u"corsair", nullptr);
}

void UIManager::showUncharted() {
    record("showUncharted", false);
    open(u"uncharted", nullptr);
}

void UIManager::showAutoTrade() {
    record("showAutoTrade", false);
    open(u"autoTradeScene", nullptr);
}

void UIManager::showNavigate(std::int32_t harbor_id, bool isBig, bool showExchangeInfo, std::int32_t showTime, bool showDiscover) {
    record(call("showNavigate", harbor_id, isBig, showExchangeInfo, showTime, showDiscover), false);
    open(u"navigate", argsRecord({{u"harbor_id", rt::Value(harbor_id)},
                                  {u"isBig", rt::Value(isBig)},
                                  {u"showExchangeInfo", rt::Value(showExchangeInfo)},
                                  {u"showTime", rt::Value(showTime)},
                                  {u"showDiscover", rt::Value(showDiscover)}}));
}

void UIManager::showDiscover(bool showMap) {
    record(call("showDiscover", showMap), false);
    open(u"discover", argsRecord({{u"showMap", rt::Value(showMap)}}));
}

void UIManager::showStory(std::uint32_t storyID, bool isShowLoadBar) {
    record(call("showStory", storyID, isShowLoadBar), false);
    _storyBar = isShowLoadBar;
    open(u"story", argsRecord({{u"storyID", rt::Value(storyID)}}));
}

void UIManager::showStoryWindow(const rt::String& panelName, std::uint32_t storyId) {
    record(call("showStoryWindow", panelName, storyId), false);
    open(u"storyWindow", argsRecord({{u"panelName", rt::Value(panelName)}, {u"storyId", rt::Value(storyId)}}));
}

void UIManager::showAutoTradeWindow(const rt::String& panelName) {
    record(call("showAutoTradeWindow", panelName), false);
    open(u"autoTrade", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::showGuide(const rt::Ref<vo::guide::GuidePositionVO>& guidePosition, const rt::String& src) {
    record(call("showGuide", src), false);
    Log::print(u"UIManager", u"showGuide src:", src);
    open(u"guide", argsRecord({{u"guidePosition", rt::Value(rt::as<rt::Object>(guidePosition))}}));
}

void UIManager::hideGuide() {
    ++_hideGuideCalls;
    if (_modules.guide) _modules.guide->hide();
}

void UIManager::showOrHideGuideByVisible(bool flag) {
    if (!_modules.guide) return;
    if (auto arrow = _modules.guide->guideArrow()) arrow->setVisible(flag);
}

void UIManager::showNewShipPanel() {
    record("showNewShipPanel", false);
    open(u"newShip", nullptr);
}

void UIManager::newShipNotify() {
    if (!_modules.newShip) {
        auto clip = assets::Symbols::create<rt::MovieClip>(u"NewShipNotifyMovie");
        if (!clip) {
            Log::print(u"UIManager", u"newShipNotify: NewShipNotifyMovie is not a movie clip");
            return;
        }
        clip->setName(u"newShipNotify");
        _modules.newShip = clip;
    }
    const auto& clip = _modules.newShip;
    addToTopLayer(clip);
    clip->setX((CommonNew::gameStageWidth() - 520) / 2);
    clip->setY((CommonNew::gameStageHeight() - 420) / 2);
    clip->setVisible(true);
    clip->gotoAndPlay(1);
    // It rests on its last frame.
    _newShipListener.clear();
    _newShipListener.on(*clip, rt::Event::ENTER_FRAME, this, &UIManager::onNewShipFrame);
}

void UIManager::onNewShipFrame(rt::Event&) {
    const auto& clip = _modules.newShip;
    if (clip && clip->currentFrame() == clip->totalFrames()) {
        clip->stop();
        _newShipListener.clear();
    }
}

void UIManager::hideNewShipPanel() {
    if (_modules.newShip) _modules.newShip->setVisible(false);
}

void UIManager::showFight(const rt::Value& battleReport, const rt::String& fid, const std::function<void()>& callFun,
                          bool update, bool isTipResult, const rt::String& reportUrl, const rt::String&,
                          bool is_chest_protected) {
    record(call("showFight", rt::toString(battleReport), fid), false);
    auto report = battleReport.as<vo::battle::BattleReportVO>();
    if (!fid.isEmpty()) {
        // The report is fetched first; its command calls showFight again with it.
        const std::string id = fid.toUtf8();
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
    if (callFun) fn = rt::Value(rt::Ref<rt::Object>(rt::makeFunction([callFun](const std::vector<rt::Value>&) { callFun(); })));
    _args[u"fight"] = rt::Value(rt::Ref<rt::Object>(argsRecord({{u"report", rt::Value(rt::as<rt::Object>(report))},
                                                                 {u"callFun", fn},
                                                                 {u"update", rt::Value(update)},
                                                                 {u"isTipResult", rt::Value(isTipResult)}})));
    model::FightModelLocator::getInstance()->analysisFightResource(report);
    const bool firstBattle = MovieManager::isGameFirst() && _isNewRoleBattle;
    if (firstBattle) hideLoadBar();
    else showLoadBar(true);
    const OpenerRow& row = *openerRow(u"fight");
    const auto& res = CommonNew::res();
    if (!_modules.fight) {
        if (auto s = stage()) background(s->getChildByName(u"background"));
        for (const auto& lib : row.libraries) {
            const OpenerLibrary l = libraryOf(lib);
            if (res && !l.url.isEmpty()) res->addRes(l.key, l.url, l.type, l.version, l.caption);
        }
    }
    const std::uint64_t token = ++_latest[static_cast<int>(row.kind)];
    if (!res) return;
    if (firstBattle) {
        // Preloaded only: the next showFight with a report switches to the battle.
        _isNewRoleBattle = false;
        res->load(nullptr);
        return;
    }
    res->load(rt::weakly(this, [this, token] { complete(*openerRow(u"fight"), token); }));
}

void UIManager::showChurch(const rt::String& panelName) {
    record(call("showChurch", panelName), false);
    open(u"church", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::showKuafuShop(const rt::String& panelName) {
    record(call("showKuafuShop", panelName), false);
    open(u"kuafu", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::showArena(const rt::String& panelName) {
    record(call("showArena", panelName), false);
    open(u"arena", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::showItem(const rt::String& panelName, const rt::String& item_id, bool isOpenOrCloseWindow) {
    record(call("showItem", panelName, item_id, isOpenOrCloseWindow), false);
    open(u"item", argsRecord({{u"panelName", rt::Value(panelName)},
                              {u"item_id", rt::Value(item_id)},
                              {u"isOpenOrCloseWindow", rt::Value(isOpenOrCloseWindow)}}));
}

void UIManager::showGovernor(const rt::String& panelName) {
    record(call("showGovernor", panelName), false);
    open(u"governor", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::showWar() {
    record("showWar", false);
    open(u"war", nullptr);
}

void UIManager::showCorps(bool isInner) {
    record(call("showCorps", isInner), false);
    open(u"corps", argsRecord({{u"isInner", rt::Value(isInner)}}));
}

void UIManager::showGuild(const rt::String& panelName, const rt::String& guild_id) {
    record(call("showGuild", panelName, guild_id), false);
    open(u"guild", argsRecord({{u"panelName", rt::Value(panelName)}, {u"guild_id", rt::Value(guild_id)}}));
}

void UIManager::showAssistent(const rt::String& panelName, const rt::String& category) {
    record(call("showAssistent", panelName, category), false);
    auto args = argsRecord({{u"panelName", rt::Value(panelName)}});
    if (!category.isEmpty()) args->set(u"category", rt::Value(category));
    open(u"assistent", args);
}

void UIManager::showAchievement(const rt::String& panelName, std::uint32_t miracle_id) {
    record(call("showAchievement", panelName, miracle_id), false);
    open(u"achievement", argsRecord({{u"panelName", rt::Value(panelName)}, {u"miracle_id", rt::Value(miracle_id)}}));
}

void UIManager::showInn(const rt::String& panelName) {
    record(call("showInn", panelName), false);
    open(u"inn", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::showPartners(const rt::String& panelName) {
    record(call("showPartners", panelName), false);
    open(u"partners", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::showSkills(const rt::String& panelName, const rt::Ref<vo::skills::SkillVO>& skillVO) {
    record(call("showSkills", panelName, skillVO ? std::to_string(skillVO->skill_id) : std::string()), false);
    open(u"skills",
         argsRecord({{u"panelName", rt::Value(panelName)}, {u"skillVO", rt::Value(rt::as<rt::Object>(skillVO))}}));
}

void UIManager::showInformation(const rt::String& panelName, const rt::String& name) {
    record(call("showInformation", panelName, name), false);
    open(u"information", argsRecord({{u"panelName", rt::Value(panelName)}, {u"initWriteName", rt::Value(name)}}));
}

void UIManager::showFleet(const rt::String& panelName, bool isOpenOrCloseWindow) {
    record(call("showFleet", panelName, isOpenOrCloseWindow), false);
    open(u"fleet",
         argsRecord({{u"panelName", rt::Value(panelName)}, {u"isOpenOrCloseWindow", rt::Value(isOpenOrCloseWindow)}}));
}

void UIManager::showExchange(const rt::String& panelName) {
    record(call("showExchange", panelName), false);
    open(u"exchange", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::closeExchange() {
    if (_modules.exchange) closeWindow(rt::as<rt::DisplayObject>(_modules.exchange));
}

void UIManager::showShipyard(const rt::String& panelName) {
    record(call("showShipyard", panelName), false);
    open(u"shipyard", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::showPeeragesUpdate(const rt::String& panelName) {
    record(call("showPeeragesUpdate", panelName), false);
    open(u"peeragesUpdate", argsRecord({{u"panelName", rt::Value(panelName)}}));
}

void UIManager::showTask(const rt::String& panelName) {
    record(call("showTask", panelName), false);
    open(u"task", argsRecord({{u"panelName", rt::Value(panelName)}}));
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
        showFight(
            rt::null, rt::toString(Version::initData()->get(u"fid")), rt::weakly(this, &UIManager::siglePlayFight),
            false, false, rt::toString(Version::initData()->get(u"pageURL")), u"", false);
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
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN, rt::make<events::login::LoginSigninEvent>(rt::weakly(this, &UIManager::loginSigninResult)));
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
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MAIN,
        rt::make<events::login::LoginGetLoginInfoEvent>(rt::weakly(this, &UIManager::loginGetLoginInfoResult)));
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
    _alert->showDeadEnd(text, rt::weakly(this, retry));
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
