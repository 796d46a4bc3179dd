#include "game/module/gameUI/BottomBar.h"

#include <cmath>
#include <utility>
#include <string>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/corps/CorpsQuitEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Glow.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/ui/Layout.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/autotrade/AutoTradeOpener.h"
#include "game/module/church/ChurchOpener.h"
#include "game/module/corsair/CorsairOpener.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/module/shipyard/ShipyardOpener.h"
#include "game/module/storyWindow/StoryWindowOpener.h"
#include "game/module/task/TaskOpener.h"
#include "rt/Array.h"
#include "rt/ColorTransform.h"
#include "rt/DynObject.h"
#include "rt/EventLoop.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/SimpleButton.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI {

using common::lang;
using common::SceneName;
using feature::FeatureBasic;
using feature::FeatureViewKey;

RT_DEFINE_CLASS(BottomBar, "game.module.gameUI.BottomBar") {
    c.var(u"bg", &BottomBar::bg)
        .var(u"rightBackThreeBg", &BottomBar::rightBackThreeBg)
        .var(u"changeSceneBtn", &BottomBar::changeSceneBtn)
        .var(u"reputation", &BottomBar::reputation)
        .var(u"churchBtn", &BottomBar::churchBtn)
        .var(u"transactionBtn", &BottomBar::transactionBtn)
        .var(u"officialBtn", &BottomBar::officialBtn)
        .var(u"battleReportBtn", &BottomBar::battleReportBtn)
        .var(u"chamberBtn", &BottomBar::chamberBtn)
        .var(u"tavernBtn", &BottomBar::tavernBtn)
        .var(u"achievementBtn", &BottomBar::achievementBtn)
        .var(u"mapBtn", &BottomBar::mapBtn)
        .var(u"theaterBtn", &BottomBar::theaterBtn)
        .var(u"supplyBtn", &BottomBar::supplyBtn)
        .var(u"managedTradeBtn", &BottomBar::managedTradeBtn)
        .var(u"corsairBtn", &BottomBar::corsairBtn)
        .var(u"lineupBtn", &BottomBar::lineupBtn)
        .constructible();
}

namespace {

constexpr const char16_t* MAIN_HARBOR_ALL_HIDE_COMPLETE = u"MainHarborManagerAllHideComplete";
// The task layout's tint when it gives none.
constexpr std::uint32_t PLAIN_TINT = 0xE04E05;

// A part the layout did not supply: an empty one of its kind under its name.
template <class T>
rt::Ref<T> placeholder(const rt::String& name) {
    utils::Log::print(u"BottomBar", u"missing part", name);
    auto made = rt::make<T>();
    made->setName(name);
    return made;
}

// The named child of a group as T; an empty one added to the group when it has none.
template <class T>
rt::Ref<T> childOf(const rt::Ref<rt::MovieClip>& group, const rt::String& name) {
    if (auto found = rt::as<T>(group->getChildByName(name))) return found;
    auto made = placeholder<T>(name);
    group->addChild(made);
    return made;
}

// d may be a lookup that found nothing.
void show(const rt::Ref<rt::DisplayObject>& d, bool v) {
    if (d) d->setVisible(v);
}

std::uint32_t taskTint() {
    const rt::String text = ui::Layout::of(common::Constants::UIC_TASK(), u"taskItem/config").key(u"color");
    if (text.isEmpty()) return PLAIN_TINT;
    const std::string s = text.toUtf8();
    try {
        return static_cast<std::uint32_t>(std::stoul(s, nullptr, 0));
    } catch (...) {
        utils::Log::print(u"BottomBar", u"task tint not a colour", text);
        return PLAIN_TINT;
    }
}

rt::String myriad(double value, double decidedBy) {
    return decidedBy >= 100000000 ? utils::GameFormat::getMyriadNumber3(value) : utils::GameFormat::getMyriadNumber2(value);
}

}  // namespace

BottomBar::BottomBar() {
    setName(u"bottomBar");
    times = 5000;
    setMouseEnabled(false);
    build();
    listen();
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &BottomBar::onStage);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &BottomBar::offStage);
}


