/*
 * Drives the story map scene: a draggable background carrying the fort clips, a top bar with
 * title, attack counter and chest box, and a column of targets. Setting the story id clears the
 * old map, redraws the background when the id differs and asks the server for the story, either at
 * once or when the scene starts up. Attacks, purchases and chest claims leave as dispatched
 * events, while bindings and listeners bring the results back to the view. The selected fort id
 * decides where the map is centred, and the current chest record decides which claim the treasure
 * movie ends in. Delayed calls and tween callbacks hold a plain pointer to the scene, so they have
 * to be killed before it goes.
 */
#include "game/module/story/Story.h"
#include "game/module/story/StoryHelpers.h"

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
#include "game/utils/StringUtil.h"
#include "game/utils/WorldGameActivityManager.h"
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

// Builds the property name of a story's attack record, so id 3 gives "story_3". The availability
// test and the binding in setFightTimes must use the same key.
rt::String storyKey(std::uint32_t id) { return u"story_" + rt::numberToString(id); }

}  // namespace

namespace storyhelpers {

// Gives null when the static table is absent as well as when it holds no such story, so callers
// test one pointer for both cases.
rt::Ref<StorySimpleVO> staticStory(std::uint32_t id) {
    const auto table = common::StaticData::getInstance()->storyStaticData();
    return table ? table->getValueByKey(rt::Value(id)).as<StorySimpleVO>() : nullptr;
}

// Never returns null: an empty class name, or a symbol that is not a movie clip, yields a blank
// clip. Callers can therefore name, place and parent the result without a check, though a blank
// clip has none of the expected children.
rt::Ref<rt::MovieClip> makeClip(const rt::String& className, const rt::String& name) {
    rt::Ref<rt::MovieClip> made;
    if (!className.isEmpty()) made = rt::as<rt::MovieClip>(utils::Initialization::getInstance(className));
    if (!made) made = rt::make<rt::MovieClip>();
    made->setName(name);
    return made;
}

// Accepts null and clips that are not on display, so clean-up code can call it repeatedly.
void removeFromParent(const rt::Ref<rt::DisplayObject>& d) {
    if (d && d->parent()) d->parent()->removeChild(d);
}

// Emptying the handle after the kill keeps a finished or cancelled call from being mistaken for a
// pending one.
void kill(rt::tween::Held<>& t) {
    t.kill();
    t = nullptr;
}

}  // namespace storyhelpers

using namespace storyhelpers;

Story::Story(Token) { setName(u"story"); }

void Story::onCreated(Token) {
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    addChild(_bgLayer);
    _fortsLayer = rt::make<rt::Sprite>();
    _fortsLayer->setName(u"fortsLayer");
    // The forts start beside the background; addBg later moves this layer into _bgLayer, so that
    // the forts travel with the map when it is dragged or centred.
    addChild(_fortsLayer);
    // The top bar.
    const auto bar = entry(u"storyTopBar");
    storyTopBar = makeClip(bar.key(u"view"), u"storyTopBar");
    bar.dress(*storyTopBar);
    addChild(storyTopBar);
    storyTopBar->setScaleX(common::AppConfig::guss());
    storyTopBar->setScaleY(common::AppConfig::guss());
    nameTextField = storyTopBar->getChildByName(u"nameTextField");
    // A layout symbol without the title field still gets one, so addBg has somewhere to write the
    // story name.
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
    // The treasure movie is built here but stays off the display list until PlayTreasureMoveClip
    // adds it to the view-3 layer.
    chestMc = makeClip(u"gameUI.view.ChestBox", u"chestMc");
    chestMc->gotoAndStop(1);
    _story = model::StoryModelLocator::getInstance()->story;
    // The binding is made once, at creation. If the locator has no story object by then,
    // updataFortsList gets no updates through it.
    if (_story)
        _bindings.setter(_story, u"storyFortsList", this, &Story::updataFortsList);
    // Needs the layers, the top bar and the target list to exist already, since it hands them all
    // to the position manager.
    initPositionResize();
    startMapDrag();
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _listeners.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &Story::onStageResize);
    if (const auto& main = mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)) {
        // The first event plays the treasure movie for a bought chest, the second rebuilds the
        // chest box from the current chest state.
        _listeners.on(*main, u"STORY_CHEST_CHACKED", this, &Story::showBuyChest);
        _listeners.on(*main, u"FRESH_CHEST_CHACKED", this, &Story::freshChest);
    }
    // The clear-token button's click, heard for the run.
    _listeners.on(*clearToken, rt::MouseEvent::CLICK, this, &Story::clearTokenclick);
    initLineMoveHandler();
}

