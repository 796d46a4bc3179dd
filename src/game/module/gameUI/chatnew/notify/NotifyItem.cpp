/*
 * Draws one notice button and carries out what a click on it means. New data replaces the icon and
 * tool tip, and the attention tweens start once the button has both data and a stage. A click
 * looks the notice's category up in a table of actions, runs the one found and then reports the
 * selection, upon which the owning column drops the notice. The helpers getTabNameById and
 * setParam turn a notice's id or text into what the opened screen needs.
 */
#include "game/module/gameUI/chatnew/notify/NotifyItem.h"

#include <functional>
#include <utility>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/events/role/GetCDListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/arena/ArenaOpener.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/autotrade/AutoTradeOpener.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/gameUI/chatnew/notify/NotifySimpleVO.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/navigate/NavigateExchangeRecordsInfo.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/module/shipyard/ShipyardOpener.h"
#include "game/module/task/TaskOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/Log.h"
#include "game/utils/NotifyManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI::chatnew::notify {

RT_DEFINE_CLASS(NotifyItem, "game.module.gameUI.chatnew.notify.NotifyItem") { c.constructible(); }

using common::WindowName;
using utils::NotifyManager;
using vo::achievement::AchievementManageVO;

namespace {

constexpr std::uint32_t ATTENTION = 0xFFCC00;

// A task that is not in the static table counts as having an empty category, so it opens the task
// window without naming a tab, as does any category other than daily and profession.
void openTask(std::uint32_t id) {
    const auto task = vo::main::StaticTables::row(u"tasksStaticData", rt::Value(id)).as<vo::task::TaskBasicVO>();
    const rt::String category = task ? task->category : rt::String(u"");
    if (category == vo::task::TaskSimpleVO::TASK_CATEGORY_DAILY)
        module::task::showTask(WindowName::TASK_DAILY_TAB);
    else if (category == vo::task::TaskSimpleVO::TASK_CATEGORY_PROF)
        module::task::showTask(WindowName::TASK_PROFESSION_TAB);
    else
        module::task::showTask();
}

void openGuild() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto role = main ? main->role() : nullptr;
    // The role counts as guildless only when both the id and the title are empty; one of them is
    // enough to open the information tab. A missing role is treated as guildless too.
    if (!role || (role->guild_id.isEmpty() && role->guild_title.isEmpty()))
        module::guild::showGuild();
    else
        module::guild::showGuild(WindowName::GUILD_INFO_TAB);
}

using Action = std::function<void(const NotifySimpleVO&)>;

// The table is built on the first call and kept for the run. Its lambdas capture nothing and get
// the clicked notice as an argument, so no entry holds on to an old notice. A category without an
// entry here does nothing on a click except report the selection.
const std::vector<std::pair<const char16_t*, Action>>& actions() {
    static const std::vector<std::pair<const char16_t*, Action>> table{
        {NotifyManager::NOTIFY_NEW_EMAIL,
         [](const NotifySimpleVO&) { module::information::showInformation(WindowName::INFORMATION_MAIL_TAB, u""); }},
        {NotifyManager::NOTIFY_ARENA, [](const NotifySimpleVO&) { module::arena::showArena(); }},
        {NotifyManager::NOTIFY_ARENA_REFRESH, [](const NotifySimpleVO&) { module::arena::showArena(); }},
        {NotifyManager::NOTIFY_ARENA_CHEST, [](const NotifySimpleVO&) { module::arena::showArena(); }},
        {NotifyManager::NOTIFY_GUILD_JOIN, [](const NotifySimpleVO&) { openGuild(); }},
        {NotifyManager::NOTIFY_GUILD_KICK, [](const NotifySimpleVO&) { openGuild(); }},
        {NotifyManager::NOTIFY_GUILD_OFFICE, [](const NotifySimpleVO&) { openGuild(); }},
        {NotifyManager::NOTIFY_GUILD_EXIT, [](const NotifySimpleVO&) { openGuild(); }},
        {NotifyManager::NOTIFY_GUILD_REWARD, [](const NotifySimpleVO&) { openGuild(); }},
        {NotifyManager::NOTIFY_NEW_REPORT,
         [](const NotifySimpleVO&) { module::information::showInformation(WindowName::INFORMATION_REPORT_TAB, u""); }},
        {NotifyManager::NOTIFY_EXCHANGE_REFRESH, [](const NotifySimpleVO&) { module::exchange::showExchange(); }},
        {NotifyManager::NOTIFY_TASK_COMPLETE, [](const NotifySimpleVO& vo) { openTask(vo.id); }},
        {NotifyManager::NOTIFY_GOVERNOR_SALARY,
         [](const NotifySimpleVO&) { module::governor::showGovernor(WindowName::GOVERNOR_PROMOTION_TAB); }},
        {NotifyManager::NOTIFY_NEW_SHIP,
         [](const NotifySimpleVO&) { module::shipyard::showShipyard(WindowName::SHIPYARD_SHIP_BUILDING_TAB); }},
        {NotifyManager::NOTIFY_ACHIEVE_COMPLETE,
         [](const NotifySimpleVO& vo) {
             // The achievement id is stored before the window opens, so it is already in place for
             // code that runs during opening.
             utils::SystemManager::getInstance()->task_achieve_id = vo.id;
             module::achievement::showAchievement(NotifyItem::getTabNameById(vo.id));
         }},
        {NotifyManager::NOTIFY_ACTIVITY_REWARD,
         [](const NotifySimpleVO&) { module::assistent::showAssistent(WindowName::ASSISTENT_ASSISTENT_TAB, u""); }},
        {NotifyManager::NOTIFY_GOVERNOR_REPORT,
         [](const NotifySimpleVO&) { module::governor::showGovernor(WindowName::GOVERNOR_PEERAGES_TAB); }},
        {NotifyManager::NOTIFY_NEW_AUTO_TRADE_ROUTE,
         [](const NotifySimpleVO& vo) {
             // The flag and the two harbour ids are static state of NavigateExchangeRecordsInfo,
             // not arguments of showNavigate, so they have to be set before the screen opens.
             navigate::NavigateExchangeRecordsInfo::isShowNewRecord() = true;
             NotifyItem::setParam(vo);
             module::navigate::showNavigate(0, false, true);
         }},
        {NotifyManager::NOTIFY_ROUTE_EARNED, [](const NotifySimpleVO&) { module::autotrade::showAutoTrade(); }},
        {NotifyManager::NOTIFY_TOKEN_RESUME,
         [](const NotifySimpleVO&) {
             // This notice opens no window; it only posts the request for the cool-down list.
             mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                             rt::make<events::role::GetCDListEvent>());
         }},
    };
    return table;
}

}  // namespace