void BottomBar::build() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bottomBar");
    layout.dress(*this);
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Button});

    for (const auto& part : {bg, rt::Ref<rt::DisplayObject>(rightBackThreeBg), rt::Ref<rt::DisplayObject>(changeSceneBtn)})
        if (!part->parent()) addChild(part);

    // The reputation bar, from its own entry.
    reputation = rt::as<rt::MovieClip>(utils::Initialization::getInstance(layout.entry(u"reputation").key(u"view")));
    if (!reputation) reputation = placeholder<rt::MovieClip>(u"reputation");
    layout.place(reputation, u"reputation", *this);
    if (auto doing = reputation->getChildByName(u"doinggoto")) doing->setAlpha(0.5);

    _cityLayer = rt::make<rt::Sprite>();
    _cityLayer->setName(u"cityLayer");
    _harborLayer = rt::make<rt::Sprite>();
    _harborLayer->setName(u"harborLayer");
    _storyLayer = rt::make<rt::Sprite>();
    _storyLayer->setName(u"storyLayer");
    addChild(_cityLayer);
    addChild(_harborLayer);
    addChild(_storyLayer);

    // The scene switch.
    _outSide = childOf<rt::Sprite>(changeSceneBtn, u"outSide");
    _inSide = childOf<rt::Sprite>(changeSceneBtn, u"inSide");
    toNavigate = childOf<rt::Sprite>(changeSceneBtn, u"navigateBtn");
    toNavigate->setVisible(false);
    toNavigate->setButtonMode(true);
    _listeners.on(*toNavigate, rt::MouseEvent::CLICK, this, &BottomBar::onTheaterBtnClick);
    _inSide->setButtonMode(true);
    _listeners.on(*_inSide, rt::MouseEvent::CLICK, this, &BottomBar::onInsideClick);
    utils::ToolTipUtil::bind(_inSide, lang(u"040101"));
    _inSideFeature = FeatureBasic::creatFeature(_inSide, FeatureViewKey::RIGHT_BOTTOM_ICON_TO_HARBOR, false);
    _outSide->setButtonMode(true);
    _listeners.on(*_outSide, rt::MouseEvent::CLICK, this, &BottomBar::onOutsideClick);
    utils::ToolTipUtil::bind(_outSide, lang(u"040102"));
    _outSideFeature = FeatureBasic::creatFeature(_outSide, FeatureViewKey::RIGHT_BOTTOM_ICON_TO_CITY, false);

    _mainvo = model::MainModelLocator::getInstance()->main.shared();
    _reputationFeature = FeatureBasic::creatFeature(reputation, FeatureViewKey::RIGHT_BOTTOM_BAR_REPUTATION);

    // The corner group.
    rightBackThreeBg->setMouseEnabled(false);
    taskBtn = childOf<rt::SimpleButton>(rightBackThreeBg, u"taskBtn");
    storyBtn = childOf<rt::SimpleButton>(rightBackThreeBg, u"copyBtn");
    haituBtn = childOf<rt::SimpleButton>(rightBackThreeBg, u"haituBtn");
    struct Corner {
        const rt::Ref<rt::SimpleButton>& btn;
        const char16_t* tip;
        const char16_t* key;
        rt::Ref<FeatureBasic>& gate;
    };
    for (const Corner& c : {Corner{taskBtn, u"110000", FeatureViewKey::RIGHT_BOTTOM_ICON_TASK, taskBtnFeature},
                            Corner{storyBtn, u"110600", FeatureViewKey::RIGHT_BOTTOM_ICON_STORY, storyBtnFeature},
                            Corner{haituBtn, u"2700001", FeatureViewKey::RIGHT_BOTTOM_ICON_SEA_MAP, haituBtnFeature}}) {
        _listeners.on(*c.btn, rt::MouseEvent::CLICK, this, &BottomBar::onClick);
        utils::ToolTipUtil::bind(c.btn, lang(c.tip));
        c.gate = FeatureBasic::creatFeature(c.btn, c.key);
    }

    // The layers.
    using Handler = void (BottomBar::*)(rt::MouseEvent&);
    struct LayerButton {
        const rt::Ref<rt::Sprite>& layer;
        const rt::Ref<rt::SimpleButton>& btn;
        Handler handler;
        const char16_t* key;  // null: not gated
        rt::Ref<FeatureBasic>* gate;
        const char16_t* tip;
    };
    rt::Ref<FeatureBasic> none;
    const LayerButton rows[] = {
        {_cityLayer, churchBtn, &BottomBar::onChurchBtnClick, FeatureViewKey::BOTTOM_ICON_CHURCH, &churchBtnFeature, u"200300"},
        {_cityLayer, transactionBtn, &BottomBar::onTransactionBtnClick, FeatureViewKey::BOTTOM_ICON_EXCHANGE,
         &transactionBtnFeature, u"1500000"},
        {_cityLayer, officialBtn, &BottomBar::onClick, FeatureViewKey::BOTTOM_ICON_GOVERNOR, &officialBtnFeature, u"040130"},
        {_cityLayer, battleReportBtn, &BottomBar::onBattleReportBtnClick, FeatureViewKey::BOTTOM_ICON_SHIPYARD,
         &battleReportBtnFeature, u"380000"},
        {_cityLayer, chamberBtn, &BottomBar::onClick, FeatureViewKey::BOTTOM_ICON_GUILD, &chamberBtnFeature, u"110805"},
        {_cityLayer, tavernBtn, &BottomBar::onTavernBtnClick, FeatureViewKey::BOTTOM_ICON_INN, &tavernBtnFeature, u"810000"},
        {_cityLayer, achievementBtn, &BottomBar::onAchievementBtnClick, nullptr, nullptr, u"201300"},
        {_harborLayer, mapBtn, &BottomBar::onMapBtnClick, FeatureViewKey::BOTTOM_ICON_DISCOVER, &mapBtnFeature, u"110505"},
        {_harborLayer, theaterBtn, &BottomBar::onTheaterBtnClick, FeatureViewKey::BOTTOM_ICON_NAVIGATE, &theaterBtnFeature,
         u"200100"},
        {_harborLayer, supplyBtn, &BottomBar::onClick, FeatureViewKey::BOTTOM_ICON_SUPPLY, &supplyBtnFeature, u"200107"},
        {_harborLayer, managedTradeBtn, &BottomBar::onAutoTradeClick, FeatureViewKey::BOTTOM_ICON_AUTOTRADE,
         &managedTradeBtnFeature, u"9200001"},
        {_harborLayer, corsairBtn, &BottomBar::onCorsairBtnClick, FeatureViewKey::BOTTOM_ICON_CORSAIR, &corsairBtnFeature,
         u"2300000"},
        {_storyLayer, lineupBtn, &BottomBar::onClick, FeatureViewKey::BOTTOM_ICON_FLEET, &lineupBtnFeature, u"1400000"},
    };
    for (const auto& r : rows) {
        r.layer->addChild(r.btn);
        _listeners.on(*r.btn, rt::MouseEvent::CLICK, this, r.handler);
        if (r.key) *r.gate = FeatureBasic::creatFeature(r.btn, r.key);
    }
    for (const auto& r : rows) utils::ToolTipUtil::bind(r.btn, lang(r.tip));
}

