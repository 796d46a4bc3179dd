/*
 * Shows the arena ladder, the fight logs and a cool-down line that counts down locally. Data comes
 * in through two model bindings: arenaUpdate refills the lists through onDataChange, and a new
 * cool-down record goes to update, which starts or stops the tick and ends in review. The tick
 * takes one second off and calls review again, so the cool-down line and its two buttons are drawn
 * in one place. The seconds left and the view flag are static state that code outside the tab can
 * reach. Click listeners live from startup to reset, while the bindings and the tick outlast a
 * reset.
 */
#include "game/module/arena/ArenaTab.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/arena/GetArenaDataEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/ArenaModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/arena/ArenaItem.h"
#include "game/module/arena/LogListItem.h"
#include "game/module/arena/RankRewardInfoPanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/arena/ArenaVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/TimerEvent.h"

namespace game::module::arena {

RT_DEFINE_CLASS(ArenaTab, "game.module.arena.ArenaTab") {
    using T = ArenaTab;
    // The constructor makes none of these parts itself and uses some of them straight after the
    // layout is built, so the names must match the layout's. cdText and the lists are placed by
    // hand and need no entry.
    c.var(u"searchBtn", &T::searchBtn)
        .var(u"backBtn", &T::backBtn)
        .var(u"clearToken", &T::clearToken)
        .var(u"nowRank", &T::nowRank)
        .var(u"hightRank", &T::hightRank)
        .var(u"fightTimes", &T::fightTimes)
        .var(u"waitTimes", &T::waitTimes)
        .var(u"clearCDBtn", &T::clearCDBtn);
}

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {

// Reset with the registry, like the client's other statics.
struct ArenaTabState : rt::Object {
    std::int32_t leftTime = 0;
    // Starts true to agree with the request for the player's own view that startup sends.
    bool isMyTop = true;
};

// Made on first use. It hands out a reference, so LEFT_TIME() and _isMyTop() can be assigned to.
ArenaTabState& state() { return *rt::Singletons::instance<ArenaTabState>([] { return rt::make<ArenaTabState>(); }); }

}  // namespace

std::int32_t& ArenaTab::LEFT_TIME() { return state().leftTime; }
bool& ArenaTab::_isMyTop() { return state().isMyTop; }

ArenaTab::ArenaTab() {
    using components::velmarComponents::List;
    const auto config = ui::Layout::of(common::Constants::UIC_ARENA(), u"arenaTab");
    config.build(*this, *this);
    _list = config.place(rt::make<List>(10, 1, &ArenaItem::staticClassInfo()), u"list", *this, u"_list");
    // A fight-log row takes a second line when its parts need it: the logs stack their rows by height.
    _selfLogList = config.place(rt::make<List>(2, 1, &LogListItem::staticClassInfo(), 0, 0, u"", true), u"seltLogList",
                                *this, u"_selfLogList");
    _logList =
        config.place(rt::make<List>(5, 1, &LogListItem::staticClassInfo(), 0, 0, u"", true), u"logList", *this, u"_logList");
    cdText = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"cdText", *this, u"cdText");
    const auto normal = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal");
    _style1 = normal.json(u"style1");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    hightRank->setHtmlText(lang(u"200203"));
    // Both buttons stay hidden until review finds a cool-down or spent tokens to offer them for.
    clearCDBtn->setVisible(false);
    clearToken->setVisible(false);
    // The models are made with the client; a bare fixture may run without them.
    if (const auto& cd = model::MainModelLocator::getInstance()->coolDown)
        _bindings.setter(cd, u"arena", [this](const rt::Value& v) { update(v.as<CoolDownSimpleVO>()); });
    _arenaVO = model::ArenaModelLocator::getInstance()->arenaVO;
    if (_arenaVO) _bindings.setter(_arenaVO, u"arenaUpdate", this, &ArenaTab::onDataChange);
}

// Asks for the player's own view (false), which is what _isMyTop and the search label stand for
// after reset. A change to one of the three needs the other two.
void ArenaTab::startup() {
    GameSprite::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ARENA,
                                                    rt::make<events::arena::GetArenaDataEvent>(false));
    _shownListeners.on(*searchBtn, rt::MouseEvent::CLICK, this, &ArenaTab::myRankHandle);
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &ArenaTab::backHandle);
    _shownListeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &ArenaTab::click_clearCDBtn);
    _shownListeners.on(*clearToken, rt::MouseEvent::CLICK, this, &ArenaTab::click_clearToken);
    _shownListeners.on(*hightRank, rt::MouseEvent::CLICK, this, &ArenaTab::showArenaRankInfo);
}

void ArenaTab::showArenaRankInfo(rt::MouseEvent&) { RankRewardInfoPanel::showPanel(); }

// Undoes startup: the listeners must go here, since startup adds them again at the next showing.
// The view flag is static and would otherwise carry the top view over to that showing.
void ArenaTab::reset() {
    GameSprite::reset();
    clear();
    _list->setData(nullptr);
    _isMyTop() = true;
    searchBtn->setLabel(lang(u"200214"));
    _shownListeners.clear();
}

void ArenaTab::clear() {
    // hightRank is left out because its text is a caption set once in the constructor.
    for (const auto& f : {nowRank, fightTimes, waitTimes}) f->setText(u"");
}

