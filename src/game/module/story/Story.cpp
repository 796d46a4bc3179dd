#include "game/module/story/Story.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/events/story/GetStoryEvent.h"
#include "game/events/story/StoryAttackEvent.h"
#include "game/events/story/TakeBuyChestEvent.h"
#include "game/events/story/TakeStoryChestEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/RewardTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideStoryManager.h"
#include "game/module/story/StoryAttackCheck.h"
#include "game/module/story/StoryManager.h"
#include "game/module/story/TargetItem.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "com/norrik/utils/SuperCopy.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryChestSimpleVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::story {

using P = Story;
RT_DEFINE_CLASS(Story, "game.module.story.Story") {
    c.implements<IStory>()
        .staticInstance()
        .var(u"storyTopBar", &P::storyTopBar)
        .var(u"fightTimes", &P::fightTimes)
        .var(u"clearToken", &P::clearToken)
        .var(u"targetList", &P::targetList)
        .var(u"chestMc", &P::chestMc);
}

namespace {

using common::Constants;
using components::velmarComponents::List;
using rt::tween::TweenMax;
using vo::main::CoolDownSimpleVO;
using vo::story::FortsVO;
using vo::story::StorySimpleVO;
using vo::story::TargetVO;

ui::Layout entry(const rt::String& name) { return ui::Layout::of(Constants::UIC_STORY(), name); }

rt::Ref<StorySimpleVO> staticStory(std::uint32_t id) {
    const auto table = common::StaticData::getInstance()->storyStaticData();
    return table ? table->getValueByKey(rt::Value(id)).as<StorySimpleVO>() : nullptr;
}

rt::Ref<rt::MovieClip> makeClip(const rt::String& className, const rt::String& name) {
    rt::Ref<rt::MovieClip> made;
    if (!className.isEmpty()) made = rt::as<rt::MovieClip>(utils::Initialization::getInstance(className));
    if (!made) made = rt::make<rt::MovieClip>();
    made->setName(name);
    return made;
}

void removeFromParent(const rt::Ref<rt::DisplayObject>& d) {
    if (d && d->parent()) d->parent()->removeChild(d);
}

void kill(rt::tween::Held<>& t) {
    t.kill();
    t = nullptr;
}

rt::Ref<rt::DynObject> glow(std::uint32_t color, double alpha, double blur, double strength) {
    return rt::tween::props({{u"color", rt::Value(color)},
                             {u"alpha", rt::Value(alpha)},
                             {u"blurX", rt::Value(blur)},
                             {u"blurY", rt::Value(blur)},
                             {u"strength", rt::Value(strength)},
                             {u"quality", rt::Value(3)}});
}

rt::Ref<rt::Array> fortsList(const rt::Ref<vo::story::StoryVO>& story) { return story ? story->storyFortsList() : nullptr; }

rt::String storyKey(std::uint32_t id) { return u"story_" + rt::numberToString(id); }

}  // namespace

Story::Story(Token) { setName(u"story"); }

void Story::onCreated(Token) {
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    addChild(_bgLayer);
    _fortsLayer = rt::make<rt::Sprite>();
    _fortsLayer->setName(u"fortsLayer");
    addChild(_fortsLayer);
    // The top bar.
    const auto bar = entry(u"storyTopBar");
    storyTopBar = makeClip(bar.key(u"view"), u"storyTopBar");
    bar.dress(*storyTopBar);
    addChild(storyTopBar);
    storyTopBar->setScaleX(common::AppConfig::guss());
    storyTopBar->setScaleY(common::AppConfig::guss());
    nameTextField = storyTopBar->getChildByName(u"nameTextField");
    if (!nameTextField) {
        auto field = rt::make<rt::TextField>();
        field->setName(u"nameTextField");
        storyTopBar->addChild(field);
        nameTextField = field;
    }
    if (auto field = rt::as<rt::TextField>(nameTextField)) field->setSelectable(false);
    fightTimes = rt::make<display::GameTextField>(0, false, false);
    fightTimes->setAutoSize(u"left");
    fightTimes->setName(u"fightTimes");
    entry(u"fightTimes").dress(*fightTimes);
    storyTopBar->addChild(fightTimes);
    const auto& conf = common::CommonNew::config();
    const auto clear = entry(u"clearToken");
    const rt::Value style = conf ? conf->getStyle(clear.key(u"style")) : rt::null;
    clearToken = rt::make<components::Button>(style, u"");
    clearToken->setName(u"clearToken");
    clear.dress(*clearToken);
    storyTopBar->addChild(clearToken);
    // The target column at its rest position.
    targetList = rt::make<List>(5, 1, &TargetItem::staticClassInfo(), 0, 0, u"", false);
    targetList->setName(u"targetList");
    addChild(targetList);
    targetList->setY(10);
    targetList->setX(common::UIPositionManager::storyTargetListX());
    chestMc = makeClip(u"gameUI.view.ChestBox", u"chestMc");
    chestMc->gotoAndStop(1);
    _story = model::StoryModelLocator::getInstance()->story;
    if (_story)
        _bindings.setter(_story, u"storyFortsList", this, &Story::updataFortsList);
    initPositionResize();
    startMapDrag();
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _listeners.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &Story::onStageResize);
    if (const auto& main = mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)) {
        _listeners.on(*main, u"STORY_CHEST_CHACKED", this, &Story::showBuyChest);
        _listeners.on(*main, u"FRESH_CHEST_CHACKED", this, &Story::freshChest);
    }
    // The clear-token button's click, heard for the run.
    _listeners.on(*clearToken, rt::MouseEvent::CLICK, this, &Story::clearTokenclick);
    initLineMoveHandler();
}

// The map's pending calls and tweens stop with it, and the shared manager lets it go.
Story::~Story() {
    stopTimers();
    if (auto m = StoryManager::existing()) m->release();
    if (chestMc) TweenMax::killTweensOf(chestMc);
    for (const auto& [id, mc] : _fortsItemDict) TweenMax::killTweensOf(mc);
    killCellTweens();
}

