/*
 * Runs the boss widget from two inputs: a changed boss on the battle model sets the countdown,
 * title and life, and damage reports fill a queue of hits that is played one at a time. The
 * countdown in time_left decides whether the boss still counts as running; when it ends, the boss
 * is marked dead and the widget hides. _lifeMovieComplete is the queue's lock: lifeGoEvent() takes
 * it and onBossLifeComplete() releases it and starts the next hit. The stage gift runs beside
 * this: a stage is picked, a click sends its claim, and the reward's arrival picks again.
 */
#include "game/module/gameUI/worldActivity/boss/BossInfo.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/display/GameTextField.h"
#include "game/events/boss/HarborBossStageRewardEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/fight/AttackNumberText.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossStageSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/BitmapFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TimerEvent.h"
#include "rt/XML.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenVars.h"
#include "rt/tween/TweenLite.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI::worldActivity::boss {

RT_DEFINE_CLASS(BossInfo, "game.module.gameUI.worldActivity.boss.BossInfo") {
    c.implements<IBossInfo>()
        .var(u"lifeBar", &BossInfo::lifeBar)
        .var(u"stageGift", &BossInfo::stageGift)
        .var(u"titleText", &BossInfo::titleText)
        .var(u"timeText", &BossInfo::timeText)
        .var(u"lifeText", &BossInfo::lifeText)
        .var(u"warningText", &BossInfo::warningText);
}

using common::lang;
using vo::boss::BossVO;

namespace {

rt::Ref<vo::main::MainVO> mainModel() { return model::MainModelLocator::getInstance()->main; }

rt::Ref<vo::main::WorldGameVO> bossGame() {
    const auto main = mainModel();
    return main ? main->bossWorldGameSimpleVO() : nullptr;
}

rt::Ref<IGameUI> hud() {
    const auto& ui = common::Common::ui();
    return ui->iGameUI();
}

// The milliseconds until the boss game stops, by the server's clock.
std::int32_t millisecondsLeft(const vo::main::WorldGameVO& game) {
    const auto& time = utils::ServerTimeManager::getInstance();
    // The stop time is in seconds and is brought to milliseconds first: a stop time of 2000, a
    // server time of 1990000 and a gap of 500 leave 9500. A game already over gives a negative
    // number, which callers treat like 0 by testing for less than 1.
    const double left = game.stop_time * 1000 - time->serverTime() - time->gap;
    if (!std::isfinite(left)) return 0;
    // Casting a double outside the int32 range is undefined, so it is clamped first; the upper
    // limit is about 24.8 days.
    return static_cast<std::int32_t>(std::clamp(left, -2147483648.0, 2147483647.0));
}

// A share of total cut to one decimal; 0 without a total.
double shareOf(double life, double total) { return total == 0 ? 0 : std::floor(life * 1000 / total) / 10; }

void bossDisappears() {
    const auto& ui = common::Common::ui();
    if (auto navigate = ui->iNavigate()) navigate->setBossDisappear();
    if (auto harbour = ui->iMainHarbor()) harbour->setBossImgDisappear();
}

// A text that is a number in full; NaN otherwise.
double numberOf(const rt::String& text) {
    // A blank part counts as no number, so it ends a damage report instead of standing for a hit
    // of zero.
    if (text.trim().isEmpty()) return std::nan("");
    return rt::toNumber(text);
}

bool inScene(std::uint32_t scene) {
    const auto main = mainModel();
    return main && main->nowScene() == static_cast<std::int32_t>(scene);
}

}  // namespace

