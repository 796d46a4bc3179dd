/*
 * Builds the in-game HUD once and afterwards shows, hides and positions its parts. init places the
 * named parts, then adds buttons and listeners, then the app build's extra controls, and ends with
 * a first layout pass that is repeated on stage resizes while the HUD is on the stage. Many other
 * methods hand the call to a part, such as the activity column or one of the bars. In the app
 * build a toggle swaps the bottom bar for the right-hand menu, and the bottom bar's visibility
 * serves as the state that the music buttons, showRight and the column read.
 */
#include "game/module/gameUI/GameUI.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/GameSoundManager.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/AppGoToWebGamePanel.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/NoticeBoard.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/notify/SystemNotify.h"
#include "game/module/gameUI/chatnew/textGo/TextGo.h"
#include "game/module/gameUI/AutoSettingPanel.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArena.h"
#include "game/module/gameUI/worldActivity/boss/BossInfo.h"
#include "game/module/gameUI/worldActivity/popular/Popular.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/BitmapDataArrayCacheManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "rt/Array.h"
#include "rt/BitmapFilter.h"
#include "rt/DynObject.h"
#include "rt/EventDispatcher.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(GameUI, "game.module.gameUI.GameUI") {
    c.implements<IGameUI>().staticInstance();
}

namespace {

using common::AppConfig;
using common::CommonNew;

rt::Ref<rt::DynObject> glow(rt::Value color, double alpha, double blur, double strength) {
    auto g = rt::make<rt::DynObject>();
    // A null color is left out of the object altogether, so the tween gets no color property at
    // all rather than one set to null.
    if (!color.isNull()) g->set(u"color", color);
    g->set(u"alpha", rt::Value(alpha));
    g->set(u"blurX", rt::Value(blur));
    g->set(u"blurY", rt::Value(blur));
    g->set(u"strength", rt::Value(strength));
    g->set(u"quality", rt::Value(rt::BitmapFilterQuality::HIGH));
    return g;
}

}  // namespace

GameUI::GameUI(Token) {}

void GameUI::onCreated(Token) { init(); }

// ---- construction --------------------------------------------------------------------------

void GameUI::place(const rt::Ref<rt::DisplayObject>& part, const rt::String& path, const rt::Value& attribute) {
    // The part's name is handed to the layout, so setName has to come before place, as it does for
    // the parts in init. Attributes are applied first and the layout entry after them. A null part
    // is skipped.
    if (!part) return;
    if (!attribute.isNullish()) utils::Initialization::initObject(part, attribute);
    _layout.place(part, path, *this, part->name());
}

rt::Ref<rt::SimpleButton> GameUI::makeButton(const rt::String& entry) {
    // A library without the skin gives an unshown stand-in (logged), so the button needs no guard.
    rt::Ref<rt::SimpleButton> button;
    _layout.viewInto(button, entry, *this, entry);
    return button;
}

