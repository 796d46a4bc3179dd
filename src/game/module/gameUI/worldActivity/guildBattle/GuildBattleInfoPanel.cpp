/*
 * Shows the weekly plan of bidding and battle and replaces each time with a live count while that
 * phase runs. Two sources write the same fields: the schedule map through a binding, and the
 * count-down events on "main". The last counts received, timeLeft and timeLeft2, decide which
 * source may write. The static flag selects the title and introduction and influences which button
 * appears. Startup attaches the binding and listeners before requesting the schedule, and reset
 * undoes them while the panel object is kept for the next opening.
 */
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"

#include <algorithm>
#include <vector>

#include "assets/Symbols.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/OpenerCall.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/display/GameTextField.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/events/guild/GuildGetGamesEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleApplyPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/guild/GuildBidVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::gameUI::worldActivity::guildBattle {

using P = GuildBattleInfoPanel;
RT_DEFINE_CLASS(GuildBattleInfoPanel, "game.module.gameUI.worldActivity.guildBattle.GuildBattleInfoPanel") {
    c.var(u"introductionText", &P::introductionText)
        .var(u"applyTimeText", &P::applyTimeText)
        .var(u"startTimeText", &P::startTimeText)
        .var(u"warningText", &P::warningText)
        .var(u"goToBattleBtn", &P::goToBattleBtn)
        .var(u"applyBtn", &P::applyBtn)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"scrollBar", &P::scrollBar);
}

using common::lang;
using utils::WorldGameActivityManager;

namespace {

// A missing value counts as 0, so show() without an argument opens the battle view.
std::uint32_t flagOf(const rt::Value& value) { return value.isNullish() ? 0 : rt::toUint32(value); }

void html(const rt::Ref<display::GameTextField>& field, const rt::String& text) {
    field->setHtmlText(text);
}

void shown(const rt::Ref<components::Button>& button, bool visible) {
    button->setVisible(visible);
}

void tip(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

}  // namespace

void GuildBattleInfoPanel::show(const rt::Value& value) {
    common::opener::record("GuildBattleInfoPanel.show");
    // Set before open(), because the constructor and setTitleText both choose the title from flag.
    flag = flagOf(value);
    open<GuildBattleInfoPanel>(value);
}

rt::Ref<GuildBattleInfoPanel> GuildBattleInfoPanel::instance() {
    auto panel = existing();
    // The panel object outlives its closing, so its existence alone does not mean it is on screen;
    // _open does.
    return panel && panel->_open ? panel : nullptr;
}

GuildBattleInfoPanel::GuildBattleInfoPanel(Token)
    : SinglePanel1(lang(flag != 0 ? u"3000033" : u"3000006"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 570, 400,
                   u"singlePanel2") {}

void GuildBattleInfoPanel::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_GAME_UI(), u"guildBattle/guildBattleInfoPanel");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _bindings.setter(mainVO(), u"guildGameHashMap", this, &GuildBattleInfoPanel::onGuildBattleDataChange);
    // The binding is only prepared here; startup binds it again and reset unbinds it, so a closed
    // panel does not react to schedule changes.
    _bindings.unbind();  // bound while the panel is shown
    scrollBar = layout.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this, u"scrollBar");
    scrollBar->setHeight(layout.integer(u"scrollHeight"), 20);
}

void GuildBattleInfoPanel::setTitleText() {
    if (auto field = topTitle() ? assets::Symbols::child<rt::TextField>(topTitle(), u"titletxt") : nullptr)
        field->setText(lang(flag != 0 ? u"3000033" : u"3000006"));
}

void GuildBattleInfoPanel::setValue(const rt::Value& value) {
    // A closed panel opens as a new one would: with the title of this opening.
    if (!_open) setTitleText();
    _open = true;
    SinglePanel1::setValue();
    flag = flagOf(value);
}

void GuildBattleInfoPanel::startup() {
    SinglePanel1::startup();
    _open = true;
    _bindings.bind();
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelBtnClickHandler);
    _listeners.on(*goToBattleBtn, rt::MouseEvent::CLICK, this, &P::gotoBattleBtnClickHandler);
    _listeners.on(*applyBtn, rt::MouseEvent::CLICK, this, &P::applyBtnClickHandler);
    initData();
    auto channel = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN);
    _listeners.on(*channel, u"guildGameCDUpdate", this, &P::leftTimeUpdate);
    _listeners.on(*channel, u"guildBidGameCDUpdate", this, &P::leftTimeUpdate2);
    // Requested last, so that the binding and both count-down listeners are already in place when
    // an answer changes the schedule.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::guild::GuildGetGamesEvent>());
}