// NaN stands for a share not yet known, until showLife() sets the first one.
BossInfo::BossInfo() : _numLife(std::nan("")) {
    // The HUD keeps its parts in their order: hidden, the widget stays in place.
    isAutoRemove(false);
    showEffDuration(0);
    hideEffDuration(0);
    setVisible(false);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bossInfo");
    _config = layout.xml();
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    // The methods below read the battle model through this reference, taken once here.
    _vo = model::BossModelLocator::getInstance()->bossBattleVO;
    if (_vo) _bindings.setter(_vo, u"bossVO", this, &BossInfo::setBattleData);  // a bare fixture may lack the model
    warningText->setHtmlText(u"");
    // Only the title link and the stage gift take taps: the life bar and the life, time and
    // warning lines pass them to what lies below, as the widget does around them.
    setMouseEnabled(false);
    for (const auto& line : {lifeText, timeText, warningText}) line->setMouseEnabled(false);
    _listeners.on(*titleText, rt::MouseEvent::CLICK, this, &BossInfo::enterBossFrameHandler);
    _listeners.on(*stageGift, rt::MouseEvent::CLICK, this, &BossInfo::stageGiftClickHandler);
    _listeners.on(*stageGift, rt::MouseEvent::MOUSE_OVER, this, &BossInfo::stageGiftMouseOverHandler);
    _listeners.on(*stageGift, rt::MouseEvent::MOUSE_OUT, this, &BossInfo::stageGiftMouseOutHandler);
    // The gift's resting height, read after the layout has placed it and before a pulse can move
    // it; stopPulse() returns it here.
    _giftY = stageGift->y();
}

// The gift's endless pulse goes with the widget.
BossInfo::~BossInfo() {
    for (const auto& t : _pulse) t->kill();
    // The one-second fade is not kept in _pulse, so it has to be ended by its target.
    rt::tween::TweenLite::killTweensOf(stageGift);
}

void BossInfo::show() {
    if (!_vo) return;
    const auto boss = _vo->bossVO();
    const bool running = boss && boss->life > 0 && time_left > 0;
    const bool harbourScene = inScene(common::SceneName::MAIN_HARBOR);
    // The HUD's gift button is called up in the city as well as in the harbour, while the widget
    // itself needs the harbour scene, the boss's harbour and the feature.
    if (running && (harbourScene || inScene(common::SceneName::MAIN_CITY))) {
        if (auto h = hud()) h->showGiftBtn();
    }
    if (running && harbourScene && model::BossModelLocator::getInstance()->isBossHarbor() &&
        model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::HARBOR_BOSS))
        display::GameSprite::show();
    else
        display::GameSprite::hide();
}

void BossInfo::hide() { display::GameSprite::hide(); }

rt::String BossInfo::timeLine() const {
    const rt::String time = utils::GameFormat::getTimeStringByMillisecond(time_left);
    // The time turns red once less than WARNING_MS is left; exactly WARNING_MS is still plain.
    return lang(u"2501008") + (time_left < WARNING_MS ? vo::item::ItemBasicVO::getColor(time, u"ff1e00") : time);
}

void BossInfo::setBattleData(const rt::Value& value) {
    const auto boss = value.as<BossVO>();
    if (!boss) {
        stopTimer();
        return;
    }
    // Without a boss game the former time_left stays and decides the branch below.
    if (auto game = bossGame()) time_left = millisecondsLeft(*game);
    if (time_left >= 1 && boss->life > 0) {
        timeText->setHtmlText(timeLine());
        startTimer();
    } else {
        timeText->setHtmlText(lang(u"2501008"));
        stopTimer();
    }
    const rt::String title = boss->bossSimpleVO() ? boss->bossSimpleVO()->title : rt::String(u"");
    titleText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
            title + u"(Lv." + rt::numberToString(boss->level) + u")", u"#"));
    // While hits wait, the bar is redrawn only if the new life lies below the oldest of them. With
    // 800 at the front, a new life of 700 is drawn at once, because lifeGoEvent() will drop that
    // hit as outdated; a new life of 900 is left for the hit to draw.
    if (checkBossLife()) showLife(boss->life, boss->total_life);
    // Registered under the feature gating once (again on every change would hide it each time);
    // the feature manager keeps the gate.
    if (!_gated) {
        _gated = true;
        feature::FeatureBasic::creatFeature(self<rt::DisplayObject>(), feature::FeatureViewKey::BOSS_BATTLE);
    }
}

bool BossInfo::checkBossLife() const {
    if (_lifeArray.empty()) return true;
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    return boss && boss->life < _lifeArray.front()->life;
}