// The map's pending calls and tweens stop with it, and the shared manager lets it go.
Story::~Story() {
    // The delayed calls and tween callbacks capture this, so they stop before any member is
    // destroyed. The tweens on the fort clips and target cells are found through members too, and
    // have to be killed while those still exist.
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

// Before the main data has arrived there is no current scene, and the answer is false.
bool Story::inScene() const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main && main->nowScene() == static_cast<std::int32_t>(common::SceneName::STORY);
}

void Story::stopTimers() {
    for (auto* t : {&timeOutID, &_settimeOut, &_storyOverTimer, &tweenMaxMoveClip}) kill(*t);
    // Frame scripts are indexed from 0, so the script on the last frame of a 20-frame line sits at
    // index 19. Passing null removes it, which keeps a line that is still playing from calling
    // back into the scene.
    for (const auto& line : _scriptedLines) line->addFrameScript(line->totalFrames() - 1, nullptr);
    _scriptedLines.clear();
}

// ---- layout, drag and centring ----

void Story::startMapDrag() {
    common::Common::ui()->startMapDrag(_bgLayer);
}

void Story::onStageResize(rt::Event& e) { initPositionResize(&e); }

// Re-lays the scene after a stage resize or a new background: first the parts are positioned, then
// the drag is renewed if the scene is current, and last the map is centred without animation,
// because the earlier steps may have changed its size or place.
void Story::initPositionResize(rt::Event*) {
    auto parts = rt::make<rt::Array>();
    for (const rt::Ref<rt::DisplayObject>& part :
         {rt::Ref<rt::DisplayObject>(_bgLayer), rt::Ref<rt::DisplayObject>(_fortsLayer), rt::Ref<rt::DisplayObject>(storyTopBar),
          rt::Ref<rt::DisplayObject>(targetList), rt::Ref<rt::DisplayObject>(_storyNameMc), rt::Ref<rt::DisplayObject>(chestMc)})
        parts->push(part ? rt::Value(rt::Ref<rt::Object>(part)) : rt::null);
    // The parts are passed by position, so a missing one goes in as null. Without that, an absent
    // big title would shift chestMc from index 5 to index 4.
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

// Returns how far the selected fort's centre lies from the stage centre, or null when that fort
// has no clip. With the layer at 0,0 and unscaled, a 100 by 80 clip at 300,200 has its centre at
// 490,340; on a 1000 by 600 stage the result is -10,40.
rt::Ref<rt::Point> Story::getFortPoint() {
    auto it = _fortsItemDict.find(_selectFortsId);
    if (it == _fortsItemDict.end() || !it->second) return nullptr;
    const auto& mc = it->second;
    rt::Point centre(mc->x() + 140 + mc->width() / 2, mc->y() + 100 + mc->height() / 2);
    centre = _bgLayer->localToGlobal(centre);
    double w = common::CommonNew::gameStageWidth(), h = common::CommonNew::gameStageHeight();
    if (const auto stage = common::Common::ui()->stage()) {
        w = stage->stageWidth();
        h = stage->stageHeight();
    }
    return rt::make<rt::Point>(centre.x - w / 2, centre.y - h / 2);
}

// Shifts the map by the offset from getFortPoint so that the selected fort comes to the middle,
// with a one-second glide if flag is set. Does nothing while no fort is selected or its clip does
// not exist yet.
void Story::moveToCenter(bool flag) {
    auto guide = guide::GuideStoryManager::getInstance();
    // During the story guide the guide's target overrides the selection, and the new id stays
    // selected afterwards.
    if (guide->isGotoGuideStoryManager() && guide->storyTargetVO) _selectFortsId = guide->storyTargetVO->fort_id;
    if (_selectFortsId == 0) return;
    const auto d = getFortPoint();
    if (!d) return;
    using common::CommonNew;
    const double scale = common::AppConfig::APP_GOLBA_SCALE();
    double x = _bgLayer->x() - d->x, y = _bgLayer->y() - d->y;
    // Keeps the map's edges from coming inside the stage. For a stage 1000 wide and a scaled map
    // 2000 wide, x stays within -1000 to 0: 150 becomes 0 and -1300 becomes -1000. If the map is
    // narrower than the stage, the outer min wins and x is 0.
    x = std::min(std::max(x, CommonNew::gameStageWidth() - CommonNew::GAME_STAGE_MAX_WIDTH * scale), 0.0);
    y = std::min(std::max(y, CommonNew::gameStageHeight() - CommonNew::GAME_STAGE_MAX_HEIGHT * scale), 0.0);
    TweenMax::to(_bgLayer, flag ? 1 : 0, {{u"x", x}, {u"y", y}});
}

// ---- background and title ----

void Story::addBg() {
    // A story missing from the static data is drawn with an empty title and a rate of 0 instead of
    // failing.
    const auto vo = staticStory(_storyID);
    if (auto field = rt::as<rt::TextField>(nameTextField))
        field->setHtmlText(utils::StringUtil::substitute(common::lang(u"110607"), rt::Value(vo ? vo->title : rt::String()),
                                                         rt::Value(vo ? vo->consume_rate : 0)));
    fightTimes->setVisible(false);
    // setFightTimes leaves this button alone for a story with its own record, so it is hidden here
    // first; otherwise the previous story's button would stay up until the next counter update.
    clearToken->setVisible(false);
    setFightTimes();
    // From the second story on this also takes out _fortsLayer, which is why it is added again
    // below, after the picture, so that the forts lie above it.
    _bgLayer->removeChildren();
    if (const auto& res = common::CommonNew::res())
        if (auto picture = res->getImage(common::Common::getStoryBgKey(_storyID))) {
            picture->setName(u"storyBg");
            _bgLayer->addChild(picture);
        }
    // A title still waiting from the previous story must not appear over the new one.
    kill(_settimeOut);
    const rt::String title = vo ? vo->title : rt::String();
    // The title is captured by value, so the callback does not depend on the static record half a
    // second later. It empties its own handle first, as the call has then already run.
    _settimeOut = TweenMax::delayedCall(0.5, rt::tween::Callback([this, title] {
                                            _settimeOut = nullptr;
                                            showName(title);
                                        }));
    _bgLayer->addChild(_fortsLayer);
    initPositionResize();
}

// Shows the big story title over the map, replacing the one before. If the symbol or its nested
// text field is missing, or something throws, the scene simply goes on without a title.
void Story::showName(const rt::String& name) {
    try {
        removeFromParent(_storyNameMc);
        auto clip = rt::as<rt::MovieClip>(utils::Initialization::getInstance(u"font.StoryBigName"));
        if (!clip) return;
        clip->setName(u"storyNameMc");
        clip->stop();
        // The title lies over the map, so it must let clicks through to the forts below.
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
    // Runs even when the id is unchanged: setting the same story again empties the forts and
    // requests fresh data, but keeps the background.
    clear();
    if (value != _storyID) {
        _storyID = value;
        addBg();
    }
    _isNeedStartupRequest = true;
    // On display the request goes out now and the flag is lowered; off display the flag stays up
    // and startup sends the request. This way one opening does not ask twice.
    if (parent()) {
        _isNeedStartupRequest = false;
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::story::GetStoryEvent>(_storyID, false));
    }
    addChestBox();
}

void Story::dropFortListeners() { _fortListeners.clear(); }

void Story::clear() {
    dropFortListeners();
    // Tweens are stopped before the dictionary is emptied, because it is how the clips are found
    // here.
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
    // reset hid the counter, and addBg does not run again for an unchanged story, so the counter
    // is set up again on every start.
    setFightTimes();
}

// Takes the overlays off and cancels the pending calls when the scene is left, but keeps the story
// id, the background and the fort clips.
void Story::reset() {
    Module::reset();
    _isRaiderBattle = false;
    targetList->setX(common::UIPositionManager::storyTargetListX());
    removeFromParent(_storyNameMc);
    removeFromParent(storyCompletMc);
    _movieListeners.clear();
    if (chestMc && chestMc->parent())
        common::Common::ui()->removeToView3Layer(chestMc);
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

// Reads the fort record stored on the clip as a dynamic property. Callers must expect null, as a
// clip may carry no record under that key.
rt::Ref<FortsVO> Story::fortData(const rt::DisplayObject& mc, const char16_t* key) {
    return rt::getProperty(mc, key).as<FortsVO>();
}

// ---- attack from the map ----

void Story::doubleFireClick(rt::MouseEvent& e) {
    auto mc = (e.currentTarget() ? rt::as<rt::MovieClip>(e.currentTarget()->self<rt::Object>()) : nullptr);
    const auto fv = mc ? fortData(*mc, u"data") : nullptr;
    if (!fv || !fv->targets) return;
    // Searches from the end, so the last attackable target wins: with five targets of which the
    // first three are allowed, index 2 is attacked. If none is allowed, only the button's colour
    // is refreshed.
    for (std::int32_t k = fv->targets->length() - 1; k >= 0; --k) {
        auto t = rt::Value(fv->targets->getValueByIndex(k)).as<TargetVO>();
        if (t && t->is_allow_fight) {
            // The target is kept in a member because requestFun takes only the autoCD flag and
            // reads the target from there.
            doubleFireTargetVo = t;
            onAttackClick();
            return;
        }
    }
    setBtnColor(mc);
}

void Story::onAttackClick() {
    if (!doubleFireTargetVo) return;
    // Both outcomes that the check reports through a callback lead to requestFun; they can differ
    // only in the autoCD value passed along.
    checkStoryAttack(_storyID, doubleFireTargetVo->fort_id, rt::weakly(this, &Story::requestFun),
                     rt::weakly(this, &Story::requestFun));
}

void Story::requestFun(bool autoCD) {
    if (!doubleFireTargetVo) return;
    // The story id comes from the target and not from _storyID, so the three ids sent always
    // belong together.
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MN_STORY, rt::make<events::story::StoryAttackEvent>(doubleFireTargetVo->story_id, doubleFireTargetVo->fort_id,
                                                                       doubleFireTargetVo->target_id, autoCD, false));
}

// ---- the attack counter and the game fort ----

void Story::setFightTimes() {
    // An empty name means that the story has no attack record of its own; the counter and the
    // clear button are then hidden, and storyCDUpdate is kept from showing the button.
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
    // Without dropping the old binding, updates for the previous story would go on writing into
    // the counter.
    _storyCDBind = nullptr;
    // Only the stories with their own token record have one to follow.
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    if (cd && cd->announces(storyKey(_storyID)))
        _storyCDBind = _bindings.setter(cd, storyKey(_storyID), this, &Story::storyCDUpdate);
}

// Receives each change of the story's attack record, writes the counter and passes the value on as
// "STORYCD_CHANGE". A value that is not such a record ends here, with no event.
void Story::storyCDUpdate(const rt::Value& value) {
    auto record = value.as<CoolDownSimpleVO>();
    if (!record) return;
    stoyClooDownSimpVO = record;
    fightTimes->setText(utils::StringUtil::substitute(common::lang(u"110612"), rt::Value(record->tokens), rt::Value(record->token_total)));
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto carts = main ? main->cartsVO() : nullptr;
    // The clear button is offered only when the attacks are used up and can be refilled. With 0 of
    // 10 tokens and a cart total of 3 it shows; with 1 of 10, a token total of 0 or no carts it
    // stays hidden.
    bool shown = record->tokens == 0 && record->token_total != 0 && carts && carts->total != 0;
    if (!_isBuyCDStory) shown = false;
    clearToken->setVisible(shown);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(u"STORYCD_CHANGE", value, false, false));
}