void GameUI::init() {
    setName(u"gameUI");
    // 1–3: the layout and its generic elements, hidden.
    using Kind = ui::Layout::Kind;
    _layout = ui::Layout(common::Constants::UIC_GAME_UI());
    _layout.build(*this, *this, {Kind::DisplayObject, Kind::Text, Kind::Button, Kind::GameButton});
    // The HUD itself takes no mouse events, while its children still do, so a click between the
    // parts is not caught by the HUD's own sprite.
    setMouseEnabled(false);
    // This runs before the parts below are added, so it hides only what the layout build has made;
    // the parts placed later keep their own visibility.
    for (std::int32_t i = 0; i < numChildren(); ++i) getChildAt(i)->setVisible(false);

    // 4–16: the parts, bottom to top.
    _chatNew = chatnew::ChatNew::getInstance();
    _chatNew->setName(u"_chatNew");
    place(_chatNew, u"chatNew", rt::null);
    _listeners.on(*_chatNew, chatnew::ChatNew::SIZE_CHANGE, this, &GameUI::onChatSizeChange);
    appGoToWebGameLink = rt::make<components::TextLink>();
    appGoToWebGameLink->setName(u"appGoToWebGameLink");
    place(appGoToWebGameLink, u"appGoWebGame", rt::null);
    roleInfo = rt::make<RoleInfo>();
    roleInfo->setName(u"roleInfo");
    place(roleInfo, u"roleInfo", rt::null);
    noticeBoard = rt::make<NoticeBoard>();
    noticeBoard->setName(u"noticeBoard");
    place(noticeBoard, u"noticeBoard", rt::null);
    rightButtonBar = rt::make<RightButtonBar>();
    rightButtonBar->setName(u"rightButtonBar");
    place(rightButtonBar, u"rightButtonBar", rt::null);
    bottomBar = rt::make<BottomBar>();
    bottomBar->setName(u"bottomBar");
    place(bottomBar, u"bottomBar", rt::null);
    _textGo = rt::make<chatnew::textGo::TextGo>();
    _textGo->setName(u"_textGo");
    place(_textGo, u"chatNew/textGo", rt::null);
    _textGo->show();
    _notify = rt::make<chatnew::notify::SystemNotify>();
    _notify->setName(u"_notify");
    place(_notify, u"chatNew/notify", rt::null);
    _notify->show();
    _bossInfo = rt::make<worldActivity::boss::BossInfo>();
    _bossInfo->setName(u"_bossInfo");
    place(_bossInfo, u"bossInfo", rt::null);
    _bossBattleArena = rt::make<worldActivity::boss::BossBattleArena>();
    _bossBattleArena->setName(u"_bossBattleArena");
    place(_bossBattleArena, u"bossBattleArena", rt::null);
    auto popular = worldActivity::popular::Popular::create();
    popular->setName(u"_popular");
    place(popular, u"popular", rt::null);
    _popular = popular;
    // Both boss parts start hidden and wait for setBossBattleDisplay to show them.
    _bossInfo->hide();
    _bossBattleArena->hide();
    _cdList = rt::make<cdList::CDList>();
    utils::Initialization::init(_cdList, this);
    _cdList->setName(u"_cdList");
    _cdList->setVisible(true);
    // The model's main object is read once here. The methods that use _main check it for null
    // first, so the HUD can be built before that object exists.
    _main = model::MainModelLocator::getInstance()->main;

    // 18: the HUD's own buttons and the web-game link.
    APPGmBtn = makeButton(u"APPGmBtn");
    changeID = makeButton(u"changeID");
    musicOn = makeButton(u"musicOn");
    musicOff = makeButton(u"musicOff");
    setting = makeButton(u"setting");
    appGoToWebGameLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(TEXT_WEB_GAME), u"#"));
    _listeners.on(*appGoToWebGameLink, rt::TextEvent::LINK, this, &GameUI::showAppGotoWebgame);
    // The app build starts with these buttons hidden, because the toggle brings them up together
    // with the right-hand menu. Elsewhere only changeID, APPGmBtn and the web-game link are
    // hidden, and the setting button is tied to its feature.
    if (AppConfig::isApp()) {
        for (const auto& part : {setting, musicOff, musicOn, changeID, APPGmBtn}) part->setVisible(false);
        appGoToWebGameLink->setVisible(false);
    } else {
        for (const auto& part : {changeID, APPGmBtn}) part->setVisible(false);
        appGoToWebGameLink->setVisible(false);
        _settingFeature = feature::FeatureBasic::creatFeature(setting, feature::FeatureViewKey::RIGHT_BOTTOM_BTN_SETTING);
    }

    // 19: the activity column.
    _activityList = rt::make<worldActivity::activity::ActivityList>();
    _activityList->setName(u"_activityList");
    auto at = rt::make<rt::DynObject>();
    at->set(u"x", rt::Value(922));
    at->set(u"y", rt::Value(36));
    utils::Initialization::init(_activityList, this, rt::Value(at));

    // 20: clicks and tips.
    _listeners.add(*setting, rt::MouseEvent::CLICK, [](rt::Event&) { settingBtnClick(); });
    utils::ToolTipUtil::getInstance(changeID)->setToolTip(common::lang(TIP_CHANGE_ID));
    utils::ToolTipUtil::getInstance(musicOn)->setToolTip(common::lang(TIP_MUSIC));
    utils::ToolTipUtil::getInstance(musicOff)->setToolTip(common::lang(TIP_MUSIC));
    _listeners.on(*musicOff, rt::MouseEvent::CLICK, this, &GameUI::musicOffBtnClick);
    _listeners.on(*musicOn, rt::MouseEvent::CLICK, this, &GameUI::musicOnBtnClick);
    _listeners.on(*changeID, rt::MouseEvent::CLICK, this, &GameUI::changeIDBtnClick);
    _listeners.on(*APPGmBtn, rt::MouseEvent::CLICK, this, &GameUI::APPGmBtnClick);

    // 21: the app build's scale, toggle and return button.
    if (AppConfig::isApp()) {
        // Set before the controls below are made, since their y is worked out from it. At a scale
        // of 1.5 the toggle stands 180 above the stage's bottom and the return button 60.
        common::Common::game_ui_scale() = AppConfig::guss();
        // setScale works on elements(), which holds neither the toggle nor the return button;
        // these two get their scale by hand below. The guard lets the rest of init go on when a
        // part cannot be scaled.
        guarded(u"scale", [this] {
            setScale(AppConfig::guss());
            setLeftTopScale(AppConfig::gus1());
            setStoryTargetScale(AppConfig::gus2());
        });
        // The cast gives null when the skin is not made or is no movie clip. The HUD then runs
        // without a toggle, and the later uses of the pointer test for that.
        _appChangeBottomBtn = rt::as<rt::MovieClip>(utils::Initialization::getInstance(TOGGLE_CLASS));
        if (!_appChangeBottomBtn) utils::Log::print(u"GameUI", u"skin not made", rt::String(TOGGLE_CLASS));
        if (_appChangeBottomBtn) {
            _appChangeBottomBtn->setName(u"_appChangeBottomBtn");
            _appChangeBottomBtn->setX(5);
            // Above the bottom bar's row, which stands from 60 above the stage's bottom.
            _appChangeBottomBtn->setY(CommonNew::gameStageHeight() - 120 * common::Common::game_ui_scale());
            _appChangeBottomBtn->setScaleX(AppConfig::guss());
            _appChangeBottomBtn->setScaleY(AppConfig::guss());
            addChild(_appChangeBottomBtn);
        }
        rt::Value style = CommonNew::config() ? CommonNew::config()->getStyle(u"button4") : rt::null;
        _returnOldSecneBtn = rt::make<components::Button>(style, u"", u"", u"", u"", u"");
        _returnOldSecneBtn->setName(u"_returnOldSecneBtn");
        _returnOldSecneBtn->setX(8);
        _returnOldSecneBtn->setY(CommonNew::gameStageHeight() - 40 * common::Common::game_ui_scale());
        _returnOldSecneBtn->setScaleX(AppConfig::guss());
        _returnOldSecneBtn->setScaleY(AppConfig::guss());
        _returnOldSecneBtn->setLabel(common::lang(LABEL_RETURN));
        _returnOldSecneBtn->setVisible(false);
        addChild(_returnOldSecneBtn);
        if (_appChangeBottomBtn) {
            _appChangeBottomBtn->setButtonMode(true);
            // With its children out of the mouse handling, the clip itself is the target of clicks
            // and hovers, whichever of its inner shapes lies under the pointer.
            _appChangeBottomBtn->setMouseChildren(false);
            _listeners.on(*_appChangeBottomBtn, rt::MouseEvent::CLICK, this, &GameUI::changeBottomBarHandler);
            _listeners.on(*_appChangeBottomBtn, rt::MouseEvent::MOUSE_OVER, this, &GameUI::changeBottomOverHandler);
            _listeners.on(*_appChangeBottomBtn, rt::MouseEvent::MOUSE_OUT, this, &GameUI::changeBottomOutHandler);
        }
        _listeners.on(*_returnOldSecneBtn, rt::MouseEvent::CLICK, this, &GameUI::returnOldSecneHandler);
        // The app build starts on the bottom bar's side of the toggle: the notices are shown and
        // the right-hand menu is hidden, the same state the else branch of changeBottomBarHandler
        // sets.
        _notify->show();
        rightButtonBar->setVisible(false);
    }

    // 22: the column's build rule and the layout, now and on every stage resize.
    initActivityList();
    guarded(u"layout", [this] { initPositionResize(); });
    listenResize();
    // These two stay in _listeners for good, apart from the resize listener in _stageListeners, so
    // that leaving the stage can drop the one without losing the handler that puts it back.
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &GameUI::onRemoved);
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &GameUI::onAdded);
}