// The click listener is not added here but with the first valid data, so a button that never held
// a notice reports no selection. The stage listeners start and stop the tweens as the button comes
// and goes.
NotifyItem::NotifyItem() {
    setItemWidth(60);
    setItemHeight(60);
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &NotifyItem::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &NotifyItem::mouseOutHandler);
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &NotifyItem::onStage);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &NotifyItem::onStage);
}

// The tweens repeat without end and would not finish by themselves, so they are killed with the
// button.
NotifyItem::~NotifyItem() { stopTween(); }

// Several button categories share a picture: 5 and 12 use the exchange icon, and 8, 11 and 14 the
// donation one. The rest, such as 7, 9, 10, 13 and the ungrouped 0, fall through to the motion
// icon.
const char16_t* NotifyItem::iconOf(std::int32_t btnCategory) {
    switch (btnCategory) {
        case 1: return u"mail";
        case 2: return u"arena";
        case 3: return u"guild";
        case 4: return u"report";
        case 5:
        case 12: return u"exchange";
        case 6: return u"task";
        case 8:
        case 11:
        case 14: return u"donation";
        default: return u"motion";
    }
}

// Runs for each new value, on the same button, so the old icon must go before the new one is
// placed. The parent test keeps removeChild from being called for an icon that is no longer a
// child of this button. Anything but a NotifySimpleVO leaves the button as it was.
void NotifyItem::dataChanged() {
    const auto vo = data().as<NotifySimpleVO>();
    if (!vo) return;
    // 2. the icon of the category
    if (_btnIcon && _btnIcon->parent().get() == this) removeChild(_btnIcon);
    _btnIcon = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/notify/notifyItem")
                   .view(iconOf(vo->btnCategory()), *this, u"btnIcon");
    // 3.
    utils::ToolTipUtil::getInstance(self<rt::DisplayObject>())->setToolTip(vo->tip);
    // 4.
    if (!_clickListening) {
        // The flag keeps the click handler to a single registration; a second one would run the
        // action twice for one click.
        _clickListening = true;
        _listeners.on(*this, rt::MouseEvent::CLICK, this, &NotifyItem::clickHandler);
    }
    // Off the stage nothing is started; onStage does it when the button is added.
    if (stage()) initTween();
}

void NotifyItem::onStage(rt::Event& e) {
    // Only the button's own arrival and departure matter; an event whose target is another object
    // must not restart or stop the tweens.
    if (e.target() != this) return;
    if (e.type() == rt::Event::REMOVED_FROM_STAGE)
        stopTween();
    else if (data().as<NotifySimpleVO>())
        initTween();
}

