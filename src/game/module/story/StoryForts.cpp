// The story map's forts: building and revealing them, their selection and the guide's points on them.
#include "game/module/story/Story.h"
#include "game/module/story/StoryHelpers.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "com/norrik/utils/SuperCopy.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/story/StoryManager.h"
#include "game/module/story/TargetItem.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryChestSimpleVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::story {

using namespace storyhelpers;

namespace {

using rt::tween::TweenMax;
using vo::story::FortsVO;
using vo::story::TargetVO;

// Null while the story has no data; the loops over the list treat that like an empty list.
rt::Ref<rt::Array> fortsList(const rt::Ref<vo::story::StoryVO>& story) { return story ? story->storyFortsList() : nullptr; }

}  // namespace

// ---- building and revealing the map ----

void Story::doWithFortsList() {
    const auto story = staticStory(_storyID);
    // A rebuild replaces the earlier map: its clip, its fort clips (with their reveal tweens) and
    // its game-fort binding go.
    removeFromParent(_storyMC);
    dropFortListeners();
    // A fade still running would call complete() at its end and raise the reveal count of the next
    // pass, so it is killed while the dictionary still names the clip.
    for (const auto& [id, mc] : _fortsItemDict) TweenMax::killTweensOf(mc);
    _fortsItemDict.clear();
    _lineDict.clear();
    _storyItemArr.clear();
    if (gameFortCDBind) {
        gameFortCDBind->clear();
        gameFortCDBind = nullptr;
    }
    _storyMC = nullptr;
    // The teardown above runs even for an unknown story: the old map is gone and _storyMC stays
    // null.
    if (!story) return;
    _storyMC = rt::as<rt::MovieClip>(utils::Initialization::getInstance(story->view));
    if (!_storyMC) {
        utils::Log::print(this, u"no map clip", story->view);
        return;
    }
    _storyMC->setName(u"storyMC");
    // Index 0 puts the map below whatever _fortsLayer already holds.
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
                // A fort whose name matches no clip is reported by the handler below and left out,
                // so one bad name does not stop the other forts from being built.
                if (!mc) throw std::runtime_error("no clip of the fort");
                auto gameFort = mc->getChildByName(u"game_fort");
                if (auto g = rt::as<rt::InteractiveObject>(gameFort)) g->setMouseEnabled(false);
                if (running && game && game->target_id == fv->fort_id) {
                    _gameFortName = fv->name;
                    const auto fortRecord = cd ? cd->game_fort() : nullptr;
                    // With tokens 3 and token_total 5 the label reads "3 / 5"; the binding made
                    // below passes later changes of the record to gameFortUpdate.
                    if (auto text = rt::as<rt::TextField>(gameFort); text && fortRecord)
                        text->setText(rt::numberToString(fortRecord->tokens) + u" / " + rt::numberToString(fortRecord->token_total));
                    if (gameFortCDBind) gameFortCDBind->clear();  // none before the first game fort
                    if (cd) gameFortCDBind = _bindings.setter(cd, u"game_fort", this, &Story::gameFortUpdate);
                }
                mc->setVisible(false);
                mc->gotoAndStop(1);
                // "data" holds the static fort. The server's row joins it later as "statsForts",
                // and fortData reads either one back by its key.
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
                // Showing the alert may throw as well; that failure goes to the log, so the walk
                // over the forts still reaches the next one.
                try {
                    components::Alert::show(text, std::nullopt, nullptr, true, 0, u"alert3", u"");
                } catch (const std::exception& shown) {
                    utils::Log::print(this, text, shown);
                }
            }
            // Reached after a caught exception too, so a clip whose set-up broke off is in this
            // list, though it may be absent from _fortsItemDict.
            if (mc) _storyItemArr.push_back(mc);
        });
    moveToCenter(false);
    for (std::int32_t k = 0; k < _storyMC->numChildren(); ++k) {
        auto line = rt::as<rt::MovieClip>(_storyMC->getChildAt(k));
        // A movie clip child with an underscore in its name is taken for a line. A fort's clip
        // name should therefore hold none, or the fort would be listed among the lines.
        if (!line || line->name().indexOf(u"_") < 0) continue;
        _lineDict.emplace_back(line->name(), line);
        line->setVisible(false);
        line->gotoAndStop(1);
        StoryManager::getInstance()->setStoryLinePointList(_storyID, line, _fortsLayer);
    }
}