void Story::killCellTweens() {
    if (!targetList) return;
    for (std::int32_t k = 0; k < targetList->numChildren(); ++k) TweenMax::killTweensOf(targetList->getChildAt(k));
}

bool Story::inScene() const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main && main->nowScene() == static_cast<std::int32_t>(common::SceneName::STORY);
}

void Story::stopTimers() {
    for (auto* t : {&timeOutID, &_settimeOut, &_storyOverTimer, &tweenMaxMoveClip}) kill(*t);
    for (const auto& line : _scriptedLines) line->addFrameScript(line->totalFrames() - 1, nullptr);
    _scriptedLines.clear();
}

// ---- layout, drag and centring ----

void Story::startMapDrag() {
    if (const auto& ui = common::Common::ui()) ui->startMapDrag(_bgLayer);
}

void Story::onStageResize(rt::Event& e) { initPositionResize(&e); }

void Story::initPositionResize(rt::Event*) {
    auto parts = rt::make<rt::Array>();
    for (const rt::Ref<rt::DisplayObject>& part :
         {rt::Ref<rt::DisplayObject>(_bgLayer), rt::Ref<rt::DisplayObject>(_fortsLayer), rt::Ref<rt::DisplayObject>(storyTopBar),
          rt::Ref<rt::DisplayObject>(targetList), rt::Ref<rt::DisplayObject>(_storyNameMc), rt::Ref<rt::DisplayObject>(chestMc)})
        parts->push(part ? rt::Value(rt::Ref<rt::Object>(part)) : rt::null);
    common::UIPositionManager::getInstance()->initStoryHandler(parts);
    if (inScene()) startMapDrag();
    common::AppManager::getInstance()->initSceneIncreaseHandler(_bgLayer);
    moveToCenter(false);
}

void Story::setTargetListScaleHandler() {
    if (!targetList) return;
    targetList->setScaleX(common::Common::story_target_scale());
    targetList->setScaleY(common::Common::story_target_scale());
    targetList->setX(common::UIPositionManager::storyTargetListX());
}

rt::Ref<rt::Point> Story::getFortPoint() {
    auto it = _fortsItemDict.find(_selectFortsId);
    if (it == _fortsItemDict.end() || !it->second) return nullptr;
    const auto& mc = it->second;
    rt::Point centre(mc->x() + 140 + mc->width() / 2, mc->y() + 100 + mc->height() / 2);
    centre = _bgLayer->localToGlobal(centre);
    double w = common::CommonNew::gameStageWidth(), h = common::CommonNew::gameStageHeight();
    if (const auto& ui = common::Common::ui())
        if (const auto stage = ui->stage()) {
            w = stage->stageWidth();
            h = stage->stageHeight();
        }
    return rt::make<rt::Point>(centre.x - w / 2, centre.y - h / 2);
}

void Story::moveToCenter(bool flag) {
    auto guide = guide::GuideStoryManager::getInstance();
    if (guide->isGotoGuideStoryManager() && guide->storyTargetVO) _selectFortsId = guide->storyTargetVO->fort_id;
    if (_selectFortsId == 0) return;
    const auto d = getFortPoint();
    if (!d) return;
    using common::CommonNew;
    const double scale = common::AppConfig::APP_GOLBA_SCALE();
    double x = _bgLayer->x() - d->x, y = _bgLayer->y() - d->y;
    x = std::min(std::max(x, CommonNew::gameStageWidth() - CommonNew::GAME_STAGE_MAX_WIDTH * scale), 0.0);
    y = std::min(std::max(y, CommonNew::gameStageHeight() - CommonNew::GAME_STAGE_MAX_HEIGHT * scale), 0.0);
    TweenMax::to(_bgLayer, flag ? 1 : 0, {{u"x", x}, {u"y", y}});
}

// ---- background and title ----

void Story::addBg() {
    const auto vo = staticStory(_storyID);
    if (auto field = rt::as<rt::TextField>(nameTextField))
        field->setHtmlText(utils::StringUtil::substitute(common::lang(u"110607"), rt::Value(vo ? vo->title : rt::String()),
                                                         rt::Value(vo ? vo->consume_rate : 0)));
    fightTimes->setVisible(false);
    clearToken->setVisible(false);
    setFightTimes();
    _bgLayer->removeChildren();
    if (const auto& res = common::CommonNew::res())
        if (auto picture = res->getImage(common::Common::getStoryBgKey(_storyID))) {
            picture->setName(u"storyBg");
            _bgLayer->addChild(picture);
        }
    kill(_settimeOut);
    const rt::String title = vo ? vo->title : rt::String();
    _settimeOut = TweenMax::delayedCall(0.5, rt::tween::Callback([this, title] {
                                            _settimeOut = nullptr;
                                            showName(title);
                                        }));
    _bgLayer->addChild(_fortsLayer);
    initPositionResize();
}

void Story::showName(const rt::String& name) {
    try {
        removeFromParent(_storyNameMc);
        auto clip = rt::as<rt::MovieClip>(utils::Initialization::getInstance(u"font.StoryBigName"));
        if (!clip) return;
        clip->setName(u"storyNameMc");
        clip->stop();
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
        clip->setScaleX(common::AppConfig::guss());
        clip->setScaleY(common::AppConfig::guss());
        auto holder = rt::as<rt::DisplayObjectContainer>(clip->getChildByName(u"namemc"));
        auto text = holder ? rt::as<rt::TextField>(holder->getChildByName(u"storyTxt")) : nullptr;
        if (!text) return;
        text->setText(name);
        _storyNameMc = clip;
        addChild(_storyNameMc);
        _storyNameMc->gotoAndPlay(2);
        const double t = common::Common::story_target_scale();
        _storyNameMc->setX(common::CommonNew::gameStageWidth() / 2 - 257 * t);
        _storyNameMc->setY(common::CommonNew::gameStageHeight() / 2 - 206 * t);
        moveToCenter(false);
    } catch (const std::exception& e) {
        utils::Log::print(this, u"no big title:", e);
    }
}

