/*
 * Drives a HUD icon from one record of the main model, leaving the count's storage and tick to the
 * subclass through virtuals. A record change stores the time left, decides visibility, then
 * registers or releases the timer key. From then on each timer event runs the subclass's tick,
 * which uses setLeftTime and writeCountDown from here. The record is looked up anew by property
 * name each time it is needed.
 */
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleIcon.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::gameUI::worldActivity::guildBattle {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(GuildBattleIcon, "game.module.gameUI.worldActivity.guildBattle.GuildBattleIcon") {
    c.var(u"guildImg", &GuildBattleIcon::guildImg).var(u"titleText", &GuildBattleIcon::titleText);
}

namespace {

bool guildCategory(const rt::String& category) {
    return category == WorldGameActivityManager::GAME_CATEGORY_CORPS_BID ||
           category == WorldGameActivityManager::GAME_CATEGORY_CORPS;
}

}  // namespace

GuildBattleIcon::GuildBattleIcon(const Kind& kind) : _kind(kind) {
    _main = model::MainModelLocator::getInstance()->main;
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), kind.layoutNode);
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    _listeners.on(*guildImg, rt::MouseEvent::CLICK, this, &GuildBattleIcon::mouseClickHandler);
    _listeners.on(*guildImg, rt::MouseEvent::MOUSE_OVER, this, &GuildBattleIcon::mouseOverHandler);
    _listeners.on(*guildImg, rt::MouseEvent::MOUSE_OUT, this, &GuildBattleIcon::mouseOutHandler);
    titleText->setHtmlText(common::lang(kind.caption));
    setVisible(false);
}

// Kept out of the constructor because onWorldGameChange calls storeTimeLeft and running, which are
// pure virtual until the subclass is constructed. The explicit call handles the record already
// present, or null when there is none.
void GuildBattleIcon::start() {
    if (_main) _bindings.setter(_main, _kind.property, this, &GuildBattleIcon::onWorldGameChange);
    onWorldGameChange(rt::Value(record()));
}

rt::Ref<vo::main::WorldGameVO> GuildBattleIcon::record() const {
    return _main ? rt::getProperty(rt::Value(_main), _kind.property).as<vo::main::WorldGameVO>() : nullptr;
}

void GuildBattleIcon::show() {
    const auto r = record();
    const std::int32_t scene = _main ? _main->nowScene() : 0;
    // The whole rule is tested again here because show() is public and can be called without a
    // record change. A running count is not enough: the record must also have left above 0 and a
    // left_seconds other than 0.
    const bool holds = running() &&
                       (scene == static_cast<std::int32_t>(common::SceneName::MAIN_CITY) ||
                        scene == static_cast<std::int32_t>(common::SceneName::MAIN_HARBOR)) &&
                       model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::GUILD_GUILDS) &&
                       r && guildCategory(r->category) && r->left > 0 && r->left_seconds != 0;
    if (!holds) {
        hide();
        return;
    }
    setVisible(true);
    reviewActivityColumn();
}

void GuildBattleIcon::hide() {
    setVisible(false);
    reviewActivityColumn();
}

void GuildBattleIcon::onWorldGameChange(const rt::Value& value) {
    auto r = value.as<vo::main::WorldGameVO>();
    // A record with left_seconds at 0 or a foreign category is treated like no record. recordGone
    // must precede updateTimer, which releases the key only once running() is false.
    if (!r || r->left_seconds == 0 || !guildCategory(r->category)) {
        hide();
        recordGone();
        updateTimer();
        return;
    }
    WorldGameActivityManager::getInstance()->initIConHandler(guildImg, r);
    // Stored before show(), since show() tests running() and would otherwise judge the new record
    // by the old count.
    storeTimeLeft(timeLeftOf(*r));
    if (r->left_seconds != 0 && r->left > 0)
        show();
    else
        hide();
    // Visibility plays no part here: a record with left at 0 hides the icon, yet the tick stays
    // registered while running() holds.
    updateTimer();
}

void GuildBattleIcon::onTimer(rt::TimerEvent&) { tick(); }

void GuildBattleIcon::setLeftTime(double value) {
    auto event = rt::make<mvc::control::MvcEvent>(_kind.eventType, rt::Value(value));
    // Sent before the value is stored, so a listener has to take the number from the event's data;
    // the class-wide count still holds the previous one at this point.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, event);
    storeTimeLeft(value);
}

void GuildBattleIcon::updateTimer() {
    auto timer = utils::MyTimerManager::getInstance();
    const bool registered = timer->hasEventListenerByKey(_kind.key);
    // The check on the key keeps repeated record changes from registering the tick twice.
    if (running() && !registered)
        _clockKeys.add(_kind.key, rt::TimerEvent::TIMER, this, &GuildBattleIcon::onTimer);
    else if (!running() && registered)
        releaseTimer();
}

void GuildBattleIcon::releaseTimer() {
    auto timer = utils::MyTimerManager::existing();
    if (timer && timer->hasEventListenerByKey(_kind.key))
        _clockKeys.remove(_kind.key, rt::TimerEvent::TIMER, this, &GuildBattleIcon::onTimer);
}

void GuildBattleIcon::writeCountDown(const vo::main::WorldGameVO& r, const rt::String& text, bool green) {
    rt::String caption;
    // The caption follows the record's category, not the one in _kind.
    if (r.category == WorldGameActivityManager::GAME_CATEGORY_CORPS_BID)
        caption = common::lang(u"3000011");
    else if (r.category == WorldGameActivityManager::GAME_CATEGORY_CORPS)
        caption = common::lang(u"3000018");
    else
        return;
    titleText->setHtmlText(caption + u"\n" + vo::item::ItemBasicVO::getColor(text, green ? u"5ce44e" : u"ff1e00"));
}

// The value tells the panel which phase to introduce; the bid icon passes 1.
void GuildBattleIcon::mouseClickHandler(rt::MouseEvent&) { GuildBattleInfoPanel::show(panelValue()); }
void GuildBattleIcon::mouseOverHandler(rt::MouseEvent&) { utils::glow::hover(guildImg, 1); }
void GuildBattleIcon::mouseOutHandler(rt::MouseEvent&) { utils::glow::hover(guildImg, 0); }

}  // namespace game::module::gameUI::worldActivity::guildBattle
