/*
 * Shows rewards and tips one after another as strips that appear, then fly to a target or rise and
 * fade. The entry methods fill _resultList and call showResult, which takes one entry while
 * _isDoing is clear; addItemToStage places its strip and starts the timer that leads to showNext.
 * Once the strip has faded in, showCompleteBg picks the target, kept in _point1, and starts the
 * movement, and moveComplete hands the strip back. The timer does not wait for the movement, so
 * strips can overlap.
 */
#include "game/net/ResultManager.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/ServiceList.h"
#include "game/common/StaticData.h"
#include "game/common/Version.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/RequestPointManager.h"
#include "game/module/church/BlessState.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/result/ResultViews.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/utils/Initialization.h"
#include "game/utils/SystemManager.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/Array.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/tween/TweenMax.h"

namespace game::net {

using common::CommonNew;
using module::gameUI::rewardTargetPoint;
namespace result = module::gameUI::result;
using rt::tween::TweenMax;
using vo::common::ResourceResultVO;

RT_DEFINE_CLASS(ResultManager, "game.net.ResultManager") {}

namespace {

double W() { return CommonNew::gameStageWidth(); }
double H() { return CommonNew::gameStageHeight(); }

rt::Ref<rt::Point> buildingPoint(std::uint32_t id) {
    const auto& ui = common::Common::ui();
    // Null when there is no UI or no city, or the city gives no point; showCompleteBg then lets
    // the strip rise and fade.
    auto city = ui ? ui->iMainCity() : nullptr;
    return city ? city->getBuildingPointById(id) : nullptr;
}

bool shown(std::uint32_t feature) { return model::FeatureModelLocator::getInstance()->isShowFeature(feature); }

bool is(const rt::String& type, const char16_t* kind) { return type == rt::String(kind); }

}  // namespace

ResultManager::ResultManager(Token) {}

void ResultManager::onCreated(Token) {
    initPositionResize();
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE,
                   [this](rt::Event&) { initPositionResize(); });
}

// A factor on durations and delays: 2 makes a strip move for twice as long and the next one wait
// twice as long.
double ResultManager::speed() const { return common::Common::resultSpeed(); }

// ---- entries -------------------------------------------------------------------------------

void ResultManager::addResultData(const rt::Value& result, const rt::String& action) {
    auto block = vo::common::ResultVO::getInstanceByObject(result);
    // Works once: the block is stored instead of queued, and the flag falls so that the next
    // result is shown as usual.
    if (isCatchResult) {
        model::MainModelLocator::getInstance()->main->unchartedResult = block;
        isCatchResult = false;
        return;
    }
    addToList(block, action);
    showResult();
}

void ResultManager::ShowUnchartedResult(const rt::Ref<vo::common::ResultVO>& result) {
    // A null block is accepted and does nothing. The empty action goes to the block's texts only;
    // its change objects keep their own.
    if (!result) return;
    addToList(result, u"");
    showResult();
}

// Queues just the chest, equipment and fragment changes of a block, leaving out its other changes
// and its tips. A value that is not a ResultVO, or has no changes, queues nothing.
void ResultManager::parseResultAddTip(const rt::Value& value) {
    auto block = value.as<vo::common::ResultVO>();
    if (!block || !block->changes) return;
    for (const rt::Value& v : block->changes->items()) {
        auto change = v.as<ResourceResultVO>();
        if (change && (is(change->type, ResourceResultVO::CHEST) || is(change->type, ResourceResultVO::EQUIPMENT) ||
                       is(change->type, ResourceResultVO::FRAGMENT)))
            addSingleData(v, u"");
    }
}

void ResultManager::addToList(const rt::Ref<vo::common::ResultVO>& result, const rt::String& action) {
    // Holds back object entries only; texts are still queued, wherever they stand in the block.
    const bool skipChanges = action == rt::String(common::ServiceList::CHURCH_PICKUP_ALL_BLESS.action) &&
                             module::church::skipsChurchMovie();
    auto add = [&](const rt::Value& element) {
        if (element.isString()) {
            _resultList.push_back(rt::Value(rt::make<vo::net::ResultString>(element.asString(), action)));
        } else if (!skipChanges) {
            _resultList.push_back(element);
        }
    };
    // Changes go in before tips, so with two changes and one tip the tip is shown third.
    if (result->changes)
        for (const rt::Value& v : result->changes->items()) add(v);
    if (result->tips)
        for (const rt::Value& v : result->tips->items()) add(v);
}