void GuildBattleInfoPanel::reset() {
    _open = false;
    SinglePanel1::reset();
    // Unbound before the texts are emptied, so no schedule change can fill them again while the
    // panel is closed.
    _bindings.unbind();
    for (const auto& field : {introductionText, applyTimeText, startTimeText, warningText}) html(field, u"");
    _listeners.clear();
    shown(goToBattleBtn, false);
    shown(applyBtn, false);
}

void GuildBattleInfoPanel::initData() {
    const auto main = mainVO();
    if (main && main->guildWorldGameSimpleVO() && main->guildWorldGameSimpleVO()->info)
        for (const auto& field : {applyTimeText, startTimeText, warningText}) html(field, u"");
}

// For example, weekly 5, 1, 3 with time "20:00" gives the "2700017" text followed by "1/3/5
// 20:00". Seven entries count as every day and return before any sorting. Without days only the
// time is returned, and a null plan gives "", so callers can pass a record's info unchecked.
rt::String GuildBattleInfoPanel::getTimeStringByWorldGameVO(const rt::Ref<vo::assistent::AssistentGameSimpleVO>& vo) {
    if (!vo) return u"";
    std::vector<double> days;
    if (vo->weekly)
        for (const rt::Value& d : vo->weekly->items()) days.push_back(rt::toNumber(d));
    if (days.size() == 7) return lang(u"2700031") + u" " + vo->time;
    if (days.empty()) return vo->time;
    // Sorted as numbers, not as text. The sorted order is also written back, so this call changes
    // the plan object it was given.
    std::sort(days.begin(), days.end());
    if (vo->weekly) {
        // The plan's own list is sorted too, as the days are read in order.
        vo->weekly->items().clear();
        for (double d : days) vo->weekly->push(rt::Value(d));
    }
    rt::String text = lang(u"2700017");
    for (std::size_t i = 0; i < days.size(); ++i) text = text + (i ? u"/" : u"") + rt::toString(rt::Value(days[i]));
    if (vo->count() != 8) text = text + u" " + vo->time;
    return text;
}

void GuildBattleInfoPanel::onGuildBattleDataChange(const rt::Value& value) {
    auto map = value.as<utils::HashMap>();
    // A null or empty map leaves the texts as they are.
    if (!map || map->length() == 0) return;
    const auto main = mainVO();
    for (int i = 0; i < map->length(); ++i) {
        auto record = map->getValueByIndex(i).as<vo::assistent::AssistentGameSimpleVO>();
        if (!record) continue;
        if (record->category == WorldGameActivityManager::GAME_CATEGORY_CORPS_BID) {
            const auto running = main ? main->guildBidWorldGameSimpleVO() : nullptr;
            // The planned time is written only when no live count owns the field. With a bid
            // record whose left is 1 or more and timeLeft2 at 120, the field is left to
            // leftTimeUpdate2; otherwise the plan would overwrite the count. The battle branch
            // below applies the same rule with timeLeft.
            if (!running || running->left < 1 || timeLeft2 <= 0) html(applyTimeText, getTimeStringByWorldGameVO(record));
            if (flag == 1) html(introductionText, record->introduction);
        } else if (record->category == WorldGameActivityManager::GAME_CATEGORY_CORPS) {
            const auto running = main ? main->guildWorldGameSimpleVO() : nullptr;
            if (!running || running->left < 1 || timeLeft <= 0) html(startTimeText, getTimeStringByWorldGameVO(record));
            if (flag == 0) html(introductionText, record->introduction);
        }
    }
    // Done once after the loop, when the introduction has its final text for the scroll bar to
    // work on.
    scrollBar->source(introductionText);
}

void GuildBattleInfoPanel::leftTimeUpdate(rt::Event& e) {
    auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    timeLeft = event ? rt::toNumber(event->data) : 0;
    // Written as a negation so that a NaN count also ends here; a plain "<= 0" would let it
    // through.
    if (!(timeLeft > 0)) {
        countEnded();
        return;
    }
    const auto main = mainVO();
    const auto running = main ? main->guildWorldGameSimpleVO() : nullptr;
    // The count is stored above even when this returns, because leftTimeUpdate2 and the schedule
    // handler read it.
    if (!running || running->category != WorldGameActivityManager::GAME_CATEGORY_CORPS) return;
    // During a bidding, a panel opened from the bid icon keeps its bid controls: with flag 1 and
    // timeLeft2 at 300 the buttons stay untouched and only the start time below is updated.
    if (flag == 0 || timeLeft2 == 0) {
        shown(goToBattleBtn, true);
        shown(applyBtn, false);
        html(warningText, u"");
    }
    html(startTimeText, vo::item::ItemBasicVO::getColor(utils::GameFormat::getTimeStringByMillisecond(timeLeft), u"ff1e00"));
}