// ---- the story id and the scene's life ----

void Story::storyID(std::uint32_t value) {
    clear();
    if (value != _storyID) {
        _storyID = value;
        addBg();
    }
    _isNeedStartupRequest = true;
    if (parent()) {
        _isNeedStartupRequest = false;
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::story::GetStoryEvent>(_storyID, false));
    }
    addChestBox();
}

void Story::dropFortListeners() { _fortListeners.clear(); }

void Story::clear() {
    dropFortListeners();
    for (const auto& [id, mc] : _fortsItemDict) TweenMax::killTweensOf(mc);
    _fortsItemDict.clear();
    _lineDict.clear();
    _storyItemArr.clear();
    kill(timeOutID);
    for (const auto& line : _scriptedLines) line->addFrameScript(line->totalFrames() - 1, nullptr);
    _scriptedLines.clear();
    kill(_settimeOut);
    if (auto m = StoryManager::existing()) m->clear();
    targetList->setVisible(false);
    _fortsLayer->removeChildren();
    removeFromParent(_storyNameMc);
}

void Story::startup() {
    if (common::AppConfig::isApp()) setTargetListScaleHandler();
    targetList->setX(common::UIPositionManager::storyTargetListX());
    Module::startup();
    StoryManager::getInstance()->clear();
    if (_isNeedStartupRequest)
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::story::GetStoryEvent>(_storyID, false));
    setFightTimes();
}

void Story::reset() {
    Module::reset();
    _isRaiderBattle = false;
    targetList->setX(common::UIPositionManager::storyTargetListX());
    removeFromParent(_storyNameMc);
    removeFromParent(storyCompletMc);
    _movieListeners.clear();
    if (chestMc && chestMc->parent())
        if (const auto& ui = common::Common::ui()) ui->removeToView3Layer(chestMc);
    removeFromParent(chestMc);
    fightTimes->setVisible(false);
    clearToken->setVisible(false);
    kill(_settimeOut);
    kill(timeOutID);
    kill(_storyOverTimer);
    StoryManager::getInstance()->clear();
}

// ---- getters ----

rt::Ref<rt::MovieClip> Story::getFortsById(std::uint32_t fortID) {
    auto it = _fortsItemDict.find(fortID);
    return it == _fortsItemDict.end() ? nullptr : it->second;
}

rt::Ref<rt::MovieClip> Story::getFortByName(const rt::String& fortName) {
    if (!_storyMC || fortName.isEmpty()) return nullptr;
    return rt::as<rt::MovieClip>(_storyMC->getChildByName(fortName));
}

rt::Ref<FortsVO> Story::fortData(const rt::DisplayObject& mc, const char16_t* key) {
    return rt::getProperty(mc, key).as<FortsVO>();
}

// ---- building and revealing the map ----

void Story::doWithFortsList() {
    const auto story = staticStory(_storyID);
    // A rebuild replaces the earlier map: its clip, its fort clips (with their reveal tweens) and
    // its game-fort binding go.
    removeFromParent(_storyMC);
    dropFortListeners();
    for (const auto& [id, mc] : _fortsItemDict) TweenMax::killTweensOf(mc);
    _fortsItemDict.clear();
    _lineDict.clear();
    _storyItemArr.clear();
    if (gameFortCDBind) {
        gameFortCDBind->clear();
        gameFortCDBind = nullptr;
    }
    _storyMC = nullptr;
    if (!story) return;
    _storyMC = rt::as<rt::MovieClip>(utils::Initialization::getInstance(story->view));
    if (!_storyMC) {
        utils::Log::print(this, u"no map clip", story->view);
        return;
    }
    _storyMC->setName(u"storyMC");
    _fortsLayer->addChildAt(_storyMC, 0);
    using utils::WorldGameActivityManager;
    auto activity = WorldGameActivityManager::getInstance();
    const bool running = activity->checkWorldGameStart(WorldGameActivityManager::GAME_CATEGORY_STORY);
    const auto game = running ? activity->getWorldGameVOByCategory(WorldGameActivityManager::GAME_CATEGORY_STORY) : nullptr;
    if (!running) _gameFortName = rt::String();
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    if (story->forts)
        story->forts->eachValue([&](const rt::Value& v) {
            auto fv = v.as<FortsVO>();
            if (!fv) return;
            auto mc = rt::as<rt::MovieClip>(_storyMC->getChildByName(fv->name));
            try {
                if (!mc) throw std::runtime_error("no clip of the fort");
                auto gameFort = mc->getChildByName(u"game_fort");
                if (auto g = rt::as<rt::InteractiveObject>(gameFort)) g->setMouseEnabled(false);
                if (running && game && game->target_id == fv->fort_id) {
                    _gameFortName = fv->name;
                    const auto fortRecord = cd ? cd->game_fort() : nullptr;
                    if (auto text = rt::as<rt::TextField>(gameFort); text && fortRecord)
                        text->setText(rt::numberToString(fortRecord->tokens) + u" / " + rt::numberToString(fortRecord->token_total));
                    if (gameFortCDBind) gameFortCDBind->clear();  // none before the first game fort
                    if (cd) gameFortCDBind = _bindings.setter(cd, u"game_fort", this, &Story::gameFortUpdate);
                }
                mc->setVisible(false);
                mc->gotoAndStop(1);
                rt::setProperty(*mc, u"data", rt::Value(fv));
                mc->setButtonMode(true);
                _fortListeners.on(*mc, rt::MouseEvent::CLICK, this, &Story::onFortsClick);
                _fortListeners.on(*mc, rt::MouseEvent::MOUSE_OVER, this, &Story::onMouseOver);
                _fortListeners.on(*mc, rt::MouseEvent::MOUSE_OUT, this, &Story::onMouseOut);
                _fortsItemDict[fv->fort_id] = mc;
                if (common::CommonNew::debug())
                    utils::ToolTipUtil::bind(mc, u"仅测试:" + rt::numberToString(fv->fort_id) + u"|" + mc->name());
            } catch (const std::exception& e) {
                const rt::String text = rt::String::fromUtf8(e.what()) + u"\n" + fv->name;
                try {
                    components::Alert::show(text, std::nullopt, nullptr, true, 0, u"alert3", u"");
                } catch (const std::exception& shown) {
                    utils::Log::print(this, text, shown);
                }
            }
            if (mc) _storyItemArr.push_back(mc);
        });
    moveToCenter(false);
    for (std::int32_t k = 0; k < _storyMC->numChildren(); ++k) {
        auto line = rt::as<rt::MovieClip>(_storyMC->getChildAt(k));
        if (!line || line->name().indexOf(u"_") < 0) continue;
        _lineDict.emplace_back(line->name(), line);
        line->setVisible(false);
        line->gotoAndStop(1);
        StoryManager::getInstance()->setStoryLinePointList(_storyID, line, _fortsLayer);
    }
}