void ResultManager::addSingleData(const rt::Value& value, const rt::String& action) {
    if (value.isString()) {
        _resultList.push_back(rt::Value(rt::make<vo::net::ResultString>(value.asString(), action)));
    } else {
        // A non-empty action is written into the change object itself, so other holders of it see
        // the new value. An empty one, as parseResultAddTip passes, leaves the change's own
        // action.
        if (auto change = value.as<ResourceResultVO>(); change && !action.isEmpty()) change->action = action;
        _resultList.push_back(value);
    }
    showResult();
}

// ---- pacing --------------------------------------------------------------------------------

void ResultManager::showResult() {
    // Can be called at any time: it does nothing while an entry is up or the queue is empty. The
    // flag is raised before addItemToStage because that method lowers it again for an entry it
    // does not show.
    if (_isDoing || _resultList.empty()) return;
    _isDoing = true;
    rt::Value entry = _resultList.front();
    _resultList.pop_front();
    addItemToStage(entry);
}

// Runs from the timer set in addItemToStage. With an empty queue the flag stays down, so the next
// entry added is shown at once.
void ResultManager::showNext() {
    _isDoing = false;
    showResult();
}

void ResultManager::addItemToStage(const rt::Value& entry) {
    // A strip taken here must go back through releaseStrip, either in the early return below or in
    // moveComplete.
    auto item = result::takeStrip();
    rt::Ref<rt::Point> point;
    rt::String action;
    bool hasAction = false;
    if (auto line = entry.as<vo::net::ResultString>()) {
        action = line->action;
        hasAction = true;
    } else if (auto change = entry.as<ResourceResultVO>()) {
        action = change->action;
        hasAction = true;
    }
    if (hasAction) point = model::RequestPointManager::getInstance()->getPointByAction(action);

    auto change = entry.as<ResourceResultVO>();
    if (change) {
        if (is(change->type, ResourceResultVO::EQUIPMENT) || is(change->type, ResourceResultVO::CHEST)) {
            // The panel is filled and placed now but hidden by the zero-length tween; revealPanel
            // fades it in once the strip moves.
            _flyResultItemPanel = result::takeChangePanel();
            if (const auto& ui = common::Common::ui()) ui->addToTopLayer(_flyResultItemPanel);
            result::fillChangePanel(_flyResultItemPanel, entry);
            placePanel();
            TweenMax::to(_flyResultItemPanel, 0, {{u"autoAlpha", 0}});
        } else if (is(change->type, ResourceResultVO::FRAGMENT)) {
            // Kept for displayFragment, which runs later from a timer; another fragment arriving
            // before then replaces this one.
            obj = entry;
        } else if (is(change->type, ResourceResultVO::MIRACLE)) {
            result::holdFoundMiracle(entry);
            common::Common::isExitUnchartedShowMiracle() = true;
        }
    }
    result::fillStrip(item, entry);
    item->setAlpha(0);

    // Results of these two requests get no strip, though the steps above have been done. The flag
    // must fall before showResult is called: no timer is set for this entry, so the queue would
    // otherwise stop here.
    if (change && (change->action == rt::String(common::ServiceList::SKILLS_UPGRADE.action) ||
                   change->action == rt::String(common::ServiceList::STRENGTHEN_CONFIM.action))) {
        result::releaseStrip(item);
        _isDoing = false;
        showResult();
        return;
    }

    // Placing: at the touch point, kept on the stage; centred without one.
    const auto parts = result::stripParts(item);
    parts.iconBg->setAlpha(1);
    const auto& ui = common::Common::ui();
    if (ui) ui->addToRimLayer(item);
    // A point at exactly 0,0 counts as none. On a 1000 by 600 stage, a point at 500,300 puts a
    // strip 200 wide and 40 high at x 400 and y 260, provided GAP_Y is not above 300.
    if (point && (point->x != 0 || point->y != 0)) {
        item->setX(point->x - item->width() / 2);
        item->setY(point->y);
        const double x = fixX(item->x(), item->width(), W());
        const double y = fixY(item->y(), item->height(), H());
        item->setX(x);
        item->setY(y);
    } else if (ui) {
        double w = item->width(), h = item->height();
        const double tipScale = common::AppConfig::tipScale();
        // The strip is scaled only after placing, so its coming size is worked out here: a width
        // of 300 at scale 1 with a tipScale of 1.5 is centred as 450. The zero checks guard the
        // divisions.
        if (common::AppConfig::isApp() && item->scaleX() != tipScale && item->scaleX() != 0 && item->scaleY() != 0) {
            w = w / item->scaleX() * tipScale;
            h = h / item->scaleY() * tipScale;
        }
        ui->centerToStage(item, w, h);
    }
    if (common::AppConfig::isApp()) {
        item->setScaleX(common::AppConfig::tipScale());
        item->setScaleY(common::AppConfig::tipScale());
    }
    // Counted from the moment the strip is placed and independent of its tweens, so a long flight
    // does not hold up the queue.
    _timers.after(NEXT_SHOW * speed() * 1000, this, &ResultManager::showNext);

    const double s = speed();
    TweenMax::to(item, 0.5 * s, {{u"autoAlpha", 1}, {u"onComplete", rt::tween::Callback(rt::weakly(this, [this, item] {
                                                       showCompleteBg(item);
                                                   }))}});
    // A flight fades these layers out, so a strip in use again needs them brought back up from 0.
    for (const rt::Ref<rt::DisplayObject>& layer : {parts.bgLayer, parts.loader, parts.textLayer})
        if (layer) TweenMax::fromTo(layer, 0.5 * s, {{u"autoAlpha", 0}}, {{u"autoAlpha", 1}});
}

