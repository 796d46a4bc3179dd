#include "game/module/story/QuickAttackPanel.h"

#include "game/vo/story/TargetVO.h"

namespace game::module::story {

RT_DEFINE_CLASS(QuickAttackPanel, "game.module.story.QuickAttackPanel") {}

QuickAttackPanel::QuickAttackPanel(Token) {}

void QuickAttackPanel::showPanel(const rt::Ref<vo::story::TargetVO>& target) { getInstance()->_shown.push_back(target); }

void QuickAttackPanel::closePanel() { ++getInstance()->_closes; }

}  // namespace game::module::story