// Returns the first line, in the map's child order, whose name contains the given text. Callers
// put an underscore before the fort's name: for fort "b" the text "_b" finds the line "a_b" that
// leads to it, but not "b_c" that starts from it.
rt::Ref<rt::MovieClip> Story::getLineMc(const rt::String& name) {
    for (const auto& [key, mc] : _lineDict)
        if (key.indexOf(name) >= 0) return mc;
    return nullptr;
}

void Story::updataFortsList(const rt::Value& value) {
    clearToken->setVisible(false);
    if (stoyClooDownSimpVO) storyCDUpdate(rt::Value(stoyClooDownSimpVO));
    // Lines of the previous pass lose their last-frame script before the rebuild, so a line cut
    // short cannot start a reveal in the new pass. Frame scripts count from 0 and totalFrames from
    // 1: the last frame of a 30-frame line has index 29.
    for (const auto& line : _scriptedLines) line->addFrameScript(line->totalFrames() - 1, nullptr);
    _scriptedLines.clear();
    doWithFortsList();
    auto list = value.as<rt::Array>();
    _showComplete = 0;
    // The rows of one fort show on its one clip: the clip shows the last of them, and only that
    // one is revealed and counted.
    std::unordered_map<std::uint32_t, std::size_t> shownRow;
    std::uint32_t length = 0;
    for (std::size_t n = 0; list && n < list->length(); ++n) {
        const auto fv = list->get(n).as<FortsVO>();
        // insert_or_assign reports false when the fort was already listed; the later row then
        // takes its place without being counted. Rows for forts 7, 7 and 8 on this map give a
        // length of 2, with row 1 shown for fort 7 and row 2 for fort 8.
        if (fv && _fortsItemDict.contains(fv->fort_id) && !shownRow.insert_or_assign(fv->fort_id, n).second) continue;
        ++length;
    }
    // Must be final before the reveal loop, because complete() runs inside that loop for forts
    // seen before and compares its count with this length.
    _length = length;
    bool storyOver = false;
    // The player's forts with targets by id, in list order, read once.
    std::unordered_map<std::uint32_t, std::vector<rt::Ref<FortsVO>>> ownForts;
    if (const auto current = fortsList(_story))
        for (const rt::Value& v : current->items())
            if (auto item = v.as<FortsVO>(); item && item->targets) ownForts[item->fort_id].push_back(item);
    std::unordered_set<const FortsVO*> counted;
    for (std::size_t n = 0; list && n < list->length(); ++n) {
        auto fv = list->get(n).as<FortsVO>();
        if (!fv) continue;
        auto it = _fortsItemDict.find(fv->fort_id);
        if (it == _fortsItemDict.end()) continue;
        const auto mc = it->second;
        const auto data = fortData(*mc, u"data");
        // The static targets carry the player's win counts (taken once per fort: the rows of
        // one fort give the same counts).
        if (data && data->targets && counted.insert(data.get()).second)
            if (const auto own = ownForts.find(data->fort_id); own != ownForts.end())
                for (const auto& item : own->second)
                    data->targets->eachValue([&](const rt::Value& tv) {
                        auto t = tv.as<TargetVO>();
                        if (!t) return;
                        // The count is written into the static target because the check-point test
                        // below reads it there, not from the server's row.
                        if (auto won = item->targets->getValueByKey(rt::Value(t->target_id)).as<TargetVO>()) t->win_times = won->win_times;
                    });
        // Any row's won check point ends the story; the chest is the shown row's.
        bool hasChest = false;
        if (fv->targets)
            fv->targets->eachValue([&](const rt::Value& tv) {
                auto tg = tv.as<TargetVO>();
                if (!tg || !data || !data->targets) return;
                auto st = data->targets->getValueByKey(rt::Value(tg->target_id)).as<TargetVO>();
                if (!hasChest && st && st->chest()) hasChest = true;
                // Only a win count of exactly 1 ends the story, and only while this user's
                // "storyOver" entry for the story is unset; for story 5 the entry's key is "_5".
                if (!storyOver && st && st->is_check_point && st->win_times == 1 &&
                    !rt::toBoolean(utils::SharedObjectManager::read(common::Common::sharedObjectKey(), common::Common::uid(),
                                                                    u"storyOver", u"_" + rt::numberToString(_storyID))))
                    storyOver = true;
            });
        // An earlier row of the same fort has done its part once its targets are checked.
        // Revealing it as well would call complete() twice for one clip.
        if (shownRow[fv->fort_id] != n) continue;
        mc->setVisible(true);
        auto lineMc = getLineMc(u"_" + mc->name());
        if (lineMc) {
            lineMc->setVisible(true);
            // The last frame shows the line fully drawn. For a new fort firstFortsView sends it
            // back to frame 1 and plays it.
            lineMc->gotoAndStop(lineMc->totalFrames());
        }
        // selectFort needs this row to fill the target column and to remember the fort; it stops
        // early for a clip without one.
        rt::setProperty(*mc, u"statsForts", rt::Value(fv));
        auto chest = mc->getChildByName(u"chest");
        if (auto c = rt::as<rt::InteractiveObject>(chest)) c->setMouseEnabled(false);
        if (auto c = rt::as<rt::Sprite>(chest)) c->setButtonMode(false);
        if (fv->victory) {
            // A fort clip may lack the "killed" label; the jump then throws and the clip falls
            // back to its first frame.
            try {
                mc->gotoAndStop(u"killed");
            } catch (const std::exception&) {
                mc->gotoAndStop(1);
            }
        } else {
            mc->gotoAndStop(1);
        }
        // With its children closed to the mouse, the fort clip itself is the target of clicks and
        // double clicks.
        mc->setMouseChildren(false);
        mc->setButtonMode(true);
        mc->setDoubleClickEnabled(true);
        _fortListeners.on(*mc, rt::MouseEvent::DOUBLE_CLICK, this, &Story::doubleFireClick);
        if (chest) chest->setVisible(hasChest);  // a fort clip may have no chest
        // A fort seen before counts as revealed at once, within this loop. A new one counts only
        // when its fade ends, so the selection waits for the slowest new fort.
        if (isFirstForts(fv->fort_id))
            firstFortsView(mc, lineMc);
        else
            complete();
    }
    // In a raider battle the selection does not wait for the reveal count.
    if (_isRaiderBattle) nextDo(fortsList(_story));
    if (storyOver && !storyCompletMc) {
        storyCompletMc = makeClip(u"gameUI.view.StoryOver", u"storyCompletMc");
        addChild(storyCompletMc);
        // Stored as soon as the movie is added, not when it ends, so the next list finds the entry
        // and does not start the movie again.
        utils::SharedObjectManager::write(common::Common::sharedObjectKey(), common::Common::uid(), u"storyOver",
                                          u"_" + rt::numberToString(_storyID), rt::Value(true));
        storyCompletMc->gotoAndPlay(1);
        // On a 1000 by 600 stage the movie is placed at 352, 260.
        storyCompletMc->setX(common::CommonNew::gameStageWidth() / 2 - 148);
        storyCompletMc->setY(common::CommonNew::gameStageHeight() / 2 - 40);
        kill(_storyOverTimer);
        _storyOverTimer = TweenMax::delayedCall(1.0, rt::tween::Callback([this] {
                                                    _storyOverTimer = nullptr;
                                                    completStoryComplete();
                                                }));
    }
}