// ---- placement and flight ------------------------------------------------------------------

std::int32_t ResultManager::fixX(double x, double width, double stageWidth) {
    // At x 900, a strip 200.5 wide would stick out of a stage 1000 wide, so it moves to 1000 - 201
    // - FIX_GAP.
    double v;
    if (x < 0) {
        v = FIX_GAP;
    } else if (x + width > stageWidth) {
        v = (stageWidth - std::ceil(width)) - FIX_GAP;
    } else {
        v = std::ceil(x);
    }
    // std::clamp needs an upper bound not below the lower one; a strip wider than the stage
    // therefore ends at 0.
    const double high = std::max(0.0, std::floor(stageWidth - width));
    return rt::toInt32(std::clamp(v, 0.0, high));
}

std::int32_t ResultManager::fixY(double y, double height, double stageHeight) {
    // Unlike in fixX, the ordinary case lifts the strip by its own height to stand above the
    // point. Near the bottom, y 580 with height 40 on a stage 600 high gives 600 - 60 - FIX_GAP.
    double v;
    if (y < GAP_Y) {
        v = GAP_Y;
    } else if (y + height > stageHeight) {
        v = (stageHeight - 1.5 * std::ceil(height)) - FIX_GAP;
    } else {
        v = std::ceil(y - std::ceil(height));
    }
    const double high = std::max(0.0, std::floor(stageHeight - height));
    return rt::toInt32(std::clamp(v, 0.0, high));
}

