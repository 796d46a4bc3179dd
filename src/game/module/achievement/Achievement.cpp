/*
 * Builds the tabbed achievements window and forwards the miracle selection to its catalogue tab.
 * The constructor only sets the title, npc and name; onCreated runs init, which makes the tabs,
 * adds them as panels and listens for their close events. The miracle_id pair and getReportBtn go
 * straight to _findingTab, so they need init to have run.
 */
#include "game/module/achievement/Achievement.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/controls/AchievementController.h"
#include "game/module/achievement/EquipAchievementTab.h"
#include "game/module/achievement/finding/FindingTab.h"
#include "game/mvc/control/FrontController.h"
#include "rt/Point.h"

namespace game::module::achievement {

RT_DEFINE_CLASS(Achievement, "game.module.achievement.Achievement") { c.implements<IAchievement>().staticInstance(); }

using common::WindowName;
using common::lang;

Achievement::Achievement(Token)
    : TabWindow(lang(u"201300"), npcOf(common::Constants::UIC_ACHIEVEMENT()), WindowName::ACHIEVEMENT_WINDOW) {
    setName(u"achievement");
}

void Achievement::onCreated(Token) { init(); }

void Achievement::init() {
    // Installed before the tabs are made, so the controller is already in place for requests they
    // may send while being built.
    mvc::control::FrontController::install<controls::AchievementController>();
    _itemAchievementTab = rt::make<EquipAchievementTab>(EquipAchievementTab::ACHIEVEMENT_TYPE_EQUIP);
    _shipAchievementTab = rt::make<EquipAchievementTab>(EquipAchievementTab::ACHIEVEMENT_TYPE_SHIP);
    _titleAchievementTab = rt::make<EquipAchievementTab>(EquipAchievementTab::ACHIEVEMENT_TYPE_TITLE);
    _otherAchievementTab = rt::make<EquipAchievementTab>(EquipAchievementTab::ACHIEVEMENT_TYPE_OTHER);
    _findingTab = rt::make<finding::FindingTab>();
    // The order of these calls differs from the order of creation above: other comes before title
    // here.
    addPanel(_itemAchievementTab, WindowName::ACHIEVEMENT_EQUIPMENT_TAB, lang(u"201302"), lang(u"201301"), true);
    addPanel(_shipAchievementTab, WindowName::ACHIEVEMENT_SHIP_TAB, lang(u"201315"), lang(u"201318"), true);
    addPanel(_otherAchievementTab, WindowName::ACHIEVEMENT_OTHER_TAB, lang(u"201317"), lang(u"201320"), true);
    addPanel(_titleAchievementTab, WindowName::ACHIEVEMENT_TITLE_TAB, lang(u"201316"), lang(u"201319"), true);
    addPanel(_findingTab, WindowName::ACHIEVEMENT_FINDING_TAB, lang(u"190500"), lang(u"190501"), true);
    for (const auto& tab : {_itemAchievementTab, _shipAchievementTab, _titleAchievementTab, _otherAchievementTab})
        _listeners.on(*tab, u"close", this, &Achievement::onClose);
}

// The tab's own event is not passed on; the window's close handler is called with null in its
// place.
void Achievement::onClose(rt::Event&) { click_closeBtn(nullptr); }

void Achievement::miracle_id(std::uint32_t value) {
    _findingTab->miracle_id(value);
}

std::uint32_t Achievement::miracle_id() const { return _findingTab->miracle_id(); }

rt::Ref<rt::Point> Achievement::getReportBtn() { return _findingTab->getReportBtn(); }

}  // namespace game::module::achievement