void GameUI::listenResize() {
    // Clearing first keeps the resize handler single: init registers it, and onAdded calls this
    // again when the HUD reaches the stage. Without it one resize would lay the HUD out several
    // times.
    _stageListeners.clear();
    if (auto& d = CommonNew::commonEventDispatcher())
        _stageListeners.on(*d, CommonNew::GAME_STAGE_RESIZE, this, &GameUI::onResize);
}

void GameUI::onResize(rt::Event&) {
    guarded(u"layout", [this] { initPositionResize(); });
}

// A layout step over parts the layout could not make (a skin class missing) fails; the HUD
// keeps going and says so once.
void GameUI::guarded(const char16_t* step, const std::function<void()>& fn) {
    // An exception ends the step where it was thrown, so the statements after that point in fn are
    // not run. The log flag is shared by the steps: once "scale" has failed and been logged, a
    // later failure of "layout" is swallowed silently.
    try {
        fn();
    } catch (const std::exception& e) {
        if (_loggedFailure) return;
        _loggedFailure = true;
        utils::Log::print(u"GameUI", rt::String(step) + u" failed:", rt::String::fromUtf8(e.what()));
    }
}

// Off the stage the HUD does not follow the stage size; back on it, it lays itself out again.
void GameUI::onRemoved(rt::Event& e) {
    // The target test lets through only the HUD's own removal, not an event that began at another
    // object.
    if (e.target() == this) _stageListeners.clear();
}