void BossInfo::showLife(double life, double total) {
    _numLife = shareOf(life, total);
    lifeText->setHtmlText(u"(" + rt::numberToString(_numLife) + u"%)");
    // The bar's frames are the shares 1 to 100.
    const double frame = std::isfinite(_numLife) ? std::clamp(std::floor(_numLife), 1.0, 100.0) : 1.0;
    lifeBar->gotoAndStop(rt::Value(frame));
}

rt::String BossInfo::getNumLife() const {
    // The share is the last one drawn by showLife(), green from 10 percent up and red below.
    const rt::String share = rt::numberToString(_numLife) + u"%";
    return lang(u"2501034") + u"<br>" + vo::item::ItemBasicVO::getColor(share, _numLife >= 10 ? u"5ce44e" : u"ff1e00") +
           u"<br>";
}

void BossInfo::startTimer() {
    auto timers = utils::MyTimerManager::getInstance();
    // setBattleData() comes here on each change of the boss, so a clock already registered under
    // this key is left as it is.
    if (timers->hasEventListenerByKey(TIMER_KEY)) return;
    _clockKeys.add(TIMER_KEY, rt::TimerEvent::TIMER, this, &BossInfo::onTimer);
    _ticking = true;
}

void BossInfo::stopTimer() {
    // Repeated stops do nothing, and a widget that did not register the clock itself does not
    // remove it.
    if (!_ticking) return;
    _ticking = false;
    _clockKeys.remove(TIMER_KEY, rt::TimerEvent::TIMER, this, &BossInfo::onTimer);
}

void BossInfo::setLeftTime(double value) {
    auto event = rt::make<mvc::control::MvcEvent>(CD_UPDATE);
    event->data = rt::Value(value);
    // Written before the dispatch, so a handler that reads time_left finds the same moment the
    // event carries.
    time_left = rt::toInt32(value);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, event);
}

void BossInfo::onTimer(rt::Event&) {
    const auto game = bossGame();
    if (!game) return;
    // The time is worked out afresh from the stop time on each tick, not counted down, so late or
    // missed ticks add no error.
    setLeftTime(millisecondsLeft(*game));
    if (time_left < 1) {
        timeText->setHtmlText(u"");
        hide();
        bossDisappears();
        if (auto boss = _vo ? _vo->bossVO() : nullptr) {
            // Zeroing the shared boss makes show() and the title link treat it as gone, even if
            // time_left were set again.
            boss->life = 0;
            boss->left_seconds = 0;
        }
        stopTimer();
    } else {
        timeText->setHtmlText(timeLine());
    }
}

void BossInfo::addLifeText(const rt::String& value) {
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    if (!boss) return;
    utils::Log::print(u"BossInfo", value);
    if (!value.isNull() && !value.isEmpty()) {
        auto parts = value.split(utils::SystemManager::SYSTEM_SPLIT);
        // A report is the life before the hits followed by the damage of each. For 1000, 200, 300
        // and a boss at 800, the hits leave 800 and 500 and both are queued. With the boss at 700,
        // the first is skipped as already passed, but the second is still counted on from its 800.
        double running = !parts.empty() ? numberOf(parts[0]) : std::nan("");
        // A part that is not a number ends the report.
        for (std::size_t i = 1; std::isfinite(running) && i < parts.size(); ++i) {
            const double damage = numberOf(parts[i]);
            if (!std::isfinite(damage)) break;
            auto hit = rt::make<BossVO>();
            // The shown damage is unsigned, so a negative part is held at 0 here, while the
            // running life below still moves by the signed amount.
            hit->bloods = rt::toUint32(std::max(0.0, damage));
            hit->life = running - damage;
            running = hit->life;
            if (boss->life >= hit->life) _lifeArray.push_back(hit);
        }
    }
    // If a hit is playing, the new ones wait and onBossLifeComplete() comes to them. An empty
    // report still gets this far and can start hits left waiting.
    if (_lifeMovieComplete) lifeGoEvent();
}