rt::Ref<rt::MovieClip> Story::getLineMc(const rt::String& name) {
    for (const auto& [key, mc] : _lineDict)
        if (key.indexOf(name) >= 0) return mc;
    return nullptr;
}

void Story::updataFortsList(const rt::Value& value) {
    clearToken->setVisible(false);
    if (stoyClooDownSimpVO) storyCDUpdate(rt::Value(stoyClooDownSimpVO));
    for (const auto& line : _scriptedLines) line->addFrameScript(line->totalFrames() - 1, nullptr);
    _scriptedLines.clear();
    doWithFortsList();
    auto list = value.as<rt::Array>();
    _showComplete = 0;
    _length = list ? static_cast<std::uint32_t>(list->length()) : 0;
    bool storyOver = false;
    const auto current = fortsList(_story);
    for (std::size_t n = 0; list && n < list->length(); ++n) {
        auto fv = list->get(n).as<FortsVO>();
        if (!fv) continue;
        auto it = _fortsItemDict.find(fv->fort_id);
        if (it == _fortsItemDict.end()) continue;
        const auto mc = it->second;
        const auto data = fortData(*mc, u"data");
        // The static targets carry the player's win counts.
        if (current && data && data->targets)
            for (std::size_t c = 0; c < current->length(); ++c) {
                auto item = current->get(c).as<FortsVO>();
                if (!item || item->fort_id != data->fort_id || !item->targets) continue;
                data->targets->eachValue([&](const rt::Value& tv) {
                    auto t = tv.as<TargetVO>();
                    if (!t) return;
                    if (auto own = item->targets->getValueByKey(rt::Value(t->target_id)).as<TargetVO>()) t->win_times = own->win_times;
                });
            }
        mc->setVisible(true);
        auto lineMc = getLineMc(u"_" + mc->name());
        if (lineMc) {
            lineMc->setVisible(true);
            lineMc->gotoAndStop(lineMc->totalFrames());
        }
        rt::setProperty(*mc, u"statsForts", rt::Value(fv));
        auto chest = mc->getChildByName(u"chest");
        if (auto c = rt::as<rt::InteractiveObject>(chest)) c->setMouseEnabled(false);
        if (auto c = rt::as<rt::Sprite>(chest)) c->setButtonMode(false);
        if (fv->victory) {
            try {
                mc->gotoAndStop(u"killed");
            } catch (const std::exception&) {
                mc->gotoAndStop(1);
            }
        } else {
            mc->gotoAndStop(1);
        }
        mc->setMouseChildren(false);
        mc->setButtonMode(true);
        mc->setDoubleClickEnabled(true);
        _fortListeners.on(*mc, rt::MouseEvent::DOUBLE_CLICK, this, &Story::doubleFireClick);
        bool hasChest = false;
        if (fv->targets)
            fv->targets->eachValue([&](const rt::Value& tv) {
                auto tg = tv.as<TargetVO>();
                if (!tg || !data || !data->targets) return;
                auto st = data->targets->getValueByKey(rt::Value(tg->target_id)).as<TargetVO>();
                if (st && st->chest()) hasChest = true;
                if (st && st->is_check_point && st->win_times == 1 &&
                    !rt::toBoolean(utils::SharedObjectManager::read(common::Common::sharedObjectKey(), common::Common::uid(),
                                                                    u"storyOver", u"_" + rt::numberToString(_storyID))))
                    storyOver = true;
            });
        if (chest) chest->setVisible(hasChest);  // a fort clip may have no chest
        if (isFirstForts(fv->fort_id))
            firstFortsView(mc, lineMc);
        else
            complete();
    }
    if (_isRaiderBattle) nextDo(fortsList(_story));
    if (storyOver && !storyCompletMc) {
        storyCompletMc = makeClip(u"gameUI.view.StoryOver", u"storyCompletMc");
        addChild(storyCompletMc);
        utils::SharedObjectManager::write(common::Common::sharedObjectKey(), common::Common::uid(), u"storyOver",
                                          u"_" + rt::numberToString(_storyID), rt::Value(true));
        storyCompletMc->gotoAndPlay(1);
        storyCompletMc->setX(common::CommonNew::gameStageWidth() / 2 - 148);
        storyCompletMc->setY(common::CommonNew::gameStageHeight() / 2 - 40);
        kill(_storyOverTimer);
        _storyOverTimer = TweenMax::delayedCall(1.0, rt::tween::Callback([this] {
                                                    _storyOverTimer = nullptr;
                                                    completStoryComplete();
                                                }));
    }
}