void GameUI::onAdded(rt::Event& e) {
    if (e.target() != this) return;
    listenResize();
    onResize(e);
}

// ---- groups, anchors, parts ------------------------------------------------------------------

void GameUI::showRight() {
    // With the bottom bar up in the app build the right-hand menu must stay hidden, as the two
    // take turns. Only the notice board is shown then, and adding it again moves it to the top of
    // the HUD's children.
    if (AppConfig::isApp() && bottomBar && bottomBar->visible()) {
        noticeBoard->setVisible(true);
        addChild(noticeBoard);
        return;
    }
    rightButtonBar->setVisible(true);
    noticeBoard->setVisible(true);
}

void GameUI::hideRight() {
    rightButtonBar->setVisible(false);
    noticeBoard->setVisible(false);
}

void GameUI::hideRightButtonBar() { rightButtonBar->setVisible(false); }
void GameUI::showRightButtonBar() { rightButtonBar->setVisible(true); }
bool GameUI::isRightButtonBarShow() const { return rightButtonBar->visible(); }

void GameUI::screenCaptureArrowVisible(bool) {}

void GameUI::gameUIEnabled(bool value) {
    // The flag governs the children only. The HUD's own mouse handling stays off in both cases, as
    // init set it, so enabling the HUD does not make its sprite catch clicks.
    setMouseEnabled(false);
    setMouseChildren(value);
}

rt::Ref<rt::Point> GameUI::getBottomPointById(std::uint32_t id, bool isGuide) {
    // Ids 23 to 27 belong to the right-hand bar and the rest go to the bottom bar: 24 gives the
    // skills button, while 22 and 28 are passed on. Inside the switch only 27 can reach the
    // default. When the bar in question does not exist the result is null.
    if (id >= 23 && id <= 27) {
        if (!rightButtonBar) return nullptr;
        switch (id) {
            case 23: return rightButtonBar->getGoodsBtnPoint(isGuide);
            case 24: return rightButtonBar->getSkillsBtnPoint(isGuide);
            case 25: return rightButtonBar->getFleetBtnPoint(isGuide);
            case 26: return rightButtonBar->getPartnerBtnPoint(isGuide);
            default: return rightButtonBar->getArenaBtnPoint(isGuide);
        }
    }
    return bottomBar ? bottomBar->getBottomPointById(id, isGuide) : nullptr;
}

rt::Ref<chatnew::IChat> GameUI::chatNew() const { return _chatNew; }
rt::Ref<chatnew::notify::ISystemNotify> GameUI::notify() const { return _notify; }
rt::Ref<chatnew::textGo::ITextGo> GameUI::textGo() const { return _textGo; }
rt::Ref<worldActivity::boss::IBossInfo> GameUI::bossInfo() const { return _bossInfo; }
rt::Ref<worldActivity::boss::IBossBattleArena> GameUI::bossBattleArena() const { return _bossBattleArena; }

void GameUI::setBossBattleDisplay(bool bossInfoVisible, bool bossBattleArenaVisible) {
    if (!_bossInfo || !_bossBattleArena) return;
    if (!bossInfoVisible && !bossBattleArenaVisible) {
        _bossInfo->hide();
        _bossBattleArena->hide();
    } else if (bossInfoVisible && bossBattleArenaVisible) {
        _bossInfo->show();
        _bossBattleArena->show();
    } else if (!bossInfoVisible) {
        _bossInfo->hide();
        _bossBattleArena->show();
    }
}

void GameUI::showPopular() {
    if (!_main || !_popular) return;
    // The lookup runs only while no world game is set, so a game already stored in the model is
    // kept.
    if (!_main->currentWorldGameSimpleVO())
        _main->currentWorldGameSimpleVO(utils::WorldGameActivityManager::getInstance()->getWorldGameVOByCategory(
            utils::WorldGameActivityManager::GAME_CATEGORY_POPULARL));
    // Read again after the lookup, which may have found nothing; the test below covers that null.
    const auto& game = _main->currentWorldGameSimpleVO();
    // One failing condition is enough to hide the part. With left_seconds at 300 and leftTime() at
    // 5, a left of 0 still hides it, and a left of 1 shows it.
    if (!game || game->left_seconds == 0 || _popular->leftTime() < 1 || game->left < 1)
        _popular->hide();
    else
        _popular->show();
}