// Reveals a new fort in stages: the fort is hidden, its line plays from the first frame, and the
// script on the line's last frame starts the born effect and the fade. The end of the fade calls
// complete(), which is what counts the fort as revealed.
void Story::firstFortsView(const rt::Ref<rt::MovieClip>& mc, const rt::Ref<rt::MovieClip>& lineMc) {
    if (!mc) return;
    // autoAlpha also switches visible off at zero, so the fort takes no clicks until its fade
    // begins.
    TweenMax::to(mc, 0, {{u"autoAlpha", 0}});
    auto effectMc = makeClip(u"ui.view.CopyBornEffects", u"effectMc");
    // The effect centred on the fort, whatever its clip's origin: the fort's box stays round
    // its picture while the effect plays.
    const rt::Rectangle fortBox = mc->getBounds(mc.get());
    const rt::Rectangle effectBox = effectMc->getBounds(effectMc.get());
    mc->addChild(effectMc);
    // Both boxes are in their clip's own coordinates, so the shift is the difference of the two
    // centres. A fort box from -20 with width 100 has its centre at 30, an effect box from 0 with
    // width 40 at 20, and the effect moves to x 10.
    effectMc->setX(fortBox.x + fortBox.width / 2 - (effectBox.x + effectBox.width / 2));
    effectMc->setY(fortBox.y + fortBox.height / 2 - (effectBox.y + effectBox.height / 2));
    effectMc->setVisible(false);
    effectMc->gotoAndStop(1);
    // The reveal is stored on the line as a frame script. A strong handle to the line in it would
    // let the line keep itself alive, and the weak ones also let a rebuilt map drop its old clips.
    rt::Weak<rt::MovieClip> weakMc(mc), weakLine(lineMc), weakEffect(effectMc);
    auto showFirstForts = [this, weakMc, weakLine, weakEffect] {
        auto fort = weakMc.lock();
        auto line = weakLine.lock();
        auto effect = weakEffect.lock();
        // The line halts on its last frame and gives up its script; otherwise it would loop and
        // start the reveal again on the next round.
        if (line) {
            line->stop();
            line->addFrameScript(line->totalFrames() - 1, nullptr);
            std::erase(_scriptedLines, line);
        }
        // Cleared before the check for missing clips, so the guide is not held back when the fort
        // has gone in the meantime.
        _isShowLineMovie = false;
        common::Common::IS_SHOW_LINE_MOVIE_IN_STORY() = false;
        if (!fort || !effect) return;
        effect->setVisible(true);
        // Tweening the frame number plays the whole effect in 0.8 s whatever its length, then the
        // effect is taken off the fort.
        TweenMax::to(effect, 0.8, {{u"frame", effect->totalFrames()}, {u"onComplete", rt::tween::Callback([weakEffect] {
                                                                           if (auto e = weakEffect.lock()) {
                                                                               e->stop();
                                                                               removeFromParent(e);
                                                                           }
                                                                       })}});
        // Starting 0.2 s late and lasting 0.6 s, the fade ends together with the effect at 0.8 s.
        TweenMax::to(fort, 0.6, {{u"autoAlpha", 1}, {u"delay", 0.2}, {u"onComplete", rt::tween::Callback([this] { complete(); })}});
    };
    // A fort that no line leads to has nothing to wait for and is revealed straight away.
    if (!lineMc) {
        showFirstForts();
        return;
    }
    // The guide is hidden while the line draws, and the flag set next keeps storyGuideCheckData
    // from asking for it until the line is done.
    common::Common::ui()->hideGuide();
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
    // Equality, not "at least", makes the selection run once per pass, at the moment the last
    // counted fort is revealed.
    if (_showComplete == _length) nextDo(fortsList(_story));
    // Each reveal restarts the timer, so a run of quick reveals leads to one guide check, half a
    // second after the last of them.
    kill(timeOutID);
    timeOutID = TweenMax::delayedCall(0.5, rt::tween::Callback([this] {
                                          timeOutID = nullptr;
                                          storyGuideCheckData();
                                      }));
}