void Story::firstFortsView(const rt::Ref<rt::MovieClip>& mc, const rt::Ref<rt::MovieClip>& lineMc) {
    if (!mc) return;
    TweenMax::to(mc, 0, {{u"autoAlpha", 0}});
    auto effectMc = makeClip(u"ui.view.CopyBornEffects", u"effectMc");
    mc->addChild(effectMc);
    effectMc->setX(mc->width() / 2);
    effectMc->setY(mc->height() / 2);
    effectMc->setVisible(false);
    effectMc->gotoAndStop(1);
    rt::Weak<rt::MovieClip> weakMc(mc), weakLine(lineMc), weakEffect(effectMc);
    auto showFirstForts = [this, weakMc, weakLine, weakEffect] {
        auto fort = weakMc.lock();
        auto line = weakLine.lock();
        auto effect = weakEffect.lock();
        if (line) {
            line->stop();
            line->addFrameScript(line->totalFrames() - 1, nullptr);
            std::erase(_scriptedLines, line);
        }
        _isShowLineMovie = false;
        common::Common::IS_SHOW_LINE_MOVIE_IN_STORY() = false;
        if (!fort || !effect) return;
        effect->setVisible(true);
        TweenMax::to(effect, 0.8, {{u"frame", effect->totalFrames()}, {u"onComplete", rt::tween::Callback([weakEffect] {
                                                                           if (auto e = weakEffect.lock()) {
                                                                               e->stop();
                                                                               removeFromParent(e);
                                                                           }
                                                                       })}});
        TweenMax::to(fort, 0.6, {{u"autoAlpha", 1}, {u"delay", 0.2}, {u"onComplete", rt::tween::Callback([this] { complete(); })}});
    };
    if (!lineMc) {
        showFirstForts();
        return;
    }
    if (const auto& ui = common::Common::ui()) ui->hideGuide();
    _isShowLineMovie = true;
    common::Common::IS_SHOW_LINE_MOVIE_IN_STORY() = true;
    lineMc->setVisible(true);
    lineMc->stop();
    _scriptedLines.push_back(lineMc);
    lineMc->addFrameScript(lineMc->totalFrames() - 1, showFirstForts);
    lineMc->gotoAndPlay(1);
}

void Story::complete() {
    _isShowLineMovie = false;
    ++_showComplete;
    if (_showComplete == _length) nextDo(fortsList(_story));
    kill(timeOutID);
    timeOutID = TweenMax::delayedCall(0.5, rt::tween::Callback([this] {
                                          timeOutID = nullptr;
                                          storyGuideCheckData();
                                      }));
}

void Story::nextDo(const rt::Ref<rt::Array>& value) {
    _selectFortsId = getSelectFortsId(value);
    auto mc = getFortsById(_selectFortsId);
    if (!mc) return;
    if (mc->visible()) {
        StoryManager::getInstance()->clear();
        if (common::Common::IS_FIGHT_STORY_UPDATE())
            mc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true, false));
        else
            common::Common::IS_FIGHT_STORY_UPDATE() = true;
    } else if (value && value->length() > 0) {
        if (auto last = value->get(value->length() - 1).as<FortsVO>())
            if (auto lastMc = getFortsById(last->fort_id))
                lastMc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true, false));
    }
    const auto& dict = _story ? _story->storyListStatesDict : nullptr;
    const auto vo = staticStory(_storyID);
    if (dict && vo && dict->has(rt::Value(vo->story_id))) setReadForts(value);
}

void Story::setReadForts(const rt::Ref<rt::Array>& value) {
    for (std::size_t n = 0; value && n < value->length(); ++n)
        if (auto fv = value->get(n).as<FortsVO>())
            utils::SharedObjectManager::write(common::Common::sharedObjectKey(), common::Common::uid(), u"storyForts",
                                              rt::numberToString(fv->fort_id), rt::Value(true));
}

bool Story::isFirstForts(std::uint32_t fortsId) {
    return !rt::toBoolean(utils::SharedObjectManager::read(common::Common::sharedObjectKey(), common::Common::uid(),
                                                           u"storyForts", rt::numberToString(fortsId), 2000));
}

std::uint32_t Story::getSelectFortsId(const rt::Ref<rt::Array>& value) {
    auto& dict = model::StoryModelLocator::getInstance()->lastSelectFrotsInStory;
    if (!dict) dict = rt::make<rt::Dictionary>();
    if (rt::toUint32(dict->get(rt::Value(_storyID))) == 0) {
        std::uint32_t first = 0;
        const auto forts = common::StaticData::getInstance()->storyFortStaticData();
        for (std::size_t n = 0; value && n < value->length() && first == 0; ++n) {
            auto fv = value->get(n).as<FortsVO>();
            auto st = fv && forts ? forts->getValueByKey(rt::Value(fv->fort_id)).as<FortsVO>() : nullptr;
            if (st && st->pre_fort_id == 0) first = fv->fort_id;
        }
        dict->set(rt::Value(_storyID), rt::Value(first));
    }
    return rt::toUint32(dict->get(rt::Value(_storyID)));
}

void Story::completStoryComplete() {
    const auto story = staticStory(_storyID);
    if (story && story->story_chest_state && !story->story_chest_state->reward_chest_taked && story->story_chest &&
        story->story_chest->reward_chest)
        PlayTreasureMoveClip();
}

// ---- selection and the guide's points ----

void Story::onFortsClick(rt::MouseEvent& e) {
    selectFort((e.currentTarget() ? rt::as<rt::MovieClip>(e.currentTarget()->self<rt::Object>()) : nullptr));
}

