/*
 * Draws one ladder row and keeps its chest state current. dataChanged fills the row from its
 * record and hands the chest time to update, which joins the shared timer; each tick then lowers
 * the two counters in onTimer, and review redraws the wait text, the chest's tip and its filters
 * from them. The links send their requests as events on MN_ARENA, the fight link only after the
 * cool-down check has called requestFun.
 */
#include "game/module/arena/ArenaItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/arena/FightArenaEvent.h"
#include "game/events/arena/GetArenaRewardEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/arena/ArenaTab.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Glow.h"
#include "game/utils/Initialization.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/arena/ArenaRankVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::arena {

RT_DEFINE_CLASS(ArenaItem, "game.module.arena.ArenaItem") {
    using I = ArenaItem;
    c.constructible()
        .var(u"bg1", &I::bg1)
        .var(u"bg2", &I::bg2)
        .var(u"bg3", &I::bg3)
        .var(u"rankNumText", &I::rankNumText)
        .var(u"levelText", &I::levelText)
        .var(u"waitText", &I::waitText);
}

using common::lang;

namespace {

// Shown in place of a time when the chest timer is out or a rival's chest is protected.
constexpr const char16_t* kNoTime = u"\u2500:\u2500:\u2500";

// Without an argument the list is empty, which removes the filters of the object it is set on.
rt::Ref<rt::Array> filtersOf(const rt::Value& one = rt::null) {
    auto list = rt::make<rt::Array>();
    if (!one.isNull()) list->push(one);
    return list;
}

rt::String eventLink(const rt::String& text) { return com::norrik::utils::MyString::getEventHtmlString(text, u"#"); }

// The chest symbol of a kind; "" for a kind that has none.
rt::String chestSymbol(const rt::String& kind) {
    if (kind == u"COINS") return u"arena.CoinsChest";
    if (kind == u"GOLD") return u"arena.GoldChest";
    if (kind == u"REPUTATION") return u"arena.ReputationChest";
    if (kind == u"MILITARY" || kind.isEmpty()) return u"arena.MilitaryChest";
    return u"";
}

}  // namespace

ArenaItem::ArenaItem() {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_ARENA(), u"arenaItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    userName = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"userName", *this, u"userName");
    getChestText =
        config.place(rt::make<components::TextLink>(true, rt::null, -1), u"getChestText", *this, u"getChestText");
    toFightText = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"toFightText", *this, u"toFightText");
    _chest = config.place(rt::make<rt::Sprite>(), u"chest", *this, u"_chest");
    _chest->setButtonMode(true);
    fight = config.view(u"fight", *this, u"fight");
    // The layout may define no view for this element; an empty sprite then takes its place, so
    // that fight is not null when it is hidden below or shown in dataChanged.
    if (!fight) fight = config.place(rt::make<rt::Sprite>(), u"fight", *this, u"fight");
    // These start hidden, and dataChanged turns on the ones that suit the record.
    for (const auto& hidden : {rt::Ref<rt::DisplayObject>(getChestText), rt::Ref<rt::DisplayObject>(toFightText),
                               fight, bg1, bg2, bg3, rt::Ref<rt::DisplayObject>(_chest)})
        hidden->setVisible(false);
    _listeners.on(*getChestText, rt::MouseEvent::CLICK, this, &ArenaItem::getChestHandler);
    _listeners.on(*toFightText, rt::MouseEvent::CLICK, this, &ArenaItem::toFightHandler);
    _listeners.on(*userName, rt::MouseEvent::CLICK, this, &ArenaItem::userNameClick);
}

void ArenaItem::reset() {
    leaveTimer();
    ItemRendererBase::reset();
}

// Removes the listener under the key it was added with, not under a fresh getKey, since the row's
// index may have changed in between. An empty key means the row is not on the timer, so a second
// call does nothing.
void ArenaItem::leaveTimer() {
    if (_timerKey.isEmpty()) return;
    _clockKeys.remove(_timerKey, rt::TimerEvent::TIMER, this, &ArenaItem::onTimer);
    _timerKey = u"";
}

// The row with index 3 gets "getChest3". The index tells the rows apart on the shared timer.
rt::String ArenaItem::getKey() const { return u"getChest" + rt::numberToString(index); }