void Story::clearTokenclick(rt::MouseEvent&) {
    // The name and title come from setFightTimes and the record from the latest storyCDUpdate, so
    // a purchase relies on both having run for the current story.
    gameUI::BuyTokenPanel::showPanel(rt::make<events::role::PurchaseTokenEvent>(_storyCDTitle, _storyCDName, stoyClooDownSimpVO, 1));
}

// Writes the world game's progress, such as "3 / 10", on the game fort's clip. The text is set
// only while the story activity runs and its target id matches a fort of this story.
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
            // Once the activity is over the count has no more use on the map, so the update ends
            // its own binding.
            gameFortCDBind->unbind();
        }
    });
}

// ---- the chest box and the treasure movie ----

void Story::addChestBox() {
    // The listeners go before the old box is released, as they are attached to it.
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
    // Uses existing so that leaving the box does not create a tip panel just to close it.
    if (auto tip = gameUI::RewardTipPanel::existing()) tip->removeEvent();
}

void Story::chestClickHandle(rt::MouseEvent&) {
    if (!_ChestSimpleVO) return;
    // A non-zero VIP limit marks the chest that has to be paid for, so a purchase dialog comes
    // first. Any other chest goes straight to the movie, and its claim is sent when the movie is
    // clicked.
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
    // Sent with true when the purchase dialog is confirmed; MoveClipClickHandle sends the same
    // event with false after the movie. The two calls must keep their different flags.
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::story::TakeBuyChestEvent>(_storyID, true));
}