// ---- listeners -------------------------------------------------------------------------------

void BottomBar::listen() {
    if (_listening) return;
    _listening = true;
    const auto main = mainvo();
    if (main) {
        if (!_sceneBind)
            _sceneBind = _bindings.setter(main, u"nowScene", this, &BottomBar::nowSceneDataChange);
        else
            _sceneBind->bind();
        if (!_roleFilled) {
            if (!roleBindUtils)
                roleBindUtils = _bindings.setter(main, u"role", this, &BottomBar::roleDataChange);
            else
                roleBindUtils->bind();
        }
    }
    _mainListeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN),
                      MAIN_HARBOR_ALL_HIDE_COMPLETE, this, &BottomBar::onMainHarborManagerAllHideComplete);
}

void BottomBar::unlisten() {
    if (!_listening) return;
    _listening = false;
    _mainListeners.clear();
    // The role binding is unbound already once the bar was filled.
    _bindings.unbind();
    if (const auto main = mainvo()) {
        _sceneWhenOff = main->nowScene();
        _roleWhenOff = main->role();
    }
}

void BottomBar::onStage(rt::Event& e) {
    if (e.target() != this || _listening) return;
    listen();
    // What changed while the bar was off the stage (the HUD hidden for the role creation, say)
    // applies now, as if it had been listening.
    const auto main = mainvo();
    if (!main) return;
    if (main->nowScene() != _sceneWhenOff) nowSceneDataChange(rt::Value(main->nowScene()));
    if (!_roleFilled && main->role() != _roleWhenOff) roleDataChange(rt::Value(main->role()));
}