void GameUI::showGoldenBoat() {
    // This only fills an empty slot: a world game that is already set, of whatever category, is
    // not replaced.
    if (!_main || _main->currentWorldGameSimpleVO()) return;
    _main->currentWorldGameSimpleVO(utils::WorldGameActivityManager::getInstance()->getWorldGameVOByCategory(
        utils::WorldGameActivityManager::GAME_CATEGORY_GOLDEN_BOAT));
}

// A size change of the chat does not touch the column's own visibility, hence false: the states
// stored earlier still hold.
void GameUI::onChatSizeChange(rt::Event&) { keepLeftColumnClearOfChat(false); }

// partsShownAnew tells that the caller has just set the visibility of the list and the task target
// itself. Their present state is then the one to remember, or to leave as it is, in place of what
// was stored before.
void GameUI::keepLeftColumnClearOfChat(bool partsShownAnew) {
    if (common::AppConfig::isApp() || !_chatNew || !_cdList) return;
    const auto target = roleInfo ? roleInfo->taskTarget() : nullptr;
    // The double-height chat reaches up over the whole column below the role panel: there is no
    // room above it for the column, so the column gives way while the player reads the chat.
    const bool covered = _chatNew->visible() && _chatNew->isDoubleHeight();
    if (covered) {
        // The state is stored only on the way into hiding. With the list visible and the target
        // hidden, true and false are stored and both are hidden; a second size event while still
        // covered must not store again, or it would record the hidden list as false and the list
        // would not come back.
        if (!_leftColumnHidden || partsShownAnew) {
            _cdListShown = _cdList->visible();
            _taskTargetShown = target && target->visible();
        }
        _leftColumnHidden = true;
        _cdList->setVisible(false);
        if (target) target->setVisible(false);
        return;
    }
    // Nothing was hidden by this method, so there is nothing to restore; going on would overwrite
    // the parts' visibility with old flags.
    if (!_leftColumnHidden) return;
    _leftColumnHidden = false;
    // When the caller has set the parts anew, their new visibility stands and the stored flags are
    // passed over.
    if (!partsShownAnew) {
        _cdList->setVisible(_cdListShown);
        if (target) target->setVisible(_taskTargetShown);
    }
}

void GameUI::resetChat() {
    // Adding a child that is already there moves it to the top. The chat goes first and the bottom
    // bar second, so the bar ends up above the chat.
    addChild(_chatNew);
    _chatNew->setY(CommonNew::gameStageHeight() - 229);
    _chatNew->setX(35);
    addChild(bottomBar);
}

// The first request renders the first frame of the sea symbol into the clip, over a square of
// the widest stage; the frames are cached when they are in (onComplete). The clip is dressed by
// its layout entry but lies nowhere: the scenes that show the sea (the home harbour, the harbour
// war, the guild's map) put it behind their content, below the HUD; on the HUD it would cover the
// scene and the HUD's own parts.
rt::Ref<rt::kit::GBitmapMovieClip> GameUI::seaBg() const {
    if (!_seaBg) {
        _seaBg = rt::make<rt::kit::GBitmapMovieClip>();
        // The method is const for its callers, but the first request has to register a listener on
        // the HUD, which needs the non-const object.
        auto self = const_cast<GameUI*>(this);
        _layout.entry(u"bg/Sea1").dress(*_seaBg);
        // The name is more than a label: onComplete uses it as the key under which the frames are
        // cached.
        _seaBg->setName(SEA_CLASS);
        // Attached before createFromMovieClip starts the rendering, so that the completion finds
        // its listener.
        self->_listeners.on(*_seaBg, rt::Event::COMPLETE, self, &GameUI::onComplete);
        auto sea = rt::as<rt::MovieClip>(utils::Initialization::getInstance(SEA_CLASS));
        if (!sea) utils::Log::print(u"GameUI", u"skin not made", SEA_CLASS);
        const double side = CommonNew::GAME_STAGE_MAX_WIDTH;
        _seaBg->createFromMovieClip(sea, rt::make<rt::Rectangle>(0, 0, side, side), 1, 1, false, 10);
    }
    // This runs on every request, not just the first. The callers share one clip, so asking for it
    // again stops it and sets it back to frame 1 wherever it is in use.
    _seaBg->setPaused(true);
    _seaBg->setCurrentFrame(1);
    return _seaBg;
}

void GameUI::onComplete(rt::Event& e) {
    // Only the sea clip's own completion counts; an event from another target would store frames
    // that may not be finished.
    if (!_seaBg || e.target() != _seaBg.get()) return;
    utils::BitmapDataArrayCacheManager::getInstance()->gBitmapMcCache()[_seaBg->name()] = _seaBg->bitmaps();
    // The frames are needed in the cache once, so the listener is taken off after the first
    // completion.
    _listeners.off(*_seaBg, rt::Event::COMPLETE, this, &GameUI::onComplete);
}

