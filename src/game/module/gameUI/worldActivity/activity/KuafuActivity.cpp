/*
 * Turns the level of the contest's record into a caption, a countdown and a click action, all
 * looked up in the table kSteps. onWorldGameChange takes each new record and starts or stops the
 * timer, onTimer redraws the countdown until it runs out, and show writes the caption. They meet
 * in _isOpen, which decides whether a click enters the step or gives the notice. TIME_LEFT is
 * static, so all instances share one value.
 */
#include "game/module/gameUI/worldActivity/activity/KuafuActivity.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuBillboardEvent.h"
#include "game/events/kuafu/KuafuResultEvent.h"
#include "game/events/kuafu/KuafuSignUpInfoEvent.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuPlayoffsPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/GameFormat.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/WorldGameVO.h"

namespace game::module::gameUI::worldActivity::activity {

using M = utils::WorldGameActivityManager;

RT_DEFINE_CLASS(KuafuActivity, "game.module.gameUI.worldActivity.activity.KuafuActivity") {
    c.var(u"timeText", &KuafuActivity::timeText);
}

namespace {

// What a touch does at a step.
enum class Touch { SignUp, Playoffs, Board, Closed, Results, Nothing };

struct Step {
    std::int32_t level;
    const char16_t* text;  // the text whose parts name the steps
    // Counts from 0 within the text split at "|".
    std::size_t part;
    Touch touch;
};

constexpr const char16_t* kWaiting = u"3400028";
constexpr const char16_t* kMatch = u"3400036";

// Rows pair a level with its name and touch: KUAFU_STEP_8TO4_PREPARE takes part 3 of "3400028" and
// opens the board, while KUAFU_STEP_8TO4 takes part 1 of "3400036" and only gives the notice.
const Step kSteps[] = {
    {M::KUAFU_STEP_SIGNUP, kWaiting, 0, Touch::SignUp},
    {M::KUAFU_STEP_PLAYOFFS, kWaiting, 1, Touch::Playoffs},
    {M::KUAFU_STEP_16TO8_PREPARE, kWaiting, 2, Touch::Board},
    {M::KUAFU_STEP_16TO8, kMatch, 0, Touch::Closed},
    {M::KUAFU_STEP_8TO4_PREPARE, kWaiting, 3, Touch::Board},
    {M::KUAFU_STEP_8TO4, kMatch, 1, Touch::Closed},
    {M::KUAFU_STEP_4TO2_PREPARE, kWaiting, 4, Touch::Board},
    {M::KUAFU_STEP_4TO2, kMatch, 2, Touch::Closed},
    {M::KUAFU_STEP_FINALS_PREPARE, kWaiting, 5, Touch::Board},
    {M::KUAFU_STEP_FINALS, kMatch, 3, Touch::Closed},
    {M::KUAFU_STEP_BILLBOARD, kWaiting, 6, Touch::Results},
};

// Null for a level outside the table; callers then show no name and ignore the click.
const Step* stepOf(std::uint32_t level) {
    for (const auto& s : kSteps)
        if (static_cast<std::uint32_t>(s.level) == level) return &s;
    return nullptr;
}

void notOpen() { net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"3400030")), u""); }

void request(const rt::Ref<mvc::control::MvcEvent>& event) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, event);
}

}  // namespace

KuafuActivity::KuafuActivity()
    : ActivityIcon({u"kuafuActivity", u"interServerGameSimpleVO", M::GAME_CATEGORY_KUAFU, KEY}) {}
rt::String KuafuActivity::getStr() const {
    const auto r = record();
    const Step* step = r ? stepOf(r->level) : nullptr;
    if (!step) return rt::String::empty();
    const auto parts = common::lang(step->text).split(u"|");
    // The bound check covers a shorter text: for "a|b|c", part 2 gives "c" and part 3 an empty
    // string.
    return step->part < parts.size() ? parts[step->part] : rt::String::empty();
}

void KuafuActivity::onWorldGameChange(const rt::Value& value) {
    const auto r = value.as<vo::main::WorldGameVO>();
    // No record and a record without seconds are treated alike: the step closes and the timer
    // stops.
    if (!r || r->left_seconds == 0) {
        setLeftTime(0);
        _isOpen = false;
        releaseTimer();
        return;
    }
    if (r->level != static_cast<std::uint32_t>(M::KUAFU_STEP_BILLBOARD)) {
        setLeftTime(timeLeft(*r));
        // TIME_LEFT has to be set before this line reads it. A step already run out gets no timer.
        _isOpen = TIME_LEFT > 0;
        if (_isOpen)
            registerTimer();
        else
            releaseTimer();
        return;
    }
    // The results board has no countdown, and its click does not consult _isOpen.
    releaseTimer();
    timeText->setHtmlText(rt::String::empty());
}

void KuafuActivity::onTimer(rt::TimerEvent&) {
    const auto r = record();
    if (!r) return;
    // Worked out anew from the record on each tick instead of being counted down.
    setLeftTime(timeLeft(*r));
    if (TIME_LEFT > 0) {
        _isOpen = true;
        timeText->setHtmlText(vo::item::ItemBasicVO::getColor(utils::GameFormat::getTimeStringByMillisecond(TIME_LEFT),
                                                              countColor(TIME_LEFT)));
        return;
    }
    // The last tick closes the step, so later clicks give the notice, and the closing text stays
    // because no further tick overwrites it.
    _isOpen = false;
    timeText->setHtmlText(u"<font color='#5ce44e'>" + common::lang(u"3400037") + u"</font>");
    releaseTimer();
}

void KuafuActivity::show() {
    const auto r = record();
    if (!r || r->left_seconds == 0) {
        hide();
        return;
    }
    // The title is escaped because the field reads HTML, where a "<" in it would start a tag.
    titleText->setHtmlText((r->info ? escape(r->info->title) : rt::String::empty()) + u"\n" +
                           u"<font color='#5ce44e '>" + getStr() + u"</font>");
    setVisible(true);
    addEvent();
}

void KuafuActivity::mouseClickHandler(rt::MouseEvent&) {
    const auto r = record();
    const Step* step = r ? stepOf(r->level) : nullptr;
    if (!step) return;
    switch (step->touch) {
        case Touch::SignUp:
            // The open flag is asked at the click, so a step that ran out while the icon stayed
            // visible gives the notice instead.
            if (_isOpen) request(rt::make<events::kuafu::KuafuSignUpInfoEvent>(u""));
            else notOpen();
            break;
        case Touch::Playoffs:
            if (_isOpen) interservice::KuafuPlayoffsPanel::showPanel(rt::null);
            else notOpen();
            break;
        case Touch::Board:
            if (_isOpen) request(rt::make<events::kuafu::KuafuBillboardEvent>());
            else notOpen();
            break;
        case Touch::Closed:
            // A match in progress cannot be entered, whatever time it has left.
            notOpen();
            break;
        case Touch::Results:
            request(rt::make<events::kuafu::KuafuResultEvent>());
            break;
        case Touch::Nothing:
            break;
    }
}

}  // namespace game::module::gameUI::worldActivity::activity