void BottomBar::offStage(rt::Event& e) {
    if (e.target() != this) return;
    unlisten();
    tweenStop();
    stopGlowTimer();
}

void BottomBar::onMainHarborManagerAllHideComplete(rt::Event&) { setBottomBtnInBoss(); }

rt::Ref<IGameUI> BottomBar::gameUI() const {
    const auto& ui = common::Common::ui();
    return ui->iGameUI();
}

rt::Ref<vo::main::MainVO> BottomBar::mainvo() const { return rt::Ref<vo::main::MainVO>(_mainvo.lock()); }

// ---- the scene rules -------------------------------------------------------------------------

void BottomBar::nowSceneDataChange(const rt::Value& value) {
    const auto scene = rt::toUint32(value);
    _sceneName = scene;
    const bool isApp = common::AppConfig::isApp();
    if (isApp) appReset();
    auto layers = [this](bool city, bool harbor, bool story) {
        _cityLayer->setVisible(city);
        _harborLayer->setVisible(harbor);
        _storyLayer->setVisible(story);
    };
    switch (scene) {
        case SceneName::MAIN_CITY:
            layers(true, false, false);
            showInSideAndOutSide(true, false);
            break;
        case SceneName::MAIN_HARBOR:
            layers(false, true, false);
            showInSideAndOutSide(false, true);
            setBottomBtnInBoss();
            break;
        case SceneName::CORSAIR:
            layers(false, true, false);
            showInSideAndOutSide(false, true);
            if (isApp) appSceneChanges(scene);
            setBottomBtnInBoss();
            return;
        case SceneName::STORY:
            layers(false, false, true);
            showInSideAndOutSide(false, true);
            setBossBattleBtn();
            break;
        case SceneName::NAVIGATE:
            layers(false, true, false);
            showInSideAndOutSide(false, true);
            setBossBattleBtn();
            break;
        case SceneName::AUTO_TRADE:
            setBossBattleBtn();
            showInSideAndOutSide(false, true);
            break;
        case SceneName::DISCOVER:
            showInSideAndOutSide(false, true);
            setBossBattleBtn();
            break;
        case SceneName::CORPS:
            layers(false, false, true);
            showInSideAndOutSide(false, true);
            break;
        default:
            break;
    }
    if (isApp) appSceneChanges(scene);
}

void BottomBar::appReset() {
    const auto hud = gameUI();
    if (!hud) return;
    show(hud->appChangeBottomBtn(), true);
    const auto back = hud->returnOldSecneBtn();  // the app build's only
    show(back, false);
    show(hud->changeIDBtn(), true);
    show(hud->settingBtn(), true);
    for (const auto& d : {rt::Ref<rt::DisplayObject>(rightBackThreeBg), bg, rt::Ref<rt::DisplayObject>(reputation),
                          rt::Ref<rt::DisplayObject>(changeSceneBtn)})
        d->setVisible(true);
    if (back) back->setLabel(lang(u"040304"));
    if (const auto chat = hud->chatNew()) {
        const auto layer = chat->appChatLayer();
        if (layer && layer->visible()) layer->setVisible(false);
        chat->showAppChatMin();
    }
}