// Starts the three endless effects, after stopping the earlier set so that repeated data or a
// return to the stage never stacks them. In the app build it only stops, which leaves isTweening
// false.
void NotifyItem::initTween() {
    stopTween();
    if (common::AppConfig::isApp()) return;
    auto me = self<NotifyItem>();
    // The vars come in by value, so each effect gets its own copy with yoyo and an endless repeat
    // added: one second forward, one second back. Each tween is kept in _tweens, since stopTween
    // can only kill those it finds there.
    auto endless = [&](rt::tween::TweenVars vars) {
        vars.yoyo = true;
        vars.repeat = -1;
        _tweens.push_back(rt::tween::TweenMax::to(me, 1, vars));
    };
    endless({{u"glowFilter", rt::Value(utils::glow::attentionVars(1))}});
    auto tint = rt::make<rt::DynObject>();
    tint->set(u"tint", rt::Value(ATTENTION));
    tint->set(u"tintAmount", rt::Value(0.5));
    endless({{u"colorTransform", rt::Value(tint)}});
    // Offsets given as strings are relative in this tween library: y moves 5 up from where it
    // stands and back, and x stays put. Plain numbers would send the button to fixed coordinates
    // instead.
    endless({{u"x", rt::Value(u"0")}, {u"y", rt::Value(u"-5")}, {u"ease", rt::tween::Sine::easeIn}});
}

void NotifyItem::stopTween() {
    for (const auto& t : _tweens) t->kill();
    _tweens.clear();
}

void NotifyItem::mouseOverHandler(rt::MouseEvent&) {
    utils::glow::hover(self<NotifyItem>(), 1);
}

void NotifyItem::mouseOutHandler(rt::MouseEvent&) {
    utils::glow::hover(self<NotifyItem>(), 0);
}

// Takes the part after the first parameter separator and expects exactly two ids in it. With the
// header's form, a text ending in "@12|30" sets the purchase harbour to 12 and the sale harbour to
// 30.
void NotifyItem::setParam(const NotifySimpleVO& vo) {
    const rt::String& text = vo.notifyString;
    const auto at = text.indexOf(utils::SystemManager::SYSTME_PARAM_SPLIT);
    // Without a separator the whole text is taken as the payload; at + 1 relies on the separator
    // being one character long.
    const rt::String payload = at >= 0 ? text.substring(at + 1) : text;
    const auto parts = payload.split(utils::SystemManager::SYSTEM_SPLIT);
    // A payload with any other number of parts changes neither id, so the two are written as a
    // pair or not at all.
    if (parts.size() != 2) return;
    navigate::NavigateExchangeRecordsInfo::purchase_harbor_id() = rt::toUint32(rt::Value(parts[0]));
    navigate::NavigateExchangeRecordsInfo::sell_harbor_id() = rt::toUint32(rt::Value(parts[1]));
}

// The code is the front part of the achievement's name, and groups of codes share one tab. An
// unknown id returns before anything is written.
rt::String NotifyItem::getTabNameById(std::uint32_t id) {
    const auto achievement =
        vo::main::StaticTables::row(u"achievementStaticData", rt::Value(id)).as<vo::achievement::AchievementVO>();
    if (!achievement) return u"";
    const rt::String& name = achievement->name;
    // The search starts at index 3, so an underscore among the first three characters does not end
    // the code: "ab_cd_1" skips the one at 2, finds the one at 5 and yields "ab_cd".
    const auto underscore = name.indexOf(u"_", 3);
    const rt::String prefix = underscore >= 0 ? name.substring(0, underscore) : rt::String(u"");
    // Written into the achievement row itself, even when no tab matches below; a name without a
    // later underscore stores an empty code.
    achievement->target_type = prefix;
    for (const char16_t* code : {AchievementManageVO::POOP, AchievementManageVO::HEAD, AchievementManageVO::ARMOR,
                                 AchievementManageVO::WEAPON})
        if (prefix == code) return WindowName::ACHIEVEMENT_EQUIPMENT_TAB;
    for (const char16_t* code : {AchievementManageVO::SHIP, AchievementManageVO::SHIPMATERIAL})
        if (prefix == code) return WindowName::ACHIEVEMENT_SHIP_TAB;
    for (const char16_t* code : {AchievementManageVO::CAMPAIGN, AchievementManageVO::ACTIVITY,
                                 AchievementManageVO::EXPERIENCE, AchievementManageVO::CHAMBEROFCOMMERCE})
        if (prefix == code) return WindowName::ACHIEVEMENT_TITLE_TAB;
    for (const char16_t* code : {AchievementManageVO::BLESS, AchievementManageVO::PARTNER})
        if (prefix == code) return WindowName::ACHIEVEMENT_OTHER_TAB;
    return u"";
}

void NotifyItem::clickHandler(rt::MouseEvent&) {
    const auto vo = data().as<NotifySimpleVO>();
    // A notice acts (opens its window, asks for the count-downs) only in the running game.
    if (vo && common::Common::hasUi()) {
        // The first matching category ends the search, so one click runs at most one action.
        for (const auto& [category, action] : actions())
            if (vo->category == category) {
                action(*vo);
                break;
            }
    }
    // Sent last and in every case, also when no action ran, because the column removes the notice
    // on this event. Sending it earlier would take the notice away before its action had used it.
    dispatchItemEvent(components::velmarComponents::events::ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::gameUI::chatnew::notify