void ResultManager::showCompleteBg(const rt::Ref<rt::Sprite>& item) {
    _resultItem = item;
    const auto parts = result::stripParts(item);
    const rt::String& type = parts.type;
    using R = ResourceResultVO;
    using T = module::gameUI::RewardTarget;
    // The target in stage coordinates: a fixed point, a HUD point (null when it cannot be read)
    // or the previous target.
    enum class Target { Fixed, Hud, Previous } target = Target::Previous;
    rt::Ref<rt::Point> hudPoint;
    rt::Point fixed;
    bool lingers = false;
    if (is(type, R::SPIRIT)) {
        target = Target::Fixed;
        // Without an item id the target is measured from the corner of a 680 by 420 area centred
        // on the stage: at 1000 by 600 it is 160 + 253, 90 + 447, that is 413,537.
        fixed = parts.itemId != 0 ? rt::Point(W() - 87, 124) : rt::Point((W() - 680) / 2 + 253, (H() - 420) / 2 + 447);
        lingers = true;
    } else if (is(type, R::GOLD) || is(type, R::COINS) || is(type, R::MILITARY) || is(type, R::SAILOR) ||
               is(type, R::SUPPLY)) {
        target = Target::Hud;
        hudPoint = rewardTargetPoint(is(type, R::GOLD)       ? T::Gold
                                     : is(type, R::COINS)    ? T::Coins
                                     : is(type, R::MILITARY) ? T::Military
                                     : is(type, R::SAILOR)   ? T::Sailor
                                                             : T::Supplies);
        lingers = true;
    } else if (is(type, R::REPUTATION)) {
        target = Target::Fixed;
        fixed = rt::Point(W() - 150, H() - 5);
        lingers = true;
    } else if (is(type, R::ACTIVITY)) {
        target = Target::Fixed;
        fixed = rt::Point(W() - 47, H() - 120);
        lingers = true;
    } else if (is(type, R::PARTNER)) {
        target = Target::Hud;
        hudPoint = rewardTargetPoint(T::Partners);
    } else if (is(type, R::SHIP) || is(type, R::STUFFS) || is(type, R::DESIGN)) {
        target = Target::Hud;
        hudPoint = buildingPoint(4);
    } else if (is(type, R::MIRACLE)) {
        target = Target::Hud;
        hudPoint = rewardTargetPoint(T::Achievements);
    } else if (is(type, R::CHEST)) {
        target = Target::Hud;
        hudPoint = rewardTargetPoint(T::Goods);
    } else if (is(type, R::FRAGMENT)) {
        // Sets no target, so a fragment that flies goes to the point already held in _point1.
        scheduleFragment();
    } else if (is(type, R::MAP)) {
        target = Target::Hud;
        hudPoint = buildingPoint(4);
        model::MainModelLocator::getInstance()->needDiscoverRefurbish = true;
    } else if (is(type, R::BLESSING)) {
        target = Target::Hud;
        hudPoint = buildingPoint(6);
    } else if (is(type, R::EQUIPMENT)) {
        target = Target::Fixed;
        fixed = rt::Point(W() - 220, H() - 120);
    } else if (is(type, u"EXP")) {
        target = Target::Hud;
        hudPoint = rewardTargetPoint(T::Fleet);
    } else if (is(type, R::POINTS)) {
        target = Target::Hud;
        hudPoint = rewardTargetPoint(T::Points);
    }
    // A HUD element that cannot be read gives no target: the item rises and fades instead.
    const bool noTarget = target == Target::Hud && !hudPoint;
    if (target == Target::Fixed) _point1 = fixed;
    if (target == Target::Hud && hudPoint) _point1 = *hudPoint;
    // The targets chosen above are in stage coordinates, while the strip moves in its parent's. A
    // previous target is not converted again, as that would shift it.
    if (target != Target::Previous && !noTarget)
        if (auto p = item->parent()) _point1 = p->globalToLocal(_point1);

    const double s = speed();
    const bool gain = parts.gain && !type.isEmpty();
    // Each of the three paths below gives this to one tween only, so a strip is released once.
    auto done = rt::tween::Callback(rt::weakly(this, [this, item] { moveComplete(item); }));
    if (gain && !noTarget && is(type, R::ACTIVITY) && !shown(module::feature::FeatureName::ASSISTANT)) {
        // Float away.
        TweenMax::to(item, s, {{u"y", 100}});
        TweenMax::to(item, 0.3 * s, {{u"autoAlpha", 0}, {u"delay", 0.7 * s}, {u"onComplete", done}});
        TweenMax::to(parts.bgLayer, s, {{u"autoAlpha", 0}});
        TweenMax::to(parts.textLayer, s, {{u"autoAlpha", 0}});
        return;
    }
    if (gain && !noTarget) {
        // Fly: rise, then along the curve to the target.
        TweenMax::to(parts.bgLayer, s, {{u"autoAlpha", 0}});
        // The wait of 1 second is not scaled by speed(); the text stays readable for the first
        // part of the movement.
        if (lingers) {
            TweenMax::to(parts.textLayer, 1.5 * s, {{u"autoAlpha", 0}, {u"delay", 1}});
        } else {
            TweenMax::to(parts.textLayer, s, {{u"autoAlpha", 0}});
        }
        if (parts.loader) TweenMax::to(parts.loader, 2 * s, {{u"autoAlpha", 0}, {u"delay", s}});
        TweenMax::to(item, s, {{u"y", item->y() - GAP_Y}});
        // With W() at 1000, a strip at x 600 and a target at x 115 bend the curve towards 250,50;
        // a strip left of its target bends towards 750,50.
        const rt::Point c(item->x() > _point1.x ? W() / 4 : 3 * W() / 4, 50);
        // The flight time depends on the way from the bend to the target, not on where the strip
        // starts. From 250,50 to 250,450 is 400, which at a _moveSpeed of 200 takes 2 * s.
        const double d = rt::Point::distance(c, _point1);
        auto curve = rt::make<rt::Array>();
        curve->push(rt::Value(rt::tween::props({{u"x", c.x}, {u"y", c.y}})));
        curve->push(rt::Value(rt::tween::props({{u"x", _point1.x}, {u"y", _point1.y}})));
        // Delayed by s so that the curve begins when the rise ends; otherwise two tweens would
        // write the strip's y at once.
        TweenMax::to(item, d / _moveSpeed * s,
                     {{u"bezier", rt::Value(curve)}, {u"delay", s}, {u"ease", rt::tween::Linear::easeNone},
                      {u"onComplete", done}});
        revealPanel(type);
        return;
    }
    // Rise and fade.
    TweenMax::to(item, s, {{u"y", item->y() - GAP_Y}});
    // The fade fills the last three tenths of the rise, so both end together and moveComplete
    // follows.
    TweenMax::to(item, 0.3 * s, {{u"autoAlpha", 0}, {u"delay", 0.7 * s}, {u"onComplete", done}});
    TweenMax::to(parts.bgLayer, s, {{u"autoAlpha", 0}});
    TweenMax::to(parts.textLayer, 0.3 * s, {{u"autoAlpha", 0}, {u"delay", 0.7 * s}});
    revealPanel(type);
}

