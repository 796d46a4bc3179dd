#include "game/module/gameUI/BottomToolsBar.h"

#include <cmath>

#include "com/norrik/utils/MyAction.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/JSManager.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "rt/Date.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Navigate.h"
#include "rt/System.h"
#include "rt/TimerEvent.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(BottomToolsBar, "game.module.gameUI.BottomToolsBar") { c.constructible(); }

namespace {

using com::norrik::utils::MyString;

constexpr double DAY_SECONDS = 24 * 3600;
constexpr double RESUME_SECONDS[] = {12 * 3600, 18 * 3600};

// Opens a page address from the settings only when it is a web address.
void openSetting(const char16_t* what, const rt::String& url) {
    if (url.isEmpty() || !rt::isWebAddress(url)) {
        utils::Log::print(u"BottomToolsBar", what, u"is not a web address; not opened:", url);
        return;
    }
    com::norrik::utils::MyAction::gotoWebPage(url, u"_blank");
}

// The server's wall clock in ms: the server's instant plus its zone, read with UTC fields.
double wallMs() {
    const auto clock = utils::ServerTimeManager::getInstance();
    const double zoneGap = clock->zoneGap();
    return clock->serverTime() + (std::isnan(zoneGap) ? 0 : zoneGap) + clock->serverZone() * 3600000.0;
}

rt::String two(std::int32_t n) { return MyString::addZero(2, n); }

void copied() { net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"110829")), u""); }

}  // namespace

BottomToolsBar::BottomToolsBar() {
    // 1. the landed name: the display name is the field's
    setName(u"bottomToolsBar");
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &BottomToolsBar::onAddToStage);
    // 2.
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bottomToolsBar");
    layout.build(*this, *this, {ui::Layout::Kind::StaticText});
    // 3. the links and the texts, in the layout's order
    auto link = [&](rt::Ref<components::TextLink>& field, const char16_t* entry, const char16_t* name) {
        field = layout.place(rt::make<components::TextLink>(), entry, *this, name);
    };
    link(toHomeBtn, u"toHomeBtn", u"toHomeBtn");
    link(gmBtn, u"gmBtn", u"gmBtn");
    link(bbsBtn, u"bbsBtn", u"bbsBtn");
    link(gmQQBtn, u"gmQQBtn", u"gmQQBtn");
    link(qqAdLink, u"qqAd", u"qqAdLink");
    link(qqFriendLink, u"qqFriend", u"qqFriendLink");
    link(qqID, u"qqID", u"qqID");
    auto text = [&](rt::Ref<display::GameTextField>& field, const char16_t* entry, const char16_t* name) {
        auto made = rt::make<display::GameTextField>(0, false, false);
        made->setAutoSize(u"left");
        field = layout.place(made, entry, *this, name);
    };
    text(_inforTextfield, u"infor", u"_inforTextfield");
    text(_timeGameTextfield, u"timerList", u"_timeGameTextfield");
    text(_maintainTimeText, u"maintainTimerList", u"_maintainTimeText");
    // The clock spans the bar, over its links: a tap there is the link's.
    _timeGameTextfield->setMouseEnabled(false);
    // 4.
    _inforTextfield->setText(common::lang(u"040149"));
    toHomeBtn->setHtmlText(MyString::getEventHtmlString(common::lang(u"040150"), u"#"));
    gmBtn->setHtmlText(MyString::getEventHtmlString(common::lang(u"040151"), u"#"));
    bbsBtn->setHtmlText(MyString::getEventHtmlString(common::lang(u"040152"), u"#"));
    // 5.
    const auto& language = common::CommonNew::language();
    if (language == common::CommonNew::ZH_TW || language == common::CommonNew::JP ||
        language == common::CommonNew::EN) {
        toHomeBtn->setVisible(false);
        gmBtn->setVisible(false);
        bbsBtn->setVisible(false);
    }
    // 6.
    if (common::CommonNew::is_QQ()) {
        qqAdLink->setHtmlText(MyString::getEventHtmlString(common::CommonNew::qqActivityText(), u"#"));
        qqFriendLink->setHtmlText(MyString::getEventHtmlString(common::CommonNew::qqFriendText(), u"#"));
        qqID->setHtmlText(MyString::getEventHtmlString(common::CommonNew::qqID(), u"#"));
    } else {
        qqAdLink->setHtmlText(u"");
        qqFriendLink->setHtmlText(u"");
        qqID->setText(u"");
    }
    // 7.
    _listeners.on(*toHomeBtn, rt::MouseEvent::CLICK, this, &BottomToolsBar::homeClick);
    _listeners.on(*gmBtn, rt::MouseEvent::CLICK, this, &BottomToolsBar::gmClick);
    _listeners.on(*bbsBtn, rt::MouseEvent::CLICK, this, &BottomToolsBar::bbsClick);
    _listeners.on(*gmQQBtn, rt::MouseEvent::CLICK, this, &BottomToolsBar::gmQQBtnClick);
    _listeners.on(*qqID, rt::MouseEvent::CLICK, this, &BottomToolsBar::gIdBtnClick);
    _listeners.on(*qqAdLink, rt::MouseEvent::CLICK, this, &BottomToolsBar::qqADClick);
    _listeners.on(*qqFriendLink, rt::MouseEvent::CLICK, this, &BottomToolsBar::qqFriendClick);
    // 8.
    if (common::AppConfig::isApp()) setVisible(false);
    // 9.
    if (const auto& events = common::CommonNew::commonEventDispatcher())
        _listeners.on(*events, common::CommonNew::GAME_STAGE_RESIZE, this, &BottomToolsBar::onResize);
}

