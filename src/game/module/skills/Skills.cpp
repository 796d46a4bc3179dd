/*
 * Builds the skills window out of five SkillsTab panels and passes outside requests on to one of
 * them. Point lookups go to the panel that the main model names as current, while selections go to
 * the panel the caller names. The controller is installed before the tabs are made, and a tab's
 * CLOSE event, raised by its back button, ends in the window's own close handler.
 */
#include "game/module/skills/Skills.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/controls/SkillsController.h"
#include "game/model/MainModelLocator.h"
#include "game/module/skills/SkillsTab.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Point.h"

namespace game::module::skills {

RT_DEFINE_CLASS(Skills, "game.module.skills.Skills") { c.implements<ISkills>().staticInstance(); }

using common::WindowName;

Skills::Skills(Token)
    : TabWindow(common::lang(u"520000"), npcOf(common::Constants::UIC_SKILLS()),
                WindowName::SKILLS_WINDOW) {}

void Skills::onCreated(Token) {
    mvc::control::FrontController::install<controls::SkillsController>();
    _navigationTab = rt::make<SkillsTab>();
    _tradeTab = rt::make<SkillsTab>();
    _battleTab = rt::make<SkillsTab>();
    _commanderTab = rt::make<SkillsTab>();
    _formationTab = rt::make<SkillsTab>();
    using common::lang;
    addPanel(_navigationTab, WindowName::SKILLS_NAVIGATION_TAB, lang(u"520100"), lang(u"520101"), true);
    addPanel(_commanderTab, WindowName::SKILLS_COMMANDER_TAB, lang(u"520400"), lang(u"520401"), true);
    addPanel(_tradeTab, WindowName::SKILLS_TRADE_TAB, lang(u"520200"), lang(u"520201"), true);
    addPanel(_battleTab, WindowName::SKILLS_BATTLE_TAB, lang(u"520300"), lang(u"520301"), true);
    addPanel(_formationTab, WindowName::SKILLS_FORMATION_TAB, lang(u"520500"), lang(u"520501"), true);
    for (const auto& t : {_navigationTab, _commanderTab, _tradeTab, _battleTab, _formationTab})
        _closeListeners.on(*t, rt::Event::CLOSE, this, &Skills::onTabClose);
}

// Reuses the close button's handler without an event, so the back button inside a tab leaves by
// the same path as the window's own button.
void Skills::onTabClose(rt::Event&) { click_closeBtn(nullptr); }

rt::Ref<SkillsTab> Skills::tab(const rt::String& name) const {
    if (name == WindowName::SKILLS_NAVIGATION_TAB) return _navigationTab;
    if (name == WindowName::SKILLS_COMMANDER_TAB) return _commanderTab;
    if (name == WindowName::SKILLS_TRADE_TAB) return _tradeTab;
    if (name == WindowName::SKILLS_BATTLE_TAB) return _battleTab;
    if (name == WindowName::SKILLS_FORMATION_TAB) return _formationTab;
    return nullptr;
}

// Null as well while the model has no main record, so both point getters test the result before
// they use it.
rt::Ref<SkillsTab> Skills::shownTab() const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? tab(main->nowPanelName()) : nullptr;
}

rt::Ref<rt::Point> Skills::getItemPointById(std::uint32_t skillId) {
    auto t = shownTab();
    return t ? t->getSkillItemPointById(skillId) : nullptr;
}

rt::Ref<rt::Point> Skills::getUpgradeBtnPoint() {
    auto t = shownTab();
    return t ? t->getUpgradeBtnPoint() : nullptr;
}

// An unknown tab name drops the request. The tab just stores the skill and applies it when its
// next skill list arrives.
void Skills::selectSkill(const rt::Ref<vo::skills::SkillVO>& skillVO, const rt::String& tabName) {
    if (auto t = tab(tabName)) t->selectSkill(skillVO);
}

void Skills::initSkillVO(const rt::Ref<vo::skills::SkillVO>& skillVO, const rt::String& tabName) {
    selectSkill(skillVO, tabName);
}

}  // namespace game::module::skills
