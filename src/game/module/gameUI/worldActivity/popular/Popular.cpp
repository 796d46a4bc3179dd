/*
 * Runs the popular-goods activity on the HUD from the shared current world game record. A change
 * of that record fills the texts and starts or stops the timer; each tick recomputes the time
 * left, publishes it and ends the activity when it runs out. Progress notices are split into
 * queued steps that lower the record's quantity, and a step below 1 zeroes the record. Visibility
 * passes through show(), which checks the record, the time and the feature again, so time_left has
 * to be set before it is called.
 */
#include "game/module/gameUI/worldActivity/popular/Popular.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/MouseEvent.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::gameUI::worldActivity::popular {

using utils::WorldGameActivityManager;
using vo::main::WorldGameVO;

RT_DEFINE_CLASS(Popular, "game.module.gameUI.worldActivity.popular.Popular") {
    c.implements<IPopular>()
        .var(u"titleText", &Popular::titleText)
        .var(u"leftText", &Popular::leftText)
        .var(u"timeText", &Popular::timeText);
}

namespace {

// Null before the main record exists or while no world game is set. Callers fetch it afresh
// instead of keeping it, because the current game can be replaced between ticks and steps.
rt::Ref<WorldGameVO> current() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? main->currentWorldGameSimpleVO() : nullptr;
}

// Accepts null and answers false, which show() and leftGoEvent() rely on when they pass a record
// unchecked.
bool isPopular(const rt::Ref<WorldGameVO>& g) { return g && g->category == WorldGameActivityManager::GAME_CATEGORY_POPULARL; }

void refreshColumn() {
    const auto& ui = common::Common::ui();
    if (auto hud = ui->iGameUI()) hud->showGiftBtn();
}

// With left 4700 and capacity 5000 the line is the "200879" text followed by "4700 / 5000".
rt::String quantityLine(std::int32_t left, std::uint32_t capacity) {
    return common::lang(u"200879") + rt::toString(rt::Value(left)) + u" / " + rt::toString(rt::Value(capacity));
}

}  // namespace

Popular::Popular() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"popular");
    // The build has to come before the loop over the labels, which dereferences leftText and
    // timeText.
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    // Only the title (the harbour's link) takes taps; the widget and its quantity and time lines
    // leave a tap to the scene's control below them.
    setMouseEnabled(false);
    for (const auto& label : {leftText, timeText}) label->setMouseEnabled(false);
}

rt::Ref<Popular> Popular::create() {
    auto widget = rt::make<Popular>();
    // The binding is made here and not in the constructor, on a widget that is already fully built
    // and held by a reference. Its first call may run onWorldGameChange at once, before _feature
    // is set.
    if (const auto& main = model::MainModelLocator::getInstance()->main)
        widget->_bindings.setter(main, u"currentWorldGameSimpleVO", widget.get(), &Popular::onWorldGameChange, true);
    widget->_feature = feature::FeatureBasic::creatFeature(widget, feature::FeatureViewKey::EXCHANGE_POPULAR);
    return widget;
}

double Popular::timeLeftOf(const WorldGameVO& g) { return activity::ActivityIcon::timeLeft(g); }

void Popular::setLeftTime(double value) {
    // The event carries the value as given, before time_left is updated and clamped. For 30 days
    // listeners get 2592000000, while time_left holds 2147483647.
    auto event = rt::make<mvc::control::MvcEvent>(CD_UPDATE, rt::Value(value));
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, event);
    // Saturated: an end further off than the type holds (about 24 days) counts as that far.
    const double t = std::trunc(value);
    // NaN is tested first because it fails both range comparisons and casting it to an integer is
    // undefined.
    time_left = std::isnan(t) ? 0
                : t >= std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                : t <= std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::min()
                                                                 : static_cast<std::int32_t>(t);
}

// Can be called when no count runs: the key is removed only if the timer knows it.
void Popular::stopCount() {
    auto timer = utils::MyTimerManager::getInstance();
    if (timer->hasEventListenerByKey(KEY)) _clockKeys.remove(KEY, rt::TimerEvent::TIMER, this, &Popular::onTimer);
}