void BottomBar::appSceneChanges(std::uint32_t scene) {
    const auto hud = gameUI();
    if (!hud) return;
    const auto toggle = hud->appChangeBottomBtn();
    const auto back = hud->returnOldSecneBtn();  // the app build's only
    const auto account = hud->changeIDBtn();
    const auto setting = hud->settingBtn();
    auto music = [&](bool v) {
        show(hud->musicOnBtn(), v);
        show(hud->musicOffBtn(), v);
    };
    switch (scene) {
        case SceneName::MAIN_CITY:
        case SceneName::MAIN_HARBOR:
            show(account, false);
            show(setting, false);
            break;
        case SceneName::CORSAIR:
            show(toggle, false);
            rightBackThreeBg->setVisible(false);
            music(false);
            bg->setVisible(false);
            _harborLayer->setVisible(false);
            changeSceneBtn->setVisible(false);
            show(back, true);
            reputation->setVisible(false);
            chatTexts(false, false);
            break;
        case SceneName::UNCHARTED:
            show(toggle, false);
            show(account, false);
            show(setting, false);
            music(false);
            break;
        case SceneName::STORY:
            setLinUpBtnPoint();
            show(toggle, false);
            music(false);
            show(account, false);
            show(setting, false);
            rightBackThreeBg->setVisible(false);
            bg->setVisible(false);
            changeSceneBtn->setVisible(false);
            show(back, true);
            reputation->setVisible(false);
            break;
        case SceneName::NAVIGATE:
        case SceneName::AUTO_TRADE:
        case SceneName::DISCOVER:
            show(back, true);
            show(toggle, false);
            bg->setVisible(false);
            rightBackThreeBg->setVisible(false);
            _harborLayer->setVisible(false);
            if (const auto notify = hud->notify()) notify->hide();
            hud->hideRight();
            chatTexts(false, false);
            changeSceneBtn->setVisible(false);
            reputation->setVisible(false);
            show(account, false);
            music(false);
            show(setting, false);
            break;
        case SceneName::CORPS:
            show(toggle, false);
            rightBackThreeBg->setVisible(false);
            bg->setVisible(false);
            music(false);
            changeSceneBtn->setVisible(false);
            show(back, true);
            reputation->setVisible(false);
            show(account, false);
            show(setting, false);
            chatTexts(false, false);
            if (back) back->setLabel(lang(u"040311"));
            break;
        case SceneName::FIGHT: {
            show(toggle, false);
            show(account, false);
            show(setting, false);
            music(false);
            chatTexts(false, false);
            const auto chat = rt::as<rt::DisplayObjectContainer>(hud->chatNew());
            if (chat) show(chat->getChildByName(u"announcement"), false);
            break;
        }
        default:
            break;
    }
}

void BottomBar::chatTexts(bool serviceTime, bool serviceInfo) {
    const auto hud = gameUI();
    const auto chat = hud ? rt::as<rt::DisplayObjectContainer>(hud->chatNew()) : nullptr;
    if (!chat) return;
    show(chat->getChildByName(u"appSevicetimetext"), serviceTime);
    show(chat->getChildByName(u"seviceInforTxt"), serviceInfo);
}

void BottomBar::showInSideAndOutSide(bool isIn, bool isOut) {
    if (model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::HARBOR_DISCOVER)) {
        _inSide->setVisible(isIn);
        _outSide->setVisible(isOut);
    } else {
        _inSide->setVisible(false);
        _outSide->setVisible(false);
    }
}

void BottomBar::setBottomBtnInBoss() {
    if (_sceneName == SceneName::MAIN_HARBOR) {
        if (model::BossModelLocator::getInstance()->isBossHarbor()) {
            _outSide->setVisible(false);
            _inSide->setVisible(false);
            toNavigate->setVisible(true);
            managedTradeBtn->setVisible(false);
            mapBtn->setVisible(false);
            _storyLayer->setVisible(true);
            corsairBtn->setVisible(false);
        } else {
            _storyLayer->setVisible(false);
            const bool home = !model::MainModelLocator::getInstance()->isNewSea();
            mapBtn->setVisible(home);
            managedTradeBtn->setVisible(home);
            corsairBtn->setVisible(home);
            theaterBtn->setVisible(true);
        }
    }
    if (common::AppConfig::isApp()) {
        lineupBesideSupply();
        if (const auto hud = gameUI()) {
            show(hud->changeIDBtn(), false);
            show(hud->settingBtn(), false);
        }
        chatTexts(false, false);
    }
}

void BottomBar::setBossBattleBtn() {
    if (!model::BossModelLocator::getInstance()->isBossHarbor()) return;
    _outSide->setVisible(false);
    _inSide->setVisible(true);
    _harborLayer->setVisible(false);
    if (!common::AppConfig::isApp()) return;
    lineupBesideSupply();
    if (const auto hud = gameUI()) {
        show(hud->changeIDBtn(), false);
        show(hud->settingBtn(), false);
    }
    chatTexts(true, false);
}