// Fades in the panel that addItemToStage left hidden. Equipment needs a role above level 11, so
// level 11 shows no panel and level 12 does; a chest has no such limit. Other types return, so
// they do not bring up a panel left from an earlier entry.
void ResultManager::revealPanel(const rt::String& type) {
    if (!_flyResultItemPanel) return;
    if (is(type, ResourceResultVO::EQUIPMENT)) {
        auto role = model::MainModelLocator::getInstance()->main->role();
        if (!role || role->level <= 11) return;
    } else if (!is(type, ResourceResultVO::CHEST)) {
        return;
    }
    TweenMax::to(_flyResultItemPanel, speed(), {{u"autoAlpha", 1}, {u"delay", SHOW_PANEL_DELAY * speed()}});
}

// The layers' fades are tweens of their own, and a lingering text can outlast the flight, so
// stopping the strip's tweens alone is not enough. The strip leaves its parent before it is
// released for use again.
void ResultManager::moveComplete(const rt::Ref<rt::Sprite>& item) {
    // Nothing of this flight may reach the strip once it is handed out again.
    TweenMax::killChildTweensOf(item);
    TweenMax::killTweensOf(item);
    if (auto p = item->parent()) p->removeChild(item);
    result::releaseStrip(item);
}

// ---- follow-ups ----------------------------------------------------------------------------

void ResultManager::placePanel() {
    // Callers make sure that a panel exists. In the app the scale is set first because width() and
    // height() depend on it, and the 10 unit margins are measured with them.
    const auto& panel = _flyResultItemPanel;
    if (common::AppConfig::isApp()) {
        panel->setScaleX(common::AppConfig::tipScale());
        panel->setScaleY(common::AppConfig::tipScale());
        panel->setX(W() - panel->width() - 10);
        panel->setY(H() - panel->height() - 10);
    } else {
        panel->setX(W() - 340);
        panel->setY(H() - 150);
    }
}

void ResultManager::scheduleFragment() {
    // A resize can start another timer while one is pending; displayFragment clears obj after its
    // notice, so the later one finds nothing to show.
    _timers.after(SHOW_PANEL_DELAY * speed() * 1000, this, &ResultManager::displayFragment);
}

void ResultManager::displayFragment() {
    auto change = obj.as<ResourceResultVO>();
    if (!change || !is(change->type, ResourceResultVO::FRAGMENT)) return;
    if (!shown(module::feature::FeatureName::ITEM_INTEGRATE)) return;
    const rt::String target = utils::SystemManager::getInstance()->integrate_id;
    // integrate_id is a text and the change's id a number, so they are compared as numbers: the
    // text 12 matches the id 12.
    if (target.isEmpty() || rt::toNumber(rt::Value(target)) != change->id) return;
    rt::Ref<rt::Object> fragment;
    try {
        fragment = common::StaticData::getInstance()->getItemData(vo::item::ItemBasicVO::FRAGMENTS, rt::Value(change->id));
    } catch (const rt::Error&) {
        fragment = nullptr;  // the item tables are not loaded
    }
    // After a failed lookup the notice is still requested, with null in place of the fragment.
    result::showFragmentNotice(rt::Value(rt::as<vo::item::ItemFragmentVO>(fragment)));
    obj = rt::null;
}