void Popular::onWorldGameChange(const rt::Value& value) {
    const auto g = value.as<WorldGameVO>();
    // Any other category, a finished activity or a negative quantity takes the widget down and
    // ends its count. A quantity of 0 passes here, gets its texts filled and is then hidden by the
    // last branch.
    if (!g || g->left_seconds == 0 || g->left < 0 || !isPopular(g)) {
        hide();
        stopCount();
        return;
    }
    // Sets time_left for the new game first; both the test further down and show() read it.
    setLeftTime(std::trunc(timeLeftOf(*g)));
    using activity::ActivityIcon;
    rt::Ref<vo::harbor::HarborSimpleVO> harbour;
    rt::Ref<vo::exchange::SpecialItemVO> commodity;
    if (auto table = ActivityIcon::staticTable(&common::StaticData::harborsStaticData))
        harbour = table->getValueByKey(rt::Value(g->harbor_id)).as<vo::harbor::HarborSimpleVO>();
    if (auto table = ActivityIcon::staticTable(&common::StaticData::commoditiesStaticData))
        commodity = table->getValueByKey(rt::Value(g->target_id)).as<vo::exchange::SpecialItemVO>();
    const auto escape = [](const rt::String& s) { return activity::ActivityIcon::escape(s); };
    // The static titles are escaped before they go into the template, since the result is set as
    // HTML. An unknown harbour or commodity leaves its place empty.
    const auto title = utils::StringUtil::substitute(common::lang(u"2800002"),
                                                     harbour ? escape(harbour->title) : rt::String::empty(),
                                                     commodity ? escape(commodity->title) : rt::String::empty());
    titleText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(title, u"#"));
    leftText->setHtmlText(quantityLine(g->left, g->capacity));
    if (time_left >= 1 && g->left > 0) {
        timeText->setHtmlText(common::lang(u"2501008") + utils::GameFormat::getTimeStringByMillisecond(time_left));
        auto timer = utils::MyTimerManager::getInstance();
        // The record can change while the count runs; the key check keeps a second onTimer from
        // being added, and the running one reads the new record on its next tick.
        if (!timer->hasEventListenerByKey(KEY)) _clockKeys.add(KEY, rt::TimerEvent::TIMER, this, &Popular::onTimer);
        show();
    } else {
        timeText->setHtmlText(common::lang(u"2501008"));
        stopCount();
        hide();
    }
}

void Popular::onTimer(rt::TimerEvent&) {
    const auto g = current();
    if (!g) return;
    // The time is worked out from the record on each tick instead of subtracting a second, so a
    // late tick causes no drift.
    setLeftTime(std::trunc(timeLeftOf(*g)));
    if (time_left < 1) {
        timeText->setHtmlText(rt::String::empty());
        hide();
        // Marks the shared record as ended, so enterActivityHarbor answers with the tip whatever
        // its caller passes as running.
        g->left_seconds = 0;
        stopCount();
        return;
    }
    timeText->setHtmlText(common::lang(u"2501008") + utils::GameFormat::getTimeStringByMillisecond(time_left));
}

// Safe to call at any moment as a request: if one condition fails, the widget is hidden instead.
// The column is refreshed only when it is really shown.
void Popular::show() {
    const auto g = current();
    if (isPopular(g) && g->left > 0 && time_left > 0 &&
        model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::EXCHANGE_POPULAR)) {
        display::GameSprite::show();
        refreshColumn();
        return;
    }
    hide();
}

void Popular::hide() { display::GameSprite::hide(); }

void Popular::startup() {
    // The flag keeps the click listener single if startup runs more than once; otherwise one tap
    // would open the harbour several times.
    if (!_titleListening) {
        _titleListening = true;
        _listeners.on(*titleText, rt::MouseEvent::CLICK, this, &Popular::enterActivityHarborHandler);
    }
}

void Popular::enterActivityHarborHandler(rt::MouseEvent&) { enterActivityHarbor(time_left >= 1); }