void BottomToolsBar::onAddToStage(rt::Event& e) {
    if (e.target() != this) return;
    // 1.
    _listeners.off(*this, rt::Event::ADDED_TO_STAGE, this, &BottomToolsBar::onAddToStage);
    // 2. one tick for the run, whoever holds the key
    auto timers = utils::MyTimerManager::getInstance();
    if (!timers->hasEventListenerByKey(TIMER_KEY))
        _clockKeys.add(TIMER_KEY, rt::TimerEvent::TIMER, this, &BottomToolsBar::tick);
    // 3.
    initPositionResize();
}

void BottomToolsBar::initPositionResize(rt::Event*) {
    if (!stage()) return;
    const double W = common::CommonNew::totalGameStageWidth();
    // 1.
    setY(common::CommonNew::gameStageHeight());
    setX(0);
    // 2.
    graphics()->clear();
    graphics()->beginFill(0, 1);
    graphics()->drawRect(0, 0, common::CommonNew::gameStageWidth(),
                         common::CommonNew::is_QQ() ? common::CommonNew::QQ_ADD_HEIGHT
                                                    : common::CommonNew::WEBGAME_ADD_HEIGHT);
    graphics()->endFill();
    // 3. the label group, hidden links included
    const double label = _inforTextfield->width(), home = toHomeBtn->width(), gm = gmBtn->width(),
                 forum = bbsBtn->width();
    _inforTextfield->setX((W - (label + home + gm + forum + 30)) / 2);
    const double x = _inforTextfield->x();
    toHomeBtn->setX(x + label + 10);
    gmBtn->setX(x + label + home + 20);
    bbsBtn->setX(x + label + home + gm + 30);
    // 4.
    gmQQBtn->setX(bbsBtn->x() + forum + 8);
    // 5. (the app build's chat takes the clock over, and the HUD places it there)
    if (_timeGameTextfield->parent().get() == this) {
        _timeGameTextfield->setX(0);
        _timeGameTextfield->setWidth(W - 5);
    }
    // 6.
    qqID->setX(W - (qqID->width() + qqFriendLink->width() + 20));
    qqFriendLink->setX(W - (qqFriendLink->width() + 10));
}