void Story::selectFort(const rt::Ref<rt::MovieClip>& mc) {
    if (!mc) return;
    _targetFortName = mc->name();
    _targetForts = fortData(*mc, u"data");
    auto manager = StoryManager::getInstance();
    if (_currentForts && _targetForts && _currentForts->story_id == _targetForts->story_id) {
        manager->testMove(_storyID, _currentFortName, _targetFortName, _fortsLayer);
    } else {
        _currentFortName = mc->name();
        manager->reviewNavigateShip2();
    }
    _currentFortName = mc->name();
    _currentForts = _targetForts;
    targetList->setVisible(true);
    const auto stats = fortData(*mc, u"statsForts");
    const auto data = _targetForts;
    if (!stats || !data) return;
    auto& dict = model::StoryModelLocator::getInstance()->lastSelectFrotsInStory;
    if (!dict) dict = rt::make<rt::Dictionary>();
    dict->set(rt::Value(data->story_id), rt::Value(stats->fort_id));
    currentFortId = stats->fort_id;
    auto values = rt::make<utils::HashMap>();
    if (stats->targets)
        stats->targets->eachValue([&](const rt::Value& tv) {
            auto t = tv.as<TargetVO>();
            if (!t) return;
            auto s = data->targets ? data->targets->getValueByKey(rt::Value(t->target_id)).as<TargetVO>() : nullptr;
            if (!s) {
                // A server target without a static target of its fort is left out.
                utils::Log::print(this, u"no static target", rt::Value(t->target_id));
                return;
            }
            s->win_times = t->win_times;
            s->battle_times = t->battle_times;
            s->victory = t->victory;
            s->is_allow_fight = t->is_allow_fight;
            values->add(com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(s)));
        });
    killCellTweens();
    targetList->setData(values);
    if (const auto& ui = common::Common::ui()) ui->hideGuide();
    std::vector<rt::Ref<TargetItem>> cells;
    for (std::int32_t k = 0; k < targetList->numChildren(); ++k)
        if (auto cell = rt::as<TargetItem>(targetList->getChildAt(k))) cells.push_back(cell);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const auto& cell = cells[k];
        TweenMax::killTweensOf(cell);
        cell->setX(2 * cell->width());
        const bool last = k + 1 == cells.size();
        rt::tween::TweenVars vars{{u"x", 0}, {u"delay", 0.2 * static_cast<double>(k)}};
        if (last) vars.set(u"onComplete", rt::tween::Callback([this] { onComplete(); }));
        TweenMax::to(cell, 0.5, vars);
        if (last) {
            cell->_is_tail = true;
            cell->setQuickAttackBtn();
        }
    }
    for (const auto& other : _storyItemArr) {
        other->setEnabled(true);
        setBtnColor(other);
    }
    if (mc->enabled()) {
        mc->setEnabled(false);
        setBtnColor(mc);
    }
}

void Story::setBtnColor(const rt::Ref<rt::MovieClip>& e) {
    if (!e) return;
    TweenMax::killTweensOf(e);
    if (e->enabled())
        TweenMax::to(e, 0, {{u"glowFilter", rt::Value(glow(0xFCFF00, 0, 5, 3))}});
    else
        TweenMax::to(e, 1, {{u"glowFilter", rt::Value(glow(0xFCFF00, 1, 15, 2))}, {u"yoyo", true}, {u"repeat", -1}});
}

void Story::onMouseOver(rt::MouseEvent& e) {
    if (auto mc = (e.currentTarget() ? rt::as<rt::MovieClip>(e.currentTarget()->self<rt::Object>()) : nullptr)) {
        TweenMax::killTweensOf(mc);
        TweenMax::to(mc, 0, {{u"glowFilter", rt::Value(glow(0x00FFFF, 1, 5, 3))}});
    }
}

void Story::onMouseOut(rt::MouseEvent& e) {
    if (auto mc = (e.currentTarget() ? rt::as<rt::MovieClip>(e.currentTarget()->self<rt::Object>()) : nullptr)) {
        TweenMax::killTweensOf(mc);
        TweenMax::to(mc, 0, {{u"glowFilter", rt::Value(glow(0x00FFFF, 0, 5, 3))}});
        setBtnColor(mc);
    }
}

void Story::onComplete() { storyGuideCheckData(); }

void Story::storyGuideCheckData() {
    if (targetList->x() == common::UIPositionManager::storyTargetListX() && !_isShowLineMovie)
        guide::GuideManager::getInstance()->checkData();
}

rt::Ref<rt::Point> Story::getPoint(const TargetItem& item) {
    if (targetList->x() != common::UIPositionManager::storyTargetListX()) return nullptr;
    return rt::make<rt::Point>(targetList->localToGlobal(rt::Point(65, item.y() + item.height() / 3)));
}

rt::Ref<rt::Point> Story::getTargetPointById(std::uint32_t targetID) {
    double highest = 0;
    bool any = false;
    for (std::int32_t k = 0; k < targetList->numChildren(); ++k) {
        auto cell = rt::as<TargetItem>(targetList->getChildAt(k));
        auto t = cell ? cell->data().as<TargetVO>() : nullptr;
        if (!t) continue;
        any = true;
        highest = std::max(highest, static_cast<double>(t->target_id));
        if (t->target_id != targetID) continue;
        if (auto qb = cell->getQuickButton()) {
            guide::GuideManager::getInstance()->guideOperate(qb, u"040281", 4, 1);
            return nullptr;
        }
        return getPoint(*cell);
    }
    if (!any) return nullptr;
    const auto top = static_cast<std::uint32_t>(highest);
    return top == targetID ? nullptr : getTargetPointById(top);
}

rt::Ref<rt::Point> Story::fortPoint(const rt::MovieClip& mc) const {
    const double scale = common::AppConfig::APP_GOLBA_SCALE();
    const double x = _storyMC->x() + _bgLayer->x() / scale + _fortsLayer->x() + mc.x() + 25;
    const double y = _storyMC->y() + _bgLayer->y() / scale + _fortsLayer->y() + mc.y() - mc.height() / 2 + 15;
    const auto p = localToGlobal(rt::Point(x, y));
    return rt::make<rt::Point>(p.x * scale, p.y * scale);
}