void GuildBattleInfoPanel::leftTimeUpdate2(rt::Event& e) {
    auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    timeLeft2 = event ? rt::toNumber(event->data) : 0;
    if (timeLeft2 == 0) {
        countEnded();
        return;
    }
    const auto main = mainVO();
    const auto running = main ? main->guildBidWorldGameSimpleVO() : nullptr;
    if (!running || running->category != WorldGameActivityManager::GAME_CATEGORY_CORPS_BID) return;
    // The battle button gives way when the panel was opened for the bidding or no battle count is
    // known; in the battle view of a running battle it stays.
    if (flag == 1 || timeLeft == 0) shown(goToBattleBtn, false);
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    const auto role = guild ? guild->role_guild() : nullptr;
    // Each link may be absent: no guild, no role in it or no rights object all count as lacking
    // the bid right.
    if (role && role->guildRightVO && role->guildRightVO->bid) {
        // With flag 0 a member holding the right sees neither the button nor a warning, since
        // bidding is offered only in the bid view.
        if (flag != 0) shown(applyBtn, true);
        html(warningText, u"");
    } else {
        shown(applyBtn, false);
        // Without the bid right, the warning depends on whether the guild has already bid:
        // current_coins above 0 gives "3000127", 0 gives "3000128". While no bid data exists the
        // warning keeps its previous text.
        if (guild && guild->guildBidVO()) html(warningText, lang(guild->guildBidVO()->current_coins > 0 ? u"3000127" : u"3000128"));
    }
    html(applyTimeText, vo::item::ItemBasicVO::getColor(utils::GameFormat::getTimeStringBySecond(rt::toInt32(timeLeft2)), u"ff1e00"));
}

// Shared by both counts, so the end of one also hides the other's button; the next event of a
// count still running can show it again.
void GuildBattleInfoPanel::countEnded() {
    shown(goToBattleBtn, false);
    shown(applyBtn, false);
    initWeekTime();
    html(warningText, u"");
}

void GuildBattleInfoPanel::initWeekTime() {
    const auto main = mainVO();
    const auto running = main ? main->guildWorldGameSimpleVO() : nullptr;
    // Without a record the time fields keep what they show. With one, its category picks the
    // field, and a record lacking a plan empties that field.
    if (!running) return;
    if (running->category == WorldGameActivityManager::GAME_CATEGORY_CORPS_BID)
        html(applyTimeText, getTimeStringByWorldGameVO(running->info));
    else if (running->category == WorldGameActivityManager::GAME_CATEGORY_CORPS)
        html(startTimeText, getTimeStringByWorldGameVO(running->info));
}

void GuildBattleInfoPanel::applyBtnClickHandler(rt::MouseEvent& e) {
    const auto main = mainVO();
    const auto role = main ? main->role() : nullptr;
    // The checks run from the general to the specific, and the first that fails shows its tip and
    // leaves the panel open. A missing role is answered like a missing guild.
    if (!role || role->guild_title.isEmpty()) return tip(u"3000108");
    // Level 30 is still refused; 31 is the first level allowed.
    if (role->level <= 30) return tip(u"3000107");
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    // main needs no null check here, because a role was found through it above.
    const auto champion = rt::as<vo::guild::GuildInfoVO>(main->champion());
    const auto own = guild ? guild->role_guild() : nullptr;
    // The reigning champion's own members cannot bid. The test applies only when both guilds are
    // known; if either is missing the bid panel opens.
    if (champion && own && own->guild_id == champion->guild_id) return tip(u"3000064");
    // This panel closes first, so the bid panel replaces it instead of opening beside it.
    click_closeBtn(&e);
    GuildBattleApplyPanel::show();
}

void GuildBattleInfoPanel::gotoBattleBtnClickHandler(rt::MouseEvent& e) {
    const auto main = mainVO();
    const auto role = main ? main->role() : nullptr;
    // The same level limit as for bidding, but no guild is required at this point.
    if (!role || role->level <= 30) return tip(u"3000106");
    click_closeBtn(&e);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::corps::CorpsEnterEvent>(0u, false));
}

void GuildBattleInfoPanel::cancelBtnClickHandler(rt::MouseEvent& e) { click_closeBtn(&e); }

}  // namespace game::module::gameUI::worldActivity::guildBattle