void ResultManager::taskComplete() {
    // A shared report's start (a fid among the start parameters) shows no banner.
    if (common::Version::initData() && common::Version::hasFid()) return;
    // Built on first use and kept; if it cannot be made, the next call tries again.
    if (!_taskCompleteView) {
        _taskCompleteView = rt::as<rt::MovieClip>(utils::Initialization::getInstance(u"gameUI.view.TaskOver"));
        if (!_taskCompleteView) return;
        _taskCompleteView->setName(u"taskCompleteView");
        _taskCompleteView->setScaleX(common::AppConfig::guss() * 1.5);
        _taskCompleteView->setScaleY(common::AppConfig::guss() * 1.5);
    }
    const auto& banner = _taskCompleteView;
    if (const auto& ui = common::Common::ui()) ui->addToView3Layer(banner);
    banner->setX(W() / 2 + 30);
    banner->setY(H() / 2 + 45 * common::Common::game_ui_scale());
    // A call while the banner is playing starts it afresh. Without this, the earlier tween's
    // onComplete would take it off the screen partway through the new run.
    TweenMax::killTweensOf(banner);
    banner->gotoAndStop(1);
    banner->setMouseEnabled(false);
    banner->setMouseChildren(false);
    // Its last frame takes it off the screen.
    TweenMax::to(banner, 3, {{u"frame", banner->totalFrames()}, {u"onComplete", rt::tween::Callback(rt::weakly(this, [this] {
                                                                     if (auto p = _taskCompleteView->parent())
                                                                         p->removeChild(_taskCompleteView);
                                                                 }))}});
}

void ResultManager::initPositionResize() {
    if (_flyResultItemPanel) placePanel();
    if (_taskCompleteView) {
        _taskCompleteView->setX(W() / 2 + 30);
        _taskCompleteView->setY(H() / 2 + 45 * common::Common::game_ui_scale());
    }
    if (!_resultItem) return;
    using R = ResourceResultVO;
    // Renews the target for the last strip's type, using fixed positions for the HUD types instead
    // of reading the HUD. A curve already running holds copies of its end point and keeps its
    // course. EXP and POINTS have no branch, so _point1 stays as it is for them.
    const auto parts = result::stripParts(_resultItem);
    const rt::String& type = parts.type;
    const double w = W(), h = H();
    if (is(type, R::SPIRIT)) {
        _point1 = parts.itemId != 0 ? rt::Point(w - 87, 124) : rt::Point((w - 680) / 2 + 253, (h - 420) / 2 + 447);
    } else if (is(type, R::GOLD)) {
        _point1 = rt::Point(115, -9);
    } else if (is(type, R::COINS)) {
        _point1 = rt::Point(115, 13);
    } else if (is(type, R::MILITARY)) {
        _point1 = rt::Point(115, 35);
    } else if (is(type, R::REPUTATION)) {
        _point1 = rt::Point(w - 150, h - 5);
    } else if (is(type, R::SAILOR)) {
        _point1 = rt::Point(115, 77);
    } else if (is(type, R::SUPPLY)) {
        _point1 = rt::Point(115, 54);
    } else if (is(type, R::ACTIVITY)) {
        _point1 = rt::Point(w - 47, h - 120);
    } else if (is(type, R::PARTNER)) {
        _point1 = rt::Point(w - 87, 305);
    } else if (is(type, R::SHIP)) {
        _point1 = rt::Point(w - 87, 231);
    } else if (is(type, R::MIRACLE) || is(type, R::CHEST)) {
        _point1 = rt::Point(w - 290, 470);
    } else if (is(type, R::FRAGMENT)) {
        scheduleFragment();
    } else if (is(type, R::MAP)) {
        _point1 = rt::Point(w - 87, 124);
        model::MainModelLocator::getInstance()->needDiscoverRefurbish = true;
    } else if (is(type, R::STUFFS) || is(type, R::DESIGN)) {
        // Measured within a 1000 by 600 area centred on the stage: at 1200 by 700 this is 100 +
        // 820, 50 + 130, that is 920,180.
        _point1 = rt::Point((w - 1000) / 2 + 820, (h - 600) / 2 + 130);
    } else if (is(type, R::BLESSING)) {
        _point1 = rt::Point((w - 1000) / 2 + 245, (h - 600) / 2 + 207);
    } else if (is(type, R::EQUIPMENT)) {
        _point1 = rt::Point(w - 340, h - 150);
    }
}

}  // namespace game::net
