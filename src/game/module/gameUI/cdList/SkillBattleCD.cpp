/*
 * Configures the shared cool-down widget for battle-skill study, passes on the seconds from a new
 * record, lowers them by one per tick, and lets outside code end the count through clearData.
 */
#include "game/module/gameUI/cdList/SkillBattleCD.h"

#include "game/common/WindowName.h"
#include "game/components/TextLink.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(SkillBattleCD, "game.module.gameUI.cdList.SkillBattleCD") { c.constructible(); }

using vo::main::CoolDownSimpleVO;

namespace {
// STUDY_BATTLE_TYPE stands in two slots, so a change of record type has to consider both.
const CDWidget::Traits kTraits{u"skills",
                           u"study2",
                           feature::FeatureViewKey::CD_SKILL_BATTLE,
                           CoolDownSimpleVO::STUDY_BATTLE_TYPE,
                           u"200440",
                           u"200400",
                           u"200427",
                           u"200441",
                           CoolDownSimpleVO::STUDY_BATTLE_TYPE,
                           u"skillBattleCDUpdate"};
}  // namespace

SkillBattleCD::SkillBattleCD() : CDWidget(kTraits) {}

void SkillBattleCD::openWindow() { skills::showSkills(common::WindowName::SKILLS_BATTLE_TAB); }

void SkillBattleCD::update(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    timerSteps(record);
    // The previous record is still held during this call; the new one is stored before review, so
    // the redraw already finds it.
    setLeftTime(_leftTime);
    _coolDownSimpleVO = record;
    review();
}

void SkillBattleCD::onTick() {
    setLeftTime(_leftTime - 1);
    review();
}

void SkillBattleCD::clearData() {
    _leftTime = 0;
    setLeftTime(0);
    onTick();
    // onTick ends in review, which may write the line again, so the text is emptied after it.
    cdText->setText(u"");
}

}  // namespace game::module::gameUI::cdList