void BottomBar::lineupBesideSupply() {
    lineupBtn->setX(supplyBtn->x() + 80);
    lineupBtn->setY(supplyBtn->y());
}

void BottomBar::setLinUpBtnPoint() {
    if (!common::AppConfig::isApp()) return;
    const auto hud = gameUI();
    const auto back = hud ? hud->returnOldSecneBtn() : nullptr;
    if (!back) return;
    const double s = common::Common::game_ui_scale();
    rt::Point p(back->x(), back->y());
    if (const auto parent = back->parent()) p = parent->localToGlobal(p);
    p.y -= 5 + 60 * s;
    p.x += 10 * s;
    if (!model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::FLEET_EQUIP)) return;
    const auto parent = lineupBtn->parent();
    const rt::Point local = parent ? parent->globalToLocal(p) : p;
    lineupBtn->setX(local.x);
    lineupBtn->setY(local.y);
}

// ---- the reputation bar ----------------------------------------------------------------------

void BottomBar::roleDataChange(const rt::Value& value) {
    const auto role = value.as<vo::main::RoleVO>();
    if (!role) return;
    const double span = role->max_reputation - role->prev_reputation;
    const double gained = role->reputation - role->prev_reputation;
    // A span of 0 (a level without a range) shows the bar full rather than dividing by it.
    const double ratio = span > 0 ? gained / span : 1.0;
    const double percentValue = std::floor(ratio * 100);
    const std::int32_t percent = std::isfinite(percentValue) ? rt::toInt32(percentValue) : 100;
    for (const char16_t* name : {u"doinggoto", u"maingoto", u"headStart"})
        if (auto clip = rt::as<rt::MovieClip>(reputation->getChildByName(name))) clip->gotoAndStop(rt::Value(percent));
    _roleFilled = true;
    roleBindUtils->unbind();
    const double shown = std::floor(ratio * 1000) / 10;
    const rt::String gainedText = myriad(gained, gained);
    const rt::String spanText = myriad(span, span);
    rt::String tip = lang(u"040118") + rt::numberToString(shown) + u"%";
    if (percent > 100) tip = tip + lang(u"041509");
    tip = tip + u" \n" + gainedText + u" / " + spanText + u"\n" + lang(u"040164");
    utils::ToolTipUtil::getInstance(reputation)->setToolTip(tip);
}

// ---- clicks ----------------------------------------------------------------------------------

void BottomBar::onClick(rt::MouseEvent& e) {
    // The buttons act only in the running game (the supply panel and the task record besides the openers).
    if (!common::Common::hasUi()) return;
    const auto* target = e.currentTarget();
    if (target == officialBtn.get()) {
        module::governor::showGovernor();
    } else if (target == chamberBtn.get()) {
        const auto main = mainvo();
        const auto role = main ? main->role() : nullptr;
        if (role && role->isHasGuild()) module::guild::showGuild(common::WindowName::GUILD_INFO_TAB);
        else module::guild::showGuild();
    } else if (target == taskBtn.get()) {
        utils::GoogleGuideManager::getInstance()->roleOperateInDiscoverTask(FeatureViewKey::RIGHT_BOTTOM_ICON_TASK);
        module::task::showTask();
    } else if (target == storyBtn.get()) {
        module::storyWindow::showStoryWindow();
    } else if (target == supplyBtn.get()) {
        dock::DockSupplyPanel::showPanel(rt::null);
    } else if (target == lineupBtn.get()) {
        module::fleet::showFleet();
    } else if (target == haituBtn.get()) {
        module::assistent::showAssistent();
    }
}

void BottomBar::onAutoTradeClick(rt::MouseEvent&) {
    module::autotrade::showAutoTrade();
}

void BottomBar::onCorsairBtnClick(rt::MouseEvent&) {
    module::corsair::showCorsair();
}

void BottomBar::onMapBtnClick(rt::MouseEvent&) {
    utils::GoogleGuideManager::getInstance()->roleOperateInDiscoverTask(FeatureViewKey::BOTTOM_ICON_DISCOVER);
    module::discover::showDiscover();
}