rt::Ref<rt::Point> Story::getFortsPointById(std::uint32_t fortsID) {
    auto mc = getFortsById(fortsID);
    if (!mc || !_storyMC) return nullptr;
    if (mc->visible()) return fortPoint(*mc);
    const auto list = fortsList(_story);
    if (!list || list->length() == 0) return nullptr;
    const auto forts = common::StaticData::getInstance()->storyFortStaticData();
    auto st = forts ? forts->getValueByKey(rt::Value(fortsID)).as<FortsVO>() : nullptr;
    auto prev = st ? getFortsById(st->pre_fort_id) : nullptr;
    return prev && prev->visible() ? fortPoint(*prev) : nullptr;
}

// ---- attack from the map ----

void Story::doubleFireClick(rt::MouseEvent& e) {
    auto mc = (e.currentTarget() ? rt::as<rt::MovieClip>(e.currentTarget()->self<rt::Object>()) : nullptr);
    const auto fv = mc ? fortData(*mc, u"data") : nullptr;
    if (!fv || !fv->targets) return;
    for (std::int32_t k = fv->targets->length() - 1; k >= 0; --k) {
        auto t = rt::Value(fv->targets->getValueByIndex(k)).as<TargetVO>();
        if (t && t->is_allow_fight) {
            doubleFireTargetVo = t;
            onAttackClick();
            return;
        }
    }
    setBtnColor(mc);
}

void Story::onAttackClick() {
    if (!doubleFireTargetVo) return;
    checkStoryAttack(_storyID, doubleFireTargetVo->fort_id, rt::weakly(this, &Story::requestFun),
                     rt::weakly(this, &Story::requestFun));
}

void Story::requestFun(bool autoCD) {
    if (!doubleFireTargetVo) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MN_STORY, rt::make<events::story::StoryAttackEvent>(doubleFireTargetVo->story_id, doubleFireTargetVo->fort_id,
                                                                       doubleFireTargetVo->target_id, autoCD, false));
}

// ---- the attack counter and the game fort ----

void Story::setFightTimes() {
    const auto own = storyOwnRecord(_storyID);
    if (!own.name.isEmpty()) {
        _storyCDName = own.name;
        _storyCDTitle = common::lang(own.titleID);
        fightTimes->setVisible(true);
        _isBuyCDStory = true;
    } else {
        fightTimes->setVisible(false);
        clearToken->setVisible(false);
        _isBuyCDStory = false;
    }
    // Each set-up replaces the earlier binding.
    if (_storyCDBind) _storyCDBind->clear();  // none for a story without its own record
    _storyCDBind = nullptr;
    // Only the stories with their own token record have one to follow.
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    if (cd && cd->announces(storyKey(_storyID)))
        _storyCDBind = _bindings.setter(cd, storyKey(_storyID), this, &Story::storyCDUpdate);
}

void Story::storyCDUpdate(const rt::Value& value) {
    auto record = value.as<CoolDownSimpleVO>();
    if (!record) return;
    stoyClooDownSimpVO = record;
    fightTimes->setText(utils::StringUtil::substitute(common::lang(u"110612"), rt::Value(record->tokens), rt::Value(record->token_total)));
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto carts = main ? main->cartsVO() : nullptr;
    bool shown = record->tokens == 0 && record->token_total != 0 && carts && carts->total != 0;
    if (!_isBuyCDStory) shown = false;
    clearToken->setVisible(shown);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(u"STORYCD_CHANGE", value, false, false));
}

void Story::clearTokenclick(rt::MouseEvent&) {
    gameUI::BuyTokenPanel::showPanel(rt::make<events::role::PurchaseTokenEvent>(_storyCDTitle, _storyCDName, stoyClooDownSimpVO, 1));
}

void Story::gameFortUpdate(const rt::Value& value) {
    auto record = value.as<CoolDownSimpleVO>();
    if (!record) return;
    const auto story = staticStory(_storyID);
    if (!story || !story->forts) return;
    using utils::WorldGameActivityManager;
    auto activity = WorldGameActivityManager::getInstance();
    story->forts->eachValue([&](const rt::Value& v) {
        auto fv = v.as<FortsVO>();
        if (!fv) return;
        auto clip = _storyMC ? rt::as<rt::MovieClip>(_storyMC->getChildByName(_gameFortName)) : nullptr;
        if (activity->checkWorldGameStart(WorldGameActivityManager::GAME_CATEGORY_STORY)) {
            auto game = activity->getWorldGameVOByCategory(WorldGameActivityManager::GAME_CATEGORY_STORY);
            auto text = clip ? rt::as<rt::TextField>(clip->getChildByName(u"game_fort")) : nullptr;
            if (game && game->target_id == fv->fort_id && text)
                text->setText(rt::numberToString(record->tokens) + u" / " + rt::numberToString(record->token_total));
        } else if (gameFortCDBind) {
            gameFortCDBind->unbind();
        }
    });
}

// ---- the chest box and the treasure movie ----

void Story::addChestBox() {
    _chestListeners.clear();
    removeFromParent(_chestbox);
    _chestbox = nullptr;
    const auto story = staticStory(_storyID);
    const auto state = story ? story->story_chest_state : nullptr;
    const auto chests = story ? story->story_chest : nullptr;
    rt::String symbol;
    if (state && !state->reward_chest_taked) {
        if (chests && chests->reward_chest) {
            symbol = u"story.icon.RewardChest";
            _ChestSimpleVO = chests->reward_chest;
        }
    } else if (state && state->reward_chest_taked && !state->buy_chest_taked) {
        if (chests && chests->buy_chest) {
            symbol = u"story.icon.BuyChest";
            _ChestSimpleVO = chests->buy_chest;
        }
    }
    if (symbol.isEmpty()) return;
    _chestbox = rt::make<rt::Sprite>();
    _chestbox->setName(u"chestBox");
    auto icon = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(symbol));
    if (icon) {
        icon->setName(symbol);
        _chestbox->addChild(icon);
    }
    _chestbox->setX(340);
    _chestbox->setY(2);
    _chestbox->setButtonMode(true);
    storyTopBar->addChild(_chestbox);
    _chestListeners.on(*_chestbox, rt::MouseEvent::MOUSE_OVER, this, &Story::chestOverHandle);
    _chestListeners.on(*_chestbox, rt::MouseEvent::MOUSE_OUT, this, &Story::chestOutHandle);
    _chestListeners.on(*_chestbox, rt::MouseEvent::CLICK, this, &Story::chestClickHandle);
}