void GameUI::startup() {
    Module::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(u"REVIEW_FEATURE_VIEW"));
}

void GameUI::reset() { Module::reset(); }

// ---- the activity column ------------------------------------------------------------------

void GameUI::forward(const std::function<void(worldActivity::activity::ActivityList&)>& fn) {
    // Without a column the call is dropped, so the forwarded methods can be called before the
    // column is made.
    if (_activityList) fn(*_activityList);
}

// op is the HUD's method and target the column's. They mostly share a name, but hideFactorActivity
// calls hideFactor, and hideGiftBtn and showGiftBtn call the column's plain hide and show.
#define GAMEUI_FORWARD(op, target) \
    void GameUI::op() { forward([](auto& list) { list.target(); }); }
GAMEUI_FORWARD(hideGoldenBoat, hideGoldenBoat)
GAMEUI_FORWARD(hideSellEquip, hideSellEquip)
GAMEUI_FORWARD(hideStoryActivity, hideStoryActivity)
GAMEUI_FORWARD(hideChestActivity, hideChestActivity)
GAMEUI_FORWARD(hideUnchartedActivity, hideUnchartedActivity)
GAMEUI_FORWARD(hideReputationActivity, hideReputationActivity)
GAMEUI_FORWARD(hideForceActivity, hideForceActivity)
GAMEUI_FORWARD(hideInvestActivity, hideInvestActivity)
GAMEUI_FORWARD(hideArenaActivity, hideArenaActivity)
GAMEUI_FORWARD(hideFactorActivity, hideFactor)
GAMEUI_FORWARD(hideCarrierActivity, hideCarrierActivity)
GAMEUI_FORWARD(hideOnLineGift, hideOnLineGift)
GAMEUI_FORWARD(hideGuildBattle, hideGuildBattle)
GAMEUI_FORWARD(hideGuildBattleBid, hideGuildBattleBid)
GAMEUI_FORWARD(hideBossActivity, hideBossActivity)
GAMEUI_FORWARD(hideShopActivity, hideShopActivity)
GAMEUI_FORWARD(hideConsumeRewardActivity, hideConsumeRewardActivity)
GAMEUI_FORWARD(hideWarDeclareActivity, hideWarDeclareActivity)
GAMEUI_FORWARD(hideWarActivity, hideWarActivity)
GAMEUI_FORWARD(hideWarParticipateActivity, hideWarParticipateActivity)
GAMEUI_FORWARD(hideGiftBtn, hide)
GAMEUI_FORWARD(showGiftBtn, show)
GAMEUI_FORWARD(initIconHandler, initIconHandler)
#undef GAMEUI_FORWARD

void GameUI::hideWorldActivity() {
    // Unlike the forwarded hide calls above, this one is followed by a review of the column, so
    // the column goes over its entries again after the change.
    forward([](auto& list) { list.hideWorldActivity(); });
    onReview();
}

void GameUI::onReview(rt::Event*) { forward([](auto& list) { list.onReview(); }); }

double GameUI::giftLeftTime() const { return _activityList ? _activityList->giftLeftTime() : 0; }

// In the app build on a device of the "other" class the column follows the bottom bar. The
// column is laid out again: the right-hand menu the toggle shows or hides takes room from its rows.
void GameUI::initActivityList() {
    if (AppConfig::isApp() && AppConfig::isOther() && _activityList && bottomBar)
        _activityList->setVisible(bottomBar->visible());
    _activityList->onReview();
}

// ---- music -------------------------------------------------------------------------------

void GameUI::playMusicHandler() {
    auto sound = common::GameSoundManager::getInstance();
    // The button's parent tells which music is wanted. While musicOff is a child of the HUD, the
    // music of the present scene is played, with scene 0 when there is no main object; when
    // another container holds the button, the fight music is played.
    if (musicOff->parent().get() == this)
        sound->sceneChange(_main ? static_cast<std::uint32_t>(_main->nowScene()) : 0, true, true);
    else
        sound->playFight();
    _isPlay = true;
}

void GameUI::stopMusicHandler(bool flag) {
    // The flag reaches the sound manager as true only while musicOn is a child of the HUD; with
    // the button held elsewhere it is passed as false whatever the caller gave.
    common::GameSoundManager::getInstance()->stopSound(flag && musicOn->parent().get() == this);
    _isPlay = false;
}

bool GameUI::isPlaying() {
    // Until both the user id and the shared-object key are known, the answer is true, whatever
    // _isPlay holds.
    if (common::Common::uid().isEmpty() || common::Common::sharedObjectKey().isEmpty()) return true;
    return _isPlay;
}