void ArenaItem::dataChanged() {
    _arenaVO = data().as<vo::arena::ArenaRankVO>();
    const auto& e = _arenaVO;
    // Data that is not an ArenaRankVO leaves the row's display as it was.
    if (!e) return;
    roleID = e->user_id;
    rankNumText->setText(e->rank);
    // The name is the player's own text: escaped before it goes into the link.
    userName->setHtmlText(eventLink(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(e->nickname)));
    getChestText->setHtmlText(eventLink(lang(u"200212")));
    toFightText->setHtmlText(eventLink(lang(u"200211")));
    levelText->setText(utils::GameFormat::getMyriadNumber(e->force));
    utils::ToolTipUtil::getInstance(levelText)->setToolTip(lang(u"040145") + rt::numberToString(e->force));
    if (e->user_id == common::Common::uid()) {
        getChestText->setVisible(true);
        bg3->setVisible(true);
        _isNowRole = true;
    } else {
        if (e->is_allow_fight) {
            fight->setVisible(true);
            toFightText->setVisible(true);
        }
        _isNowRole = false;
    }
    // Alternates the row backgrounds: index 0 shows bg2, index 1 shows bg1.
    bg1->setVisible(index % 2 == 1);
    bg2->setVisible(index % 2 == 0);
    const rt::String symbol = chestSymbol(e->chest_reward);
    if (!symbol.isEmpty()) {
        if (auto art = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(symbol))) {
            art->setName(u"chestArt");
            art->setX(0);
            art->setY(5);
            if (e->chest_id != 0) {
                const auto chest = e->chest();
                const auto colour = vo::item::ItemBasicVO::rareColor(chest ? chest->rare : 0);
                // The glow goes on the art, not on _chest. review replaces the filters of _chest
                // when it greys or clears it, and the rarity glow must outlast that.
                art->setFilters(filtersOf(rt::Value(utils::glow::rimFilter(colour))));
            }
            _chest->addChild(art);
        }
        _chest->setVisible(true);
    }
    _leftTime = e->chest_time_remaining;
    // Set before update, because update ends in review, which reads both counters.
    _protectTime = e->chest_protect_time_remaining;
    update(_leftTime);
}

void ArenaItem::update(std::uint32_t value) {
    // A key already held means the row is on the timer, so new data does not add the listener
    // twice.
    if (value != 0 && _timerKey.isEmpty()) {
        _timerKey = getKey();
        _clockKeys.add(_timerKey, rt::TimerEvent::TIMER, this, &ArenaItem::onTimer);
    }
    _leftTime = value;
    review();
}

void ArenaItem::onTimer(rt::TimerEvent&) {
    // The counters are unsigned: without the check, a step below zero would wrap to a huge time.
    if (_leftTime > 0) --_leftTime;
    if (_protectTime > 0) --_protectTime;
    review();
}

void ArenaItem::grey() { _chest->setFilters(filtersOf(rt::Value(effects::ASStyle::GRAY_FILTER()))); }

// Works out the whole chest state from the two counters, _isNowRole and the chest item. For a
// rival's chest with 90 seconds left and 30 of protection, the first part sets the time and the
// chest's own tip, then the last part greys it and puts the strokes back. Thirty ticks later
// protection is 0 and the remaining 60 seconds show.
void ArenaItem::review() {
    if (!_arenaVO) return;
    const auto chest = _arenaVO->chest();
    bool active = false;
    if (_leftTime != 0) {
        waitText->setText(utils::GameFormat::getTimeStringBySecond(static_cast<std::int32_t>(_leftTime)));
        active = chest != nullptr;
    } else {
        waitText->setText(kNoTime);
        if (_isNowRole && chest) {
            active = true;
        } else {
            grey();
            utils::ToolTipUtil::getInstance(_chest)->setToolTip(lang(u"110606"));
        }
    }
    // active is set only where chest is not null, so its introduction can be read here.
    if (active) {
        utils::ToolTipUtil::getInstance(_chest)->setToolTip(chest->introduction);
        _chest->setFilters(filtersOf());
    }
    // Must come last: it overrides the time and the cleared filters set above, but leaves the tip.
    // The player's own row is exempt.
    if (_protectTime != 0 && !_isNowRole) {
        grey();
        waitText->setText(kNoTime);
    }
}

void ArenaItem::getChestHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ARENA,
                                                    rt::make<events::arena::GetArenaRewardEvent>(false));
}

void ArenaItem::toFightHandler(rt::MouseEvent&) {
    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    if (!coolDown) return;
    // The check below needs a record, so an empty one is stored when the player has no arena
    // cool-down yet.
    if (!coolDown->arena()) coolDown->arena(rt::make<vo::main::CoolDownSimpleVO>());
    const auto record = coolDown->arena();
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"201012"), record, ArenaTab::LEFT_TIME(),
                                                       vo::main::CoolDownSimpleVO::ARENA_TYPE,
                                                       vo::main::firstQueueOrdinal(record),
                                                       rt::weakly(this, &ArenaItem::requestFun), true);
}

// Called back by the cool-down check, whose autoCD goes on unchanged into the fight event. A row
// without a record sends nothing.
void ArenaItem::requestFun(bool autoCD) {
    if (!_arenaVO) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_ARENA, rt::make<events::arena::FightArenaEvent>(_arenaVO->rank, _arenaVO->user_id, autoCD));
}

void ArenaItem::userNameClick(rt::MouseEvent&) {
    // Only user_id is filled in; the profile window is opened from that alone.
    auto who = rt::make<vo::rank::RoleRankSimpleVO>();
    who->user_id = roleID;
    rank::RankUserInfoWindow::show(rt::Value(who));
}

}  // namespace game::module::arena