void BossInfo::lifeGoEvent() {
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    if (!boss || !_lifeMovieComplete) return;
    // The lock is taken before the queue is looked at. Each exit below that starts no hit must
    // release it again, or later reports would queue up and never play.
    _lifeMovieComplete = false;
    if (_lifeArray.empty()) {
        _lifeMovieComplete = true;
        return;
    }
    const auto first = _lifeArray.front();
    // A hit that leaves no life ends the fight: the HUD's boss display and the boss images go, and
    // hits behind it are dropped unplayed.
    if (first->life <= 0) {
        if (auto h = hud()) h->setBossBattleDisplay(false, true);
        bossDisappears();
        _lifeArray.clear();
        _lifeMovieComplete = true;
        boss->life = 0;
        return;
    }
    // The model has meanwhile fallen below this hit, say to 700 against 800. Playing it would
    // raise the life again, so it is dropped and the next one tried.
    if (first->life > boss->life) {
        _lifeArray.pop_front();
        _lifeMovieComplete = true;
        lifeGoEvent();
        return;
    }
    boss->life = first->life;
    // A hit without damage leaves the bar alone but still passes through the queue.
    if (first->bloods != 0) showLife(first->life, boss->total_life);
    if (model::BossModelLocator::getInstance()->isBossHarbor() && inScene(common::SceneName::MAIN_HARBOR)) {
        // The layout's point fits a stage of 1000 by 600, and half of the extra size is added to
        // keep it in place around the centre: 1400 by 800 moves it by 200 and 100.
        const double x = ui::Layout(_config).entry(u"bossBloodPosition").integer(u"x") +
                         (common::CommonNew::gameStageWidth() - 1000) / 2;
        const double y = ui::Layout(_config).entry(u"bossBloodPosition").integer(u"y") +
                         (common::CommonNew::gameStageHeight() - 600) / 2;
        // The damage is passed as a negative number. The lock stays taken until the number's
        // callback reaches onBossLifeComplete().
        fight::AttackNumberText::getInstance()->show(-static_cast<std::int32_t>(first->bloods), static_cast<std::int32_t>(x),
                                                     static_cast<std::int32_t>(y),
                                                     rt::weakly(this, &BossInfo::onBossLifeComplete), 0.5, 30);
    } else {
        // Out of sight of the boss there is no number to wait for, so the hits follow one another
        // within this same call.
        onBossLifeComplete();
    }
}

void BossInfo::onBossLifeComplete() {
    // The hit leaves the queue only when finished, so checkBossLife() can compare against it while
    // it plays. It must go before the next lifeGoEvent(), which would otherwise play it twice.
    if (!_lifeArray.empty()) _lifeArray.pop_front();
    _lifeMovieComplete = true;
    if (!_lifeArray.empty()) lifeGoEvent();
}

std::uint32_t BossInfo::gameId() const {
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    // The boss's own game id comes first, then the activity list's boss game; 0 means that neither
    // is known, and the gift's click then sends nothing.
    if (boss && boss->game_id != 0) return boss->game_id;
    auto game = utils::WorldGameActivityManager::getInstance()->getWorldGameVOByCategory(
        utils::WorldGameActivityManager::GAME_CATEGORY_BOSS);
    return game ? game->game_id : 0;
}

void BossInfo::stopPulse() {
    for (const auto& t : _pulse) t->kill();
    _pulse.clear();
    // A killed bob leaves the gift wherever it was, up to 5 pixels high, so the height is put back
    // by hand.
    stageGift->setY(_giftY);
}

void BossInfo::fadeGift(bool in) {
    _giftShown = in;
    using rt::tween::TweenMax;
    // A new pulse replaces the running one: a second bob would start from a raised gift and
    // climb away from its place.
    stopPulse();
    // autoAlpha also switches visibility, so a gift faded to 0 takes no more clicks.
    TweenMax::to(stageGift, 1, {{u"autoAlpha", in ? 1 : 0}});
    if (!in) return;
    _pulse.push_back(TweenMax::to(
        stageGift, 1,
        {{u"glowFilter", rt::Value(utils::glow::softVars(0xFFCC00, 1, 5))},
         {u"yoyo", true},
         {u"repeat", -1}}));
    _pulse.push_back(TweenMax::to(
        stageGift, 1,
        {{u"colorTransform", rt::Value(rt::tween::props({{u"tint", 0xFFCC00}, {u"tintAmount", 0.5}}))},
         {u"yoyo", true},
         {u"repeat", -1}}));
    // Text values are relative in TweenMax: "-5" is five pixels above the current height, which is
    // why stopPulse() has to run first. A repeat of -1 with yoyo swings without end.
    _pulse.push_back(TweenMax::to(stageGift, 1,
                                  {{u"x", u"0"}, {u"y", u"-5"}, {u"ease", rt::tween::Sine::easeIn}, {u"yoyo", true}, {u"repeat", -1}}));
}