void ArenaTab::onDataChange() {
    if (!_arenaVO) return;
    _list->setData(rt::Value(_arenaVO->ranks).as<utils::IHashMap>());
    nowRank->setText(rt::numberToString(_arenaVO->rank));
    _selfLogList->setData(rt::Value(_arenaVO->self_logs).as<utils::IHashMap>());
    _logList->setData(rt::Value(_arenaVO->logs).as<utils::IHashMap>());
    _logList->setAlpha(0.8);
}

// The flag is read before it flips: on the first click it is true, so the event asks for the top
// view, the label becomes "200216" and the flag turns false. The second click sends false and
// restores "200214".
void ArenaTab::myRankHandle(rt::MouseEvent&) {
    const bool top = _isMyTop();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ARENA,
                                                    rt::make<events::arena::GetArenaDataEvent>(top));
    searchBtn->setLabel(lang(top ? u"200216" : u"200214"));
    _isMyTop() = !top;
}

void ArenaTab::backHandle(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

void ArenaTab::click_clearCDBtn(rt::MouseEvent&) {
    gameUI::BuyCDPanel::showPanel(
        rt::make<events::role::GetCDInfoEvent>(lang(u"200200"), _coolDownSimpleVO, static_cast<std::int32_t>(_leftTime),
                                               CoolDownSimpleVO::ARENA_TYPE, vo::main::firstQueueOrdinal(_coolDownSimpleVO)),
        {}, false, false);
}

void ArenaTab::click_clearToken(rt::MouseEvent&) {
    gameUI::BuyTokenPanel::showPanel(
        rt::make<events::role::PurchaseTokenEvent>(lang(u"200200"), CoolDownSimpleVO::ARENA_TYPE, _coolDownSimpleVO, 1));
}

// Does nothing when no tick runs, so update may call it for each idle record. The key, event and
// handler must be the same as those given to add.
void ArenaTab::leaveTimer() {
    if (!_ticking) return;
    _clockKeys.remove(getKey(), rt::TimerEvent::TIMER, this, &ArenaTab::onTimer);
    _ticking = false;
}

// Takes a new cool-down record. One with less than a second left, or none at all, stops the tick
// and zeroes both counters; otherwise the count restarts from the record's seconds.
void ArenaTab::update(const rt::Ref<CoolDownSimpleVO>& value) {
    if (!value || value->left_time < 1) {
        leaveTimer();
        _leftTime = 0;
        LEFT_TIME() = 0;
    } else {
        // A record that arrives during a count-down only replaces the seconds; the handler is not
        // added a second time.
        if (!_ticking) {
            _clockKeys.add(getKey(), rt::TimerEvent::TIMER, this, &ArenaTab::onTimer);
            _ticking = true;
        }
        _leftTime = value->left_time;
    }
    // Stored before review, which reads the record from the field.
    _coolDownSimpleVO = value;
    review();
}

void ArenaTab::onTimer(rt::TimerEvent&) {
    // The count runs on locally between records; the record's own left_time is not touched.
    _leftTime -= 1;
    LEFT_TIME() = static_cast<std::int32_t>(_leftTime);
    review();
}

void ArenaTab::review() {
    const auto& cd = _coolDownSimpleVO;
    if (!cd) return;
    // With 3 tokens of 10 this gives " 3/10 "; a total of 0 means there are no tokens to show.
    const rt::String tokens = cd->token_total != 0 ? u" " + rt::numberToString(cd->tokens) + u"/" +
                                                         rt::numberToString(cd->token_total) + u" "
                                                   : rt::String(u"");
    const auto seconds = static_cast<std::int32_t>(_leftTime);
    if (_leftTime > 0) {
        cdText->setText(tokens + lang(u"200400") + utils::GameFormat::getTimeStringBySecond(seconds));
        // Placed after setText because the position depends on the width of the new text: a line
        // at x 100 that is 80 wide puts the button at 185.
        clearCDBtn->setX(cdText->x() + cdText->textWidth() + paddingLeft);
        clearCDBtn->setY(cdText->y() + 3);
        clearCDBtn->setVisible(true);
        // Bound again on each pass so that the tip carries the current seconds.
        utils::ToolTipUtil::bind(clearCDBtn, model::MainModelLocator::getInstance()->getClearCDTip(
                                                 lang(u"200200"), cd, seconds, u""));
        cdText->setStyle(_style3);
        // Below the bound the line becomes a link: with a bound of 300, 299 seconds left give a
        // link in _style2, while 300 keep plain text in _style3.
        if (_leftTime < cd->bound_time) {
            cdText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(cdText->text(), u"#"));
            cdText->setStyle(_style2);
        }
    } else {
        const rt::String line = tokens + lang(u"200401");
        cdText->setText(line);
        cdText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(line, u"#"));
        clearCDBtn->setVisible(false);
        cdText->setStyle(_style2);
    }
    // Comes last because it overrides what either branch above chose: with no tokens left and a
    // price to buy them, the token button takes the place of the clear button.
    if (cd->token_total != 0 && cd->token_price != 0 && cd->tokens == 0) {
        cdText->setStyle(_style3);
        clearCDBtn->setVisible(false);
        clearToken->setX(cdText->x() + cdText->textWidth() + paddingLeft);
        clearToken->setY(cdText->y());
        clearToken->setVisible(true);
    } else {
        clearToken->setVisible(false);
    }
}

}  // namespace game::module::arena