void Story::chestOverHandle(rt::MouseEvent&) { gameUI::RewardTipPanel::getInstance()->setData(_ChestSimpleVO); }

void Story::chestOutHandle(rt::MouseEvent&) {
    if (auto tip = gameUI::RewardTipPanel::existing()) tip->removeEvent();
}

void Story::chestClickHandle(rt::MouseEvent&) {
    if (!_ChestSimpleVO) return;
    if (_ChestSimpleVO->buy_vip_limit != 0)
        showBuyChestAlert();
    else
        PlayTreasureMoveClip();
}

void Story::showBuyChestAlert() {
    if (!_ChestSimpleVO) return;
    const rt::String text = utils::StringUtil::substitute(common::lang(u"110660"), rt::Value(_ChestSimpleVO->buy_vip_limit));
    const auto story = staticStory(_storyID);
    if (!story || !story->story_chest_state) return;
    PayPanel::showPayPanel(text, static_cast<std::int32_t>(story->story_chest_state->buy_chest_gold),
                           rt::weakly(this, &Story::getBuyChest), u"", u"", BuyBasicSinglePanel::QD_TYPE);
}

void Story::getBuyChest() {
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::story::TakeBuyChestEvent>(_storyID, true));
}

void Story::showBuyChest(rt::Event&) { PlayTreasureMoveClip(); }

void Story::freshChest(rt::Event&) { addChestBox(); }

void Story::PlayTreasureMoveClip() {
    if (!chestMc->parent())
        if (const auto& ui = common::Common::ui()) ui->addToView3Layer(chestMc);
    chestMc->setAlpha(1);
    chestMc->gotoAndPlay(1);
    _movieListeners.clear();
    _movieListeners.on(*chestMc, rt::MouseEvent::CLICK, this, &Story::MoveClipClickHandle);
}

void Story::MoveClipClickHandle(rt::MouseEvent&) {
    removeFromParent(storyCompletMc);
    _movieListeners.clear();
    chestMc->gotoAndPlay(61);
    if (_ChestSimpleVO && _ChestSimpleVO->buy_vip_limit != 0)
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::story::TakeBuyChestEvent>(_storyID, false));
    else
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::story::TakeStoryChestEvent>(_storyID));
    kill(tweenMaxMoveClip);
    tweenMaxMoveClip = TweenMax::to(chestMc, 2, {{u"onComplete", rt::tween::Callback([this] { onTweenComplete(); })}});
}

void Story::onTweenComplete() {
    tweenMaxMoveClip = TweenMax::to(chestMc, 0.5, {{u"alpha", 0}, {u"onComplete", rt::tween::Callback([this] { onTweenComplete2(); })}});
}

void Story::onTweenComplete2() {
    tweenMaxMoveClip = nullptr;
    TweenMax::killChildTweensOf(chestMc);
    if (chestMc->parent())
        if (const auto& ui = common::Common::ui()) ui->removeToView3Layer(chestMc);
    const auto story = staticStory(_storyID);
    if (story && story->story_chest_state && story->story_chest_state->reward_chest_taked &&
        !story->story_chest_state->buy_chest_taked && story->story_chest && story->story_chest->buy_chest)
        _ChestSimpleVO = story->story_chest->buy_chest;
}

// ---- the line-walk demonstration ----

void Story::initLineMoveHandler() {
    lineMoveDict.clear();
    const double pts[8][2] = {{67.6, -1.15}, {64.6, 22.85}, {61.6, 48.85}, {55.35, 70.4},
                              {44.35, 91.4}, {33.35, 112.3}, {16.35, 132.3}, {-2.5, 148.3}};
    auto& list = lineMoveDict[u"fort1_fort2"];
    for (const auto& p : pts) list.emplace_back(NUMX + p[0], NUMY + p[1]);
}

void Story::shipMoveInStory() {
    _shipListeners.clear();
    isStartMove = false;
    removeFromParent(shipMc);
    shipMc = rt::make<rt::MovieClip>();
    shipMc->setName(u"shipMc");
    addChild(shipMc);
    shipMc->graphics()->beginFill(0xFFCC00, 1);
    shipMc->graphics()->drawRect(0, 0, 20, 20);
    shipMc->graphics()->endFill();
    if (auto item = getFortsById(_selectFortsId); item && _storyMC) {
        shipMc->setX(item->x() + _storyMC->x() + _fortsLayer->x() + _bgLayer->x());
        shipMc->setY(item->y() + _storyMC->y() + _fortsLayer->y() + _bgLayer->y() + item->height());
    }
    startMoveHandler();
}

void Story::startMoveHandler() {
    if (!shipMc || isStartMove) return;
    isStartMove = true;
    _shipListeners.on(*shipMc, rt::Event::ENTER_FRAME, this, &Story::onEnterFrameHandler);
}

void Story::onEnterFrameHandler(rt::Event&) {
    auto it = lineMoveDict.find(u"fort1_fort2");
    if (it == lineMoveDict.end() || !shipMc) return;
    if (i == static_cast<std::int32_t>(it->second.size())) {
        i = 0;
        _shipListeners.clear();
        isStartMove = false;
        return;
    }
    const auto& p = it->second[static_cast<std::size_t>(i)];
    const double ox = (_storyMC ? _storyMC->x() : 0) + _fortsLayer->x() + _bgLayer->x();
    const double oy = (_storyMC ? _storyMC->y() : 0) + _fortsLayer->y() + _bgLayer->y();
    shipMc->setX(p.x + ox);
    shipMc->setY(p.y + oy);
    ++i;
}

}  // namespace game::module::story