// Selects a fort by sending its clip a click event, so an automatic selection takes the same path
// through onFortsClick and selectFort as the player's click. Without a clip for the chosen fort it
// returns before the forts are marked as seen.
void Story::nextDo(const rt::Ref<rt::Array>& value) {
    _selectFortsId = getSelectFortsId(value);
    auto mc = getFortsById(_selectFortsId);
    if (!mc) return;
    if (mc->visible()) {
        StoryManager::getInstance()->clear();
        // A false flag skips the selection for one pass only: it is set back to true here, and the
        // next pass selects again.
        if (common::Common::IS_FIGHT_STORY_UPDATE())
            mc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true, false));
        else
            common::Common::IS_FIGHT_STORY_UPDATE() = true;
    } else if (value && value->length() > 0) {
        // When the chosen fort is still hidden, the fort of the last listed row is selected
        // instead.
        if (auto last = value->get(value->length() - 1).as<FortsVO>())
            if (auto lastMc = getFortsById(last->fort_id))
                lastMc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true, false));
    }
    const auto& dict = _story ? _story->storyListStatesDict : nullptr;
    const auto vo = staticStory(_storyID);
    // Marking comes after the reveal, since isFirstForts would otherwise find every listed fort
    // already seen and no new one would be animated. It is done only when the story has an entry
    // in the states dictionary.
    if (dict && vo && dict->has(rt::Value(vo->story_id))) setReadForts(value);
}

void Story::setReadForts(const rt::Ref<rt::Array>& value) {
    for (std::size_t n = 0; value && n < value->length(); ++n)
        if (auto fv = value->get(n).as<FortsVO>())
            utils::SharedObjectManager::write(common::Common::sharedObjectKey(), common::Common::uid(), u"storyForts",
                                              rt::numberToString(fv->fort_id), rt::Value(true));
}