void Story::showBuyChest(rt::Event&) { PlayTreasureMoveClip(); }

void Story::freshChest(rt::Event&) { addChestBox(); }

void Story::PlayTreasureMoveClip() {
    if (!chestMc->parent())
        common::Common::ui()->addToView3Layer(chestMc);
    // The previous run faded the clip to alpha 0, so it has to be made visible again.
    chestMc->setAlpha(1);
    chestMc->gotoAndPlay(1);
    // Playing the movie again while it waits for a click must not leave two click handlers, which
    // would send the claim twice.
    _movieListeners.clear();
    _movieListeners.on(*chestMc, rt::MouseEvent::CLICK, this, &Story::MoveClipClickHandle);
}

void Story::MoveClipClickHandle(rt::MouseEvent&) {
    removeFromParent(storyCompletMc);
    // Dropped before the claim is sent, so further clicks on the same run do nothing.
    _movieListeners.clear();
    chestMc->gotoAndPlay(61);
    if (_ChestSimpleVO && _ChestSimpleVO->buy_vip_limit != 0)
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::story::TakeBuyChestEvent>(_storyID, false));
    else
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<events::story::TakeStoryChestEvent>(_storyID));
    kill(tweenMaxMoveClip);
    // This tween changes no property and serves as a two-second wait while the clip plays on from
    // frame 61. onTweenComplete then fades the clip for half a second, so it leaves the display
    // about 2.5 seconds after the click.
    tweenMaxMoveClip = TweenMax::to(chestMc, 2, {{u"onComplete", rt::tween::Callback([this] { onTweenComplete(); })}});
}