bool GameUI::isOpenMusic() const {
    // A visible musicOn button settles it. A hidden one does not prove that the music is off,
    // since the app build hides both buttons under the bottom bar, so the sound manager's setting
    // decides then.
    if (musicOn->visible()) return true;
    return common::GameSoundManager::getInstance()->isDefaultPlaySound();
}

void GameUI::showDefaultPlaySoundBtn() {
    ++_defaultPlaySoundShows;
    showMusicButtons(common::GameSoundManager::getInstance()->isDefaultPlaySound());
}

void GameUI::showMusicButtons(bool on) {
    // The app build shows them with the right-hand menu only: the bottom bar lies over their
    // corner (the toggle shows them again).
    const bool hidden = AppConfig::isApp() && bottomBar->visible();
    // At most one of the two is visible. With on true, musicOn shows and musicOff does not; with
    // the app build's bottom bar up, both stay hidden whatever on is.
    musicOn->setVisible(!hidden && on);
    musicOff->setVisible(!hidden && !on);
}

void GameUI::musicOffBtnClick(rt::MouseEvent&) {
    // musicOff is the button seen while the music is off, so a click on it starts the music and
    // swaps it for musicOn. musicOnBtnClick does the reverse.
    playMusicHandler();
    showMusicButtons(true);
}

void GameUI::musicOnBtnClick(rt::MouseEvent&) {
    stopMusicHandler(true);
    showMusicButtons(false);
}

// ---- other buttons -----------------------------------------------------------------------

void GameUI::settingBtnClick(rt::MouseEvent*) { AutoSettingPanel::showPanel(); }

void GameUI::changeIDBtnClick(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<mvc::control::MvcEvent>(u"AppClickLogout"));
}

void GameUI::APPGmBtnClick(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<mvc::control::MvcEvent>(u"AppClickGM"));
}

void GameUI::showAppGotoWebgame(rt::Event&) { AppGoToWebGamePanel::show(); }

// ---- the app build's toggle and return button ---------------------------------------------

// The toggle's click: it listens on the toggle alone.
void GameUI::changeBottomBarHandler(rt::MouseEvent&) {
    const auto& toggle = _appChangeBottomBtn;
    // Worked out at each click from the bar's present height: on a stage 600 high, a bar 200 high
    // gets a y of 305.
    rightButtonBar->setY(CommonNew::gameStageHeight() - rightButtonBar->height() - 95);
    auto show = [](const auto& part, bool v) { part->setVisible(v); };
    auto chat = chatnew::ChatNew::getInstance();
    auto chatChild = [&chat](const char16_t* name, bool v) {
        // A chat without a child of that name is passed over, so the list of names below need not
        // match the chat's children exactly.
        if (auto c = chat->getChildByName(name)) c->setVisible(v);
    };
    // The bottom bar's visibility is the toggle's only state. If it is up, this click brings in
    // the right-hand menu with its buttons; otherwise it brings the bottom bar back and hides
    // them.
    if (bottomBar->visible()) {
        toggle->gotoAndPlay(2);
        show(bottomBar, false);
        show(rightButtonBar, true);
        _notify->hide();
        const bool on = common::GameSoundManager::getInstance()->isDefaultPlaySound();
        show(musicOn, on);
        show(musicOff, !on);
        show(setting, true);
        show(changeID, true);
        show(APPGmBtn, true);
        // The web-game link needs a known role below level 50: level 49 shows it, while level 50
        // or no role at all hides it.
        const auto role = _main ? _main->role() : nullptr;
        show(appGoToWebGameLink, role && role->level < 50);
        chatChild(u"announcement", true);
        chatChild(u"forumBtn", true);
        chatChild(u"appSevicetimetext", true);
        chatChild(u"seviceInforTxt", false);
        // This comes after the level rule because it overrides it: with the setting on, the link
        // stays hidden at every level.
        if (AppConfig::isHideGotoWeb()) show(appGoToWebGameLink, false);
    } else {
        toggle->gotoAndPlay(1);
        show(bottomBar, true);
        show(rightButtonBar, false);
        _notify->show();
        for (const auto* part : {&musicOn, &musicOff, &setting, &changeID, &APPGmBtn}) show(*part, false);
        show(appGoToWebGameLink, false);
        chatChild(u"announcement", false);
        chatChild(u"forumBtn", false);
        chatChild(u"appSevicetimetext", false);
        chatChild(u"seviceInforTxt", false);
    }
    // It has to follow the branches, because it reads the bottom bar's new visibility to show or
    // hide the column.
    initActivityList();
    guide::GuideManager::getInstance()->checkData();
}