void BottomBar::onTheaterBtnClick(rt::MouseEvent&) {
    module::navigate::showNavigate(0, false, false, 1);
}

void BottomBar::onTavernBtnClick(rt::MouseEvent&) {
    module::inn::showInn();
}

void BottomBar::onAchievementBtnClick(rt::MouseEvent&) {
    module::achievement::showAchievement();
}

void BottomBar::onChurchBtnClick(rt::MouseEvent&) {
    module::church::showChurch();
}

void BottomBar::onTransactionBtnClick(rt::MouseEvent&) {
    module::exchange::showExchange();
}

void BottomBar::onBattleReportBtnClick(rt::MouseEvent&) {
    module::shipyard::showShipyard();
}

void BottomBar::onInsideClick(rt::MouseEvent&) {
    utils::GoogleGuideManager::getInstance()->roleOperateInDiscoverTask(FeatureViewKey::RIGHT_BOTTOM_ICON_TO_HARBOR);
    module::mainHarbor::showMainHarbor();
}

void BottomBar::onOutsideClick(rt::MouseEvent&) {
    if (model::BossModelLocator::getInstance()->isBossHarbor()) return;
    const auto main = mainvo();
    if (main && main->nowScene() == static_cast<std::int32_t>(SceneName::CORPS)) {
        components::Alert::show(vo::item::ItemBasicVO::getColor(lang(u"3000035"), u"ff1e00"),
                                std::vector<rt::String>{components::Alert::OK(), components::Alert::CANCEL()},
                                &BottomBar::closeHandler, true, 0, u"alert3", u"");
        return;
    }
    module::mainCity::showMainCity();
}

void BottomBar::closeHandler(events::core::CloseEvent& e) {
    if (e.detail.isNullish() || rt::toString(e.detail) != components::Alert::OK()) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::corps::CorpsQuitEvent>());
}

// ---- anchors ---------------------------------------------------------------------------------

rt::Ref<rt::Point> BottomBar::pointOf(const rt::Ref<rt::DisplayObject>& layer, const rt::Ref<rt::DisplayObject>& button,
                                      bool isGuide, double dx, double dy) {
    rt::Point p(layer->x() + button->x(), layer->y() + button->y());
    if (isGuide) p = rt::Point(p.x + button->width() / 2 - dx, p.y + dy);
    const rt::Point g = localToGlobal(p);
    return rt::make<rt::Point>(g.x, g.y);
}

rt::Ref<rt::Point> BottomBar::sceneSwitchPoint(const rt::Ref<rt::DisplayObject>& s) {
    const rt::Point g = localToGlobal(rt::Point(changeSceneBtn->x() + s->x() + s->width() / 2 - 20,
                                                changeSceneBtn->y() + s->y() + s->height() / 2));
    return rt::make<rt::Point>(g.x, g.y);
}