// Counterpart of setReadForts: a fort is new until its id has been stored under "storyForts" for
// this user, and a missing entry reads as false.
bool Story::isFirstForts(std::uint32_t fortsId) {
    return !rt::toBoolean(utils::SharedObjectManager::read(common::Common::sharedObjectKey(), common::Common::uid(),
                                                           u"storyForts", rt::numberToString(fortsId), 2000));
}

// Returns the fort remembered for this story, where 0 means none. It then takes the first listed
// fort without a predecessor: with fort 12 (predecessor 11) before fort 11 (predecessor 0), the
// result is 11. A search that finds nothing stores 0, so the next call searches again.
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

// Runs a second after the story-over movie starts. The treasure movie follows only if the story
// has a reward chest that has not been taken.
void Story::completStoryComplete() {
    const auto story = staticStory(_storyID);
    if (story && story->story_chest_state && !story->story_chest_state->reward_chest_taked && story->story_chest &&
        story->story_chest->reward_chest)
        PlayTreasureMoveClip();
}

// ---- selection and the guide's points ----

void Story::onFortsClick(rt::MouseEvent& e) {
    // currentTarget is the clip the listener was added to, so this yields the fort whichever
    // object the event started from.
    selectFort((e.currentTarget() ? rt::as<rt::MovieClip>(e.currentTarget()->self<rt::Object>()) : nullptr));
}

void Story::selectFort(const rt::Ref<rt::MovieClip>& mc) {
    if (!mc) return;
    _targetFortName = mc->name();
    _targetForts = fortData(*mc, u"data");
    auto manager = StoryManager::getInstance();
    // A voyage needs a starting fort in the same story. On the first selection, or after a change
    // of story, there is none, so testMove is not called.
    if (_currentForts && _targetForts && _currentForts->story_id == _targetForts->story_id) {
        manager->testMove(_storyID, _currentFortName, _targetFortName, _fortsLayer);
    } else {
        _currentFortName = mc->name();
        manager->reviewNavigateShip2();
    }
    // The target becomes the current fort only now, because testMove above needed the old name as
    // its start.
    _currentFortName = mc->name();
    _currentForts = _targetForts;
    targetList->setVisible(true);
    const auto stats = fortData(*mc, u"statsForts");
    const auto data = _targetForts;
    // By this point the current fort has already changed; without the server's row only the
    // remembered fort and the column's data stay as they were.
    if (!stats || !data) return;
    auto& dict = model::StoryModelLocator::getInstance()->lastSelectFrotsInStory;
    if (!dict) dict = rt::make<rt::Dictionary>();
    // getSelectFortsId reads this entry, so the next pass for the story selects the same fort
    // again.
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
            // The list's entry is built on the static target, with the server's four changing
            // values laid over it. This writes to the static data itself, so the values remain
            // there after the selection.
            s->win_times = t->win_times;
            s->battle_times = t->battle_times;
            s->victory = t->victory;
            s->is_allow_fight = t->is_allow_fight;
            values->add(com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(s)));
        });
    // The previous slide is stopped before the cells get new data, or its last tween could report
    // the end of a slide that has been replaced.
    killCellTweens();
    targetList->setData(values);
    common::Common::ui()->hideGuide();
    // The cells are collected first because the last one has to be known: it alone carries the
    // callback and the tail mark.
    std::vector<rt::Ref<TargetItem>> cells;
    for (std::int32_t k = 0; k < targetList->numChildren(); ++k)
        if (auto cell = rt::as<TargetItem>(targetList->getChildAt(k))) cells.push_back(cell);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const auto& cell = cells[k];
        TweenMax::killTweensOf(cell);
        cell->setX(2 * cell->width());
        const bool last = k + 1 == cells.size();
        // The cells start 0.2 s apart. With five of them the last starts at 0.8 s and lands at 1.3
        // s, which is when onComplete asks for the guide check.
        rt::tween::TweenVars vars{{u"x", 0}, {u"delay", 0.2 * static_cast<double>(k)}};
        if (last) vars.set(u"onComplete", rt::tween::Callback([this] { onComplete(); }));
        TweenMax::to(cell, 0.5, vars);
        if (last) {
            cell->_is_tail = true;
            cell->setQuickAttackBtn();
        }
    }
    // The enabled flag doubles as the selection mark. Every fort is set back to enabled first,
    // then the chosen one is disabled, so a single fort pulses.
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
    // The pulse repeats without end and stops only when killed, so the old tweens go before either
    // look is applied.
    TweenMax::killTweensOf(e);
    if (e->enabled())
        utils::glow::hover(e, 0);
    else
        TweenMax::to(e, 1, {{u"glowFilter", rt::Value(utils::glow::pulseVars())}, {u"yoyo", true}, {u"repeat", -1}});
}