void BossInfo::stageGiftMouseOverHandler(rt::MouseEvent& e) {
    if (auto* target = e.currentTargetAs<rt::DisplayObject>()) utils::glow::hover(target->self<rt::DisplayObject>(), 1);
}

void BossInfo::stageGiftMouseOutHandler(rt::MouseEvent& e) {
    if (auto* target = e.currentTargetAs<rt::DisplayObject>()) utils::glow::hover(target->self<rt::DisplayObject>(), 0);
}

void BossInfo::showBossStageBtn(const rt::Ref<BossVO>& value) {
    // Kept so that showStageReward() can go through the same stages again.
    _currentBossVO = value;
    bool claimable = false;
    if (value && value->stages && value->stages->length() > 0) {
        // Sorted by number, so the lowest claimable stage is found first; as text, 10 would come
        // before 2. This reorders the boss's own list.
        value->stages->sortOn(rt::Value(u"stage"), rt::Value(rt::Array::NUMERIC));
        auto game = utils::WorldGameActivityManager::getInstance()->getWorldGameVOByCategory(
            utils::WorldGameActivityManager::GAME_CATEGORY_BOSS);
        const auto current = _vo ? _vo->bossVO() : nullptr;
        // Looks to the same two sources as gameId(), so that no gift is offered whose click would
        // find no game id.
        const bool knownGame = (game && game->game_id != 0) || (current && current->game_id != 0);
        for (int i = 0; i < value->stages->length(); ++i) {
            auto stage = value->stages->getValueByIndex(i).as<vo::boss::BossStageSimpleVO>();
            if (!stage) continue;
            // Set before the test, so after a search without success it holds the last stage
            // looked at. With stages 1, 2 and 3 and only 2 and 3 claimable, the search stops at 2.
            _bossStageSimpleVO = stage;
            if (stage->is_allow_take && knownGame) {
                claimable = true;
                break;
            }
        }
    }
    fadeGift(claimable);
    if (claimable) utils::ToolTipUtil::bind(stageGift, _bossStageSimpleVO->reward_title);
}

void BossInfo::showStageReward() {
    fadeGift(false);
    // The alert has to come before the new search below, which replaces _bossStageSimpleVO and
    // with it the title of the reward just received.
    if (_vo && _vo->bossVO() && _bossStageSimpleVO)
        components::Alert::show(_bossStageSimpleVO->reward_title, std::nullopt, nullptr, true, 0, u"alert3", u"");
    showBossStageBtn(_currentBossVO);
}

void BossInfo::stageGiftClickHandler(rt::MouseEvent&) {
    const std::uint32_t id = gameId();
    // The gift stays up after the claim is sent; showStageReward() is what fades it.
    if (_bossStageSimpleVO && id != 0) {
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MAIN, rt::make<events::boss::HarborBossStageRewardEvent>(id, _bossStageSimpleVO->stage));
    } else {
        fadeGift(false);
    }
}

void BossInfo::enterBossFrameHandler(rt::Event&) {
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    // Written as a negated comparison so that a life of NaN also counts as dead. The player then
    // gets a message instead of the journey.
    if (!boss || !(boss->life > 0) || time_left < 1) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"2501018")));
        return;
    }
    const auto main = mainModel();
    // Already in the boss's harbour, so there is nowhere to sail.
    if (main && main->harbor() && main->harbor()->harbor_id == boss->harbor_id) return;
    const auto table = common::StaticData::getInstance()->harborsStaticData();
    auto harbour = table ? table->getValueByKey(rt::Value(boss->harbor_id)).as<vo::harbor::HarborSimpleVO>() : nullptr;
    if (harbour) navigate::showNavigate(static_cast<std::int32_t>(harbour->harbor_id));
}

}  // namespace game::module::gameUI::worldActivity::boss