rt::Ref<rt::Point> BottomBar::getOutSideBtnPoint() { return sceneSwitchPoint(_outSide); }
rt::Ref<rt::Point> BottomBar::getInSideBtnPoint() { return sceneSwitchPoint(_inSide); }
rt::Ref<rt::Point> BottomBar::getMapBtnPoint(bool g) { return pointOf(_harborLayer, mapBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::gettoNavigateBtnPoint(bool g) { return pointOf(_harborLayer, theaterBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getManagedTradeBtnBtnPoint(bool g) { return pointOf(_harborLayer, managedTradeBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getCorsairBtnBtnPoint(bool g) { return pointOf(_harborLayer, corsairBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getStoryBtnBtnPoint(bool g) { return pointOf(rightBackThreeBg, storyBtn, g, 25, 20); }
rt::Ref<rt::Point> BottomBar::getTaskBtnPoint(bool g) { return pointOf(rightBackThreeBg, taskBtn, g, 15, 0); }
rt::Ref<rt::Point> BottomBar::getHaituBtnPoint(bool g) { return pointOf(rightBackThreeBg, haituBtn, g, 25, 10); }
rt::Ref<rt::Point> BottomBar::getSupplyBtnPoint(bool g) { return pointOf(_harborLayer, supplyBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getExchangeBtnPoint(bool g) { return pointOf(_cityLayer, transactionBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getOfficialBtnPoint(bool g) { return pointOf(_cityLayer, officialBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getChurchBtnPoint(bool g) { return pointOf(_cityLayer, churchBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getShipyardBtnPoint(bool g) { return pointOf(_cityLayer, battleReportBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getGuildBtnPoint(bool g) { return pointOf(_cityLayer, chamberBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getInnBtnPoint(bool g) { return pointOf(_cityLayer, tavernBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getFleetBtnPoint(bool g) { return pointOf(_storyLayer, lineupBtn, g, 5, 10); }
rt::Ref<rt::Point> BottomBar::getAchievementBtnPoint(bool g) { return pointOf(_cityLayer, achievementBtn, g, 5, 10); }

rt::Ref<rt::Point> BottomBar::getBottomPointById(std::uint32_t id, bool isGuide) {
    switch (id) {
        case 1: return getOutSideBtnPoint();
        case 2: return getInSideBtnPoint();
        case 3: return getMapBtnPoint(isGuide);
        case 4: return gettoNavigateBtnPoint(isGuide);
        case 5: return getManagedTradeBtnBtnPoint(isGuide);
        case 6: return getCorsairBtnBtnPoint(isGuide);
        case 7: return getStoryBtnBtnPoint(isGuide);
        case 8: return getTaskBtnPoint(isGuide);
        case 9: return getHaituBtnPoint(isGuide);
        case 10: return getSupplyBtnPoint(isGuide);
        case 11: return getExchangeBtnPoint(isGuide);
        case 12: return getOfficialBtnPoint(isGuide);
        case 13: return getChurchBtnPoint(isGuide);
        case 14: return getShipyardBtnPoint(isGuide);
        case 15: return getGuildBtnPoint(isGuide);
        case 16: return getInnBtnPoint(isGuide);
        case 17: return getFleetBtnPoint(isGuide);
        case 18: return getAchievementBtnPoint(isGuide);
        case 19:
        case 20:
        case 21:
        case 22: {
            const auto hud = gameUI();
            const auto role = hud ? hud->getRoleInfo() : nullptr;
            if (!role) return nullptr;
            if (id == 19) return role->getSuppliesPoint();
            if (id == 20) return role->getSailorsPoint();
            if (id == 21) return role->getAchievementPoint();
            return role->getCoinsPoint();
        }
        default: return nullptr;
    }
}

// ---- the task glow ---------------------------------------------------------------------------

bool BottomBar::isGlowing() const { return tween1 || tween2; }

void BottomBar::tweenTask() {
    const auto main = mainvo();
    if (!main || !main->nowWindow().isNullish()) return;
    const auto task = static_cast<std::uint32_t>(main->taskID());
    if (task != utils::GoogleGuideManager::BAI_CHI_GAN_TOU_TASK_ID && task != utils::GoogleGuideManager::YI_GU_ZUO_QI_TASK_ID)
        return;
    tweenStop();
    tween1 = rt::tween::TweenMax::to(taskBtn, 0.5,
                                     {{u"glowFilter", rt::Value(utils::glow::pulseVars())},
                                      {u"yoyo", true},
                                      {u"repeat", 9},
                                      {u"onComplete", rt::tween::Callback(rt::weakly(this, &BottomBar::tweenStart))}});
    auto tint = rt::make<rt::DynObject>();
    tint->set(u"tint", rt::Value(taskTint()));
    tint->set(u"tintAmount", rt::Value(0.5));
    tween2 = rt::tween::TweenMax::to(taskBtn, 0.5, {{u"colorTransform", rt::Value(tint)}, {u"yoyo", true}, {u"repeat", 9}});
}

void BottomBar::tweenStart() {
    stopGlowTimer();
    tweenStop();
    if (!rt::EventLoop::currentIfAny()) return;
    _glowPause = _timers.after(times, this, &BottomBar::tweenTask);
}

void BottomBar::stopGlowTimer() { _timers.cancel(std::exchange(_glowPause, 0)); }

void BottomBar::tweenStop() {
    tween1.kill();
    tween2.kill();
    tween1 = nullptr;
    tween2 = nullptr;
    taskBtn->setFilters(rt::make<rt::Array>());
    taskBtn->setColorTransform(rt::ColorTransform());
}

}  // namespace game::module::gameUI