void Story::onMouseOver(rt::MouseEvent& e) {
    if (auto mc = (e.currentTarget() ? rt::as<rt::MovieClip>(e.currentTarget()->self<rt::Object>()) : nullptr)) {
        TweenMax::killTweensOf(mc);
        utils::glow::hover(mc, 1, 0x00FFFF);
    }
}

void Story::onMouseOut(rt::MouseEvent& e) {
    if (auto mc = (e.currentTarget() ? rt::as<rt::MovieClip>(e.currentTarget()->self<rt::Object>()) : nullptr)) {
        TweenMax::killTweensOf(mc);
        utils::glow::hover(mc, 0, 0x00FFFF);
        // The hover killed the selected fort's pulse; setBtnColor starts it again, and leaves the
        // other forts without a glow.
        setBtnColor(mc);
    }
}

void Story::onComplete() { storyGuideCheckData(); }

// Reached both from the timer in complete() and from the end of the cells' slide. A call made
// while the column is away from its rest position or a line is drawing does nothing.
void Story::storyGuideCheckData() {
    if (targetList->x() == common::UIPositionManager::storyTargetListX() && !_isShowLineMovie)
        guide::GuideManager::getInstance()->checkData();
}

rt::Ref<rt::Point> Story::getPoint(const TargetItem& item) {
    if (targetList->x() != common::UIPositionManager::storyTargetListX()) return nullptr;
    // The point lies 65 from the column's left edge and a third of the way down the cell: a cell
    // at y 100 with height 60 gives 65, 120 before the conversion to global coordinates.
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
        // A cell with a quick button has the guide pointed at that button here, so null does not
        // always mean that the target was not found.
        if (auto qb = cell->getQuickButton()) {
            guide::GuideManager::getInstance()->guideOperate(qb, u"040281", 4, 1);
            return nullptr;
        }
        return getPoint(*cell);
    }
    if (!any) return nullptr;
    const auto top = static_cast<std::uint32_t>(highest);
    // An id not in the column falls back to the highest one shown: with 101, 102 and 103 listed, a
    // request for 110 is answered for 103. That second call finds its cell in the loop, so the
    // recursion goes one level deep.
    return top == targetID ? nullptr : getTargetPointById(top);
}

rt::Ref<rt::Point> Story::fortPoint(const rt::MovieClip& mc) const {
    const double scale = common::AppConfig::APP_GOLBA_SCALE();
    // The sum is in unscaled units, so the background's offset is divided by the scale and the
    // result multiplied by it again. At scale 0.8, a background at -80 and a fort at 300, with the
    // other offsets 0, give -100 + 300 + 25 = 225, and 180 after scaling if the scene is at the
    // origin.
    const double x = _storyMC->x() + _bgLayer->x() / scale + _fortsLayer->x() + mc.x() + 25;
    const double y = _storyMC->y() + _bgLayer->y() / scale + _fortsLayer->y() + mc.y() - mc.height() / 2 + 15;
    const auto p = localToGlobal(rt::Point(x, y));
    return rt::make<rt::Point>(p.x * scale, p.y * scale);
}

rt::Ref<rt::Point> Story::getFortsPointById(std::uint32_t fortsID) {
    auto mc = getFortsById(fortsID);
    if (!mc || !_storyMC) return nullptr;
    // A fort on the map but not yet revealed is answered with its predecessor's point, provided
    // that one is visible; otherwise there is no point.
    if (mc->visible()) return fortPoint(*mc);
    const auto list = fortsList(_story);
    if (!list || list->length() == 0) return nullptr;
    const auto forts = common::StaticData::getInstance()->storyFortStaticData();
    auto st = forts ? forts->getValueByKey(rt::Value(fortsID)).as<FortsVO>() : nullptr;
    auto prev = st ? getFortsById(st->pre_fort_id) : nullptr;
    return prev && prev->visible() ? fortPoint(*prev) : nullptr;
}

}  // namespace game::module::story