rt::String BottomToolsBar::clockText() {
    const rt::Date wall(wallMs());
    return two(wall.getUTCHours()) + u":" + two(wall.getUTCMinutes()) + u":" + two(wall.getUTCSeconds()) + u" " +
           two(wall.getUTCMonth() + 1) + u"/" + two(wall.getUTCDate()) + u" " +
           utils::ServerTimeManager::getInstance()->timeZone();
}

void BottomToolsBar::onTimer(rt::Event*) {
    // 1.
    const double wall = wallMs();
    _timeGameTextfield->setText(clockText());
    // 2.
    cdNodify(wall);
    // 3.
    maintenance();
    // 4.
    gmQQBtn->setHtmlText(MyString::getEventHtmlString(common::Config::getInstance()->gm_qq, u"#"));
}

void BottomToolsBar::cdNodify(double wall) {
    if (!std::isfinite(wall)) return;
    const double second = std::floor(wall / 1000);
    const double last = _lastWallSecond;
    _lastWallSecond = second;
    bool crossed = false;
    const double day = std::floor(second / DAY_SECONDS) * DAY_SECONDS;
    if (last < 0) {
        // The first tick: only the very second counts.
        for (double at : RESUME_SECONDS) crossed = crossed || second == day + at;
    } else {
        // A noon or 18:00 passed after the last tick, up to this one (a clock set back passes none).
        for (double d : {day - DAY_SECONDS, day})
            for (double at : RESUME_SECONDS) crossed = crossed || (last < d + at && d + at <= second);
    }
    if (crossed) utils::SystemManager::getInstance()->timeCdNotify(-1);
}

void BottomToolsBar::maintenance() {
    const auto clock = utils::ServerTimeManager::getInstance();
    const double now = clock->serverTime();
    const double start = clock->startTime(), close = clock->closeTime();
    const double startRemain = start - now, closeRemain = close - now;
    rt::String text = _maintainTimeText->htmlText();
    if (start > 0 && startRemain > 0)
        text = utils::StringUtil::substitute(common::lang(u"040154"),
                                             rt::Value(utils::GameFormat::getTimeStringByMillisecond(startRemain)));
    if (close > 0 && closeRemain > 0)
        text = utils::StringUtil::substitute(common::lang(u"040153"),
                                             rt::Value(utils::GameFormat::getTimeStringByMillisecond(closeRemain)));
    if (closeRemain <= 0 && startRemain <= 0) text = u"";
    if (text == _maintainTimeText->htmlText()) return;
    _maintainTimeText->setHtmlText(text);
    rt::Event change(rt::Event::CHANGE);
    _maintainTimeText->dispatchEvent(change);
}

void BottomToolsBar::homeClick(rt::MouseEvent&) { openSetting(u"the home page", common::Config::getInstance()->homeUrl); }

void BottomToolsBar::gmClick(rt::MouseEvent&) {
    com::norrik::utils::MyAction::gotoWebPage(common::CommonNew::service() + u"bug_report", u"_blank");
}

void BottomToolsBar::bbsClick(rt::MouseEvent&) { openSetting(u"the forum", common::Config::getInstance()->forumUrl); }

void BottomToolsBar::qqADClick(rt::MouseEvent&) {
    openSetting(u"the QQ activity page", common::CommonNew::qqActivityUrl());
}

void BottomToolsBar::qqFriendClick(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    utils::JSManager::getInstance()->invite();
}

void BottomToolsBar::gmQQBtnClick(rt::MouseEvent&) {
    // The text between the first and the second ":"; a text without one is copied whole.
    const rt::String whole = gmQQBtn->superText();
    const auto colon = whole.indexOf(u":");
    rt::String number = whole;
    if (colon >= 0) {
        number = whole.substring(colon + 1);
        const auto next = number.indexOf(u":");
        if (next >= 0) number = number.substring(0, next);
    }
    rt::System::setClipboard(number);
    copied();
}

void BottomToolsBar::gIdBtnClick(rt::MouseEvent&) {
    rt::System::setClipboard(qqID->superText());
    copied();
}

}  // namespace game::module::gameUI