// Static, so it cannot see time_left; the caller says whether the count still runs. The record's
// own left_seconds is checked as well.
void Popular::enterActivityHarbor(bool running) {
    const auto g = current();
    if (!g || g->left_seconds == 0 || !running) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"2501018")), u"");
        return;
    }
    const auto table = activity::ActivityIcon::staticTable(&common::StaticData::harborsStaticData);
    const auto harbour = table ? table->getValueByKey(rt::Value(g->harbor_id)).as<vo::harbor::HarborSimpleVO>() : nullptr;
    if (!harbour) {
        static bool logged = false;
        if (!logged) utils::Log::print(u"Popular", u"the activity's harbour is not in the static table", g->harbor_id);
        logged = true;
        return;
    }
    const auto& main = model::MainModelLocator::getInstance()->main;
    // A player already in the activity's harbour gets the exchange directly; from elsewhere, or
    // with no current harbour known, navigation to it opens.
    if (main && main->harbor() && main->harbor()->harbor_id == harbour->harbor_id)
        exchange::showExchange();
    else
        navigate::showNavigate(static_cast<std::int32_t>(harbour->harbor_id));
}

void Popular::addLeftText(const rt::String& value) {
    utils::Log::print(this, value);
    if (!value.isEmpty()) {
        const auto parts = value.split(utils::SystemManager::SYSTEM_SPLIT);
        // A field that is no number would read as 0 and end the activity: the notice goes.
        if (!std::all_of(parts.begin(), parts.end(), &utils::SystemManager::isNumber)) {
            utils::Log::print(this, u"a progress notice with a field that is no number; ignored");
            return;
        }
        // The first field is the starting quantity and each later one a reduction. "5000|100|200"
        // gives steps to 4900 and 4700; a lone "5000" gives none.
        std::int32_t t = parts.empty() ? 0 : rt::toInt32(rt::Value(parts[0]));
        const auto g = current();
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::int32_t r = rt::toInt32(rt::Value(parts[i]));
            t -= r;
            // Steps above the known quantity are outdated and not queued, but t still counts them
            // down. With 4800 left, the step to 4900 is skipped and the one to 4700 is kept.
            if (g && g->left >= t) {
                auto step = rt::make<WorldGameVO>();
                step->reduce = r;
                step->left = t;
                leftArray.push_back(step);
            }
        }
    }
    // While the queue is being worked the new steps just wait in it; the running loop picks them
    // up.
    if (leftMovieComplete) leftGoEvent();
}

// The queue is worked in a loop: each step either ends the activity, is dropped as stale, or
// is shown and taken off.
void Popular::leftGoEvent() {
    if (!leftMovieComplete) return;
    leftMovieComplete = false;
    while (!leftArray.empty()) {
        // Holds its own reference, so the step outlives pop_front.
        const auto entry = leftArray.front();
        const auto g = current();
        const auto& main = model::MainModelLocator::getInstance()->main;
        // Ends the activity: "300|100|200" first shows 200, then reaches 0 here. The record is
        // looked up by game_id and zeroed only if it is still a popular one.
        if (entry->left < 1) {
            if (g && main && main->worldGameHashMap()) {
                auto stored = main->worldGameHashMap()->getValueByKey(rt::Value(g->game_id)).as<WorldGameVO>();
                if (isPopular(stored)) {
                    stored->left = 0;
                    stored->left_seconds = 0;
                    main->currentWorldGameSimpleVO(stored);
                }
            }
            // The stored game is usually the current object itself, so the binding does not run:
            // the count stops here.
            stopCount();
            hide();
            refreshColumn();
            // Steps still queued belong to the ended activity. Leaving by break, not return, lets
            // leftMovieComplete be set again; otherwise no later notice would be worked.
            leftArray.clear();
            break;
        }
        // Checked again although addLeftText filtered, because the quantity may have dropped since
        // the step was queued. With 4700 left, a step to 4900 would raise it.
        if (g && g->left < entry->left) {
            leftArray.pop_front();
            continue;
        }
        // Writes the new quantity into the shared record, so later steps and notices are compared
        // with it.
        if (g && entry->left < g->left) g->left = entry->left;
        // A step with no reduction leaves the text alone. Without a game or with capacity 0 there
        // is no total to show, so the line is cleared.
        if (entry->reduce > 0)
            leftText->setHtmlText(g && g->capacity != 0 ? quantityLine(entry->left, g->capacity) : rt::String::empty());
        leftArray.pop_front();
    }
    leftMovieComplete = true;
}

}  // namespace game::module::gameUI::worldActivity::popular
