#pragma once
// The skills window: one tab per skill category, in the tab bar's order "navigationTab" (SN),
// "commanderTab" (SM), "tradeTab" (ST), "battleTab" (SB) and "skillFormationTab" (SF), each a
// SkillsTab. Made on its first opening and kept for the run; building it makes the skills
// front controller (SkillsController), so the skills requests are served from then on.
//
//   auto m = Skills::instance();   // made on first access, kept for the run
//
// Layout: the document Constants::UIC_SKILLS ("Skills"): npc (name), maniUI (the tab), one
// element per category with one element per skill name, skillLv, titleText, tooltip.
#include "game/module/TabWindow.h"
#include "game/module/skills/ISkills.h"
#include "rt/Singleton.h"

namespace game::module::skills {

class SkillsTab;

class Skills : public TabWindow, public ISkills, public rt::Singleton<Skills> {
    RT_CLASS(Skills, TabWindow)
public:
    explicit Skills(Token);
    void onCreated(Token);
    static rt::Ref<Skills> instance() { return getInstance(); }

    rt::Ref<rt::Point> getItemPointById(std::uint32_t skillId) override;
    rt::Ref<rt::Point> getUpgradeBtnPoint() override;
    void selectSkill(const rt::Ref<vo::skills::SkillVO>& skillVO, const rt::String& tabName) override;
    void initSkillVO(const rt::Ref<vo::skills::SkillVO>& skillVO, const rt::String& tabName) override;

    // The tab of that name; null for another name.
    rt::Ref<SkillsTab> tab(const rt::String& name) const;

private:
    void onTabClose(rt::Event& e);
    // The tab shown now (the main model's nowPanelName); null when none of these.
    rt::Ref<SkillsTab> shownTab() const;

    rt::Ref<SkillsTab> _navigationTab, _tradeTab, _battleTab, _commanderTab, _formationTab;
    rt::Connections _closeListeners;  // the last member: it goes first
};

}  // namespace game::module::skills