void GameUI::changeBottomOverHandler(rt::MouseEvent&) {
    if (_appChangeBottomBtn)
        rt::tween::TweenMax::to(_appChangeBottomBtn, 0.2, {{u"glowFilter", rt::Value(glow(rt::Value(0x0099FF), 0.5, 10, 4))}});
}

void GameUI::changeBottomOutHandler(rt::MouseEvent&) {
    // The mouse-over glow is replaced by one that names no color, with alpha 1, blur 5 and
    // strength 3.
    if (_appChangeBottomBtn)
        rt::tween::TweenMax::to(_appChangeBottomBtn, 0.2, {{u"glowFilter", rt::Value(glow(rt::null, 1, 5, 3))}});
}

void GameUI::returnOldSecneHandler(rt::MouseEvent&) {
    // From the NAVIGATE scene the button opens the main harbour; from other scenes, or without a
    // main object, the UI manager returns to the scene before.
    if (_main && static_cast<std::uint32_t>(_main->nowScene()) == common::SceneName::NAVIGATE)
        module::mainHarbor::showMainHarbor();
    else
        common::Common::ui()->returnOldSecne();
}

rt::Ref<rt::Point> GameUI::getAppChangeBottomBtnPoint() {
    // The toggle is made only in the app build, and only when its skin exists, so callers must
    // expect null.
    if (!_appChangeBottomBtn) return nullptr;
    const auto& b = *_appChangeBottomBtn;
    // The point is the middle of the toggle's right edge, turned from HUD into global coordinates.
    // At x 5, y 480 and a size of 40 by 60 it is (45, 510) before the conversion.
    return rt::make<rt::Point>(localToGlobal(rt::Point(b.x() + b.width(), b.y() + b.height() / 2)));
}

rt::Ref<rt::Point> GameUI::getReturnOldSecneBtn() {
    if (!_returnOldSecneBtn) return nullptr;
    const auto& b = *_returnOldSecneBtn;
    // The top edge's middle, moved 4 to the left: with x 8 and a width of 80 the local x is 44.
    return rt::make<rt::Point>(localToGlobal(rt::Point(b.x() + b.width() / 2 - 4, b.y())));
}

// ---- scaling and layout ------------------------------------------------------------------

std::vector<rt::Ref<rt::DisplayObject>> GameUI::elements() const {
    // elementList() hands the parts on in this order, so inserting or moving an entry shifts the
    // indexes that the position manager receives. _popular, the toggle and the return button are
    // not in the list and are therefore neither scaled nor positioned through it.
    return {bottomBar, noticeBoard, rightButtonBar, _notify, _activityList, _cdList, _bossInfo, _bossBattleArena,
            changeID,  musicOn,     setting,        musicOff, _chatNew,    roleInfo, _textGo, appGoToWebGameLink, APPGmBtn};
}

rt::Ref<rt::Array> GameUI::elementList() const {
    auto arr = rt::make<rt::Array>();
    // A missing part is pushed as null and not skipped, which keeps the parts after it at their
    // usual index.
    for (const auto& p : elements()) arr->push(p ? rt::Value(rt::Ref<rt::Object>(p)) : rt::Value(rt::null));
    return arr;
}

void GameUI::setScale(double n) { common::AppManager::getInstance()->setScale(n, elements()); }

// roleInfo and _cdList are in elements() as well, so init calls this after setScale to give them
// their own scale last.
void GameUI::setLeftTopScale(double n) { common::AppManager::getInstance()->setLeftTopScale(n, roleInfo, _cdList); }

void GameUI::setStoryTargetScale(double n) { common::AppManager::getInstance()->setStoryTargetScale(n); }

void GameUI::initPositionResize(rt::Event*) {
    common::UIPositionManager::getInstance()->initGameUIHandler(elementList());
    // The app build's chat bar keeps between the toggle and the bottom bar's corner group, which
    // stand on its row.
    if (!AppConfig::isApp()) return;
    // Bounds are taken in stage coordinates because the toggle and the corner group have different
    // parents and scales; only there can their edges be compared.
    const auto stageBox = [](const rt::DisplayObject& d) { return d.getBounds(rt::Stage::getInstance().get()); };
    const rt::Ref<rt::DisplayObject> corner = bottomBar->rightBackThreeBg;
    // A missing toggle counts as the stage's left edge and a missing corner group as its full
    // width, so the chat bar then takes that room too. With the toggle ending at 50 and the corner
    // starting at 800, the bar is fitted between 50 and 800.
    const double left = ui::Layout::missing(_appChangeBottomBtn) ? 0 : stageBox(*_appChangeBottomBtn).right();
    const double right =
        ui::Layout::missing(corner) ? CommonNew::gameStageWidth() : stageBox(*corner).x;
    _chatNew->fitAppChatBar(left, right);
}

}  // namespace game::module::gameUI