void Story::onTweenComplete() {
    tweenMaxMoveClip = TweenMax::to(chestMc, 0.5, {{u"alpha", 0}, {u"onComplete", rt::tween::Callback([this] { onTweenComplete2(); })}});
}

void Story::onTweenComplete2() {
    tweenMaxMoveClip = nullptr;
    TweenMax::killChildTweensOf(chestMc);
    // reset can take the clip off the display while this tween is still running, so the parent is
    // checked again.
    if (chestMc->parent())
        common::Common::ui()->removeToView3Layer(chestMc);
    const auto story = staticStory(_storyID);
    // Once the reward chest is taken, the buy chest becomes the current record, so later tips and
    // clicks concern that one.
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
    // startMoveHandler refuses to start while this is set, so it is lowered here, after the old
    // frame listener is gone.
    isStartMove = false;
    removeFromParent(shipMc);
    shipMc = rt::make<rt::MovieClip>();
    shipMc->setName(u"shipMc");
    addChild(shipMc);
    shipMc->graphics()->beginFill(0xFFCC00, 1);
    shipMc->graphics()->drawRect(0, 0, 20, 20);
    shipMc->graphics()->endFill();
    if (auto item = getFortsById(_selectFortsId); item && _storyMC) {
        // The marker is a child of the scene and not of the map, so the offsets of the nested map
        // layers are added by hand. The fort's height puts it at the lower edge of the clip.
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
    // One point is used per frame, so the eight points take eight frames; the ninth call rewinds
    // the index, drops the listener and leaves the marker at the last point.
    if (i == static_cast<std::int32_t>(it->second.size())) {
        i = 0;
        _shipListeners.clear();
        isStartMove = false;
        return;
    }
    const auto& p = it->second[static_cast<std::size_t>(i)];
    // Worked out again on each frame, so the marker stays on the path even if the map is dragged
    // during the walk.
    const double ox = (_storyMC ? _storyMC->x() : 0) + _fortsLayer->x() + _bgLayer->x();
    const double oy = (_storyMC ? _storyMC->y() : 0) + _fortsLayer->y() + _bgLayer->y();
    shipMc->setX(p.x + ox);
    shipMc->setY(p.y + oy);
    ++i;
}

}  // namespace game::module::story
